#pragma once
// Controls that the binary and key-code windows build the same way, placed in
// twips.
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace ControlParts {

// A label sized to its text.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double left,
                  double top);

// A label of a fixed size.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, double left,
                  double top, double width, double height);

// A one-line box.
QLineEdit *MakeBox(QWidget *parent, const char *name, double left, double top, double width,
                   double height);

// The face of the binary registers and of the selector's binary box: the
// designed "MS Sans Serif" at 9.6 points, or the system's sans serif where
// that face is missing.
QFont BinaryFont();

} // namespace ControlParts
