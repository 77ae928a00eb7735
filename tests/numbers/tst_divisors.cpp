/*
 * Checks three 32-bit integer routines, GreatestCommonDivisor, LeastCommonMultiple and
 * SmallestFactor, in two ways. Hand-written rows pin the edges of the range, and loops compare the
 * results with brute-force definitions over small ranges and near the overflow limit. Two kinds of
 * definition are kept apart: the slow ones cover positive input and give up when the product
 * overflows, while the math ones cover either sign but only small magnitudes.
 */
#include "integertools.h"
#include "testmain.h"

#include <QTest>

#include <cstdlib>
#include <limits>

using namespace IntegerTools;

namespace {

constexpr qint32 Int32Min = std::numeric_limits<qint32>::min();
constexpr qint32 Int32Max = std::numeric_limits<qint32>::max();

// The definitions the fast routines must agree with, computed the slow way.

// Try n from the smaller number down to 1; 0 when the smaller is below 1.
qint32 slowGreatestCommonDivisor(qint32 a, qint32 b)
{
    const qint32 smaller = std::min(a, b);
    if (smaller < 1)
        return 0;
    for (qint32 n = smaller; n > 1; --n)
        if (a % n == 0 && b % n == 0)
            return n;
    return 1;
}

// The product divided by the divisor; nothing when the product does not fit.
std::optional<qint32> slowLeastCommonMultiple(qint32 a, qint32 b)
{
    // Widening a before the multiplication keeps it in 64 bits. 12 and 18 give 216 / 6 = 36, but
    // 50000 twice gives 2500000000 and so no answer, although the true multiple, 50000, would fit.
    const qint64 product = qint64(a) * b;
    const qint32 g = slowGreatestCommonDivisor(a, b);
    if (product > Int32Max || product < Int32Min || g == 0)
        return std::nullopt;
    return qint32(product / g);
}

// The smallest i from 2 up to n whose quotient n / i is whole.
qint32 slowSmallestFactor(qint32 n)
{
    // For n below 2 the loop never runs and the answer is 0. A prime comes back as itself: 25
    // stops at 5, 3 at 3.
    for (qint32 i = 2; i <= n; ++i)
        if (double(n) / i == double(n / i))
            return i;
    return 0;
}

// Mathematical divisor and multiple for any sign: the largest n dividing both
// magnitudes (none for 0 and 0), the smallest m >= 0 that both divide.
qint32 mathGreatestCommonDivisor(qint32 a, qint32 b)
{
    // Remainders of negative numbers may be negative, but zero is still zero, so only the starting
    // point needs magnitudes. Callers must keep away from Int32Min, whose absolute value does not
    // fit.
    for (qint32 n = std::max(std::abs(a), std::abs(b)); n >= 1; --n)
        if (a % n == 0 && b % n == 0)
            return n;
    return 0;
}

qint32 mathLeastCommonMultiple(qint32 a, qint32 b)
{
    if (a == 0 || b == 0)
        return 0;
    // There is no upper bound. The search ends at |a * b| at the latest, so arguments must stay
    // small: 40 and 39 already take 1560 steps.
    for (qint32 m = 1;; ++m)
        if (m % a == 0 && m % b == 0)
            return m;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// fill the table for the slot of the same name.
class DivisorsTest : public QObject
{
    Q_OBJECT

private slots:
    void divisorAndMultiple_data();
    void divisorAndMultiple();
    void smallestFactor_data();
    void smallestFactor();
    void agreesWithDefinitionOnPositivePairs();
    void mathematicallyRightForAnySign();
    void smallestFactorAgreesWithDefinition();
};

// The streamed values must match the column types exactly, in column order. Where lcmFits is
// false, the lcm value is a filler that is not compared.
void DivisorsTest::divisorAndMultiple_data()
{
    QTest::addColumn<qint32>("a");
    QTest::addColumn<qint32>("b");
    QTest::addColumn<qint32>("gcd"); // 0: there is none that fits
    QTest::addColumn<bool>("lcmFits");
    QTest::addColumn<qint32>("lcm");

    QTest::newRow("12 and 18") << 12 << 18 << 6 << true << 36;
    QTest::newRow("zero and 5") << 0 << 5 << 5 << true << 0;
    QTest::newRow("5 and zero") << 5 << 0 << 5 << true << 0;
    QTest::newRow("-4 and 8") << -4 << 8 << 4 << true << 8;
    QTest::newRow("4 and -6") << 4 << -6 << 2 << true << 12;
    QTest::newRow("both negative") << -12 << -18 << 6 << true << 36;
    QTest::newRow("50000 twice, product too big") << 50000 << 50000 << 50000 << true << 50000;
    QTest::newRow("zero and zero") << 0 << 0 << 0 << true << 0;
    // 46340 * 46341 = 2147441940 lies just under 2147483647. The next row's 46341 * 46342 =
    // 2147534622 lies above it.
    QTest::newRow("largest answer") << 46340 << 46341 << 1 << true << 2147441940;
    QTest::newRow("answer just too big") << 46341 << 46342 << 1 << false << 0;
    QTest::newRow("large coprimes") << Int32Max << Int32Max - 1 << 1 << false << 0;
    QTest::newRow("largest with its negative") << -Int32Max << Int32Max << Int32Max << true << Int32Max;
    // The divisor fits although the multiple, 2^31 * 3, does not, so the two results have to be
    // judged separately.
    QTest::newRow("smallest with 6") << Int32Min << 6 << 2 << false << 0;
    QTest::newRow("smallest with half of it") << Int32Min << 1073741824 << 1073741824 << false << 0;
    QTest::newRow("smallest twice: 2^31 has no 32-bit form") << Int32Min << Int32Min << 0 << false << 0;
    // The divisor would be 2^31 and is reported as 0, while the multiple is a genuine 0 that fits.
    QTest::newRow("smallest and zero") << Int32Min << 0 << 0 << true << 0;
    QTest::newRow("1 and largest") << 1 << Int32Max << 1 << true << Int32Max;
}

void DivisorsTest::divisorAndMultiple()
{
    QFETCH(qint32, a);
    QFETCH(qint32, b);
    QFETCH(qint32, gcd);
    QFETCH(bool, lcmFits);
    QFETCH(qint32, lcm);

    QCOMPARE(GreatestCommonDivisor(a, b), gcd);
    QCOMPARE(GreatestCommonDivisor(b, a), gcd);
    const std::optional<qint32> m = LeastCommonMultiple(a, b);
    QCOMPARE(m.has_value(), lcmFits);
    if (lcmFits)
        QCOMPARE(*m, lcm);
    // Comparing the optionals also covers the case where both orders must give nothing.
    QCOMPARE(LeastCommonMultiple(b, a), m);
}

void DivisorsTest::smallestFactor_data()
{
    QTest::addColumn<qint32>("n");
    QTest::addColumn<qint32>("factor");

    QTest::newRow("smallest 32-bit") << Int32Min << 0;
    QTest::newRow("negative") << -12 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("square of 5") << 25 << 5;
    QTest::newRow("square of 7") << 49 << 7;
    QTest::newRow("largest, a prime") << Int32Max << Int32Max;
    QTest::newRow("largest minus one") << Int32Max - 1 << 2;
    QTest::newRow("largest prime below it") << 2147483629 << 2147483629;
    // 46337 * 46337 = 2147117569: a search that stops short of the square root itself would take
    // this for a prime.
    QTest::newRow("square of the largest prime below 2^15.5") << 2147117569 << 46337;
    QTest::newRow("two primes near the square root") << 2146654199 << 46327;
    QTest::newRow("product of two primes, 6k+1 factor") << 7 * 13 * 1000003 << 7;
}

void DivisorsTest::smallestFactor()
{
    QFETCH(qint32, n);
    QFETCH(qint32, factor);
    QCOMPARE(SmallestFactor(n), factor);
}

void DivisorsTest::agreesWithDefinitionOnPositivePairs()
{
    // Products here reach at most 14400, so the slow multiple always exists and can be compared
    // without a check.
    for (qint32 a = 1; a <= 120; ++a) {
        for (qint32 b = 1; b <= 120; ++b) {
            QCOMPARE(GreatestCommonDivisor(a, b), slowGreatestCommonDivisor(a, b));
            QCOMPARE(LeastCommonMultiple(a, b), slowLeastCommonMultiple(a, b));
        }
    }
    // Pairs whose product is near the 32-bit limit.
    for (qint32 a = 46300; a <= 46400; a += 7) {
        for (qint32 b = 46300; b <= 46400; b += 11) {
            QCOMPARE(GreatestCommonDivisor(a, b), slowGreatestCommonDivisor(a, b));
            // Where the product fits, the definition's answer is the answer.
            if (const auto slow = slowLeastCommonMultiple(a, b))
                QCOMPARE(LeastCommonMultiple(a, b), slow);
        }
    }
}

void DivisorsTest::mathematicallyRightForAnySign()
{
    for (qint32 a = -40; a <= 40; ++a) {
        for (qint32 b = -40; b <= 40; ++b) {
            QCOMPARE(GreatestCommonDivisor(a, b), mathGreatestCommonDivisor(a, b));
            // With magnitudes up to 40 a multiple always fits, so an empty result fails here, also
            // for pairs with zero.
            QCOMPARE(LeastCommonMultiple(a, b), std::optional<qint32>(mathLeastCommonMultiple(a, b)));
        }
    }
}

void DivisorsTest::smallestFactorAgreesWithDefinition()
{
    for (qint32 n = -10; n <= 12000; ++n)
        QCOMPARE(SmallestFactor(n), slowSmallestFactor(n));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
KESTRIX_TEST_MAIN(DivisorsTest);
#include "tst_divisors.moc"
