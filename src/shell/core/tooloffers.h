#pragma once
// Which tools take a value, and with what: the offers of the tool search for
// a typed or pasted value and the entries of a "Send to" menu. The value
// tools come from the recognisers, the most specific first; the text tools
// take any text whole.
#include "toolvalue.h"
#include "tooltype.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace ToolOffers {

struct Offer
{
    ToolType tool;
    ToolValue value;
    // How the value was read, where that is worth saying: "kilometers to
    // miles", "base 16 to base 10", the date as read. Often empty.
    QString reading;
};

// The value tools that take the text, the most specific first: sixteen or
// fewer binary digits, a colour, two dates, a date, a quantity with its unit,
// two whole numbers, one whole number (binary digits too many for a decimal
// one are one in base 2). Empty for any other text; a long text is turned
// down at once.
std::vector<Offer> ValueOffers(const QString &text, const QLocale &locale = QLocale());

// The text tools, each taking the whole text as its input.
std::vector<Offer> TextOffers(const QString &text);

// The tool's caption as the tree shows it, with the reading after a colon:
// "Distance: kilometers to miles".
QString Caption(const Offer &offer);

// The text on one line and cut to about `length` characters, for a line
// that quotes a value: line breaks and tabs as blanks, an ellipsis where it
// is cut. Looks at no more of the text than it shows.
QString Quoted(const QString &text, int length = 40);

} // namespace ToolOffers
