/*
 * Builds the help texts of "kestrix run" as strings and prints nothing itself. General explains
 * the command line, List walks the catalogue and sets a synopsis beside each tool, and Tool
 * explains a single command. Synopsis and the quoting helpers feed both List and Tool. Pieces that
 * must not be split over two lines carry no-break spaces, which `wrapped` turns back into blanks,
 * so a text with such pieces has to pass through it before it is shown.
 */
#include "commandhelp.h"

#include "catalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace CommandHelp {

namespace {

using ToolCommands::Command;
using ToolCommands::Input;

// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(RunCommand)
};
// Looks up at run time a text that the command tables only marked for translation. Without a
// translation Qt gives back the source text.
QString trTable(const char *text) { return QCoreApplication::translate("ToolCommands", text); }

// Keeps the words on either side on one line (a wrapped text shows a blank).
constexpr QChar Glue = QChar(0x00A0);

// For texts that go through `wrapped` afterwards; printed directly, the no-break spaces would stay
// in the output and in whatever a user copies from it.
QString glued(QString text) { return text.replace(QLatin1Char(' '), Glue); }

// Wraps a paragraph at `width` columns, each line after the first indented.
QString wrapped(const QString &text, int indent, int width = 79)
{
    // Splits at blanks only, so runs of blanks collapse into one and glued words count as a single
    // word.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    // The first line gets no indent here: the caller has already written up to column `indent`.
    qsizetype column = indent;
    bool lineStart = true;
    for (const QString &word : words) {
        // The 1 is the blank before the word. At column 70 a word of 8 still fits (70 + 1 + 8 =
        // 79), while one of 9 moves to the next line. A word wider than the line is never cut; it
        // overflows a line of its own.
        if (!lineStart && column + 1 + word.size() > width) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    // Only now, with all breaks chosen, may the glue become blanks again.
    return out.replace(Glue, QLatin1Char(' '));
}

QString optionWithValue(const ToolCommands::Option &option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    // Without a value name the option is a bare switch, written as its name alone.
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return text;
}

// The values stand in brackets because each can be left out: the tool then reads standard input.
QString valuesSynopsis(const Command &command)
{
    const QString name = QLatin1String(command.valueName ? command.valueName : "VALUE");
    switch (command.input) {
    case Input::None:
        return QString();
    case Input::Text:
        return QStringLiteral("[%1...]").arg(name);
    case Input::Value:
        return QStringLiteral("[%1]").arg(name);
    case Input::Values: {
        QStringList names;
        for (int i = 0; i < command.valueCount; ++i)
            names << name;
        // Joined with glue so that a group such as [DATE DATE] stays on one line.
        return QStringLiteral("[%1]").arg(names.join(Glue));
    }
    }
    return QString();
}

QString inputParagraph(const Command &command)
{
    const QString name = QLatin1String(command.valueName ? command.valueName : "VALUE");
    switch (command.input) {
    case Input::None:
        return QString();
    case Input::Text:
        // A command with a streamer answers while input is still arriving; without one, the whole
        // input is read first, and the help has to tell the two apart.
        if (command.streamer)
            return Texts::tr("Several words make one %1, joined by blanks. Without any, the tool reads standard "
                      "input and answers line by line, however long the input.").arg(name);
        return Texts::tr("Several words make one %1, joined by blanks. Without any, the tool reads all of "
                  "standard input.").arg(name);
    case Input::Value:
        return Texts::tr("Several words make one %1, joined by blanks. Without any, the tool reads standard input.")
            .arg(name);
    case Input::Values:
        return Texts::tr("Without them the tool reads the %1s from standard input, one a line.").arg(name);
    }
    return QString();
}

} // namespace

// Picks the lightest form that works: a plain word stays bare, Upper Case becomes "Upper Case",
// and a word with characters that double quotes do not protect goes into single quotes. An empty
// word is not plain, as the pattern needs at least one character, so it comes out as "".
QString ShellQuoted(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=,+@%-]+$"));
    // These can keep a special meaning inside double quotes, the exclamation mark through history
    // expansion in interactive shells.
    static const QRegularExpression special(QStringLiteral("[\"$`\\\\!\\n]"));
    if (plain.match(word).hasMatch())
        return word;
    if (!special.match(word).hasMatch())
        return QLatin1Char('"') + word + QLatin1Char('"');
    QString quoted = word;
    // Nothing can be escaped within single quotes, so each one in the word closes the quotes, adds
    // an escaped quote and opens them again: it's $5 becomes 'it'\''s $5'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString CommandFor(const Command &command)
{
    return QStringLiteral("kestrix run ") + ShellQuoted(ToolCommands::TreeCaption(command));
}

// Values come first, then the options in their table order. Ordinary blanks join the parts while
// glue holds each option together, so a line can break between two options but not inside one. The
// result still contains glue and needs `wrapped`.
QString Synopsis(const Command &command)
{
    if (!command.compute)
        return QLatin1Char('(') + Texts::tr("no command: %1").arg(trTable(command.noCommand)) + QLatin1Char(')');
    QStringList parts;
    if (const QString values = valuesSynopsis(command); !values.isEmpty())
        parts << values;
    for (const ToolCommands::Option &option : command.options)
        parts << QLatin1Char('[') + glued(optionWithValue(option)) + QLatin1Char(']');
    return parts.join(QLatin1Char(' '));
}

