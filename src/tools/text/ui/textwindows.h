#pragma once

namespace TextWindows {

// Adds the text tools' window classes to the shell's factory.
void Register();

} // namespace TextWindows
