#pragma once
// Text transforms of the conversion window that need no markup or codes of
// their own: case, reverse, statistics, mirrored letters and character codes.
// Texts use CR LF as their line break.
#include <QString>

// Case by the rules of the user's locale (QLocale()). Each character stays
// one character: one whose locale form is longer (German sharp s) takes its
// one-character form instead, so the result has the length of the input.
QString ToUpperCase(const QString &text);
QString ToLowerCase(const QString &text);

// Characters in reverse order (a surrogate pair stays one character); the
// reversed line breaks are turned back into CR LF.
QString ReverseText(const QString &text);

// Four lines, each ended by CR LF: length, length without spaces, words,
// paragraphs.
QString TextStatistics(const QString &text);

// a..z become z..a, A..Z become Z..A; everything else stays.
QString ReversedCharacterCode(const QString &text);

// The Windows-1252 code of each character in decimal, each followed by one
// space; a character outside that set is 63.
QString TextToCodes(const QString &text);

// The characters of a list of codes 0..255 separated by spaces (0 gives
// nothing). Any other character or a code above 255 gives an empty result.
QString CodesToText(const QString &text);
