#include "nestingrules.h"

#include "plaintransforms.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr qsizetype MaxPosition = 32767; // 1-based keyword positions are 16-bit

// A keyword (-1 for the empty one) and a required text, as one key.
quint64 groupKey(int keyword, int required)
{
    return (quint64(quint32(keyword + 1)) << 32) | quint32(required);
}

// The search for a definition's texts, shared by every window that has the
// same definition loaded: for a definition at the size cap it takes tens of
// megabytes, which fifty windows reopened from a layout would each hold.
std::shared_ptr<const TextSetMatcher> sharedSearch(const QStringList &texts)
{
    static QMutex lock;
    static std::vector<std::pair<QStringList, std::weak_ptr<const TextSetMatcher>>> known;
    const QMutexLocker locked(&lock);
    std::erase_if(known, [](const auto &entry) { return entry.second.expired(); });
    for (const auto &[key, search] : known) {
        if (key == texts) {
            if (auto held = search.lock())
                return held;
        }
    }
    auto made = std::make_shared<const TextSetMatcher>(texts);
    known.emplace_back(texts, made);
    return made;
}

// Numbers added at positions of a line and summed up to a position, each in
// logarithmic time (a Fenwick tree).
class Counts
{
public:
    explicit Counts(qsizetype positions) : m_tree(size_t(positions) + 1, 0) {}

    void add(qsizetype at, qsizetype by)
    {
        for (size_t i = size_t(at) + 1; i < m_tree.size(); i += i & (~i + 1))
            m_tree[i] += by;
    }

    // The first position where the sum from position 0 reaches `count` (at
    // least 1, and no more than the sum over all positions).
    qsizetype reaching(qsizetype count) const
    {
        size_t index = 0;
        size_t step = 1;
        while (step * 2 < m_tree.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (index + step < m_tree.size() && m_tree[index + step] < count) {
                index += step;
                count -= m_tree[index];
            }
        }
        return qsizetype(index);
    }

    // The sum over the positions 0 to `at`.
    qsizetype upTo(qsizetype at) const
    {
        qsizetype sum = 0;
        for (size_t i = size_t(at) + 1; i > 0; i -= i & (~i + 1))
            sum += m_tree[i];
        return sum;
    }

private:
    std::vector<qsizetype> m_tree;
};

// Positions of a sequence of numbers, searched for the first at or after a
// position, or the last at or before one, whose number lies in a range, in
// time logarithmic squared (a merge-sort tree): level k holds the numbers in
// sorted runs of 2^k positions.
class RangeSearch
{
public:
    void build(const std::vector<qint32> &values)
    {
        m_levels.clear();
        m_levels.push_back(values);
        for (size_t width = 1; width < values.size(); width *= 2) {
            const std::vector<qint32> &below = m_levels.back();
            std::vector<qint32> level(below.size());
            for (size_t from = 0; from < below.size(); from += 2 * width) {
                const size_t middle = std::min(from + width, below.size());
                const size_t to = std::min(from + 2 * width, below.size());
                std::merge(below.begin() + qsizetype(from), below.begin() + qsizetype(middle),
                           below.begin() + qsizetype(middle), below.begin() + qsizetype(to),
                           level.begin() + qsizetype(from));
            }
            m_levels.push_back(std::move(level));
        }
    }

    qsizetype first(qsizetype at, qint32 low, qint32 high) const
    {
        const size_t n = m_levels[0].size();
        for (size_t position = size_t(std::max<qsizetype>(at, 0)); position < n;) {
            size_t level = 0;
            while (level + 1 < m_levels.size() && position % (size_t(2) << level) == 0)
                ++level;
            if (holds(level, position >> level, low, high))
                return descend(level, position >> level, low, high, true);
            position += size_t(1) << level;
        }
        return -1;
    }

    qsizetype last(qsizetype at, qint32 low, qint32 high) const
    {
        const size_t n = m_levels[0].size();
        for (size_t end = size_t(std::min<qsizetype>(at + 1, qsizetype(n))); end > 0;) {
            size_t level = 0;
            while (level + 1 < m_levels.size() && end % (size_t(2) << level) == 0)
                ++level;
            const size_t block = (end >> level) - 1;
            if (holds(level, block, low, high))
                return descend(level, block, low, high, false);
            end -= size_t(1) << level;
        }
        return -1;
    }

private:
    // Whether a number in [low, high) stands in the block.
    bool holds(size_t level, size_t block, qint32 low, qint32 high) const
    {
        const std::vector<qint32> &run = m_levels[level];
        const size_t from = block << level;
        if (from >= run.size())
            return false;
        const size_t to = std::min(from + (size_t(1) << level), run.size());
        const auto found = std::lower_bound(run.begin() + qsizetype(from),
                                            run.begin() + qsizetype(to), low);
        return found != run.begin() + qsizetype(to) && *found < high;
    }

