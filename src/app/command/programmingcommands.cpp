// The programming tools as commands: the colour window's three pages and the
// binary calculator.
#include "toolcommands.h"

#include "binarycalc.h"
#include "binaryselector.h"
#include "colorentry.h"
#include "colorselection.h"
#include "colortable.h"
#include "namematch.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ToolCommands {

namespace {

// Its texts, in the context the translations file them under.
struct Texts
{
    // The same context as the number tools use, so both sets of texts are looked up in one place.
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)
};

// The colour window's own messages.
QString colorMessage(const char *text) { return QCoreApplication::translate("HtmlColorsWindow", text); }

// The order matters: pageTexts and colors() pick pages by position, while the names themselves are
// what the user types and what messages and choices list.
const QStringList Pages = {QStringLiteral("named"), QStringLiteral("safe"), QStringLiteral("components"),
                           QStringLiteral("all")};

// The lines of one page. A name that is none of the first three gives all of them, seven lines in
// the order named, safe, exact; colors() checks the name before it gets here.
QStringList pageTexts(const ColorTable::Selection &s, const QString &page)
{
    const QStringList named{s.name, s.namedCode, s.namedDecimal};
    const QStringList safe{s.safeCode, s.safeDecimal};
    const QStringList exact{s.exactCode, s.exactDecimal};
    if (page == Pages[0])
        return named;
    if (page == Pages[1])
        return safe;
    if (page == Pages[2])
        return exact;
    return named + safe + exact;
}

// A colour value typed at a "..." prompt: nothing happens for an empty answer,
// the window's message for one it does not take.
std::optional<ColorTable::Selection> fromEntry(const ColorEntry::Reading &reading, Answer &failure)
{
    // The value is split into components only for this outcome, as the others carry no colour to
    // show.
    if (reading.outcome == ColorEntry::Reading::Value)
        return ColorTable::FromComponents(ColorEntry::Split(reading.value));
    // With an empty message the runner prints its general line about there being no result. The
    // failure is written only when the returned selection is empty.
    failure = NoResult(reading.outcome == ColorEntry::Reading::Invalid
                           ? colorMessage("This is an invalid number.")
                           : QString());
    return std::nullopt;
}

// Turns one of four ways of giving a colour into a Selection, then prints the lines of the chosen
// page. The checks of the command line come first, so a wrong page is reported before the colour
// is looked at.
Answer colors(const Request &request)
{
    // The runner has already joined several words into one value, so the first value is the whole
    // name. Empty standard input also arrives as one value, an empty one.
    const bool byName = !request.values.isEmpty();
    // Counting the ways refuses mixtures as well as nothing at all: a name together with --hex
    // makes 2.
    const int given = int(byName) + int(request.Has("hex")) + int(request.Has("decimal"))
                      + int(request.Has("rgb"));
    if (given != 1)
        return UsageError(Texts::tr("Give one colour: a name, --hex, --decimal or --rgb."));
    // A name shows the named colour, while a code or components show the exact colour asked for.
    QString page = byName ? Pages[0] : Pages[2];
    if (request.Has("page")) {
        // The page name is compared in full after trimming and lowering; the message quotes it as
        // typed.
        page = request.Value("page").trimmed().toLower();
        if (!Pages.contains(page))
            return UsageError(Texts::tr("The page is one of %1, not '%2'.")
                                  .arg(Pages.join(QStringLiteral(", ")), request.Value("page")));
    }

    Answer failure;
    std::optional<ColorTable::Selection> selection;
    if (byName) {
        const QString name = request.values.first();
        // An empty name is not called invalid: it ends without a message of its own, like an empty
        // code below.
        if (name.isEmpty())
            return NoResult();
        const std::optional<int> found = ColorTable::FindNamedColor(name);
        if (!found)
            return NoResult(colorMessage("Not a valid color name."));
        selection = ColorTable::FromNamed(*found);
    } else if (request.Has("hex") || request.Has("decimal")) {
        // Since exactly one way was given, a missing --hex means --decimal in this branch.
        const bool hex = request.Has("hex");
        const QString entry = request.Value(hex ? "hex" : "decimal");
        if (entry.isEmpty())
            return NoResult();
        selection = fromEntry(hex ? ColorEntry::ReadHex(entry) : ColorEntry::ReadDecimal(entry), failure);
    } else {
        // The three scroll bars, each 0 to 255.
        const QStringList parts = request.Value("rgb").split(QRegularExpression(QStringLiteral("[,\\s]+")),
                                                             Qt::SkipEmptyParts);
        ColorTable::Components c;
        // Commas and blanks both separate and empty parts are skipped, so "100,149,237" and "100,
        // 149 237" read alike. The pointers let one loop fill the fields in the order typed.
        int *const fields[3] = {&c.red, &c.green, &c.blue};
        bool ok = parts.size() == 3;
        for (int i = 0; ok && i < 3; ++i) {
            *fields[i] = parts[i].toInt(&ok);
            // The conversion has just overwritten ok, so the range is added to it afterwards. 0
            // and 255 pass, 256 does not, and the first bad part ends the loop.
            ok = ok && *fields[i] >= 0 && *fields[i] <= 255;
        }
        if (!ok)
            return UsageError(Texts::tr("--rgb takes red, green and blue, each 0 to 255: 100,149,237."));
        selection = ColorTable::FromComponents(c);
    }
    // After a refused code, failure holds the answer that fromEntry wrote.
    if (!selection)
        return failure;
    return Results(pageTexts(*selection, page));
}

