#pragma once
// Integer routines shared by the number tools and the angle value.
#include <QtGlobal>
#include <optional>

namespace basMath {

// Largest n >= 1 dividing both (Euclid, on magnitudes). 0 when there is none
// (both 0) or when it does not fit 32 bits.
qint32 GreatestCommonDivisor(qint32 a, qint32 b);

// Smallest non-negative common multiple; nothing when it does not fit 32 bits.
std::optional<qint32> LeastCommonMultiple(qint32 a, qint32 b);

// Smallest i >= 2 dividing n; 0 when n < 2.
qint32 SmallestFactor(qint32 n);

// The factor s that turns x and y into the smallest whole pair in the ratio
// x : y, or 0 (the angle value's fraction search).
double FractionScale(double x, double y);

} // namespace basMath
