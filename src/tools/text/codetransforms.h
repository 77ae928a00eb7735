#pragma once
// The code transforms of the conversion window: l33t writing, number
// substitution and pig latin. Texts use CR LF as their line break.
#include <QString>

#include <functional>

// Plain text in l33t writing. One number is drawn from `random` (uniform in
// [0, 1)) for each a, A and t, in text order; the one-argument form draws
// from the program's generator.
QString TextToLeet(const QString &text);
QString TextToLeet(const QString &text, const std::function<double()> &random);

// l33t writing back to lower-case plain text.
QString LeetToText(const QString &text);

// Each letter A..Z (after upper-casing) as its place in the alphabet and a space.
QString TextToNumbers(const QString &text);

// Places in the alphabet back to capitals; a digit run beyond the signed
// 32-bit range gives an empty result.
QString NumbersToText(const QString &text);

// True when PigLatin will cut the text: the text with one space appended is
// longer than TextLimit (textlimit.h).
bool PigLatinCutsText(const QString &text);

// The text in pig latin. A space is appended first and the text is cut to
// TextLimit characters.
QString PigLatin(const QString &text);
