// Case, reverse, statistics, mirrored letters and character codes.
#include "charcodes.h"
#include "plaintransforms.h"
#include "replaceall.h"
#include "testmain.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the plain text conversions: upper and lower case, reversal, text statistics, the mirrored
// alphabet, and the change between text and character codes. Most tests are tables of input and
// expected output. Others look for properties that hold for many inputs: case changes keep the
// length, mirroring twice gives back the text, codes survive a round trip, and the statistics
// agree with lengths worked out through ReplaceAll. Case conversion depends on the default locale,
// so a test that changes the locale has to put it back for those that run later.
class PlainTransformsTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected case results rely on this locale; under a Turkish default, for example, "i"
    // would not become "I".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void upperCase_data();
    void upperCase();
    void lowerCase_data();
    void lowerCase();
    void caseFollowsTheLocale();

    void reverseKeepsLineBreaks_data();
    void reverseKeepsLineBreaks();

    void statistics_data();
    void statistics();
    void statisticsFollowsTheCountingRule();

    void reversedCharacterCode_data();
    void reversedCharacterCode();

    void textToCodes_data();
    void textToCodes();
    void codesToText_data();
    void codesToText();
    void codesRoundTrip_data();
    void codesRoundTrip();
};

void PlainTransformsTest::upperCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << u"Hello, World 42!"_s << u"HELLO, WORLD 42!"_s;
    // The characters @, [, ` and { stand directly before and after the letter ranges, so a range
    // that is off by one would change one of them.
    QTest::newRow("ascii beside the letters") << u"@AZ[`az{~\x7f"_s << u"@AZ[`AZ{~\x7f"_s;
    QTest::newRow("accented") << u"éàüç"_s << u"ÉÀÜÇ"_s;
    QTest::newRow("greek and cyrillic") << u"αβγ жук"_s << u"ΑΒΓ ЖУК"_s;
    // Sharp s and the fi ligature grow to two letters under full case rules;
    // each character stays one character.
    QTest::newRow("sharp s stays one character") << u"straße"_s << u"STRAßE"_s;
    QTest::newRow("ligature") << u"ﬁx"_s << u"ﬁX"_s;
    // The _s literal takes its length from the literal itself, so the nul is part of the text and
    // the characters after it must be converted too.
    QTest::newRow("line breaks and nul") << u"a\r\nb\0c\rd"_s << u"A\r\nB\0C\rD"_s;
    QTest::newRow("outside the 16-bit range") << u"a😀b"_s << u"A😀B"_s;
    // Both letters lie outside the 16-bit range. The two halves of the pair have to be converted
    // together, since neither half has a case of its own.
    QTest::newRow("deseret letter") << u"\U00010428"_s << u"\U00010400"_s;
}

void PlainTransformsTest::upperCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString result = ToUpperCase(text);
    QCOMPARE(result, expected);
    // Equal length is the rule that keeps the sharp s and the ligature as they are: their full
    // upper-case forms have two letters.
    QCOMPARE(result.size(), text.size());
}

void PlainTransformsTest::lowerCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << u"Hello, World 42!"_s << u"hello, world 42!"_s;
    QTest::newRow("ascii beside the letters") << u"@AZ[`az{~\x7f"_s << u"@az[`az{~\x7f"_s;
    QTest::newRow("accented") << u"ÉÀÜÇ"_s << u"éàüç"_s;
    QTest::newRow("cyrillic") << u"ЖУК"_s << u"жук"_s;
    // Dotted capital I lowers to i plus a combining dot outside Turkish; it
    // keeps its one-character form, itself.
    QTest::newRow("dotted capital i stays one character") << u"İX"_s << u"İx"_s;
    // Sigma at the end of a word lowers to its final form, which depends on the letters around it.
    // Lowering each character separately to protect the dotted capital would give the ordinary
    // sigma here.
    QTest::newRow("final sigma beside a kept character") << u"ΟΔΟΣ İ"_s << u"οδος İ"_s;
    QTest::newRow("line breaks") << u"A\r\nB"_s << u"a\r\nb"_s;
}

void PlainTransformsTest::lowerCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString result = ToLowerCase(text);
    QCOMPARE(result, expected);
    QCOMPARE(result.size(), text.size());
}

void PlainTransformsTest::caseFollowsTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString upper = ToUpperCase(u"istanbul"_s);
    const QString lower = ToLowerCase(u"ISTANBUL"_s);
    QLocale::setDefault(QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan));
    const QString azeri = ToUpperCase(u"bir"_s);
    // The locale is restored before any comparison, because a failing QCOMPARE leaves the function
    // at once and later tests would then run under the Azerbaijani locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(upper, u"İSTANBUL"_s);
    QCOMPARE(lower, u"ıstanbul"_s);
    QCOMPARE(azeri, u"BİR"_s);
    // Calling again after the restore shows that the locale is looked up on each call and not kept
    // from the first one.
    QCOMPARE(ToUpperCase(u"istanbul"_s), u"ISTANBUL"_s);
}

