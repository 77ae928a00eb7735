#pragma once
// The tools the user opened last, newest first, kept in the user's settings
// across runs: what Ctrl+K lists while the tool search box is empty.
#include <QString>
#include <QStringList>

namespace RecentTools {

constexpr int Count = 5;

// The list with the tree key put first and left out further down, cut to Count.
QStringList Added(QStringList keys, const QString &treeKey);

// The remembered tree keys, newest first; keys that name no tool are left out.
// A settings file that is no regular file of sane size is neither read nor
// written: nothing is remembered then.
QStringList Load();

// Remembers that the tool with this tree key was opened.
void Remember(const QString &treeKey);

} // namespace RecentTools
