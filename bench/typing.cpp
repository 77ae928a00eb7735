// What one typed key costs in a text conversion window holding a big text,
// against the same key in a lone plain-text box holding the same text, timed
// in the same run, key by key in turn. Each key is a press and release sent to
// the input box, followed by the event-loop passes that recompute and repaint.
// Prints per window and per key: window_ms, lone_ms and extra_ms (their
// difference) in wall-clock time, the same in the thread's processor time
// (*_cpu_ms, which other programs on a busy machine disturb less), and
// burst10_*_ms, what ten keys that arrive together cost in each box, and
// shown_after_pause_ms, the time the result box takes to catch up once typing
// pauses (next to nothing where the result is shown at once).
#include "textconversionwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QThread>

#include <benchmark/benchmark.h>

#include "benchtyping.h"

#include <ctime>
#include <memory>

namespace {

using BenchTyping::threadCpuNs;
using BenchTyping::settle;
using BenchTyping::sendKey;
using BenchTyping::typeOneKey;

constexpr qsizetype OneMegabyte = 1 << 20;
constexpr qsizetype Limit = 10000;

// Ordinary lines of prose, 40 to 80 characters each, LF-separated as a
// widget holds them.
QString ordinaryLines(qsizetype length)
{
    static const char *const words[] = {
        "the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "and", "a",
        "window", "holds", "text", "typed", "by", "user", "every", "line", "of",
        "ordinary", "prose", "with", "some", "longer", "words", "between", "them", "is", "it"};
    QString text;
    text.reserve(length + 100);
    quint32 seed = 12345;
    qsizetype lineStart = 0;
    const qsizetype wordCount = sizeof words / sizeof *words;
    while (text.size() < length) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype lineLength = text.size() - lineStart;
        const qsizetype wanted = 40 + (seed >> 16) % 41;
        if (lineLength >= wanted) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            continue;
        }
        if (lineLength > 0)
            text += QLatin1Char(' ');
        text += QLatin1String(words[(seed >> 8) % wordCount]);
    }
    text.truncate(length);
    return text;
}

// At most `length` characters where a line break counts two, as the input
// limit counts them.
QString withinLimit(QString text, qsizetype length)
{
    while (text.size() + text.count(QLatin1Char('\n')) > length)
        text.chop(1);
    return text;
}

// Lets any result that waits for a pause in typing be shown.
void settleAfterPause()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// The caret in the middle of a line in the middle of the text.
void placeCaret(QPlainTextEdit *box)
{
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(box->document()->characterCount() / 2));
    box->setTextCursor(cursor);
}

