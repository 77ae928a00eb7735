/*
 * Checks two text helpers: ReplaceAll, and the CharCodes functions that map characters to the 256
 * codes of Windows-1252 and back. Single characters go through CodeOf and CharOf, whole texts
 * through Fits, Encode and Decode. A character outside the table becomes code 63, the question
 * mark, so a text is expected back from Encode and Decode only when Fits accepts it. The tests
 * share no state and need no order.
 */
#include "charcodes.h"
#include "replaceall.h"
#include "testmain.h"

#include <QTest>

class TextBasicsTest : public QObject
{
    Q_OBJECT

private slots:
    void replaceAll_data();
    void replaceAll();

    void codeOf_data();
    void codeOf();
    void everyCodeRoundTrips();
    void charOfOutsideRange();
    void fits_data();
    void fits();
    void encode_data();
    void encode();
    void decodeEncodeKeepsEveryByte();
};

void TextBasicsTest::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence") << "a-b-c" << "-" << "+" << "a+b+c";
    // The first match takes the first two letters and the search goes on behind it, where a single
    // a is left.
    QTest::newRow("no overlap, left first") << "aaa" << "aa" << "b" << "ba";
    QTest::newRow("inserted text not searched") << "abcabc" << "b" << "bb" << "abbcabbc";
    QTest::newRow("replacement contains search") << "aaaa" << "a" << "aa" << "aaaaaaaa";
    QTest::newRow("replacement builds a new match") << "aab" << "ab" << "a" << "aa";
    QTest::newRow("case-sensitive") << "Hello hello HELLO" << "hello" << "bye" << "Hello bye HELLO";
    // An empty search text could match at every position; the text has to come back unchanged.
    QTest::newRow("empty search") << "abc" << "" << "x" << "abc";
    QTest::newRow("empty replacement deletes") << "a b  c" << " " << "" << "abc";
    QTest::newRow("empty text") << "" << "a" << "b" << "";
    QTest::newRow("search longer than text") << "ab" << "abc" << "x" << "ab";
    QTest::newRow("whole text") << "abab" << "abab" << "" << "";
    QTest::newRow("not found") << "abc" << "d" << "x" << "abc";
    // There is one pass only: the first two spaces become one, the third stays, and the two now
    // side by side are not merged.
    QTest::newRow("two spaces by one, run of three") << "a   b" << "  " << " " << "a  b";
    QTest::newRow("reversed line break") << "x\n\ry\n\r" << "\n\r" << "\r\n" << "x\r\ny\r\n";
    // The trial at position 0 fails at the sixth character, and the real match starts at 3, inside
    // the part already compared. A search that went on behind the failed part would miss it.
    QTest::newRow("match after a partial one") << "aabaabaaab" << "aabaaab" << "X" << "aabX";
    // Compared from its end, the search text agrees in 999 characters before the b fails, and so
    // at each of the 4001 possible positions. This is the slow case for a plain search.
    QTest::newRow("long near misses") << QString(5000, u'a') << "b" + QString(999, u'a') << "x"
                                      << QString(5000, u'a');
    QTest::newRow("outside 16 bits") << QString::fromUtf8("a\U0001F600b") << QString::fromUtf8("\U0001F600")
                                     << "-" << "a-b";
}

void TextBasicsTest::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, with);
    QFETCH(QString, expected);

    QCOMPARE(ReplaceAll(text, find, with), expected);
}

void TextBasicsTest::codeOf_data()
{
    QTest::addColumn<int>("unicode");
    QTest::addColumn<int>("code");

    QTest::newRow("null") << 0 << 0;
    QTest::newRow("A") << 0x41 << 65;
    QTest::newRow("delete") << 0x7F << 127;
    QTest::newRow("no-break space") << 0xA0 << 160;
    QTest::newRow("e acute") << 0xE9 << 233;
    QTest::newRow("y diaeresis") << 0xFF << 255;
    QTest::newRow("euro sign") << 0x20AC << 128;
    QTest::newRow("left double quote") << 0x201C << 147;
    QTest::newRow("en dash") << 0x2013 << 150;
    QTest::newRow("trade mark") << 0x2122 << 153;
    QTest::newRow("capital Y diaeresis") << 0x0178 << 159;
    // Windows-1252 leaves five codes undefined. Each stands for the control character of the same
    // number, so that every byte can be decoded.
    QTest::newRow("undefined 81") << 0x81 << 0x81;
    QTest::newRow("undefined 8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 90") << 0x90 << 0x90;
    QTest::newRow("undefined 9D") << 0x9D << 0x9D;
    // Code 128 belongs to the euro sign, so the control character U+0080 has no code and gives 63.
    QTest::newRow("control 80 is outside") << 0x80 << 63;
    QTest::newRow("control 9F is outside") << 0x9F << 63;
    QTest::newRow("A macron") << 0x0100 << 63;
    QTest::newRow("pi") << 0x03C0 << 63;
    QTest::newRow("high surrogate") << 0xD83D << 63;
}

