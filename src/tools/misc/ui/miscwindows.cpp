/*
 * Pairs each window class with its text key in the factory.
 */
#include "miscwindows.h"

#include "checklistwindow.h"
#include "suggestwindow.h"
#include "toolfactory.h"

namespace MiscWindows {

void Register()
{
    ToolFactory::Add<ChecklistWindow>(QStringLiteral("frmTasks"));
    // SuggestWindow's constructor sets this same text as its object name.
    ToolFactory::Add<SuggestWindow>(QStringLiteral("frmSuggest"));
}

} // namespace MiscWindows
