// "kestrix run": the whole program started for a one-line answer (with the
// answer from arguments and from standard input), and the throughput of
// streamed transforms, in the process and through the real program's pipes.
// Wall time throughout: a start-up is all of the program's run.
#include "commandio.h"
#include "toolcommands.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Runs the program with the arguments, standard input from `inputFile` (or
// nothing), standard output and error to /dev/null; false when it fails.
bool runProgram(const std::vector<std::string> &arguments, const char *inputFile)
{
    std::vector<char *> argv;
    std::string program = KESTRIX_LINK;
    argv.push_back(program.data());
    std::vector<std::string> words = arguments;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputFile ? inputFile : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray textOf(const char *line, qsizetype bytes)
{
    QByteArray text(line);
    text = text.repeated(bytes / text.size() + 1);
    text.truncate(bytes);
    return text;
}

const char *const Prose = "The quick brown fox jumps over the lazy dog; you hackers fake it, don't you?\n";
const char *const German = "Die Stra\xC3\x9F" "e und Gr\xC3\xBC\xC3\x9F" "e, caf\xC3\xA9 \xC3\x89t\xC3\xA9 und mehr Text.\n";

void startAndAnswer(benchmark::State &state)
{
    for (auto _ : state)
        if (!runProgram({"run", "temperature", "212", "--from", "fahrenheit", "--to", "celsius"}, nullptr))
            state.SkipWithError("the program failed");
}
BENCHMARK(startAndAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

void startAndAnswerALineOfInput(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("line.txt"));
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
    std::fputs("Hello, world\n", file);
    std::fclose(file);
    for (auto _ : state)
        if (!runProgram({"run", "upper"}, path.toLocal8Bit().constData()))
            state.SkipWithError("the program failed");
}
BENCHMARK(startAndAnswerALineOfInput)->Unit(benchmark::kMillisecond)->UseRealTime();

// The streaming of one tool in the process: reading from memory, writing
// nowhere. A `line` of null is one line of the whole size, without a break:
// it must cost what a text of many lines costs, not grow with its square.
void streamInProcess(benchmark::State &state, ToolType type, const char *line)
{
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024); // as the program sets it
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QByteArray input = line ? textOf(line, 16 << 20) : QByteArray(16 << 20, 'a');
    const CommandIo::LineTransform transform = ToolCommands::Find(type)->streamer(ToolCommands::Request());
    for (auto _ : state) {
        qsizetype at = 0;
        const CommandIo::Reader read = [&](char *data, qint64 size, QString *) -> qint64 {
            const qint64 n = qMin<qint64>(size, input.size() - at);
            memcpy(data, input.constData() + at, size_t(n));
            at += n;
            return n;
        };
        const CommandIo::Writer write = [](const QByteArray &bytes, QString *) {
            benchmark::DoNotOptimize(bytes.constData());
            return true;
        };
        if (!CommandIo::Stream(read, write, transform).ok)
            state.SkipWithError("the stream failed");
    }
    state.SetBytesProcessed(state.iterations() * input.size());
}
BENCHMARK_CAPTURE(streamInProcess, upperProse, ToolType::UpperCase, Prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamInProcess, upperGerman, ToolType::UpperCase, German)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamInProcess, lowerProse, ToolType::LowerCase, Prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamInProcess, lowerGerman, ToolType::LowerCase, German)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamInProcess, lineBreaks, ToolType::LineBreaks, Prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamInProcess, upperOneLongLine, ToolType::UpperCase, nullptr)->Unit(benchmark::kMillisecond);

// 100 MB through the real program, from a file to /dev/null.
void streamThroughTheProgram(benchmark::State &state, const char *tool, const char *line)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.txt"));
    const QByteArray input = textOf(line, 100 << 20);
    FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
    std::fwrite(input.constData(), 1, size_t(input.size()), file);
    std::fclose(file);
    for (auto _ : state)
        if (!runProgram({"run", tool}, path.toLocal8Bit().constData()))
            state.SkipWithError("the program failed");
    state.SetBytesProcessed(state.iterations() * input.size());
}
BENCHMARK_CAPTURE(streamThroughTheProgram, upperProse, "upper", Prose)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(streamThroughTheProgram, upperGerman, "upper", German)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(streamThroughTheProgram, lowerGerman, "lower", German)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
