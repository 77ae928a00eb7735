// Counting a search text without regard to case and walking its occurrences.
#include "occurrences.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using Occurrences::Step;

// Checks three helpers that deal with a search text: a count of its occurrences, a step from one
// occurrence to the next, and a conversion of spans to a form in which each CR LF pair is one
// character. Each function ending in _data fills a table of rows, and Qt Test runs the function of
// the same name once for each row. The walking test feeds the position returned by one step into
// the next, so its rows describe a whole series of presses and not single calls.
class OccurrencesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so every row runs under the same
    // default locale whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void count_data();
    void count();
    void findNextWalksTheOccurrences_data();
    void findNextWalksTheOccurrences();
    void findNextFromAPositionBeyondTheText();
    void oneCharacterBreaks_data();
    void oneCharacterBreaks();
};

void OccurrencesTest::count_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("expected");
    QTest::newRow("case ignored") << u"Banana"_s << u"AN"_s << u"2"_s;
    // The matches start at 1 and 3 and share the letter at index 3, so a search that resumed after
    // the end of a match would count only one.
    QTest::newRow("overlapping") << u"Banana"_s << u"ana"_s << u"2"_s;
    QTest::newRow("single letter") << u"Banana"_s << u"a"_s << u"3"_s;
    QTest::newRow("runs overlap") << u"aaaa"_s << u"aa"_s << u"3"_s;
    QTest::newRow("none") << u"Banana"_s << u"x"_s << u"0"_s;
    QTest::newRow("search longer than text") << u"ab"_s << u"abc"_s << u"0"_s;
    // With either field empty the result is an empty string and not "0", which is kept for a
    // search that ran and found nothing.
    QTest::newRow("empty text") << QString() << u"a"_s << QString();
    QTest::newRow("empty search") << u"abc"_s << QString() << QString();
    QTest::newRow("accented letters") << u"\u00C9cole \u00E9t\u00C9"_s << u"\u00E9"_s << u"3"_s;
    QTest::newRow("dotted capital i stays itself") << u"\u0130I\u0130"_s << u"\u0130"_s << u"2"_s;
    QTest::newRow("outside 16 bits") << u"\U0001F600a\U0001F600"_s << u"\U0001F600"_s << u"2"_s;
    QTest::newRow("across a line break") << u"ab\r\ncd\r\nab"_s << u"b\r\nc"_s << u"1"_s;
    // Each start before 99001 matches 999 letters and fails on the last one. Comparing letter by
    // letter from every start would take about 99 million steps.
    QTest::newRow("a long near miss") << QString(100000, u'a') + u'b' << QString(999, u'a') + u'b'
                                      << u"1"_s;
    QTest::newRow("32,767 occurrences") << QString(32767, u'x') << u"X"_s << u"32767"_s;
    // 32,767 is the highest count given; one more occurrence turns the result into an empty
    // string.
    QTest::newRow("32,768 occurrences give no count") << QString(32768, u'x') << u"x"_s << QString();
    QTest::newRow("100,000 occurrences") << u"ab "_s.repeated(100000) << u"AB"_s << QString();
}

void OccurrencesTest::count()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, expected);
    QCOMPARE(Occurrences::CountText(text, find), expected);
}

void OccurrencesTest::findNextWalksTheOccurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    // 0-based start of each press's selection; -1 for "no more".
    QTest::addColumn<QList<int>>("starts");
    // On "aaaa" the steps return positions 2, 3 and 4. Position 4 means index 3, where "aa" no
    // longer fits, so the step reports no more and returns 0, from which the walk begins again.
    QTest::newRow("overlapping, then over, then again")
        << u"aaaa"_s << u"aa"_s << QList<int>{0, 1, 2, -1, 0, 1};
    QTest::newRow("case ignored") << u"Banana"_s << u"AN"_s << QList<int>{1, 3, -1, 1};
    QTest::newRow("none at all") << u"Banana"_s << u"x"_s << QList<int>{-1, -1};
    QTest::newRow("whole text") << u"Ab"_s << u"aB"_s << QList<int>{0, -1, 0};
    // If each dotted capital grew to two units in lower case, the letters would be found at 2 and
    // 5 instead of 1 and 3.
    QTest::newRow("positions survive a growing capital")
        << u"\u0130a\u0130a"_s << u"A"_s << QList<int>{1, 3, -1};
    // After the first match the search resumes at index 1, inside the surrogate pair, and must
    // still go on to the pair at index 3.
    QTest::newRow("outside 16 bits") << u"\U0001F600x\U0001F600"_s << u"\U0001F600"_s
                                     << QList<int>{0, 3, -1};
}

