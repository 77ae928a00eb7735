// The date tools read their text on every keystroke and the countdown once a
// second; these are the texts they may be given.
#include "datereading.h"
#include "daycounts.h"
#include "spans.h"

#include <QLocale>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

void BM_Parse(benchmark::State &state, const char *text)
{
    const QString s = QString::fromUtf8(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, UnitedStates));
}
BENCHMARK_CAPTURE(BM_Parse, numeric, "1/3/2004")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Parse, long_form_and_time, "Saturday, January 3, 2004 6:30:15 PM")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Parse, time_before_date, "6:30 PM Saturday, January 3, 2004")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Parse, no_date, "hello")->Unit(benchmark::kMicrosecond);

// The worst text within the length cap: nothing but numbers and separators,
// so every way of splitting off a time is tried.
void BM_ParseLongestNumberRun(benchmark::State &state)
{
    const QString s = QStringLiteral("1:").repeated(DateReading::MaxLength / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, UnitedStates));
}
BENCHMARK(BM_ParseLongestNumberRun)->Unit(benchmark::kMicrosecond);

// Unknown CJK letters make the reader cut words at every place.
void BM_ParseLongestUnspacedWord(benchmark::State &state)
{
    const QLocale japan(QLocale::Japanese, QLocale::Japan);
    const QString s = QString(DateReading::MaxLength - 1, QChar(0x6c34)) + QChar(0x9f8d);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, japan));
}
BENCHMARK(BM_ParseLongestUnspacedWord)->Unit(benchmark::kMicrosecond);

// A word that starts a name of several words ("יום" of "יום רביעי"), over
// and over: each word is joined with the next ones while they can still
// make a name.
void BM_ParseLongestPhrase(benchmark::State &state)
{
    const QLocale israel(QLocale::Hebrew, QLocale::Israel);
    const QString s = QStringLiteral("\u05d9\u05d5\u05dd ").repeated(DateReading::MaxLength / 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, israel));
}
BENCHMARK(BM_ParseLongestPhrase)->Unit(benchmark::kMicrosecond);

// Right-to-left digits, each number followed by a direction mark.
void BM_ParseLongestArabicNumberRun(benchmark::State &state)
{
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    const QString s = QStringLiteral("\u0661\u200f:").repeated(DateReading::MaxLength / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, egypt));
}
BENCHMARK(BM_ParseLongestArabicNumberRun)->Unit(benchmark::kMicrosecond);

void BM_ParseMegabytePaste(benchmark::State &state)
{
    const QString s = QStringLiteral("1/3/2004 ").repeated(1 << 17);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateReading::Parse(s, UnitedStates));
}
BENCHMARK(BM_ParseMegabytePaste)->Unit(benchmark::kMicrosecond);

// A locale other than the last one read builds its word table again.
void BM_ParseSwitchingLocales(benchmark::State &state)
{
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QString s = QStringLiteral("3. Januar 2004");
    bool german = false;
    for (auto _ : state) {
        german = !german;
        benchmark::DoNotOptimize(DateReading::Parse(s, german ? germany : UnitedStates));
    }
}
BENCHMARK(BM_ParseSwitchingLocales)->Unit(benchmark::kMicrosecond);

void BM_CountdownTick(benchmark::State &state)
{
    const QString s = QStringLiteral("12/31/2099 23:59:59");
    const QDateTime now(QDate(2004, 1, 1), QTime(10, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DayCounts::Result(DayCounts::Tool::TimeUntil, s, UnitedStates, now));
}
BENCHMARK(BM_CountdownTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
