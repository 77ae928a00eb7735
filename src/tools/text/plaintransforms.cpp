#include "plaintransforms.h"

#include "charcodes.h"
#include "replaceall.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Case { Upper, Lower };

QString localeMapped(const QLocale &locale, const QString &text, Case to)
{
    return to == Case::Upper ? locale.toUpper(text) : locale.toLower(text);
}

char32_t simpleMapped(char32_t cp, Case to)
{
    return to == Case::Upper ? QChar::toUpper(cp) : QChar::toLower(cp);
}

void appendCodePoint(QString &out, char32_t cp)
{
    if (QChar::requiresSurrogates(cp)) {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
    } else {
        out += QChar(char16_t(cp));
    }
}

// The code point at i and the number of UTF-16 units it takes.
char32_t codePointAt(const QString &text, qsizetype i, qsizetype &units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    units = 1;
    return c.unicode();
}

QString simpleMappedText(const QString &text, Case to)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        appendCodePoint(out, simpleMapped(codePointAt(text, i, units), to));
        i += units;
    }
    return out;
}

// Characters whose full case form is longer than themselves (sharp s to SS,
// ligatures, dotted capital I). The answers are cached per call.
class GrowingCharacters
{
public:
    explicit GrowingCharacters(Case to) : m_to(to) { m_bmp.fill(Unknown); }

    bool grows(const QString &text, qsizetype at, qsizetype units, char32_t cp)
    {
        if (cp < 0x80)
            return false;
        if (cp < 0x10000) {
            signed char &known = m_bmp[cp];
            if (known == Unknown)
                known = compute(text, at, units);
            return known;
        }
        auto it = m_other.constFind(cp);
        if (it == m_other.cend())
            it = m_other.insert(cp, compute(text, at, units));
        return *it;
    }

private:
    static constexpr signed char Unknown = -1;

    signed char compute(const QString &text, qsizetype at, qsizetype units) const
    {
        const QString one = text.mid(at, units);
        const QString full = m_to == Case::Upper ? one.toUpper() : one.toLower();
        return full.size() != one.size() ? 1 : 0;
    }

    Case m_to;
    std::array<signed char, 0x10000> m_bmp;
    QHash<char32_t, bool> m_other;
};

// Plain ASCII follows the same case rule in every locale but those with a
// dotted and a dotless i; it is mapped here without the locale's full
// machinery, which costs several times as much on a big text.
std::optional<QString> asciiMapped(const QLocale &locale, const QString &text, Case to)
{
    if (locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani)
        return std::nullopt;
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= in[i];
    if (any >= 0x80)
        return std::nullopt;
    QString out(n, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const char16_t from = to == Case::Upper ? u'a' : u'A';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        o[i] = char16_t(c - from) < 26 ? char16_t(c ^ 0x20) : c;
    }
    return out;
}

QString mapCase(const QString &text, Case to)
{
    const QLocale locale;
    if (auto ascii = asciiMapped(locale, text, to))
        return *std::move(ascii);
    QString whole = localeMapped(locale, text, to);
    if (whole.size() == text.size())
        return whole;

    // Some character grew (sharp s to SS). Each such character is masked by
    // a private-use character, which no case rule changes; the text is mapped
    // by the locale again, context rules included, and the masked places get
    // the character's one-character mapping.
    constexpr char16_t Mask = 0xE000;
    GrowingCharacters growing(to);
    QString masked = text;
    QList<qsizetype> places;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t cp = codePointAt(text, i, units);
        if (growing.grows(text, i, units, cp)) {
            places.append(i);
            for (qsizetype u = 0; u < units; ++u)
                masked[i + u] = QChar(Mask);
        }
        i += units;
    }
    QString mapped = localeMapped(locale, masked, to);
    // A locale rule of its own can still grow a character (Lithuanian adds
    // dots): then every character takes its one-character mapping.
    if (mapped.size() != text.size())
        return simpleMappedText(text, to);
    for (qsizetype at : places) {
        qsizetype units = 1;
        const char32_t cp = simpleMapped(codePointAt(text, at, units), to);
        const qsizetype newUnits = QChar::requiresSurrogates(cp) ? 2 : 1;
        if (newUnits != units || mapped.at(at) != QChar(Mask))
            return simpleMappedText(text, to);
        if (newUnits == 2) {
            mapped[at] = QChar(QChar::highSurrogate(cp));
            mapped[at + 1] = QChar(QChar::lowSurrogate(cp));
        } else {
            mapped[at] = QChar(char16_t(cp));
        }
    }
    return mapped;
}

} // namespace

QString ToUpperCase(const QString &text) { return mapCase(text, Case::Upper); }

QString ToLowerCase(const QString &text) { return mapCase(text, Case::Lower); }

QString ReverseText(const QString &text)
{
    QString reversed;
    reversed.resize(text.size());
    QChar *out = reversed.data() + text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Keep a surrogate pair in its order: it is one character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out -= 2;
            out[0] = c;
            out[1] = text.at(++i);
        } else {
            *--out = c;
        }
    }
    return ReplaceAll(reversed, QStringLiteral("\n\r"), QStringLiteral("\r\n"));
}

QString TextStatistics(const QString &text)
{
    // One scan instead of three replace-alls. Removing every space leaves
    // n - spaces characters; replacing "  " by " " (left to right, not
    // rescanned) shortens each run of k spaces by floor(k/2), so words =
    // the sum of ceil(k/2) + 1; replacing each CR LF by one space shortens
    // the text by the number of line breaks.
    qsizetype spaces = 0;
    qsizetype gaps = 0;
    qsizetype lineBreaks = 0;
    qsizetype run = 0;
    const qsizetype n = text.size();
    const QChar *c = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] == u' ') {
            ++spaces;
            ++run;
            continue;
        }
        gaps += (run + 1) / 2;
        run = 0;
        if (c[i] == u'\r' && i + 1 < n && c[i + 1] == u'\n') {
            ++lineBreaks;
            ++i;
        }
    }
    gaps += (run + 1) / 2;

    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("Length: ") + QString::number(n) + lineBreak
        + QStringLiteral("Length without spaces: ") + QString::number(n - spaces) + lineBreak
        + QStringLiteral("Words: ") + QString::number(gaps + 1) + lineBreak
        + QStringLiteral("Paragraphs: ") + QString::number(lineBreaks + 1) + lineBreak;
}

QString ReversedCharacterCode(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t code = c.unicode();
        if (code >= 97 && code <= 122)
            c = QChar(char16_t(219 - code));
        else if (code >= 65 && code <= 90)
            c = QChar(char16_t(155 - code));
    }
    return out;
}

QString TextToCodes(const QString &text)
{
    static const auto codeTexts = [] {
        std::array<QString, 256> texts;
        for (int code = 0; code < 256; ++code)
            texts[code] = QString::number(code) + u' ';
        return texts;
    }();
    const QByteArray codes = CharCodes::Encode(text);
    QString out;
    out.reserve(codes.size() * 4);
    for (char code : codes)
        out += codeTexts[static_cast<unsigned char>(code)];
    return out;
}

QString CodesToText(const QString &text)
{
    const QString input = text + QLatin1Char(' ');
    QString out;
    int number = 0;
    for (QChar c : input) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            // Anything above 255 is already lost; capping keeps a long digit
            // run from overflowing.
            number = std::min(number * 10 + (u - '0'), 256);
        } else if (u == ' ') {
            if (number > 255)
                return QString();
            if (number > 0)
                out += CharCodes::CharOf(number);
            number = 0;
        } else {
            return QString();
        }
    }
    return out;
}
