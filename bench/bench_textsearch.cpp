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

// Gives exactly length characters by repeating the pattern and cutting the surplus. For the three
// characters of an opening line and 1 MB: 349526 copies, 1048578 characters, cut by two, so that
// the last line is a lone brace. An empty pattern would divide by zero.
QString filled(const QString &pattern, qsizetype length)
{
    QString text = pattern.repeated(length / pattern.size() + 1);
    text.truncate(length);
    return text;
}

// Each copy holds "the" three times in lower case, once as "The" and once as "THE", and the
// accented letters keep the text from being pure ASCII.
const QString Prose = QStringLiteral(
    "The quick brown fox jumps over the lazy dog; the dog sleeps on.\r\n"
    "Caf\u00e9 \u00c9t\u00e9 and Stra\u00dfe, twice the THE.\r\n");

// Fixes the default locale, so that the machine's own settings do not change what is measured.
void setUp() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

void ReplaceAll_1M(benchmark::State &state)
{
    setUp();
    const QString text = filled(Prose, OneMegabyte);
    for (auto _ : state) {
        // The replacement is shorter than what it replaces, so all text behind a match moves
        // forward.
        QString result = ReplaceAll(text, QStringLiteral("the"), QStringLiteral("a"));
        benchmark::DoNotOptimize(result.constData());
    }
}

// Every character a candidate: the search text matches all but its end.
void ReplaceAll_1M_near_misses(benchmark::State &state)
{
    setUp();
    const QString text(OneMegabyte, u'a');
    // At each place 999 characters agree and the leading b alone differs, which costs the most
    // when comparing from the end.
    const QString find = QStringLiteral("b") + QString(999, u'a');
    for (auto _ : state) {
        QString result = ReplaceAll(text, find, QStringLiteral("x"));
        benchmark::DoNotOptimize(result.constData());
    }
}

// Shared by the three counting cases below; text and search text come ready made, and the answer
// is a string.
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
    // The sought word stands only at the very end, so the search has to pass the whole megabyte
    // first. It is asked for in capitals, while the text has it in small letters.
    const QString text = filled(Prose, OneMegabyte) + QStringLiteral("needle");
    for (auto _ : state) {
        const Occurrences::Step step = Occurrences::FindNext(text, QStringLiteral("NEEDLE"), 1);
        benchmark::DoNotOptimize(step.start);
    }
}

// Braces nest up to three deep, and one line both closes a block and opens the next.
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
    // The path starts from the program's own place, not from the working directory: for
    // /build/bench/x it leads to /build/lib/kestrix/nesting.
    const QString folder = QFileInfo(program).dir().filePath(QStringLiteral("../lib/kestrix/nesting"));
    const std::optional<QString> definition =
        TextFile::Read(folder + QStringLiteral("/C and C++.txt"), NestingFile::MaxBytes);
    // A file that cannot be read is parsed as empty text, which leaves the parser's ok as the one
    // check before the timing.
    const NestingFile::Parsed parsed = NestingFile::Parse(definition.value_or(QString()));
    if (!parsed.ok) {
        state.SkipWithError("the C definitions do not read");
        return;
    }
    // 625 copies of 16 lines give exactly 10,000 lines.
    const QString text = CFunction.repeated(10000 / 16);
    for (auto _ : state) {
        QString result = IndentByNesting(text, parsed.records);
        benchmark::DoNotOptimize(result.constData());
    }
}

