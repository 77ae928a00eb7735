#include "checklistfile.h"

#include "checklist.h"
#include "fieldfile.h"

#include <QCoreApplication>
#include <QHash>
#include <limits>

namespace ChecklistFile {

namespace {

// Its messages, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ChecklistFile)
};

// A key or parent key as a message quotes it: a damaged file may hold
// megabytes in one field.
QString shown(const QString &key)
{
    constexpr qsizetype limit = 40;
    return key.size() <= limit ? key : key.left(limit) + QStringLiteral("...");
}

} // namespace

Content Parse(const QString &text)
{
    Content content;
    FieldReader in(text);
    const auto count = in.ReadInteger(32);
    if (!count) {
        content.error = Texts::tr("The file does not start with the number of its tasks.");
        return content;
    }
    in.NextLine();
    content.declaredTasks = *count;
    if (*count <= 0) {
        content.error = Texts::tr("The file holds no tasks.");
        return content;
    }

    QHash<QString, int> depthOf; // every key read so far, with its depth (root 0)
    for (qint64 i = 1; i <= *count; ++i) {
        // `why` names the task as %1 of %2, and any detail as %3.
        auto fail = [&](const QString &why, const QString &detail = QString()) {
            const QString task = QString::number(i);
            const QString tasks = QString::number(*count);
            content.error = detail.isNull() ? why.arg(task, tasks) : why.arg(task, tasks, detail);
        };

        const auto keyField = in.ReadString();
        if (!keyField) {
            if (in.AtEnd())
                content.error = Texts::tr("The file ends after %1 of its %2 tasks.")
                                    .arg(i - 1)
                                    .arg(*count);
            else
                fail(Texts::tr("Task %1 of %2 is incomplete or damaged."));
            return content;
        }
        const auto taskText = in.ReadString();
        const auto stateField = in.ReadString();
        const auto parentField = in.ReadString();
        const auto expanded = in.ReadBoolean();
        if (!taskText || !stateField || !parentField || !expanded) {
            fail(Texts::tr("Task %1 of %2 is incomplete or damaged."));
            return content;
        }
        in.NextLine();
        // An unquoted field may hold a double quote, which saving writes as
        // an apostrophe. Each field is taken as it will be written, so that
        // two keys that would be saved alike are refused here, and not by
        // the next load of the saved file.
        const QString key = Checklist::CleanText(*keyField);
        const QString state = Checklist::CleanText(*stateField);
        const QString parentKey = Checklist::CleanText(*parentField);

        if (key.isEmpty()) {
            fail(Texts::tr("Task %1 of %2 has no key."));
            return content;
        }
        if (depthOf.contains(key)) {
            fail(Texts::tr("Task %1 of %2 has the key %3 of an earlier task."), shown(key));
            return content;
        }
        int depth = 0;
        if (parentKey.isEmpty()) {
            if (!content.tasks.isEmpty()) {
                fail(Texts::tr("Task %1 of %2 has no parent, but the checklist already has its first task."));
                return content;
            }
        } else {
            const auto parent = depthOf.constFind(parentKey);
            if (parent == depthOf.constEnd()) {
                fail(Texts::tr("Task %1 of %2 names the parent %3, which is not among the tasks before it."),
                     shown(parentKey));
                return content;
            }
            depth = *parent + 1;
            if (Checklist::TooDeep(depth)) {
                fail(Texts::tr("Task %1 of %2 lies more than %3 levels deep."), QString::number(MaxDepth));
                return content;
            }
        }
        // Keys handed out later must stay above every key read, so a number
        // that leaves no room above it is refused.
        const auto number = Checklist::KeyNumber(key);
        if (number && *number >= std::numeric_limits<qint32>::max()) {
            fail(Texts::tr("Task %1 of %2 has the key %3, too large a number."), shown(key));
            return content;
        }

        depthOf.insert(key, depth);
        content.tasks.append({key, Checklist::CleanText(*taskText), state, parentKey, *expanded});
        if (number && *number >= content.nextTaskKey)
            content.nextTaskKey = qint32(*number + 1);
    }
    return content;
}

QString Format(const QList<Task> &tasks)
{
    using Checklist::CleanText;
    FieldWriter out;
    // Parse needs the count first to know how many tasks to read. An empty list writes 0, which
    // Parse refuses.
    out.Integer(tasks.size()).EndLine();
    for (const Task &task : tasks) {
        // A double quote would end its field early and break the file.
        out.String(CleanText(task.key))
            .String(CleanText(task.text))
            .String(CleanText(task.state))
            .String(CleanText(task.parentKey))
            .Boolean(task.expanded)
            .EndLine();
    }
    return out.Text();
}

} // namespace ChecklistFile
