/*
 * Registers the two calendar window classes with the tool factory, each under the object name its
 * constructor sets.
 */
#include "calendarwindows.h"

#include "datecalculatorwindow.h"
#include "timebetweenwindow.h"
#include "toolfactory.h"

namespace CalendarWindows {

void Register()
{
    ToolFactory::Add<DateCalculatorWindow>(QStringLiteral("frmCalendar1"));
    ToolFactory::Add<TimeBetweenWindow>(QStringLiteral("frmCalendar2"));
}

} // namespace CalendarWindows