void TextBasicsTest::codeOf()
{
    QFETCH(int, unicode);
    QFETCH(int, code);

    QCOMPARE(CharCodes::CodeOf(QChar(static_cast<char16_t>(unicode))), code);
}

// Each of the 256 codes has its own character, and that character has that
// code again: the table has no gaps and no duplicates.
void TextBasicsTest::everyCodeRoundTrips()
{
    QSet<char16_t> seen;
    for (int code = 0; code <= 255; ++code) {
        const QChar c = CharCodes::CharOf(code);
        QCOMPARE(CharCodes::CodeOf(c), code);
        seen.insert(c.unicode());
    }
    QCOMPARE(seen.size(), 256);
    // A table with its entries swapped around would pass the loop as well, so these lines pin a
    // few codes to their characters.
    QCOMPARE(CharCodes::CharOf(128), QChar(0x20AC));
    QCOMPARE(CharCodes::CharOf(0x8D), QChar(0x8D));
    QCOMPARE(CharCodes::CharOf(233), QChar(0xE9));
}

void TextBasicsTest::charOfOutsideRange()
{
    QCOMPARE(CharCodes::CharOf(-1), QChar(u'?'));
    QCOMPARE(CharCodes::CharOf(256), QChar(u'?'));
}

void TextBasicsTest::fits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    QTest::newRow("empty") << "" << true;
    // The question mark in the text itself has to fit, although 63 is also what CodeOf gives for
    // characters outside the table.
    QTest::newRow("ASCII with line break") << "Hello,\r\nworld?" << true;
    QTest::newRow("Western letters and euro") << QString::fromUtf8("café € “quoted”") << true;
    QTest::newRow("undefined code as control") << QString(QChar(0x81)) << true;
    QTest::newRow("pi") << QString::fromUtf8("2π") << false;
    QTest::newRow("control 80") << QString(QChar(0x80)) << false;
    QTest::newRow("outside 16 bits") << QString::fromUtf8("a\U0001F600") << false;
}

void TextBasicsTest::fits()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);

    QCOMPARE(CharCodes::Fits(text), fits);
}

void TextBasicsTest::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("ASCII") << "Hi!\r\n" << QByteArray("Hi!\r\n");
    QTest::newRow("high codes") << QString::fromUtf8("a€é…") << QByteArray("a\x80\xE9\x85");
    QTest::newRow("outside becomes question mark") << QString::fromUtf8("aπb") << QByteArray("a?b");
    // The pair takes two QChars but is one character, so it leaves one question mark and not two.
    QTest::newRow("surrogate pair is one character") << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + "b" << QByteArray("?b");
    // The length is given because a QByteArray made from a bare literal would end at the first
    // null.
    QTest::newRow("embedded null") << QString(QChar(0)) + "x" << QByteArray("\0x", 2);
}

void TextBasicsTest::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(CharCodes::Encode(text), bytes);
    // Other texts cannot come back: "aπb" is encoded as "a?b", where nothing tells the lost pi
    // from a real question mark.
    if (CharCodes::Fits(text))
        QCOMPARE(CharCodes::Decode(bytes), text);
}

void TextBasicsTest::decodeEncodeKeepsEveryByte()
{
    QByteArray all;
    for (int code = 0; code <= 255; ++code)
        all += static_cast<char>(code);

    const QString text = CharCodes::Decode(all);
    QCOMPARE(text.size(), 256);
    QVERIFY(CharCodes::Fits(text));
    QCOMPARE(CharCodes::Encode(text), all);
    // These two codes are the ends of the range 0x80 to 0x9F, where Windows-1252 departs from
    // Latin-1.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
}

KESTRIX_TEST_MAIN(TextBasicsTest);
#include "tst_textbasics.moc"
