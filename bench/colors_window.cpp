// The colour window's paths that must fit in one frame: drawing both grids
// (every activation), a scroll bar's change (every click or release) and a
// key on a grid (every arrow or pick), each with and without painting the
// window afterwards, beside the floor of a key in a lone line box. The CPU
// column is the interface thread's own time. Runs offscreen unless told
// otherwise.
#include "colortable.h"
#include "htmlcolorswindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

struct Window
{
    HtmlColorsWindow form;
    QScrollBar *Red;

    Window()
    {
        form.SetWindowType(11);
        form.show();
        form.Activated();
        Red = form.findChild<QScrollBar *>(QStringLiteral("Red"));
        QCoreApplication::processEvents();
    }
};

void BM_ActivationDrawsBothGrids(benchmark::State &state, bool paint)
{
    Window w;
    for (auto _ : state) {
        w.form.Activated();
        if (paint)
            w.form.repaint();
    }
}
BENCHMARK_CAPTURE(BM_ActivationDrawsBothGrids, draw, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ActivationDrawsBothGrids, draw_and_paint, true)->Unit(benchmark::kMicrosecond);

void BM_ScrollBarChange(benchmark::State &state, bool paint)
{
    Window w;
    w.form.findChild<QTabWidget *>(QStringLiteral("tab"))->setCurrentIndex(2);
    int value = 0;
    for (auto _ : state) {
        value = (value + 37) % 256; // never the same value twice running
        w.Red->setValue(value);
        if (paint)
            w.form.repaint();
    }
}
BENCHMARK_CAPTURE(BM_ScrollBarChange, update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScrollBarChange, update_and_paint, true)->Unit(benchmark::kMicrosecond);

// A key on the focused named grid: an arrow moves the cursor (two cells
// repainted), Enter picks the cell under it (a whole update of the window).
void BM_GridKey(benchmark::State &state, Qt::Key key, bool paint)
{
    Window w;
    auto *grid = w.form.findChild<QWidget *>(QStringLiteral("pctColors"));
    grid->setFocus();
    int presses = 0;
    for (auto _ : state) {
        // Back and forth along the top row, so every press moves or picks.
        const Qt::Key arrow = (presses++ / 12) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key == Qt::Key_Right ? arrow : key, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &press);
        if (key != Qt::Key_Right) {
            QKeyEvent move(QEvent::KeyPress, arrow, Qt::NoModifier);
            QCoreApplication::sendEvent(grid, &move);
        }
        if (paint)
            w.form.repaint();
    }
}
BENCHMARK_CAPTURE(BM_GridKey, arrow, Qt::Key_Right, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GridKey, arrow_and_paint, Qt::Key_Right, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GridKey, pick, Qt::Key_Return, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GridKey, pick_and_paint, Qt::Key_Return, true)->Unit(benchmark::kMicrosecond);

// The floor for a key: an arrow in a lone line box of plain Qt, back and
// forth along its text, with and without painting it.
void BM_LoneBoxKey(benchmark::State &state, bool paint)
{
    QLineEdit lone(QStringLiteral("AliceBlue"));
    lone.show();
    lone.setFocus();
    QCoreApplication::processEvents();
    int presses = 0;
    for (auto _ : state) {
        const Qt::Key arrow = (presses++ / 8) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, arrow, Qt::NoModifier);
        QCoreApplication::sendEvent(&lone, &press);
        if (paint)
            lone.repaint();
    }
}
BENCHMARK_CAPTURE(BM_LoneBoxKey, arrow, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoneBoxKey, arrow_and_paint, true)->Unit(benchmark::kMicrosecond);

// The farthest searches: a mix far from every entry of both tables.
void BM_NearestColors(benchmark::State &state)
{
    int red = 127, green = 127, blue = 127;
    for (auto _ : state) {
        benchmark::DoNotOptimize(red);
        benchmark::DoNotOptimize(ColorTable::NearestNamedColor(red, green, blue));
        benchmark::DoNotOptimize(ColorTable::NearestSafeColor(red, green, blue));
    }
}
BENCHMARK(BM_NearestColors)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
