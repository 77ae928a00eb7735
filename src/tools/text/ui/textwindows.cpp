#include "textwindows.h"

#include "nestingwindow.h"
#include "occurrencecounterwindow.h"
#include "replacewindow.h"
#include "textconversionwindow.h"
#include "toolfactory.h"

namespace TextWindows {

void Register()
{
    ToolFactory::Add<TextConversionWindow>(QStringLiteral("frmConvert1"));
    ToolFactory::Add<ReplaceWindow>(QStringLiteral("frmConvert4"));
    ToolFactory::Add<OccurrenceCounterWindow>(QStringLiteral("frmConvert5"));
    ToolFactory::Add<NestingWindow>(QStringLiteral("frmProgNesting"));
}

} // namespace TextWindows
