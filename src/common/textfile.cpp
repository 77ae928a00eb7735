#include "textfile.h"

#include "charcodes.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

static const char kBom[] = "\xEF\xBB\xBF";

static void describe(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

static QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

std::optional<QString> Read(const QString &path, qint64 maxBytes, QString *error)
{
    // Opened without blocking, then checked on the open file itself, so a
    // named pipe or a device never stalls the program and a file swapped in
    // between the check and the read is caught.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        describe(error, systemError(errno));
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        describe(error, systemError(errno));
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        describe(error, S_ISDIR(info.st_mode) ? systemError(EISDIR)
                                              : QStringLiteral("Not a regular file"));
        ::close(fd);
        return std::nullopt;
    }
    if (info.st_size > maxBytes) {
        describe(error, systemError(EFBIG));
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            describe(error, systemError(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // The file may have grown since it was measured.
        if (bytes.size() + n > maxBytes) {
            describe(error, systemError(EFBIG));
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    if (bytes.startsWith(kBom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return CharCodes::Decode(bytes);
}

bool Save(const QString &path, const QString &text, QString *error)
{
    QByteArray bytes;
    if (CharCodes::Fits(text))
        bytes = CharCodes::Encode(text);
    else
        bytes = QByteArray(kBom) + text.toUtf8();
    // Unbuffered, so that a short write (a full disk, a size limit) shows up
    // here; a buffered write can be cut short at commit without a report.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        describe(error, file.errorString());
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            describe(error, file.errorString());
            file.cancelWriting();
            return false;
        }
        done += n;
    }
    if (!file.commit()) {
        describe(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace TextFile
