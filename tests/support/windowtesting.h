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
T *child(QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

template <typename T = QLineEdit>
T *child(QWidget *window, const QString &name)
{
    return child<T>(*window, name);
}

// Replaces the box's text by typing, as a user would: select all, then type
// (an empty text is select-all and Backspace).
inline void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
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
