/*
 * Checks the conversion between numbers and binary text in both directions, where reading text
 * back is limited to 16 digits. Tables of text and value feed the tests of one direction at a
 * time, and a last test sends the numbers 0 to 65535 through both functions in turn. Outside that
 * range the two are not exact opposites: negative numbers become sixteen zeros, and larger ones
 * give text too long to be read back whole.
 */
#include "binarytext.h"
#include "testmain.h"

#include <QTest>

using namespace BinaryText;

class BinaryTextTest : public QObject
{
    Q_OBJECT

private slots:
    void binaryToValue_data();
    void binaryToValue();
    void valueToBinary_data();
    void valueToBinary();
    void binaryRoundTrip();
};

void BinaryTextTest::binaryToValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("sixteen zeros") << "0000000000000000" << 0;
    QTest::newRow("one") << "0000000000000001" << 1;
    QTest::newRow("top bit") << "1000000000000000" << 32768;
    QTest::newRow("all ones") << "1111111111111111" << 65535;
    QTest::newRow("short text is padded in front") << "101" << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("17 digits: the first 16 are read, the last dropped")
        << "10000000000000001" << 32768;
    QTest::newRow("17 digits, carry and low bits") << "11111111111111110" << 65535;
    // Read place by place as 1, 0, 1, 0, 0, which is 20: a character that is no binary digit still
    // takes up a digit's place.
    QTest::newRow("other characters count as zero") << "1x1 2" << 0b10100;
    QTest::newRow("letters only") << "abc" << 0;
}

void BinaryTextTest::binaryToValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(int(BinaryToValue(text)), value);
}

void BinaryTextTest::valueToBinary_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "0000000000000000";
    QTest::newRow("negative") << qint64(-1) << "0000000000000000";
    QTest::newRow("most negative difference") << qint64(-65535) << "0000000000000000";
    QTest::newRow("one") << qint64(1) << "0000000000000001";
    QTest::newRow("five") << qint64(5) << "0000000000000101";
    QTest::newRow("largest 16-bit") << qint64(65535) << "1111111111111111";
    QTest::newRow("sum with carry keeps 17 digits") << qint64(65536) << "10000000000000000";
    QTest::newRow("largest sum") << qint64(131070) << "11111111111111110";
    // The shift is done in qint64 because 1 << 32 does not fit an int.
    QTest::newRow("2^32 keeps all 33 digits") << (qint64(1) << 32) << "1" + QString(32, u'0');
}

void BinaryTextTest::valueToBinary()
{
    QFETCH(qint64, n);
    QFETCH(QString, text);
    QCOMPARE(ValueToBinary(n), text);
}

void BinaryTextTest::binaryRoundTrip()
{
    // An int counter can step past 65535 and end the loop, where an unsigned 16-bit one would wrap
    // to 0.
    for (int v = 0; v <= 65535; ++v) {
        const QString text = ValueToBinary(v);
        QCOMPARE(text.size(), 16);
        QCOMPARE(int(BinaryToValue(text)), v);
    }
}

KESTRIX_TEST_MAIN(BinaryTextTest);
#include "tst_binarytext.moc"
