// l33t writing, number substitution and pig latin.
#include "codetransforms.h"
#include "programrandom.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

using Draws = QList<double>;

class CodeTransformsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test, so the default locale is the same whatever the
    // environment says.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Must run first: it checks the program's generator from its start.
    void generatorIsNotSeededFromTheClock();
    // Uses up numbers of the generator, so it has to stay below the check of its first five. Qt
    // Test runs the slots in the order they are declared here.
    void leetDrawsEachOutcomeHalfTheTime();

    void textToLeet_data();
    void textToLeet();
    void leetToText_data();
    void leetToText();
    void leetRoundTrip();

    void textToNumbers_data();
    void textToNumbers();
    void numbersToText_data();
    void numbersToText();

    void pigLatin_data();
    void pigLatin();
    void pigLatinCutsAtTheLimit_data();
    void pigLatinCutsAtTheLimit();
};

void CodeTransformsTest::generatorIsNotSeededFromTheClock()
{
    // The same fixed sequence in every run: that of the standard mt19937 seed.
    std::mt19937 reference;
    // Dividing a 32-bit output by 2 to the power of 32 gives a number from 0 up to, but not
    // including, 1. One extra draw anywhere before this loop would shift the sequence and fail the
    // comparison.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ProgramRandom::Next(), reference() / 4294967296.0);
}

void CodeTransformsTest::leetDrawsEachOutcomeHalfTheTime()
{
    const int n = 40000;
    // Each "a" and each "t" becomes a single character, so the first n characters of the result
    // come from the letters "a" and the rest from the letters "t". The size check guards that
    // split.
    const QString leet = TextToLeet(QString(n, u'a') + QString(n, u't'));
    QCOMPARE(leet.size(), 2 * n);
    const double at = leet.left(n).count(u'@') / double(n);
    const double seven = leet.mid(n).count(u'7') / double(n);
    // The two counts must add up to n, which shows that no third outcome appears.
    QCOMPARE(leet.left(n).count(u'@') + leet.left(n).count(u'4'), n);
    QCOMPARE(leet.mid(n).count(u'7') + leet.mid(n).count(u'+'), n);
    // Five standard deviations of a fair coin over n draws is 0.0125.
    QVERIFY2(qAbs(at - 0.5) < 0.0125, qPrintable(QString::number(at)));
    QVERIFY2(qAbs(seven - 0.5) < 0.0125, qPrintable(QString::number(seven)));

    double sum = 0;
    double low = 1, high = 0;
    for (int i = 0; i < n; ++i) {
        const double x = ProgramRandom::Next();
        QVERIFY(x >= 0 && x < 1);
        sum += x;
        low = qMin(low, x);
        high = qMax(high, x);
    }
    // The mean of n even draws has a standard deviation of about 0.0014, so 0.01 allows some seven
    // of them.
    QVERIFY(qAbs(sum / n - 0.5) < 0.01);
    // About 40 of the 40,000 draws should fall in each of these end strips, so missing one
    // entirely would mean the range is not covered.
    QVERIFY(low < 0.001 && high > 0.999);
}

// The draws column holds the numbers handed out in turn, and exactly that many must be asked for.
// An empty list therefore also states that the text needs no draw.
void CodeTransformsTest::textToLeet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << Draws{} << QString();
    QTest::newRow("fake, low draw") << u"fake"_s << Draws{0.1} << u"ph@|<3"_s;
    QTest::newRow("fake, high draw") << u"fake"_s << Draws{0.9} << u"ph4|<3"_s;
    // A draw below 0.5 picks "@" or "7", any other picks "4" or "+"; this row pins the boundary
    // itself.
    QTest::newRow("half is not below half") << u"a"_s << Draws{0.5} << u"4"_s;
    QTest::newRow("zero") << u"A"_s << Draws{0.0} << u"@"_s;
    QTest::newRow("hacker") << u"hacker"_s << Draws{0.2} << u"h@x0r"_s;
    QTest::newRow("Hacker") << u"Hacker"_s << Draws{0.7} << u"H4x0r"_s;
    QTest::newRow("you needs lower case") << u"You you"_s << Draws{} << u"Y0u j00"_s;
    QTest::newRow("cker needs lower case") << u"CKER"_s << Draws{} << u"C|<3R"_s;
    // Traced: "a" with 0.9 gives "4", "t" with 0.1 gives "7", then "t" with 0.9 gives "+" and "a"
    // with 0.1 gives "@".
    QTest::newRow("draws in text order") << u"at ta"_s << Draws{0.9, 0.1, 0.9, 0.1}
                                         << u"47 +@"_s;
    QTest::newRow("capital T unchanged") << u"Tt"_s << Draws{0.3} << u"T7"_s;
    QTest::newRow("t after cker") << u"tucker"_s << Draws{0.6} << u"+ux0r"_s;
    QTest::newRow("capital F") << u"FF"_s << Draws{} << u"PHPH"_s;
    QTest::newRow("small f") << u"ff"_s << Draws{} << u"phph"_s;
    QTest::newRow("table, lower") << u"eoigswk"_s << Draws{} << u"3019$\\/\\/|<"_s;
    QTest::newRow("table, upper") << u"EOIGSWK"_s << Draws{} << u"3019$\\/\\/|<"_s;
    // The _s suffix takes the literal's full length, so the NUL is part of the text and does not
    // end it.
    QTest::newRow("others unchanged") << u"xyz 123!\r\né\0😀"_s << Draws{} << u"xyz 123!\r\né\0😀"_s;
}

