#include "nesting.h"

#include "plaintransforms.h"
#include "textmatcher.h"

#include <QStringView>

#include <algorithm>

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
    QList<Rule> rules;
    rules.reserve(records.size());
    for (const NestingRecord &record : records) {
        Rule rule(record);
        if (rule.anyLine || record.Keyword.contains(u'\r') || record.Keyword.contains(u'\n')
            || rule.keyword.IndexIn(input) >= 0)
            rules.append(std::move(rule));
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
