#pragma once
// Finding a tool by what the user types: every typed word must appear in the
// tool's caption or in its branch's caption, without regard to case or accents.
#include <QString>
#include <QStringList>

namespace ToolSearch {

// The text without accents and in one case, for comparing.
QString Fold(const QString &text);

// The typed text as folded words; blanks of any kind separate them.
QStringList Words(const QString &typed);

// Whether every word appears in the folded caption or the folded branch caption.
bool Matches(const QStringList &words, const QString &foldedCaption,
             const QString &foldedBranch);

} // namespace ToolSearch
