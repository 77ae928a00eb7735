// Find and replace, the occurrence counter and the nesting tool on the
// largest inputs they meet on a keystroke: 1 MB of text, and 10,000 lines of
// C for the nesting tool with the definitions that ship with the program.
#include "nesting.h"
#include "nestingfile.h"
#include "occurrences.h"
#include "replaceall.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype OneMegabyte = 1 << 20;

QString filled(const QString &pattern, qsizetype length)
{
    QString text = pattern.repeated(length / pattern.size() + 1);
    text.truncate(length);
    return text;
}

const QString Prose = QStringLiteral(
    "The quick brown fox jumps over the lazy dog; the dog sleeps on.\r\n"
    "Caf\u00e9 \u00c9t\u00e9 and Stra\u00dfe, twice the THE.\r\n");

void setUp() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

void ReplaceAll_1M(benchmark::State &state)
{
    setUp();
    const QString text = filled(Prose, OneMegabyte);
    for (auto _ : state) {
        QString result = ReplaceAll(text, QStringLiteral("the"), QStringLiteral("a"));
        benchmark::DoNotOptimize(result.constData());
    }
}

// Every character a candidate: the search text matches all but its end.
void ReplaceAll_1M_near_misses(benchmark::State &state)
{
    setUp();
    const QString text(OneMegabyte, u'a');
    const QString find = QStringLiteral("b") + QString(999, u'a');
    for (auto _ : state) {
        QString result = ReplaceAll(text, find, QStringLiteral("x"));
        benchmark::DoNotOptimize(result.constData());
    }
}

void CountText(benchmark::State &state, const QString &text, const QString &find)
{
    setUp();
    for (auto _ : state) {
        QString count = Occurrences::CountText(text, find);
        benchmark::DoNotOptimize(count.constData());
    }
}

void FindNext_1M_last(benchmark::State &state)
{
    setUp();
    const QString text = filled(Prose, OneMegabyte) + QStringLiteral("needle");
    for (auto _ : state) {
        const Occurrences::Step step = Occurrences::FindNext(text, QStringLiteral("NEEDLE"), 1);
        benchmark::DoNotOptimize(step.start);
    }
}

const QString CFunction = QStringLiteral(
    "static int Sign(int x)\r\n"
    "{\r\n"
    "    if (x < 0) {\r\n"
    "        return -1;\r\n"
    "    } else if (x > 0) {\r\n"
    "        switch (x) {\r\n"
    "        case 1:\r\n"
    "            printf(\"one\\n\");\r\n"
    "            break;\r\n"
    "        default:\r\n"
    "            return 1;\r\n"
    "        }\r\n"
    "    }\r\n"
    "    return 0;\r\n"
    "}\r\n"
    "\r\n"); // 16 lines

void IndentByNesting_10k_lines_C(benchmark::State &state)
{
    setUp();
    // The copy that the build puts beside the program.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString folder = QFileInfo(program).dir().filePath(QStringLiteral("../lib/kestrix/nesting"));
    const std::optional<QString> definition =
        TextFile::Read(folder + QStringLiteral("/C and C++.txt"), NestingFile::MaxBytes);
    const NestingFile::Parsed parsed = NestingFile::Parse(definition.value_or(QString()));
    if (!parsed.ok) {
        state.SkipWithError("the C definitions do not read");
        return;
    }
    const QString text = CFunction.repeated(10000 / 16);
    for (auto _ : state) {
        QString result = IndentByNesting(text, parsed.records);
        benchmark::DoNotOptimize(result.constData());
    }
}

} // namespace

BENCHMARK(ReplaceAll_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAll_1M_near_misses)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountText, 1M_words, filled(Prose, OneMegabyte), QStringLiteral("THE"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountText, 1M_100000_occurrences, QStringLiteral("ab ").repeated(100000)
                      + filled(Prose, OneMegabyte - 300000), QStringLiteral("AB"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountText, 1M_near_misses, QString(OneMegabyte, u'a'),
                  QString(999, u'a') + QStringLiteral("b"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FindNext_1M_last)->Unit(benchmark::kMillisecond);
BENCHMARK(IndentByNesting_10k_lines_C)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
