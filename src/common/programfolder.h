#pragma once
// The folder the program runs from, where the files that ship with it live,
// and the user's own data folder.
#include <QString>

namespace ProgramFolder {

QString Path();
// The user's data folder for the program (it may not exist yet): where a
// layout is kept when the program folder cannot be written.
QString UserDataPath();
// Points the program folder elsewhere (tests use a temporary folder); an empty
// path returns to the real one.
void SetPath(const QString &path);

} // namespace ProgramFolder
