#pragma once
// The value boxes of the unit tools draw a typed p as pi, as a symbol
// typeface would; the angle value reads pi and p alike.
#include <QString>

namespace SymbolText {

constexpr char16_t Pi = 0x03C0;

// The text as the box shows it: every p and P becomes pi.
QString Shown(const QString &text);

} // namespace SymbolText
