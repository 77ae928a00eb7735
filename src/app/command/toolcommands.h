#pragma once
// The table of what every tool of the catalogue does as a command: its extra
// names, the values and options it takes, and the core computation it calls
// (the very functions behind its window, with the same locale rules). A tool
// that computes nothing from typed input (it reads keys, edits files or shows
// a page) stands in the table too, with the reason it has no command.
#include "commandio.h"
#include "tooltype.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ToolCommands {

struct Option
{
    const char *name;      // as typed after "--"
    const char *valueName; // null for a switch
    const char *help;      // translated in the context "ToolCommands"
    // The names the value may take, for the help (the value itself is
    // matched by the computation); empty when it is free.
    std::function<QStringList()> choices = {};
    QString defaultValue = {}; // what the tool takes when the option is not given
};

// What the command line gave a tool.
struct Request
{
    QStringList values;             // the main input: one or more values
    QMap<QString, QString> options; // by name; a switch maps to an empty text

    bool Has(const char *name) const { return options.contains(QLatin1String(name)); }
    QString Value(const char *name) const { return options.value(QLatin1String(name)); }
};

struct Answer
{
    enum Status {
        Result,    // the results, each on its own line
        NoResult,  // the window would show nothing (or only its message)
        UsageError // an option's value names nothing the tool knows
    };
    Status status = Result;
    QStringList results; // CR LF line breaks; empty texts stand for empty boxes
    bool endsWithBreak = false; // the last result ends with its own line break
    QString message; // for standard error: the window's message, or the usage error
};

// How a tool takes its main input.
enum class Input {
    None,   // options only; standard input is not read
    Text,   // one text: the values joined by blanks, or all of standard input
    Value,  // one value, the same way (a line of its own on standard input)
    Values, // `valueCount` values: arguments, or lines of standard input
};

struct Command
{
    ToolType type;
    QString windowCaption;  // the caption of its window
    QStringList aliases;    // further names a user would type ("gcf", "l33t")
    Input input = Input::None;
    int valueCount = 1;     // for Input::Values
    const char *valueName = nullptr; // how the help names the values
    std::vector<Option> options;
    // Options that stand in for the main input when given ("--hex" for a
    // colour's name): standard input is then not read.
    QStringList inputOptions;
    const char *summary = nullptr; // one paragraph for the help, translated
    QStringList example;           // arguments after "kestrix run TOOL"
    // The computation; empty for a tool without a command.
    std::function<Answer(const Request &)> compute;
    // The same computation line by line, when the request allows it for
    // standard input; empty (or giving an empty function) to read it whole.
    std::function<CommandIo::LineTransform(const Request &)> streamer;
    // The largest number of characters of input the computation looks at
    // (its window cuts longer texts); 0 when it takes all of it.
    qsizetype inputLimit = 0;
    const char *noCommand = nullptr; // why there is no command, translated
};

// Every tool of the catalogue, in window type order.
const std::vector<Command> &All();

// The tool's row, or null when the table lacks it.
const Command *Find(ToolType type);

// The caption of the tool in the tool tree.
QString TreeCaption(const Command &command);

// The tool a user named: by its tree caption, its window caption or a
// further name, without regard to case, accents or spaces; by the unique
// beginning of one of them when no name is equal (tools with a command come
// first there). `candidates` lists the tree captions of an ambiguous name.
const Command *FindByName(const QString &name, QStringList *candidates = nullptr);

// The rows of each area (they make up All()).
std::vector<Command> TextCommands();
std::vector<Command> NumberCommands();
std::vector<Command> ProgrammingCommands();
std::vector<Command> CalendarCommands();
std::vector<Command> OtherCommands();

// The option all tools take.
inline constexpr const char *LocaleOption = "locale";

// Helpers for the rows: an answer of results, and one of nothing.
Answer Results(QStringList results);
Answer NoResult(const QString &message = QString());
Answer UsageError(const QString &message);

} // namespace ToolCommands
