#pragma once
// Select-all on focus: an input box that gets the focus selects its text the
// way the keystrokes Home, Shift+End (or End, Shift+Home) would.
#include <QObject>
#include <optional>

class QWidget;

class SelectAllOnFocus : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        HomeShiftEnd, // caret ends at the end; in a multi-line box only the caret's line
        EndShiftHome  // the whole text, caret at its start
    };

    // Works on QLineEdit and QPlainTextEdit; the filter is owned by the box.
    static void Install(QWidget *box, Mode mode = HomeShiftEnd);

    // The selection itself, for boxes that need it without a focus change.
    static void Apply(QWidget *box, Mode mode);

    // Gives the box the focus with its text selected in the given mode, now
    // and once the focus has arrived, in place of the box's own mode.
    static void Focus(QWidget *box, Mode mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SelectAllOnFocus(QWidget *box, Mode mode);
    Mode m_mode;
    std::optional<Mode> m_once; // the mode of a focus that Focus gives
    bool m_focusWithAncestor = false; // the focus went to the box's frame
};
