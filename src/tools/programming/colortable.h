#pragma once
// The colour data behind the colour window: the 143 named colours, the 216
// safe colours, lookups by name and by nearness, and the text forms of a
// colour (its code and its value).
#include <QString>
#include <array>
#include <optional>

namespace ColorTable {

inline constexpr int NamedCount = 143;
inline constexpr int SafeCount = 216;

// Red, green and blue, each 0 to 255.
struct Components
{
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Components &, const Components &) = default;
};

// One row of the named table. The name is kept exactly as stored, trailing
// blank included ("Indigo ", "IndianRed ").
struct NamedColor
{
    const char *name;
    const char *code;
    Components components;
};

// The named colours in table order; the order decides the grid and ties.
const std::array<NamedColor, NamedCount> &NamedColors();

// The row of `index` (0 to 142); an index outside the table reads as 0.
const NamedColor &Named(int index);
QString NamedName(int index);
QString NamedCode(int index);

// The safe colour of `index` (0 to 215): each component one of 00, 33, 66,
// 99, CC, FF; red changes fastest, then green, then blue. Outside the table: 0.
Components SafeColor(int index);

// The index whose stored name equals the whole text when both are
// upper-cased; nothing is trimmed.
std::optional<int> FindNamedColor(const QString &text);

// The entry whose largest component difference is smallest; among equally
// near entries the lowest index wins.
int NearestNamedColor(int red, int green, int blue);
int NearestSafeColor(int red, int green, int blue);

// Six upper-case hexadecimal digits: red, green, blue.
QString ComponentsToCode(int red, int green, int blue);
inline QString ComponentsToCode(Components c) { return ComponentsToCode(c.red, c.green, c.blue); }

// The components of a colour code (two digits each); digits that are not
// hexadecimal read as 0.
Components CodeComponents(const QString &code);

// red x 65536 + green x 256 + blue (red in the high byte).
int ColorValue(Components c);
// The colour value of a code in plain decimal digits.
QString DecimalText(const QString &code);

} // namespace ColorTable
