#pragma once
// The plain controls every tool window builds, named and placed in twips.
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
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

// A one-line input box that selects its text when it gets the focus.
QLineEdit *InputLine(QWidget *parent, const char *name, double left, double top, double width,
                     double height);

// A one-line result box: read-only, with the button-face base colour.
QLineEdit *ResultLine(QWidget *parent, const char *name, double left, double top, double width,
                      double height);

// The small "..." button beside a box that asks for a new value.
QToolButton *EllipsisButton(QWidget *parent, const char *name, double left, double top,
                            double width, double height);

// A multi-line text box with its vertical scroll bar always shown; Tab
// leaves it for the next control.
QPlainTextEdit *TextArea(QWidget *parent, const char *name, double left, double top,
                         double width, double height);

// The face of this family at this size when it really draws every character
// with one advance, else the system's fixed-pitch face at that size. A name
// can resolve to a proportional face (fontconfig's stand-in for a missing
// family), and fontconfig's own fixed-pitch flag is false for some faces that
// are fixed, so the advances are measured.
QFont FixedPitchFont(const QString &family, double pointSize);

} // namespace Controls
