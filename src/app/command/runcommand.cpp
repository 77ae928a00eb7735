/*
 * Carries out "kestrix run": Main prepares the process, Run deals with what stands before the
 * tool's name and finds the tool, and runTool reads its options and input, computes and prints.
 * The return value of each step is the exit code, passed straight up. Reading and writing go only
 * through the three functions given to Run, which lets the help call Run again with streams in
 * memory to show an example's real output.
 */
#include "runcommand.h"

#include "commandhelp.h"
#include "interfacelanguage.h"
#include "linebreaks.h"
#include "toolcommands.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstring>
#include <malloc.h>
#include <unistd.h>

namespace RunCommand {

namespace {

using ToolCommands::Answer;
using ToolCommands::Command;
using ToolCommands::Input;

// Its texts, in the context the translations file them under.
struct Texts
{
    // The runner's messages have this context; a reason stored in a command is looked up under
    // ToolCommands instead.
    Q_DECLARE_TR_FUNCTIONS(RunCommand)
};

// 0 means the output was written, 1 that there was no result or that reading or writing failed, 2
// that the command line cannot be run as given.
constexpr int ExitResult = 0;
constexpr int ExitNoResult = 1;
constexpr int ExitUsage = 2;

// The streams of one run, and how it ends.
class Session
{
public:
    // Only references are kept, so the three functions must outlive the session. In Run they do,
    // as the session is a local there.
    Session(const CommandIo::Reader &input, const CommandIo::Writer &output, const CommandIo::Writer &error)
        : m_input(input), m_output(output), m_error(error)
    {
    }

    const CommandIo::Reader &Input() const { return m_input; }
    const CommandIo::Writer &Output() const { return m_output; }

    // One or more lines for standard error, each ended by a line break.
    void Tell(const QString &lines)
    {
        QString text = lines;
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        // No error text is asked for and the outcome is ignored: if standard error fails, there is
        // nowhere left to report it.
        m_error(text.toUtf8(), nullptr);
    }

    // Tells what is wrong and returns the exit code, so a caller can return the call itself. The
    // reason has to be a full sentence, because the hint follows it on the same line.
    int Usage(const QString &why, const QString &helpCommand = QStringLiteral("kestrix run --help"))
    {
        Tell(QStringLiteral("kestrix run: %1 ").arg(why) + Texts::tr("Try '%1'.").arg(helpCommand));
        return ExitUsage;
    }

