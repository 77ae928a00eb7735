#include "basMath.h"

#include <cstdint>
#include <limits>

namespace basMath {

namespace {

constexpr std::uint64_t Int32Max = std::uint64_t(std::numeric_limits<qint32>::max());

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
    if (g > Int32Max)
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
    if (lcm > Int32Max)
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

quint16 BinaryToValue(const QString &text)
{
    // The zeros put in front add nothing to the value, so only the text's own
    // characters within the first 16 places count.
    const qsizetype pad = text.size() < 16 ? 16 - text.size() : 0;
    quint16 value = 0;
    for (qsizetype i = 0; i < 16 - pad; ++i)
        value = quint16(value << 1 | (text.at(i) == QLatin1Char('1') ? 1 : 0));
    return value;
}

QString ValueToBinary(qint64 n)
{
    QString digits;
    for (quint64 v = n > 0 ? quint64(n) : 0; v != 0; v >>= 1)
        digits.prepend(v & 1 ? QLatin1Char('1') : QLatin1Char('0'));
    if (digits.size() < 16)
        digits.prepend(QString(16 - digits.size(), QLatin1Char('0')));
    return digits;
}

} // namespace basMath
