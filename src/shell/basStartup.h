#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class mdiMain;

namespace basStartup {

// What the command line asks for.
struct CommandLine
{
    // Start the program, or only print `output` / `error` and end with `exitCode`.
    bool run = true;
    int exitCode = 0;
    QString output; // for standard output (--help, --version)
    QString error;  // one line for standard error (a bad command line)
    QStringList tools; // tree captions of the tools to open after start-up
};

// Reads the program's arguments; the first is the program's own path. Qt's
// own options (-platform, -style, ...) are accepted and left to Qt, and so is
// everything after --webEngineArgs, which Qt hands to the web engine. Needs no
// application object, so --help and --version work without a display.
CommandLine ReadCommandLine(const QStringList &arguments);

// Start-up in its order: default sizes, the hidden main window with its tree
// and window list, the layout (which reopens its windows), the stored sidebar
// width, then the main window shown maximised.
std::unique_ptr<mdiMain> Start();

// Opens the tool of each tree caption, in order, as a double-click on it
// would. Returns one line for standard error per caption that names no tool.
QString OpenTools(mdiMain &main, const QStringList &captions);

// The program: the command line, a QApplication, Start(), the tools asked
// for, the event loop.
int Main(int argc, char *argv[]);

} // namespace basStartup
