#include "valuereading.h"

#include "colortable.h"

#include <QRegularExpression>

namespace ValueReading {

namespace {

// The trimmed text when it is short enough to be a value.
std::optional<QStringView> candidate(const QString &text)
{
    const QStringView trimmed = Trimmed(text);
    if (trimmed.isEmpty() || trimmed.size() > MaxLength)
        return std::nullopt;
    return trimmed;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool allHex(QStringView s)
{
    for (const QChar c : s)
        if (hexValue(c) < 0)
            return false;
    return true;
}

bool allDecimal(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return !s.isEmpty();
}

// The digits in `base` as a value up to 2147483647, or nothing.
std::optional<qint32> digitsValue(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const int d = hexValue(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * base + d;
        if (value > 2147483647)
            return std::nullopt;
    }
    return qint32(value);
}

} // namespace

QStringView Trimmed(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).isSpace())
        ++from;
    while (to > from && text.at(to - 1).isSpace())
        --to;
    return QStringView(text).mid(from, to - from);
}

std::optional<Colour> ReadColour(const QString &text)
{
    const auto value = candidate(text);
    if (!value || value->size() > 40)
        return std::nullopt;
    QStringView s = *value;

    const bool hash = s.startsWith(u'#');
    const QStringView digits = hash ? s.mid(1) : s;
    if (allHex(digits) && (digits.size() == 6 || (hash && digits.size() == 3))) {
        // Without the mark, six decimal digits, or binary ones after 0b, are
        // a number rather than a colour.
        if (!hash && (allDecimal(digits) || ReadInteger(text)))
            return std::nullopt;
        QString code;
        for (const QChar c : digits) {
            code += c.toUpper();
            if (digits.size() == 3)
                code += c.toUpper();
        }
        return Colour{std::nullopt, code};
    }

    static const QRegularExpression rgb(
        QStringLiteral("^rgb\\s*\\(\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*,\\s*(\\d{1,3})\\s*\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = rgb.match(s.toString());
    if (m.hasMatch()) {
        int parts[3];
        for (int i = 0; i < 3; ++i) {
            parts[i] = m.capturedView(i + 1).toInt();
            if (parts[i] > 255)
                return std::nullopt;
        }
        return Colour{std::nullopt, ColorTable::ComponentsToCode(parts[0], parts[1], parts[2])};
    }

    // The table keeps some names with a trailing blank; the user types none.
    for (int i = 0; i < ColorTable::NamedCount; ++i) {
        const QLatin1StringView name(ColorTable::Named(i).name);
        if (s.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return Colour{i, QString::fromLatin1(ColorTable::Named(i).code)};
    }
    return std::nullopt;
}

std::optional<DateReading::Moment> ReadDate(const QString &text, const QLocale &locale)
{
    const auto value = candidate(text);
    if (!value)
        return std::nullopt;
    // A bare whole number is never taken for a date, whatever the reader allows.
    if (allDecimal(*value))
        return std::nullopt;
    return DateReading::Parse(value->toString(), locale);
}

std::optional<std::pair<QString, QString>> ReadTwoDates(const QString &text,
                                                        const QLocale &locale)
{
    const auto value = candidate(text);
    if (!value)
        return std::nullopt;
    static const QRegularExpression joint(
        QStringLiteral("\\s+(?:-|\u2013|\u2014|to|until)\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = joint.globalMatch(value->toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString first = value->left(m.capturedStart()).toString();
        const QString second = value->mid(m.capturedEnd()).toString();
        if (ReadDate(first, locale) && ReadDate(second, locale))
            return std::pair{first.trimmed(), second.trimmed()};
    }
    return std::nullopt;
}

std::optional<Integer> ReadInteger(const QString &text)
{
    const auto value = candidate(text);
    if (!value || value->size() > 40)
        return std::nullopt;
    QStringView s = *value;
    int base = 10;
    if (s.size() > 2 && s.at(0) == u'0') {
        switch (s.at(1).toLower().unicode()) {
        case 'x':
            base = 16;
            break;
        case 'b':
            base = 2;
            break;
        case 'o':
            base = 8;
            break;
        default:
            break;
        }
    }
    const QStringView digits = base == 10 ? s : s.mid(2);
    if (base == 10 && !allDecimal(digits))
        return std::nullopt;
    const auto number = digitsValue(digits, base);
    if (!number)
        return std::nullopt;
    return Integer{*number, base, digits.toString()};
}

std::optional<QString> ReadBinary(const QString &text)
{
    const auto value = candidate(text);
    if (!value)
        return std::nullopt;
    QStringView digits = *value;
    if (digits.size() > 2 && digits.at(0) == u'0' && digits.at(1).toLower() == u'b')
        digits = digits.mid(2);
    if (digits.isEmpty() || digits.size() > 16)
        return std::nullopt;
    for (const QChar c : digits)
        if (c != u'0' && c != u'1')
            return std::nullopt;
    return digits.toString();
}

std::optional<std::pair<QString, QString>> ReadIntegerPair(const QString &text)
{
    const auto value = candidate(text);
    if (!value || value->size() > 60)
        return std::nullopt;
    static const QRegularExpression pair(
        QStringLiteral("^(\\d+)(?:\\s*;\\s*|,\\s+|\\s+,?\\s*)(\\d+)$"));
    const QRegularExpressionMatch m = pair.match(value->toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QString first = m.captured(1);
    const QString second = m.captured(2);
    if (!ReadInteger(first) || !ReadInteger(second))
        return std::nullopt;
    return std::pair{first, second};
}

} // namespace ValueReading
