#pragma once

namespace ToolAreas {

// Adds every tool area's window classes to the shell's factory. The program
// calls it once before start-up; so do tests that open real tool windows
// through the main window.
void RegisterAll();

} // namespace ToolAreas
