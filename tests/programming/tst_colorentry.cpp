// Reading the hexadecimal and decimal colour values that the user types.
#include "colorentry.h"
#include "testmain.h"

#include <QTest>

using namespace ColorEntry;

// Makes the outcome known to Qt's type system so that it can be the type of a table column.
Q_DECLARE_METATYPE(ColorEntry::Reading::Outcome)

class ColorEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The decimal rows count on a point before the fraction and a
    // comma between groups, as in 12.5 and 1,000, so the machine's own locale must not decide how
    // they are read.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void hexadecimal_data();
    void hexadecimal();
    void decimal_data();
    void decimal();
    void decimalInTheUsersLocale();
    void splitTakesTheLowestThreeBytes_data();
    void splitTakesTheLowestThreeBytes();
};

void ColorEntryTest::hexadecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reading::Outcome>("outcome");
    QTest::addColumn<int>("value");
    QTest::newRow("lower case") << "ff" << Reading::Value << 255;
    QTest::newRow("seven digits") << "1FF8000" << Reading::Value << 0x1FF8000;
    QTest::newRow("largest") << "7FFFFFFF" << Reading::Value << 0x7FFFFFFF;
    QTest::newRow("leading zeros") << "000000000000ff" << Reading::Value << 255;
    // 0x80000000 is one more than an int can hold. Too large a number is Dropped, which is kept
    // apart from Invalid, the outcome for text that is no number.
    QTest::newRow("one past the largest") << "80000000" << Reading::Dropped << 0;
    QTest::newRow("far too long") << "FFFFFFFFFFFFFFFFFFFF" << Reading::Dropped << 0;
    QTest::newRow("not a digit") << "G1" << Reading::Invalid << 0;
    QTest::newRow("blank") << " ff" << Reading::Invalid << 0;
    QTest::newRow("prefix") << "#FF0000" << Reading::Invalid << 0;
    QTest::newRow("sign") << "-1" << Reading::Invalid << 0;
    // This row and the next fix the order of the checks: digits are taken from the left and the
    // first problem decides. Here G comes first, so the text is Invalid; in 80000000G the value is
    // already too large when G is reached, so it is Dropped.
    QTest::newRow("fault before the overflow") << "G80000000" << Reading::Invalid << 0;
    QTest::newRow("overflow before the fault") << "80000000G" << Reading::Dropped << 0;
    // These bytes are U+FF11, a digit to Unicode but not one of the ASCII characters that count
    // here.
    QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91") << Reading::Invalid << 0;
    QTest::newRow("empty") << "" << Reading::Invalid << 0;
}

void ColorEntryTest::hexadecimal()
{
    QFETCH(QString, text);
    const Reading r = ReadHex(text);
    QTEST(r.outcome, "outcome");
    // Compared for all outcomes, so a Dropped or Invalid reading must carry the value 0.
    QTEST(int(r.value), "value");
}

void ColorEntryTest::decimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reading::Outcome>("outcome");
    QTest::addColumn<int>("value");
    QTest::newRow("red") << "16711680" << Reading::Value << 16711680;
    // A half goes to the even neighbour: 12.5 gives 12, while 13.5 in the next row gives 14.
    QTest::newRow("half to even, down") << "12.5" << Reading::Value << 12;
    QTest::newRow("half to even, up") << "13.5" << Reading::Value << 14;
    QTest::newRow("above a half") << "12.51" << Reading::Value << 13;
    QTest::newRow("exponent") << "1E3" << Reading::Value << 1000;
    QTest::newRow("blanks around") << " 7 " << Reading::Value << 7;
    QTest::newRow("grouped") << "1,000" << Reading::Value << 1000;
    QTest::newRow("largest") << "2147483647" << Reading::Value << 2147483647;
    // The limit applies after rounding: the half goes to the even 2147483648, which is one too
    // many.
    QTest::newRow("half rounds past the largest") << "2147483647.5" << Reading::Dropped << 0;
    QTest::newRow("too large") << "2147483648" << Reading::Dropped << 0;
    QTest::newRow("far too large") << "1E300" << Reading::Dropped << 0;
    QTest::newRow("negative") << "-1" << Reading::Invalid << 0;
    QTest::newRow("far negative") << "-3000000000" << Reading::Invalid << 0;
    // Rounding would turn -0.4 into an acceptable 0, so the sign has to be judged on the unrounded
    // number. Negative zero still passes, because it is equal to 0.
    QTest::newRow("small negative") << "-0.4" << Reading::Invalid << 0;
    QTest::newRow("negative half") << "-0.5" << Reading::Invalid << 0;
    QTest::newRow("negative zero") << "-0" << Reading::Value << 0;
    QTest::newRow("letters") << "abc" << Reading::Invalid << 0;
    QTest::newRow("hexadecimal") << "FF" << Reading::Invalid << 0;
    // No finite double reaches 1E400, so this counts as unreadable, unlike 1E300, which is a
    // number but too large.
    QTest::newRow("beyond doubles") << "1E400" << Reading::Invalid << 0;
    QTest::newRow("empty") << "" << Reading::Invalid << 0;
}

void ColorEntryTest::decimal()
{
    QFETCH(QString, text);
    const Reading r = ReadDecimal(text);
    QTEST(r.outcome, "outcome");
    QTEST(int(r.value), "value");
}

void ColorEntryTest::decimalInTheUsersLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // German swaps the two signs: the comma starts the fraction, so 13,5 rounds to 14, and the
    // point in 1.000 separates groups.
    QCOMPARE(ReadDecimal(QStringLiteral("13,5"), german).value, 14);
    QCOMPARE(ReadDecimal(QStringLiteral("1.000"), german).value, 1000);
}

void ColorEntryTest::splitTakesTheLowestThreeBytes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("blue") << 255 << 0 << 0 << 255;
    QTest::newRow("red") << 16711680 << 255 << 0 << 0;
    // The lowest three bytes are FF, 80 and 00, giving 255, 128 and 0; the 01 above them is
    // ignored.
    QTest::newRow("above three bytes") << 0x1FF8000 << 255 << 128 << 0;
    QTest::newRow("largest") << 0x7FFFFFFF << 255 << 255 << 255;
    QTest::newRow("zero") << 0 << 0 << 0 << 0;
}

void ColorEntryTest::splitTakesTheLowestThreeBytes()
{
    QFETCH(int, value);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE(Split(value), (ColorTable::Components{red, green, blue}));
}

KESTRIX_TEST_MAIN(ColorEntryTest);
#include "tst_colorentry.moc"
