/*
 * Reads typed colour numbers, hexadecimal or decimal, into a signed 32-bit value with an outcome,
 * and splits such a value into its colour components.
 */
#include "colorentry.h"

#include "digits.h"
#include "numbertext.h"

#include <cmath>
#include <limits>

namespace ColorEntry {

Reading ReadHex(const QString &text)
{
    if (text.isEmpty())
        return {};
    qint64 value = 0;
    for (const QChar ch : text) {
        const int digit = Digits::DigitValue(ch);
        if (digit < 0 || digit >= 16)
            return {Reading::Invalid, 0};
        value = value * 16 + digit;
        // Testing after each digit keeps the 64-bit value from overflowing on long input:
        // "80000000" is dropped at its eighth digit.
        if (value > std::numeric_limits<qint32>::max())
            return {Reading::Dropped, 0};
    }
    return {Reading::Value, qint32(value)};
}

Reading ReadDecimal(const QString &text, const QLocale &locale)
{
    const std::optional<double> number = NumberText::ReadNumber(text, locale);
    // Any negative number is refused, also one that would round to 0.
    if (!number || *number < 0)
        return {};
    // Halves to the even neighbour (12.5 is 12, 13.5 is 14).
    const double whole = std::floor(*number);
    const double rest = *number - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        rounded = whole + 1;
    // Tested after rounding, since 2147483647.5 rounds up past the limit.
    if (rounded > double(std::numeric_limits<qint32>::max()))
        return {Reading::Dropped, 0};
    return {Reading::Value, qint32(rounded)};
}

ColorTable::Components Split(qint32 value)
{
    // For example, 16744448 gives 255, 128 and 0.
    return {value / 65536 % 256, value / 256 % 256, value % 256};
}

} // namespace ColorEntry
