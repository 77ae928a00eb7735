#pragma once
// The plain controls every tool window builds, named and placed in twips.
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace Controls {

// A label sized to its text, its top left corner at left, top.
QLabel *Label(QWidget *parent, const char *name, const QString &text, double left, double top);

// A label of a fixed size, its text at the top left.
QLabel *Label(QWidget *parent, const char *name, const QString &text, double left, double top,
              double width, double height);

// A one-line text box.
QLineEdit *LineEdit(QWidget *parent, const char *name, double left, double top, double width,
                    double height);

// A multi-line text box with its vertical scroll bar always shown.
QPlainTextEdit *TextArea(QWidget *parent, const char *name, double left, double top,
                         double width, double height);

} // namespace Controls
