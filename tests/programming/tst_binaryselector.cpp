// The binary selector's views of one value: what a change of each box gives
// the other boxes and the lamps, and which texts OK accepts.
#include "binaryselector.h"
#include "testmain.h"

#include <QTest>

using namespace BinarySelector;

namespace {
// Rows name what the other views show; "-" marks the box that was edited.
void addViewColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    // The rows carry the bits as an int, so the tests cast the result with int() before comparing.
    QTest::addColumn<int>("bits");
}
} // namespace

class BinarySelectorTest : public QObject
{
    Q_OBJECT

private slots:
    // Fixing the locale keeps texts with a decimal point, such as "12.0", from depending on the
    // settings of the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void fromBinary_data();
    void fromBinary();
    void fromHex_data();
    void fromHex();
    void fromDecimal_data();
    void fromDecimal();
    void fromBits();
    void acceptable_data();
    void acceptable();
};

// Zero and invalid text both give bits 0. They differ in the other boxes: zero shows "0" there,
// while invalid text leaves them empty.
void BinarySelectorTest::fromBinary_data()
{
    addViewColumns();
    QTest::newRow("101") << "101" << "-" << "5" << "5" << 5;
    QTest::newRow("empty reads as zero") << "" << "-" << "0" << "0" << 0;
    QTest::newRow("sixteen ones") << "1111111111111111" << "-" << "FFFF" << "65535" << 0xFFFF;
    QTest::newRow("top bit") << "1000000000000000" << "-" << "8000" << "32768" << 0x8000;
    // 128 + 32 + 8 + 2 + 1 = 171, or AB in hex. The leading zeros do not reach the hex text.
    QTest::newRow("leading zeros") << "0000000010101011" << "-" << "AB" << "171" << 0xAB;
    QTest::newRow("other character") << "1021" << "-" << "" << "" << 0;
    QTest::newRow("blank") << "10 1" << "-" << "" << "" << 0;
    QTest::newRow("17 digits are invalid") << "10000000000000000" << "-" << "" << "" << 0;
    // Cutting this text to its low 16 bits would give 0xFFFF, so the expected 0 proves that a long
    // text is refused and not truncated.
    QTest::newRow("17 digits ending in 1") << "11111111111111111" << "-" << "" << "" << 0;
}

void BinarySelectorTest::fromBinary()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QFETCH(int, bits);
    const Views v = FromBinary(text);
    // The edited box gets its own text back unchanged, even when invalid, so that typing is never
    // rewritten under the user's hands.
    QCOMPARE(v.binary, text);
    QCOMPARE(v.hex, hex);
    QCOMPARE(v.decimal, decimal);
    QCOMPARE(int(v.bits), bits);
}

void BinarySelectorTest::fromHex_data()
{
    addViewColumns();
    QTest::newRow("FFFF") << "FFFF" << "1111111111111111" << "-" << "65535" << 0xFFFF;
    QTest::newRow("lower case ff") << "ff" << "0000000011111111" << "-" << "255" << 0xFF;
    // 10 * 256 + 11 * 16 + 1 = 2737. Either case of letter counts the same.
    QTest::newRow("mixed case") << "aB1" << "0000101010110001" << "-" << "2737" << 0xAB1;
    // Empty hex reads as zero, and the binary view made from it is padded to sixteen digits.
    QTest::newRow("empty is zero") << "" << "0000000000000000" << "-" << "0" << 0;
    QTest::newRow("leading zeros") << "0005" << "0000000000000101" << "-" << "5" << 5;
    QTest::newRow("five digits") << "10000" << "" << "-" << "" << 0;
    QTest::newRow("not a hex digit") << "FG" << "" << "-" << "" << 0;
    // Qt's own number parsing takes a sign and surrounding blanks; a hex text here may hold
    // neither.
    QTest::newRow("sign") << "-1" << "" << "-" << "" << 0;
    QTest::newRow("blank") << " 1" << "" << "-" << "" << 0;
    // U+FF21 looks like an A and counts as a letter in Unicode, but only the plain ASCII hex
    // digits are accepted.
    QTest::newRow("full-width letter") << QString(QChar(0xFF21)) << "" << "-" << "" << 0;
}

