#include "selectall.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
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

void SelectAllOnFocus::Focus(QWidget *box, Mode mode)
{
    auto *filter = box->findChild<SelectAllOnFocus *>(QString(), Qt::FindDirectChildrenOnly);
    // The focus arrives within setFocus when it arrives at all; a box whose
    // window is not active gets no focus event, so nothing is left pending.
    if (filter)
        filter->m_once = mode;
    box->setFocus();
    if (filter)
        filter->m_once.reset();
    Apply(box, mode);
}

bool SelectAllOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A click on a label or the frame of the tool window hands the focus
        // to the frame, which gives it straight back: that is no new focus.
        const QWidget *now = QApplication::focusWidget();
        auto *self = qobject_cast<QWidget *>(watched);
        m_focusWithAncestor = now && self && now->isAncestorOf(self);
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool back = m_focusWithAncestor && reason == Qt::OtherFocusReason;
        m_focusWithAncestor = false;
        const Mode mode = m_once.value_or(m_mode);
        m_once.reset();
        // Focus that only comes back (after a context menu, another
        // application, or a visit to the frame) finds the box as it was left.
        if (back || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return QObject::eventFilter(watched, event);
        // Run after the event that brought the focus (a mouse press places the
        // caret itself), as keystrokes sent to the window would arrive after it.
        QPointer<QWidget> box = qobject_cast<QWidget *>(watched);
        QTimer::singleShot(0, this, [box, mode] {
            if (box && box->hasFocus())
                Apply(box, mode);
        });
    }
    return QObject::eventFilter(watched, event);
}
