#include "textfile.h"

#include "charcodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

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

static QString notRegular(const struct stat &info)
{
    return S_ISDIR(info.st_mode) ? systemError(EISDIR)
                                  : QCoreApplication::translate("TextFile", "Not a regular file");
}

QString Decode(const QByteArray &bytes)
{
    if (bytes.startsWith(kBom)) {
        // The plain UTF-8 decoder would take off a second mark as well.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(3));
    }
    return CharCodes::Decode(bytes);
}

// UTF-8 has no form for a surrogate without its partner; Qt would write "?",
// which reads back as a real question mark.
static QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QByteArray Encode(const QString &text)
{
    if (CharCodes::Fits(text)) {
        QByteArray bytes = CharCodes::Encode(text);
        if (!bytes.startsWith(kBom))
            return bytes;
    }
    return QByteArray(kBom) + withoutLoneSurrogates(text).toUtf8();
}

static QString linkRefused() { return QCoreApplication::translate("TextFile", "A symbolic link"); }

std::optional<QString> Read(const QString &path, qint64 maxBytes, QString *error, Links links)
{
    const QByteArray native = QFile::encodeName(path);
    const bool follow = links == Links::Follow;
    // Looked at before it is opened: opening a device or a named pipe can
    // itself do something (wake a writer waiting on the pipe, take a
    // terminal), so only what looks like a regular file is opened at all.
    struct stat info;
    if ((follow ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info)) != 0) {
        describe(error, systemError(errno));
        return std::nullopt;
    }
    if (S_ISLNK(info.st_mode)) {
        describe(error, linkRefused());
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        describe(error, notRegular(info));
        return std::nullopt;
    }
    if (info.st_size > maxBytes) {
        describe(error, systemError(EFBIG));
        return std::nullopt;
    }
    // Opened without blocking and checked again on the open file itself, so
    // that a pipe or device swapped in after the look above never stalls the
    // program (nor a link swapped in, where links are refused).
    const int fd = ::open(native.constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        describe(error, errno == ELOOP && !follow ? linkRefused() : systemError(errno));
        return std::nullopt;
    }
    if (::fstat(fd, &info) != 0) {
        describe(error, systemError(errno));
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        describe(error, notRegular(info));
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
    return Decode(bytes);
}

bool Save(const QString &path, const QString &text, QString *error, const SaveRules &rules)
{
    const QByteArray bytes = Encode(text);
    if (rules.maxBytes > 0 && bytes.size() > rules.maxBytes) {
        describe(error, systemError(EFBIG));
        return false;
    }
    // A save replaces the file with a new one, so a pipe or a device at the
    // path (or at the end of a link) would be replaced too; only a regular
    // file, or none, is saved over.
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (rules.links == Links::Refuse && ::lstat(native.constData(), &info) == 0
        && S_ISLNK(info.st_mode)) {
        describe(error, linkRefused());
        return false;
    }
    if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        describe(error, notRegular(info));
        return false;
    }
    // Unbuffered, so that a short write (a full disk, a size limit) shows up
    // here; a buffered write can be cut short at commit without a report.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        describe(error, file.errorString());
        return false;
    }
    // The new file takes the old one's mode when it replaces one; an owner's
    // file gets its own before it holds anything.
    if (rules.ownerOnly && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        describe(error, systemError(errno));
        file.cancelWriting();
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

std::optional<FileId> IdOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileId{quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace TextFile
