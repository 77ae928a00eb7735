#pragma once
// Test support for driving tool windows through their real widgets.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <functional>

namespace WindowTesting {

// The window's control of this object name; the test stops when there is none.
template <typename T = QLineEdit>
T *child(QWidget &window, const char *name)
{
    T *w = window.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Replaces the box's text by typing, as a user would after select-all.
inline void typeInto(QLineEdit *box, const QString &text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

// Runs `answer` on the next modal dialog of this class once it is open and,
// should the answer leave it open, rejects it so that the test goes on.
template <typename Dialog>
void whenModal(std::function<void(Dialog *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

} // namespace WindowTesting
