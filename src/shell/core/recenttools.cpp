#include "recenttools.h"

#include "catalogue.h"

#include <QSettings>

namespace RecentTools {

namespace {

const QString Key = QStringLiteral("search/recentTools");

QSettings settings() { return QSettings(QStringLiteral("Kestrix"), QStringLiteral("Kestrix")); }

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
    const QStringList stored = settings().value(Key).toStringList();
    for (const QString &key : stored)
        if (Catalogue::LookupKey(key) && !keys.contains(key) && keys.size() < Count)
            keys << key;
    return keys;
}

void Remember(const QString &treeKey)
{
    if (!Catalogue::LookupKey(treeKey))
        return;
    settings().setValue(Key, Added(Load(), treeKey));
}

} // namespace RecentTools
