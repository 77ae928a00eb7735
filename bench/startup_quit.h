#pragma once
// Quits the event loop once the window has been exposed, so a start-up can be
// timed as a whole program run.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

class QuitWhenShown : public QObject
{
public:
    explicit QuitWhenShown(QWidget *window) : QObject(window)
    {
        window->winId(); // makes the native window that reports exposure
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};
