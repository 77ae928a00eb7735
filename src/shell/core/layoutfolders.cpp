#include "layoutfolders.h"

#include "programfolder.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace LayoutFolders {

namespace {

// The time of the last change of a regular file at `path`; nothing for no
// file, or for a folder, pipe or device, which no save ever wrote.
std::optional<timespec> changedAt(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0
        || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_mtim;
}

bool before(const timespec &a, const timespec &b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// Makes the copy just written at `written` newer than the one at `other`.
// Two saves within one tick of the file system's clock, or a clock set back,
// would otherwise leave the stale copy as new or newer.
void makeNewest(const QString &written, const QString &other)
{
    const auto mine = changedAt(written);
    const auto theirs = changedAt(other);
    if (!mine || !theirs || before(*theirs, *mine))
        return;
    timespec later = *theirs;
    if (++later.tv_nsec >= 1000000000) {
        later.tv_nsec = 0;
        ++later.tv_sec;
    }
    const timespec times[2] = {{0, UTIME_OMIT}, later};
    ::utimensat(AT_FDCWD, QFile::encodeName(written).constData(), times, 0);
}

QString failure(const QString &path, const QString &why)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
}

} // namespace

Places For(const QString &fileName)
{
    Places places;
    places.beside = QDir(ProgramFolder::Path()).filePath(fileName);
    const QString data = ProgramFolder::UserDataPath();
    if (!data.isEmpty())
        places.data = QDir(data).filePath(fileName);
    return places;
}

QString ToRead(const Places &places)
{
    const auto beside = changedAt(places.beside);
    const auto data = changedAt(places.data);
    if (beside && data)
        return before(*beside, *data) ? places.data : places.beside;
    if (beside)
        return places.beside;
    if (data)
        return places.data;
    return QString();
}

QString Save(const Places &places, const QString &text, QString *error)
{
    QString besideError;
    if (TextFile::Save(places.beside, text, &besideError)) {
        makeNewest(places.beside, places.data);
        return places.beside;
    }
    QStringList reasons{failure(places.beside, besideError)};
    if (!places.data.isEmpty()) {
        std::error_code made;
        std::filesystem::create_directories(
            std::filesystem::path(QFile::encodeName(QFileInfo(places.data).path()).toStdString()),
            made);
        QString dataError;
        if (made) {
            dataError = QString::fromLocal8Bit(made.message());
        } else if (TextFile::Save(places.data, text, &dataError)) {
            makeNewest(places.data, places.beside);
            return places.data;
        }
        reasons << failure(places.data, dataError);
    }
    if (error)
        *error = reasons.join(QLatin1Char('\n'));
    return QString();
}

} // namespace LayoutFolders
