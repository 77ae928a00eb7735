// What a window's sizes cost the interface thread: measuring one window's
// minimum and opening size (the first window of each tool), and opening a
// window from the tree as a whole, where a window of its tool has been
// measured before, against the floor of a lone text box shown in the same
// run. Google Benchmark's CPU column is the thread's CPU time.
// Runs offscreen unless told otherwise.
#include "mainwindow.h"
#include "programfolder.h"
#include "startup.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "windowfit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One tool of each window class, and the colour window (the most controls).
const char *const Tools[] = {"text-upper", "text-replace", "text-occurence", "prog-nesting",
                             "sci-speed",  "math-polar",   "math-lcm",       "math-prime",
                             "math-bases", "math-happy",   "prog-color",     "prog-binary",
                             "prog-keycodes", "cal-weekday", "cal-timebetween", "misc-list"};

MainWindow *mainWindow()
{
    static QTemporaryDir folder;
    static std::unique_ptr<MainWindow> main = [] {
        ProgramFolder::SetPath(folder.path());
        ToolAreas::RegisterAll();
        // The nesting tool wants a definition, or it says so and closes.
        QDir(folder.path()).mkpath(QStringLiteral("nesting"));
        QFile braces(folder.filePath(QStringLiteral("nesting/Braces.txt")));
        if (braces.open(QIODevice::WriteOnly))
            braces.write("\"{\",1,\"\",\"\",#FALSE#\r\n\"}\",-1,\"\",\"\",#FALSE#\r\n");
        return Startup::Start();
    }();
    return main.get();
}

void BM_MeasureWindow(benchmark::State &state, const char *key)
{
    MainWindow *main = mainWindow();
    ToolWindow *window = main->OpenTool(QLatin1String(key));
    QCoreApplication::processEvents();
    const QSize reference = window->size();
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowFit::MeasureNow(window, reference));
    window->SubWindow()->close();
    QCoreApplication::processEvents();
}

void BM_OpenWindow(benchmark::State &state, const char *key)
{
    MainWindow *main = mainWindow();
    main->OpenTool(QLatin1String(key))->SubWindow()->close(); // measured once
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ToolWindow *window = main->OpenTool(QLatin1String(key));
        state.PauseTiming();
        window->SubWindow()->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The floor: a lone plain text box shown and closed again.
void BM_FloorLoneTextBox(benchmark::State &state)
{
    for (auto _ : state) {
        auto *box = new QLineEdit;
        box->show();
        QCoreApplication::processEvents();
        delete box;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_FloorLoneTextBox", BM_FloorLoneTextBox)->Unit(benchmark::kMicrosecond);
    for (const char *key : Tools) {
        benchmark::RegisterBenchmark((std::string("BM_MeasureWindow/") + key).c_str(),
                                     BM_MeasureWindow, key)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_OpenWindow/") + key).c_str(),
                                     BM_OpenWindow, key)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
