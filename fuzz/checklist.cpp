// The checklist file, from its bytes as the checklist window decodes and
// reads them. What is read must make a tree the window can build (one root,
// first; every parent read before its sub-tasks; unique keys; no deeper than
// the limit), keep new keys above every key read, and write out and read
// back the same.
#include "checklist.h"
#include "checklistfile.h"
#include "fuzzcheck.h"
#include "textfile.h"

#include <QHash>

#include <algorithm>
#include <cstdint>

using ChecklistFile::Task;

static bool sameTask(const Task &a, const Task &b)
{
    return a.key == b.key && a.text == b.text && a.state == b.state && a.parentKey == b.parentKey
           && a.expanded == b.expanded;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const ChecklistFile::Content content = ChecklistFile::Parse(TextFile::Decode(bytes));
    // A file that holds no task is refused, not read as an empty list.
    FUZZ_REQUIRE(!content.tasks.isEmpty() || !content.error.isEmpty());

    QHash<QString, int> depthOf;
    qint64 highestKey = -1;
    for (qsizetype i = 0; i < content.tasks.size(); ++i) {
        const Task &task = content.tasks[i];
        FUZZ_REQUIRE(!task.key.isEmpty());
        FUZZ_REQUIRE(!depthOf.contains(task.key));
        // No field holds a double quote, which the file could not write.
        for (const QString *field : {&task.key, &task.text, &task.state, &task.parentKey})
            FUZZ_REQUIRE(!field->contains(u'"'));
        int depth = 0;
        if (i == 0) {
            FUZZ_REQUIRE(task.parentKey.isEmpty());
        } else {
            FUZZ_REQUIRE(depthOf.contains(task.parentKey));
            depth = depthOf.value(task.parentKey) + 1;
            FUZZ_REQUIRE(depth <= ChecklistFile::MaxDepth);
        }
        depthOf.insert(task.key, depth);
        if (const auto number = Checklist::KeyNumber(task.key))
            highestKey = std::max(highestKey, *number);
    }
    // Keys handed out later start just above the highest key read.
    FUZZ_REQUIRE(content.nextTaskKey == std::max<qint64>(highestKey + 1, 0));

    if (content.tasks.isEmpty())
        return 0;
    const ChecklistFile::Content again = ChecklistFile::Parse(ChecklistFile::Format(content.tasks));
    FUZZ_REQUIRE(again.error.isEmpty());
    FUZZ_REQUIRE(again.nextTaskKey == content.nextTaskKey);
    FUZZ_REQUIRE(again.tasks.size() == content.tasks.size());
    for (qsizetype i = 0; i < again.tasks.size(); ++i)
        FUZZ_REQUIRE(sameTask(again.tasks[i], content.tasks[i]));
    return 0;
}
