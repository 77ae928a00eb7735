#include "nesting.h"

#include "plaintransforms.h"
#include "textmatcher.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr qsizetype MaxPosition = 32767; // 1-based keyword positions are 16-bit
constexpr int MaxLevel = 32767;
const QString LineBreak = QStringLiteral("\r\n");

enum class Match { No, Yes, TooFar };

// A record in lower case, with its texts ready to be searched in linear time.
struct Rule
{
    explicit Rule(const NestingRecord &record)
        : keyword(ToLowerCase(record.Keyword)), required(ToLowerCase(record.RequiredText)),
          excluded(ToLowerCase(record.ExcludedText)), anyLine(record.Keyword.isEmpty()),
          needsText(!record.RequiredText.isEmpty()), avoidsText(!record.ExcludedText.isEmpty()),
          change(record.LevelChange), noBreak(record.NoBreak)
    {
    }

    TextMatcher keyword;
    TextMatcher required;
    TextMatcher excluded;
    bool anyLine;
    bool needsText;
    bool avoidsText;
    qint16 change;
    bool noBreak;
};

// Which of the keywords occur in the text, found in one pass over it
// (Aho-Corasick): a definition guarding its keywords against names that hold
// them has hundreds of keywords, and one scan of a big input for each would
// cost far more than indenting it. An empty keyword counts as absent.
QList<bool> KeywordsIn(QStringView text, const QStringList &keywords)
{
    // The trie of the keywords, node 0 its root; an edge is keyed by the node
    // it leaves and its character.
    auto key = [](qsizetype node, QChar c) { return (quint64(node) << 16) | c.unicode(); };
    QHash<quint64, qsizetype> edges;
    QList<qsizetype> parent{0};
    QList<QChar> via{QChar()};
    QList<qsizetype> depth{0};
    QList<QList<qsizetype>> ends(1); // the keywords that end at each node
    for (qsizetype k = 0; k < keywords.size(); ++k) {
        qsizetype node = 0;
        for (const QChar c : keywords[k]) {
            auto edge = edges.find(key(node, c));
            if (edge == edges.end()) {
                edge = edges.insert(key(node, c), parent.size());
                parent.append(node);
                via.append(c);
                depth.append(depth[node] + 1);
                ends.append(QList<qsizetype>());
            }
            node = *edge;
        }
        if (node != 0)
            ends[node].append(k);
    }

    // Failure links (the longest proper suffix that is also in the trie) and
    // output links (the nearest such suffix where a keyword ends), by depth.
    const qsizetype count = parent.size();
    QList<qsizetype> byDepth(count);
    std::iota(byDepth.begin(), byDepth.end(), 0);
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [&](qsizetype a, qsizetype b) { return depth[a] < depth[b]; });
    QList<qsizetype> fail(count, 0);
    QList<qsizetype> output(count, 0);
    for (const qsizetype node : byDepth) {
        if (depth[node] < 2)
            continue; // the root and its children fail to the root
        qsizetype f = fail[parent[node]];
        while (f != 0 && !edges.contains(key(f, via[node])))
            f = fail[f];
        fail[node] = edges.value(key(f, via[node]), 0);
        output[node] = ends[fail[node]].isEmpty() ? output[fail[node]] : fail[node];
    }

    // Most characters of a text lead from the root, mostly back to it: those
    // of plain ASCII take a table instead of the hash.
    std::array<qsizetype, 128> fromRoot{};
    for (char16_t c = 0; c < fromRoot.size(); ++c)
        fromRoot[c] = edges.value(key(0, QChar(c)), 0);

    // Each node's keywords are noted the first time it is reached, and so are
    // those of its output chain, which is then never walked again.
    QList<bool> found(keywords.size(), false);
    QList<bool> reached(count, false);
    qsizetype state = 0;
    for (const QChar c : text) {
        for (;;) {
            if (state == 0) {
                state = c.unicode() < fromRoot.size() ? fromRoot[c.unicode()]
                                                      : edges.value(key(0, c), 0);
                break;
            }
            const auto edge = edges.constFind(key(state, c));
            if (edge != edges.cend()) {
                state = *edge;
                break;
            }
            state = fail[state];
        }
        for (qsizetype node = state; node != 0 && !reached[node]; node = output[node]) {
            reached[node] = true;
            for (const qsizetype k : ends[node])
                found[k] = true;
        }
    }
    return found;
}

