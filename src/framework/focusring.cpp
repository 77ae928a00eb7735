#include "focusring.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>

namespace {

QPointer<FocusRing> ring;
bool installed = false;

// Controls take the ring; windows, child-window frames and pop-ups do not.
bool takesRing(const QWidget *w)
{
    if (!w || w->isWindow() || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (qobject_cast<const QMdiSubWindow *>(w) || w->window()->windowType() == Qt::Popup)
        return false;
    // A tool window's own frame gives the focus straight on to a control.
    const QWidget *parent = w->parentWidget();
    return parent && !qobject_cast<const QMdiSubWindow *>(parent);
}

void follow(QWidget *now)
{
    if (!takesRing(now)) {
        if (ring)
            ring->setWidget(nullptr);
        return;
    }
    // The ring lives beside the control it marks and goes with its window.
    if (!ring)
        ring = new FocusRing;
    ring->setWidget(now);
}

} // namespace

void FocusRing::Install()
{
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget *, QWidget *now) { follow(now); });
    follow(QApplication::focusWidget());
}

QWidget *FocusRing::Marked()
{
    return ring && ring->isVisible() ? ring->widget() : nullptr;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    // The frame's mask leaves only a ring around the control to paint.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}
