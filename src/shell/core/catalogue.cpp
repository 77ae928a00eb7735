/*
 * Answers questions about the tools from two constant tables: kTools ties a window type to its
 * tree key, English caption, category and window class, and kSizes gives default sizes. The
 * lookups scan kTools from the top and report a miss as an empty result. Sizes take another path:
 * FillDefaultSizes() copies kSizes into the global arrays DefaultWidth and DefaultHeight, and
 * DefaultSize() and AppliedDefaultSize() read those arrays. FillDefaultSizes() therefore has to
 * run before a size is asked for; until then the arrays hold zeros, which count as no default
 * size.
 */
#include "catalogue.h"

#include <QCoreApplication>

#include <cmath>

namespace Catalogue {

// Indexed by TypeNumber() of a window type, not by row of kSizes. Entries without a row there stay
// 0, and AppliedDefaultSize() takes a width of 0 to mean that the type has no default size.
int DefaultWidth[SizeTableLength] = {};
int DefaultHeight[SizeTableLength] = {};

namespace {

// Tree order within each category is the order of this table.
const Tool kTools[] = {
    {ToolType::BaseConverter, "math-bases", QT_TRANSLATE_NOOP("Catalogue", "Base Converter"), "math", "frmMath3"},
    {ToolType::PolarRectangular, "math-polar", QT_TRANSLATE_NOOP("Catalogue", "Polar/Rectangular"), "math", "frmConvert3"},
    {ToolType::LeastCommonMultiple, "math-lcm", QT_TRANSLATE_NOOP("Catalogue", "Least Common Multiple"), "math", "frmMath1"},
    {ToolType::GreatestCommonFactor, "math-gcf", QT_TRANSLATE_NOOP("Catalogue", "Greatest Common Factor"), "math", "frmMath1"},
    {ToolType::PrimeFactorization, "math-prime", QT_TRANSLATE_NOOP("Catalogue", "Prime Factorization"), "math", "frmMath2"},
    {ToolType::HappyNumbers, "math-happy", QT_TRANSLATE_NOOP("Catalogue", "Happy Numbers"), "math", "frmMath4"},

    {ToolType::UpperCase, "text-upper", QT_TRANSLATE_NOOP("Catalogue", "Upper Case"), "text", "frmConvert1"},
    {ToolType::LowerCase, "text-lower", QT_TRANSLATE_NOOP("Catalogue", "Lower Case"), "text", "frmConvert1"},
    {ToolType::Reverse, "text-reverse", QT_TRANSLATE_NOOP("Catalogue", "Reverse"), "text", "frmConvert1"},
    {ToolType::Replace, "text-replace", QT_TRANSLATE_NOOP("Catalogue", "Replace"), "text", "frmConvert4"},
    {ToolType::OccurrenceCounter, "text-occurence", QT_TRANSLATE_NOOP("Catalogue", "Occurence Counter"), "text", "frmConvert5"},
    {ToolType::Statistics, "text-stats", QT_TRANSLATE_NOOP("Catalogue", "Statistics"), "text", "frmConvert1"},

    {ToolType::Speed, "sci-speed", QT_TRANSLATE_NOOP("Catalogue", "Speed"), "unit", "frmConvert2"},
    {ToolType::Distance, "sci-distance", QT_TRANSLATE_NOOP("Catalogue", "Distance"), "unit", "frmConvert2"},
    {ToolType::Mass, "sci-mass", QT_TRANSLATE_NOOP("Catalogue", "Mass"), "unit", "frmConvert2"},
    {ToolType::Time, "sci-time", QT_TRANSLATE_NOOP("Catalogue", "Time"), "unit", "frmConvert2"},
    {ToolType::Angles, "math-angle", QT_TRANSLATE_NOOP("Catalogue", "Angles"), "unit", "frmConvert2"},
    {ToolType::Volume, "unit-volume", QT_TRANSLATE_NOOP("Catalogue", "Volume"), "unit", "frmConvert2"},
    {ToolType::Temperature, "unit-temperature", QT_TRANSLATE_NOOP("Catalogue", "Temperature"), "unit", "frmConvert2"},
    {ToolType::Cooking, "unit-cooking", QT_TRANSLATE_NOOP("Catalogue", "Cooking"), "unit", "frmConvert2"},

    {ToolType::ReverseCharacter, "code-reverse", QT_TRANSLATE_NOOP("Catalogue", "Reverse Character"), "code", "frmConvert1"},
    {ToolType::Leet, "code-leet", QT_TRANSLATE_NOOP("Catalogue", "l33+ sp34k"), "code", "frmConvert1"},
    {ToolType::NumberSubstitution, "code-number", QT_TRANSLATE_NOOP("Catalogue", "Number Substitution"), "code", "frmConvert1"},
    {ToolType::PigLatin, "code-piglatin", QT_TRANSLATE_NOOP("Catalogue", "Pig Latin"), "code", "frmConvert1"},

    {ToolType::LineBreaks, "prog-break", QT_TRANSLATE_NOOP("Catalogue", "Line Breaks"), "prog", "frmConvert1"},
    {ToolType::ForumCode, "prog-forum", QT_TRANSLATE_NOOP("Catalogue", "Forum Code"), "prog", "frmConvert1"},
    {ToolType::HtmlColors, "prog-color", QT_TRANSLATE_NOOP("Catalogue", "HTML Colors"), "prog", "frmColors"},
    {ToolType::KeyCodes, "prog-keycodes", QT_TRANSLATE_NOOP("Catalogue", "Key Codes"), "prog", "frmKeyCode"},
    {ToolType::AsciiConverter, "prog-ascii", QT_TRANSLATE_NOOP("Catalogue", "ASCII Converter"), "prog", "frmConvert1"},
    {ToolType::BinaryCalculator, "prog-binary", QT_TRANSLATE_NOOP("Catalogue", "Binary Calculator"), "prog", "frmBinaryCalculator"},
    {ToolType::NestingTool, "prog-nesting", QT_TRANSLATE_NOOP("Catalogue", "Nesting Tool"), "prog", "frmProgNesting"},

    {ToolType::DayOfTheWeek, "cal-weekday", QT_TRANSLATE_NOOP("Catalogue", "Day of the week"), "cal", "frmCalendar1"},
    {ToolType::DayOfTheYear, "cal-yearday", QT_TRANSLATE_NOOP("Catalogue", "Day of the year"), "cal", "frmCalendar1"},
    {ToolType::WeekNumber, "cal-yearweek", QT_TRANSLATE_NOOP("Catalogue", "Week Number"), "cal", "frmCalendar1"},
    {ToolType::TimeBetween, "cal-timebetween", QT_TRANSLATE_NOOP("Catalogue", "Time between"), "cal", "frmCalendar2"},
    {ToolType::TimeUntil, "cal-timeuntil", QT_TRANSLATE_NOOP("Catalogue", "Time until"), "cal", "frmCalendar1"},

    {ToolType::Checklists, "misc-list", QT_TRANSLATE_NOOP("Catalogue", "Checklists"), "misc", "frmTasks"},
    {ToolType::SuggestATool, "misc-suggest", QT_TRANSLATE_NOOP("Catalogue", "Suggest A Tool"), "misc", "frmSuggest"},
};

// One default size in twips; the height assumes a caption bar of 24 pixels, which
// AppliedDefaultSize() corrects for.
struct SizeRow
{
    ToolType windowType;
    int width;
    int height;
};

// The order of rows is free, since FillDefaultSizes() stores each one by its window type.
// NestingTool, Checklists and SuggestATool have no row, so AppliedDefaultSize() returns nothing
// for them. A second row for the same type would override the first.
const SizeRow kSizes[] = {
    {ToolType::UpperCase, 5500, 4176},
    {ToolType::LowerCase, 5500, 4176},
    {ToolType::Reverse, 5500, 4176},
    {ToolType::Replace, 6768, 4800},
    {ToolType::OccurrenceCounter, 6336, 4416},
    {ToolType::Statistics, 5500, 4176},
    {ToolType::ReverseCharacter, 5500, 4176},
    {ToolType::Leet, 5500, 4176},
    {ToolType::NumberSubstitution, 5500, 4176},
    {ToolType::PigLatin, 5500, 4176},
    {ToolType::LineBreaks, 5500, 4176},
    {ToolType::HtmlColors, 7152, 4728},
    {ToolType::KeyCodes, 4704, 1296},
    {ToolType::AsciiConverter, 5500, 4176},
    {ToolType::BinaryCalculator, 5568, 3288},
    {ToolType::ForumCode, 5500, 4176},
    {ToolType::Speed, 5664, 1848},
    {ToolType::Distance, 5664, 1848},
    {ToolType::Mass, 5664, 1848},
    {ToolType::Time, 5664, 1848},
    {ToolType::Angles, 5664, 1848},
    {ToolType::PolarRectangular, 5016, 3600},
    {ToolType::LeastCommonMultiple, 4080, 2544},
    {ToolType::GreatestCommonFactor, 4080, 2544},
    {ToolType::PrimeFactorization, 4680, 2592},
    {ToolType::BaseConverter, 5040, 1488},
    {ToolType::HappyNumbers, 4080, 1944},
    {ToolType::DayOfTheWeek, 4488, 1968},
    {ToolType::DayOfTheYear, 4488, 1968},
    {ToolType::TimeBetween, 4464, 2616},
    {ToolType::TimeUntil, 4488, 1968},
    {ToolType::WeekNumber, 4488, 1968},
    {ToolType::Cooking, 5664, 1848},
    {ToolType::Volume, 5664, 1848},
    {ToolType::Temperature, 5664, 1848},
};

} // namespace

// The keys here must equal the category strings in kTools, because ToolsOf() compares them; a tool
// whose category is missing here would not be found by walking this list.
const std::vector<Category> &Categories()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. QT_TRANSLATE_NOOP only marks a caption for the translation tools; the stored text
    // stays English until ShownCaption() translates it.
    static const std::vector<Category> categories = {
        {"math", QT_TRANSLATE_NOOP("Catalogue", "Math")},
        {"text", QT_TRANSLATE_NOOP("Catalogue", "Text")},
        {"unit", QT_TRANSLATE_NOOP("Catalogue", "Unit Conversions")},
        {"code", QT_TRANSLATE_NOOP("Catalogue", "Codes")},
        {"prog", QT_TRANSLATE_NOOP("Catalogue", "Programming")},
        {"cal", QT_TRANSLATE_NOOP("Catalogue", "Calendar")},
        {"misc", QT_TRANSLATE_NOOP("Catalogue", "Miscellaneous")},
    };
    return categories;
}

