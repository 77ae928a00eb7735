#pragma once

namespace ProgrammingWindows {

// Adds the programming tools' window classes to the shell's factory.
void Register();

} // namespace ProgrammingWindows
