/*
 * Registers each window class under its own class name, the string by which the factory is to know
 * it.
 */
#include "programmingwindows.h"

#include "frmBinaryCalculator.h"
#include "frmColors.h"
#include "frmKeyCode.h"
#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
    ToolFactory::Add<frmColors>(QStringLiteral("frmColors"));
    ToolFactory::Add<frmBinaryCalculator>(QStringLiteral("frmBinaryCalculator"));
    ToolFactory::Add<frmKeyCode>(QStringLiteral("frmKeyCode"));
}

} // namespace ProgrammingWindows