// Returns copies in table order, and an empty vector for an unknown key. The copies hold pointers
// to string literals, so they can be kept for as long as needed.
std::vector<Tool> ToolsOf(const QString &categoryKey)
{
    std::vector<Tool> tools;
    for (const Tool &t : kTools)
        if (categoryKey == QLatin1String(t.category))
            tools.push_back(t);
    return tools;
}

// Compares numbers instead of casting windowType to ToolType, so a number from outside, even a
// negative one, is simply not found.
std::optional<Tool> ToolOf(int windowType)
{
    for (const Tool &t : kTools)
        if (TypeNumber(t.windowType) == windowType)
            return t;
    return std::nullopt;
}

// The context must be the same "Catalogue" that the QT_TRANSLATE_NOOP marks use, or no translation
// is found. Without a translation Qt returns the caption itself.
QString ShownCaption(const char *caption) { return QCoreApplication::translate("Catalogue", caption); }

// Goes through the window types by number, not in tree order. An exact match ends the search at
// once, even after a match that differs in case, so exact spelling wins wherever it stands. For
// example, "pig latin" equals no caption exactly but matches "Pig Latin" once without regard to
// case, which gives "code-piglatin".
std::optional<QString> KeyOfCaption(const QString &treeCaption)
{
    std::optional<QString> folded;
    int foldedMatches = 0;
    for (int type = FirstWindowType; type <= LastWindowType; ++type) {
        const auto tool = ToolOf(type);
        // A gap in the window type numbers is skipped, not taken as the end of the table.
        if (!tool)
            continue;
        const QString caption = QString::fromLatin1(tool->treeCaption);
        if (caption == treeCaption)
            return QString::fromLatin1(tool->treeKey);
        if (caption.compare(treeCaption, Qt::CaseInsensitive) == 0) {
            folded = QString::fromLatin1(tool->treeKey);
            ++foldedMatches;
        }
    }
    // With two or more such matches the caption is ambiguous, and the caller gets nothing rather
    // than whichever came first.
    if (foldedMatches == 1)
        return folded;
    return std::nullopt;
}

