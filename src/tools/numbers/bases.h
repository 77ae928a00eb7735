#pragma once
// Whole numbers written in bases 2 to 36, digits 0-9 then A-Z.
#include <QString>
#include <QStringList>
#include <optional>

namespace Bases {

constexpr int FirstBase = 2;
constexpr int LastBase = 36;

// The list entries "Base 2" ... "Base 36"; entry i stands for base i + 2.
QStringList BaseNames();

// The value of the digits in the given base; letters in either case. Nothing
// for the empty text, a character that is no digit of the base (blank, sign,
// separator) or a value above 2147483647.
std::optional<qint32> ReadInBase(const QString &text, int base);

// Capital-letter digits without leading zeros; empty for 0 and below.
QString WriteInBase(qint32 value, int base);

// The result box of the base converter: the text read in one base and written
// in the other, or empty (also for 0, which has no digits here).
QString ConvertBase(const QString &text, int fromBase, int toBase);

} // namespace Bases
