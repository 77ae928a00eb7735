#pragma once
// Nesting definition files: one file per nesting type, named after the type
// with the extension ".txt", in the folder "nesting" beside the program.
//
// A file is a sequence of records of five fields: keyword (text), level change
// (a signed 16-bit decimal number), required text, excluded text and the
// no-break flag (#TRUE# or #FALSE#, in any case). Fields are separated by
// commas or line ends, so a record may stand on one line or be spread over
// several; blank lines between fields are skipped. A text is either written
// between double quotes on one line (nothing escaped) or read unquoted up to
// the next comma or line end, without leading and trailing blanks.
#include "nesting.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace NestingFile {

// Far above any real definition, which is a few kilobytes.
inline constexpr qint64 MaxBytes = 1024 * 1024;
// More definition files than anyone keeps; the rest are not listed.
inline constexpr int MaxTypes = 1000;

struct Parsed
{
    QList<NestingRecord> records; // the whole records read, also before a failure
    bool ok = false;
    qsizetype failedLine = 0;     // 1-based line where reading failed; 0 when ok
};

// Reads the records of a definition file's text, in one pass over it. A file
// without any record, a field that is not what its place asks for (a number
// out of range, a quote left open, anything after a closing quote) and a file
// that ends inside a record are failures.
Parsed Parse(const QString &text);

// The folder of the definition files: the program's folder, "nesting".
QString Folder();
// The definition file of a nesting type.
QString FilePath(const QString &type);

// The nesting types found in a folder: the names of its regular "*.txt" files
// without the extension, sorted without regard to case. An unreadable or
// missing folder gives nothing, with `error` saying why; an empty folder gives
// an empty list.
std::optional<QStringList> ListTypes(const QString &folder, QString *error = nullptr);

} // namespace NestingFile
