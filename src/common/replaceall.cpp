#include "replaceall.h"

QString ReplaceAll(const QString &text, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return text;
    qsizetype at = text.indexOf(find, 0, Qt::CaseSensitive);
    if (at < 0)
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        out += QStringView(text).mid(from, at - from);
        out += with;
        from = at + find.size();
        at = text.indexOf(find, from, Qt::CaseSensitive);
    }
    out += QStringView(text).mid(from);
    return out;
}
