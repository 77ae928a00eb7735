#pragma once
// Finds a search text in a text in time linear in both lengths, whatever they
// hold (Knuth-Morris-Pratt): after a mismatch the search resumes from the
// longest border of what matched, so no character of the text is looked at
// more than twice. Texts a user pastes can be shaped so that a skip-based
// search compares almost the whole search text at every position.
#include <QList>
#include <QString>
#include <QStringView>

class TextMatcher
{
public:
    explicit TextMatcher(const QString &find);

    // The first index at or after `from` where the search text occurs, or -1.
    // An empty search text occurs nowhere.
    qsizetype IndexIn(QStringView text, qsizetype from = 0) const;

    // Calls `found(index)` for each occurrence at or after `from`,
    // overlapping ones included, until it returns false.
    template <typename Found>
    void Scan(QStringView text, qsizetype from, Found found) const
    {
        const qsizetype m = m_find.size();
        if (m == 0)
            return;
        const QChar *t = text.data();
        const QChar *f = m_find.constData();
        qsizetype k = 0;
        for (qsizetype i = from < 0 ? 0 : from; i < text.size(); ++i) {
            while (k > 0 && t[i] != f[k])
                k = m_border[k - 1];
            if (t[i] == f[k])
                ++k;
            if (k == m) {
                if (!found(i + 1 - m))
                    return;
                k = m_border[k - 1];
            }
        }
    }

private:
    QString m_find;
    QList<qsizetype> m_border; // longest proper border of each prefix
};