void CodeTransformsTest::textToLeet()
{
    QFETCH(QString, text);
    QFETCH(Draws, draws);
    QFETCH(QString, expected);
    int used = 0;
    const QString result = TextToLeet(text, [&]() -> double {
        // A draw too many is counted and answered with 0.0 instead of reading past the list; the
        // comparison of the counts below then fails the row.
        if (used >= draws.size()) {
            ++used;
            return 0.0;
        }
        return draws.at(used++);
    });
    QCOMPARE(result, expected);
    QCOMPARE(used, draws.size());
}

void CodeTransformsTest::leetToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("hacker") << u"h4x0r"_s << u"hacker"_s;
    QTest::newRow("capital PH") << u"PH"_s << u"f"_s;
    QTest::newRow("double v") << u"\\/\\/3"_s << u"we"_s;
    // "1" comes back as "i", never as "l", so the word is not restored to "leet".
    QTest::newRow("digits are letters") << u"1337"_s << u"ieet"_s;
    // Here and in the next row the order of replacement matters: turning zeros into "o" first
    // would leave "joo" and "xor".
    QTest::newRow("you before the zeros") << u"J00"_s << u"you"_s;
    QTest::newRow("x0r before the zero") << u"x0r"_s << u"cker"_s;
    QTest::newRow("single characters") << u"@4 3 +7 0 1 9 $"_s << u"aa e tt o i g s"_s;
    QTest::newRow("k") << u"|<"_s << u"k"_s;
    QTest::newRow("lower case") << u"HELLO Élan"_s << u"hello élan"_s;
    QTest::newRow("others stay") << u"2568 #\r\n\0"_s << u"2568 #\r\n\0"_s;
}

void CodeTransformsTest::leetToText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LeetToText(text), expected);
}

// Works only because the text is all lower case and has no digits or leet signs of its own: the
// way back lower-cases everything and would turn those into letters.
void CodeTransformsTest::leetRoundTrip()
{
    const QString text = u"the quick brown fox, hacker, you fake"_s;
    // One draw on each side of 0.5, so both spellings of "a" and "t" are read back.
    for (double draw : {0.25, 0.75}) {
        const QString leet = TextToLeet(text, [draw] { return draw; });
        QVERIFY(leet != text);
        QCOMPARE(LeetToText(leet), text);
    }
}

// A letter becomes its place in the alphabet followed by a space, and other characters stay. So
// "ab c" gives "1 ", "2 ", the space itself and "3 ", which puts two spaces after the 2.
void CodeTransformsTest::textToNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("greeting") << u"Hi!"_s << u"8 9 !"_s;
    QTest::newRow("space stays") << u"ab c"_s << u"1 2  3 "_s;
    QTest::newRow("z") << u"z"_s << u"26 "_s;
    QTest::newRow("digits stay") << u"a1"_s << u"1 1"_s;
    QTest::newRow("line break") << u"A\r\nB"_s << u"1 \r\n2 "_s;
    QTest::newRow("accented letters only upper-cased") << u"é"_s << u"É"_s;
}

void CodeTransformsTest::textToNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextToNumbers(text), expected);
}

// A number takes the one character after it along, and one outside 1 to 26 becomes a space. Texts
// that do not end in a number expect an extra space at the end, even the empty one.
void CodeTransformsTest::numbersToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << u" "_s;
    QTest::newRow("greeting") << u"8 9 !"_s << u"HI! "_s;
    QTest::newRow("not a letter") << u"27 1"_s << u" A"_s;
    QTest::newRow("leading zeros") << u"08 05"_s << u"HE"_s;
    QTest::newRow("three") << u"1 2 3"_s << u"ABC"_s;
    QTest::newRow("second space stays") << u"1  2"_s << u"A B"_s;
    QTest::newRow("zero") << u"0 1"_s << u" A"_s;
    QTest::newRow("z") << u"26"_s << u"Z"_s;
    QTest::newRow("other separators used up") << u"1,2"_s << u"AB"_s;
    QTest::newRow("letters stay") << u"abc"_s << u"abc "_s;
    QTest::newRow("largest 32-bit number") << u"2147483647"_s << u" "_s;
    // Past the 32-bit limit the whole result is empty, without even the space that an out-of-range
    // number gives in the row above.
    QTest::newRow("one past 32 bits") << u"2147483648"_s << QString();
    QTest::newRow("twelve digits") << u"123456789012"_s << QString();
    // The value decides, not the count of digits: 5,000 leading zeros do not count as too large.
    QTest::newRow("long run of zeros") << QString(5000, u'0') + u"1"_s << u"A"_s;
    QTest::newRow("arabic-indic digit is no digit") << u"\u0663"_s << u"\u0663 "_s;
}

