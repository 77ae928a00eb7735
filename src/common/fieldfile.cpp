/*
 * Writes and reads text made of comma-separated fields. The writer appends to one string and puts
 * each comma before a field, never after it. The reader moves a single position forward through
 * its text: each read first asks fieldAvailable, then takes a quoted or raw field, and finishField
 * steps over the comma. m_afterComma carries the knowledge of that comma to the next read, which
 * is how an empty last field is told from the end of the line. Numbers are converted from their
 * digits by integerOf.
 */
#include "fieldfile.h"

#include <algorithm>

FieldWriter &FieldWriter::Integer(qint64 value)
{
    separate();
    m_text += QString::number(value);
    return *this;
}

// The value must hold no double quote, since ReadString would end the field there.
FieldWriter &FieldWriter::String(const QString &value)
{
    separate();
    m_text += QLatin1Char('"') + value + QLatin1Char('"');
    return *this;
}

FieldWriter &FieldWriter::Boolean(bool value)
{
    separate();
    m_text += value ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#");
    return *this;
}

FieldWriter &FieldWriter::EndLine()
{
    m_text += QLatin1String("\r\n");
    m_lineStart = true;
    return *this;
}

void FieldWriter::separate()
{
    // The first field of a line gets no comma; EndLine sets the flag again for the next line.
    if (!m_lineStart)
        m_text += QLatin1Char(',');
    m_lineStart = false;
}

static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
static bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

FieldReader::FieldReader(QString text) : m_text(std::move(text))
{
    // Found once, so that asking for the end never rescans the rest.
    m_contentEnd = m_text.size();
    while (m_contentEnd > 0 && (isBlank(m_text[m_contentEnd - 1]) || isLineEnd(m_text[m_contentEnd - 1])))
        --m_contentEnd;
}

void FieldReader::skipBlanks()
{
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;
}

// Moves past the comma that ends the current field; a line end stays for
// NextLine.
void FieldReader::finishField()
{
    // Whatever stands between a closing quote and the comma is dropped: after "a"x,5 the next read
    // gives 5.
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    m_afterComma = m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(',');
    if (m_afterComma)
        ++m_pos;
}

void FieldReader::NextLine()
{
    while (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    if (m_pos < m_text.size()) {
        // CR LF counts as one line end; a CR or LF alone is accepted too.
        if (m_text[m_pos] == QLatin1Char('\r') && m_pos + 1 < m_text.size()
            && m_text[m_pos + 1] == QLatin1Char('\n'))
            ++m_pos;
        ++m_pos;
    }
    // A comma at the end of the old line must not make an empty field on the new one.
    m_afterComma = false;
}

// Whether the current line still holds a field: anything before its end, or
// the empty field after a trailing comma.
bool FieldReader::fieldAvailable()
{
    skipBlanks();
    if (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        return true;
    // The flag is used up here, so "1," yields 1, then one empty field, then failure.
    if (m_afterComma) {
        m_afterComma = false;
        return true;
    }
    return false;
}

QStringView FieldReader::rawField()
{
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    // The view points into m_text, which is const and so keeps it valid while the reader lives.
    QStringView field = QStringView(m_text).mid(start, m_pos - start);
    finishField();
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    return field;
}

std::optional<QString> FieldReader::ReadString()
{
    if (!fieldAvailable())
        return std::nullopt;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
        const qsizetype start = m_pos + 1;
        // The search ignores commas and line ends, so a quoted field may span several lines.
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), start);
        if (close < 0) {
            // An unclosed quote runs to the end of the file.
            QString value = m_text.mid(start);
            m_pos = m_text.size();
            m_afterComma = false;
            return value;
        }
        QString value = m_text.mid(start, close - start);
        m_pos = close + 1;
        finishField();
        return value;
    }
    return rawField().toString();
}

