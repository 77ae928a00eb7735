#include "programmingwindows.h"

#include "toolfactory.h"

namespace ProgrammingWindows {

void Register()
{
}

} // namespace ProgrammingWindows
