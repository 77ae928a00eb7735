#pragma once
// The digits of bases up to 36: 0-9, then A-Z (either case) for 10-35.
#include <QChar>

namespace Digits {

// The value of one digit: 0-9, then A-Z or a-z for 10-35; -1 for any other
// character. Only ASCII letters count: a locale's case mapping could turn
// other characters into digits (the German sharp s into "SS").
int DigitValue(QChar c);

} // namespace Digits