    qsizetype descend(size_t level, size_t block, qint32 low, qint32 high, bool leftmost) const
    {
        for (; level > 0; --level) {
            const size_t preferred = leftmost ? 2 * block : 2 * block + 1;
            block = holds(level - 1, preferred, low, high) ? preferred
                                                           : (leftmost ? 2 * block + 1 : 2 * block);
        }
        return qsizetype(block);
    }

    std::vector<std::vector<qint32>> m_levels;
};

} // namespace

// The positions of the line's search states, for finding where a text
// occurs next once a break has cut the occurrence found before.
struct NestingRules::Places
{
    RangeSearch search;
};

// The texts of the records in lower case, each once, and each record's
// keyword, required and excluded text by number (-1 for an empty one).
struct NestingRules::Prepared
{
    QStringList texts;
    std::vector<std::array<int, 3>> ids;

    explicit Prepared(const QList<NestingRecord> &records)
    {
        QHash<QString, int> number;
        auto id = [&](const QString &text) {
            if (text.isEmpty())
                return -1;
            const QString lower = ToLowerCase(text);
            const auto known = number.constFind(lower);
            if (known != number.cend())
                return *known;
            const int n = int(texts.size());
            number.insert(lower, n);
            texts.append(lower);
            return n;
        };
        ids.reserve(size_t(records.size()));
        for (const NestingRecord &r : records)
            ids.push_back({id(r.Keyword), id(r.RequiredText), id(r.ExcludedText)});
    }
};

// The breaks put into one line so far: how many stand at each position of
// the unbroken line, and at which positions any stands.
struct NestingRules::Cuts
{
    explicit Cuts(qsizetype positions) : all(positions), distinct(positions), at(size_t(positions), 0) {}

    // Whether a break stands inside the occurrence [start, start + length).
    bool inside(qsizetype start, qsizetype length) const
    {
        return length > 1 && distinct.upTo(start + length - 1) - distinct.upTo(start) > 0;
    }

    // The first and the last break inside an occurrence that holds one.
    qsizetype firstInside(qsizetype start) const { return distinct.reaching(distinct.upTo(start) + 1); }
    qsizetype lastInside(qsizetype start, qsizetype length) const
    {
        return distinct.reaching(distinct.upTo(start + length - 1));
    }

    void add(qsizetype position, qsizetype count)
    {
        all.add(position, count);
        if (position > 0 && !at[size_t(position)]) {
            at[size_t(position)] = 1;
            distinct.add(position, 1);
        }
    }

    Counts all;
    Counts distinct;
    std::vector<char> at;
};

NestingRules::NestingRules(const QList<NestingRecord> &records)
    : NestingRules(records, Prepared(records))
{
}

