// What a megabyte costs the interface thread on its way to a tool, measured
// in the thread's processor time against a lone plain Qt box doing the plain
// thing with the same text, in the same run (offscreen):
//  - Paste_1M: Ctrl+V of 1 MB of lines into the tool search box of the real
//    main window, and the offers that follow, against Ctrl+V into a lone
//    one-line box;
//  - Send_1M: a 1 MB result sent on from "Upper Case" into a new "Lower Case"
//    window (its opening, placing and the input taking the text), against a
//    lone multi-line box shown with the same text.
// Prints ours_cpu_ms, lone_cpu_ms and extra_cpu_ms per step.
#include "mainwindow.h"
#include "openwindows.h"
#include "programfolder.h"
#include "sendto.h"
#include "startup.h"
#include "toolareas.h"
#include "toolwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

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
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &release);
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ToolAreas::RegisterAll();
    benchmark::RegisterBenchmark("Paste_1M", Paste_1M)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("Send_1M", Send_1M)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
