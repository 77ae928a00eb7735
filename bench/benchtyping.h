#pragma once
// What the typing benchmarks share: the interface thread's CPU clock, letting
// posted events run, and keys sent straight to a box, the same way to our
// window and to the lone box it is measured against.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <ctime>

namespace BenchTyping {

inline double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

inline void sendKey(QWidget *box, int key, const QString &text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(box, &release);
}

// Types a letter, or takes it back, so that the text keeps its size.
inline void typeOneKey(QWidget *box, bool letter)
{
    if (letter)
        sendKey(box, Qt::Key_X, QStringLiteral("x"));
    else
        sendKey(box, Qt::Key_Backspace, QString());
}

// Runs without a screen unless the caller names a platform.
inline void offscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the registered benchmarks as the command line asks.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchTyping
