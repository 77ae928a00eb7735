#pragma once
// The command's input and output: bytes in and out as UTF-8, texts in the
// CR LF form that the computations take. A text read from a stream loses one
// final line break, which ends its last line rather than adding an empty one;
// a result is written with the line breaks of the system (LF).
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace CommandIo {

// Reads up to `size` bytes into `data`: the count, 0 at the end, -1 on an
// error (then `error` says why).
using Reader = std::function<qint64(char *data, qint64 size, QString *error)>;
// Writes all the bytes or fails (then `error` says why).
using Writer = std::function<bool(const QByteArray &bytes, QString *error)>;

// The file descriptors of the process (standard input, output, error).
Reader FileReader(int fd);
Writer FileWriter(int fd);

// The text of some bytes: UTF-8, one final line break dropped, every line
// break as CR LF.
QString TextOfBytes(QByteArray bytes);

// Bytes for the output: CR LF back to LF, UTF-8.
QByteArray BytesOfText(const QString &crLfText);

struct ReadResult
{
    bool ok = true;
    QString text;
    QString error;
};

// The whole input as a text. With `atMost`, reading stops once the text is
// sure to be longer than that many characters (what follows could not change
// a result cut to that length); the text is then longer than `atMost` but
// not necessarily all of the input.
ReadResult ReadText(const Reader &read, std::optional<qsizetype> atMost = std::nullopt);

// A transform that works line by line: for texts a and b, where b begins with
// a line break, it gives for a + b what it gives for a followed by what it
// gives for b.
using LineTransform = std::function<QString(const QString &)>;

struct StreamResult
{
    bool ok = true;
    bool wroteAny = false; // some piece of the result was not empty
    QString error;
};

// Runs the transform over the input in pieces that end before a line break,
// each about `chunkBytes` long (more where a line is longer), and writes each
// piece of the result as soon as it is known: what gets written is the
// transform of the whole text, in memory proportional to the longest line.
// The final line break (LF) is written after a result that is not empty.
StreamResult Stream(const Reader &read, const Writer &write, const LineTransform &transform,
                    qsizetype chunkBytes = qsizetype(1) << 15);

} // namespace CommandIo