NestingRules::NestingRules(const QList<NestingRecord> &records, Prepared &&prepared)
    : m_texts(sharedSearch(prepared.texts)), m_places(std::make_unique<Places>())
{
    const size_t textCount = size_t(prepared.texts.size());
    m_stepsOf.resize(textCount);
    m_choicesOf.resize(textCount);
    m_isKeyword.assign(textCount, 0);

    // Breaking: runs of records alike, without the unconditional empty
    // keywords, which are only counted.
    qsizetype zeros = 0;
    qsizetype lastZero = -1;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const auto [keyword, required, excluded] = prepared.ids[size_t(i)];
        const bool noBreak = records[i].NoBreak;
        if (keyword >= 0)
            m_isKeyword[size_t(keyword)] = 1;
        if (keyword < 0 && required < 0 && excluded < 0) {
            ++zeros;
            lastZero = i;
            continue;
        }
        if (!m_steps.empty()) {
            Step &last = m_steps.back();
            if (last.keyword == keyword && last.required == required && last.excluded == excluded
                && last.noBreak == noBreak) {
                ++last.count;
                last.zeroBeforeLast = zeros;
                continue;
            }
        }
        m_steps.push_back({keyword, required, excluded, noBreak, 1, zeros, zeros});
    }
    for (size_t s = 0; s < m_steps.size(); ++s) {
        if (m_steps[s].keyword >= 0)
            m_stepsOf[size_t(m_steps[s].keyword)].push_back(int(s));
        else
            m_emptySteps.push_back(int(s));
    }

    // Indenting: the last unconditional empty keyword matches every piece,
    // so no record before it decides one; of records with the same texts only
    // the last can.
    std::vector<std::tuple<int, int, int, qsizetype>> texts;
    for (qsizetype i = std::max<qsizetype>(lastZero, 0); i < records.size(); ++i) {
        const auto [keyword, required, excluded] = prepared.ids[size_t(i)];
        texts.emplace_back(keyword, required, excluded, i);
    }
    std::sort(texts.begin(), texts.end());
    for (size_t k = 0; k < texts.size(); ++k) {
        const auto [keyword, required, excluded, order] = texts[k];
        if (k + 1 < texts.size() && std::get<0>(texts[k + 1]) == keyword
            && std::get<1>(texts[k + 1]) == required && std::get<2>(texts[k + 1]) == excluded)
            continue;
        const Choice choice{order, required, excluded, records[order].LevelChange};
        Choices &of = keyword >= 0 ? m_choicesOf[size_t(keyword)] : m_emptyChoices;
        if (required < 0) {
            of.plain.push_back(choice);
            continue;
        }
        const quint64 key = groupKey(keyword, required);
        auto group = m_groupOf.constFind(key);
        if (group == m_groupOf.cend()) {
            group = m_groupOf.insert(key, int(m_groups.size()));
            m_groups.push_back({required, {}});
            of.groups.push_back(*group);
        }
        m_groups[size_t(*group)].choices.push_back(choice);
    }
    auto lastFirst = [](std::vector<Choice> &choices) {
        std::sort(choices.begin(), choices.end(),
                  [](const Choice &a, const Choice &b) { return a.order > b.order; });
    };
    for (auto &choices : m_choicesOf)
        lastFirst(choices.plain);
    lastFirst(m_emptyChoices.plain);
    for (Group &group : m_groups)
        lastFirst(group.choices);

    m_first.resize(textCount);
    m_last.resize(textCount);
    m_lineMark.assign(textCount, 0);
    m_pieceMark.assign(textCount, 0);
    m_lastMark.assign(textCount, 0);
    m_pieceFirst.resize(textCount);
    m_pieceLast.resize(textCount);
}

NestingRules::~NestingRules() = default;

// Whether the step's texts allow it with its keyword at `at`: the required
// text stands whole at or after it, the excluded one does not.
bool NestingRules::holds(const Step &step, qsizetype at, const Cuts &cuts)
{
    // The last whole occurrence of a text; a break once inside an occurrence
    // stays there, so the search only moves back.
    auto lastWhole = [&](int text) -> qsizetype {
        if (m_lineMark[size_t(text)] != m_lineEpoch)
            return -1;
        const qsizetype length = m_texts->Length(text);
        qsizetype &last = m_last[size_t(text)];
        // A whole one ends at or before the first break inside this one.
        while (last >= 0 && cuts.inside(last, length))
            last = startUpTo(text, cuts.firstInside(last) - length);
        return last;
    };
    if (step.required >= 0 && lastWhole(step.required) < at)
        return false;
    if (step.excluded >= 0 && lastWhole(step.excluded) >= at)
        return false;
    return true;
}

// The first occurrence of a text that starts at or after `start`, and the
// last that starts at or before it, from the states of the search: the text
// ends where the state's place lies in the text's range.
void NestingRules::buildPlaces()
{
    if (m_placesBuilt)
        return;
    m_placeOf.resize(m_states.size());
    for (size_t i = 0; i < m_states.size(); ++i)
        m_placeOf[i] = m_texts->Place(m_states[i]);
    m_places->search.build(m_placeOf);
    m_placesBuilt = true;
}

qsizetype NestingRules::startFrom(int text, qsizetype start)
{
    buildPlaces();
    const qsizetype length = m_texts->Length(text);
    const qsizetype end = m_places->search.first(start + length - 1, m_texts->PlacesFrom(text),
                                                 m_texts->PlacesTo(text));
    return end < 0 ? -1 : end + 1 - length;
}

