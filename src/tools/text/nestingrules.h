#pragma once
// A nesting definition made ready to break and indent lines: its texts in
// lower case, found in a line by one search built once for the definition,
// and its records reduced to those that can change a line's outcome.
//
// A line is broken by the records in file order, each putting a break before
// the first occurrence of its keyword in the line as it stands by then; a
// break inside an occurrence of a text hides that occurrence from the records
// after it. Here the breaks are kept as cut positions in the unbroken line,
// and the line is searched once: each text's first and last occurrence is
// noted, and where a break cuts one, the next whole one is looked up in the
// line's search states, so a record costs a few steps, not a search of the
// line, and texts nested in one another ("a", "aa", ...) do not cost every
// occurrence of each of them. Records that never decide anything
// cost nothing per line: an empty keyword without conditions only moves the
// line's positions on (it breaks before the whole line) and overrides every
// record before it; a record repeating the one before it does what that one
// did again; and one repeating a later one, when indenting, is overridden by
// it.
#include "nesting.h"
#include "textsetmatcher.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class NestingRules
{
public:
    explicit NestingRules(const QList<NestingRecord> &records);
    ~NestingRules();

    // One piece of a broken line that some record matches, in the line as
    // given: without its leading and trailing spaces, and the level change of
    // the last record in file order that matches it.
    struct Piece
    {
        qsizetype from = 0;
        qsizetype length = 0;
        qint16 change = 0;
    };

    struct Line
    {
        QList<Piece> pieces;
        // A keyword beyond the 16-bit positions ends the conversion after
        // these pieces (in the breaking, before any piece of the line).
        bool stops = false;
    };

    // Breaks one lower-case line (without its line break) and finds the
    // pieces that appear in the result. Texts holding a line break, which no
    // definition file can hold, are found only inside the line as given.
    Line Analyse(QStringView line);

private:
    // A run of records alike for breaking (an empty keyword is -1, no
    // condition is -1): the first record of the run, and the unconditional
    // empty-keyword records before the first and before the last of it.
    struct Step
    {
        int keyword = -1;
        int required = -1;
        int excluded = -1;
        bool noBreak = false;
        qsizetype count = 0;
        qsizetype zeroBefore = 0;
        qsizetype zeroBeforeLast = 0;
    };

    // The last record of its keyword and texts, for indenting.
    struct Choice
    {
        qsizetype order = 0;
        int required = -1;
        int excluded = -1;
        qint16 change = 0;
    };

    // The choices of one keyword: those without a required text, the last
    // first, and those with one, by their required text (m_groups), so that
    // a piece tries only the required texts that stand in it.
    struct Choices
    {
        std::vector<Choice> plain;
        std::vector<int> groups;
    };
    struct Group
    {
        int required = -1;
        std::vector<Choice> choices; // the last first
    };

    struct Prepared;
    struct Cuts;

    NestingRules(const QList<NestingRecord> &records, Prepared &&prepared);
    bool holds(const Step &step, qsizetype at, const Cuts &cuts);

    std::shared_ptr<const TextSetMatcher> m_texts; // shared by equal definitions
    std::vector<Step> m_steps;
    std::vector<std::vector<int>> m_stepsOf; // by keyword, in file order
    std::vector<int> m_emptySteps;           // empty keywords with conditions
    std::vector<Choices> m_choicesOf; // by keyword
    Choices m_emptyChoices;           // empty keywords
    std::vector<Group> m_groups;
    QHash<quint64, int> m_groupOf; // by keyword (+1) and required text
    std::vector<char> m_isKeyword;

    void buildPlaces();
    qsizetype startFrom(int text, qsizetype start);
    qsizetype startUpTo(int text, qsizetype start);

    // Per line: the state of the search after each character, and the first
    // and the last whole occurrence of each text found so far.
    std::vector<qint32> m_states;
    std::vector<qsizetype> m_first, m_last;
    std::vector<quint64> m_lineMark, m_pieceMark, m_lastMark;
    quint64 m_lineEpoch = 0;
    struct Places;
    std::unique_ptr<Places> m_places; // built for a line once a break cuts an occurrence
    std::vector<qint32> m_placeOf;
    bool m_placesBuilt = false;
    std::vector<int> m_touched, m_pieceTouched;
    quint64 m_mark = 0;
    std::vector<qsizetype> m_pieceFirst, m_pieceLast;
    std::vector<int> m_candidates;
};
