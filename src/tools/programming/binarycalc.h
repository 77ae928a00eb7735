#pragma once
// The binary calculator's registers and operations. A register is a text, not
// a number: normally 16 characters "0" and "1", most significant first, but
// any text is accepted (a sum with carry has 17 digits, and X=R or Y=R copy
// it unchanged). Nothing here fails on any text.
#include <QString>

namespace BinaryCalc {

// What a register starts with.
QString ZeroRegister();

// The register's text with "0" put in front until it has at least 16
// characters; a longer text is kept whole.
QString RegisterText(const QString &text);

// Operations on one register; each gives 16 characters.
enum class RegisterOp {
    ShiftLeft,          // SL: a 0 enters on the right, the leftmost digit is lost
    ShiftLeftCircular,  // SLC: the leftmost digit moves to the right end
    ShiftRight,         // SR: a 0 enters on the left, the rightmost digit is lost
    ShiftRightCircular, // SRC: the rightmost digit moves to the left end
    Not,                // each of the first 16 characters: "1" for "0", else "0"
};
QString Apply(RegisterOp op, const QString &text);

// Operations that read X and Y as numbers (BinaryToValue) and give R.
enum class CombineOp {
    And,
    Or,
    Xor,
    Add,      // a sum above 65535 gives 17 digits, the first the carry
    Subtract, // a difference below zero gives sixteen zeros
};
QString Combine(CombineOp op, const QString &x, const QString &y);

} // namespace BinaryCalc
