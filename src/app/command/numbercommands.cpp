// The number and unit tools as commands: the eight unit converters, the
// component calculator, the integer tools and the base converter.
#include "toolcommands.h"

#include "anglevalue.h"
#include "bases.h"
#include "componentcalc.h"
#include "integertools.h"
#include "namematch.h"
#include "unitconversion.h"
#include "unittables.h"

#include <QCoreApplication>

namespace ToolCommands {

namespace {

// A position past the end gives an empty string, so the tools see missing input as empty text.
QString value(const Request &request, int i = 0) { return request.values.value(i); }

// Its texts, in the context the translations file them under.
struct Texts
{
    // Gives the struct a static tr(), which the free functions below call since they have no class
    // of their own to translate in.
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)
};

// Every unit of a quantity, the full list's, by unit index.
QStringList unitNames(int quantity)
{
    // A quantity without a table leaves the list empty. The bound fullLast is the last valid
    // index, not a count, hence the <= in the loop.
    QStringList names;
    if (const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity))
        for (int i = 0; i <= q->fullLast; ++i)
            names << QString::fromLatin1(q->units[i].name);
    return names;
}

// The unit index that an option names, the default when it is not given,
// or a usage error.
std::optional<int> unitOption(const Request &request, const char *option, int quantity, int fallback,
                              Answer &error)
{
    // The fallback is returned as it is, so callers must pass a valid index of the same quantity.
    if (!request.Has(option))
        return fallback;
    const QStringList names = unitNames(quantity);
    QList<NameMatch::Candidate> candidates;
    // The candidate's id is the unit's index, so the id that comes back from the search can be
    // returned directly.
    for (int i = 0; i < names.size(); ++i)
        candidates.append({i, {names.at(i)}});
    const QString wanted = request.Value(option);
    const NameMatch::Result found = NameMatch::Find(wanted, candidates);
    if (found.kind == NameMatch::Result::Found)
        return found.id;
    // Several matches list only those that matched, to help the user choose; no match, which
    // includes an empty option value, lists every unit.
    const QStringList listed = found.kind == NameMatch::Result::Ambiguous ? found.candidates : names;
    error = UsageError(Texts::tr("No unit is called '%1'. The units are: %2.")
                           .arg(wanted, listed.join(QStringLiteral(", "))));
    // The error is written only on this path, so a caller may return it only after testing for an
    // empty result.
    return std::nullopt;
}

// Builds the command of one unit converter from the converter's and the quantity's tables. The
// type must be one that ConverterOf and QuantityOf have entries for, since both results are
// dereferenced here.
Command unitCommand(ToolType type, const char *summary, QStringList example)
{
    const UnitConversion::Converter converter = *UnitConversion::ConverterOf(TypeNumber(type));
    const int quantity = converter.quantity;
    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);

    Command command;
    command.type = type;
    command.windowCaption = QString::fromLatin1(converter.caption);
    command.input = Input::Value;
    command.valueName = "VALUE";
    // A callable, so the names are gathered only when somebody asks for them. It holds the
    // quantity by value because it outlives this call.
    const auto choices = [quantity] { return unitNames(quantity); };
    // The defaults shown to the user come from the same two indexes that compute falls back to
    // below, so the help and the behaviour stay in step.
    command.options = {
        {"from", "UNIT", QT_TRANSLATE_NOOP("ToolCommands", "The unit of the value."), choices,
         QString::fromLatin1(q->units[q->defaultSource].name)},
        {"to", "UNIT", QT_TRANSLATE_NOOP("ToolCommands", "The unit to convert to."), choices,
         QString::fromLatin1(q->units[q->defaultTarget].name)},
    };
    command.summary = summary;
    command.example = std::move(example);
    // Only the quantity number is captured and the table is looked up again on each run, so the
    // stored function keeps no reference to locals of this one.
    command.compute = [quantity](const Request &request) {
        const UnitTables::Quantity *units = UnitTables::QuantityOf(quantity);
        Answer error;
        // The source unit is settled first: when both names are wrong, the message is about
        // --from.
        const auto fromUnit = unitOption(request, "from", quantity, units->defaultSource, error);
        if (!fromUnit)
            return error;
        const auto toUnit = unitOption(request, "to", quantity, units->defaultTarget, error);
        if (!toUnit)
            return error;
        // The number is handed over as the text that was typed; reading it is left to Convert.
        return Results({UnitConversion::Convert(quantity, value(request), *fromUnit, *toUnit)});
    };
    return command;
}

