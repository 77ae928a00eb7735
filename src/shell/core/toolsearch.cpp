#include "toolsearch.h"

#include <QRegularExpression>

namespace ToolSearch {

QString Fold(const QString &text)
{
    // Decomposed, an accented letter is its base letter and combining marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        folded += c;
    }
    // Qt folds one character to one; German readers write ß as ss as well,
    // so "gross" finds "Großbuchstaben".
    return folded.toCaseFolded().replace(QChar(0x00DF), QStringLiteral("ss"));
}

QStringList Words(const QString &typed)
{
    QStringList words;
    for (const QString &word : Fold(typed).split(QRegularExpression(QStringLiteral("\\s+")),
                                                 Qt::SkipEmptyParts))
        words << word;
    return words;
}

bool Matches(const QStringList &words, const QString &foldedCaption,
             const QString &foldedBranch)
{
    for (const QString &word : words)
        if (!foldedCaption.contains(word) && !foldedBranch.contains(word))
            return false;
    return true;
}

} // namespace ToolSearch
