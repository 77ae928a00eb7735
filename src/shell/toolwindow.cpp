/*
 * Base of the tool windows, tying a widget's life to the program's window list. The constructor
 * registers the window; an accepted close unloads it, and the destructor unregisters it if no
 * close did. The unloaded flag keeps these two paths from removing it twice.
 */
#include "toolwindow.h"

#include "basWindowControl.h"
#include "twips.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

ToolWindow::ToolWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The derived part is not built yet, so a virtual call made on the window during registration
    // ends in this class.
    basWindowControl::RegisterWindow(this);
}

ToolWindow::~ToolWindow()
{
    // A window destroyed without a close (the main window going away) must not
    // stay behind in the list as a dangling entry.
    if (!m_unloaded)
        basWindowControl::UnregisterWindow(m_windowIndex);
}

void ToolWindow::SetWindowType(int type) { m_windowType = type; }

void ToolWindow::CloseWithoutQuery()
{
    // The flag has to cover the whole close, as the frame passes it on to closeEvent here.
    // Deletion on close is deferred, so the member can still be reset afterwards.
    m_skipQuery = true;
    if (QMdiSubWindow *frame = SubWindow())
        frame->close();
    else
        close();
    m_skipQuery = false;
}

void ToolWindow::Activated() { basWindowControl::WindowActivated(this); }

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
    // A refusal leaves the window open and registered, since Unload is not reached.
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
    // Set before unregistering, so a nested call to Unload returns at once.
    m_unloaded = true;
    basWindowControl::UnregisterWindow(m_windowIndex);
}