// The result holds its own QString for the class and the window type as a plain number, the form
// that ToolOf(), ClassOf() and DefaultSize() take.
std::optional<ToolRef> LookupKey(const QString &treeKey)
{
    for (const Tool &t : kTools)
        if (treeKey == QLatin1String(t.treeKey))
            return ToolRef{TypeNumber(t.windowType), QString::fromLatin1(t.windowClass)};
    return std::nullopt;
}

// Several tools share one class, for example Speed and Mass both give "frmConvert2", so a class
// name doesn't identify a tool.
QString ClassOf(int windowType)
{
    const auto tool = ToolOf(windowType);
    return tool ? QString::fromLatin1(tool->windowClass) : QString();
}

// Running it again restores the table's values over changes made to those entries. The index isn't
// checked here, so a window type given a row in kSizes must have a number below SizeTableLength.
void FillDefaultSizes()
{
    for (const SizeRow &row : kSizes) {
        DefaultWidth[TypeNumber(row.windowType)] = row.width;
        DefaultHeight[TypeNumber(row.windowType)] = row.height;
    }
}

// The range check comes before the arrays are read, so any number may be passed. A type inside the
// range but without a size also gives 0 x 0.
Size DefaultSize(int windowType)
{
    if (windowType < 0 || windowType >= SizeTableLength)
        return {0, 0};
    return {DefaultWidth[windowType], DefaultHeight[windowType]};
}

// Only the height changes; the width is passed on as stored. For Speed, 5664 x 1848, with a
// caption of 30 pixels and 15 twips per pixel, the height is 1848 - (24 - 30) * 15 = 1938.
std::optional<Size> AppliedDefaultSize(int windowType, int captionHeightPx, double twipsPerPixelY)
{
    const Size size = DefaultSize(windowType);
    if (size.width == 0)
        return std::nullopt;
    // A caption taller than 24 pixels makes the bracket negative and so adds height, which keeps
    // the room below the caption the same.
    const double height = size.height - (24 - captionHeightPx) * twipsPerPixelY;
    // Rounds to the nearest twip, since twipsPerPixelY may be fractional and a plain cast would
    // cut the fraction off.
    return Size{size.width, int(std::lround(height))};
}

} // namespace Catalogue