    // Text for standard output; a failed write ends the run.
    int Print(const QByteArray &bytes)
    {
        // Success gives the exit code for a result, so printing can be the last step of a run.
        QString why;
        if (m_output(bytes, &why))
            return ExitResult;
        Tell(QStringLiteral("kestrix run: ") + Texts::tr("The result could not be written: %1").arg(why));
        return ExitNoResult;
    }

private:
    const CommandIo::Reader &m_input;
    const CommandIo::Writer &m_output;
    const CommandIo::Writer &m_error;
};

// QLocale turns a name it does not know into the C locale, so any other language proves that the
// name was understood.
bool isLocaleKnown(const QString &name)
{
    if (QLocale(name).language() != QLocale::C)
        return true;
    // The language C may still have been meant. Without encoding and modifier, "C.UTF-8" becomes
    // "C" and is accepted, while an unknown name fails both comparisons.
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return base == QLatin1String("C") || base == QLatin1String("POSIX");
}

// "--name=value" or "--name": the name and, after "=", the value.
void splitOption(const QString &token, QString &name, std::optional<QString> &value)
{
    // Only the first "=" separates, so a value may contain more of them. In "--from=16" it is at
    // 6: four characters from position 2 give "from", and the rest is "16". "--from=" has an empty
    // value, which differs from having none.
    const qsizetype equals = token.indexOf(QLatin1Char('='));
    name = token.mid(2, equals < 0 ? -1 : equals - 2);
    value = equals < 0 ? std::nullopt : std::optional<QString>(token.mid(equals + 1));
}

// Option names must be exact, with no shortening and no change of case. The pointer goes into the
// command's own list and is valid as long as that is unchanged.
const ToolCommands::Option *optionNamed(const Command &command, const QString &name)
{
    for (const ToolCommands::Option &option : command.options)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

QString helpCommand(const Command &command) { return CommandHelp::CommandFor(command) + QStringLiteral(" --help"); }

// The values of a tool that takes several, from the lines of a text.
QStringList linesOf(const QString &text)
{
    // Splitting an empty text would give one empty string; an empty list lets the count check
    // report 0 values.
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}

// Runs the command's example through Run and collects what it prints. Input is empty and errors
// are dropped, so an example must carry its input in its arguments. It must not contain --help
// either, or this function and runTool would call each other without end.
QString exampleOutput(const Command &command)
{
    QByteArray printed;
    const CommandIo::Reader nothing = [](char *, qint64, QString *) -> qint64 { return 0; };
    const CommandIo::Writer collect = [&printed](const QByteArray &bytes, QString *) {
        printed += bytes;
        return true;
    };
    const CommandIo::Writer drop = [](const QByteArray &, QString *) { return true; };
    Run(QStringList{ToolCommands::TreeCaption(command)} + command.example, nothing, collect, drop);
    return QString::fromUtf8(printed);
}

// Handles everything after the tool's name in a fixed order: options, locale, help, main input,
// computing, printing. Each step returns early on failure, so compute sees only requests that
// passed the checks before it.
int runTool(Session &session, const Command &command, const QStringList &arguments)
{
    ToolCommands::Request request;
    bool help = false;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &token = arguments.at(i);
        // A single dash does not make an option, so -5 is a value without further ado; -h is the
        // one exception. After "--" everything is a value, even text that begins with two dashes.
        if (optionsEnd || !token.startsWith(QLatin1String("--"))) {
            if (!optionsEnd && token == QLatin1String("-h"))
                help = true;
            else
                request.values << token;
            continue;
        }
        if (token == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        QString name;
        std::optional<QString> value;
        splitOption(token, name, value);
        // Written with "=", it is not taken as the request for help and goes on to the check of
        // the tool's own options.
        if (name == QLatin1String("help") && !value) {
            help = true;
            continue;
        }
        const ToolCommands::Option *option = optionNamed(command, name);
        // The locale option works for every tool without being in its list, so it is tested by
        // name beside the listed ones.
        const bool takesValue = name == QLatin1String(ToolCommands::LocaleOption) || (option && option->valueName);
        if (!option && name != QLatin1String(ToolCommands::LocaleOption))
            return session.Usage(Texts::tr("%1 has no option '--%2'.").arg(ToolCommands::TreeCaption(command), name),
                                 helpCommand(command));
        if (!takesValue && value)
            return session.Usage(Texts::tr("The option '--%1' takes no value.").arg(name), helpCommand(command));
        // The next argument is taken whatever it looks like, so "--x -5" works and "--x --y" gives
        // x the value "--y".
        if (takesValue && !value) {
            if (i + 1 >= arguments.size())
                return session.Usage(Texts::tr("The option '--%1' needs a value.").arg(name), helpCommand(command));
            value = arguments.at(++i);
        }
        // An option without a value is stored with an empty text; being present is what counts.
        request.options.insert(name, value.value_or(QString()));
    }

    if (request.Has(ToolCommands::LocaleOption)) {
        const QString name = request.Value(ToolCommands::LocaleOption);
        if (!isLocaleKnown(name))
            return session.Usage(Texts::tr("No locale is called '%1'.").arg(name));
        // Set before the help and the computation, so an example shown in the help runs under the
        // same locale. The default is for the whole process and is not put back.
        QLocale::setDefault(QLocale(name));
    }
    // Past this block the command has a compute function. A tool without one still answers --help,
    // only with no example output.
    if (help || !command.compute) {
        if (!command.compute && !help)
            return session.Usage(Texts::tr("%1 has no command: %2")
                                     .arg(ToolCommands::TreeCaption(command),
                                          QCoreApplication::translate("ToolCommands", command.noCommand)),
                                 QStringLiteral("kestrix run --list"));
        return session.Print(CommandHelp::Tool(command, command.compute ? exampleOutput(command) : QString())
                                 .toUtf8());
    }

    // The main input: the values, else standard input (unless options stand
    // in for it).
    bool inputByOption = false;
    // An option such as --hex stands for the value itself, so there is nothing to wait for on
    // standard input.
    for (const QString &name : command.inputOptions)
        inputByOption = inputByOption || request.options.contains(name);
    const bool fromStandardInput = request.values.isEmpty() && command.input != Input::None && !inputByOption;
    if (!request.values.isEmpty()) {
        switch (command.input) {
        case Input::None:
            return session.Usage(Texts::tr("%1 takes no values, only options.").arg(ToolCommands::TreeCaption(command)),
                                 helpCommand(command));
        case Input::Text:
        case Input::Value:
            // Words the shell separated are joined again with single spaces, so unquoted text
            // works and compute finds exactly one value.
            request.values = QStringList{LineBreaks::ToCrLf(request.values.join(QLatin1Char(' ')))};
            break;
        case Input::Values:
            // Here the arguments stay separate, since their number is checked below.
            for (QString &value : request.values)
                value = LineBreaks::ToCrLf(value);
            break;
        }
    }
    if (fromStandardInput) {
        if (command.streamer) {
            // The streamer may decline for these options by returning an empty transform; the
            // whole input is then read in the usual way. When it streams, the output is already
            // written, so the rest of the function is skipped.
            if (const CommandIo::LineTransform transform = command.streamer(request)) {
                const CommandIo::StreamResult streamed =
                    CommandIo::Stream(session.Input(), session.Output(), transform);
                if (!streamed.ok) {
                    session.Tell(QStringLiteral("kestrix run: ") + Texts::tr("The input could not be read or the "
                                                                      "result written: %1").arg(streamed.error));
                    return ExitNoResult;
                }
                // Input that led to no output ends with the same message and code as an answer
                // without a result.
                if (!streamed.wroteAny) {
                    session.Tell(QStringLiteral("kestrix run: ") + Texts::tr("No result for this input."));
                    return ExitNoResult;
                }
                return ExitResult;
            }
        }
        // A limit of 0 or below means that the input is read without one.
        const CommandIo::ReadResult read = CommandIo::ReadText(
            session.Input(), command.inputLimit > 0 ? std::optional<qsizetype>(command.inputLimit) : std::nullopt);
        if (!read.ok) {
            session.Tell(QStringLiteral("kestrix run: ") + Texts::tr("The input could not be read: %1").arg(read.error));
            return ExitNoResult;
        }
        // Standard input is brought into the form the arguments have: one value per line for a
        // tool that takes several, otherwise the whole text as one value, even if it is empty.
        request.values = command.input == Input::Values ? linesOf(read.text) : QStringList{read.text};
    }
    // Covers arguments and input lines alike. "12 18" as one quoted argument or on one line is a
    // single value, so a tool that takes two refuses it.
    if (command.input == Input::Values && request.values.size() != command.valueCount)
        return session.Usage(Texts::tr("%1 takes %2 values (arguments, or lines of standard input), not %3.")
                                 .arg(ToolCommands::TreeCaption(command))
                                 .arg(command.valueCount)
                                 .arg(request.values.size()),
                             helpCommand(command));

    const Answer answer = command.compute(request);
    switch (answer.status) {
    case Answer::UsageError:
        return session.Usage(answer.message, helpCommand(command));
    case Answer::NoResult:
        session.Tell(answer.message.isEmpty() ? QStringLiteral("kestrix run: ") + Texts::tr("No result for this input.")
                                              : answer.message);
        return ExitNoResult;
    case Answer::Result:
        break;
    }
    // A remark that comes with a result goes to standard error, so standard output holds the
    // result alone.
    if (!answer.message.isEmpty())
        session.Tell(answer.message);
    // Results are separated by CR LF, and the last gets one too unless the answer says that it
    // already ends with a break.
    QString text = answer.results.join(QStringLiteral("\r\n"));
    if (!answer.endsWithBreak)
        text += QStringLiteral("\r\n");
    return session.Print(CommandIo::BytesOfText(text));
}

} // namespace

// Compares the first argument exactly, and only after checking that there is one.
bool IsRun(int argc, char *argv[]) { return argc > 1 && std::strcmp(argv[1], "run") == 0; }

// Main and exampleOutput both enter here. The arguments start after "run"; the first one that is
// not an option is taken as the tool's name, and the rest is left to runTool.
int Run(const QStringList &arguments, const CommandIo::Reader &input, const CommandIo::Writer &output,
        const CommandIo::Writer &error)
{
    Session session(input, output, error);
    // Before the tool only the options of the command itself.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &token = arguments.at(i);
        if (token == QLatin1String("--list"))
            return session.Print(CommandHelp::List().toUtf8());
        if (token == QLatin1String("--help") || token == QLatin1String("-h"))
            return session.Print(CommandHelp::General().toUtf8());
        // The locale is only stepped over, together with a separate value, and checked later in
        // runTool. A longer word such as "--localex" also passes here and is refused there as an
        // unknown option.
        if (token.startsWith(QLatin1String("--locale"))) {
            if (token == QLatin1String("--locale"))
                ++i; // its value; the tool's options take it again below
            continue;
        }
        // A lone "-" is not an option and is looked up as a tool's name.
        if (token.startsWith(QLatin1Char('-')) && token.size() > 1)
            return session.Usage(Texts::tr("Unknown option '%1' before the tool's name.").arg(token));

        QStringList candidates;
        const Command *command = ToolCommands::FindByName(token, &candidates);
        if (!command) {
            // Candidates mean that the name fits several tools, so they are listed instead of
            // saying that there is none.
            if (!candidates.isEmpty())
                return session.Usage(Texts::tr("'%1' could be: %2.").arg(token, candidates.join(QStringLiteral(", "))),
                                     QStringLiteral("kestrix run --list"));
            return session.Usage(Texts::tr("No tool is called '%1'.").arg(token), QStringLiteral("kestrix run --list"));
        }
        // The locale given before the tool counts as one given after it.
        QStringList rest = arguments.mid(0, i) + arguments.mid(i + 1);
        return runTool(session, *command, rest);
    }
    // Reached when there are no arguments, or nothing but locale options.
    return session.Usage(Texts::tr("Name a tool."));
}

int Main(int argc, char *argv[])
{
    // A streamed input makes and drops a few buffers of a piece's size per
    // piece; the C library would hand the top of its heap back to the system
    // after each and fault it in again for the next (measured: more time in
    // the kernel than in the transform). The heap keeps what it got instead.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Starts at 2, after the program's name and "run". The arguments are copied before the
    // application object exists, because that gets argc and argv too and may take out options
    // meant for Qt.
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The application object gives the program's folder (the nesting
    // definitions live there); it needs no display.
    QCoreApplication application(argc, argv);
    // Comes before Run, whose messages are translated at the moment they are used.
    InterfaceLanguage::Install();
    return Run(arguments, CommandIo::FileReader(STDIN_FILENO), CommandIo::FileWriter(STDOUT_FILENO),
               CommandIo::FileWriter(STDERR_FILENO));
}

} // namespace RunCommand
