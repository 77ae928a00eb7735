#include "miscwindows.h"

#include "frmSuggest.h"
#include "toolfactory.h"

namespace MiscWindows {

void Register()
{
    ToolFactory::Add<frmSuggest>(QStringLiteral("frmSuggest"));
}

} // namespace MiscWindows
