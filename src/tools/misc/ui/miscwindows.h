#pragma once

namespace MiscWindows {

// Adds the checklist and suggestion window classes to the shell's factory.
void Register();

} // namespace MiscWindows
