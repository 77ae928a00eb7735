// The binary calculator's register operations, on 16-digit registers, on
// short texts and on the 17-digit sum that X=R or Y=R can bring in.
#include "binarycalc.h"
#include "testmain.h"

#include <QTest>

using namespace BinaryCalc;

// addColumn() and QFETCH look a column's type up in Qt's meta-type system, so both enums are
// declared to it. The macro specialises a Qt template and has to stand outside any namespace, with
// the type's full name.
Q_DECLARE_METATYPE(BinaryCalc::RegisterOp)
Q_DECLARE_METATYPE(BinaryCalc::CombineOp)

class BinaryCalcTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills the table, and its partner
    // then runs once for each row. Renaming one of a pair parts it from the other.
    void registerText_data();
    void registerText();
    void registerOps_data();
    void registerOps();
    void combine_data();
    void combine();
};

void BinaryCalcTest::registerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");

    QTest::newRow("short answer") << "101" << "0000000000000101";
    QTest::newRow("empty") << "" << "0000000000000000";
    QTest::newRow("16 digits unchanged") << "1010101010101010" << "1010101010101010";
    // Sixteen is the least width, not a limit: nothing is cut, so the carry digit of a sum
    // survives.
    QTest::newRow("17 digits kept whole") << "10000000000000000" << "10000000000000000";
}

void BinaryCalcTest::registerText()
{
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QCOMPARE(RegisterText(text), padded);
    QCOMPARE(ZeroRegister(), QStringLiteral("0000000000000000"));
}

void BinaryCalcTest::registerOps_data()
{
    QTest::addColumn<RegisterOp>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    const auto SL = RegisterOp::ShiftLeft;
    const auto SLC = RegisterOp::ShiftLeftCircular;
    const auto SR = RegisterOp::ShiftRight;
    const auto SRC = RegisterOp::ShiftRightCircular;
    const auto Not = RegisterOp::Not;

    QTest::newRow("SL of 1") << SL << "0000000000000001" << "0000000000000010";
    QTest::newRow("SL loses the top bit") << SL << "1000000000000000" << "0000000000000000";
    QTest::newRow("SLC carries the top bit round") << SLC << "1000000000000000" << "0000000000000001";
    // The leading 1 comes off, the other 15 characters move up and the 1 goes on the end: 1 +
    // 100000000000010 becomes 100000000000010 + 1.
    QTest::newRow("SLC of a pattern") << SLC << "1100000000000010" << "1000000000000101";
    QTest::newRow("SR loses the low bit") << SR << "0000000000000001" << "0000000000000000";
    QTest::newRow("SRC carries the low bit round") << SRC << "0000000000000001" << "1000000000000000";
    QTest::newRow("SR of a pattern") << SR << "1100000000000011" << "0110000000000001";
    QTest::newRow("Not of zero") << Not << "0000000000000000" << "1111111111111111";
    QTest::newRow("Not of a pattern") << Not << "1100110011001100" << "0011001100110011";

    // A short text is padded first.
    QTest::newRow("SL of a short text") << SL << "11" << "0000000000000110";
    // Padding has to come before the turn: the 1 is then the last of 16 characters and moves to
    // the front.
    QTest::newRow("SRC of a short text") << SRC << "1" << "1000000000000000";
    QTest::newRow("Not of the empty text") << Not << "" << "1111111111111111";

    // The 17-digit sum: the rules on the longer text, 16 characters out.
    const QString carry = QStringLiteral("10000000000000001");
    // With the 0 added there are 18 characters; dropping the first two leaves fourteen zeros, the
    // old last 1 and the new 0.
    QTest::newRow("SL of 17 digits: last 16 after the 0") << SL << carry << "0000000000000010";
    QTest::newRow("SLC of 17 digits: last 15, then the first") << SLC << carry << "0000000000000011";
    QTest::newRow("SR of 17 digits: 0, then the first 15") << SR << carry << "0100000000000000";
    QTest::newRow("SRC of 17 digits: last, then the first 15") << SRC << carry << "1100000000000000";
    QTest::newRow("Not of 17 digits reads the first 16") << Not << carry << "0111111111111111";

    // Characters other than 0 and 1 are moved as they are; Not makes them 0.
    QTest::newRow("SL moves any character") << SL << "x000000000000001" << "000000000000001" "0";
    QTest::newRow("SLC moves any character") << SLC << "x000000000000001" << "000000000000001x";
    // One character at a time: x gives 0, 0 gives 1, the space gives 0, 1 gives 0, and the twelve
    // zeros left give ones.
    QTest::newRow("Not turns others to 0") << Not << "x0 1000000000000" << "0100111111111111";
}

void BinaryCalcTest::registerOps()
{
    QFETCH(RegisterOp, op);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(Apply(op, text), result);
}

void BinaryCalcTest::combine_data()
{
    QTest::addColumn<CombineOp>("op");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("r");

    const QString a = QStringLiteral("1100110011001100");
    const QString b = QStringLiteral("1010101010101010");
    // In each group of four digits, 1100 over 1010 meets all four pairs of bits, so one group
    // shows the operation's whole truth table: 1000 here.
    QTest::newRow("AND") << CombineOp::And << a << b << "1000100010001000";
    QTest::newRow("OR") << CombineOp::Or << a << b << "1110111011101110";
    QTest::newRow("XOR") << CombineOp::Xor << a << b << "0110011001100110";

    const QString ones = QStringLiteral("1111111111111111");
    const QString one = QStringLiteral("0000000000000001");
    QTest::newRow("sum with carry has 17 digits") << CombineOp::Add << ones << one << "10000000000000000";
    // 65535 + 65535 = 131070, still 17 digits, so two 16-digit registers can't give a longer sum.
    QTest::newRow("largest sum") << CombineOp::Add << ones << ones << "11111111111111110";
    QTest::newRow("sum without carry") << CombineOp::Add << one << one << "0000000000000010";
    QTest::newRow("difference") << CombineOp::Subtract << ones << one << "1111111111111110";
    // 1 - 65535 is negative. The result stops at zero and doesn't wrap round to 16 bits, which
    // would give 0000000000000010.
    QTest::newRow("difference below zero floors at zero")
        << CombineOp::Subtract << one << ones << "0000000000000000";
    QTest::newRow("equal difference") << CombineOp::Subtract << a << a << "0000000000000000";

    // X holding a 17-digit sum is read by its first 16 characters.
    QTest::newRow("17-digit X read by its first 16")
        << CombineOp::Add << "10000000000000001" << one << "1000000000000001";
    QTest::newRow("short texts are numbers too") << CombineOp::Or << "101" << "10" << "0000000000000111";
    // The x holds its place as a 0, so 1x1 reads as 101; the empty Y is zero and changes nothing
    // under XOR.
    QTest::newRow("other characters count as zero") << CombineOp::Xor << "1x1" << "" << "0000000000000101";
}

void BinaryCalcTest::combine()
{
    QFETCH(CombineOp, op);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, r);
    QCOMPARE(Combine(op, x, y), r);
}

KESTRIX_TEST_MAIN(BinaryCalcTest);
#include "tst_binarycalc.moc"
