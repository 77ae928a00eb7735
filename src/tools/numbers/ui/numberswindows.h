#pragma once

namespace NumbersWindows {

// Adds the number and unit tools' window classes to the shell's factory.
void Register();

} // namespace NumbersWindows
