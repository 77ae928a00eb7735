#pragma once
// How the controls of a window are named for a screen reader: in the
// window's own words. A box takes its name from the label beside it (the
// label's buddy, so the name follows a caption the window changes); these
// name the controls that no label names.
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace AccessibleNames {

// A label's caption as a name: without "&" marks and without the colon or
// blanks it ends with ("Enter text here:" names "Enter text here").
QString FromCaption(const QString &caption);

// A copy button named for what it copies: "Copy " and the subject
// ("register X"), or the label's caption.
void CopyButton(QAbstractButton *button, const QString &subject);
void CopyButton(QAbstractButton *button, const QLabel *label);

// A copy button of a window's one result: "Copy result".
void CopyResultButton(QAbstractButton *button);

// The name of the "Send to" button beside a copy button: what it sends, as
// the copy button says what it copies ("Send Color Code to another tool"),
// so that the buttons of one window differ.
QString SendToName(const QAbstractButton *copyButton);

// A drop-down list that no label names, named for what it chooses. On Linux
// a screen reader takes a list's name to be the entry it shows and reads
// what the list is for from the label that names it, so an unseen label
// with the name names it too. The list's drop-down part gets the name.
void List(QComboBox *list, const QString &name);

// A drop-down list that a label names: its drop-down part gets the name.
void List(QComboBox *list, const QLabel *label);

} // namespace AccessibleNames
