#pragma once
// The comma-separated field format of the layout, checklist and nesting files:
// texts between double quotes with nothing escaped, integers in decimal,
// booleans as #TRUE# and #FALSE#, lines ended by CR LF.
#include <QString>
#include <optional>

class FieldWriter
{
public:
    FieldWriter &Integer(qint64 value);
    FieldWriter &String(const QString &value);
    FieldWriter &Boolean(bool value);
    FieldWriter &EndLine();
    const QString &Text() const { return m_text; }

private:
    void separate();
    QString m_text;
    bool m_lineStart = true;
};

// Reads the fields of one line after another; NextLine moves on to the next
// line, so a damaged line never shifts the lines after it. Every read consumes
// one field, also a failed one; a read past the last field of the line fails
// and stays on the line.
class FieldReader
{
public:
    explicit FieldReader(QString text);

    // True when only blanks and line ends are left.
    bool AtEnd() const { return m_pos >= m_contentEnd; }
    // Drops what is left of the current line, including its line end.
    void NextLine();
    // A quoted field runs to the next double quote; an unquoted one to the next
    // comma or line end, trailing blanks dropped.
    std::optional<QString> ReadString();
    // A decimal number (an optional sign, digits with at most one point, an
    // optional exponent) rounded to an integer, halves to even, that must fit
    // a signed integer of the given width in bits (1 to 64).
    std::optional<qint64> ReadInteger(int bits = 32);
    std::optional<bool> ReadBoolean();

private:
    void skipBlanks();
    bool fieldAvailable();
    QStringView rawField();
    void finishField();
    const QString m_text; // const: reading never detaches a text shared with the caller
    qsizetype m_pos = 0;
    qsizetype m_contentEnd = 0; // just past the last character that is not a blank or line end
    bool m_afterComma = false;
};
