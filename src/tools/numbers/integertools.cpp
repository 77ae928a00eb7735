#include "integertools.h"

#include "numbertext.h"
#include "tooltype.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <limits>

namespace IntegerTools {

namespace {

constexpr std::uint64_t UInt32Max = std::uint64_t(std::numeric_limits<qint32>::max());

// |n| without overflow: the magnitude of -2147483648 does not fit a qint32.
std::uint64_t magnitude(qint32 n)
{
    return n < 0 ? std::uint64_t(-std::int64_t(n)) : std::uint64_t(n);
}

// Euclid on magnitudes; gcd(0, 0) = 0.
std::uint64_t gcdOf(std::uint64_t x, std::uint64_t y)
{
    while (y != 0) {
        const std::uint64_t r = x % y;
        x = y;
        y = r;
    }
    return x;
}

} // namespace

qint32 GreatestCommonDivisor(qint32 a, qint32 b)
{
    const std::uint64_t g = gcdOf(magnitude(a), magnitude(b));
    // 0 stands for "none": both numbers 0, or 2^31 (from -2147483648 with
    // itself or with 0), which has no 32-bit form.
    if (g > UInt32Max)
        return 0;
    return qint32(g);
}

std::optional<qint32> LeastCommonMultiple(qint32 a, qint32 b)
{
    if (a == 0 || b == 0)
        return 0;
    const std::uint64_t x = magnitude(a);
    const std::uint64_t y = magnitude(b);
    // Dividing first keeps the product within 2^62; the answer is checked, not
    // the product, so 50000 and 50000 give 50000.
    const std::uint64_t lcm = x / gcdOf(x, y) * y;
    if (lcm > UInt32Max)
        return std::nullopt;
    return qint32(lcm);
}

qint32 SmallestFactor(qint32 n)
{
    if (n < 2)
        return 0;
    if (n % 2 == 0)
        return 2;
    if (n % 3 == 0)
        return 3;
    // Every prime above 3 is 6k - 1 or 6k + 1. A divisor of n that is not found
    // below its square root means n itself is prime. i stays below 46349, so
    // i * i fits 64 bits with room to spare.
    for (std::int64_t i = 5; i * i <= n; i += 6) {
        if (n % i == 0)
            return qint32(i);
        if (n % (i + 2) == 0)
            return qint32(i + 2);
    }
    return n;
}


namespace {

// The happy-number counters are 16-bit: a digit sum or cycle count beyond
// this is a failure.
constexpr int Int16Max = 32767;

// Sum of the squares of the digits 0-9 in s; every other character counts 0.
std::optional<int> digitSquareSum(QStringView s)
{
    int sum = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            const int d = u - u'0';
            sum += d * d;
            if (sum > Int16Max)
                return std::nullopt;
        }
    }
    return sum;
}

// The same for a non-negative number written in decimal digits.
int digitSquareSum(int n)
{
    int sum = 0;
    do {
        const int d = n % 10;
        sum += d * d;
        n /= 10;
    } while (n > 0);
    return sum;
}

QString happyVerdict(bool happy, int count)
{
    return (happy ? QStringLiteral("Happy") : QStringLiteral("Unhappy"))
        + QStringLiteral(".  Calculated in ") + QString::number(count)
        + QStringLiteral(" cycles.");
}

} // namespace

bool IsWholeNumber(const QString &text, const QLocale &locale)
{
    const std::optional<double> strict = NumberText::ReadNumber(text, locale);
    if (!strict)
        return false;
    const double whole = std::floor(*strict);
    // Where the decimal separator is not ".", the leading-number reading stops
    // before it, so "12,5" would match its whole part; a fraction is refused
    // outright instead.
    if (whole != *strict)
        return false;
    return whole == NumberText::LeadingNumber(text);
}

std::optional<qint32> RoundToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double r = std::floor(value);
    const double rest = value - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r < double(std::numeric_limits<qint32>::min())
        || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

std::optional<qint32> ReadInt32(const QString &text, const QLocale &locale)
{
    const std::optional<double> value = NumberText::ReadNumber(text, locale);
    if (!value)
        return std::nullopt;
    return RoundToInt32(*value);
}

std::optional<qint32> ReadWholeInt32(const QString &text, const QLocale &locale)
{
    if (!IsWholeNumber(text, locale))
        return std::nullopt;
    return ReadInt32(text, locale);
}

CommonTool CommonToolOf(int windowType)
{
    switch (ToolType(windowType)) {
    case ToolType::LeastCommonMultiple:
        return {QStringLiteral(QT_TRANSLATE_NOOP("IntegerTools", "Least Common Multiple")),
                QStringLiteral(QT_TRANSLATE_NOOP("IntegerTools", "LCM:")),
                CommonKind::Multiple};
    case ToolType::GreatestCommonFactor:
        return {QStringLiteral(QT_TRANSLATE_NOOP("IntegerTools", "Greatest Common Factor")),
                QStringLiteral(QT_TRANSLATE_NOOP("IntegerTools", "GCF:")),
                CommonKind::Factor};
    default:
        return {QString(), QString(), CommonKind::Multiple};
    }
}

QString CommonText(const QString &first, const QString &second, CommonKind kind,
                   const QLocale &locale)
{
    const std::optional<qint32> a = ReadWholeInt32(first, locale);
    const std::optional<qint32> b = ReadWholeInt32(second, locale);
    if (!a || !b)
        return {};
    if (kind == CommonKind::Factor) {
        const qint32 g = GreatestCommonDivisor(*a, *b);
        return g == 0 ? QString() : QString::number(g);
    }
    const std::optional<qint32> m = LeastCommonMultiple(*a, *b);
    return m ? QString::number(*m) : QString();
}

PrimeFactorTexts PrimeFactors(const QString &text, const QLocale &locale)
{
    PrimeFactorTexts out;
    const std::optional<qint32> read = ReadWholeInt32(text, locale);
    if (!read)
        return out;

    qint32 n = *read;
    qint32 previous = 0;
    int exponent = 1;
    auto appendPower = [&out](qint32 factor, int k) {
        if (!out.factorization.isEmpty())
            out.factorization += QStringLiteral(" * ");
        out.factorization += QString::number(factor);
        if (k != 1)
            out.factorization += QLatin1Char('^') + QString::number(k);
    };
    while (n > 1) {
        const qint32 e = SmallestFactor(n);
        if (e == previous) {
            ++exponent;
        } else {
            if (previous != 0) {
                appendPower(previous, exponent);
                exponent = 1;
            }
            if (!out.factors.isEmpty())
                out.factors += QStringLiteral(", ");
            out.factors += QString::number(e);
        }
        n /= e;
        previous = e;
    }
    if (previous != 0)
        appendPower(previous, exponent);
    return out;
}

QString HappyText(const QString &text, const QLocale &locale)
{
    if (!NumberText::IsNumeric(text, locale))
        return {};
    // Only the first round sees the text as typed (so " 1" takes a cycle and
    // "1" none); after it the value is a sum, whose text is its plain digits.
    if (text == QLatin1String("1") || text == QLatin1String("4"))
        return happyVerdict(text == QLatin1String("1"), 0);
    const std::optional<int> first = digitSquareSum(QStringView(text));
    if (!first)
        return {};
    int count = 1;
    int value = *first;
    while (value != 1 && value != 4) {
        // Only an all-zero text gets here forever (0 maps to 0); it fails when
        // the 16-bit counter would pass its limit.
        if (count == Int16Max)
            return {};
        ++count;
        value = digitSquareSum(value);
    }
    return happyVerdict(value == 1, count);
}

} // namespace IntegerTools
