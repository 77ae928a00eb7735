#pragma once
// The contents file: what every window of a layout held, in the layout's
// order, in a file beside the layout file (the same name, ".kxs"). It is tied
// to the text of the layout file it was written with, so that it is never
// applied to another layout, and it is versioned as a whole and per window.
//
//   KXS,1                        the format and its version
//   <BLAKE2b-256 of the layout text, 64 lower-case hex digits>
//   <number of windows>
//   per window:  <WinType>,<record version>,<number of fields>
//   per field:   <name>,<length>,<text>     the text is exactly <length>
//                                           UTF-16 units, line breaks and
//                                           all, and its line ends after it
//   <BLAKE2b-256 of all the text above, 64 lower-case hex digits>
//
// Every line ends in CR LF; numbers are decimal, nothing else is allowed, so
// the reader takes one pass over the text whatever it holds. The last line
// finds damage that leaves the form whole (a changed character in a text).
#include "layoutrecord.h"
#include "windowcontents.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace ContentsFile {

constexpr int FormatVersion = 1;
// The most windows a file may list: as many as a layout file can count.
constexpr int MaxWindows = 32767;
// Contents files above this size are not read, nor written. A real file holds
// a few kilobytes per window; 32 MB is room for thirty windows that each hold
// the longest text a field keeps (1 Mi characters) in the 8-bit code page, or
// ten in UTF-8, and still reads in a fraction of a second.
constexpr qint64 MaxBytes = 32 * 1024 * 1024;

// The contents file of a layout file: same folder, same name, ".kxs".
QString PathFor(const QString &layoutPath);

// The mark that ties a contents file to the text of its layout file, and
// the check sum of a text: BLAKE2b-256 as 64 lower-case hex digits.
QString Digest(QStringView text);
inline QString LayoutDigest(const QString &layoutText) { return Digest(layoutText); }

struct Entry
{
    qint32 winType = 0;
    WindowContents contents;
    friend bool operator==(const Entry &, const Entry &) = default;
};

struct Content
{
    QString layoutDigest;
    QList<Entry> windows;
};

QString Format(const Content &content);

// The whole file or nothing: on any fault (another format or version, a
// field or count out of range, a text running past the end, anything after
// the last line, a check sum that does not match) nothing, and `problem` says
// what.
std::optional<Content> Parse(const QString &text, QString *problem = nullptr);

// The text of the contents file that goes with a layout file's text and its
// records (each record's Contents, in record order).
QString Format(const QString &layoutText, const QList<std::shared_ptr<LayoutRecord>> &records);

// Gives each record the contents of its window from a contents file's text,
// if the file reads whole and belongs to this layout text and these records;
// otherwise no record changes. Empty when the contents were taken, else what
// kept them out.
QString Restore(const QString &contentsText, const QString &layoutText,
                const QList<std::shared_ptr<LayoutRecord>> &records);

} // namespace ContentsFile
