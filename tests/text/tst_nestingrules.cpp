// Breaking and indenting give exactly what the rules carried out literally
// give, for definitions and inputs drawn at random from a few characters (so
// that keywords overlap, repeat and cut each other short), for inputs edited
// one change after another, and for lines long enough to reach the 16-bit
// keyword positions.
#include "nesting.h"
#include "nestingindenter.h"
#include "nestingreference.h"
#include "testmain.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Draws random definitions and inputs from a small alphabet and checks that the indenting code
// returns exactly the text that NestingReference::Indent returns for them. The tests take a
// definition and an input from one Draw, run both implementations on the pair and compare the
// strings. Every draw advances the same generator, so adding, removing or reordering a draw
// changes all cases after it. The last test uses fixed long lines instead, with keywords placed
// around the 16-bit position limit.
struct Draw
{
    QRandomGenerator random;
    QString alphabet;

    // Gives 0 to n - 1, so n must be at least 1. Callers that index a list or a string must make
    // sure it is not empty.
    int below(int n) { return int(random.bounded(n)); }

    // The length is spread evenly over 0 to longest, both included: text(3) takes below(4) and is
    // empty one time in four.
    QString text(int longest)
    {
        QString t;
        for (int n = below(longest + 1); n > 0; --n)
            t += alphabet[below(int(alphabet.size()))];
        return t;
    }

    // Records with short texts, some repeated, some with empty keywords.
    QList<NestingRecord> records(int count)
    {
        // Five entries, matched by the literal below(5) wherever one is picked; a change to the
        // table needs the same change there.
        static const qint16 changes[] = {-1, 0, 1, 2, 5};
        QList<NestingRecord> list;
        while (list.size() < count) {
            // From the second record on, about one in five is a copy of an earlier one, so that
            // the same keyword and conditions compete with themselves.
            if (!list.isEmpty() && below(5) == 0) {
                list.append(list[below(int(list.size()))]); // a repeat, anywhere
                // Half of the repeats draw a new level change, which may happen to equal the old
                // one. The definition then holds records that agree in their texts but differ in
                // effect, which makes the order of records matter.
                if (below(2) == 0)
                    list.back().LevelChange = changes[below(5)];
                continue;
            }
            NestingRecord r;
            // text(3) can be empty as well, so empty keywords come up more often than one in six:
            // 1/6 + 5/6 * 1/4 = 3/8.
            r.Keyword = below(6) == 0 ? QString() : text(3);
            r.LevelChange = changes[below(5)];
            r.RequiredText = below(3) == 0 ? text(2) : QString();
            r.ExcludedText = below(3) == 0 ? text(2) : QString();
            r.NoBreak = below(2) == 0;
            list.append(r);
        }
        return list;
    }

    // The breaks stand between lines and not after the last, so input(3, n) holds two of them.
    // Lines may be empty, also the first and the last.
    QString input(int lines, int longest)
    {
        QStringList all;
        for (int i = 0; i < lines; ++i)
            all << text(longest);
        return all.join(u"\r\n"_s);
    }
};

// Formats a definition for a failure message, one record per line, with NoBreak as 1 or 0. The
// chained arg() calls would replace a %2 inside a keyword, so an alphabet with a percent sign
// would garble the message.
QString shown(const QList<NestingRecord> &records)
{
    QStringList lines;
    for (const NestingRecord &r : records)
        lines << u"[%1] %2 [%3] [%4] %5"_s.arg(r.Keyword).arg(r.LevelChange).arg(r.RequiredText,
                                                                                 r.ExcludedText)
                     .arg(r.NoBreak);
    return lines.join(u'\n');
}

} // namespace

class NestingRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void sameAsTheRules_data();
    void sameAsTheRules();
    void editsGiveWhatAWholeInputGives();
    void indentersOfOneDefinitionKeepApart();
    void longLinesReachTheKeywordPositionLimit_data();
    void longLinesReachTheKeywordPositionLimit();
};

