/*
 * Selects text in a box when it gains the focus. Install hangs a filter on the box, which owns it;
 * on FocusIn the filter queues Apply for when control returns to the event loop. Apply handles
 * line edits and plain text edits and leaves other widgets alone.
 */
#include "selectall.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

SelectAllOnFocus::SelectAllOnFocus(QWidget *box, Mode mode) : QObject(box), m_mode(mode) {}

void SelectAllOnFocus::Install(QWidget *box, Mode mode)
{
    box->installEventFilter(new SelectAllOnFocus(box, mode));
}

void SelectAllOnFocus::Apply(QWidget *box, Mode mode)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        if (mode == HomeShiftEnd) {
            line->home(false);
            line->end(true);
        } else {
            line->end(false);
            line->home(true);
        }
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(box)) {
        QTextCursor cursor = edit->textCursor();
        // This mode takes the caret's line alone: with the caret in the second of the lines "ab"
        // and "cd" it selects "cd", while the other mode selects both.
        if (mode == HomeShiftEnd) {
            cursor.movePosition(QTextCursor::StartOfLine);
            cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
        }
        edit->setTextCursor(cursor);
    }
}

bool SelectAllOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Run after the event that brought the focus (a mouse press places the
        // caret itself), as keystrokes sent to the window would arrive after it.
        QPointer<QWidget> box = qobject_cast<QWidget *>(watched);
        const Mode mode = m_mode;
        // The box may be gone or have lost the focus by then; both are checked, so the selection
        // does not change in a box the user has left.
        QTimer::singleShot(0, this, [box, mode] {
            if (box && box->hasFocus())
                Apply(box, mode);
        });
    }
    return QObject::eventFilter(watched, event);
}
