/*
 * Turns a text into its indented form, analysing again just the lines around the part that differs
 * from the last input. Indent compares both inputs from each end, has the rules analyse the lines
 * between, and splices the results into the kept list. The writing then runs over the list from
 * its start, because the nesting level carries on from line to line. Kept lines hold lengths and
 * not positions, so m_input and m_lines must change together.
 */
#include "nestingindenter.h"

#include "plaintransforms.h"

#include <algorithm>

namespace {

constexpr int MaxLevel = 32767;
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

NestingIndenter::NestingIndenter(const QList<NestingRecord> &records) : m_rules(records) {}

QString NestingIndenter::Indent(const QString &text)
{
    // Lowered as a whole: the case of a character may depend on the text
    // around it.
    QString input = ToLowerCase(text) + LineBreak;

    // The lines before the first difference and after the last one are the
    // lines of the last input; every line ends in a line break, and a line
    // is taken as changed when its break, or the character before it, is.
    const qsizetype oldSize = m_input.size();
    const qsizetype newSize = input.size();
    const qsizetype shorter = std::min(oldSize, newSize);
    const char16_t *was = QStringView(m_input).utf16();
    const char16_t *now = QStringView(input).utf16();
    const qsizetype head = std::mismatch(was, was + shorter, now).first - was;
    qsizetype tail = 0;
    // The bound keeps the common end from overlapping the common start, as it could where
    // characters repeat.
    while (tail < shorter - head && was[oldSize - 1 - tail] == now[newSize - 1 - tail])
        ++tail;

    if (head == shorter && oldSize == newSize)
        return written(); // the same input again
    size_t firstChanged = 0;
    qsizetype changedStart = 0;
    // Changing "a\r\nb" to "a\r\nc" gives head 3 and reach 2; the first line ends at 3 with its
    // break, so it is analysed again too.
    for (const qsizetype reach = std::max<qsizetype>(head - 1, 0);
         firstChanged < m_lines.size()
         && changedStart + m_lines[firstChanged].length + LineBreak.size() <= reach;
         ++firstChanged)
        changedStart += m_lines[firstChanged].length + LineBreak.size();
    size_t firstKept = firstChanged;
    qsizetype keptStart = changedStart;
    // A later line is kept once the break before it lies wholly in the common end.
    while (firstKept < m_lines.size() && keptStart - LineBreak.size() < oldSize - tail) {
        keptStart += m_lines[firstKept].length + LineBreak.size();
        ++firstKept;
    }
    // Kept lines stand as far from the end as before, so their start shifts by the difference in
    // size.
    const qsizetype keptNewStart = firstKept < m_lines.size() ? keptStart - oldSize + newSize
                                                              : newSize;

    std::vector<InputLine> changed;
    for (qsizetype from = changedStart; from < keptNewStart;) {
        // A break is found each time, since the input ends in one and a kept line follows one.
        const qsizetype end = input.indexOf(LineBreak, from);
        const QStringView line = QStringView(input).mid(from, end - from);
        changed.push_back({line.size(), m_rules.Analyse(line)});
        from = end + LineBreak.size();
    }
    m_lines.erase(m_lines.begin() + qsizetype(firstChanged), m_lines.begin() + qsizetype(firstKept));
    m_lines.insert(m_lines.begin() + qsizetype(firstChanged), std::make_move_iterator(changed.begin()),
                   std::make_move_iterator(changed.end()));
    m_input = std::move(input);
    return written();
}

QString NestingIndenter::written() const
{
    QString out;
    out.reserve(m_input.size() + m_input.size() / 2);
    int level = 0;
    qsizetype lineStart = 0;
    for (const InputLine &line : m_lines) {
        for (const NestingRules::Piece &piece : line.analysed.pieces) {
            const qint16 change = piece.change;
            // Changes of 1, 0 and -1 from level 0 indent by 0, 0 and 0: the 0 stands one level
            // out, and the -1 drops the level before its own piece is written.
            if (change == -1)
                level = std::max(level - 1, 0);
            const int indent = std::max(0, 3 * (change == 0 ? level - 1 : level));
            // Checked before writing, so a result cut short still ends in a whole line.
            if (out.size() + indent + piece.length + LineBreak.size() > NestingMaxResult)
                return out;
            out.resize(out.size() + indent, u' ');
            out += QStringView(m_input).mid(lineStart + piece.from, piece.length);
            out += LineBreak;
            if (change == 1) {
                if (level == MaxLevel)
                    return out;
                ++level;
            }
        }
        // The pieces found before the stop are already written; later lines stay in the list for
        // the next edit.
        if (line.analysed.stops)
            break;
        lineStart += line.length + LineBreak.size();
    }
    return out;
}