// The numbers are upper limits, not exact sizes: a round draws 1 to "records" records and lines of
// 0 to "lineLength" characters.
void NestingRulesTest::sameAsTheRules_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("lineLength");
    QTest::newRow("two letters and a blank") << u"ab "_s << 6 << 12;
    QTest::newRow("braces and blanks") << u"{} x"_s << 10 << 20;
    QTest::newRow("many records, few letters") << u"ab"_s << 40 << 16;
    QTest::newRow("upper and lower case") << u"aAbB "_s << 8 << 10;
    QTest::newRow("one letter") << u"a"_s << 12 << 8;
    QTest::newRow("many letters") << u"abcdefghijklmnopqrstuvwxyz{} "_s << 60 << 30;
    // Long lines: many breaks cut occurrences that the search must step over.
    QTest::newRow("long lines, few letters") << u"ab "_s << 30 << 400;
}

void NestingRulesTest::sameAsTheRules()
{
    QFETCH(QString, alphabet);
    QFETCH(int, records);
    QFETCH(int, lineLength);
    // The seed comes from the row itself and not from the clock, so rows draw different sequences;
    // editing a row's alphabet or record count gives it new cases.
    Draw draw{QRandomGenerator(quint32(qHash(alphabet) + records)), alphabet};
    for (int round = 0; round < 3000; ++round) {
        const QList<NestingRecord> definition = draw.records(1 + draw.below(records));
        const QString input = draw.input(1 + draw.below(6), lineLength);
        const QString expected = NestingReference::Indent(input, definition);
        const QString actual = IndentByNesting(input, definition);
        // Compared by hand instead of with QCOMPARE so that the message shows the definition too.
        // QFAIL returns from the function, so the first mismatch ends the row.
        if (actual != expected)
            QFAIL(qPrintable(u"records:\n%1\ninput: [%2]\nexpected: [%3]\nactual: [%4]"_s.arg(
                shown(definition), input, expected, actual)));
    }
}

void NestingRulesTest::editsGiveWhatAWholeInputGives()
{
    Draw draw{QRandomGenerator(7), u"ab{} "_s};
    for (int round = 0; round < 300; ++round) {
        const QList<NestingRecord> definition = draw.records(1 + draw.below(12));
        // Kept for all 20 edits of a round, while the reference starts from nothing each time.
        // Whatever the indenter keeps from the previous input must not show in the next result.
        NestingIndenter indenter(definition);
        QString input = draw.input(1 + draw.below(8), 10);
        for (int edit = 0; edit < 20; ++edit) {
            // Typing, taking back, breaking and joining lines, pasting.
            const int at = draw.below(int(input.size()) + 1);
            // Takes out 0 to 3 characters but no more than follow the position: with 5 characters
            // and at = 4, at most 1. The cut may fall inside a \r\n pair and leave half of it in
            // the input.
            const int gone = std::min(draw.below(4), int(input.size()) - at);
            const QString come = draw.below(3) == 0 ? u"\r\n"_s : draw.text(3);
            input.replace(at, gone, come);
            const QString expected = NestingReference::Indent(input, definition);
            const QString actual = indenter.Indent(input);
            if (actual != expected)
                QFAIL(qPrintable(u"records:\n%1\ninput: [%2]\nexpected: [%3]\nactual: [%4]"_s.arg(
                    shown(definition), input, expected, actual)));
        }
    }
}

