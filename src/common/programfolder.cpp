/*
 * Answers each call afresh, from the override or from Qt, so SetPath takes effect at once. The
 * override leaves UserDataPath unchanged.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace ProgramFolder {

namespace {
QString g_override;
}

QString Path()
{
    if (!g_override.isEmpty())
        return g_override;
    return QCoreApplication::applicationDirPath();
}

QString UserDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SetPath(const QString &path) { g_override = path; }

} // namespace ProgramFolder
