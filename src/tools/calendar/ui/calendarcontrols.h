#pragma once
// Controls that both calendar windows build the same way, placed in twips.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace CalendarControls {

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double top,
                  double width);

// A date field (4092 x 312 twips at the left margin), showing an example
// date of the user's locale while it is empty. Unlike most inputs it does
// not select its text on focus: a date is mostly corrected, not retyped.
QLineEdit *MakeDateBox(QWidget *parent, const char *name, double top);

// The read-only result box (3792 x 288 twips) right of the copy button.
QLineEdit *MakeResultBox(QWidget *parent, double top);

// Shows a result from its start, where the days stand, when the box is too
// narrow for all of it; an unchanged result leaves the box and any selection
// in it alone.
void ShowResult(QLineEdit *box, const QString &text);

} // namespace CalendarControls
