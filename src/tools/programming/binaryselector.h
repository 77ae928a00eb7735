#pragma once
// The binary selector's four views of one 16-bit value: the binary, the
// hexadecimal and the decimal text and the 16 bits shown as lamps. A change
// of one text gives what the other views show; an invalid text empties the
// other two texts and darkens every lamp.
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace BinarySelector {

struct Views
{
    QString binary;
    QString hex;
    QString decimal;
    quint16 bits = 0; // bit 0 is the rightmost lamp
};

// The binary text is read as if "0" were put in front up to 16 characters;
// it is invalid when it holds anything but "0" and "1", or more than 16
// characters. The empty text is 0. `binary` of the answer is the text itself.
Views FromBinary(const QString &text);

// At most 4 hexadecimal digits in either case; the empty text is 0.
Views FromHex(const QString &text);

// A number text (the locale's reading) that is whole and from 0 to 65535.
Views FromDecimal(const QString &text, const QLocale &locale = QLocale());

// Every view of a value, as a lamp click leaves them.
Views FromBits(quint16 bits);

// The text OK accepts: not empty, only "0" and "1", at most 16 characters.
bool IsAcceptable(const QString &binary);

} // namespace BinarySelector
