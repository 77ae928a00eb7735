#pragma once
// The desktop program lives in a module beside the program, so that the
// command line ("kestrix run") starts without loading the window system's
// libraries.

namespace DesktopLoader {

// The module's file name in the program folder, and its entry point.
inline constexpr const char *ModuleFileName = "kestrix_desktop.so";
inline constexpr const char *EntrySymbol = "kestrix_desktop_main";
using EntryFunction = int (*)(int argc, char *argv[]);

// Loads the module from the folder of the running program and runs the
// desktop program in it; a module that cannot be loaded is reported on
// standard error, with the exit status 1.
int Run(int argc, char *argv[]);

} // namespace DesktopLoader
