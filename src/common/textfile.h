#pragma once
// Reading and saving the program's text files. A file is written in
// Windows-1252 when every character fits and otherwise as UTF-8 with a
// byte-order mark, so no character is lost; reading takes a file with that
// mark as UTF-8 and any other as Windows-1252. A text whose Windows-1252 bytes
// would begin with those of the mark ("\u00ef\u00bb\u00bf") is written as UTF-8
// too, so that it is not read back as UTF-8 by mistake. Whatever is saved reads
// back the same, a leading U+FEFF included, with one exception: an unpaired
// surrogate is no character and cannot be stored; it is written as U+FFFD,
// the replacement character. Saving is atomic: a failed save leaves the
// earlier file whole.
#include <QString>
#include <optional>

namespace TextFile {

// Readers pass a cap chosen well above any real file of their kind.
constexpr qint64 DefaultMaxBytes = 16 * 1024 * 1024;

// Whether a symbolic link at the path itself is followed (to whatever it
// names) or counts as no regular file.
enum class Links { Follow, Refuse };

// Reads a regular file of at most maxBytes bytes. A folder, pipe, device or
// socket counts as no file and is never waited on. On failure `error`, when
// given, receives the system's description of what went wrong.
std::optional<QString> Read(const QString &path, qint64 maxBytes = DefaultMaxBytes,
                            QString *error = nullptr, Links links = Links::Follow);

// The text of a file's bytes: UTF-8 after a byte-order mark, Windows-1252
// otherwise. Only the one mark is taken off; a U+FEFF after it is text.
QString Decode(const QByteArray &bytes);

// The bytes that Save writes for a text.
QByteArray Encode(const QString &text);

// How a file is saved besides atomically.
struct SaveRules
{
    // The new file is readable and writable by its owner only (mode 0600),
    // also when it replaces a file that others could read; set before a byte
    // of the text is written.
    bool ownerOnly = false;
    // A symbolic link at the path is not written through (it is left alone
    // and the save fails), so the file lands in the path's own folder.
    Links links = Links::Follow;
    // A text whose bytes would pass this size is not written (0: no limit).
    qint64 maxBytes = 0;
};

// False when the file could not be written; `error`, when given, then says why.
// A folder, pipe, device or socket at the path is left alone and not written.
bool Save(const QString &path, const QString &text, QString *error = nullptr,
          const SaveRules &rules = {});

// Which file a path names, links followed: two paths of one file give the
// same identity. Nothing when no file stands there.
struct FileId
{
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileId &, const FileId &) = default;
};
std::optional<FileId> IdOf(const QString &path);

} // namespace TextFile