void CodeTransformsTest::numbersToText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NumbersToText(text), expected);
}

// Leading consonants move behind the word before "ay", and a word starting with a vowel gets
// "way". Each result here ends in one added space.
void CodeTransformsTest::pigLatin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hello world") << u"hello world"_s << u"ellohay orldway "_s;
    QTest::newRow("Hello") << u"Hello"_s << u"Ellohay "_s;
    QTest::newRow("HELLO") << u"HELLO"_s << u"ELLOHAY "_s;
    QTest::newRow("apple") << u"apple"_s << u"appleway "_s;
    QTest::newRow("I") << u"I"_s << u"Iway "_s;
    QTest::newRow("queen") << u"queen"_s << u"eenquay "_s;
    // "qu" moves as a pair only at the start of a word: "queen" gives "eenquay", but here "s" and
    // "q" move and the "u" counts as the first vowel.
    QTest::newRow("square") << u"square"_s << u"uaresqay "_s;
    // With "y" not taken as a vowel nothing can move, so only "ay" is added.
    QTest::newRow("rhythm") << u"rhythm"_s << u"rhythmay "_s;
    QTest::newRow("Rhythm") << u"Rhythm"_s << u"rhythmay "_s;
    QTest::newRow("don't") << u"don't"_s << u"on'tday "_s;
    QTest::newRow("it's") << u"it's"_s << u"it'sway "_s;
    QTest::newRow("empty") << QString() << u" "_s;
    QTest::newRow("Queen") << u"Queen"_s << u"Eenquay "_s;
    QTest::newRow("QUEEN") << u"QUEEN"_s << u"EENQUAY "_s;
    QTest::newRow("a-b") << u"a-b"_s << u"away-bay "_s;
    // A single capital is no sign of a word in capitals, so "A" gets a small "way" and "AN" a
    // large one.
    QTest::newRow("capital vowel alone") << u"A AN"_s << u"Away ANWAY "_s;
    QTest::newRow("leading apostrophe") << u"'tis"_s << u"is'tay "_s;
    QTest::newRow("punctuation and lines") << u"Hello,\r\nworld!"_s << u"Ellohay,\r\norldway! "_s;
    QTest::newRow("accented letter ends a word") << u"café"_s << u"afcayé "_s;
    QTest::newRow("digits") << u"4 you"_s << u"4 ouyay "_s;
    QTest::newRow("nul") << u"ab\0"_s << u"abway\0 "_s;
}

void CodeTransformsTest::pigLatin()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PigLatin(text), expected);
}

void CodeTransformsTest::pigLatinCutsAtTheLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cuts");
    QTest::addColumn<QString>("expected");
    // "hello " 1666 times is 9,996 characters.
    const QString words = u"hello "_s.repeated(1666);
    const QString pig = u"ellohay "_s.repeated(1666);
    QTest::newRow("9,999 characters") << words + u"hel"_s << false << pig + u"elhay "_s;
    // No letter is lost at exactly 10,000 characters, yet the text counts as cut: the closing
    // space of the row above is missing.
    QTest::newRow("10,000 characters ending in a letter")
        << words + u"hell"_s << true << pig + u"ellhay"_s;
    QTest::newRow("10,001 characters") << words + u"hello"_s << true << pig + u"ellhay"_s;
    // The limit applies to the input, so the ending still comes on top and the result has 10,002
    // characters.
    QTest::newRow("one long word") << QString(20000, u'x') << true
                                   << QString(10000, u'x') + u"ay"_s;
}

void CodeTransformsTest::pigLatinCutsAtTheLimit()
{
    QFETCH(QString, text);
    QFETCH(bool, cuts);
    QFETCH(QString, expected);
    // The yes-or-no answer and the transform are separate functions, so both are checked on the
    // same text to keep their limits in step.
    QCOMPARE(PigLatinCutsText(text), cuts);
    QCOMPARE(PigLatin(text), expected);
}

// Registers during static initialisation, before main looks up the class name given on the command
// line.
KESTRIX_TEST_MAIN(CodeTransformsTest);
#include "tst_codetransforms.moc"