namespace {

// Exponents far beyond any integer width only need to stay far beyond it.
constexpr qint64 ExponentLimit = 1000000000;

// The integer nearest to a decimal number written as `field` (halves to
// even), exactly and in one pass over the text: no conversion through a
// floating-point value, whose rounding would both blur large values and
// overflow the integer type.
std::optional<qint64> integerOf(QStringView field, int bits)
{
    const qsizetype n = field.size();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < n && (field[pos] == QLatin1Char('+') || field[pos] == QLatin1Char('-'))) {
        negative = field[pos] == QLatin1Char('-');
        ++pos;
    }
    const qsizetype intStart = pos;
    while (pos < n && isDigit(field[pos]))
        ++pos;
    const QStringView intDigits = field.mid(intStart, pos - intStart);
    QStringView fracDigits;
    if (pos < n && field[pos] == QLatin1Char('.')) {
        const qsizetype fracStart = ++pos;
        while (pos < n && isDigit(field[pos]))
            ++pos;
        fracDigits = field.mid(fracStart, pos - fracStart);
    }
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return std::nullopt;
    qint64 exponent = 0;
    if (pos < n && (field[pos] == QLatin1Char('e') || field[pos] == QLatin1Char('E'))) {
        ++pos;
        bool negativeExponent = false;
        if (pos < n && (field[pos] == QLatin1Char('+') || field[pos] == QLatin1Char('-'))) {
            negativeExponent = field[pos] == QLatin1Char('-');
            ++pos;
        }
        const qsizetype expStart = pos;
        for (; pos < n && isDigit(field[pos]); ++pos) {
            // Later digits are still consumed but no longer counted, which keeps the value below
            // 10^10 and free of overflow.
            if (exponent < ExponentLimit)
                exponent = exponent * 10 + (field[pos].unicode() - u'0');
        }
        // An "e" without digits makes the whole field fail, as does any character left over after
        // the number.
        if (pos == expStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != n)
        return std::nullopt;

    // The digits as one sequence, the point standing after `point` of them.
    const qsizetype length = intDigits.size() + fracDigits.size();
    // Positions outside the written digits read as 0, which supplies the zeros that an exponent
    // adds: "1e3" has one digit and its point at 4, giving 1000.
    const auto digit = [&](qint64 i) -> unsigned {
        if (i < 0 || i >= length)
            return 0;
        const QChar c = i < intDigits.size() ? intDigits[i] : fracDigits[i - intDigits.size()];
        return c.unicode() - u'0';
    };
    // The exponent only shifts the point: "12.5e1" has the digits 125 and its point at 2 + 1 = 3,
    // so it is exactly 125.
    const qint64 point = intDigits.size() + exponent;
    qint64 first = 0;
    // Leading zeros must not count towards the digit limit below, and a number of zeros alone is 0
    // whatever its exponent.
    while (first < length && digit(first) == 0)
        ++first;
    if (first == length)
        return 0;
    // 20 integer digits are at least 10^19, beyond every 64-bit value.
    if (point - first > 19)
        return std::nullopt;
    quint64 magnitude = 0;
    for (qint64 i = first; i < point; ++i)
        magnitude = magnitude * 10 + digit(i);
    // With the point before the first digit the value is below 0.1 and rounds to 0; with it behind
    // the last digit there is no fraction to round.
    if (point >= 0 && point < length) {
        const unsigned next = digit(point);
        bool beyondHalf = next > 5;
        if (next == 5) {
            for (qint64 i = point + 1; i < length && !beyondHalf; ++i)
                beyondHalf = digit(i) != 0;
        }
        // 2.5 stays 2 and 3.5 becomes 4, while 2.51 becomes 3 because a digit after the 5 is not
        // zero.
        if (beyondHalf || (next == 5 && magnitude % 2 == 1))
            ++magnitude;
    }

    // The range is checked after rounding. For 16 bits the limit is 32768: -32768 passes, 32767 is
    // the largest positive value, and 32767.5 fails because it rounds to 32768.
    const quint64 limit = quint64(1) << (std::clamp(bits, 1, 64) - 1);
    if (negative) {
        if (magnitude > limit)
            return std::nullopt;
        // For 64 bits the magnitude may be 2^63, which qint64 cannot hold as a positive number;
        // taking 1 off before negating and again after it reaches the minimum without overflow.
        return magnitude == 0 ? 0 : -qint64(magnitude - 1) - 1;
    }
    if (magnitude > limit - 1)
        return std::nullopt;
    return qint64(magnitude);
}

} // namespace

std::optional<qint64> FieldReader::ReadInteger(int bits)
{
    if (!fieldAvailable())
        return std::nullopt;
    // rawField has already moved past the field when the conversion fails, so the next read starts
    // at the following one.
    return integerOf(rawField(), bits);
}

std::optional<bool> FieldReader::ReadBoolean()
{
    if (!fieldAvailable())
        return std::nullopt;
    // Quotes are not removed here, so a quoted "#TRUE#" is not a boolean.
    const QStringView field = rawField();
    if (field.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
