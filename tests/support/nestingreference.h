/*
 * Lower-cases a text, breaks each of its lines before the records' keywords, then writes out the
 * pieces that some record matches, indented three spaces a level. One matcher serves both passes:
 * over the whole line to place the breaks, then over each piece to choose its level change. The
 * level carries over from line to line, so a piece's indent depends on what was written before it.
 * Reaching a limit on position, level or size ends the run and returns what has been written so
 * far.
 */
#pragma once
// The rules of breaking and indenting by a nesting definition, carried out
// literally on strings: each record searches the line as broken so far and
// puts its break into it. Slow on big inputs, plain to check; the real
// computation must give exactly what this gives.
#include "nesting.h"
#include "plaintransforms.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace NestingReference {

inline QString Indent(const QString &text, const QList<NestingRecord> &records)
{
    constexpr qsizetype MaxPosition = 32767;
    constexpr int MaxLevel = 32767;
    const QString lineBreak = QStringLiteral("\r\n");
    enum class Match { No, Yes, TooFar };
    struct Rule
    {
        QString keyword, required, excluded;
        qint16 change;
        bool noBreak;
    };
    QList<Rule> rules;
    for (const NestingRecord &r : records)
        rules.append({ToLowerCase(r.Keyword), ToLowerCase(r.RequiredText),
                      ToLowerCase(r.ExcludedText), r.LevelChange, r.NoBreak});
    auto matches = [](QStringView line, const Rule &rule, qsizetype &at) {
        if (line.isEmpty())
            return Match::No;
        // Only the first occurrence counts: if the excluded text follows it, a later occurrence is
        // not tried. An empty keyword stands at position 0.
        at = rule.keyword.isEmpty() ? 0 : line.indexOf(rule.keyword);
        if (at < 0)
            return Match::No;
        // Tested before the required and excluded texts, so a keyword this far along ends the run
        // even where those would have ruled the record out.
        if (at >= MaxPosition)
            return Match::TooFar;
        if (!rule.required.isEmpty() && line.indexOf(rule.required, at) < 0)
            return Match::No;
        if (!rule.excluded.isEmpty() && line.indexOf(rule.excluded, at) >= 0)
            return Match::No;
        return Match::Yes;
    };

    // The added break closes the last line; if the text already ended in one, the extra empty line
    // matches nothing and writes nothing.
    const QString input = ToLowerCase(text) + lineBreak;
    QString out;
    int level = 0;
    for (qsizetype from = 0;;) {
        const qsizetype end = input.indexOf(lineBreak, from);
        if (end < 0)
            break;
        QString line = input.mid(from, end - from);
        from = end + lineBreak.size();
        for (const Rule &rule : std::as_const(rules)) {
            qsizetype at = 0;
            const Match match = matches(line, rule, at);
            if (match == Match::TooFar)
                return out;
            // A break at position 0 only adds an empty piece, which is dropped below, but it moves
            // the line's text two characters along for the records that follow.
            if (match == Match::Yes && (!rule.noBreak || at == 0))
                line.insert(at, lineBreak);
        }
        for (const QString &piece : line.split(lineBreak)) {
            bool matched = false;
            qint16 change = 0;
            for (const Rule &rule : std::as_const(rules)) {
                qsizetype at = 0;
                const Match match = matches(piece, rule, at);
                if (match == Match::TooFar)
                    return out;
                // No early exit: the last matching record in the list decides the change.
                if (match == Match::Yes) {
                    matched = true;
                    change = rule.change;
                }
            }
            if (!matched)
                continue;
            // A closing piece steps back before it is written, an opening one steps forward
            // afterwards. At level 2 the changes -1, 0 and 1 indent by 3, 3 and 6 spaces and leave
            // levels 1, 2 and 3.
            if (change == -1)
                level = std::max(level - 1, 0);
            const int indent = std::max(0, 3 * (change == 0 ? level - 1 : level));
            qsizetype left = 0;
            qsizetype right = piece.size();
            while (left < right && piece[left] == u' ')
                ++left;
            while (right > left && piece[right - 1] == u' ')
                --right;
            if (out.size() + indent + (right - left) + lineBreak.size() > NestingMaxResult)
                return out;
            out += QString(indent, u' ');
            out += QStringView(piece).mid(left, right - left);
            out += lineBreak;
            if (change == 1) {
                if (level == MaxLevel)
                    return out;
                ++level;
            }
        }
    }
    return out;
}

} // namespace NestingReference
