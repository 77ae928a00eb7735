#pragma once
// Reading and saving the program's text files. A file is written in
// Windows-1252 when every character fits and otherwise as UTF-8 with a
// byte-order mark, so no character is lost; reading takes a file with that
// mark as UTF-8 and any other as Windows-1252. Saving is atomic: a failed save
// leaves the earlier file whole.
#include <QString>
#include <optional>

namespace TextFile {

// Readers pass a cap chosen well above any real file of their kind.
constexpr qint64 DefaultMaxBytes = 16 * 1024 * 1024;

// Reads a regular file of at most maxBytes bytes. A folder, pipe, device or
// socket counts as no file and is never waited on. On failure `error`, when
// given, receives the system's description of what went wrong.
std::optional<QString> Read(const QString &path, qint64 maxBytes = DefaultMaxBytes,
                            QString *error = nullptr);

// The text of a file's bytes: UTF-8 after a byte-order mark, Windows-1252
// otherwise.
QString Decode(const QByteArray &bytes);

// False when the file could not be written; `error`, when given, then says why.
// A folder, pipe, device or socket at the path is left alone and not written.
bool Save(const QString &path, const QString &text, QString *error = nullptr);

} // namespace TextFile
