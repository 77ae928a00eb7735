/*
 * Holds the checklist rules that work on plain values: cleaning text, making and reading task
 * keys, deriving states and wording messages. The functions keep no state of their own. KeyFor and
 * KeyNumber are counterparts, and AddRefusal combines the key and depth limits into the message
 * that explains a refusal.
 */
#include "checklist.h"

#include <QCoreApplication>
#include <QDir>

#include <limits>

namespace Checklist {

QString CleanText(const QString &typed)
{
    QString text = typed;
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

QString KeyFor(qint32 number) { return QLatin1Char('K') + QString::number(number); }

std::optional<qint64> KeyNumber(const QString &key)
{
    qint64 number = 0;
    // Starts after the first character, which is not checked. "K12" goes 0, 1, 12; "K12x" also
    // gives 12, as reading stops at the first non-digit.
    qsizetype i = 1;
    for (; i < key.size() && key[i] >= QLatin1Char('0') && key[i] <= QLatin1Char('9'); ++i) {
        // Past any 32-bit key: stop growing, the caller refuses it anyway.
        if (number <= (qint64(1) << 40))
            number = number * 10 + (key[i].unicode() - '0');
    }
    // No digit was read; an empty key ends here too, because the loop never runs.
    if (i == 1)
        return std::nullopt;
    return number;
}

QString TickedState(const QString &state) { return state == NotDone() ? Done() : NotDone(); }

QString CombinedState(bool anyDone, bool anyNotDone)
{
    // UpdateTaskState reports a partly done sub-task as not done, so a parent whose only sub-task
    // is "Part" arrives here with anyDone false and becomes "False".
    if (!anyDone)
        return NotDone();
    return anyNotDone ? PartlyDone() : Done();
}

QString ImageOf(const QString &state)
{
    if (state == Done())
        return QStringLiteral("done");
    if (state == PartlyDone())
        return QStringLiteral("partlydone");
    if (state == NotDone())
        return QStringLiteral("notdone");
    return QString();
}

QString LoadedCaption(const QString &rootText)
{
    return QCoreApplication::translate("Checklist", "%1 - Checklist").arg(rootText);
}

QString SavePrompt(const QString &rootText)
{
    return QCoreApplication::translate("Checklist", "Your checklist '%1' has changed.  Do you want to save the changes?")
        .arg(rootText);
}

QString DeleteQuestion()
{
    return QCoreApplication::translate("Checklist",
                                       "You have chosen to delete a task with sub-tasks.  Deleting this item "
                                       "will delete all underlying items.\r\n\r\nDo you wish to continue?");
}

QString PartReadQuestion(const QString &path, qsizetype read, qint64 declared)
{
    // One arg call fills all three places in a single pass, so a "%1" inside the path is not
    // replaced.
    return QCoreApplication::translate(
               "Checklist",
               "Only %1 of %2 tasks could be read from '%3'.  Saving replaces the whole file, and "
               "the tasks that could not be read will be lost.\r\n\r\nDo you want to replace it?")
        .arg(QString::number(read), QString::number(declared), QDir::toNativeSeparators(path));
}

QString SaveFailedMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Checklist", "The checklist was not saved.\r\n\r\n%1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString TooDeepMessage(int maxDepth)
{
    return QCoreApplication::translate("Checklist",
                                       "This task cannot take sub-tasks: a checklist holds tasks at most %1 "
                                       "levels deep.")
        .arg(maxDepth);
}

QString NoKeyLeftMessage()
{
    return QCoreApplication::translate("Checklist",
                                       "No more tasks can be added to this checklist: its task numbers are "
                                       "used up.");
}

QString AddRefusal(int parentDepth, qint32 nextKey)
{
    // The largest qint32 is never handed out: the last usable number is 2147483646, which still
    // leaves room for a next key.
    if (nextKey == std::numeric_limits<qint32>::max())
        return NoKeyLeftMessage();
    // The new task lies one level below its parent: under depth 999 it gets 1000 and is allowed,
    // under 1000 it is refused.
    if (TooDeep(parentDepth + 1))
        return TooDeepMessage(MaxDepth);
    return QString();
}

} // namespace Checklist
