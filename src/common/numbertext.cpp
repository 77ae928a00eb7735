#include "numbertext.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace NumberText {

namespace {

// A number as read from text, before it becomes a double: its digits, where
// the decimal point stands among them and the exponent that was written.
struct DecimalParts
{
    bool negative = false;
    std::string digits;        // integer digits followed by fraction digits
    std::int64_t pointAt = 0;  // count of integer digits in `digits`
    std::int64_t exponent = 0; // saturated, see addExponentDigit
};

// Exponents far beyond any double only need to stay far beyond it.
constexpr std::int64_t ExponentLimit = 1000000000;

void addExponentDigit(std::int64_t &exponent, int digit)
{
    if (exponent < ExponentLimit)
        exponent = exponent * 10 + digit;
}

// The double of the parts; empty when the magnitude is beyond the double
// range. Text-to-double conversion goes through from_chars because strtod
// and friends follow the C locale that the application has set.
std::optional<double> toDouble(const DecimalParts &parts)
{
    const double zero = parts.negative ? -0.0 : 0.0;
    std::string_view d = parts.digits;
    std::int64_t pointAt = parts.pointAt;
    while (!d.empty() && d.front() == '0') {
        d.remove_prefix(1);
        --pointAt;
    }
    while (!d.empty() && d.back() == '0')
        d.remove_suffix(1);
    if (d.empty())
        return zero;

    // Decimal exponent of the first significant digit.
    const std::int64_t e10 = pointAt - 1 + parts.exponent;
    if (e10 > 400)
        return std::nullopt;
    if (e10 < -400)
        return zero;

    std::string s;
    s.reserve(d.size() + 16);
    if (parts.negative)
        s += '-';
    s += d.front();
    if (d.size() > 1) {
        s += '.';
        s.append(d.substr(1));
    }
    s += 'e';
    s += std::to_string(e10);

    double value = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return e10 < 0 ? std::optional<double>(zero) : std::nullopt;
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Matches `what` at `pos`; on a match moves `pos` behind it.
bool take(const QString &text, qsizetype &pos, const QString &what)
{
    if (what.isEmpty() || !QStringView(text).mid(pos).startsWith(what))
        return false;
    pos += what.size();
    return true;
}

// A sign at `pos`: the ASCII ones in every locale, and the locale's own.
// Returns 0 for none, -1 or +1.
int takeSign(const QString &text, qsizetype &pos, const QLocale &locale)
{
    if (pos < text.size() && text.at(pos) == u'-') {
        ++pos;
        return -1;
    }
    if (pos < text.size() && text.at(pos) == u'+') {
        ++pos;
        return 1;
    }
    if (take(text, pos, locale.negativeSign()))
        return -1;
    if (take(text, pos, locale.positiveSign()))
        return 1;
    return 0;
}

// `significant` digits of a finite, non-zero value, written as the
// tools write numbers.
QString formatSignificant(double value, int significant, int maxPlainExponent,
                          const QLocale &locale)
{
    // The exact decimal expansion of the double (at most 767 significant
    // digits), so that the rounding below is decided on the true value.
    char buffer[900];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 800);
    if (written.ec != std::errc())
        return QString();
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto ePos = text.find('e');
    if (ePos == std::string_view::npos)
        return QString();

    std::string mantissa;
    mantissa.reserve(ePos);
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            mantissa += text[i];
    int exponent = 0;
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);

    // Round to nearest, halves away from zero.
    std::string kept = mantissa.substr(0, static_cast<std::size_t>(significant));
    if (mantissa.size() > kept.size() && mantissa[kept.size()] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();

    const QString point = DecimalSeparator(locale);
    QString out;
    if (value < 0)
        out += u'-';
    if (exponent >= -4 && exponent <= maxPlainExponent) {
        if (exponent < 0) {
            out += u'0';
            out += point;
            out += QString(-exponent - 1, u'0');
            out += QString::fromLatin1(kept.data(), static_cast<qsizetype>(kept.size()));
        } else {
            const auto intCount = static_cast<std::size_t>(exponent) + 1;
            if (kept.size() <= intCount) {
                out += QString::fromLatin1(kept.data(), static_cast<qsizetype>(kept.size()));
                out += QString(static_cast<qsizetype>(intCount - kept.size()), u'0');
            } else {
                out += QString::fromLatin1(kept.data(), static_cast<qsizetype>(intCount));
                out += point;
                out += QString::fromLatin1(kept.data() + intCount,
                                           static_cast<qsizetype>(kept.size() - intCount));
            }
        }
    } else {
        out += QLatin1Char(kept.front());
        if (kept.size() > 1) {
            out += point;
            out += QString::fromLatin1(kept.data() + 1, static_cast<qsizetype>(kept.size() - 1));
        }
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    return out;
}

} // namespace

QString DecimalSeparator(const QLocale &locale)
{
    return locale.decimalPoint();
}

QString GroupSeparator(const QLocale &locale)
{
    return locale.groupSeparator();
}

std::optional<double> ReadNumber(const QString &text, const QLocale &locale)
{
    const QString point = DecimalSeparator(locale);
    const QString group = GroupSeparator(locale);

    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && isBlank(text.at(pos)))
        ++pos;
    while (end > pos && isBlank(text.at(end - 1)))
        --end;
    const QString body = text.mid(pos, end - pos);
    pos = 0;