void PlainTransformsTest::reverseKeepsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one character") << u"x"_s << u"x"_s;
    QTest::newRow("word") << u"Hello!"_s << u"!olleH"_s;
    // Reversing character by character would give "b\n\ra"; the pair has to come out as CR LF
    // again.
    QTest::newRow("line break") << u"a\r\nb"_s << u"b\r\na"_s;
    QTest::newRow("two lines") << u"ab\r\ncd"_s << u"dc\r\nba"_s;
    QTest::newRow("empty line") << u"a\r\n\r\nb"_s << u"b\r\n\r\na"_s;
    QTest::newRow("trailing line break") << u"ab\r\n"_s << u"\r\nba"_s;
    QTest::newRow("lone carriage return") << u"a\rb"_s << u"b\ra"_s;
    QTest::newRow("lone line feed") << u"a\nb"_s << u"b\na"_s;
    // LF CR reversed is CR LF already; it is not touched again.
    QTest::newRow("line feed then carriage return") << u"a\n\rb"_s << u"b\r\na"_s;
    QTest::newRow("nul") << u"a\0b"_s << u"b\0a"_s;
    // Swapping the two halves of a surrogate pair would leave invalid text, so the pair moves as
    // one character.
    QTest::newRow("surrogate pair stays whole") << u"a😀b"_s << u"b😀a"_s;
}

void PlainTransformsTest::reverseKeepsLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReverseText(text), expected);
}

void PlainTransformsTest::statistics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("withoutSpaces");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("paragraphs");
    // Words and paragraphs are counted as separators plus one, so even an empty text has one of
    // each.
    QTest::newRow("empty") << QString() << 0 << 0 << 1 << 1;
    QTest::newRow("two words") << u"one two"_s << 7 << 6 << 2 << 1;
    // Pairs of spaces are merged once from the left: three spaces become two, which count as two
    // gaps and so three words. Four spaces also become two.
    QTest::newRow("three spaces count two gaps") << u"one   two"_s << 9 << 6 << 3 << 1;
    QTest::newRow("four spaces count two gaps") << u"one    two"_s << 10 << 6 << 3 << 1;
    // Only the space character separates words or is left out of the second length. The two
    // characters of the break stay in the count of 8.
    QTest::newRow("line break separates no words") << u"one\r\ntwo"_s << 8 << 8 << 1 << 2;
    QTest::newRow("two spaces alone") << u"  "_s << 2 << 0 << 2 << 1;
    QTest::newRow("leading and trailing spaces") << u" a "_s << 3 << 1 << 3 << 1;
    QTest::newRow("tab is no gap") << u"a\tb"_s << 3 << 3 << 1 << 1;
    // Two breaks make three paragraphs, although there is no text on any of the lines.
    QTest::newRow("empty lines") << u"\r\n\r\n"_s << 4 << 4 << 1 << 3;
    QTest::newRow("lone breaks are no paragraphs") << u"a\rb\nc"_s << 5 << 5 << 1 << 1;
}

void PlainTransformsTest::statistics()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(int, withoutSpaces);
    QFETCH(int, words);
    QFETCH(int, paragraphs);
    // Each arg call fills the lowest-numbered marker that is left, so the order of the calls must
    // follow the order of the lines.
    const QString expected = u"Length: %1\r\nLength without spaces: %2\r\nWords: %3\r\n"
                             u"Paragraphs: %4\r\n"_s.arg(length)
                                 .arg(withoutSpaces)
                                 .arg(words)
                                 .arg(paragraphs);
    QCOMPARE(TextStatistics(text), expected);
}

void PlainTransformsTest::statisticsFollowsTheCountingRule()
{
    // Words and paragraphs as the lengths of replace-all results define them.
    const QString pieces = u" a\r\n\t"_s;
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // The upper bound is exclusive: lengths run from 0 to 23, and the empty text is among
        // them.
        const int length = random.bounded(0, 24);
        for (int i = 0; i < length; ++i)
            text += pieces.at(random.bounded(int(pieces.size())));
        const qsizetype n = text.size();
        const qsizetype l1 = ReplaceAll(text, u" "_s, QString()).size();
        // After pairs of spaces are merged, l2 exceeds l1 by the number of gaps. For "a  \r\n" l1
        // is 3 and l2 is 4, which gives two words.
        const qsizetype l2 = ReplaceAll(text, u"  "_s, u" "_s).size();
        // Each CR LF loses one character here, so n minus this length is the number of breaks. For
        // "a  \r\n" that is 5 - 4, which gives two paragraphs.
        const qsizetype merged = ReplaceAll(text, u"\r\n"_s, u" "_s).size();
        const QString expected = u"Length: %1\r\nLength without spaces: %2\r\nWords: %3\r\n"
                                 u"Paragraphs: %4\r\n"_s.arg(n).arg(l1).arg(l2 - l1 + 1)
                                     .arg(n - merged + 1);
        const QString report = TextStatistics(text);
        // QCOMPARE is reached only on a mismatch, where it prints both reports and ends the test.
        if (report != expected)
            QCOMPARE(report, expected);
    }
}