// The three angle units, found by stepping on from the first. The list serves both as the choices
// of --unit and as the check of what was typed, so the two agree.
QStringList angleUnits()
{
    const QString first = ComponentCalc::FirstUnit();
    return {first, ComponentCalc::NextUnit(first), ComponentCalc::NextUnit(ComponentCalc::NextUnit(first))};
}

// The position of each name is the index of its box in the Flags and Texts arrays, and
// components() uses one index for all three. The order also decides the order of the printed
// results.
const char *const BoxOptions[4] = {"x", "y", "angle", "radius"};

// Works out which boxes were given, finds the mode that computes the others, and returns just
// those computed boxes. The angle goes to Compute both as box text and as an AngleValue.
Answer components(const Request &request)
{
    const QStringList units = angleUnits();
    QString unit = units.first();
    if (request.Has("unit")) {
        // The unit must be written in full here, apart from case and outer blanks; unlike the unit
        // converters, no unique beginning is accepted. The message still quotes what was typed.
        unit = request.Value("unit").trimmed().toLower();
        if (!units.contains(unit))
            return UsageError(Texts::tr("The angle unit is one of %1, not '%2'.")
                                  .arg(units.join(QStringLiteral(", ")), request.Value("unit")));
    }
    // The mode is the one whose two inputs are the boxes given.
    ComponentCalc::Flags given{};
    // Giving an option counts even when its value is empty, because the test is for its presence
    // and not for its text.
    for (int i = 0; i < 4; ++i)
        given[i] = request.Has(BoxOptions[i]);
    int mode = -1;
    for (int m = 0; m < ComponentCalc::ModeCount; ++m) {
        // OutputFlags marks what a mode computes, so the inverse marks what it needs. With --angle
        // and --radius, given is {false, false, true, true}, which fits the mode whose outputs are
        // {true, true, false, false}.
        ComponentCalc::Flags inputs = ComponentCalc::OutputFlags(m);
        for (bool &b : inputs)
            b = !b;
        if (inputs == given)
            mode = m;
    }
    // No mode fitted. One option alone, or three of them, ends here because a mode has exactly two
    // inputs.
    if (mode < 0)
        return UsageError(Texts::tr("Give two of --x, --y, --angle and --radius."));

    AngleValue angle;
    ComponentCalc::Texts boxes;
    for (int i = 0; i < 4; ++i)
        boxes[i] = request.Value(BoxOptions[i]);
    // Must come before Compute, which takes the angle as set here. When the angle is one of the
    // results, it stays as it was constructed.
    if (given[ComponentCalc::Angle])
        ComponentCalc::SetAngle(angle, unit, boxes[ComponentCalc::Angle]);
    const ComponentCalc::Texts shown = ComponentCalc::Compute(mode, boxes, unit, angle);
    const ComponentCalc::Flags outputs = ComponentCalc::OutputFlags(mode);
    QStringList results;
    // Only the computed boxes are printed; the two that were given are not echoed. For --angle and
    // --radius that leaves X, then Y.
    for (int i = 0; i < 4; ++i)
        if (outputs[i])
            results << shown[i];
    return Results(results);
}

// The command has no main input: all its numbers come through options, since a bare number would
// not say which box it belongs to.
Command componentCommand()
{
    Command command;
    command.type = ToolType::PolarRectangular;
    command.windowCaption = QStringLiteral("Component Calculator");
    command.aliases = {QStringLiteral("components")};
    command.input = Input::None;
    // The names here must match BoxOptions and the "unit" that components() asks for, as the
    // options are looked up by that text.
    command.options = {
        {"x", "NUMBER", QT_TRANSLATE_NOOP("ToolCommands", "The X component.")},
        {"y", "NUMBER", QT_TRANSLATE_NOOP("ToolCommands", "The Y component.")},
        {"angle", "ANGLE", QT_TRANSLATE_NOOP("ToolCommands", "The angle, in the unit of --unit (radians may be "
                                                             "multiples of pi: p/4, 3p/2).")},
        {"radius", "NUMBER", QT_TRANSLATE_NOOP("ToolCommands", "The radius.")},
        {"unit", "UNIT", QT_TRANSLATE_NOOP("ToolCommands", "The unit of the angle."), angleUnits,
         ComponentCalc::FirstUnit()},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "The two of X, Y, angle and radius that are not given, from the two that are; each result "
        "on its own line, in the order X, Y, angle, radius.");
    command.example = {QStringLiteral("--angle"), QStringLiteral("30"), QStringLiteral("--radius"),
                       QStringLiteral("2"), QStringLiteral("--unit"), QStringLiteral("deg")};
    command.compute = components;
    return command;
}