    DecimalParts parts;
    parts.negative = takeSign(body, pos, locale) < 0;

    // Integer part; a group separator counts only with a digit on each side.
    qsizetype mantissaDigits = 0;
    while (pos < body.size()) {
        if (isDigit(body.at(pos))) {
            parts.digits += static_cast<char>(body.at(pos).unicode());
            ++pos;
            ++mantissaDigits;
            continue;
        }
        qsizetype after = pos;
        if (mantissaDigits > 0 && take(body, after, group) && after < body.size()
            && isDigit(body.at(after))) {
            pos = after;
            continue;
        }
        break;
    }
    parts.pointAt = static_cast<std::int64_t>(parts.digits.size());

    if (take(body, pos, point)) {
        while (pos < body.size() && isDigit(body.at(pos))) {
            parts.digits += static_cast<char>(body.at(pos).unicode());
            ++pos;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (pos < body.size() && (body.at(pos) == u'E' || body.at(pos) == u'e')) {
        ++pos;
        const bool negativeExponent = takeSign(body, pos, locale) < 0;
        qsizetype exponentDigits = 0;
        while (pos < body.size() && isDigit(body.at(pos))) {
            addExponentDigit(parts.exponent, body.at(pos).unicode() - u'0');
            ++pos;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            parts.exponent = -parts.exponent;
    }
    if (pos != body.size())
        return std::nullopt;
    return toDouble(parts);
}

bool IsNumeric(const QString &text, const QLocale &locale)
{
    return ReadNumber(text, locale).has_value();
}

double LeadingNumber(const QString &text)
{
    // Looks at the characters that count, skipping the others as it goes, and
    // stops at the first one that does not fit: only the number is scanned.
    qsizetype at = 0;
    const auto peek = [&]() -> QChar {
        while (at < text.size() && (text.at(at) == u' ' || text.at(at) == u'\t' || text.at(at) == u'\n'))
            ++at;
        return at < text.size() ? text.at(at) : QChar();
    };

    DecimalParts parts;
    if (const QChar c = peek(); c == u'-' || c == u'+') {
        parts.negative = c == u'-';
        ++at;
    }
    qsizetype mantissaDigits = 0;
    for (QChar c = peek(); isDigit(c); c = peek()) {
        parts.digits += static_cast<char>(c.unicode());
        ++at;
        ++mantissaDigits;
    }
    parts.pointAt = static_cast<std::int64_t>(parts.digits.size());
    if (peek() == u'.') {
        ++at;
        for (QChar c = peek(); isDigit(c); c = peek()) {
            parts.digits += static_cast<char>(c.unicode());
            ++at;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return 0.0;

    if (const QChar e = peek(); e == u'E' || e == u'e') {
        ++at;
        bool negativeExponent = false;
        if (const QChar c = peek(); c == u'-' || c == u'+') {
            negativeExponent = c == u'-';
            ++at;
        }
        std::int64_t exponent = 0;
        qsizetype exponentDigits = 0;
        for (QChar c = peek(); isDigit(c); c = peek()) {
            addExponentDigit(exponent, c.unicode() - u'0');
            ++at;
            ++exponentDigits;
        }
        if (exponentDigits > 0)
            parts.exponent = negativeExponent ? -exponent : exponent;
    }

    if (const auto value = toDouble(parts))
        return *value;
    return parts.negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
}

QString ShortNumberText(double value, const QLocale &locale)
{
    // From this magnitude on, rounding to single precision overflows.
    constexpr double SingleOverflow = 0x1.ffffffp+127;
    if (!std::isfinite(value) || std::fabs(value) >= SingleOverflow)
        return QString();
    const float single = std::fabs(value) > static_cast<double>(FLT_MAX)
                             ? (value < 0 ? -FLT_MAX : FLT_MAX)
                             : static_cast<float>(value);
    if (single == 0.0f)
        return QStringLiteral("0");
    return formatSignificant(static_cast<double>(single), 7, 6, locale);
}

QString LongNumberText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    return formatSignificant(value, 15, 14, locale);
}

} // namespace NumberText
