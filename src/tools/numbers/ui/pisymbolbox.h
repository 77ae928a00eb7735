#pragma once
// A value box in the symbol look of the unit tools: whatever is typed,
// pasted or set shows a p as pi. (Widget helper of the unit windows.)
#include <QString>

class QLineEdit;

namespace PiSymbolBox {

// Makes the box show p as pi for everything the user types or pastes.
void Install(QLineEdit *box);

// Sets a text from code, shown the same way.
void SetText(QLineEdit *box, const QString &text);

} // namespace PiSymbolBox
