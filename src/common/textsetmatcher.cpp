#include "textsetmatcher.h"

#include <algorithm>
#include <numeric>

TextSetMatcher::TextSetMatcher(const QStringList &texts) : m_length(size_t(texts.size()))
{
    // The trie is built from the texts in sorted order, so that each node's
    // children arrive in the order of their characters and no lookup table is
    // needed while building it.
    std::vector<qsizetype> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    auto units = [&](qsizetype i) { return QStringView(texts[i]); };
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QStringView x = units(a), y = units(b);
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(),
                                            y.utf16() + y.size());
    });

    std::vector<char16_t> via{0};
    std::vector<qint32> firstChild{-1}, lastChild{-1}, nextSibling{-1}, ends{-1};
    std::vector<qint32> path{0};
    QStringView previous;
    for (const qsizetype i : order) {
        const QStringView text = units(i);
        m_length[size_t(i)] = text.size();
        qsizetype common = 0;
        while (common < text.size() && common < previous.size()
               && text[common] == previous[common])
            ++common;
        path.resize(size_t(common) + 1);
        for (qsizetype k = common; k < text.size(); ++k) {
            const qint32 parent = path.back();
            const auto node = qint32(via.size());
            via.push_back(text[k].unicode());
            firstChild.push_back(-1);
            lastChild.push_back(-1);
            nextSibling.push_back(-1);
            ends.push_back(-1);
            if (firstChild[size_t(parent)] < 0)
                firstChild[size_t(parent)] = node;
            else
                nextSibling[size_t(lastChild[size_t(parent)])] = node;
            lastChild[size_t(parent)] = node;
            path.push_back(node);
        }
        if (ends[size_t(path.back())] < 0) // a repeated text keeps its first number
            ends[size_t(path.back())] = qint32(i);
        previous = text;
    }
    lastChild = {};

    // Numbered breadth first, each node's children form one run.
    const size_t count = via.size();
    std::vector<qint32> queue{0};
    queue.reserve(count);
    m_childBegin.assign(count + 1, 0);
    for (size_t at = 0; at < queue.size(); ++at) {
        m_childBegin[at] = qint32(queue.size());
        for (qint32 c = firstChild[size_t(queue[at])]; c >= 0; c = nextSibling[size_t(c)])
            queue.push_back(c);
    }
    m_childBegin[count] = qint32(count);
    m_char.resize(count);
    m_text.resize(count);
    for (size_t v = 0; v < count; ++v) {
        m_char[v] = via[size_t(queue[v])];
        m_text[v] = ends[size_t(queue[v])];
    }
    firstChild = {};
    nextSibling = {};
    ends = {};
    via = {};
    queue = {};

    m_root.assign(0x10000, -1);
    for (qint32 c = m_childBegin[0]; c < m_childBegin[1]; ++c)
        m_root[m_char[size_t(c)]] = c;

    // Failure and output links, parents before children.
    m_fail.assign(count, 0);
    m_output.assign(count, 0);
    for (size_t u = 0; u < count; ++u) {
        for (qint32 v = m_childBegin[u]; v < m_childBegin[u + 1]; ++v) {
            qint32 fail = 0;
            if (u != 0) {
                for (qint32 f = m_fail[u];; f = m_fail[size_t(f)]) {
                    const qint32 next = child(f, m_char[size_t(v)]);
                    if (next >= 0) {
                        fail = next;
                        break;
                    }
                    if (f == 0)
                        break;
                }
            }
            m_fail[size_t(v)] = fail;
            m_output[size_t(v)] = m_text[size_t(fail)] >= 0 ? fail : m_output[size_t(fail)];
        }
    }

    m_nodeOf.assign(size_t(texts.size()), 0);
    for (size_t v = 0; v < count; ++v)
        if (m_text[v] >= 0)
            m_nodeOf[size_t(m_text[v])] = qint32(v);

    // A failure link leads to a shallower node, so to a smaller number: the
    // sizes of the subtrees add up from the last node, and each subtree's
    // place follows from its parent's, from the first.
    std::vector<qint32> size(count, 1);
    for (size_t v = count - 1; v > 0; --v)
        size[size_t(m_fail[v])] += size[v];
    m_enter.assign(count, 0);
    m_leave.assign(count, 0);
    std::vector<qint32> free(count, 1); // the next place inside each subtree
    m_leave[0] = size[0];
    for (size_t v = 1; v < count; ++v) {
        const auto parent = size_t(m_fail[v]);
        m_enter[v] = free[parent];
        free[parent] += size[v];
        free[v] = m_enter[v] + 1;
        m_leave[v] = m_enter[v] + size[v];
    }
}
