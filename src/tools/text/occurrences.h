#pragma once
// Counting a search text in a text without regard to case, and walking its
// occurrences one by one. Overlapping occurrences all count: "aa" occurs three
// times in "aaaa". Both texts are compared as lower-case copies that keep one
// UTF-16 unit per unit, so positions found in the copies are positions in the
// text. Every search is linear in the lengths of both texts.
#include <QString>

namespace Occurrences {

// The count is a signed 16-bit number: more occurrences than this give no count.
inline constexpr qsizetype MaxCount = 32767;

// What the counter shows: the number of occurrences in decimal; empty for an
// empty text or search text, and for more than MaxCount occurrences.
QString CountText(const QString &text, const QString &find);

struct Step
{
    enum Kind {
        Nothing, // empty text or search text: nothing happens
        Found,   // select [start, start + length)
        NoMore   // no occurrence at or after the search position
    };
    Kind kind = Nothing;
    qint32 nextPosition = 0; // 1-based start of the next search, 0 for the beginning
    qsizetype start = 0;     // 0-based, in `text`
    qsizetype length = 0;
};

// One press of find-next: the next occurrence at or after `nextPosition`
// (1-based; 0 starts from the beginning). Found moves the position to one
// character after the start of the occurrence; NoMore sets it back to 0.
Step FindNext(const QString &text, const QString &find, qint32 nextPosition);

// A span of a text with CR LF line breaks as the same characters of a text
// whose every line break is one character (a text box's own form): each CR LF
// becomes one character, and a span that begins or ends inside a CR LF takes
// the whole break.
struct Span
{
    qsizetype start = 0;
    qsizetype length = 0;
};
Span OneCharacterBreaks(const QString &crLfText, qsizetype start, qsizetype length);

} // namespace Occurrences
