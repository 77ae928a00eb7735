#pragma once
// How the tools read numbers from text and write them back. Separators are
// those of the user's locale (QLocale()), except in LeadingNumber, which always
// takes "." as its decimal point. Digits are the ASCII digits 0-9; the
// exponent letter is E or e in every locale.
#include <QLocale>
#include <QString>
#include <optional>

namespace NumberText {

// The whole text (blanks, i.e. spaces and tabs, around it allowed) must be a
// number: an optional sign, digits with group separators only between two
// digits of the integer part, an optional decimal separator with digits, an
// optional exponent (E or e, optional sign, at least one digit). Either side
// of the decimal separator may be empty but not both: "5." and ".5" are
// numbers, "." is not. No blanks inside. A magnitude beyond the double range
// (1E400) is a failure; one too small for it (1E-400) reads as 0.
std::optional<double> ReadNumber(const QString &text, const QLocale &locale = QLocale());

// True when ReadNumber would succeed.
bool IsNumeric(const QString &text, const QLocale &locale = QLocale());

// The longest number at the start of the text; blanks, tabs and line feeds are
// skipped wherever they stand ("1 2" is 12). 0 when there is none. An exponent
// is taken only with at least one digit ("1e" is 1). A magnitude beyond the
// double range gives an infinity of its sign; callers that need a finite value
// test it with std::isfinite.
double LeadingNumber(const QString &text);

// Single precision, at most 7 significant digits (halves away from zero);
// plain for -4 <= e <= 6, otherwise 1.234568E+07. Zero and negative zero give
// "0". Infinity, NaN and magnitudes that round beyond the single range
// (3.402823E+38 is the largest text) give the empty text, which callers treat
// as a failure.
QString ShortNumberText(double value, const QLocale &locale = QLocale());

// Double precision, at most 15 significant digits (halves away from zero);
// plain for -4 <= e <= 14. Infinity and NaN give the empty text.
QString LongNumberText(double value, const QLocale &locale = QLocale());

// The separators that ReadNumber accepts and the texts write.
QString DecimalSeparator(const QLocale &locale = QLocale());
QString GroupSeparator(const QLocale &locale = QLocale());

} // namespace NumberText
