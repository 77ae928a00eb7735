// The conversion window's table: which transform and which input limit each
// window type and switch state use.
#include "testmain.h"
#include "textconversion.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the conversion table by calling FindTool, Transform and ApplyLimit directly, with no
// window involved. Qt Test pairs each test slot with the _data slot of the same name and runs it
// once per row. The rows take a type number, the switch state where it matters, an input and the
// exact result expected. Cutting and converting are separate calls, so the limit rows expect
// unconverted text back.
class TextConversionTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so formatting through the default QLocale does not vary with the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void typesOfTheWindow_data();
    void typesOfTheWindow();
    void transformPerTypeAndSwitch_data();
    void transformPerTypeAndSwitch();
    void inputLimit_data();
    void inputLimit();
};

void TextConversionTest::typesOfTheWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("served");
    // Starts below zero and runs past 15, so the gaps (3, 4, 11, 12, 14) and both outer sides are
    // tried as well.
    for (int type = -1; type <= 40; ++type) {
        // This list repeats the types of the table: a type added there fails its row until it is
        // added here.
        const bool served = QList<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 13, 15}.contains(type);
        QTest::addRow("type %d", type) << type << served;
    }
}

void TextConversionTest::typesOfTheWindow()
{
    QFETCH(int, type);
    QFETCH(bool, served);
    QCOMPARE(TextConversion::FindTool(type) != nullptr, served);
    if (!served) {
        QCOMPARE(TextConversion::Transform(type, true, u"abc"_s), QString());
        QCOMPARE(TextConversion::Transform(type, false, u"abc"_s), QString());
    }
}

void TextConversionTest::transformPerTypeAndSwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // One-way types ignore the switch: both states are listed.
    for (bool ticked : {false, true}) {
        const char *state = ticked ? "ticked" : "unticked";
        QTest::addRow("upper, %s", state) << 0 << ticked << u"aB"_s << u"AB"_s;
        QTest::addRow("lower, %s", state) << 1 << ticked << u"aB"_s << u"ab"_s;
        QTest::addRow("reverse, %s", state) << 2 << ticked << u"ab"_s << u"ba"_s;
        // "a b" has 3 characters, 2 without the space, 2 words and 1 paragraph; each line ends in
        // CR LF, the last one too.
        QTest::addRow("statistics, %s", state)
            << 5 << ticked << u"a b"_s
            << u"Length: 3\r\nLength without spaces: 2\r\nWords: 2\r\nParagraphs: 1\r\n"_s;
        QTest::addRow("reversed code, %s", state) << 6 << ticked << u"ab"_s << u"zy"_s;
        QTest::addRow("pig latin, %s", state) << 9 << ticked << u"hello"_s << u"ellohay "_s;
    }
    QTest::newRow("leet, unticked") << 7 << false << u"e"_s << u"3"_s;
    // Five characters give six letters, so this direction is not one character for one.
    QTest::newRow("leet, ticked") << 7 << true << u"h4x0r"_s << u"hacker"_s;
    // Letters become their place in the alphabet with a space after each; the way back gives
    // capitals, so case is lost.
    QTest::newRow("numbers, unticked") << 8 << false << u"ab"_s << u"1 2 "_s;
    QTest::newRow("numbers, ticked") << 8 << true << u"1 2"_s << u"AB"_s;
    QTest::newRow("line breaks, unticked") << 10 << false << u"a\r\nb"_s << u"a<br>b"_s;
    QTest::newRow("line breaks, ticked") << 10 << true << u"a<br>b"_s << u"a\r\nb"_s;
    QTest::newRow("ascii, unticked") << 13 << false << u"A"_s << u"65 "_s;
    QTest::newRow("ascii, ticked") << 13 << true << u"65"_s << u"A"_s;
    QTest::newRow("forum, unticked") << 15 << false << u"<b>x</b>"_s << u"[b]x[/b]"_s;
    QTest::newRow("forum, ticked") << 15 << true << u"[b]x[/b]"_s << u"<b>x</b>"_s;
}

void TextConversionTest::transformPerTypeAndSwitch()
{
    QFETCH(int, type);
    QFETCH(bool, ticked);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextConversion::Transform(type, ticked, text), expected);
}

void TextConversionTest::inputLimit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("converted");

    // Two spellings of one message: type 8 uses the one without the comma, the other limited types
    // the one with it.
    const QString a = u"Text will be truncated to 10,000 characters."_s;
    const QString b = u"Text will be truncated to 10000 characters."_s;
    const QString limit(10000, u'x');
    const QString over = limit + u"y"_s;
    const QString huge(1000000, u'x');

    for (int type : {2, 6, 7, 13}) {
        QTest::addRow("type %d at 10,000", type) << type << limit << QString() << limit;
        QTest::addRow("type %d at 10,001", type) << type << over << a << limit;
    }
    QTest::newRow("numbers at 10,000") << 8 << limit << QString() << limit;
    QTest::newRow("numbers at 10,001") << 8 << over << b << limit;
    // Pig latin tests its input with a space appended and cuts it itself.
    QTest::newRow("pig latin at 9,999") << 9 << limit.left(9999) << QString() << limit.left(9999);
    QTest::newRow("pig latin at 10,000") << 9 << limit << a << limit;
    // The message comes but the text comes back uncut, unlike the other limited types: 10,001
    // characters go in and 10,001 come out.
    QTest::newRow("pig latin at 10,001") << 9 << over << a << over;
    for (int type : {0, 1, 5, 10, 15})
        QTest::addRow("type %d has no limit", type) << type << huge << QString() << huge;
    QTest::newRow("unknown type") << 3 << over << QString() << over;
    // A cut through a surrogate pair leaves the whole pair out.
    const QString pairAtCut = limit.left(9999) + u"😀z"_s;
    QTest::newRow("surrogate pair at the cut") << 2 << pairAtCut << a << limit.left(9999);
}

void TextConversionTest::inputLimit()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, converted);
    const TextConversion::Input input = TextConversion::ApplyLimit(type, text);
    QCOMPARE(input.message, message);
    QCOMPARE(input.text, converted);
}

KESTRIX_TEST_MAIN(TextConversionTest);
#include "tst_textconversion.moc"
