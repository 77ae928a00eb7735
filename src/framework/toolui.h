#pragma once
// What every tool window shows the same way: the message box, the input
// box, the copy button and the look of a result box.
#include "toolvalue.h"

#include <QMessageBox>
#include <QString>
#include <functional>
#include <initializer_list>

class QToolButton;
class QWidget;
class QLineEdit;
class QPlainTextEdit;

namespace ToolUi {

// Empties the clipboard, then puts the text on it (an empty text leaves it empty).
void CopyToClipboard(const QString &text);

// The program's message box: title "Kestrix", the given icon and buttons.
QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A 312 x 312 twip picture button showing the copy picture; a click copies
// whatever `text` returns at that moment. In a tool window it gets its
// "Send to" neighbour, which sends the same text on (SendTo::Attach).
QToolButton *MakeCopyButton(QWidget *parent, const QString &objectName,
                            std::function<QString()> text);

// Read-only with the button-face colour as its base, as every result box is.
void StyleResultBox(QLineEdit *box);
void StyleResultBox(QPlainTextEdit *box);

// Gives a box the look of a result box (read-only, button-face base) or back
// the look of an input box, for boxes that change their part.
void SetResultLook(QLineEdit *box, bool result);

// Types the value's texts into the inputs (one-line or multi-line boxes), in
// order, as a paste into each would; an empty text leaves its input alone.
// True when there was anything to type.
bool TypeValue(const ToolValue &value, std::initializer_list<QWidget *> inputs);

// The program's one-line input box: title "Kestrix", the prompt and the text
// it starts with. The typed text, or an empty text when it was cancelled.
QString AskText(QWidget *parent, const QString &prompt, const QString &start = QString());

} // namespace ToolUi
