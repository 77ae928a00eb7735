#pragma once
// The binary calculator's registers as text: 16 binary digits and their value.
#include <QString>
#include <QtGlobal>

namespace BinaryText {

// The value 0..65535 of a binary text: "0" is put in front until it has 16
// characters, then its first 16 are read, most significant first; "1" counts
// as one and every other character as zero.
quint16 BinaryToValue(const QString &text);

// The binary digits of n without leading zeros (none for n <= 0), with "0" put
// in front up to 16 characters. Above 65535 every digit is kept, so the text
// is longer than 16.
QString ValueToBinary(qint64 n);

} // namespace BinaryText
