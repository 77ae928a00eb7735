#include "charcodes.h"

namespace CharCodes {

namespace {

// Characters of the codes 128..159. The five codes that Windows-1252 leaves
// undefined carry the control character of the same number.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr int Outside = -1;

int lookUp(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (High[i] == u)
            return 0x80 + i;
    return Outside;
}

} // namespace

int CodeOf(QChar c)
{
    const int code = lookUp(c.unicode());
    return code == Outside ? 63 : code;
}

QChar CharOf(int code)
{
    if (code < 0 || code > 255)
        return QChar(u'?');
    if (code >= 0x80 && code < 0xA0)
        return QChar(High[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

bool Fits(const QString &text)
{
    for (QChar c : text)
        if (lookUp(c.unicode()) == Outside)
            return false;
    return true;
}

QByteArray Encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character beyond the 16-bit range is one character: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out += static_cast<char>(CodeOf(c));
    }
    return out;
}

QString Decode(const QByteArray &bytes)
{
    // One unit per byte, written in place: appending them one by one would
    // cost several times the whole read of a file.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    for (char b : bytes) {
        const auto code = static_cast<unsigned char>(b);
        *to++ = code >= 0x80 && code < 0xA0 ? High[code - 0x80] : char16_t(code);
    }
    return out;
}

} // namespace CharCodes
