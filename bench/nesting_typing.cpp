// What one typed key costs in the Nesting Tool, against the same key in a lone
// plain-text box holding the same text, timed in the same run, key by key in
// turn, by the interface thread's processor time (CLOCK_THREAD_CPUTIME_ID).
// Each key is a press and release sent to the input box, followed by the
// event-loop passes that recompute and repaint.
//
// Cases: two hostile definitions a user can be handed (87,381 records with
// empty keywords, one record whose keyword is nearly 1 MiB), each with a
// 60-line input; records whose required texts no line holds; keywords
// nested in one another ("a", "aa", ... to the size cap) with 60 lines of
// 4,000 a's, where each position ends an occurrence of every keyword shorter
// than the line before it; keywords "b", "ab", "aab", ... with 60 lines in
// which the break before "b" cuts the first occurrence of all of them;
// records of required texts no line holds, with 60 lines that 3,000 other
// keywords break into 3,000 pieces each; and the shipped C definition on 1 MB
// of C.
// Prints per key: window_cpu_ms, lone_cpu_ms and extra_cpu_ms (their
// difference), and load_cpu_ms: loading the definition and indenting the
// whole input once. The FiftyWindows cases open fifty windows with the same
// definition, as a layout may, and print the memory each adds
// (mib_per_window) and its load time.
#include "nestingwindow.h"
#include "programfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include "benchtyping.h"

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using BenchTyping::threadCpuNs;
using BenchTyping::settle;
using BenchTyping::sendKey;
using BenchTyping::typeOneKey;

constexpr qsizetype OneMebibyte = 1 << 20;

// The caret in the middle of a line in the middle of the text.
void placeCaret(QPlainTextEdit *box)
{
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    const QTextBlock middle = box->document()->findBlockByNumber(box->document()->blockCount() / 2);
    cursor.setPosition(middle.position() + middle.length() / 2);
    box->setTextCursor(cursor);
}

// C source of ordinary shape, LF-separated as a widget holds it: functions
// with loops, branches and a switch, each named apart.
QString cSource(qsizetype length)
{
    const QString function = QStringLiteral(
        "static int f%1(int x, struct item *p)\n"
        "{\n"
        "    int total = 0;\n"
        "    for (int i = 0; i < x; ++i) {\n"
        "        if (p->v[i] > %1) {\n"
        "            total += p->v[i];\n"
        "        } else {\n"
        "            total -= 1; /* below the mark */\n"
        "        }\n"
        "    }\n"
        "    switch (x) {\n"
        "    case 1:\n"
        "        return total;\n"
        "    default:\n"
        "        break;\n"
        "    }\n"
        "    return total;\n"
        "}\n\n");
    QString text;
    text.reserve(length + function.size() + 16);
    for (int n = 0; text.size() < length; ++n)
        text += function.arg(n);
    text.truncate(length);
    return text;
}

// The first `lines` lines of the C source.
QString cLines(int lines)
{
    QString text = cSource(64 * 1024);
    qsizetype at = 0;
    for (int i = 0; i < lines; ++i)
        at = text.indexOf(u'\n', at) + 1;
    text.truncate(at - 1);
    return text;
}

QByteArray emptyKeywords()
{
    // 12 bytes a record: an unquoted empty keyword and empty texts.
    return QByteArray(",2,,,#TRUE#\n").repeated(OneMebibyte / 12);
}

QByteArray longKeyword()
{
    const QByteArray tail = "\",1,\"\",\"\",#FALSE#\r\n";
    return '"' + QByteArray(OneMebibyte - 1 - tail.size(), 'k') + tail;
}

// Records that all look for a letter in every line, each with a required
// text that no line holds.
QByteArray requiredTexts()
{
    QByteArray definition;
    for (int n = 0; definition.size() < OneMebibyte - 32; ++n)
        definition += "e,1,zq" + QByteArray::number(n) + ",,#FALSE#\n";
    return definition;
}

