#pragma once
// A file's bytes read and written whole, for tests that prepare a file or
// check what was saved. An unreadable file reads as no bytes.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace FileBytes {

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace FileBytes
