/*
 * Runs the areas' own Register functions one after another; an area without a call here gets no
 * windows through RegisterAll.
 */
#include "toolareas.h"

#include "calendarwindows.h"
#include "miscwindows.h"
#include "numberswindows.h"
#include "programmingwindows.h"
#include "textwindows.h"

namespace ToolAreas {

void RegisterAll()
{
    TextWindows::Register();
    NumbersWindows::Register();
    ProgrammingWindows::Register();
    CalendarWindows::Register();
    MiscWindows::Register();
}

} // namespace ToolAreas
