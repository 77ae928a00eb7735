#include "programmingwindows.h"

#include "binarycalculatorwindow.h"
#include "htmlcolorswindow.h"
#include "keycodewindow.h"
#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
    ToolFactory::Add<HtmlColorsWindow>(QStringLiteral("frmColors"));
    ToolFactory::Add<BinaryCalculatorWindow>(QStringLiteral("frmBinaryCalculator"));
    ToolFactory::Add<KeyCodeWindow>(QStringLiteral("frmKeyCode"));
}

} // namespace ProgrammingWindows
