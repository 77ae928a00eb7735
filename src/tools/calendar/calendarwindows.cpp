/*
 * Files the creators of two calendar windows under their class names, ready for
 * ToolFactory::Create to find.
 */
#include "calendarwindows.h"

#include "frmCalendar1.h"
#include "frmCalendar2.h"
#include "toolfactory.h"

namespace CalendarWindows {

void Register()
{
    ToolFactory::Add<frmCalendar1>(QStringLiteral("frmCalendar1"));
    ToolFactory::Add<frmCalendar2>(QStringLiteral("frmCalendar2"));
}

} // namespace CalendarWindows
