// Saving and reading back through real files on disk gives back what was
// saved. Two texts come from each input: its bytes taken as UTF-16 code units
// (any text, unpaired surrogates too) and its bytes read as a file. Each is
// saved, read back and compared; then the checklist read from the file is
// saved as the checklist window saves it and read again, and must come back
// task for task, with nothing reported.
#include "checklistfile.h"
#include "fuzzcheck.h"
#include "textfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// One folder for the whole run, removed when the run ends.
struct Folder
{
    Folder()
    {
        std::string pattern = "/tmp/kestrix-roundtrip-XXXXXX";
        if (const char *tmp = std::getenv("TMPDIR"); tmp && *tmp)
            pattern = std::string(tmp) + "/kestrix-roundtrip-XXXXXX";
        FUZZ_REQUIRE(::mkdtemp(pattern.data()) != nullptr);
        path = QString::fromStdString(pattern);
    }
    ~Folder()
    {
        for (const char *name : {"/text", "/file", "/checklist.tcl"})
            QFile::remove(path + QLatin1String(name));
        ::rmdir(QFile::encodeName(path).constData());
    }
    QString path;
};

const QString &folder()
{
    static const Folder made;
    return made.path;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The one change saving makes: an unpaired surrogate, which is no character,
// becomes the replacement character.
QString asKept(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate())
            continue;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QString savedAndRead(const QString &path, const QString &text)
{
    QString error;
    FUZZ_REQUIRE(TextFile::Save(path, text, &error));
    FUZZ_REQUIRE(error.isEmpty());
    FUZZ_REQUIRE(bytesOf(path) == TextFile::Encode(text));
    const auto back = TextFile::Read(path, TextFile::DefaultMaxBytes, &error);
    FUZZ_REQUIRE(back.has_value());
    return *back;
}

bool sameTasks(const QList<ChecklistFile::Task> &a, const QList<ChecklistFile::Task> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].text != b[i].text || a[i].state != b[i].state
            || a[i].parentKey != b[i].parentKey || a[i].expanded != b[i].expanded)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Any text, as code units.
    QString units(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(units.data(), bytes.constData(), size_t(units.size()) * sizeof(QChar));
    FUZZ_REQUIRE(savedAndRead(folder() + QLatin1String("/text"), units) == asKept(units));

    // A file of these bytes, read as the program reads files, and saved again.
    const QString file = folder() + QLatin1String("/file");
    {
        QFile raw(file);
        FUZZ_REQUIRE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_REQUIRE(raw.write(bytes) == bytes.size());
    }
    const auto text = TextFile::Read(file);
    FUZZ_REQUIRE(text.has_value());
    FUZZ_REQUIRE(*text == TextFile::Decode(bytes));
    FUZZ_REQUIRE(savedAndRead(file, *text) == *text);

    // The checklist in it: what was read (all of it, or the tasks before the
    // damage) is saved, and reading that file gives the same tasks whole.
    const ChecklistFile::Content loaded = ChecklistFile::Parse(*text);
    if (loaded.tasks.isEmpty())
        return 0;
    const QString checklist = folder() + QLatin1String("/checklist.tcl");
    const ChecklistFile::Content again =
        ChecklistFile::Parse(savedAndRead(checklist, ChecklistFile::Format(loaded.tasks)));
    FUZZ_REQUIRE(again.error.isEmpty());
    FUZZ_REQUIRE(sameTasks(again.tasks, loaded.tasks));
    FUZZ_REQUIRE(again.nextTaskKey == loaded.nextTaskKey);
    return 0;
}
