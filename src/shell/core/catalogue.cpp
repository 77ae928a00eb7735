#include "catalogue.h"

#include <cmath>

namespace Catalogue {

int DefaultWidth[SizeTableLength] = {};
int DefaultHeight[SizeTableLength] = {};

namespace {

// Tree order within each category is the order of this table.
const Tool kTools[] = {
    {26, "math-bases", "Base Converter", "math", "frmMath3"},
    {22, "math-polar", "Polar/Rectangular", "math", "frmConvert3"},
    {23, "math-lcm", "Least Common Multiple", "math", "frmMath1"},
    {24, "math-gcf", "Greatest Common Factor", "math", "frmMath1"},
    {25, "math-prime", "Prime Factorization", "math", "frmMath2"},
    {27, "math-happy", "Happy Numbers", "math", "frmMath4"},

    {0, "text-upper", "Upper Case", "text", "frmConvert1"},
    {1, "text-lower", "Lower Case", "text", "frmConvert1"},
    {2, "text-reverse", "Reverse", "text", "frmConvert1"},
    {3, "text-replace", "Replace", "text", "frmConvert4"},
    {4, "text-occurence", "Occurence Counter", "text", "frmConvert5"},
    {5, "text-stats", "Statistics", "text", "frmConvert1"},

    {17, "sci-speed", "Speed", "unit", "frmConvert2"},
    {18, "sci-distance", "Distance", "unit", "frmConvert2"},
    {19, "sci-mass", "Mass", "unit", "frmConvert2"},
    {20, "sci-time", "Time", "unit", "frmConvert2"},
    {21, "math-angle", "Angles", "unit", "frmConvert2"},
    {36, "unit-volume", "Volume", "unit", "frmConvert2"},
    {37, "unit-temperature", "Temperature", "unit", "frmConvert2"},
    {35, "unit-cooking", "Cooking", "unit", "frmConvert2"},

    {6, "code-reverse", "Reverse Character", "code", "frmConvert1"},
    {7, "code-leet", "l33+ sp34k", "code", "frmConvert1"},
    {8, "code-number", "Number Substitution", "code", "frmConvert1"},
    {9, "code-piglatin", "Pig Latin", "code", "frmConvert1"},

    {10, "prog-break", "Line Breaks", "prog", "frmConvert1"},
    {15, "prog-forum", "Forum Code", "prog", "frmConvert1"},
    {11, "prog-color", "HTML Colors", "prog", "frmColors"},
    {12, "prog-keycodes", "Key Codes", "prog", "frmKeyCode"},
    {13, "prog-ascii", "ASCII Converter", "prog", "frmConvert1"},
    {14, "prog-binary", "Binary Calculator", "prog", "frmBinaryCalculator"},
    {16, "prog-nesting", "Nesting Tool", "prog", "frmProgNesting"},

    {28, "cal-weekday", "Day of the week", "cal", "frmCalendar1"},
    {29, "cal-yearday", "Day of the year", "cal", "frmCalendar1"},
    {32, "cal-yearweek", "Week Number", "cal", "frmCalendar1"},
    {30, "cal-timebetween", "Time between", "cal", "frmCalendar2"},
    {31, "cal-timeuntil", "Time until", "cal", "frmCalendar1"},

    {33, "misc-list", "Checklists", "misc", "frmTasks"},
    {34, "misc-suggest", "Suggest A Tool", "misc", "frmSuggest"},
};

struct SizeRow
{
    int windowType;
    int width;
    int height;
};

const SizeRow kSizes[] = {
    {0, 5500, 4176},  {1, 5500, 4176},  {2, 5500, 4176},  {3, 6768, 4800},
    {4, 6336, 4416},  {5, 5500, 4176},  {6, 5500, 4176},  {7, 5500, 4176},
    {8, 5500, 4176},  {9, 5500, 4176},  {10, 5500, 4176}, {11, 7152, 4728},
    {12, 4704, 1296}, {13, 5500, 4176}, {14, 5568, 3288}, {15, 5500, 4176},
    {17, 5664, 1848}, {18, 5664, 1848}, {19, 5664, 1848}, {20, 5664, 1848},
    {21, 5664, 1848}, {22, 5016, 3600}, {23, 4080, 2544}, {24, 4080, 2544},
    {25, 4680, 2592}, {26, 5040, 1488}, {27, 4080, 1944}, {28, 4488, 1968},
    {29, 4488, 1968}, {30, 4464, 2616}, {31, 4488, 1968}, {32, 4488, 1968},
    {35, 5664, 1848}, {36, 5664, 1848}, {37, 5664, 1848},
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
        if (t.windowType == windowType)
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
            return ToolRef{t.windowType, QString::fromLatin1(t.windowClass)};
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
        DefaultWidth[row.windowType] = row.width;
        DefaultHeight[row.windowType] = row.height;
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
