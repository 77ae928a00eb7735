/*
 * Registers four text tool windows with the factory, each under its own class name, the string by
 * which a window is later requested.
 */
#include "textwindows.h"

#include "frmConvert1.h"
#include "frmConvert4.h"
#include "frmConvert5.h"
#include "frmProgNesting.h"
#include "toolfactory.h"

namespace TextWindows {

void Register()
{
    ToolFactory::Add<frmConvert1>(QStringLiteral("frmConvert1"));
    ToolFactory::Add<frmConvert4>(QStringLiteral("frmConvert4"));
    ToolFactory::Add<frmConvert5>(QStringLiteral("frmConvert5"));
    ToolFactory::Add<frmProgNesting>(QStringLiteral("frmProgNesting"));
}

} // namespace TextWindows
