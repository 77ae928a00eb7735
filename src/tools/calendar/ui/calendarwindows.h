#pragma once

namespace CalendarWindows {

// Adds the calendar tools' window classes to the shell's factory.
void Register();

} // namespace CalendarWindows