void typing(benchmark::State &state, int type, bool ticked, qsizetype length)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text =
        length > Limit ? ordinaryLines(length) : withinLimit(ordinaryLines(length), length);
    const QSize size(800, 600);

    auto window = std::make_unique<TextConversionWindow>();
    window->SetWindowType(type);
    window->resize(size);
    auto *input = window->findChild<QPlainTextEdit *>(QStringLiteral("txtFrom"));
    auto *result = window->findChild<QPlainTextEdit *>(QStringLiteral("txtTo"));
    window->findChild<QCheckBox *>(QStringLiteral("chkReverse"))->setChecked(ticked);
    window->show();
    settle();

    QPlainTextEdit lone;
    lone.resize(input->size());
    lone.show();
    settle();

    input->setPlainText(text);
    lone.setPlainText(text);
    placeCaret(input);
    placeCaret(&lone);
    settleAfterPause();

    double windowNs = 0;
    double loneNs = 0;
    double windowCpuNs = 0;
    double loneCpuNs = 0;
    // Taking a character back first keeps a text at the limit within it.
    bool letter = false;
    QElapsedTimer clock;
    for (auto _ : state) {
        double cpu = threadCpuNs();
        clock.start();
        typeOneKey(input, letter);
        settle();
        windowNs += double(clock.nsecsElapsed());
        windowCpuNs += threadCpuNs() - cpu;

        cpu = threadCpuNs();
        clock.start();
        typeOneKey(&lone, letter);
        settle();
        loneNs += double(clock.nsecsElapsed());
        loneCpuNs += threadCpuNs() - cpu;
        letter = !letter;
    }

    // Bursts of ten keys that arrive together, each followed by the passes
    // of the event loop: ten characters taken back, then ten typed.
    constexpr int Bursts = 10;
    double burstNs[2] = {0, 0};
    QPlainTextEdit *boxes[2] = {input, &lone};
    for (int burst = 0; burst < Bursts; ++burst) {
        for (int b = 0; b < 2; ++b) {
            clock.start();
            for (int key = 0; key < 10; ++key)
                typeOneKey(boxes[b], burst % 2 == 1);
            settle();
            burstNs[b] += double(clock.nsecsElapsed());
        }
    }

    // One more key, then the pause: how long the result box takes to catch up
    // once the timer that waits for the pause has fired.
    typeOneKey(input, letter);
    settle();
    QThread::msleep(1000);
    const double cpu = threadCpuNs();
    clock.start();
    settle();
    const double catchUpNs = double(clock.nsecsElapsed());
    const double catchUpCpuNs = threadCpuNs() - cpu;
    benchmark::DoNotOptimize(result->document()->characterCount());

    const auto perKey = benchmark::Counter::kAvgIterations;
    state.counters["window_ms"] = benchmark::Counter(windowNs / 1e6, perKey);
    state.counters["lone_ms"] = benchmark::Counter(loneNs / 1e6, perKey);
    state.counters["extra_ms"] = benchmark::Counter((windowNs - loneNs) / 1e6, perKey);
    state.counters["window_cpu_ms"] = benchmark::Counter(windowCpuNs / 1e6, perKey);
    state.counters["lone_cpu_ms"] = benchmark::Counter(loneCpuNs / 1e6, perKey);
    state.counters["extra_cpu_ms"] = benchmark::Counter((windowCpuNs - loneCpuNs) / 1e6, perKey);
    state.counters["burst10_window_ms"] = burstNs[0] / Bursts / 1e6;
    state.counters["burst10_lone_ms"] = burstNs[1] / Bursts / 1e6;
    state.counters["shown_after_pause_ms"] = catchUpNs / 1e6;
    state.counters["shown_after_pause_cpu_ms"] = catchUpCpuNs / 1e6;
}

struct Case
{
    const char *name;
    int type;
    bool ticked;
    qsizetype length;
};

const Case Cases[] = {
    // Windows without an input limit, 1 MB of ordinary lines.
    {"UpperCase_1M", 0, true, OneMegabyte},
    {"LowerCase_1M", 1, true, OneMegabyte},
    {"Statistics_1M", 5, true, OneMegabyte},
    {"HtmlToLineBreaks_1M", 10, true, OneMegabyte},
    {"LineBreaksToHtml_1M", 10, false, OneMegabyte},
    {"ForumCodeToHtml_1M", 15, true, OneMegabyte},
    {"HtmlToForumCode_1M", 15, false, OneMegabyte},
    // Windows with the input limit, at 10,000 characters.
    {"Reverse_10k", 2, true, Limit},
    {"ReversedCode_10k", 6, true, Limit},
    {"TextToLeet_10k", 7, false, Limit},
    {"TextToNumbers_10k", 8, false, Limit},
    {"PigLatin_10k", 9, true, Limit - 1}, // the appended space makes 10,000
    {"TextToCodes_10k", 13, false, Limit},
};

} // namespace

int main(int argc, char **argv)
{
    BenchTyping::offscreenUnlessSet();
    QApplication app(argc, argv);
    for (const Case &c : Cases)
        benchmark::RegisterBenchmark(c.name, typing, c.type, c.ticked, c.length)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return BenchTyping::runBenchmarks(argc, argv);
}
