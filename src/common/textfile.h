#pragma once
// Reading and saving the program's text files. A file is written in
// Windows-1252 when every character fits and otherwise as UTF-8 with a
// byte-order mark, so no character is lost; reading takes a file with that
// mark as UTF-8 and any other as Windows-1252. Saving is atomic: a failed save
// leaves the earlier file whole.
#include <QString>
#include <optional>

namespace TextFile {

std::optional<QString> Read(const QString &path);
bool Save(const QString &path, const QString &text);

} // namespace TextFile