QString General()
{
    // Not passed through `wrapped`, which would collapse the blanks that line up the three usage
    // lines.
    QString text = Texts::tr("Usage: kestrix run TOOL [VALUE...] [OPTIONS]\n"
                      "       kestrix run --list\n"
                      "       kestrix run TOOL --help\n\n");
    text += wrapped(Texts::tr("Runs one tool without any window and prints its result, each result on a line "
                       "of its own, exactly as the tool's window shows it for the same input."),
                    0)
            + QStringLiteral("\n\n");
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("TOOL"),
         Texts::tr("The tool's caption in the tool tree or of its window, without regard to case, accents or "
            "spaces; any unique beginning of one will do (\"upper\", \"temp\", \"prime\").")},
        {QStringLiteral("VALUE"), Texts::tr("The tool's input. Without any, the tool reads standard input.")},
        {QStringLiteral("--locale NAME"),
         Texts::tr("Reads and writes numbers and dates, and maps case, by the rules of this locale (de_DE, fr, C) "
            "in place of the environment's.")},
        {QStringLiteral("--list"), Texts::tr("Lists every tool with its values and options.")},
        {QStringLiteral("--help"), Texts::tr("Explains one tool, with an example.")},
    };
    // The 6 matches the six blanks before %2, so continued lines stand under the first.
    for (const auto &[name, help] : items)
        text += QStringLiteral("  %1\n      %2\n").arg(name, wrapped(help, 6));
    text += QLatin1Char('\n')
            + wrapped(Texts::tr("Exit status: 0 with a result; 1 when the tool gives no result for the input "
                         "(its window's message, if it shows one, goes to standard error); 2 for a "
                         "usage error."),
                      0)
            + QLatin1Char('\n');
    return text;
}

QString List()
{
    QString text = Texts::tr("Every tool of the tool tree (\"kestrix run TOOL --help\" explains one):\n");
    for (const Catalogue::Category &category : Catalogue::Categories()) {
        text += QLatin1Char('\n') + Catalogue::ShownCaption(category.caption) + QLatin1Char('\n');
        for (const Catalogue::Tool &tool : Catalogue::ToolsOf(QString::fromLatin1(category.key))) {
            // A catalogue tool without an entry in the command tables is still listed, by its
            // caption alone.
            const Command *command = ToolCommands::Find(tool.windowType);
            QString name = QString::fromUtf8(tool.treeCaption);
            if (!command) {
                text += QStringLiteral("  %1\n").arg(name);
                continue;
            }
            if (!command->aliases.isEmpty())
                name += QStringLiteral(" (") + command->aliases.join(QStringLiteral(", ")) + QLatin1Char(')');
            // The synopsis in a column of its own, on the next line when the
            // name is too long for the first.
            constexpr int Column = 36;
            QString line = QStringLiteral("  ") + name;
            // The 3 counts the two leading blanks and at least one blank after the name. A name of
            // 33 characters just fits (2 + 33 + 1 = 36); one of 34 sends the synopsis to the next
            // line, at the same column.
            line += name.size() + 3 > Column ? QLatin1Char('\n') + QString(Column, QLatin1Char(' '))
                                             : QString(Column - line.size(), QLatin1Char(' '));
            text += line + wrapped(Synopsis(*command), Column) + QLatin1Char('\n');
        }
    }
    return text;
}

QString Tool(const Command &command, const QString &exampleOutput)
{
    QString text = QStringLiteral("%1 (%2)\n").arg(ToolCommands::TreeCaption(command),
                                                  Texts::tr("window \"%1\"").arg(command.windowCaption));
    // Ends here for a tool without a command: the summary, options and example below belong to
    // tools that compute.
    if (!command.compute)
        return text + Texts::tr("This tool has no command: %1").arg(trTable(command.noCommand)) + QLatin1Char('\n');
    // Continued lines stand under the command, after "Usage: " in any language.
    const QString usage = Texts::tr("Usage: %1 %2 %3");
    // The indent is the place of %1 in the translated text, 7 for "Usage: ". Should a translation
    // lack %1, indexOf gives -1 and the indent becomes 0.
    text += wrapped(usage.arg(glued(CommandFor(command)), Synopsis(command), glued(QStringLiteral("[--locale NAME]"))),
                    int(std::max<qsizetype>(0, usage.indexOf(QLatin1String("%1")))))
            + QStringLiteral("\n\n");
    text += wrapped(trTable(command.summary), 0) + QLatin1Char('\n');
    if (const QString input = inputParagraph(command); !input.isEmpty())
        text += wrapped(input, 0) + QLatin1Char('\n');
    if (!command.options.empty()) {
        text += QLatin1Char('\n') + Texts::tr("Options:") + QLatin1Char('\n');
        for (const ToolCommands::Option &option : command.options) {
            QString help = trTable(option.help);
            if (option.choices) {
                // Asked for when the help is built; an empty list adds no sentence.
                const QStringList choices = option.choices();
                if (!choices.isEmpty())
                    help += QLatin1Char(' ') + Texts::tr("One of: %1.").arg(choices.join(QStringLiteral(", ")));
            }
            if (!option.defaultValue.isEmpty())
                help += QLatin1Char(' ') + Texts::tr("When not given: %1.").arg(option.defaultValue);
            // The option is not glued here because it is printed without wrapping.
            text += QStringLiteral("  %1\n      %2\n").arg(optionWithValue(option), wrapped(help, 6));
        }
    }
    QStringList words;
    // Quoted word by word, so the example can be pasted into a shell and arrives as the same
    // separate values.
    for (const QString &word : command.example)
        words << ShellQuoted(word);
    text += QLatin1Char('\n') + Texts::tr("Example:") + QLatin1Char('\n');
    text += QStringLiteral("  $ %1 %2\n").arg(CommandFor(command), words.join(QLatin1Char(' ')));
    // Empty lines of the output are dropped, among them the empty part after a final line break.
    for (const QString &line : exampleOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += QStringLiteral("  %1\n").arg(line);
    return text;
}

} // namespace CommandHelp
