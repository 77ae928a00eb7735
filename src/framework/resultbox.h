#pragma once
// Every multi-line result box of the text tools is updated here: only the span
// that differs from what the box already shows is replaced, through one cursor
// edit, so a keystroke in a big text costs what the change costs rather than a
// new layout of the whole result.
//
// Where an edit would lay out a paragraph longer than LongParagraph characters
// (a whole result on one line, such as HTML made of a big text), the box shows
// it once typing pauses for PauseMs: laying out one such line takes the widget
// tens to hundreds of milliseconds, far more than a keystroke may cost. Text()
// gives the new result at once all the same.
#include <QString>

class QPlainTextEdit;

namespace ResultBox {

inline constexpr qsizetype LongParagraph = 10000;
inline constexpr int PauseMs = 300;

// Shows `text` (line breaks as LF) in the box. An unchanged text touches
// nothing; the scroll position stays where the user left it.
void Show(QPlainTextEdit *box, const QString &text);

// The same for a text whose line breaks are CR LF, as the computations return
// it; the box shows it exactly as its LF form, without converting it first.
void ShowCrLf(QPlainTextEdit *box, const QString &crLfText);

// Exactly the text last given to Show (ShowCrLf: its LF form), also while the
// box waits for a pause to show it; for a box whose text was set otherwise,
// what it shows with LF line breaks and non-breaking spaces kept.
QString Text(const QPlainTextEdit *box);

// Whether the box shows everything it was given (false while it waits for a
// pause in typing).
bool IsShown(const QPlainTextEdit *box);

} // namespace ResultBox
