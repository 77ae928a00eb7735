#pragma once
// Start-up of the program: the main window, the layout, the tools asked for.
#include <QString>
#include <QStringList>
#include <memory>

class MainWindow;

namespace Startup {

// Start-up in its order: default sizes, the hidden main window with its tree
// and window list, the layout (which reopens its windows), the stored sidebar
// width, then the main window shown maximised. Before all that, a file-size
// limit is made to fail a save past it instead of ending the program.
std::unique_ptr<MainWindow> Start();

// Opens the tool of each tree caption, in order, as a double-click on it
// would. Returns one line for standard error per caption that names no tool.
QString OpenTools(MainWindow &main, const QStringList &captions);

// The program: the command line, a QApplication, Start(), the tools asked
// for, the event loop.
int Main(int argc, char *argv[]);

} // namespace Startup
