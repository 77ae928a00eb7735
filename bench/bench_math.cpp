// The integer tools recompute on every keystroke; these are their largest
// inputs.
#include "bases.h"
#include "integertools.h"

#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

void BM_PrimeFactors(benchmark::State &state, const char *number)
{
    // The string is built before the loop, so only the call on it is timed.
    const QString text = QString::fromLatin1(number);
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegerTools::PrimeFactors(text));
}
// This is 2^31 - 1, the largest qint32 and a prime: it has no divisor up to 46340, the whole part
// of its square root.
BENCHMARK_CAPTURE(BM_PrimeFactors, largest_prime_2147483647, "2147483647")->Unit(benchmark::kMicrosecond);
// One less than that prime, yet made of small factors: 2 * 3 * 3 * 7 * 11 * 31 * 151 * 331.
BENCHMARK_CAPTURE(BM_PrimeFactors, composite_2147483646, "2147483646")->Unit(benchmark::kMicrosecond);
// Two primes just below the square root: the longest search that ends in a factor.
BENCHMARK_CAPTURE(BM_PrimeFactors, semiprime_46327x46337, "2146654199")->Unit(benchmark::kMicrosecond);

void BM_SmallestFactorOfLargestPrime(benchmark::State &state)
{
    qint32 n = 2147483647;
    for (auto _ : state) {
        // The compiler must take n as changed here, so it cannot work out the call once for a
        // known constant and reuse the answer.
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(IntegerTools::SmallestFactor(n));
    }
}
BENCHMARK(BM_SmallestFactorOfLargestPrime)->Unit(benchmark::kMicrosecond);

// Consecutive Fibonacci numbers are Euclid's slowest case.
void BM_GreatestCommonDivisorLargeCoprimes(benchmark::State &state)
{
    // The 46th and 45th Fibonacci numbers; the 47th, 2971215073, no longer fits a qint32. Each
    // remainder is just the next one down: 1836311903 % 1134903170 = 701408733.
    qint32 a = 1836311903, b = 1134903170;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(IntegerTools::GreatestCommonDivisor(a, b));
    }
}
BENCHMARK(BM_GreatestCommonDivisorLargeCoprimes)->Unit(benchmark::kMicrosecond);

void BM_LeastCommonMultipleLargeCoprimes(benchmark::State &state)
{
    // Without a common factor the multiple is the whole product, about 2.08 * 10^18: too big for
    // 32 bits, but within 64.
    qint32 a = 1836311903, b = 1134903170;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(IntegerTools::LeastCommonMultiple(a, b));
    }
}
BENCHMARK(BM_LeastCommonMultipleLargeCoprimes)->Unit(benchmark::kMicrosecond);

void BM_CommonText(benchmark::State &state, IntegerTools::CommonKind kind)
{
    // Sets the default for the whole process, and it stays set for the benchmarks that run
    // afterwards.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Neighbouring numbers share no factor but 1, so their least common multiple is their product,
    // 4611686011984936962.
    const QString first = QStringLiteral("2147483647");
    const QString second = QStringLiteral("2147483646");
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegerTools::CommonText(first, second, kind));
}
BENCHMARK_CAPTURE(BM_CommonText, gcf_large_coprimes, IntegerTools::CommonKind::Factor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CommonText, lcm_large_coprimes, IntegerTools::CommonKind::Multiple)->Unit(benchmark::kMicrosecond);

// An all-zero text runs the 16-bit cycle counter to its limit.
void BM_HappyAllZeros(benchmark::State &state)
{
    const QString text = QStringLiteral("0");
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegerTools::HappyText(text));
}
BENCHMARK(BM_HappyAllZeros)->Unit(benchmark::kMicrosecond);

void BM_ConvertLargestToBase2(benchmark::State &state)
{
    // In base 2 this is 31 ones.
    const QString text = QStringLiteral("2147483647");
    for (auto _ : state)
        benchmark::DoNotOptimize(Bases::ConvertBase(text, 10, 2));
}
BENCHMARK(BM_ConvertLargestToBase2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