// Reading definition files up to the largest size the window opens, whole
// and damaged: one pass, whatever the bytes.
void NestingParse(benchmark::State &state)
{
    const qsizetype size = state.range(0);
    // Whole copies only, so that no record is cut in two. The text may fall short of size by less
    // than one piece: 100 characters hold 7 copies of a 13-character record, 91 in all.
    const auto repeated = [&](const QString &piece) { return piece.repeated(size / piece.size()); };
    QString text;
    switch (state.range(1)) {
    case 0:
        // The label names the case in the report, where the arguments appear as bare numbers.
        state.SetLabel("records");
        text = repeated(QStringLiteral("\"if\",1,\"then\",\"\",#FALSE#\r\n"));
        break;
    case 1:
        state.SetLabel("shortest records");
        text = repeated(QStringLiteral("a,1,,,#TRUE#\n"));
        break;
    case 2:
        state.SetLabel("a field a line, blank lines between");
        // The five fields of a record are spread over lines, with empty ones and one of a single
        // blank between them.
        text = repeated(QStringLiteral("if\r\n\r\n1\r\n \r\nthen\r\n\r\n\"\"\r\n\r\n#FALSE#\r\n\r\n"));
        break;
    case 3:
        state.SetLabel("unclosed quote");
        // The quote is never closed, so the field runs on to the end of the text.
        text = QLatin1Char('"') + QString(size, u'x');
        break;
    case 4:
        state.SetLabel("endless number");
        // Neither a comma nor a line end follows the digits, so the record breaks off inside its
        // second field.
        text = QStringLiteral("\"if\",") + QString(size, u'9');
        break;
    case 5:
        state.SetLabel("blank lines only");
        text = repeated(QStringLiteral(" \t\r\n"));
        break;
    default:
        state.SetLabel("one keyword of the whole size");
        // This record is complete; its length lies in the first field alone.
        text = QString(size, u'k') + QStringLiteral(",1,,,#TRUE#");
        break;
    }
    for (auto _ : state) {
        NestingFile::Parsed parsed = NestingFile::Parse(text);
        benchmark::DoNotOptimize(parsed.records.data());
    }
    // Counts the text as built, since most cases do not come out at exactly size characters.
    state.SetBytesProcessed(state.iterations() * text.size());
}

// Every line of the text is tried against every record: the cost grows with
// both, so the records that all match every line show what a long definition
// costs on 10,000 lines.
void IndentByNesting_records_times_lines(benchmark::State &state)
{
    setUp();
    const QString record = QStringLiteral("\"ab\",2,\"cd\",\"xy\",#TRUE#\r\n");
    // The argument is the number of equal records: 1000 of them against 10,000 lines make ten
    // million tries.
    const NestingFile::Parsed parsed = NestingFile::Parse(record.repeated(state.range(0)));
    const QString text = QStringLiteral("ab cd ef\r\n").repeated(10000);
    for (auto _ : state) {
        QString result = IndentByNesting(text, parsed.records);
        benchmark::DoNotOptimize(result.constData());
    }
}

// Nothing but openings: the indentation grows with the square of the lines
// until the result reaches its cap.
void IndentByNesting_1M_openings(benchmark::State &state)
{
    setUp();
    // The one record opens at a brace and has nothing that closes, so the depth can only grow.
    const NestingFile::Parsed parsed =
        NestingFile::Parse(QStringLiteral("\"{\",1,\"\",\"\",#FALSE#\r\n"));
    // With one more level on each line, the first 1000 lines alone need 0 + 1 + ... + 999 =
    // 499,500 levels of indentation.
    const QString text = filled(QStringLiteral("{\r\n"), OneMegabyte);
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
// The 100,000 short pieces take 300,000 characters and the prose fills the rest, so the total is
// again 1 MB.
BENCHMARK_CAPTURE(CountText, 1M_100000_occurrences, QStringLiteral("ab ").repeated(100000)
                      + filled(Prose, OneMegabyte - 300000), QStringLiteral("AB"))
    ->Unit(benchmark::kMillisecond);
// The mirror image of the near misses for ReplaceAll: here the last character differs, which costs
// the most when comparing from the start.
BENCHMARK_CAPTURE(CountText, 1M_near_misses, QString(OneMegabyte, u'a'),
                  QString(999, u'a') + QStringLiteral("b"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FindNext_1M_last)->Unit(benchmark::kMillisecond);
BENCHMARK(IndentByNesting_10k_lines_C)->Unit(benchmark::kMillisecond);
// Runs with 1, 10, 100 and 1000 records. The multiplier has to be set before Range, which uses it
// at once to work out the steps.
BENCHMARK(IndentByNesting_records_times_lines)->RangeMultiplier(10)->Range(1, 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IndentByNesting_1M_openings)->Unit(benchmark::kMillisecond);
// Two sizes by seven cases give 14 runs; case 6 is the default branch of the switch. A new case
// needs its number added to the range here.
BENCHMARK(NestingParse)
    ->ArgsProduct({{NestingFile::MaxBytes / 16, NestingFile::MaxBytes}, benchmark::CreateDenseRange(0, 6, 1)})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