// Whether the rule matches the line, and where its keyword stands (0-based).
// A keyword found beyond the 16-bit positions is TooFar, whatever the texts.
Match matches(QStringView line, const Rule &rule, qsizetype &at)
{
    // An empty keyword stands at the start of every line but an empty one.
    if (line.isEmpty())
        return Match::No;
    at = rule.anyLine ? 0 : rule.keyword.IndexIn(line);
    if (at < 0)
        return Match::No;
    if (at >= MaxPosition)
        return Match::TooFar;
    if (rule.needsText && rule.required.IndexIn(line, at) < 0)
        return Match::No;
    if (rule.avoidsText && rule.excluded.IndexIn(line, at) >= 0)
        return Match::No;
    return Match::Yes;
}

// Puts a line break before the first occurrence of each record's keyword that
// may start a line, in file order, each search seeing the breaks put before.
bool breakLine(QString &line, const QList<Rule> &rules)
{
    for (const Rule &rule : rules) {
        qsizetype at = 0;
        const Match match = matches(line, rule, at);
        if (match == Match::TooFar)
            return false;
        if (match == Match::Yes && (!rule.noBreak || at == 0))
            line.insert(at, LineBreak);
    }
    return true;
}

QStringView withoutSpaces(QStringView line)
{
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && line[from] == u' ')
        ++from;
    while (to > from && line[to - 1] == u' ')
        --to;
    return line.mid(from, to - from);
}

// Writes one broken line at its level, if any record matches it.
bool indentLine(QStringView line, const QList<Rule> &rules, int &level, QString &out)
{
    bool matched = false;
    qint16 change = 0;
    for (const Rule &rule : rules) {
        qsizetype at = 0;
        const Match match = matches(line, rule, at);
        if (match == Match::TooFar)
            return false;
        if (match == Match::Yes) {
            matched = true;
            change = rule.change;
        }
    }
    if (!matched)
        return true;
    if (change == -1)
        level = std::max(level - 1, 0);
    const int indent = std::max(0, 3 * (change == 0 ? level - 1 : level));
    const QStringView text = withoutSpaces(line);
    if (out.size() + indent + text.size() + LineBreak.size() > NestingMaxResult)
        return false;
    out.resize(out.size() + indent, u' ');
    out += text;
    out += LineBreak;
    if (change == 1) {
        if (level == MaxLevel)
            return false;
        ++level;
    }
    return true;
}

} // namespace

QString IndentByNesting(const QString &text, const QList<NestingRecord> &records)
{
    const QString input = ToLowerCase(text) + LineBreak;

    // A record whose keyword is nowhere in the input matches no line, so it
    // need not be tried on each one (unless the keyword holds a line break,
    // which a break put into a line could complete).
    QStringList keywords;
    keywords.reserve(records.size());
    for (const NestingRecord &record : records)
        keywords.append(ToLowerCase(record.Keyword));
    const QList<bool> present = KeywordsIn(input, keywords);
    QList<Rule> rules;
    rules.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString &keyword = records[i].Keyword;
        if (keyword.isEmpty() || keyword.contains(u'\r') || keyword.contains(u'\n') || present[i])
            rules.append(Rule(records[i]));
    }

    QString out;
    out.reserve(input.size() + input.size() / 2);
    int level = 0;
    QString line;
    // Each line is broken and its pieces indented before the next line is
    // read; the text after the last line break is empty.
    for (qsizetype from = 0;;) {
        const qsizetype end = input.indexOf(LineBreak, from);
        if (end < 0)
            break;
        line.resize(0);
        line.append(QStringView(input).mid(from, end - from));
        from = end + LineBreak.size();
        if (!breakLine(line, rules))
            break;
        for (qsizetype piece = 0;;) {
            const qsizetype pieceEnd = line.indexOf(LineBreak, piece);
            const QStringView part = QStringView(line).mid(
                piece, (pieceEnd < 0 ? line.size() : pieceEnd) - piece);
            if (!indentLine(part, rules, level, out))
                return out;
            if (pieceEnd < 0)
                break;
            piece = pieceEnd + LineBreak.size();
        }
    }
    return out;
}
