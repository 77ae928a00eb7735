#pragma once
// What the program's arguments ask for.
#include <QString>
#include <QStringList>

namespace Startup {

// The program's version, "major.minor.patch".
QString Version();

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

} // namespace Startup
