#pragma once
// The layout file's text: the record count, one line per window, and the
// sidebar width.
#include "kxWindow.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace LayoutFile {

struct Content
{
    QList<std::shared_ptr<kxWindow>> records;
    qint16 sidebarWidth = 0;
};

// The file's path for a user: program folder, the user name, ".kxl".
QString PathFor(const QString &programFolder, const QString &userName);

// Reads as far as the text allows. Nothing when the record count on the first
// line is not a number that fits 16 bits: then nothing of the file is used.
std::optional<Content> Parse(const QString &text);

QString Format(const QList<std::shared_ptr<kxWindow>> &records, qint16 sidebarWidth);

} // namespace LayoutFile
