#pragma once
// What "kestrix run" prints to explain itself: its usage, the list of every
// tool with its options, and the help of one tool.
#include "toolcommands.h"

#include <QString>
#include <QStringList>

namespace CommandHelp {

// A word as a shell takes it: quoted when it holds anything but letters,
// digits and a few plain marks.
QString ShellQuoted(const QString &word);

// How a tool's values and options are written after its name.
QString Synopsis(const ToolCommands::Command &command);

// "kestrix run --help".
QString General();

// "kestrix run --list": every tool of the tool tree, by category, in tree order.
QString List();

// "kestrix run TOOL --help". `exampleOutput` is what the example printed.
QString Tool(const ToolCommands::Command &command, const QString &exampleOutput);

// The beginning of a command line that names the tool: kestrix run "Upper Case".
QString CommandFor(const ToolCommands::Command &command);

} // namespace CommandHelp
