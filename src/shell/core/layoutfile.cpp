#include "layoutfile.h"

#include "fieldfile.h"

#include <QDir>

namespace LayoutFile {

QString FileNameFor(const QString &userName) { return userName + QLatin1String(".kxl"); }

QString PathFor(const QString &programFolder, const QString &userName)
{
    return QDir(programFolder).filePath(FileNameFor(userName));
}

std::optional<Content> Parse(const QString &text)
{
    FieldReader in(text);
    const auto count = in.ReadInteger(16);
    if (!count)
        return std::nullopt;
    in.NextLine();
    Content content;
    for (qint64 i = 0; i < *count; ++i) {
        // A count larger than the file would otherwise open thousands of empty
        // windows; a record with no field left at all is not a record.
        if (in.AtEnd())
            break;
        auto record = std::make_shared<LayoutRecord>();
        const bool isRecord = record->Load(in);
        in.NextLine();
        if (isRecord)
            content.records.append(record);
    }
    if (const auto width = in.ReadInteger(16))
        content.sidebarWidth = qint16(*width);
    return content;
}

QString Format(const QList<std::shared_ptr<LayoutRecord>> &records, qint16 sidebarWidth)
{
    FieldWriter out;
    out.Integer(records.size()).EndLine();
    for (const auto &record : records)
        record->Save(out);
    out.Integer(sidebarWidth).EndLine();
    return out.Text();
}

} // namespace LayoutFile
