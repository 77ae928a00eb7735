#pragma once
// The Key Codes tool: for the last key pressed while the window is active,
// its Windows key code, the Shift/Ctrl/Alt sum, and the code and character it
// typed. The window sees each key before the control that has the focus,
// which still gets it, so Tab and the arrows keep moving through the window.
// The controls keep their designed places.
#include "keycodes.h"
#include "toolwindow.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

class KeyCodeWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit KeyCodeWindow(QWidget *parent = nullptr);

    // What the last key pressed showed.
    WindowContents GiveContents() const override;
    void TakeContents(const WindowContents &contents) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void KeyDown(const QKeyEvent *event);

    KeyCodes::Native m_native;

    QLabel *lbl;
    QToolButton *cmdCopy;
    QLineEdit *txtKeyCode;
    QLabel *Label1;
    QToolButton *Command1;
    QLineEdit *txtShift;
    QLabel *Label2;
    QToolButton *Command2;
    QLineEdit *txtASCII;
    QLabel *Label3;
    QToolButton *Command3;
    QLineEdit *txtChr;
};
