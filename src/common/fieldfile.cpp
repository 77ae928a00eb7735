#include "fieldfile.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

FieldWriter &FieldWriter::Integer(qint64 value)
{
    separate();
    m_text += QString::number(value);
    return *this;
}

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
    if (!m_lineStart)
        m_text += QLatin1Char(',');
    m_lineStart = false;
}

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

static bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

bool FieldReader::AtEnd() const
{
    // Only blanks and line ends left: no further field.
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && !isLineEnd(c))
            return false;
    }
    return true;
}

void FieldReader::skipBlanks()
{
    while (m_pos < m_text.size()
           && (m_text[m_pos] == QLatin1Char(' ') || m_text[m_pos] == QLatin1Char('\t')))
        ++m_pos;
}

// Moves past the comma that ends the current field; a line end stays for
// NextLine.
void FieldReader::finishField()
{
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
        if (m_text[m_pos] == QLatin1Char('\r') && m_pos + 1 < m_text.size()
            && m_text[m_pos + 1] == QLatin1Char('\n'))
            ++m_pos;
        ++m_pos;
    }
    m_afterComma = false;
}

// Whether the current line still holds a field: anything before its end, or
// the empty field after a trailing comma.
bool FieldReader::fieldAvailable()
{
    skipBlanks();
    if (m_pos < m_text.size() && !isLineEnd(m_text[m_pos]))
        return true;
    if (m_afterComma) {
        m_afterComma = false;
        return true;
    }
    return false;
}

QString FieldReader::rawField()
{
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char(',') && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    QString field = m_text.mid(start, m_pos - start);
    finishField();
    while (!field.isEmpty() && (field.back() == QLatin1Char(' ') || field.back() == QLatin1Char('\t')))
        field.chop(1);
    return field;
}

std::optional<QString> FieldReader::ReadString()
{
    if (!fieldAvailable())
        return std::nullopt;
    if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
        const qsizetype start = m_pos + 1;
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
    return rawField();
}

std::optional<qint64> FieldReader::ReadInteger(int bits)
{
    if (!fieldAvailable())
        return std::nullopt;
    const QString field = rawField();
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(field).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // default rounding: halves to even
    const double limit = std::ldexp(1.0, bits - 1);
    if (rounded < -limit || rounded > limit - 1)
        return std::nullopt;
    return qint64(rounded);
}

std::optional<bool> FieldReader::ReadBoolean()
{
    if (!fieldAvailable())
        return std::nullopt;
    const QString field = rawField();
    if (field.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