Command colorsCommand()
{
    Command command;
    command.type = ToolType::HtmlColors;
    command.windowCaption = QStringLiteral("Colors");
    command.input = Input::Value;
    command.valueName = "NAME";
    // Any of these replaces the name, so the runner does not wait for standard input when one is
    // given.
    command.inputOptions = {QStringLiteral("hex"), QStringLiteral("decimal"), QStringLiteral("rgb")};
    // The two codes in the help are the same colour: FF8000 is 255 * 65536 + 128 * 256 + 0 =
    // 16744448.
    command.options = {
        {"hex", "CODE", QT_TRANSLATE_NOOP("ToolCommands", "A colour code in hexadecimal (FF8000), in place of a name.")},
        {"decimal", "VALUE", QT_TRANSLATE_NOOP("ToolCommands", "A colour value in decimal (16744448), in place of a name.")},
        {"rgb", "R,G,B", QT_TRANSLATE_NOOP("ToolCommands", "Red, green and blue, each 0 to 255, in place of a name.")},
        {"page", "PAGE", QT_TRANSLATE_NOOP("ToolCommands",
                                           "What to show: the named colour (name, code, decimal), the nearest "
                                           "safe colour (code, decimal), the exact colour (code, decimal) or "
                                           "all three; the named colour for a name, the exact one otherwise."),
         [] { return Pages; }},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "A colour by its name (without regard to case), code, value or components, and the nearest "
        "named and safe colours, as the pages of the colour window show them.");
    command.example = {QStringLiteral("cornflowerblue")};
    command.compute = colors;
    return command;
}

// One entry of the binary calculator's table. The flag decides which of the two operation fields
// is read; the other one holds a value that is never used.
struct Operation
{
    // The user may type any of these; the first is the one shown in lists and messages.
    QStringList names;
    bool onRegister; // a shift, rotation or Not of X; otherwise X with Y into R
    // Read only when onRegister is true.
    BinaryCalc::RegisterOp registerOp;
    // Read only when onRegister is false.
    BinaryCalc::CombineOp combineOp;
};

// The table is built at the first call and kept, so references into it and positions in it stay
// valid for the whole run.
const std::vector<Operation> &operations()
{
    using R = BinaryCalc::RegisterOp;
    using C = BinaryCalc::CombineOp;
    // Beginnings work where they are unique: "n" is not, but "a" fits both and and add. "sl" still
    // means the shift although slc begins with it, because an equal name wins.
    static const std::vector<Operation> all = {
        {{QStringLiteral("and")}, false, R::Not, C::And},
        {{QStringLiteral("or")}, false, R::Not, C::Or},
        {{QStringLiteral("xor")}, false, R::Not, C::Xor},
        {{QStringLiteral("add"), QStringLiteral("x+y")}, false, R::Not, C::Add},
        {{QStringLiteral("sub"), QStringLiteral("x-y")}, false, R::Not, C::Subtract},
        {{QStringLiteral("sl")}, true, R::ShiftLeft, C::And},
        {{QStringLiteral("slc")}, true, R::ShiftLeftCircular, C::And},
        {{QStringLiteral("sr")}, true, R::ShiftRight, C::And},
        {{QStringLiteral("src")}, true, R::ShiftRightCircular, C::And},
        {{QStringLiteral("not")}, true, R::Not, C::And},
    };
    return all;
}

