#include "calendarwindows.h"

#include "toolfactory.h"

namespace CalendarWindows {

void Register()
{
}

} // namespace CalendarWindows