// Shared by the least common multiple and the greatest common factor, which differ only in the
// kind, caption, aliases and summary.
Command commonCommand(ToolType type, QStringList aliases, const char *summary)
{
    const IntegerTools::CommonTool tool = IntegerTools::CommonToolOf(TypeNumber(type));
    Command command;
    command.type = type;
    command.windowCaption = tool.caption;
    command.aliases = std::move(aliases);
    // With this kind of input and a count of 2, the runner refuses any other number of values
    // before compute is called, so reading positions 0 and 1 below is covered.
    command.input = Input::Values;
    command.valueCount = 2;
    command.valueName = "NUMBER";
    command.summary = summary;
    command.example = {QStringLiteral("12"), QStringLiteral("18")};
    // Copied out so that the stored function carries just the kind and does not refer to the local
    // tool entry.
    const IntegerTools::CommonKind kind = tool.kind;
    command.compute = [kind](const Request &request) {
        return Results({IntegerTools::CommonText(value(request, 0), value(request, 1), kind)});
    };
    return command;
}

// Reads a base option as a decimal number within the range of Bases. As with unitOption, an empty
// result means that error holds the answer to return.
std::optional<int> baseOption(const Request &request, const char *option, int fallback, Answer &error)
{
    if (!request.Has(option))
        return fallback;
    bool ok = false;
    // The whole text must be a number: for an empty value, "16x", "0x10" or one too large for an
    // int, ok becomes false and the usage error follows.
    const int base = request.Value(option).trimmed().toInt(&ok);
    if (ok && base >= Bases::FirstBase && base <= Bases::LastBase)
        return base;
    // The typed text is filled in last, so a "%1" inside it is not mistaken for a place still to
    // be filled.
    error = UsageError(Texts::tr("A base is a number from %1 to %2, not '%3'.")
                           .arg(Bases::FirstBase)
                           .arg(Bases::LastBase)
                           .arg(request.Value(option)));
    return std::nullopt;
}

Command baseCommand()
{
    Command command;
    command.type = ToolType::BaseConverter;
    command.windowCaption = QStringLiteral("Base Converter");
    command.input = Input::Value;
    command.valueName = "NUMBER";
    // These default texts are what the user is told; the numbers 10 and 16 passed to baseOption
    // below are what is used. A change to one needs the same change to the other.
    command.options = {
        {"from", "BASE", QT_TRANSLATE_NOOP("ToolCommands", "The base the number is written in, 2 to 36."), {},
         QStringLiteral("10")},
        {"to", "BASE", QT_TRANSLATE_NOOP("ToolCommands", "The base to write it in, 2 to 36."), {},
         QStringLiteral("16")},
    };
    command.summary = QT_TRANSLATE_NOOP(
        "ToolCommands",
        "A whole number from 1 to 2147483647 written in another base; digits above 9 are the "
        "letters A to Z, in either case.");
    // In the example ff is 255, which in base 2 is eight ones.
    command.example = {QStringLiteral("ff"), QStringLiteral("--from"), QStringLiteral("16"),
                       QStringLiteral("--to"), QStringLiteral("2")};
    command.compute = [](const Request &request) {
        Answer error;
        const auto from = baseOption(request, "from", 10, error);
        if (!from)
            return error;
        const auto to = baseOption(request, "to", 16, error);
        if (!to)
            return error;
        // The number stays text up to here because its digits may be letters, which only mean
        // something together with the source base.
        return Results({Bases::ConvertBase(value(request), *from, *to)});
    };
    return command;
}

} // namespace

