// Finding a set of texts in one pass: every occurrence, overlapping ones
// included, in the order of their ends, the same as searching for each text
// at every position; and the same when stepping one character at a time and
// asking which texts end there.
#include "testmain.h"
#include "textsetmatcher.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Occurrence = std::pair<int, qsizetype>; // text, start

std::vector<Occurrence> scanned(const QStringList &texts, const QString &text)
{
    std::vector<Occurrence> found;
    TextSetMatcher(texts).Scan(text, [&](int id, qsizetype start) { found.emplace_back(id, start); });
    return found;
}

// The same found one character at a time: the chain of texts ending at each
// state, and for every text whether it ends there.
std::vector<Occurrence> stepped(const QStringList &texts, const QString &text)
{
    const TextSetMatcher matcher(texts);
    std::vector<Occurrence> found;
    qint32 state = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        state = matcher.Next(state, text[i].unicode());
        for (qint32 end = matcher.FirstEnd(state); end > 0; end = matcher.NextEnd(end)) {
            const int id = matcher.TextAt(end);
            found.emplace_back(id, i + 1 - texts[id].size());
        }
        for (int id = 0; id < texts.size(); ++id)
            if (matcher.EndsIn(id, state) != QStringView(text).left(i + 1).endsWith(texts[id]))
                found.emplace_back(-1 - id, i); // never in the searched list
    }
    return found;
}

// Every text at every position, ordered by end, the longer first.
std::vector<Occurrence> searched(const QStringList &texts, const QString &text)
{
    std::vector<std::tuple<qsizetype, qsizetype, int>> all; // end, -length, text
    for (int id = 0; id < texts.size(); ++id)
        for (qsizetype at = text.indexOf(texts[id]); at >= 0; at = text.indexOf(texts[id], at + 1))
            all.emplace_back(at + texts[id].size(), -texts[id].size(), id);
    std::sort(all.begin(), all.end());
    std::vector<Occurrence> found;
    for (const auto &[end, minusLength, id] : all)
        found.emplace_back(id, end + minusLength);
    return found;
}

} // namespace

class TextSetMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void findsEveryOccurrence_data();
    void findsEveryOccurrence();
    void randomSets();
};

void TextSetMatcherTest::findsEveryOccurrence_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("text");
    QTest::newRow("texts inside texts") << QStringList{u"he"_s, u"she"_s, u"his"_s, u"hers"_s}
                                        << u"ushers and his shes"_s;
    QTest::newRow("runs of one letter") << QStringList{u"a"_s, u"aa"_s, u"aaa"_s} << u"aaaaa"_s;
    QStringList wide;
    for (char16_t c = u'!'; c < u'!' + 60; ++c)
        wide << u"x"_s + QChar(c) + u"y"_s;
    QTest::newRow("a node with many children") << wide << wide.join(u"x"_s);
    QTest::newRow("beyond plain ASCII") << QStringList{u"\u00e9t\u00e9"_s, u"\U0001F600"_s, u"t\u00e9"_s}
                                        << u"\u00e9t\u00e9 \U0001F600\U0001F600 t\u00e9"_s;
    QTest::newRow("no text occurs") << QStringList{u"zz"_s} << u"abc"_s;
    QTest::newRow("empty text") << QStringList{u"a"_s} << QString();
}

void TextSetMatcherTest::findsEveryOccurrence()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, text);
    QCOMPARE(scanned(texts, text), searched(texts, text));
    QCOMPARE(stepped(texts, text), searched(texts, text));
}

void TextSetMatcherTest::randomSets()
{
    QRandomGenerator random(11);
    for (int round = 0; round < 500; ++round) {
        // Letters drawn from a wide or a narrow range, so that nodes have
        // many children or texts overlap a lot.
        const int letters = round % 2 ? 40 : 3;
        auto draw = [&](int longest) {
            QString t;
            for (int n = 1 + int(random.bounded(longest)); n > 0; --n)
                t += QChar(u'a' + random.bounded(letters));
            return t;
        };
        QStringList texts;
        for (int n = 1 + int(random.bounded(60)); n > 0; --n)
            if (const QString t = draw(4); !texts.contains(t))
                texts << t;
        const QString text = draw(200);
        const std::vector<Occurrence> expected = searched(texts, text);
        QCOMPARE(scanned(texts, text), expected);
        QCOMPARE(stepped(texts, text), expected);
    }
}

KESTRIX_TEST_MAIN(TextSetMatcherTest);
#include "tst_textsetmatcher.moc"
