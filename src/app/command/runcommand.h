#pragma once
// "kestrix run TOOL [VALUE...] [OPTIONS]": one tool of the catalogue without
// any window. It runs before any application with a display exists; the exit
// status is 0 with a result, 1 when the tool gives none for the input, 2 for
// a usage error.
#include "commandio.h"

#include <QStringList>

namespace RunCommand {

// Whether the program's arguments ask for the command.
bool IsRun(int argc, char *argv[]);

// The command with the arguments that follow "run", reading and writing the
// given streams; returns the exit status.
int Run(const QStringList &arguments, const CommandIo::Reader &input, const CommandIo::Writer &output,
        const CommandIo::Writer &error);

// The program's entry for the command: the process's own streams.
int Main(int argc, char *argv[]);

} // namespace RunCommand
