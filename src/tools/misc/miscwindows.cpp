#include "miscwindows.h"

#include "toolfactory.h"

namespace MiscWindows {

void Register()
{
}

} // namespace MiscWindows
