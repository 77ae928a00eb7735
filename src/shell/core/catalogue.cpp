#include "catalogue.h"

#include <cmath>

namespace Catalogue {

int DefaultWidth[SizeTableLength] = {};
int DefaultHeight[SizeTableLength] = {};

namespace {

// Tree order within each category is the order of this table.
const Tool kTools[] = {
    {ToolType::BaseConverter, "math-bases", "Base Converter", "math", "frmMath3"},
    {ToolType::PolarRectangular, "math-polar", "Polar/Rectangular", "math", "frmConvert3"},
    {ToolType::LeastCommonMultiple, "math-lcm", "Least Common Multiple", "math", "frmMath1"},
    {ToolType::GreatestCommonFactor, "math-gcf", "Greatest Common Factor", "math", "frmMath1"},
    {ToolType::PrimeFactorization, "math-prime", "Prime Factorization", "math", "frmMath2"},
    {ToolType::HappyNumbers, "math-happy", "Happy Numbers", "math", "frmMath4"},

    {ToolType::UpperCase, "text-upper", "Upper Case", "text", "frmConvert1"},
    {ToolType::LowerCase, "text-lower", "Lower Case", "text", "frmConvert1"},
    {ToolType::Reverse, "text-reverse", "Reverse", "text", "frmConvert1"},
    {ToolType::Replace, "text-replace", "Replace", "text", "frmConvert4"},
    {ToolType::OccurrenceCounter, "text-occurence", "Occurence Counter", "text", "frmConvert5"},
    {ToolType::Statistics, "text-stats", "Statistics", "text", "frmConvert1"},

    {ToolType::Speed, "sci-speed", "Speed", "unit", "frmConvert2"},
    {ToolType::Distance, "sci-distance", "Distance", "unit", "frmConvert2"},
    {ToolType::Mass, "sci-mass", "Mass", "unit", "frmConvert2"},
    {ToolType::Time, "sci-time", "Time", "unit", "frmConvert2"},
    {ToolType::Angles, "math-angle", "Angles", "unit", "frmConvert2"},
    {ToolType::Volume, "unit-volume", "Volume", "unit", "frmConvert2"},
    {ToolType::Temperature, "unit-temperature", "Temperature", "unit", "frmConvert2"},
    {ToolType::Cooking, "unit-cooking", "Cooking", "unit", "frmConvert2"},

    {ToolType::ReverseCharacter, "code-reverse", "Reverse Character", "code", "frmConvert1"},
    {ToolType::Leet, "code-leet", "l33+ sp34k", "code", "frmConvert1"},
    {ToolType::NumberSubstitution, "code-number", "Number Substitution", "code", "frmConvert1"},
    {ToolType::PigLatin, "code-piglatin", "Pig Latin", "code", "frmConvert1"},

    {ToolType::LineBreaks, "prog-break", "Line Breaks", "prog", "frmConvert1"},
    {ToolType::ForumCode, "prog-forum", "Forum Code", "prog", "frmConvert1"},
    {ToolType::HtmlColors, "prog-color", "HTML Colors", "prog", "frmColors"},
    {ToolType::KeyCodes, "prog-keycodes", "Key Codes", "prog", "frmKeyCode"},
    {ToolType::AsciiConverter, "prog-ascii", "ASCII Converter", "prog", "frmConvert1"},
    {ToolType::BinaryCalculator, "prog-binary", "Binary Calculator", "prog", "frmBinaryCalculator"},
    {ToolType::NestingTool, "prog-nesting", "Nesting Tool", "prog", "frmProgNesting"},

    {ToolType::DayOfTheWeek, "cal-weekday", "Day of the week", "cal", "frmCalendar1"},
    {ToolType::DayOfTheYear, "cal-yearday", "Day of the year", "cal", "frmCalendar1"},
    {ToolType::WeekNumber, "cal-yearweek", "Week Number", "cal", "frmCalendar1"},
    {ToolType::TimeBetween, "cal-timebetween", "Time between", "cal", "frmCalendar2"},
    {ToolType::TimeUntil, "cal-timeuntil", "Time until", "cal", "frmCalendar1"},

    {ToolType::Checklists, "misc-list", "Checklists", "misc", "frmTasks"},
    {ToolType::SuggestATool, "misc-suggest", "Suggest A Tool", "misc", "frmSuggest"},
};

struct SizeRow
{
    ToolType windowType;
    int width;
    int height;
};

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

const std::vector<Category> &Categories()
{
    static const std::vector<Category> categories = {
        {"math", "Math"},
        {"text", "Text"},
        {"unit", "Unit Conversions"},
        {"code", "Codes"},
        {"prog", "Programming"},
        {"cal", "Calendar"},
        {"misc", "Miscellaneous"},
    };
    return categories;
}

std::vector<Tool> ToolsOf(const QString &categoryKey)
{
    std::vector<Tool> tools;
    for (const Tool &t : kTools)
        if (categoryKey == QLatin1String(t.category))
            tools.push_back(t);
    return tools;
}

std::optional<Tool> ToolOf(int windowType)
{
    for (const Tool &t : kTools)
        if (TypeNumber(t.windowType) == windowType)
            return t;
    return std::nullopt;
}

std::optional<QString> KeyOfCaption(const QString &treeCaption)
{
    std::optional<QString> folded;
    int foldedMatches = 0;
    for (int type = FirstWindowType; type <= LastWindowType; ++type) {
        const auto tool = ToolOf(type);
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
    if (foldedMatches == 1)
        return folded;
    return std::nullopt;
}

std::optional<ToolRef> LookupKey(const QString &treeKey)
{
    for (const Tool &t : kTools)
        if (treeKey == QLatin1String(t.treeKey))
            return ToolRef{TypeNumber(t.windowType), QString::fromLatin1(t.windowClass)};
    return std::nullopt;
}

QString ClassOf(int windowType)
{
    const auto tool = ToolOf(windowType);
    return tool ? QString::fromLatin1(tool->windowClass) : QString();
}

void FillDefaultSizes()
{
    for (const SizeRow &row : kSizes) {
        DefaultWidth[TypeNumber(row.windowType)] = row.width;
        DefaultHeight[TypeNumber(row.windowType)] = row.height;
    }
}

Size DefaultSize(int windowType)
{
    if (windowType < 0 || windowType >= SizeTableLength)
        return {0, 0};
    return {DefaultWidth[windowType], DefaultHeight[windowType]};
}

std::optional<Size> AppliedDefaultSize(int windowType, int captionHeightPx, double twipsPerPixelY)
{
    const Size size = DefaultSize(windowType);
    if (size.width == 0)
        return std::nullopt;
    const double height = size.height - (24 - captionHeightPx) * twipsPerPixelY;
    return Size{size.width, int(std::lround(height))};
}

} // namespace Catalogue
