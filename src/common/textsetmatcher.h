#pragma once
// Finds every occurrence of a set of texts in a text in one pass over it
// (Aho-Corasick), in time linear in the text plus the occurrences reported,
// whatever the set holds: a single search text a megabyte long costs what a
// short one does, and hundreds of texts cost about what one does. The set is
// built once and searched many times.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class TextSetMatcher
{
public:
    // `texts` are distinct and not empty; a text's number is its place in the
    // list.
    explicit TextSetMatcher(const QStringList &texts);

    qsizetype Length(int text) const { return m_length[size_t(text)]; }

    // Stepping through a text one character at a time: the state after `c`,
    // from `state` (0 before the first character).
    qint32 Next(qint32 state, char16_t c) const
    {
        for (;;) {
            const qint32 next = child(state, c);
            if (next >= 0)
                return next;
            if (state == 0)
                return 0;
            state = m_fail[size_t(state)];
        }
    }

    // Whether `text` ends where the search stands in `state`, in constant
    // time: its node is on the state's chain of failure links.
    bool EndsIn(int text, qint32 state) const
    {
        const qint32 node = m_nodeOf[size_t(text)];
        return m_enter[size_t(node)] <= m_enter[size_t(state)]
            && m_enter[size_t(state)] < m_leave[size_t(node)];
    }

    // The same as numbers: the text ends in the states whose place lies in
    // [PlacesFrom(text), PlacesTo(text)).
    qint32 Place(qint32 state) const { return m_enter[size_t(state)]; }
    qint32 PlacesFrom(int text) const { return m_enter[size_t(m_nodeOf[size_t(text)])]; }
    qint32 PlacesTo(int text) const { return m_leave[size_t(m_nodeOf[size_t(text)])]; }

    // The texts that end where the search stands in `state`, longest first:
    // the first state where one ends (0 for none), the text there, and the
    // next such state.
    qint32 FirstEnd(qint32 state) const
    {
        return m_text[size_t(state)] >= 0 ? state : m_output[size_t(state)];
    }
    int TextAt(qint32 end) const { return m_text[size_t(end)]; }
    qint32 NextEnd(qint32 end) const { return m_output[size_t(end)]; }

    // Calls `found(text, start)` for each occurrence, overlapping ones
    // included, in the order of their ends (for one end, the longer first).
    template <typename Found>
    void Scan(QStringView text, Found found) const
    {
        qint32 state = 0;
        const qsizetype n = text.size();
        const char16_t *t = text.utf16();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = t[i];
            for (;;) {
                const qint32 next = child(state, c);
                if (next >= 0) {
                    state = next;
                    break;
                }
                if (state == 0)
                    break;
                state = m_fail[size_t(state)];
            }
            qint32 node = m_text[size_t(state)] >= 0 ? state : m_output[size_t(state)];
            for (; node > 0; node = m_output[size_t(node)]) {
                const qint32 id = m_text[size_t(node)];
                found(int(id), i + 1 - m_length[size_t(id)]);
            }
        }
    }

private:
    qint32 child(qint32 node, char16_t c) const
    {
        if (node == 0)
            return m_root[c];
        // Children are numbered in a row, sorted by their character.
        qint32 low = m_childBegin[size_t(node)];
        qint32 high = m_childBegin[size_t(node) + 1];
        while (high - low > 8) {
            const qint32 middle = low + (high - low) / 2;
            if (m_char[size_t(middle)] < c)
                low = middle + 1;
            else
                high = middle + 1;
        }
        for (; low < high; ++low)
            if (m_char[size_t(low)] == c)
                return low;
        return -1;
    }

    // Node 0 is the root; nodes are numbered breadth first.
    std::vector<char16_t> m_char;      // the character leading into each node
    std::vector<qint32> m_childBegin;  // each node's first child; one more entry at the end
    std::vector<qint32> m_fail;        // the longest proper suffix in the set's prefixes
    std::vector<qint32> m_output;      // the nearest such suffix where a text ends, 0 for none
    std::vector<qint32> m_text;        // the text ending at each node, -1 for none
    std::vector<qint32> m_root;        // the root's child for every character, -1 for none
    std::vector<qsizetype> m_length;   // each text's length
    std::vector<qint32> m_nodeOf;      // the node where each text ends
    // The tree of failure links numbered depth first: a node's subtree is
    // the nodes from its entry up to its leaving.
    std::vector<qint32> m_enter, m_leave;
};
