#include "textwindows.h"

#include "frmConvert1.h"
#include "toolfactory.h"

namespace TextWindows {

void Register()
{
    ToolFactory::Add<frmConvert1>(QStringLiteral("frmConvert1"));
}

} // namespace TextWindows
