// The text tools as commands: the conversion window's eleven transforms,
// replace, the occurrence counter and the nesting tool.
#include "toolcommands.h"

#include "linebreaks.h"
#include "namematch.h"
#include "nesting.h"
#include "nestingfile.h"
#include "occurrences.h"
#include "replaceall.h"
#include "textconversion.h"
#include "textfile.h"
#include "textlimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace ToolCommands {

namespace {

// An empty text when the request carries no value, since QList::value gives a default where an
// index is out of range. The computations below therefore need no check of their own.
QString text(const Request &request) { return request.values.value(0); }

// The switch of a two-way conversion and the option that ticks it.
struct Direction
{
    ToolType type;
    const char *option;
    const char *help;
};

// The option picks the way back in each row: without it HTML becomes forum code, with --to-html
// forum code becomes HTML. A type that has no row here gets no switch and runs one way only.
const Direction Directions[] = {
    {ToolType::Leet, "to-plain", QT_TRANSLATE_NOOP("ToolCommands", "Converts l33t writing back to plain text.")},
    {ToolType::NumberSubstitution, "to-plain",
     QT_TRANSLATE_NOOP("ToolCommands", "Converts numbers back to capital letters.")},
    {ToolType::LineBreaks, "to-plain", QT_TRANSLATE_NOOP("ToolCommands", "Turns every <br> into a line break.")},
    {ToolType::AsciiConverter, "to-plain",
     QT_TRANSLATE_NOOP("ToolCommands", "Turns codes separated by blanks back into characters.")},
    {ToolType::ForumCode, "to-html", QT_TRANSLATE_NOOP("ToolCommands", "Converts forum code to HTML.")},
};

// The row lives in the static table, so the pointer and the option name in it stay valid after the
// call. Null means a conversion with a single direction, and callers must test for it.
const Direction *directionOf(ToolType type)
{
    for (const Direction &d : Directions)
        if (d.type == type)
            return &d;
    return nullptr;
}

// The summary is kept as a bare pointer and ends up in the Command, so it must be a string
// literal: the table holding these rows is a local of TextCommands.
struct Conversion
{
    ToolType type;
    QStringList aliases;
    const char *summary;
    QStringList example;
};

// Whether a case transform gives the same line by line as on the whole text
// in the locale: where the locale's own rules change the length of a text
// (Lithuanian adds dots, Greek drops accents in capitals), the whole text
// falls back to the one-character forms as soon as one line needs it.
bool caseIsLineByLine()
{
    // QLocale() is the default locale at the moment of the call, so this has to be asked for each
    // request and not once while the table is built.
    const QLocale::Language language = QLocale().language();
    return language != QLocale::Lithuanian && language != QLocale::Greek;
}

// Builds the row of one transform: caption and limit come from TextConversion, names and help from
// c, the switch from Directions. The closures put into the row capture copies and never c itself,
// because c is gone by the time a command runs.
Command conversionCommand(const Conversion &c)
{
    const int type = TypeNumber(c.type);
    // A type listed in TextCommands must be known to FindTool, as the pointer is dereferenced
    // below. The assertion checks this in debug builds only.
    const TextConversion::Tool *tool = TextConversion::FindTool(type);
    Q_ASSERT(tool);
    const Direction *direction = directionOf(c.type);

    Command command;
    command.type = c.type;
    command.windowCaption = tool->caption;
    command.aliases = c.aliases;
    command.input = Input::Text;
    command.valueName = "TEXT";
    if (direction)
        command.options.push_back({direction->option, nullptr, direction->help});
    command.summary = c.summary;
    command.example = c.example;
    if (tool->limit != TextConversion::Limit::None)
        command.inputLimit = TextLimit;
    // Null for a one-way conversion, which makes `ticked` false below without looking into the
    // request.
    const char *switchOption = direction ? direction->option : nullptr;
    command.compute = [type, switchOption](const Request &request) {
        const bool ticked = switchOption && request.Has(switchOption);
        // The cut comes before the transform, so what lies beyond the limit is not converted. The
        // message of the cut is added after Results has set the status, so a shortened input with
        // a result still counts as a result.
        const TextConversion::Input input = TextConversion::ApplyLimit(type, text(request));
        Answer answer = Results({TextConversion::Transform(type, ticked, input.text)});
        answer.message = input.message;
        answer.endsWithBreak = type == TypeNumber(ToolType::Statistics);
        return answer;
    };

    // Transforms that change characters where they stand, or replace texts
    // that hold no line break, give the same line by line.
    const bool lineByLine = c.type == ToolType::UpperCase || c.type == ToolType::LowerCase
                            || c.type == ToolType::LineBreaks || c.type == ToolType::ForumCode;
    // A limit rules out working by lines: it counts characters over the whole text, while each
    // piece would start counting from zero again. With a limit of 10 and two lines of 8
    // characters, neither line would be cut although the text is too long.
    if (lineByLine && tool->limit == TextConversion::Limit::None) {
        const bool caseTransform = c.type == ToolType::UpperCase || c.type == ToolType::LowerCase;
        command.streamer = [type, switchOption, caseTransform](const Request &request) {
            // An empty function tells the caller to read the input whole and use compute. The row
            // still has a streamer then, so its presence alone does not promise work by lines.
            if (caseTransform && !caseIsLineByLine())
                return CommandIo::LineTransform();
            const bool ticked = switchOption && request.Has(switchOption);
            // Holds its own copies of the type and the switch, so it does not depend on the
            // request while the lines are being read.
            return CommandIo::LineTransform([type, ticked](const QString &piece) {
                return TextConversion::Transform(type, ticked, piece);
            });
        };
    }
    return command;
}

// Brings an option's text to CR LF line breaks, the form the results use. Only option values pass
// through here; the main text is handed on as it arrives.
QString crLf(const QString &widgetText) { return LineBreaks::ToCrLf(widgetText); }

// Tests for either character alone, so it holds whichever form of line break the text has.
bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

Command replaceCommand()
{
    Command command;
    command.type = ToolType::Replace;
    command.windowCaption = QStringLiteral("Replace Text");
    command.input = Input::Text;
    command.valueName = "TEXT";
    command.options = {
        {"find", "TEXT", QT_TRANSLATE_NOOP("ToolCommands", "The text to look for (upper and lower case differ).")},
        {"replace", "TEXT", QT_TRANSLATE_NOOP("ToolCommands", "What takes its place (nothing: it is deleted).")},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "The text with every occurrence of the search text replaced, from left to right; "
        "inserted text is never searched again.");
    command.example = {QStringLiteral("the cat sat"), QStringLiteral("--find"), QStringLiteral("cat"),
                       QStringLiteral("--replace"), QStringLiteral("dog")};
    // Value gives an empty text both for an option left out and for one given empty, so leaving
    // out --replace deletes the occurrences. The example turns "the cat sat" into "the dog sat".
    command.compute = [](const Request &request) {
        return Results({ReplaceAll(text(request), crLf(request.Value("find")),
                                   crLf(request.Value("replace")))});
    };
    command.streamer = [](const Request &request) {
        const QString find = crLf(request.Value("find"));
        if (holdsLineBreak(find))
            return CommandIo::LineTransform(); // an occurrence may span lines
        // Line breaks in the replacement do not matter here: only an occurrence has to lie within
        // one piece, while the inserted text may span lines.
        const QString with = crLf(request.Value("replace"));
        return CommandIo::LineTransform(
            [find, with](const QString &piece) { return ReplaceAll(piece, find, with); });
    };
    return command;
}

Command occurrenceCommand()
{
    Command command;
    command.type = ToolType::OccurrenceCounter;
    command.windowCaption = QStringLiteral("Text Occurence Counter");
    // The window caption spells the word with a single r in the middle, so the alias is what makes
    // the spelling with two match as an equal name.
    command.aliases = {QStringLiteral("Occurrence Counter")};
    command.input = Input::Text;
    command.valueName = "TEXT";
    command.options = {
        {"find", "TEXT", QT_TRANSLATE_NOOP("ToolCommands", "The text to count, without regard to case.")},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "How often the search text occurs in the text, without regard to case; overlapping "
        "occurrences all count. More than 32767 occurrences give no count.");
    // Gives 2: "ana" begins at index 1 and again at index 3 of "Banana", and both share the "a" at
    // index 3.
    command.example = {QStringLiteral("Banana"), QStringLiteral("--find"), QStringLiteral("ana")};
    // There is no streamer, because the result is one number for the whole text and separate lines
    // would each give a count of their own.
    command.compute = [](const Request &request) {
        return Results({Occurrences::CountText(text(request), crLf(request.Value("find")))});
    };
    return command;
}

// Settles the nesting type first, then loads its definition and only then touches the text. An
// unknown or ambiguous type name is a usage error, while a missing folder, an empty list or a bad
// definition file gives no result with a message.
Answer indent(const Request &request)
{
    QString error;
    const QString folder = NestingFile::Folder();
    const std::optional<QStringList> types = NestingFile::ListTypes(folder, &error);
    // Two failures share this branch: without a list the error is the one ListTypes was given to
    // fill, with an empty list it is worded here. Both must be ruled out before first() below,
    // which needs at least one entry.
    if (!types || types->isEmpty()) {
        if (types)
            error = QCoreApplication::translate(
                        "NestingWindow", "There are no nesting definition files (*.txt) in the folder %1.")
                        .arg(QDir::toNativeSeparators(folder));
        return NoResult(error);
    }
    QString type = types->first(); // the window opens on the first of the list
    if (request.Has("type")) {
        QList<NameMatch::Candidate> candidates;
        // The position in the list serves as the candidate's id, so found.id leads straight back
        // to the type's exact name.
        for (int i = 0; i < types->size(); ++i)
            candidates.append({i, {types->at(i)}});
        const NameMatch::Result found = NameMatch::Find(request.Value("type"), candidates);
        // An ambiguous name lists just the types it could mean, an unknown one lists them all.
        // Both texts go into a single arg() call, which fills the places in one pass: a typed "%2"
        // is shown as it is and not replaced by the list.
        if (found.kind != NameMatch::Result::Found)
            return UsageError(QCoreApplication::translate("ToolCommands", "No nesting type is called '%1'. "
                                                                          "The types are: %2.")
                                  .arg(request.Value("type"),
                                       (found.kind == NameMatch::Result::Ambiguous ? found.candidates
                                                                                   : *types)
                                           .join(QStringLiteral(", "))));
        type = types->at(found.id);
    }
    const QString path = NestingFile::FilePath(type);
    const std::optional<QString> definition = TextFile::Read(path, NestingFile::MaxBytes);
    // An unread file is passed on as a default Parsed, which must have `ok` false, so that it ends
    // in the same message as a file that does not parse.
    const NestingFile::Parsed parsed = definition ? NestingFile::Parse(*definition) : NestingFile::Parsed();
    if (!parsed.ok)
        return NoResult(QCoreApplication::translate("NestingWindow", "Error loading nesting file: ")
                        + QDir::toNativeSeparators(path));
    Answer answer = Results({IndentByNesting(text(request), parsed.records)});
    answer.endsWithBreak = true;
    return answer;
}

Command nestingCommand()
{
    Command command;
    command.type = ToolType::NestingTool;
    command.windowCaption = QStringLiteral("Nesting Tool");
    command.input = Input::Text;
    command.valueName = "TEXT";
    command.options = {
        {"type", "NAME",
         QT_TRANSLATE_NOOP("ToolCommands", "The nesting type (a definition file in the folder \"nesting\" "
                                           "beside the program); the first of the list when not given.")},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "The lines of the source text that the nesting type's definition recognises, in lower case, "
        "broken before the keywords that begin a line of their own and indented three spaces a level.");
    command.example = {QStringLiteral("int Main() { return 0; }"), QStringLiteral("--type"),
                       QStringLiteral("C and C++")};
    // No streamer here either: how far a line is indented depends on the levels opened before it.
    command.compute = indent;
    return command;
}

} // namespace

