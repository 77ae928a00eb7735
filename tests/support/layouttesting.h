#pragma once
// The set-up of the tests that start the real main window: a program folder
// of their own, every tool registered as the program does at start-up, and
// the path of the user's layout file in that folder.
#include "programfolder.h"
#include "toolareas.h"
#include "username.h"

#include <QDir>
#include <QString>

namespace LayoutTesting {

// Makes `folder` the program folder and registers every tool. Returns the
// user's layout path there, or an empty text when there is no user name.
inline QString UseProgramFolder(const QString &folder)
{
    ProgramFolder::SetPath(folder);
    const auto user = UserName::Current();
    ToolAreas::RegisterAll();
    return user ? QDir(folder).filePath(*user + QStringLiteral(".kxl")) : QString();
}

} // namespace LayoutTesting
