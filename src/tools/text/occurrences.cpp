#include "occurrences.h"

#include "plaintransforms.h"
#include "textmatcher.h"

#include <algorithm>

namespace Occurrences {

namespace {

// ToLowerCase keeps one character per character, and no simple case mapping
// moves a character into or out of the 16-bit range, so the copy keeps one
// UTF-16 unit per unit and its positions are the text's.
QString lowered(const QString &text) { return ToLowerCase(text); }

// Exact occurrences, overlapping ones included; counting stops at `limit`.
qsizetype countExact(const QString &text, const QString &find, qsizetype limit)
{
    qsizetype count = 0;
    if (limit <= 0)
        return 0;
    TextMatcher(find).Scan(text, 0, [&](qsizetype) { return ++count < limit; });
    return count;
}

} // namespace

QString CountText(const QString &text, const QString &find)
{
    if (text.isEmpty() || find.isEmpty())
        return QString();
    const qsizetype count = countExact(lowered(text), lowered(find), MaxCount + 1);
    if (count > MaxCount)
        return QString();
    return QString::number(count);
}

Step FindNext(const QString &text, const QString &find, qint32 nextPosition)
{
    Step step;
    step.nextPosition = nextPosition;
    if (text.isEmpty() || find.isEmpty())
        return step;
    const qsizetype from = std::max<qint32>(nextPosition, 1) - 1;
    const qsizetype at =
        from < text.size() ? TextMatcher(lowered(find)).IndexIn(lowered(text), from) : -1;
    if (at < 0) {
        step.kind = Step::NoMore;
        step.nextPosition = 0;
        return step;
    }
    step.kind = Step::Found;
    step.nextPosition = qint32(at + 2); // the 1-based position after the found one
    step.start = at;
    step.length = find.size();
    return step;
}

Span OneCharacterBreaks(const QString &crLfText, qsizetype start, qsizetype length)
{
    start = std::clamp<qsizetype>(start, 0, crLfText.size());
    const qsizetype end = std::clamp<qsizetype>(start + length, start, crLfText.size());
    // A CR LF whose LF stands at i is one character less for a start at or
    // after i and for an end after i.
    qsizetype beforeStart = 0;
    qsizetype beforeEnd = 0;
    const qsizetype last = std::min(crLfText.size() - 1, std::max(start, end - 1));
    for (qsizetype i = 1; i <= last; ++i) {
        if (crLfText[i] == u'\n' && crLfText[i - 1] == u'\r') {
            if (i <= start)
                ++beforeStart;
            if (i < end)
                ++beforeEnd;
        }
    }
    if (end == start)
        return {start - beforeStart, 0};
    return {start - beforeStart, (end - beforeEnd) - (start - beforeStart)};
}

} // namespace Occurrences
