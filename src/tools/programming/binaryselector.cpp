/*
 * Derives the binary, hexadecimal and decimal views of a 16-bit value from whichever one was
 * changed. The three text readers store the typed text first and fill the rest only after it has
 * passed, so an early return leaves the other texts empty and the bits 0.
 */
#include "binaryselector.h"

#include "digits.h"
#include "numbertext.h"

#include <cmath>

namespace BinarySelector {

namespace {

// Shares its name with the Digits namespace; before "::" a variable is ignored, so
// Digits::DigitValue still resolves.
constexpr qsizetype Digits = 16;

QString binaryText(quint16 bits)
{
    return QStringLiteral("%1").arg(bits, int(Digits), 2, QLatin1Char('0'));
}

QString hexText(quint16 bits) { return QString::number(bits, 16).toUpper(); }


} // namespace

Views FromBinary(const QString &text)
{
    Views v;
    v.binary = text;
    if (text.size() > Digits)
        return v;
    quint16 bits = 0;
    for (QChar c : text) {
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return v;
        // Each digit doubles what came before: "101" goes 1, 2, 5.
        bits = quint16(bits << 1 | (c == QLatin1Char('1') ? 1 : 0));
    }
    v.bits = bits;
    v.hex = hexText(bits);
    v.decimal = QString::number(bits);
    return v;
}

Views FromHex(const QString &text)
{
    Views v;
    v.hex = text;
    if (text.size() > 4)
        return v;
    quint16 bits = 0;
    for (QChar c : text) {
        const int d = Digits::DigitValue(c);
        if (d < 0 || d >= 16)
            return v;
        bits = quint16(bits << 4 | d);
    }
    v.bits = bits;
    v.binary = binaryText(bits);
    v.decimal = QString::number(bits);
    return v;
}

Views FromDecimal(const QString &text, const QLocale &locale)
{
    Views v;
    v.decimal = text;
    const std::optional<double> n = NumberText::ReadNumber(text, locale);
    // The range test must precede the cast to quint16, which is undefined for a double outside its
    // range.
    if (!n || *n != std::floor(*n) || *n < 0 || *n > 65535)
        return v;
    v.bits = quint16(*n);
    v.binary = binaryText(v.bits);
    v.hex = hexText(v.bits);
    return v;
}

Views FromBits(quint16 bits)
{
    return {binaryText(bits), hexText(bits), QString::number(bits), bits};
}

bool IsAcceptable(const QString &binary)
{
    if (binary.isEmpty() || binary.size() > Digits)
        return false;
    for (QChar c : binary)
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return false;
    return true;
}

} // namespace BinarySelector
