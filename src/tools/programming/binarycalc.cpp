/*
 * Works on binary registers kept as text. Apply pads its register and then moves or flips
 * characters, whereas Combine turns both registers into numbers, calculates, and writes the result
 * back as digits.
 */
#include "binarycalc.h"

#include "binarytext.h"

namespace BinaryCalc {

QString ZeroRegister() { return QString(16, QLatin1Char('0')); }

QString RegisterText(const QString &text)
{
    if (text.size() >= 16)
        return text;
    return QString(16 - text.size(), QLatin1Char('0')) + text;
}

QString Apply(RegisterOp op, const QString &text)
{
    // T has at least 16 characters, so every cut below is in range.
    const QString t = RegisterText(text);
    switch (op) {
    case RegisterOp::ShiftLeft:
        return (t + QLatin1Char('0')).right(16);
    case RegisterOp::ShiftLeftCircular:
        // With 1000000000000001 the last 15 digits move up and the first 1 follows, giving
        // 0000000000000011.
        return t.right(15) + t.at(0);
    case RegisterOp::ShiftRight:
        return QLatin1Char('0') + t.left(15);
    case RegisterOp::ShiftRightCircular:
        return t.right(1) + t.left(15);
    case RegisterOp::Not: {
        // Starting from zeros, only a "0" in the source sets a "1", so other characters end as
        // "0".
        QString out(16, QLatin1Char('0'));
        for (int i = 0; i < 16; ++i)
            if (t.at(i) == QLatin1Char('0'))
                out[i] = QLatin1Char('1');
        return out;
    }
    }
    return t;
}

QString Combine(CombineOp op, const QString &x, const QString &y)
{
    // The 16-bit values are widened, so 65535 + 1 keeps its carry as 65536 and a difference can go
    // below zero.
    const qint64 a = BinaryText::BinaryToValue(x);
    const qint64 b = BinaryText::BinaryToValue(y);
    switch (op) {
    case CombineOp::And:
        return BinaryText::ValueToBinary(a & b);
    case CombineOp::Or:
        return BinaryText::ValueToBinary(a | b);
    case CombineOp::Xor:
        return BinaryText::ValueToBinary(a ^ b);
    case CombineOp::Add:
        return BinaryText::ValueToBinary(a + b);
    case CombineOp::Subtract:
        return BinaryText::ValueToBinary(a - b);
    }
    return ZeroRegister();
}

} // namespace BinaryCalc