// Windows with the same definition loaded share its search; each still
// indents its own input, whichever was indented last, and a window with
// another definition open all along keeps its own.
void NestingRulesTest::indentersOfOneDefinitionKeepApart()
{
    Draw draw{QRandomGenerator(11), u"ab{} "_s};
    const QList<NestingRecord> otherDefinition = draw.records(8);
    // Lives through all 200 rounds, while indenters of other definitions are created and destroyed
    // around it.
    NestingIndenter other(otherDefinition);
    for (int round = 0; round < 200; ++round) {
        const QList<NestingRecord> definition = draw.records(1 + draw.below(12));
        const QString otherInput = draw.input(3, 20);
        QCOMPARE(other.Indent(otherInput), NestingReference::Indent(otherInput, otherDefinition));
        NestingIndenter first(definition);
        // On the heap, so that it can be destroyed in the middle of the edits while "first" goes
        // on.
        auto second = std::make_unique<NestingIndenter>(definition);
        QString inputs[2] = {draw.input(1 + draw.below(6), 40), draw.input(1 + draw.below(6), 40)};
        for (int edit = 0; edit < 10; ++edit) {
            const int which = draw.below(2);
            QString &input = inputs[which];
            input.insert(draw.below(int(input.size()) + 1), draw.text(3));
            // The input has been edited by now, but there is no indenter left to check it with.
            // "second" exists up to edit 5, so this cannot skip the reset below.
            if (which == 1 && !second)
                continue;
            NestingIndenter &indenter = which == 0 ? first : *second;
            QCOMPARE(indenter.Indent(input), NestingReference::Indent(input, definition));
            if (edit == 5)
                second.reset(); // the other window closes; this one goes on
        }
        // Edits 6 to 9 may all have gone to the second input, so the surviving indenter is checked
        // once more after the other one is gone.
        QCOMPARE(first.Indent(inputs[0]), NestingReference::Indent(inputs[0], definition));
    }
}

void NestingRulesTest::longLinesReachTheKeywordPositionLimit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QList<NestingRecord>>("definition");
    const NestingRecord x{u"x"_s, 1, {}, {}, false};
    const NestingRecord xNoBreak{u"x"_s, 1, {}, {}, true};
    const NestingRecord anyLine{QString(), 2, {}, {}, true};
    const NestingRecord y{u"y"_s, -1, {}, {}, false};
    // Puts x at character 32761 of its line, counted from 1. Two moves of two characters bring it
    // to 32765, three to 32767, the largest signed 16-bit value.
    const QString spaces(32760, u' ');
    // Each break before a keyword moves it two characters on.
    QTest::newRow("breaks before the line move a keyword past the limit")
        << (u"a\r\n"_s + spaces + u"x\r\nb"_s) << QList<NestingRecord>{anyLine, anyLine, anyLine, x};
    QTest::newRow("the same breaks, one short of the limit")
        << (u"a\r\n"_s + spaces + u"x\r\nb"_s) << QList<NestingRecord>{anyLine, anyLine, x};
    // x starts at character 32701, so 33 moves of two characters would bring it to 32767, and the
    // 40 records allow for more than that.
    QTest::newRow("repeated records break again and again")
        << (u"a\r\n"_s + QString(32700, u' ') + u"x\r\nb"_s)
        << QList<NestingRecord>(40, x) + QList<NestingRecord>{anyLine};
    // y stands at character 32772, beyond the 16-bit range before anything is moved.
    QTest::newRow("repeated no-break records at the start break once")
        << (u"x"_s + QString(32770, u' ') + u"y\r\nx"_s)
        << QList<NestingRecord>(30000, xNoBreak) + QList<NestingRecord>{y};
    QTest::newRow("a piece longer than the limit")
        << (u"a\r\n"_s + QString(33000, u'a') + u"y\r\nb"_s)
        << QList<NestingRecord>{anyLine, {u"y"_s, 2, {}, {}, true}};
    QTest::newRow("a keyword inside a long piece, before the limit")
        << (QString(40000, u'a') + u"\r\nb"_s) << QList<NestingRecord>{anyLine, {u"aa"_s, 1, {}, {}, true}};
    // At two characters a break, 16380 breaks would move the first x from 1 to 32761 and y from 22
    // to 32782, one below and one above the limit.
    QTest::newRow("empty keywords by the thousand")
        << (u"a\r\n"_s + QString(20, u'x') + u" y\r\nb"_s)
        << QList<NestingRecord>(16380, anyLine) + QList<NestingRecord>{x, y};
}

void NestingRulesTest::longLinesReachTheKeywordPositionLimit()
{
    QFETCH(QString, input);
    QFETCH(QList<NestingRecord>, definition);
    QCOMPARE(IndentByNesting(input, definition), NestingReference::Indent(input, definition));
}

// The Q_OBJECT class is declared in this source file and not in a header, so moc's output has to
// be included after it; without it the class has no meta-object code to link with.
KESTRIX_TEST_MAIN(NestingRulesTest);
#include "tst_nestingrules.moc"
