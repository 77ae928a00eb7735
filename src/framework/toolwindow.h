#pragma once
// The contract every tool window follows. A tool window is a plain widget that
// the main window places inside a QMdiSubWindow; the shell talks to it only
// through these members and the window system's ordinary operations.
#include "toolvalue.h"
#include "windowcontents.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class LayoutRecord;
class QMdiSubWindow;

class ToolWindow : public QWidget
{
    Q_OBJECT
public:
    // Creating a tool window is its Load; the shell that opens it registers it
    // in its list of open windows.
    explicit ToolWindow(QWidget *parent = nullptr);
    ~ToolWindow() override;

    // Stores the type and configures the window for it (captions, controls).
    virtual void SetWindowType(int type);
    int GetWindowType() const { return m_windowType; }

    int WindowIndex() const { return m_windowIndex; }
    void SetWindowIndex(int index) { m_windowIndex = index; }

    bool InLayout() const { return m_inLayout; }
    void SetInLayout(bool inLayout) { m_inLayout = inLayout; }

    std::shared_ptr<LayoutRecord> Window() const { return m_window; }
    void SetWindow(std::shared_ptr<LayoutRecord> record) { m_window = std::move(record); }

    QString FileName() const { return m_fileName; }
    virtual void SetFileName(const QString &fileName) { m_fileName = fileName; }

    // The close request: a window that has something to lose may ask the user
    // and refuse. True means it may close.
    virtual bool QueryUnload() { return true; }

    // Closes after QueryUnload has already been answered (main window shut-down
    // asks every window first, then closes them without asking again).
    void CloseWithoutQuery();

    // Called by the shell each time the window becomes the active child.
    virtual void Activated();

    // What the window holds: its inputs as a small versioned record, given
    // when the layout is saved. The default keeps nothing (the suggestion
    // window; the checklist, whose tasks live in their own file).
    virtual WindowContents GiveContents() const;
    // Takes back a record that a window of the same type gave, after
    // SetWindowType and before the window is shown: every input, switch and
    // choice it holds is set, and the result shown, as if the user had typed
    // and picked them. A record of a version the window does not know, and a
    // field it cannot use, change nothing.
    virtual void TakeContents(const WindowContents &contents);

    // Takes a value exactly as if the user had typed it into the inputs and
    // picked it in the lists (ToolValue says which), and shows its result.
    // False when the window takes no values, as the default does.
    virtual bool TakeValue(const ToolValue &value);

    // Runs `work` once the window stands on the screen, for work that may
    // show a message: over a main window that is still on its way to the
    // screen a message would stand alone. At once when the top-level window
    // is already exposed, or when the window is not shown at all (nothing to
    // wait for); otherwise at the next pass of the event loop after the
    // top-level window's first exposure. Never after this window is gone.
    void WhenOnScreen(std::function<void()> work);

    // The frame the window sits in, or null while it is free-standing.
    QMdiSubWindow *SubWindow() const;

    // The outer size, in twips, that a window of a type without a default
    // size opens at when it is opened from the tree; unset for the others.
    void SetDesignSize(double twipsWidth, double twipsHeight);
    std::optional<QSizeF> DesignSize() const { return m_designSize; }

    // Size of the client area in twips (what the resize rules work with).
    double InnerWidth() const;
    double InnerHeight() const;

signals:
    // The window has unloaded: it has closed and leaves the open-window list.
    void Unloaded();

    // The user sends a result on: a new window of this type is to take it.
    void SendRequested(int windowType, const ToolValue &value);

protected:
    void closeEvent(QCloseEvent *event) override;

    // Unload: runs once, when the window closes, and says so with Unloaded.
    virtual void Unload();

    int m_windowType = 0;

private:
    int m_windowIndex = -1;
    bool m_inLayout = false;
    bool m_skipQuery = false;
    bool m_unloaded = false;
    std::shared_ptr<LayoutRecord> m_window;
    QString m_fileName;
    std::optional<QSizeF> m_designSize;
};
