#pragma once
// "Send to": a result goes on as the input of a new window of another tool.
// Beside every copy button of a tool window stands a "Send to" button whose
// menu lists the tools that take the result (the value tools first, then the
// text tools); the result box's context menu holds the same menu, and
// Ctrl+Shift+Enter in the window sends its main result to the first tool
// offered. What is sent is exactly what the copy button copies.
#include <QString>
#include <QToolButton>
#include <functional>

class QMenu;
class ToolWindow;

namespace SendTo {

// Gives the copy button its "Send to" neighbour once the button stands in a
// tool window: inside the one-line result box to its right, at the box's
// start (right after the box when it is too narrow to share), or under the
// copy button beside a multi-line box. The neighbour of
// "cmdCopy" is "cmdSendTo", of "cmdCopy(i)" "cmdSendTo(i)", of any other
// "cmdX" (or "X") "cmdSendToX". A copy button outside a tool window (in a
// dialog) gets none.
void Attach(QToolButton *copyButton, std::function<QString()> text);

// Fills the menu with the tools that take the text, each sending it on from
// the window; the window's own tool is left out.
void FillMenu(QMenu *menu, ToolWindow *window, const QString &text);

// Sends the window's main result to the first tool offered. False when the
// window has nothing to send.
bool SendMainResult(ToolWindow *window);

// The name of the "Send to" button beside a copy button of this name.
QString NeighbourName(const QString &copyButtonName);

} // namespace SendTo

// The "Send to" button itself; it knows what its copy button copies.
class SendToButton : public QToolButton
{
    Q_OBJECT
public:
    SendToButton(QWidget *parent, QToolButton *copyButton, QWidget *resultBox,
                 std::function<QString()> text);

    QString Text() const { return m_text(); }
    QToolButton *CopyButton() const { return m_copy; }
    QWidget *ResultBox() const { return m_box; }

    // Shows the menu under the button.
    void ShowMenu();

    // Places the button beside its copy button again.
    void Follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *m_copy;
    QWidget *m_box;
    std::function<QString()> m_text;
    enum class Place {
        Inside, // at the start of a one-line box, the box's text after it
        After,  // right of a one-line box too narrow to share (key codes)
        Under   // under the copy button, beside a multi-line box
    };
    static Place placeFor(QWidget *resultBox);
    Place m_place;
    bool m_followDue = false;
};