// The first name of each operation, in table order, for the messages and as the choices of --op.
QStringList operationNames()
{
    QStringList names;
    for (const Operation &op : operations())
        names << op.names.first();
    return names;
}

// Finds the operation first, then reads both registers, then applies it. A wrong operation is a
// usage error, but wrong digits count as input without a result, as in the selector's dialog.
Answer binary(const Request &request)
{
    if (!request.Has("op"))
        return UsageError(Texts::tr("Name the operation with --op: %1.").arg(operationNames().join(QStringLiteral(", "))));
    QList<NameMatch::Candidate> candidates;
    // The id is the position in the table, which is used below to get the entry back.
    for (int i = 0; i < int(operations().size()); ++i)
        candidates.append({i, operations()[size_t(i)].names});
    const NameMatch::Result found = NameMatch::Find(request.Value("op"), candidates);
    // Several matches are treated like none: the full list of operations is shown.
    if (found.kind != NameMatch::Result::Found)
        return UsageError(Texts::tr("No operation is called '%1'. The operations are: %2.")
                              .arg(request.Value("op"), operationNames().join(QStringLiteral(", "))));
    // A register is set as the binary selector sets it: its OK takes only
    // binary digits, and the register pads the answer to 16 of them.
    QString registers[2];
    const char *const names[2] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
        // A register that is not given is zero, the default the help shows.
        registers[i] = BinaryCalc::ZeroRegister();
        if (!request.Has(names[i]))
            continue;
        const QString typed = request.Value(names[i]);
        // Both registers are checked whatever the operation, so a bad --y stops even not, which
        // uses X alone.
        if (!BinarySelector::IsAcceptable(typed))
            return NoResult(QCoreApplication::translate("BinarySelectorDialog",
                                                        "You have not provided a valid binary number."));
        registers[i] = BinaryCalc::RegisterText(typed);
    }
    const Operation &op = operations()[size_t(found.id)];
    // Register operations work on X only. The others take X first, which matters for the
    // subtraction.
    if (op.onRegister)
        return Results({BinaryCalc::Apply(op.registerOp, registers[0])});
    return Results({BinaryCalc::Combine(op.combineOp, registers[0], registers[1])});
}

// X and Y have defaults but --op has none, so leaving it out is an error that binary() reports
// itself.
Command binaryCommand()
{
    Command command;
    command.type = ToolType::BinaryCalculator;
    command.windowCaption = QStringLiteral("Binary Calculator");
    command.input = Input::None;
    command.options = {
        {"x", "BITS", QT_TRANSLATE_NOOP("ToolCommands", "Register X: up to 16 binary digits."), {},
         BinaryCalc::ZeroRegister()},
        {"y", "BITS", QT_TRANSLATE_NOOP("ToolCommands", "Register Y: up to 16 binary digits."), {},
         BinaryCalc::ZeroRegister()},
        {"op", "OPERATION",
         QT_TRANSLATE_NOOP("ToolCommands", "and, or, xor, add (X+Y) and sub (X-Y) give the result register; "
                                           "the shifts sl and sr, the rotations slc and src and not give X "
                                           "after the operation."),
         operationNames},
    };
    // Sixteen ones plus 1 is a 1 followed by sixteen zeros, which is where the 17th digit comes
    // from.
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "One operation of the 16-bit binary calculator, unsigned; a sum with carry has 17 digits.");
    command.example = {QStringLiteral("--x"), QStringLiteral("1010"), QStringLiteral("--y"),
                       QStringLiteral("0110"), QStringLiteral("--op"), QStringLiteral("xor")};
    command.compute = binary;
    return command;
}

} // namespace

std::vector<Command> ProgrammingCommands()
{
    std::vector<Command> commands = {colorsCommand(), binaryCommand()};
    // This tool has no compute function; by that the runner knows to give the reason below instead
    // of running it.
    Command keys;
    keys.type = ToolType::KeyCodes;
    keys.windowCaption = QStringLiteral("ASCII Key Codes");
    // Completes the runner's sentence "... has no command: ...", hence the small letter at the
    // start.
    keys.noCommand = QT_TRANSLATE_NOOP("ToolCommands", "it shows the codes of the keys pressed in its window.");
    commands.push_back(keys);
    return commands;
}

} // namespace ToolCommands
