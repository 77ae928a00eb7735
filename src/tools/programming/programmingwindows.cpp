#include "programmingwindows.h"

#include "frmBinaryCalculator.h"
#include "frmKeyCode.h"
#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
    ToolFactory::Add<frmBinaryCalculator>(QStringLiteral("frmBinaryCalculator"));
    ToolFactory::Add<frmKeyCode>(QStringLiteral("frmKeyCode"));
}

} // namespace ProgrammingWindows