// Keywords each one letter longer than the one before ("a", "aa", ...), as
// many as the size cap holds.
QByteArray nestedKeywords()
{
    QByteArray definition;
    for (int n = 1; definition.size() + n + 16 < OneMebibyte; ++n)
        definition += '"' + QByteArray(n, 'a') + "\",1,,,#FALSE#\n";
    return definition;
}

// 3,000 keywords that each break a line once ("k0000", "k0001", ...), then
// records like requiredTexts(): a line holding all the keywords, each followed
// by an "e", is broken into 3,000 pieces, in each of which every "e" record
// could be tried.
QByteArray piecesAndRequiredTexts()
{
    QByteArray definition;
    for (int k = 0; k < 3000; ++k)
        definition += 'k' + QByteArray::number(k).rightJustified(4, '0') + ",2,,,#FALSE#\n";
    for (int n = 0; definition.size() < OneMebibyte - 32; ++n)
        definition += "e,1,zq" + QByteArray::number(n) + ",,#FALSE#\n";
    return definition;
}

// "b", then "ab", "aab", ... as many as the size cap holds.
QByteArray cutKeywords()
{
    QByteArray definition = "b,1,,,#FALSE#\n";
    for (int n = 1; definition.size() + n + 17 < OneMebibyte; ++n)
        definition += '"' + QByteArray(n, 'a') + "b\",1,,,#FALSE#\n";
    return definition;
}

QByteArray shipped(const char *name)
{
    QFile file(QStringLiteral(KESTRIX_SOURCE_DIR "/resources/nesting/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    return file.readAll();
}

enum class Input { CLines, BigC, LongLines, CutLines, PieceLines };

// Lines long enough that listing every occurrence of nested keywords in
// them would cost millions of steps.
QString longLines(int lines)
{
    return QStringList(lines, QString(4000, u'a')).join(u'\n');
}

// Lines where the break before "b" cuts the first occurrence of every
// keyword of cutKeywords(), whose next one stands 10,000 characters on.
QString cutLines(int lines)
{
    const QString run = QString(1427, u'a') + u'b';
    return QStringList(lines, run + QString(10000, u'x') + run).join(u'\n');
}

// Lines holding the keywords of piecesAndRequiredTexts() in turn, each
// followed by " e ".
QString pieceLines(int lines)
{
    QString line;
    for (int k = 0; k < 3000; ++k)
        line += u"k%1 e "_s.arg(k, 4, 10, QChar(u'0'));
    return QStringList(lines, line).join(u'\n');
}

// Makes `program` the program folder with `definition` its one nesting
// definition.
void useDefinition(const QTemporaryDir &program, const QByteArray &definition)
{
    QDir(program.path()).mkdir(QStringLiteral("nesting"));
    QFile file(program.filePath(QStringLiteral("nesting/Case.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(definition) < 0)
        qFatal("cannot write the definition");
    file.close();
    ProgramFolder::SetPath(program.path());
}

void typing(benchmark::State &state, QByteArray (*definition)(), Input kind)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir program;
    useDefinition(program, definition());

    const int lines = qEnvironmentVariableIntValue("KESTRIX_BENCH_LINES");
    const QString text = kind == Input::BigC       ? cSource(1000000)
                         : kind == Input::LongLines ? longLines(lines > 0 ? lines : 60)
                         : kind == Input::CutLines  ? cutLines(lines > 0 ? lines : 60)
                         : kind == Input::PieceLines ? pieceLines(lines > 0 ? lines : 60)
                                                    : cLines(lines > 0 ? lines : 60);
    auto window = std::make_unique<NestingWindow>();
    window->SetWindowType(16);
    window->resize(800, 600);
    auto *input = window->findChild<QPlainTextEdit *>(QStringLiteral("txtFrom"));
    window->show();
    settle();
    input->setPlainText(text);
    settle();
    double cpu = threadCpuNs();
    window->FillNestingList();
    settle();
    const double loadNs = threadCpuNs() - cpu;
    if (window->Records().isEmpty())
        qFatal("the definition did not load");

    QPlainTextEdit lone;
    lone.resize(input->size());
    lone.show();
    lone.setPlainText(text);
    settle();
    placeCaret(input);
    placeCaret(&lone);
    settle();

    double windowCpuNs = 0;
    double loneCpuNs = 0;
    bool letter = true;
    for (auto _ : state) {
        cpu = threadCpuNs();
        typeOneKey(input, letter);
        settle();
        windowCpuNs += threadCpuNs() - cpu;

        cpu = threadCpuNs();
        typeOneKey(&lone, letter);
        settle();
        loneCpuNs += threadCpuNs() - cpu;
        letter = !letter;
    }

    const auto perKey = benchmark::Counter::kAvgIterations;
    state.counters["window_cpu_ms"] = benchmark::Counter(windowCpuNs / 1e6, perKey);
    state.counters["lone_cpu_ms"] = benchmark::Counter(loneCpuNs / 1e6, perKey);
    state.counters["extra_cpu_ms"] = benchmark::Counter((windowCpuNs - loneCpuNs) / 1e6, perKey);
    state.counters["load_cpu_ms"] = loadNs / 1e6;
    ProgramFolder::SetPath(QString());
}

QByteArray cDefinition() { return shipped("C and C++.txt"); }

// The resident memory of the process in MiB.
double residentMib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1 << 20) : 0;
}

// Fifty windows with the same definition loaded, as a layout reopens them:
// the memory each one adds, and the processor time each load takes.
void windows(benchmark::State &state, QByteArray (*definition)())
{
    QTemporaryDir program;
    useDefinition(program, definition());
    constexpr int count = 50;
    double mibPerWindow = 0;
    double cpuMsPerWindow = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<NestingWindow>> open;
        const double before = residentMib();
        const double cpu = threadCpuNs();
        for (int i = 0; i < count; ++i) {
            open.push_back(std::make_unique<NestingWindow>());
            open.back()->SetWindowType(16);
            open.back()->FillNestingList();
            if (open.back()->Records().isEmpty())
                qFatal("the definition did not load");
        }
        cpuMsPerWindow = (threadCpuNs() - cpu) / 1e6 / count;
        mibPerWindow = (residentMib() - before) / count;
    }
    state.counters["mib_per_window"] = mibPerWindow;
    state.counters["load_cpu_ms_per_window"] = cpuMsPerWindow;
    ProgramFolder::SetPath(QString());
}

} // namespace

