#include "basMath.h"

#include "numbertext.h"

#include <QLocale>
#include <cmath>

namespace basMath {

namespace {

// Whole once written with 15 significant digits: 0.1 * 10 (1.0000000000000002
// or so) counts as whole, 45.5 does not.
bool wholeAt15Digits(double v)
{
    const QLocale c = QLocale::c();
    const auto rounded = NumberText::ReadNumber(NumberText::LongNumberText(v, c), c);
    return rounded && std::floor(*rounded) == *rounded;
}

// Above this a number rounds beyond the 32-bit range.
constexpr double Int32Limit = 2147483647.5;

} // namespace

double FractionScale(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0;

    double s = 1;
    while (!wholeAt15Digits(x) || !wholeAt15Digits(y)) {
        x *= 10;
        y *= 10;
        s *= 10;
        // More than three decimals: no fraction, however long it would go on.
        if (s > 1000)
            return 0;
    }

    if (x == 0 || y == 0)
        return s;
    if (x < 0 || y < 0 || x >= Int32Limit || y >= Int32Limit)
        return 0;

    for (;;) {
        // Halves to even, as the rounding of the fraction search always was.
        const double rx = std::nearbyint(x);
        const double ry = std::nearbyint(y);
        // The search used to find no divisor for a number below 1; such a pair
        // has no whole form, so there is no scale. (GreatestCommonDivisor now
        // answers those arguments mathematically and cannot be asked.)
        if (rx < 1 || ry < 1)
            return 0;
        const qint32 g = GreatestCommonDivisor(qint32(rx), qint32(ry));
        if (g <= 1)
            break;
        x /= g;
        y /= g;
        s /= g;
    }
    return s;
}

} // namespace basMath
