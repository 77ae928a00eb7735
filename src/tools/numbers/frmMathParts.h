#pragma once
// Controls that the integer-tool windows build the same way: labels sized to
// their text and one-line boxes, placed in twips.
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace MathParts {

// An input box (312 twips high) that selects its text when it gets the focus.
QLineEdit *MakeInputBox(QWidget *parent, const char *name, double left, double top,
                        double width);

// A read-only result box (312 twips high) with the button-face base colour.
QLineEdit *MakeResultBox(QWidget *parent, const char *name, double left, double top,
                         double width);

} // namespace MathParts