int main(int argc, char **argv)
{
    BenchTyping::offscreenUnlessSet();
    QApplication app(argc, argv);
    // Keys per case; KESTRIX_BENCH_KEYS changes it (and KESTRIX_BENCH_LINES
    // the 60 lines), for a build where a key costs seconds.
    const int keys = qEnvironmentVariableIntValue("KESTRIX_BENCH_KEYS");
    for (auto *b : {benchmark::RegisterBenchmark("EmptyKeywords_60lines", typing, emptyKeywords, Input::CLines),
                    benchmark::RegisterBenchmark("LongKeyword_60lines", typing, longKeyword, Input::CLines),
                    benchmark::RegisterBenchmark("RequiredTexts_60lines", typing, requiredTexts, Input::CLines),
                    benchmark::RegisterBenchmark("NestedKeywords_60longLines", typing, nestedKeywords,
                                                 Input::LongLines),
                    benchmark::RegisterBenchmark("CutKeywords_60longLines", typing, cutKeywords,
                                                 Input::CutLines),
                    benchmark::RegisterBenchmark("RequiredTexts_60linesOf3000pieces", typing,
                                                 piecesAndRequiredTexts, Input::PieceLines),
                    benchmark::RegisterBenchmark("ShippedC_1MB", typing, cDefinition, Input::BigC)})
        b->Iterations(keys > 0 ? keys : 40)->Unit(benchmark::kMillisecond);
    for (auto *b : {benchmark::RegisterBenchmark("FiftyWindows_LongKeyword", windows, longKeyword),
                    benchmark::RegisterBenchmark("FiftyWindows_RequiredTexts", windows, requiredTexts),
                    benchmark::RegisterBenchmark("FiftyWindows_NestedKeywords", windows, nestedKeywords)})
        b->Iterations(1)->Unit(benchmark::kMillisecond);
    return BenchTyping::runBenchmarks(argc, argv);
}
