#include "textfile.h"

#include "charcodes.h"

#include <QFile>
#include <QSaveFile>

namespace TextFile {

static const char kBom[] = "\xEF\xBB\xBF";

std::optional<QString> Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.startsWith(kBom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return CharCodes::Decode(bytes);
}

bool Save(const QString &path, const QString &text)
{
    QByteArray bytes;
    if (CharCodes::Fits(text))
        bytes = CharCodes::Encode(text);
    else
        bytes = QByteArray(kBom) + text.toUtf8();
    // Unbuffered, so that a short write (a full disk, a size limit) shows up
    // here; a buffered write can be cut short at commit without a report.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    return file.commit();
}

} // namespace TextFile
