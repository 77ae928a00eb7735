#pragma once
// The input limit of the text conversion window.
#include <QString>

inline constexpr qsizetype TextLimit = 10000;

// The first TextLimit characters of the text (all of it when shorter). A
// surrogate pair that the cut would split is left out whole, so the cut text
// never ends in half a character.
inline QString CutToLimit(const QString &text)
{
    if (text.size() <= TextLimit)
        return text;
    qsizetype keep = TextLimit;
    if (text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    return text.left(keep);
}
