/*
 * Text becomes a 32-bit value and then text again: ConvertBase is ReadInBase followed by
 * WriteInBase. A base outside 2 to 36 gives no value or an empty text.
 */
#include "bases.h"

#include "digits.h"

#include <QCoreApplication>
#include <limits>

namespace Bases {

namespace {

bool validBase(int base) { return base >= FirstBase && base <= LastBase; }

} // namespace

QStringList BaseNames()
{
    QStringList names;
    for (int base = FirstBase; base <= LastBase; ++base)
        names << QCoreApplication::translate("Bases", "Base %1").arg(base);
    return names;
}

std::optional<qint32> ReadInBase(const QString &text, int base)
{
    if (!validBase(base) || text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        const int d = Digits::DigitValue(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        // The value is at most 2147483647 before this step, so the product fits 64 bits; checking
        // after each digit keeps that true however long the text is.
        value = value * base + d;
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(value);
}

QString WriteInBase(qint32 value, int base)
{
    if (!validBase(base) || value <= 0)
        return {};
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString out;
    while (value > 0) {
        // Remainders come lowest digit first, hence prepend: 255 in base 16 gives F, leaves 15,
        // and gives F again.
        out.prepend(QLatin1Char(digits[value % base]));
        value /= base;
    }
    return out;
}

QString ConvertBase(const QString &text, int fromBase, int toBase)
{
    if (!validBase(toBase))
        return {};
    const std::optional<qint32> value = ReadInBase(text, fromBase);
    return value ? WriteInBase(*value, toBase) : QString();
}

} // namespace Bases