std::vector<Command> TextCommands()
{
    using S = QStringList;
    // QT_TRANSLATE_NOOP only marks the summaries for translation and leaves the literal as it is.
    // Some examples show their tool's edge: "one two  three" has two blanks in a row, so its
    // length is 14 with spaces and 11 without, and "a<br>b" with --to-plain comes out as two
    // lines.
    const Conversion conversions[] = {
        {ToolType::UpperCase, {}, QT_TRANSLATE_NOOP("ToolCommands", "The text in upper case, by the case rules of the locale."),
         S{QStringLiteral("Hello, world")}},
        {ToolType::LowerCase, {}, QT_TRANSLATE_NOOP("ToolCommands", "The text in lower case, by the case rules of the locale."),
         S{QStringLiteral("Hello, World")}},
        {ToolType::Reverse, {}, QT_TRANSLATE_NOOP("ToolCommands", "The characters in reverse order, line breaks kept. "
                                                                  "Only the first 10,000 characters are reversed."),
         S{QStringLiteral("stressed")}},
        {ToolType::Statistics, {}, QT_TRANSLATE_NOOP("ToolCommands", "The length of the text with and without spaces, "
                                                                     "its words and its paragraphs."),
         S{QStringLiteral("one two  three")}},
        {ToolType::ReverseCharacter, {}, QT_TRANSLATE_NOOP("ToolCommands", "Each letter mirrored in the alphabet "
                                                                           "(a and z change places). Only the first "
                                                                           "10,000 characters are converted."),
         S{QStringLiteral("Hello, World!")}},
        {ToolType::Leet, {QStringLiteral("l33t"), QStringLiteral("leet")},
         QT_TRANSLATE_NOOP("ToolCommands", "The text in l33t writing, or back to plain text. The letters a and t "
                                           "take one of two forms at random, the same each run. Only the first "
                                           "10,000 characters are converted."),
         S{QStringLiteral("h4x0r"), QStringLiteral("--to-plain")}},
        {ToolType::NumberSubstitution, {}, QT_TRANSLATE_NOOP("ToolCommands", "Each letter as its place in the alphabet, "
                                                                             "or back. Only the first 10000 "
                                                                             "characters are converted."),
         S{QStringLiteral("Hi!")}},
        {ToolType::PigLatin, {}, QT_TRANSLATE_NOOP("ToolCommands", "The text in pig latin. Only the first 10,000 "
                                                                   "characters are converted."),
         S{QStringLiteral("hello world")}},
        {ToolType::LineBreaks, {}, QT_TRANSLATE_NOOP("ToolCommands", "Every line break as <br>, or back."),
         S{QStringLiteral("a<br>b"), QStringLiteral("--to-plain")}},
        {ToolType::AsciiConverter, {}, QT_TRANSLATE_NOOP("ToolCommands", "The code of each character (Windows-1252), "
                                                                         "each followed by a blank, or back. Only "
                                                                         "the first 10,000 characters are converted."),
         S{QStringLiteral("Hi!")}},
        {ToolType::ForumCode, {}, QT_TRANSLATE_NOOP("ToolCommands", "HTML (paragraphs, breaks, the tags i, b, u and "
                                                                    "s) as forum code, or forum code as HTML."),
         S{QStringLiteral("<b>Bold</b> and <i>it</i>")}},
    };
    std::vector<Command> commands;
    for (const Conversion &c : conversions)
        commands.push_back(conversionCommand(c));
    // The order of these rows is free, as All() sorts the joined table by type number.
    commands.push_back(replaceCommand());
    commands.push_back(occurrenceCommand());
    commands.push_back(nestingCommand());
    return commands;
}

} // namespace ToolCommands