void BinarySelectorTest::fromHex()
{
    QFETCH(QString, text);
    QFETCH(QString, binary);
    QFETCH(QString, decimal);
    QFETCH(int, bits);
    const Views v = FromHex(text);
    QCOMPARE(v.hex, text);
    QCOMPARE(v.binary, binary);
    QCOMPARE(v.decimal, decimal);
    QCOMPARE(int(v.bits), bits);
}

void BinarySelectorTest::fromDecimal_data()
{
    addViewColumns();
    QTest::newRow("255") << "255" << "0000000011111111" << "FF" << "-" << 255;
    QTest::newRow("zero") << "0" << "0000000000000000" << "0" << "-" << 0;
    QTest::newRow("largest") << "65535" << "1111111111111111" << "FFFF" << "-" << 65535;
    QTest::newRow("too large") << "65536" << "" << "" << "-" << 0;
    QTest::newRow("fraction") << "1.5" << "" << "" << "-" << 0;
    QTest::newRow("negative") << "-1" << "" << "" << "-" << 0;
    // Unlike an empty binary or hex text, an empty decimal text is invalid and not zero.
    QTest::newRow("empty") << "" << "" << "" << "-" << 0;
    QTest::newRow("not a number") << "12a" << "" << "" << "-" << 0;
    // What counts is the value and not the spelling: 12.0 is whole and passes, where 1.5 above
    // does not.
    QTest::newRow("whole with a decimal point") << "12.0" << "0000000000001100" << "C" << "-" << 12;
    QTest::newRow("exponent") << "1E3" << "0000001111101000" << "3E8" << "-" << 1000;
    QTest::newRow("blanks around") << " 7 " << "0000000000000111" << "7" << "-" << 7;
}

void BinarySelectorTest::fromDecimal()
{
    QFETCH(QString, text);
    QFETCH(QString, binary);
    QFETCH(QString, hex);
    QFETCH(int, bits);
    const Views v = FromDecimal(text);
    QCOMPARE(v.decimal, text);
    QCOMPARE(v.binary, binary);
    QCOMPARE(v.hex, hex);
    QCOMPARE(int(v.bits), bits);
}

void BinarySelectorTest::fromBits()
{
    const Views top = FromBits(0x8000);
    QCOMPARE(top.binary, QStringLiteral("1000000000000000"));
    QCOMPARE(top.hex, QStringLiteral("8000"));
    QCOMPARE(top.decimal, QStringLiteral("32768"));
    const Views zero = FromBits(0);
    QCOMPARE(zero.binary, QStringLiteral("0000000000000000"));
    QCOMPARE(zero.hex, QStringLiteral("0"));
    QCOMPARE(zero.decimal, QStringLiteral("0"));
    // Every value comes back from each of its texts.
    for (int v = 0; v <= 65535; v += 257) {
        // Steps of 257 (0x0101) visit 256 values, 0x0000, 0x0101 and so on. As 255 * 257 = 65535,
        // the last one is exactly the largest 16-bit value and the cast loses nothing.
        const Views all = FromBits(quint16(v));
        QCOMPARE(int(FromBinary(all.binary).bits), v);
        QCOMPARE(int(FromHex(all.hex).bits), v);
        QCOMPARE(int(FromDecimal(all.decimal).bits), v);
    }
}

void BinarySelectorTest::acceptable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("short answer") << "101" << true;
    QTest::newRow("sixteen digits") << "1111111111111111" << true;
    // OK is stricter than the views: FromBinary reads an empty text as zero, yet it is no
    // acceptable answer.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other character") << "12" << false;
    QTest::newRow("17 digits") << "10000000000000000" << false;
}

void BinarySelectorTest::acceptable()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(IsAcceptable(text), ok);
}

KESTRIX_TEST_MAIN(BinarySelectorTest);
#include "tst_binaryselector.moc"
