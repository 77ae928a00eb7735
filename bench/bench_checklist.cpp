// Reading and writing checklist files, from a few tasks up to the largest file
// the reader accepts, and damaged files of that size: reading must stay
// linear in the size whatever the bytes.
#include "checklist.h"
#include "checklistfile.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A list of `tasks` tasks, ten under each parent, written as the program
// writes it.
QList<ChecklistFile::Task> sampleTasks(int tasks)
{
    QList<ChecklistFile::Task> list;
    list.reserve(tasks);
    list.append({"K0", "Moving house", "Part", "", true});
    for (int i = 1; i < tasks; ++i)
        list.append({Checklist::KeyFor(i), QStringLiteral("Task number %1, with a comma").arg(i),
                     i % 3 ? "False" : "True", Checklist::KeyFor((i - 1) / 10), i % 2 == 0});
    return list;
}

QString sampleFile(qsizetype bytes)
{
    // About 60 characters a task.
    return ChecklistFile::Format(sampleTasks(int(bytes / 60)));
}

void parseWhole(benchmark::State &state)
{
    const QString text = sampleFile(state.range(0));
    for (auto _ : state) {
        auto content = ChecklistFile::Parse(text);
        benchmark::DoNotOptimize(content);
        if (!content.error.isEmpty())
            state.SkipWithError("sample did not read");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// Damaged files of the given size: one unclosed quote, nothing but commas, a
// count far beyond the records, one endless line of blanks.
void parseDamaged(benchmark::State &state)
{
    const qsizetype size = state.range(0);
    QString text;
    switch (state.range(1)) {
    case 0:
        text = "1\r\n\"" + QString(size, 'x');
        break;
    case 1:
        text = "2000000000\r\n" + QString(size, ',');
        break;
    case 2: {
        const QString records = sampleFile(size);
        text = "2000000000\r\n" + records.mid(records.indexOf('\n') + 1);
        break;
    }
    default:
        text = "3\r\n" + QString(size, ' ');
        break;
    }
    for (auto _ : state) {
        auto content = ChecklistFile::Parse(text);
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The most work a byte can ask for: the shortest task lines there are
// (unquoted, empty fields), one key as long as the file, and one key of
// nothing but digits.
void parseHardest(benchmark::State &state)
{
    const qsizetype size = state.range(0);
    QString text;
    switch (state.range(1)) {
    case 0: {
        const qsizetype tasks = size / 16;
        text.reserve(size + 64);
        text = QString::number(tasks) + "\r\nK0,,,,#TRUE#\r\n";
        for (qsizetype i = 1; i < tasks; ++i)
            text += QStringLiteral("K%1,,,K0,#TRUE#\r\n").arg(i);
        break;
    }
    case 1:
        text = "1\r\n\"K" + QString(size, 'x') + "\",\"\",\"False\",\"\",#TRUE#\r\n";
        break;
    default:
        text = "1\r\n\"K" + QString(size, '7') + "\",\"\",\"False\",\"\",#TRUE#\r\n";
        break;
    }
    for (auto _ : state) {
        auto content = ChecklistFile::Parse(text);
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void format(benchmark::State &state)
{
    const auto tasks = sampleTasks(int(state.range(0) / 60));
    qsizetype written = 0;
    for (auto _ : state) {
        const QString text = ChecklistFile::Format(tasks);
        written = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * written);
}

} // namespace

BENCHMARK(parseWhole)->Arg(4 << 10)->Arg(1 << 20)->Arg(4 << 20)->Arg(16 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseDamaged)
    ->ArgsProduct({{1 << 20, 16 << 20}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(parseHardest)
    ->ArgsProduct({{1 << 20, 16 << 20}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(format)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