// Builds the number tools' commands: those made by the helpers in one list, then the two whose
// form no helper covers. The vector is made anew at each call.
std::vector<Command> NumberCommands()
{
    using S = QStringList;
    // The macro only marks the text for the translation tools and yields the plain literal, to be
    // translated where it is shown. A literal lives as long as the program, so the commands can
    // keep the bare pointer. Angles and temperature have summaries of their own.
    const char *const quantitySummary =
        QT_TRANSLATE_NOOP("ToolCommands", "The value converted from one unit to another, with at most 7 "
                                          "significant digits.");
    std::vector<Command> commands = {
        unitCommand(ToolType::Speed, quantitySummary,
                    S{QStringLiteral("60"), QStringLiteral("--from"), QStringLiteral("miles/hour"),
                      QStringLiteral("--to"), QStringLiteral("kilometers/hour")}),
        unitCommand(ToolType::Distance, quantitySummary,
                    S{QStringLiteral("12"), QStringLiteral("--from"), QStringLiteral("kilometers"),
                      QStringLiteral("--to"), QStringLiteral("miles")}),
        unitCommand(ToolType::Mass, quantitySummary,
                    S{QStringLiteral("1"), QStringLiteral("--from"), QStringLiteral("pounds"),
                      QStringLiteral("--to"), QStringLiteral("kilograms")}),
        unitCommand(ToolType::Time, quantitySummary,
                    S{QStringLiteral("1"), QStringLiteral("--from"), QStringLiteral("years"),
                      QStringLiteral("--to"), QStringLiteral("seconds")}),
        unitCommand(ToolType::Angles,
                    QT_TRANSLATE_NOOP("ToolCommands", "The angle converted from one unit to another, with at "
                                                      "most 7 significant digits. Radians may be given as "
                                                      "multiples of pi: p/2, 3p/4, 2p."),
                    S{QStringLiteral("p/2"), QStringLiteral("--from"), QStringLiteral("radians"),
                      QStringLiteral("--to"), QStringLiteral("degrees")}),
        componentCommand(),
        commonCommand(ToolType::LeastCommonMultiple, {QStringLiteral("lcm")},
                      QT_TRANSLATE_NOOP("ToolCommands", "The least common multiple of two whole numbers; "
                                                        "none when it passes 2147483647.")),
        commonCommand(ToolType::GreatestCommonFactor, {QStringLiteral("gcf"), QStringLiteral("gcd")},
                      QT_TRANSLATE_NOOP("ToolCommands", "The greatest common factor of two whole numbers "
                                                        "(0 when one of them is 0 or below).")),
        baseCommand(),
        unitCommand(ToolType::Cooking, quantitySummary,
                    S{QStringLiteral("3"), QStringLiteral("--from"), QStringLiteral("teaspoons"),
                      QStringLiteral("--to"), QStringLiteral("tablespoons")}),
        unitCommand(ToolType::Volume, quantitySummary,
                    S{QStringLiteral("2"), QStringLiteral("--from"), QStringLiteral("liters"),
                      QStringLiteral("--to"), QStringLiteral("cups")}),
        unitCommand(ToolType::Temperature,
                    QT_TRANSLATE_NOOP("ToolCommands", "The temperature converted from one unit to another, "
                                                      "with at most 7 significant digits."),
                    S{QStringLiteral("212"), QStringLiteral("--from"), QStringLiteral("fahrenheit"),
                      QStringLiteral("--to"), QStringLiteral("celsius")}),
    };

    // Prime factors and happy numbers take one value and no options, so they are filled in here
    // directly.
    Command prime;
    prime.type = ToolType::PrimeFactorization;
    prime.windowCaption = QStringLiteral("Prime Factors");
    prime.input = Input::Value;
    prime.valueName = "NUMBER";
    prime.summary = QT_TRANSLATE_NOOP("ToolCommands", "The distinct prime factors of a whole number from 2 to "
                                                      "2147483647, then its factorization with exponents, "
                                                      "each on its own line.");
    prime.example = {QStringLiteral("360")};
    // A single call gives both texts, and their order here is the order of the printed lines. For
    // 360, which is 2 cubed times 3 squared times 5, the distinct factors are 2, 3 and 5.
    prime.compute = [](const Request &request) {
        const IntegerTools::PrimeFactorTexts texts = IntegerTools::PrimeFactors(value(request));
        return Results({texts.factors, texts.factorization});
    };
    commands.push_back(prime);

    Command happy;
    happy.type = ToolType::HappyNumbers;
    happy.windowCaption = QStringLiteral("Happy Number?");
    happy.input = Input::Value;
    happy.valueName = "NUMBER";
    happy.summary = QT_TRANSLATE_NOOP("ToolCommands", "Whether the digits of the number, squared and summed "
                                                      "over and over, reach 1 (happy) or the cycle through 4, "
                                                      "and in how many steps. The digits are taken as typed.");
    // The example runs 7, 49, 97, 130, 10, 1, so it is a happy number.
    happy.example = {QStringLiteral("7")};
    happy.compute = [](const Request &request) { return Results({IntegerTools::HappyText(value(request))}); };
    commands.push_back(happy);
    return commands;
}

} // namespace ToolCommands
