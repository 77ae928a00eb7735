#include "programfolder.h"

#include <QCoreApplication>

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

void SetPath(const QString &path) { g_override = path; }

} // namespace ProgramFolder
