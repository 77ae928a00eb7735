#include "commandio.h"

#include "linebreaks.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace CommandIo {

namespace {

QString systemError(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// Where a piece of the buffer may end: just before its last line break that
// is known whole (a CR at the very end may still be joined by an LF). Only
// the bytes from `from` on are looked at: those before it were looked at in
// an earlier round (else a long line would be scanned again for every read).
// Returns the start and end of that break, or false when there is none.
bool lastWholeBreak(const QByteArray &buffer, qsizetype from, qsizetype &breakStart, qsizetype &breakEnd)
{
    for (qsizetype p = buffer.size() - 1; p >= from; --p) {
        const char c = buffer.at(p);
        if (c == '\n') {
            breakEnd = p + 1;
            breakStart = p > 0 && buffer.at(p - 1) == '\r' ? p - 1 : p;
            return true;
        }
        if (c == '\r' && p + 1 < buffer.size()) {
            breakStart = p;
            breakEnd = p + 1;
            return true;
        }
    }
    return false;
}

} // namespace

Reader FileReader(int fd)
{
    return [fd](char *data, qint64 size, QString *error) -> qint64 {
        for (;;) {
            const ssize_t n = ::read(fd, data, size_t(size));
            if (n >= 0)
                return n;
            if (errno == EINTR)
                continue;
            if (error)
                *error = systemError(errno);
            return -1;
        }
    };
}

Writer FileWriter(int fd)
{
    return [fd](const QByteArray &bytes, QString *error) {
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (error)
                    *error = systemError(errno);
                return false;
            }
            data += n;
            left -= n;
        }
        return true;
    };
}

QString TextOfBytes(QByteArray bytes)
{
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    else if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    QString text = QString::fromUtf8(bytes);
    bytes = QByteArray(); // a big input is not held three times over
    return LineBreaks::ToCrLf(text);
}

QByteArray BytesOfText(const QString &crLfText)
{
    // CR LF back to LF, in place in the UTF-8 (which codes both as one byte
    // each): the same as LineBreaks::FromCrLf, in one pass.
    QByteArray bytes = crLfText.toUtf8();
    char *const begin = bytes.data();
    char *const end = begin + bytes.size();
    char *out = begin;
    for (const char *in = begin; in != end; ++in) {
        if (*in == '\r' && in + 1 != end && in[1] == '\n')
            continue;
        *out++ = *in;
    }
    bytes.truncate(out - begin);
    return bytes;
}

ReadResult ReadText(const Reader &read, std::optional<qsizetype> atMost)
{
    // A character takes at most four bytes (a line break of one byte becomes
    // two characters), so this many bytes always hold more than `atMost`
    // characters, whatever stands at the end of them.
    const qint64 enough = atMost ? 4 * (qint64(*atMost) + 2) + 4 : -1;
    constexpr qint64 Block = 1 << 16;
    ReadResult result;
    QByteArray bytes;
    for (;;) {
        qint64 want = Block;
        if (enough >= 0) {
            if (bytes.size() >= enough) {
                // Stopped early: no final line break to drop.
                result.text = LineBreaks::ToCrLf(QString::fromUtf8(bytes));
                return result;
            }
            want = qMin(want, enough - bytes.size());
        }
        const qsizetype had = bytes.size();
        bytes.resize(had + want);
        const qint64 n = read(bytes.data() + had, want, &result.error);
        if (n < 0) {
            result.ok = false;
            return result;
        }
        bytes.resize(had + n);
        if (n == 0)
            break;
    }
    result.text = TextOfBytes(std::move(bytes));
    return result;
}

StreamResult Stream(const Reader &read, const Writer &write, const LineTransform &transform,
                    qsizetype chunkBytes)
{
    StreamResult result;
    // The bytes not yet transformed. After the first piece they begin with
    // the line break that ended the piece before, so that each piece is
    // exactly the part of the text between two cuts, line break first.
    QByteArray buffer;

    auto emitPiece = [&](const QString &piece) {
        const QString out = transform(piece);
        if (out.isEmpty())
            return true;
        result.wroteAny = true;
        return write(BytesOfText(out), &result.error);
    };

    for (;;) {
        // One read a round: a pipe hands over what it holds, so a line that
        // arrives on its own is answered at once.
        const qsizetype had = buffer.size();
        const qsizetype want = qMax<qsizetype>(chunkBytes, 1);
        buffer.resize(had + want);
        const qint64 n = read(buffer.data() + had, want, &result.error);
        if (n < 0) {
            result.ok = false;
            return result;
        }
        buffer.resize(had + n);
        if (n == 0) {
            // The end: what is left is the last line, without its final break.
            if (!buffer.isEmpty() && !emitPiece(TextOfBytes(std::move(buffer)))) {
                result.ok = false;
                return result;
            }
            if (result.wroteAny && !write(QByteArrayLiteral("\n"), &result.error))
                result.ok = false;
            return result;
        }
        qsizetype breakStart = 0;
        qsizetype breakEnd = 0;
        // Before `had` the buffer holds no whole break but the one it begins
        // with; its last byte may be a CR that the new bytes complete.
        if (!lastWholeBreak(buffer, qMax<qsizetype>(had - 1, 0), breakStart, breakEnd) || breakStart == 0)
            continue; // one line so far: it grows until its end comes
        const QString piece = LineBreaks::ToCrLf(QString::fromUtf8(buffer.constData(), breakStart));
        buffer.remove(0, breakStart);
        if (!emitPiece(piece)) {
            result.ok = false;
            return result;
        }
    }
}

} // namespace CommandIo
