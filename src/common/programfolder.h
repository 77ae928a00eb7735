#pragma once
// The folder the program runs from; layout and nesting files live beside it.
#include <QString>

namespace ProgramFolder {

QString Path();
// Points the program folder elsewhere (tests use a temporary folder); an empty
// path returns to the real one.
void SetPath(const QString &path);

} // namespace ProgramFolder