void PlainTransformsTest::reversedCharacterCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    // A letter and its mirror have alphabet positions that add up to 27: H is 8 and becomes S,
    // which is 19. Case is kept.
    QTest::newRow("greeting") << u"Hello, World!"_s << u"Svool, Dliow!"_s;
    QTest::newRow("alphabet ends") << u"abyz ABYZ"_s << u"zyba ZYBA"_s;
    QTest::newRow("others unchanged") << u"0189 @[`{ é€Ω\r\n\0😀"_s << u"0189 @[`{ é€Ω\r\n\0😀"_s;
}

void PlainTransformsTest::reversedCharacterCode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReversedCharacterCode(text), expected);
    // The conversion is its own inverse, so the same call must lead back from the expected text.
    QCOMPARE(ReversedCharacterCode(expected), text);
}

void PlainTransformsTest::textToCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    // Every code is followed by a space, the last one too.
    QTest::newRow("space") << u" "_s << u"32 "_s;
    QTest::newRow("greeting") << u"Hi!"_s << u"72 105 33 "_s;
    QTest::newRow("line break") << u"\r\n"_s << u"13 10 "_s;
    QTest::newRow("nul") << u"\0"_s << u"0 "_s;
    QTest::newRow("western letters") << u"éÿ"_s << u"233 255 "_s;
    // The codes are those of windows-1252, where the euro sign is 128, and not its Unicode value.
    QTest::newRow("euro sign") << u"€"_s << u"128 "_s;
    // A character without a windows-1252 code becomes 63, the question mark, so this direction can
    // lose text.
    QTest::newRow("outside windows-1252") << u"Ωж"_s << u"63 63 "_s;
    QTest::newRow("surrogate pair is one character") << u"a😀"_s << u"97 63 "_s;
}

void PlainTransformsTest::textToCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextToCodes(text), expected);
}

void PlainTransformsTest::codesToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("greeting") << u"72 105 33"_s << u"Hi!"_s;
    QTest::newRow("trailing space") << u"72 105 33 "_s << u"Hi!"_s;
    QTest::newRow("several spaces") << u"65  66"_s << u"AB"_s;
    QTest::newRow("leading spaces") << u"  65"_s << u"A"_s;
    // Code 0 produces no character, so a nul written by TextToCodes does not come back.
    QTest::newRow("zero skipped") << u"0 65"_s << u"A"_s;
    // The value decides and not the number of digits, so a long run of zeros before 65 is
    // accepted.
    QTest::newRow("leading zeros") << u"0000000000000000000000065"_s << u"A"_s;
    QTest::newRow("line break") << u"13 10"_s << u"\r\n"_s;
    QTest::newRow("high codes") << u"128 233 255"_s << u"€éÿ"_s;
    // One code out of range empties the whole result; the valid 65 before it is not kept as "A".
    QTest::newRow("above 255") << u"65 256"_s << QString();
    // The number does not fit in 64 bits. It must be rejected and not wrap around to a value that
    // looks valid.
    QTest::newRow("long digit run") << u"99999999999999999999999999"_s << QString();
    QTest::newRow("comma") << u"65,66"_s << QString();
    QTest::newRow("minus") << u"-65"_s << QString();
    QTest::newRow("letter") << u"65 A"_s << QString();
    // The space is the only separator; tabs and line breaks make the input invalid like any other
    // character.
    QTest::newRow("tab") << u"65\t66"_s << QString();
    QTest::newRow("line break between codes") << u"65\r\n66"_s << QString();
    QTest::newRow("nul character") << u"65\0"_s << QString();
}

void PlainTransformsTest::codesToText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CodesToText(text), expected);
}

void PlainTransformsTest::codesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QString every;
    // The loop starts at 1 because CodesToText skips code 0, and a nul would be missing after the
    // round trip.
    for (int code = 1; code <= 255; ++code)
        every += CharCodes::CharOf(code);
    QTest::newRow("codes 1 to 255") << every;
    QTest::newRow("lines") << u"Hi!\r\nçé€ ~"_s;
}

void PlainTransformsTest::codesRoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(CodesToText(TextToCodes(text)), text);
}

KESTRIX_TEST_MAIN(PlainTransformsTest);
#include "tst_plaintransforms.moc"
