#pragma once
// Recognising the values that the tools take, in a text that the user typed,
// pasted or sent on from a result: colours, dates, whole numbers and binary
// digits. Blanks around the value are allowed; anything else around it makes
// it no value. Each reader looks at a short text only (MaxLength), so a long
// text costs nothing to turn down.
#include "datereading.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace ValueReading {

// No value of these kinds is longer once its blanks are trimmed.
constexpr qsizetype MaxLength = 200;

// The text without the blanks (any white space) around it; a view, so a
// long text is not copied.
QStringView Trimmed(const QString &text);

struct Colour
{
    // A colour of the named table: its index there, and the code is its own.
    std::optional<int> named;
    // Six upper-case hexadecimal digits.
    QString code;
};

// "#RRGGBB", "#RGB", six hexadecimal digits with at least one letter among
// them ("FF8800"; "123456" is a number), "rgb(255, 136, 0)" with each part
// 0 to 255, or a name of the named table in any case ("cornflowerblue").
std::optional<Colour> ReadColour(const QString &text);

// A date, or a date and time, as the date reader takes it in this locale.
std::optional<DateReading::Moment> ReadDate(const QString &text, const QLocale &locale);

// Two dates joined by " - ", " – ", " to " or " until ": the texts of both,
// trimmed, as the date reader takes each.
std::optional<std::pair<QString, QString>> ReadTwoDates(const QString &text,
                                                        const QLocale &locale);

struct Integer
{
    qint32 value = 0;
    int base = 10;  // 16 for 0x, 2 for 0b, 8 for 0o
    QString digits; // the digits without the prefix, as written
};

// A whole number from 0 to 2147483647: decimal digits, or hexadecimal,
// binary or octal digits after 0x, 0b or 0o (either case). No sign, no
// separators.
std::optional<Integer> ReadInteger(const QString &text);

// One to sixteen binary digits, also after 0b: the digits.
std::optional<QString> ReadBinary(const QString &text);

// Exactly two decimal whole numbers as ReadInteger reads them, separated by
// a comma or semicolon (with or without blanks) or by blanks alone: both
// texts. A comma between two digits is no separator ("12,18" is a decimal
// number in some locales).
std::optional<std::pair<QString, QString>> ReadIntegerPair(const QString &text);

} // namespace ValueReading
