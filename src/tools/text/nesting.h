#pragma once
// Breaking and indenting source text by a nesting definition: each record
// names a keyword that marks a line, how the line changes the nesting level,
// texts that must or must not follow the keyword, and whether the keyword may
// start a line of its own.
#include <QList>
#include <QString>

struct NestingRecord
{
    QString Keyword;        // compared without regard to case
    qint16 LevelChange = 0; // 1 opens a level, -1 closes one, 0 a middle line, else none
    QString RequiredText;   // when set, must occur in the line at or after the keyword
    QString ExcludedText;   // when set, must not occur in the line at or after the keyword
    bool NoBreak = false;   // true: the keyword never starts a new line of its own

    bool operator==(const NestingRecord &) const = default;
};

inline constexpr qsizetype NestingMaxResult = qsizetype(8) * 1024 * 1024;

// The input (CR LF line breaks) in lower case, broken before the keywords
// that begin a line of their own, with only the lines that some record
// matches, each indented three spaces per level and ended by CR LF. The last
// matching record of a line, in file order, decides its level change.
// Keyword positions and the level are signed 16-bit numbers: a keyword found
// beyond the 32,767th character of a line, or a level that would pass 32,767,
// ends the conversion with the lines written so far; so does a result that
// would grow past NestingMaxResult characters (three spaces a level grow
// with the square of the nesting: a few thousand unclosed openings would
// otherwise ask for gigabytes).
QString IndentByNesting(const QString &text, const QList<NestingRecord> &records);
