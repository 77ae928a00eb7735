/*
 * Registers each window class under a string equal to its class name.
 */
#include "miscwindows.h"

#include "frmSuggest.h"
#include "frmTasks.h"
#include "toolfactory.h"

namespace MiscWindows {

void Register()
{
    ToolFactory::Add<frmTasks>(QStringLiteral("frmTasks"));
    ToolFactory::Add<frmSuggest>(QStringLiteral("frmSuggest"));
}

} // namespace MiscWindows
