#pragma once
// Reading the colour values that the user types into the colour window's
// hexadecimal and decimal prompts. A value is a colour value: red in the high
// byte, only its lowest three bytes matter.
#include "colortable.h"

#include <QLocale>
#include <QString>

namespace ColorEntry {

struct Reading
{
    enum Outcome {
        Value,   // `value` holds the entry
        Invalid, // not a number of the prompt's kind: the user is told so
        Dropped  // too large for a signed 32-bit integer: dropped without a word
    };
    Outcome outcome = Invalid;
    qint32 value = 0;
};

// Hexadecimal digits in either case and nothing else. The digits are taken
// from left to right; the first fault decides: a character that is no digit
// is Invalid, a value that would pass 2147483647 is Dropped.
Reading ReadHex(const QString &text);

// A number by the strict number reading of `locale`, rounded to a whole
// number with halves going to the even neighbour. A negative number is
// Invalid (it has no colour); one that rounds beyond 2147483647 is Dropped.
Reading ReadDecimal(const QString &text, const QLocale &locale = QLocale());

// Red = value / 65536 mod 256, green = value / 256 mod 256, blue = value mod
// 256, for a value of 0 or more.
ColorTable::Components Split(qint32 value);

} // namespace ColorEntry