void OccurrencesTest::findNextWalksTheOccurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QList<int>, starts);
    qint32 position = 0;
    for (int expected : starts) {
        const Step step = Occurrences::FindNext(text, find, position);
        if (expected < 0) {
            QCOMPARE(step.kind, Step::NoMore);
            QCOMPARE(step.nextPosition, 0);
        } else {
            QCOMPARE(step.kind, Step::Found);
            QCOMPARE(step.start, expected);
            QCOMPARE(step.length, find.size());
            // The next position is 1-based and lies one character after the start of the match,
            // not after its end. A match at index 1 gives 3, which means index 2, and this is what
            // lets overlapping matches be found.
            QCOMPARE(step.nextPosition, expected + 2);
        }
        position = step.nextPosition;
    }
    // An empty field does nothing and leaves the position alone.
    for (const auto &[t, f] : {std::pair{text, QString()}, std::pair{QString(), find}}) {
        // Position 3 differs from the 0 that a finished search returns, so the two outcomes can't
        // be confused.
        const Step nothing = Occurrences::FindNext(t, f, 3);
        QCOMPARE(nothing.kind, Step::Nothing);
        QCOMPARE(nothing.nextPosition, 3);
    }
}

void OccurrencesTest::findNextFromAPositionBeyondTheText()
{
    // A find near the end, then the text is shortened.
    const Step near = Occurrences::FindNext(u"xx ab"_s, u"ab"_s, 0);
    QCOMPARE(near.start, 3);
    // The match at index 3 leaves a position past the end of the two-character text. The step must
    // report no more and go back to 0 rather than read beyond the text.
    const Step over = Occurrences::FindNext(u"ab"_s, u"ab"_s, near.nextPosition);
    QCOMPARE(over.kind, Step::NoMore);
    QCOMPARE(over.nextPosition, 0);
    const Step again = Occurrences::FindNext(u"ab"_s, u"ab"_s, over.nextPosition);
    QCOMPARE(again.kind, Step::Found);
    QCOMPARE(again.start, 0);
}

void OccurrencesTest::oneCharacterBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("boxStart");
    QTest::addColumn<int>("boxLength");
    QTest::newRow("no breaks") << u"abcd"_s << 1 << 2 << 1 << 2;
    // The break before the b shrinks from two characters to one, so start 3 becomes 2.
    QTest::newRow("after a break") << u"a\r\nb"_s << 3 << 1 << 2 << 1;
    QTest::newRow("over a break") << u"a\r\nb"_s << 0 << 4 << 0 << 3;
    QTest::newRow("the break itself") << u"a\r\nb"_s << 1 << 2 << 1 << 1;
    QTest::newRow("its carriage return") << u"a\r\nb"_s << 1 << 1 << 1 << 1;
    // A span that touches only half of a break covers the whole one-character break, so the line
    // feed at index 2 maps to 1 with length 1.
    QTest::newRow("its line feed") << u"a\r\nb"_s << 2 << 1 << 1 << 1;
    QTest::newRow("from its line feed on") << u"a\r\nbc"_s << 2 << 2 << 1 << 2;
    QTest::newRow("after two breaks") << u"\r\n\r\nxy"_s << 4 << 2 << 2 << 2;
    // Only breaks shrink. A surrogate pair still counts as two units, so start 4 becomes 3 and the
    // length stays 2.
    QTest::newRow("outside 16 bits") << u"\U0001F600\r\n\U0001F600"_s << 4 << 2 << 3 << 2;
}

void OccurrencesTest::oneCharacterBreaks()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, boxStart);
    QFETCH(int, boxLength);
    const Occurrences::Span span = Occurrences::OneCharacterBreaks(text, start, length);
    QCOMPARE(span.start, boxStart);
    QCOMPARE(span.length, boxLength);
}

KESTRIX_TEST_MAIN(OccurrencesTest);
#include "tst_occurrences.moc"
