#pragma once
// The integer tools: how whole numbers are read from text, and the texts that
// the least-common-multiple / greatest-common-factor, prime-factor and
// happy-number windows show. Every function returns the result box's text;
// the empty text means "no result".
#include <QLocale>
#include <QString>
#include <optional>

namespace IntegerTools {

// Largest n >= 1 dividing both (Euclid, on magnitudes). 0 when there is none
// (both 0) or when it does not fit 32 bits.
qint32 GreatestCommonDivisor(qint32 a, qint32 b);

// Smallest non-negative common multiple; nothing when it does not fit 32 bits.
std::optional<qint32> LeastCommonMultiple(qint32 a, qint32 b);

// Smallest i >= 2 dividing n; 0 when n < 2.
qint32 SmallestFactor(qint32 n);


// A whole number: the text is a number (strict reading), its whole part
// equals the leading-number reading, and it has no fraction. So "12", " 12 ",
// "12.0" and "1E3" pass; "12.5", "1,000" and the empty text do not.
bool IsWholeNumber(const QString &text, const QLocale &locale = QLocale());

// Nearest 32-bit integer, halves to even; nothing for values that round
// outside the 32-bit range and for infinities and NaN.
std::optional<qint32> RoundToInt32(double value);

// Strict reading rounded to the nearest 32-bit integer (halves to even);
// nothing for non-numbers and values outside the 32-bit range.
std::optional<qint32> ReadInt32(const QString &text, const QLocale &locale = QLocale());

// ReadInt32 of a text that passes IsWholeNumber; nothing otherwise.
std::optional<qint32> ReadWholeInt32(const QString &text, const QLocale &locale = QLocale());

enum class CommonKind { Multiple, Factor };

// What a window type of the common-multiple window shows and computes. Type
// 23 is the least common multiple, 24 the greatest common factor; any other
// type keeps the design captions (empty texts here) and computes the least
// common multiple.
struct CommonTool
{
    QString caption;
    QString resultLabel;
    CommonKind kind;
};
CommonTool CommonToolOf(int windowType);

// The least common multiple or the greatest common factor of two typed
// numbers in plain decimal digits; empty unless both are whole 32-bit numbers
// and the answer exists and fits 32 bits.
QString CommonText(const QString &first, const QString &second, CommonKind kind,
                   const QLocale &locale = QLocale());

struct PrimeFactorTexts
{
    QString factors;       // distinct primes: "2, 3, 5"
    QString factorization; // with exponents: "2^3 * 3^2 * 5"
};

// Both texts empty unless the text is a whole 32-bit number of at least 2.
PrimeFactorTexts PrimeFactors(const QString &text, const QLocale &locale = QLocale());

// The verdict on the digits of the text as typed, e.g.
// "Happy.  Calculated in 5 cycles."; empty for non-numbers and when a digit
// sum or the cycle count passes 32767.
QString HappyText(const QString &text, const QLocale &locale = QLocale());

} // namespace IntegerTools
