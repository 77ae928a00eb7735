#include "binarytext.h"

namespace BinaryText {

quint16 BinaryToValue(const QString &text)
{
    // The zeros put in front add nothing to the value, so only the text's own
    // characters within the first 16 places count.
    const qsizetype pad = text.size() < 16 ? 16 - text.size() : 0;
    quint16 value = 0;
    for (qsizetype i = 0; i < 16 - pad; ++i)
        value = quint16(value << 1 | (text.at(i) == QLatin1Char('1') ? 1 : 0));
    return value;
}

QString ValueToBinary(qint64 n)
{
    QString digits;
    for (quint64 v = n > 0 ? quint64(n) : 0; v != 0; v >>= 1)
        digits.prepend(v & 1 ? QLatin1Char('1') : QLatin1Char('0'));
    if (digits.size() < 16)
        digits.prepend(QString(16 - digits.size(), QLatin1Char('0')));
    return digits;
}

} // namespace BinaryText
