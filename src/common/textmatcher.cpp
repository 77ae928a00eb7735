/*
 * Builds the border table that Scan falls back on, and finds the first occurrence by stopping Scan
 * at its first hit.
 */
#include "textmatcher.h"

TextMatcher::TextMatcher(const QString &find) : m_find(find), m_border(find.size(), 0)
{
    for (qsizetype i = 1, k = 0; i < m_find.size(); ++i) {
        while (k > 0 && m_find[i] != m_find[k])
            k = m_border[k - 1];
        if (m_find[i] == m_find[k])
            ++k;
        // For "abab" the table becomes 0, 0, 1, 2.
        m_border[i] = k;
    }
}

qsizetype TextMatcher::IndexIn(QStringView text, qsizetype from) const
{
    qsizetype at = -1;
    Scan(text, from, [&at](qsizetype index) {
        at = index;
        return false;
    });
    return at;
}
