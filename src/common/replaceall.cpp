/*
 * Copies the stretches between matches and puts the new text in place of each match. The search
 * goes on in the source text, so inserted text is never searched: "a" to "aa" turns "aa" into
 * "aaaa".
 */
#include "replaceall.h"

#include "textmatcher.h"

QString ReplaceAll(const QString &text, const QString &find, const QString &with)
{
    // An empty search text would leave the position unmoved after a match.
    if (find.isEmpty())
        return text;
    const TextMatcher matcher(find);
    qsizetype at = matcher.IndexIn(text);
    if (at < 0)
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        out += QStringView(text).mid(from, at - from);
        out += with;
        from = at + find.size();
        at = matcher.IndexIn(text, from);
    }
    out += QStringView(text).mid(from);
    return out;
}
