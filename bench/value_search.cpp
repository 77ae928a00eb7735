// What a megabyte costs the interface thread on its way to a tool, measured
// in the thread's processor time against a lone plain Qt box doing the plain
// thing with the same text, in the same run (offscreen):
//  - Paste_1M: Ctrl+V of 1 MB of lines into the tool search box of the real
//    main window, and the offers that follow, against Ctrl+V into a lone
//    one-line box;
//  - Send_1M: a 1 MB result sent on from "Upper Case" into a new "Lower Case"
//    window (its opening, placing and the input taking the text), against a
//    lone multi-line box shown with the same text.
// Prints ours_cpu_ms, lone_cpu_ms and extra_cpu_ms per step. And
//  - Values_from_the_keyboard: Ctrl+K, one value of each kind typed key by
//    key, Enter, and the window that opens showing its result; per value, in
//    wall-clock and processor time (row_ms, row_cpu_ms).
#include "mainwindow.h"
#include "openwindows.h"
#include "programfolder.h"
#include "sendto.h"
#include "startup.h"
#include "toolareas.h"
#include "toolwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchtyping.h"

#include <ctime>

namespace {

using BenchTyping::threadCpuNs;
using BenchTyping::settle;

QString lines(qsizetype length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("line %1 of a long text that goes on to a megabyte\n").arg(i);
    text.truncate(length);
    return text;
}

void pasteKey(QWidget *box)
{
    BenchTyping::sendKey(box, Qt::Key_V, QString(), Qt::ControlModifier);
}

void report(benchmark::State &state, double ours, double lone)
{
    const auto perStep = benchmark::Counter::kAvgIterations;
    state.counters["ours_cpu_ms"] = benchmark::Counter(ours / 1e6, perStep);
    state.counters["lone_cpu_ms"] = benchmark::Counter(lone / 1e6, perStep);
    state.counters["extra_cpu_ms"] = benchmark::Counter((ours - lone) / 1e6, perStep);
}

void Paste_1M(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::SetPath(folder.path());
    auto main = Startup::Start();
    settle();
    QGuiApplication::clipboard()->setText(lines(1 << 20));
    QLineEdit lone;
    lone.show();
    settle();

    double ours = 0;
    double alone = 0;
    for (auto _ : state) {
        main->FocusToolFilter();
        main->ToolFilter()->clear();
        settle();
        double cpu = threadCpuNs();
        pasteKey(main->ToolFilter());
        settle();
        ours += threadCpuNs() - cpu;

        lone.clear();
        settle();
        cpu = threadCpuNs();
        pasteKey(&lone);
        settle();
        alone += threadCpuNs() - cpu;
    }
    report(state, ours, alone);
}

void Send_1M(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::SetPath(folder.path());
    auto main = Startup::Start();
    const QString big = lines(1 << 20);
    ToolWindow *upper = main->OpenTool(QStringLiteral("text-upper"));
    upper->findChild<QPlainTextEdit *>(QStringLiteral("txtFrom"))->setPlainText(big);
    settle();

    double ours = 0;
    double alone = 0;
    for (auto _ : state) {
        double cpu = threadCpuNs();
        SendTo::SendMainResult(upper); // to the first tool offered: Lower Case
        settle();
        ours += threadCpuNs() - cpu;
        state.PauseTiming();
        ToolWindow *sent = main->OpenToolWindows().Windows().last();
        if (sent != upper)
            delete sent->SubWindow();
        settle();
        state.ResumeTiming();

        cpu = threadCpuNs();
        {
            QPlainTextEdit lone;
            lone.setPlainText(big.toUpper());
            lone.show();
            settle();
        }
        alone += threadCpuNs() - cpu;
    }
    report(state, ours, alone);
}

void Values_from_the_keyboard(benchmark::State &state)
{
    QTemporaryDir folder;
    ProgramFolder::SetPath(folder.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto main = Startup::Start();
    settle();
    const QStringList values{"#FF8800", "cornflowerblue", "1/3/2004 6:00 PM",
                             "2004-01-03 to 2004-03-03", "0x1F", "12, 18", "1011",
                             "12 km in mi", "212 \u00b0F", "hello, world"};
    double cpuNs = 0;
    double wallNs = 0;
    int rows = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        for (const QString &value : values) {
            const double cpu = threadCpuNs();
            clock.start();
            QKeyEvent ctrlK(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
            QCoreApplication::sendEvent(main->ToolFilter(), &ctrlK);
            settle();
            for (const QChar c : value) {
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(main->ToolFilter(), &key);
                settle();
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(main->ToolFilter(), &enter);
            settle();
            wallNs += double(clock.nsecsElapsed());
            cpuNs += threadCpuNs() - cpu;
            ++rows;
            state.PauseTiming();
            main->CloseAll();
            settle();
            state.ResumeTiming();
        }
    }
    state.counters["row_ms"] = wallNs / rows / 1e6;
    state.counters["row_cpu_ms"] = cpuNs / rows / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    BenchTyping::offscreenUnlessSet();
    // The tools the runs open are remembered in settings of their own, never
    // in the real user's list of recent tools.
    QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    ToolAreas::RegisterAll();
    benchmark::RegisterBenchmark("Paste_1M", Paste_1M)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Send_1M", Send_1M)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Values_from_the_keyboard", Values_from_the_keyboard)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return BenchTyping::runBenchmarks(argc, argv);
}
