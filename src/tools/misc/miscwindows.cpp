#include "miscwindows.h"

#include "frmTasks.h"
#include "toolfactory.h"

namespace MiscWindows {

void Register()
{
    ToolFactory::Add<frmTasks>(QStringLiteral("frmTasks"));
}

} // namespace MiscWindows
