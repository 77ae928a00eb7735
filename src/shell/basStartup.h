#pragma once
#include <memory>

class mdiMain;

namespace basStartup {

// Start-up in its order: default sizes, the hidden main window with its tree
// and window list, the layout (which reopens its windows), the stored sidebar
// width, then the main window shown maximised.
std::unique_ptr<mdiMain> Start();

// The program: a QApplication, Start(), the event loop.
int Main(int argc, char *argv[]);

} // namespace basStartup
