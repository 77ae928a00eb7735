#pragma once
// The layout file's text: the record count, one line per window, and the
// sidebar width.
#include "layoutrecord.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace LayoutFile {

struct Content
{
    QList<std::shared_ptr<LayoutRecord>> records;
    qint16 sidebarWidth = 0;
};

// Layout files above this size are not read. A real layout holds a few
// windows; even the most records line 1 can count (32,767) take about 2 MB
// with empty file names.
constexpr qint64 MaxBytes = 8 * 1024 * 1024;

// The file's name for a user: the user name, ".kxl".
QString FileNameFor(const QString &userName);
// The file's path for a user: program folder, the user name, ".kxl".
QString PathFor(const QString &programFolder, const QString &userName);

// Reads as far as the text allows. Nothing when the record count on the first
// line is not a number that fits 16 bits: then nothing of the file is used.
// A record line from which not even the window type can be read is skipped;
// the lines after it keep their places.
std::optional<Content> Parse(const QString &text);

QString Format(const QList<std::shared_ptr<LayoutRecord>> &records, qint16 sidebarWidth);

} // namespace LayoutFile
