#pragma once
// Integer routines shared by the number tools, the angle value and the binary
// calculator.
#include <QString>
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

// The value 0..65535 of a binary text: "0" is put in front until it has 16
// characters, then its first 16 are read, most significant first; "1" counts
// as one and every other character as zero.
quint16 BinaryToValue(const QString &text);

// The binary digits of n without leading zeros (none for n <= 0), with "0" put
// in front up to 16 characters. Above 65535 every digit is kept, so the text
// is longer than 16.
QString ValueToBinary(qint64 n);

} // namespace basMath
