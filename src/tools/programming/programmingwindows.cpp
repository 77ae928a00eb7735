#include "programmingwindows.h"

#include "frmColors.h"
#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
    ToolFactory::Add<frmColors>(QStringLiteral("frmColors"));
}

} // namespace ProgrammingWindows
