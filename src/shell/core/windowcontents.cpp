#include "windowcontents.h"

namespace {

const QLatin1String True("#TRUE#");
const QLatin1String False("#FALSE#");

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u'_' || c == u'(' || c == u')';
}

} // namespace

bool WindowContents::IsName(QStringView name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (QChar c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

bool WindowContents::SetText(const QString &name, const QString &text)
{
    if (!IsName(name))
        return false;
    QString kept = text;
    if (kept.size() > MaxTextLength) {
        qsizetype keep = MaxTextLength;
        if (kept.at(keep - 1).isHighSurrogate() && kept.at(keep).isLowSurrogate())
            --keep;
        kept.truncate(keep);
    }
    for (Field &field : m_fields) {
        if (field.name == name) {
            field.value = kept;
            return true;
        }
    }
    if (m_fields.size() >= MaxFields)
        return false;
    m_fields.append({name, kept});
    return true;
}

bool WindowContents::SetNumber(const QString &name, qint64 value)
{
    return SetText(name, QString::number(value));
}

bool WindowContents::SetFlag(const QString &name, bool value)
{
    return SetText(name, value ? QString(True) : QString(False));
}

std::optional<QString> WindowContents::Text(QStringView name) const
{
    for (const Field &field : m_fields)
        if (field.name == name)
            return field.value;
    return std::nullopt;
}

std::optional<qint64> WindowContents::Number(QStringView name, qint64 min, qint64 max) const
{
    const std::optional<QString> text = Text(name);
    if (!text || text->isEmpty() || text->size() > 20)
        return std::nullopt;
    const QStringView digits = text->startsWith(u'-') ? QStringView(*text).mid(1) : QStringView(*text);
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<bool> WindowContents::Flag(QStringView name) const
{
    const std::optional<QString> text = Text(name);
    if (text == True)
        return true;
    if (text == False)
        return false;
    return std::nullopt;
}
