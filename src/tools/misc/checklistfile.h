#pragma once
// The checklist file (".tcl"): line 1 the number of tasks, then one line per
// task, the root first and every task before its sub-tasks:
//   "key","text","state","parent key",#TRUE#|#FALSE#   (expanded)
// with "" as the root's parent key.
#include "checklist.h"

#include <QList>
#include <QString>

namespace ChecklistFile {

// Readers refuse bigger files; a real checklist is a few kilobytes.
constexpr qint64 MaxBytes = 16 * 1024 * 1024;

// A file with a task deeper than this is refused.
constexpr int MaxDepth = Checklist::MaxDepth;

struct Task
{
    QString key;
    QString text;
    QString state;
    QString parentKey; // empty for the root
    bool expanded = false;
};

struct Content
{
    // The tasks read, in file order; each one's parent is read before it.
    QList<Task> tasks;
    // How many tasks line 1 says the file holds (0 when it says nothing).
    qint64 declaredTasks = 0;
    // Above the number of every key read (0 when none has a number).
    qint32 nextTaskKey = 0;
    // Empty when the whole file was read; otherwise why reading stopped.
    QString error;
};

// Reads the tasks, in one pass over the text. Reading stops at the first
// damaged task and says why; the tasks before it are kept.
Content Parse(const QString &text);

// The file's text for tasks given root first and depth first.
QString Format(const QList<Task> &tasks);

} // namespace ChecklistFile
