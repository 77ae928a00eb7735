/*
 * Runs the close sequence and the defaults that tool windows inherit. A close reaches closeEvent,
 * which asks QueryUnload unless CloseWithoutQuery has set m_skipQuery, then hands over to Unload
 * to announce the end once. WhenOnScreen either runs its work directly or leaves it with an
 * ExposeWait that listens to the top-level window's events.
 */
#include "toolwindow.h"

#include "twips.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

namespace {

// Waits for the first exposure of a top-level window, then runs its work at
// the next pass of the event loop, once the window has drawn itself. Being a
// child of the tool window, it goes away with it, and with it the work.
class ExposeWait : public QObject
{
public:
    ExposeWait(QWindow *screenWindow, QObject *owner, std::function<void()> work)
        : QObject(owner), m_work(std::move(work))
    {
        screenWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *screenWindow = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && screenWindow && screenWindow->isExposed()) {
            // Removed before the timer is set, so a second expose event cannot queue the work
            // again.
            screenWindow->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // Held in a local so the function outlives this object, should the work delete the
                // tool window that owns it.
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

ToolWindow::ToolWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::SetWindowType(int type) { m_windowType = type; }

void ToolWindow::CloseWithoutQuery()
{
    // closeEvent reads this flag while close() is still running; WA_DeleteOnClose deletes through
    // the event loop, so the object still exists when the flag is reset below.
    m_skipQuery = true;
    if (QMdiSubWindow *frame = SubWindow())
        frame->close();
    else
        close();
    m_skipQuery = false;
}

void ToolWindow::Activated() {}

WindowContents ToolWindow::GiveContents() const { return {}; }

void ToolWindow::TakeContents(const WindowContents &) {}
bool ToolWindow::TakeValue(const ToolValue &) { return false; }

void ToolWindow::WhenOnScreen(std::function<void()> work)
{
    QWindow *screenWindow = window()->windowHandle();
    if (!isVisible() || !screenWindow || screenWindow->isExposed()) {
        work();
        return;
    }
    new ExposeWait(screenWindow, this, std::move(work));
}

QMdiSubWindow *ToolWindow::SubWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void ToolWindow::SetDesignSize(double twipsWidth, double twipsHeight)
{
    m_designSize = QSizeF(twipsWidth, twipsHeight);
}

double ToolWindow::InnerWidth() const { return Twips::FromPxX(width(), this); }
double ToolWindow::InnerHeight() const { return Twips::FromPxY(height(), this); }

void ToolWindow::closeEvent(QCloseEvent *event)
{
    if (!m_skipQuery && !QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void ToolWindow::Unload()
{
    if (m_unloaded)
        return;
    // Set before the signal, so a slot that closes the window again cannot cause a second
    // Unloaded.
    m_unloaded = true;
    emit Unloaded();
}
