#include "recenttools.h"

#include "catalogue.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace RecentTools {

namespace {

const QString Key = QStringLiteral("search/recentTools");

// Far above what the list takes.
constexpr qint64 MaxBytes = 1024 * 1024;

// The user's settings file, where the settings of the organisation
// "Kestrix" and the program "Kestrix" are kept. Qt reads it whole, and opens
// whatever stands there: it is used only while it is a regular file of sane
// size (or none yet), so that a pipe or a device there never stalls the
// program.
std::optional<QString> usableFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return std::nullopt;
    const QString path = folder + QStringLiteral("/Kestrix/Kestrix.conf");
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return path;
    if (!info.isFile() || info.size() > MaxBytes)
        return std::nullopt;
    return path;
}

} // namespace

QStringList Added(QStringList keys, const QString &treeKey)
{
    keys.removeAll(treeKey);
    keys.prepend(treeKey);
    while (keys.size() > Count)
        keys.removeLast();
    return keys;
}

QStringList Load()
{
    QStringList keys;
    const std::optional<QString> file = usableFile();
    if (!file)
        return keys;
    const QStringList stored = QSettings(*file, QSettings::IniFormat).value(Key).toStringList();
    for (const QString &key : stored)
        if (Catalogue::LookupKey(key) && !keys.contains(key) && keys.size() < Count)
            keys << key;
    return keys;
}

void Remember(const QString &treeKey)
{
    if (!Catalogue::LookupKey(treeKey))
        return;
    const std::optional<QString> file = usableFile();
    if (!file)
        return;
    QSettings(*file, QSettings::IniFormat).setValue(Key, Added(Load(), treeKey));
}

} // namespace RecentTools
