/*
 * Builds the named-colour table at compile time, computes the safe palette from the index alone,
 * and answers lookups over both. Names are found by a linear scan, nearby colours by one shared
 * search that is handed a way to read the entry at an index. A code becomes a decimal value in two
 * steps: it is split into three components, which are then joined into one number. The data is
 * constant, so no call depends on an earlier one.
 */
#include "colortable.h"

#include "digits.h"

#include <algorithm>
#include <cstdlib>

namespace ColorTable {

namespace {

// Knows upper-case letters only. A lower-case one reads as 0, so a table row written "ff0000"
// would still compile but get the components of black.
constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// The array reference of seven characters admits only literals of six digits plus the terminator;
// a code of another length does not compile. The components come from the same literal, so the two
// cannot disagree: "D2691E" gives 13*16+2 = 210, 6*16+9 = 105 and 1*16+14 = 30.
constexpr NamedColor named(const char *name, const char (&code)[7])
{
    return {name, code,
            {hexDigit(code[0]) * 16 + hexDigit(code[1]), hexDigit(code[2]) * 16 + hexDigit(code[3]),
             hexDigit(code[4]) * 16 + hexDigit(code[5])}};
}

// Thirteen to a grid row. The codes are this table's own, also where a
// colour of the same name is known elsewhere with another value.
constexpr std::array<NamedColor, NamedCount> kNamed = {{
    // grid row 0
    named("Black", "000000"),
    named("DarkGreen", "006400"),
    named("Navy", "000080"),
    named("Green", "008000"),
    named("DarkBlue", "00008B"),
    named("MediumBlue", "0000CD"),
    named("Blue", "0000FF"),
    named("Lime", "00FF00"),
    named("Teal", "008080"),
    named("DarkCyan", "008B8B"),
    named("SpringGreen", "00FF7F"),
    named("MediumSpringGreen", "00FA9A"),
    named("DarkTurquoise", "00CED1"),
    // grid row 1
    named("DeepSkyBlue", "00BFFF"),
    named("Aqua", "00FFFF"),
    named("Cyan", "00FFFF"),
    named("MidnightBlue", "191970"),
    named("DodgerBlue", "1E90FF"),
    named("LightSeaGreen", "20B2AA"),
    named("ForestGreen", "228B22"),
    named("SeaGreen", "2E8B57"),
    named("DarkSlateGray", "2F4F4F"),
    named("LimeGreen", "32CD32"),
    named("MediumSeaGreen", "3CB371"),
    named("Turquoise", "40E0D0"),
    named("RoyalBlue", "4169E1"),
    // grid row 2
    named("SteelBlue", "4682B4"),
    named("DarkSlateBlue", "483D8B"),
    named("MediumTurquoise", "48D1CC"),
    named("Indigo ", "4B0082"),
    named("DarkOliveGreen", "556B2F"),
    named("CadetBlue", "5F9EA0"),
    named("CornflowerBlue", "6495ED"),
    named("MediumAquaMarine", "66CDAA"),
    named("DimGray", "696969"),
    named("SlateBlue", "6A5ACD"),
    named("OliveDrab", "6B8E23"),
    named("SlateGray", "708090"),
    named("LightSlateGray", "778899"),
    // grid row 3
    named("MediumSlateBlue", "7B68EE"),
    named("LawnGreen", "7CFC00"),
    named("Chartreuse", "7FFF00"),
    named("Aquamarine", "7FFFD4"),
    named("Maroon", "800000"),
    named("Purple", "800080"),
    named("Olive", "808000"),
    named("Gray", "808080"),
    named("LightSlateBlue", "8470FF"),
    named("SkyBlue", "87CEEB"),
    named("LightSkyBlue", "87CEFA"),
    named("BlueViolet", "8A2BE2"),
    named("DarkRed", "8B0000"),
    // grid row 4
    named("SaddleBrown", "8B4513"),
    named("DarkMagenta", "8B008B"),
    named("DarkSeaGreen", "8FBC8F"),
    named("LightGreen", "90EE90"),
    named("MediumPurple", "9370D8"),
    named("DarkViolet", "9400D3"),
    named("PaleGreen", "98FB98"),
    named("DarkOrchid", "9932CC"),
    named("YellowGreen", "9ACD32"),
    named("Sienna", "A0522D"),
    named("Brown", "A52A2A"),
    named("DarkGray", "A9A9A9"),
    named("GreenYellow", "ADFF2F"),
    // grid row 5
    named("LightBlue", "ADD8E6"),
    named("PaleTurquoise", "AFEEEE"),
    named("LightSteelBlue", "B0C4DE"),
    named("PowderBlue", "B0E0E6"),
    named("FireBrick", "B22222"),
    named("DarkGoldenRod", "B8860B"),
    named("MediumOrchid", "BA55D3"),
    named("RosyBrown", "BC8F8F"),
    named("DarkKhaki", "BDB76B"),
    named("Silver", "C0C0C0"),
    named("MediumVioletRed", "C71585"),
    named("IndianRed ", "CD5C5C"),
    named("Peru", "CD853F"),
    // grid row 6
    named("VioletRed", "D02090"),
    named("Feldspar", "D19275"),
    named("Chocolate", "D2691E"),
    named("Tan", "D2B48C"),
    named("LightGrey", "D3D3D3"),
    named("PaleVioletRed", "D87093"),
    named("Thistle", "D8BFD8"),
    named("GoldenRod", "DAA520"),
    named("Orchid", "DA70D6"),
    named("Crimson", "DC143C"),
    named("Gainsboro", "DCDCDC"),
    named("Plum", "DDA0DD"),
    named("BurlyWood", "DEB887"),
    // grid row 7
    named("LightCyan", "E0FFFF"),
    named("Lavender", "E6E6FA"),
    named("DarkSalmon", "E9967A"),
    named("Violet", "EE82EE"),
    named("PaleGoldenRod", "EEE8AA"),
    named("LightCoral", "F08080"),
    named("Khaki", "F0E68C"),
    named("HoneyDew", "F0FFF0"),
    named("AliceBlue", "F0F8FF"),
    named("Azure", "F0FFFF"),
    named("SandyBrown", "F4A460"),
    named("Wheat", "F5DEB3"),
    named("Beige", "F5F5DC"),
    // grid row 8
    named("WhiteSmoke", "F5F5F5"),
    named("MintCream", "F5FFFA"),
    named("GhostWhite", "F8F8FF"),
    named("Salmon", "FA8072"),
    named("AntiqueWhite", "FAEBD7"),
    named("LightGoldenRodYellow", "FAFAD2"),
    named("Linen", "FAF0E6"),
    named("OldLace", "FDF5E6"),
    named("Red", "FF0000"),
    named("OrangeRed", "FF4500"),
    named("Darkorange", "FF8C00"),
    named("Orange", "FFA500"),
    named("DeepPink", "FF1493"),
    // grid row 9
    named("Tomato", "FF6347"),
    named("Coral", "FF7F50"),
    named("Gold", "FFD700"),
    named("Fuchsia", "FF00FF"),
    named("Magenta", "FF00FF"),
    named("Yellow", "FFFF00"),
    named("LightSalmon", "FFA07A"),
    named("HotPink", "FF69B4"),
    named("LightPink", "FFB6C1"),
    named("Pink", "FFC0CB"),
    named("NavajoWhite", "FFDEAD"),
    named("PeachPuff", "FFDAB9"),
    named("Moccasin", "FFE4B5"),
    // grid row 10
    named("Bisque", "FFE4C4"),
    named("BlanchedAlmond", "FFEBCD"),
    named("PapayaWhip", "FFEFD5"),
    named("MistyRose", "FFE4E1"),
    named("LemonChiffon", "FFFACD"),
    named("Cornsilk", "FFF8DC"),
    named("LightYellow", "FFFFE0"),
    named("SeaShell", "FFF5EE"),
    named("LavenderBlush", "FFF0F5"),
    named("FloralWhite", "FFFAF0"),
    named("Ivory", "FFFFF0"),
    named("Snow", "FFFAFA"),
    named("White", "FFFFFF"),
}};

// The distance is the largest single difference, not a sum: (255, 0, 0) against (250, 10, 3) is
// 10. The nearness of both tables rests on this measure.
int farthest(const Components &a, int red, int green, int blue)
{
    return std::max({std::abs(a.red - red), std::abs(a.green - green), std::abs(a.blue - blue)});
}

// `entry` maps an index to Components. Entry 0 is read before the loop, so `count` must be at
// least 1. The loop ends at an exact match: for 00FFFF it stops at 14 ("Aqua") and never looks at
// 15 ("Cyan").
template <typename Entry>
int nearest(int count, Entry entry, int red, int green, int blue)
{
    int best = 0;
    int bestDistance = farthest(entry(0), red, green, blue);
    // Strictly nearer only: an equally near later entry never wins.
    for (int i = 1; i < count && bestDistance > 0; ++i) {
        const int d = farthest(entry(i), red, green, blue);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

// The table has static storage, so the reference and the text pointers in its rows stay valid for
// the whole run.
const std::array<NamedColor, NamedCount> &NamedColors() { return kNamed; }

const NamedColor &Named(int index)
{
    // The test comes before the access, so a negative index or one from 143 up yields row 0,
    // "Black", and the caller gets a valid reference in either case.
    return kNamed[index >= 0 && index < NamedCount ? index : 0];
}

QString NamedName(int index) { return QString::fromLatin1(Named(index).name); }
QString NamedCode(int index) { return QString::fromLatin1(Named(index).code); }

Components SafeColor(int index)
{
    if (index < 0 || index >= SafeCount)
        index = 0;
    // The index is read as three base-6 digits, each times 51 (hexadecimal 33). For 100: 100 % 6 =
    // 4 gives 204, 16 % 6 = 4 gives 204 and 100 / 36 = 2 gives 102, which is CCCC66. Blue needs no
    // remainder because the index is below 216.
    return {index % 6 * 51, index / 6 % 6 * 51, index / 36 * 51};
}

// Compares whole names without regard to case and returns the first match. "snow" gives 141, but
// "indigo" gives nothing, because the stored name ends in a blank.
std::optional<int> FindNamedColor(const QString &text)
{
    const QString wanted = text.toUpper();
    for (int i = 0; i < NamedCount; ++i)
        if (QString::fromLatin1(kNamed[i].name).toUpper() == wanted)
            return i;
    return std::nullopt;
}

// The arguments are compared as they come, without clamping. The result is still an index inside
// the table.
int NearestNamedColor(int red, int green, int blue)
{
    return nearest(
        NamedCount, [](int i) { return kNamed[i].components; }, red, green, blue);
}

// SafeColor itself serves as the entry reader. For (128, 128, 128) each component is 25 from 153
// and 26 from 102, so the result is 3 + 3*6 + 3*36 = 129, the colour 999999.
int NearestSafeColor(int red, int green, int blue)
{
    return nearest(SafeCount, SafeColor, red, green, blue);
}

// Expects components from 0 to 255. The width of 2 is a minimum, so 256 would give "100" and make
// the code seven characters long.
QString ComponentsToCode(int red, int green, int blue)
{
    const auto two = [](int v) {
        // The number is written with lower-case letters, hence the upper-casing: 10 becomes "0a",
        // then "0A".
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    };
    return two(red) + two(green) + two(blue);
}

// Takes a text of any length: missing digits count as 0 and characters after the sixth are
// ignored, so "FF" gives (255, 0, 0).
Components CodeComponents(const QString &code)
{
    const auto digit = [&code](int at) {
        // The length is tested first because reading a QString past its end is not allowed.
        const int d = at < code.size() ? Digits::DigitValue(code[at]) : 0;
        // Anything outside 0 to 15 is dropped here, which keeps each pair within 0 to 255.
        return d >= 0 && d < 16 ? d : 0;
    };
    const auto two = [&digit](int at) { return digit(at) * 16 + digit(at + 1); };
    return {two(0), two(2), two(4)};
}

// With components in range the largest value is 16777215, which fits an int. FF8000 gives
// 255*65536 + 128*256 + 0 = 16744448.
int ColorValue(Components c) { return c.red * 65536 + c.green * 256 + c.blue; }

// Goes through the components, so short or malformed codes follow the rules of CodeComponents.
// "00FF7F" gives 65280 + 127 = "65407".
QString DecimalText(const QString &code)
{
    return QString::number(ColorValue(CodeComponents(code)));
}

} // namespace ColorTable
