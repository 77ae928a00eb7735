#pragma once
// Every multi-line result box of the text tools is updated here: only the span
// that differs from what the box already shows is replaced, through one cursor
// edit, so a keystroke in a big text costs what the change costs rather than a
// new layout of the whole result.
#include <QString>

class QPlainTextEdit;

namespace ResultBox {

// Shows `text` (line breaks as LF) in the box. An unchanged text touches
// nothing; the scroll position stays where the user left it.
void Show(QPlainTextEdit *box, const QString &text);

// What the box shows, with LF line breaks and non-breaking spaces kept.
QString Text(const QPlainTextEdit *box);

} // namespace ResultBox