qsizetype NestingRules::startUpTo(int text, qsizetype start)
{
    if (start < 0)
        return -1;
    buildPlaces();
    const qsizetype length = m_texts->Length(text);
    const qsizetype end = m_places->search.last(start + length - 1, m_texts->PlacesFrom(text),
                                                m_texts->PlacesTo(text));
    return end < 0 ? -1 : end + 1 - length;
}

NestingRules::Line NestingRules::Analyse(QStringView line)
{
    Line result;
    const qsizetype size = line.size();
    if (size == 0)
        return result; // an empty keyword occurs in no empty line

    // The state of the search after each character; the first and the last
    // occurrence of each text in the line, each text's chain of shorter texts
    // ending with it walked once from each end, so that the texts nested in
    // one another cost the line's length, not the occurrences.
    const quint64 lineMark = ++m_mark;
    m_lineEpoch = lineMark;
    m_placesBuilt = false;
    m_touched.clear();
    m_states.resize(size_t(size));
    qint32 state = 0;
    for (qsizetype i = 0; i < size; ++i) {
        state = m_texts->Next(state, line[i].unicode());
        m_states[size_t(i)] = state;
        for (qint32 end = m_texts->FirstEnd(state);
             end > 0 && m_lineMark[size_t(m_texts->TextAt(end))] != lineMark; end = m_texts->NextEnd(end)) {
            const int text = m_texts->TextAt(end);
            m_lineMark[size_t(text)] = lineMark;
            m_touched.push_back(text);
            m_first[size_t(text)] = i + 1 - m_texts->Length(text);
        }
    }
    if (m_touched.empty() && m_emptySteps.empty() && m_emptyChoices.plain.empty()
        && m_emptyChoices.groups.empty())
        return result;
    const quint64 lastMark = ++m_mark;
    for (qsizetype i = size - 1; i >= 0; --i) {
        for (qint32 end = m_texts->FirstEnd(m_states[size_t(i)]);
             end > 0 && m_lastMark[size_t(m_texts->TextAt(end))] != lastMark; end = m_texts->NextEnd(end)) {
            const int text = m_texts->TextAt(end);
            m_lastMark[size_t(text)] = lastMark;
            m_last[size_t(text)] = i + 1 - m_texts->Length(text);
        }
    }

    // Breaking, by the runs whose keyword occurs in the line, in file order.
    m_candidates.clear();
    for (const int text : m_touched)
        if (m_isKeyword[size_t(text)])
            m_candidates.insert(m_candidates.end(), m_stepsOf[size_t(text)].begin(),
                                m_stepsOf[size_t(text)].end());
    m_candidates.insert(m_candidates.end(), m_emptySteps.begin(), m_emptySteps.end());
    std::sort(m_candidates.begin(), m_candidates.end());
    Cuts cuts(m_candidates.empty() ? 0 : size);
    for (const int s : m_candidates) {
        const Step &step = m_steps[size_t(s)];
        if (step.keyword < 0) {
            // Before the whole line, whatever the flag.
            if (holds(step, 0, cuts))
                cuts.add(0, step.count);
            continue;
        }
        // The first whole occurrence of the keyword; a break inside one
        // stays there, so the search only moves on.
        const size_t keyword = size_t(step.keyword);
        const qsizetype length = m_texts->Length(step.keyword);
        qsizetype &first = m_first[keyword];
        // A whole one starts at or after the last break inside this one.
        while (first >= 0 && cuts.inside(first, length))
            first = startFrom(step.keyword, cuts.lastInside(first, length));
        if (first < 0)
            continue;
        const qsizetype at = first;
        // Each break before the keyword moves it two characters on.
        const qsizetype before = cuts.all.upTo(at);
        const qsizetype position = at + 2 * (step.zeroBefore + before);
        if (position >= MaxPosition) {
            result.stops = true;
            return result;
        }
        qsizetype made = 0;
        if (holds(step, at, cuts))
            made = !step.noBreak ? step.count : position == 0 ? 1 : 0;
        if (step.count > 1) {
            // The rest of the run finds the same occurrence, moved on by the
            // breaks the run put before it.
            const qsizetype earlier = made == step.count ? made - 1 : made;
            if (at + 2 * (step.zeroBeforeLast + before + earlier) >= MaxPosition) {
                result.stops = true;
                return result;
            }
        }
        if (made > 0)
            cuts.add(at, made);
    }

    // Indenting each piece between the breaks.
    qsizetype pieceStart = 0;
    for (qsizetype position = 1; position <= size; ++position) {
        if (position < size && (cuts.at.empty() || !cuts.at[size_t(position)]))
            continue;
        const qsizetype from = pieceStart;
        const qsizetype to = position;
        pieceStart = position;
        // The piece searched on its own, so that only what stands whole in
        // it is found: the first and the last occurrence of each text.
        const quint64 mark = ++m_mark;
        m_pieceTouched.clear();
        m_states.resize(size_t(to - from));
        qint32 searched = 0;
        for (qsizetype i = from; i < to; ++i) {
            searched = m_texts->Next(searched, line[i].unicode());
            m_states[size_t(i - from)] = searched;
            for (qint32 end = m_texts->FirstEnd(searched);
                 end > 0 && m_pieceMark[size_t(m_texts->TextAt(end))] != mark; end = m_texts->NextEnd(end)) {
                const int text = m_texts->TextAt(end);
                m_pieceMark[size_t(text)] = mark;
                m_pieceFirst[size_t(text)] = i + 1 - m_texts->Length(text);
                m_pieceTouched.push_back(text);
            }
        }
        const quint64 lastInPiece = ++m_mark;
        for (qsizetype i = to - 1; i >= from; --i) {
            for (qint32 end = m_texts->FirstEnd(m_states[size_t(i - from)]);
                 end > 0 && m_lastMark[size_t(m_texts->TextAt(end))] != lastInPiece;
                 end = m_texts->NextEnd(end)) {
                const int text = m_texts->TextAt(end);
                m_lastMark[size_t(text)] = lastInPiece;
                m_pieceLast[size_t(text)] = i + 1 - m_texts->Length(text);
            }
        }
        if (to - from > MaxPosition) {
            for (const int text : m_pieceTouched) {
                if (m_isKeyword[size_t(text)] && m_pieceFirst[size_t(text)] - from >= MaxPosition) {
                    result.stops = true;
                    return result;
                }
            }
        }
        auto holdsInPiece = [&](const Choice &choice, qsizetype at) {
            auto last = [&](int text) {
                return m_pieceMark[size_t(text)] == mark ? m_pieceLast[size_t(text)] : -1;
            };
            return (choice.required < 0 || last(choice.required) >= at)
                && (choice.excluded < 0 || last(choice.excluded) < at);
        };
        const Choice *best = nullptr;
        auto tryChoices = [&](const std::vector<Choice> &choices, qsizetype at) {
            for (const Choice &choice : choices) {
                if (best && choice.order <= best->order)
                    return;
                if (holdsInPiece(choice, at)) {
                    best = &choice;
                    return;
                }
            }
        };
        // Choices whose required text is not in the piece after the keyword
        // are not tried: a keyword with thousands of them, in a line broken
        // into thousands of pieces, would cost their product.
        auto consider = [&](int keyword, const Choices &choices, qsizetype at) {
            tryChoices(choices.plain, at);
            auto present = [&](int text) {
                return m_pieceMark[size_t(text)] == mark && m_pieceLast[size_t(text)] >= at;
            };
            if (choices.groups.size() <= m_pieceTouched.size()) {
                for (const int g : choices.groups)
                    if (present(m_groups[size_t(g)].required))
                        tryChoices(m_groups[size_t(g)].choices, at);
                return;
            }
            for (const int text : m_pieceTouched) {
                if (!present(text))
                    continue;
                const auto group = m_groupOf.constFind(groupKey(keyword, text));
                if (group != m_groupOf.cend())
                    tryChoices(m_groups[size_t(*group)].choices, at);
            }
        };
        for (const int text : m_pieceTouched)
            if (m_isKeyword[size_t(text)])
                consider(text, m_choicesOf[size_t(text)], m_pieceFirst[size_t(text)]);
        consider(-1, m_emptyChoices, from);
        if (!best)
            continue;
        qsizetype left = from;
        qsizetype right = to;
        while (left < right && line[left] == u' ')
            ++left;
        while (right > left && line[right - 1] == u' ')
            --right;
        result.pieces.append({left, right - left, best->change});
    }
    return result;
}
