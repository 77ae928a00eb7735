#pragma once
// The 8-bit character codes of the tools: Windows-1252 in both directions.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace CharCodes {

// The code 0..255 of a character; a character outside Windows-1252 is 63 ("?").
int CodeOf(QChar c);

// The character of a code 0..255 (codes without a Windows-1252 character map
// to the control character of the same number, as Windows does). A code
// outside 0..255 gives "?".
QChar CharOf(int code);

// True when every character of the text has a Windows-1252 code.
bool Fits(const QString &text);

// Outside characters become "?"; a surrogate pair is one character, one "?".
QByteArray Encode(const QString &text);
QString Decode(const QByteArray &bytes);

} // namespace CharCodes
