#pragma once
// What a tool window held: a small record of its inputs, which the window
// gives when the layout is saved and takes back when the layout reopens it.
// Each window class numbers the layout of its own record (Version), so that a
// record it does not know is recognised and left alone; the fields are named
// texts in the order the window gave them.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

class WindowContents
{
public:
    struct Field
    {
        QString name;
        QString value;
        friend bool operator==(const Field &, const Field &) = default;
    };

    // The longest text a field keeps, in UTF-16 units: the largest input the
    // text tools are built for (1 MB of text where no input limit applies).
    // A single-line box takes no more than its own maximum length anyway.
    static constexpr qsizetype MaxTextLength = 1 << 20;
    // The most fields a record holds; a window gives a handful.
    static constexpr int MaxFields = 64;

    // The record's layout as its window class numbers it; 0 (and no fields)
    // is the empty record, which keeps nothing.
    qint32 Version = 0;

    bool IsEmpty() const { return Version == 0 && m_fields.isEmpty(); }
    const QList<Field> &Fields() const { return m_fields; }

    // Sets a field, replacing one of the same name. A text longer than
    // MaxTextLength keeps its first MaxTextLength units (never half a
    // character); a name that is not 1 to 64 letters, digits, "_", "(" or
    // ")", and a field beyond MaxFields, are not kept. False when not kept.
    bool SetText(const QString &name, const QString &text);
    bool SetNumber(const QString &name, qint64 value);
    bool SetFlag(const QString &name, bool value);

    std::optional<QString> Text(QStringView name) const;
    // A field of decimal digits with an optional "-", from min to max.
    std::optional<qint64> Number(QStringView name, qint64 min, qint64 max) const;
    // "#TRUE#" or "#FALSE#".
    std::optional<bool> Flag(QStringView name) const;

    static bool IsName(QStringView name);

    friend bool operator==(const WindowContents &, const WindowContents &) = default;

private:
    QList<Field> m_fields;
};
