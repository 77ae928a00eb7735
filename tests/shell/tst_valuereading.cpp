// The recognisers of colours, dates, whole numbers and binary digits, each
// with its near misses.
#include "colortable.h"
#include "testmain.h"
#include "valuereading.h"

#include <QTest>

using namespace ValueReading;

namespace {

// Passed to the date readers so that a short date is read month first whatever locale the machine
// has: 1/3/2004 is January 3, not March 1.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

} // namespace

// Each reader has a slot ending in _data that fills a table and a slot of the same name without
// it, which Qt Test runs once per row. An expected value that is empty, invalid or -1 means the
// text must not be recognised. The tests compare that with the result taken as a bool first and
// look inside the result only when there is one, so a row for a recognised text must not carry one
// of these markers.
class ValueReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // empty: no colour
        QTest::addColumn<QString>("named"); // the name as stored; empty: not by name
        QTest::newRow("six digits with mark") << "#FF8800" << "FF8800" << "";
        // Each of the three digits is doubled: f, 8 and 0 become FF, 88 and 00, and the code comes
        // back in capitals.
        QTest::newRow("three digits") << "#f80" << "FF8800" << "";
        QTest::newRow("six digits, no mark") << "FF8800" << "FF8800" << "";
        QTest::newRow("lower case, blanks") << "  ff8800\t" << "FF8800" << "";
        // The parts are decimal: 255, 136 and 0 are FF, 88 and 00, which is the same colour as in
        // the rows above.
        QTest::newRow("rgb") << "rgb(255, 136, 0)" << "FF8800" << "";
        QTest::newRow("RGB without blanks") << "RGB(0,0,255)" << "0000FF" << "";
        QTest::newRow("name in any case") << "cornflowerblue" << "6495ED" << "CornflowerBlue";
        // The stored name ends in a blank that nobody types, so the search must find it without
        // the blank and still give back the stored form.
        QTest::newRow("name kept with a blank") << "Indigo" << "4B0082" << "Indigo ";
        QTest::newRow("four digits") << "#FF88" << "" << "";
        QTest::newRow("three digits, no mark") << "f80" << "" << "";
        QTest::newRow("seven digits") << "#FF88001" << "" << "";
        QTest::newRow("not hexadecimal") << "#GG8800" << "" << "";
        // These six characters would also pass as hexadecimal digits. Without a letter among them
        // or a mark in front, the text is left to the number readers.
        QTest::newRow("six decimal digits are a number") << "123456" << "" << "";
        // A near miss, because 0, b and 1 are hexadecimal digits as well: read as a colour this
        // would be 0B1011.
        QTest::newRow("a binary number") << "0b1011" << "" << "";
        QTest::newRow("rgb part beyond 255") << "rgb(256, 0, 0)" << "" << "";
        QTest::newRow("rgb with two parts") << "rgb(1, 2)" << "" << "";
        QTest::newRow("name with more") << "cornflower blue" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, named);
        const auto colour = ReadColour(text);
        QCOMPARE(bool(colour), !code.isEmpty());
        // The expected answer was compared above, so an empty result is correct here and has
        // nothing more to check.
        if (!colour)
            return;
        QCOMPARE(colour->code, code);
        // The result carries a key into the colour table instead of the name, so the name is
        // looked up before it is compared.
        QCOMPARE(colour->named ? QString::fromLatin1(ColorTable::Named(*colour->named).name) : QString(),
                 named);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: no date
        QTest::addColumn<QTime>("time");
        const QDate jan3(2004, 1, 3);
        // A date without a time counts as midnight, so the time is compared in this row too.
        QTest::newRow("iso") << "2004-01-03" << jan3 << QTime(0, 0);
        QTest::newRow("long form") << "January 3, 2004" << jan3 << QTime(0, 0);
        // 6:00 PM must come back as 18:00, which shows that the half of the day is read and not
        // just the digits.
        QTest::newRow("short form with time") << "1/3/2004 6:00 PM" << jan3 << QTime(18, 0);
        QTest::newRow("month 13") << "13/45/2004" << QDate() << QTime();
        QTest::newRow("bare number") << "2004" << QDate() << QTime();
        QTest::newRow("two numbers") << "12, 18" << QDate() << QTime();
        QTest::newRow("quantity") << "3 cups" << QDate() << QTime();
        QTest::newRow("words") << "hello world" << QDate() << QTime();
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        const auto moment = ReadDate(text, UnitedStates);
        // An invalid QDate in the row stands for "no date", and the row's time is then not looked
        // at.
        QCOMPARE(bool(moment), date.isValid());
        if (moment) {
            QCOMPARE(moment->date, date);
            QCOMPARE(moment->time, time);
        }
    }

    // The reader gives back the two halves as they were typed, not as parsed dates, so the
    // expected columns are texts.
    void twoDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first"); // empty: not two dates
        QTest::addColumn<QString>("second");
        QTest::newRow("dash") << "2004-01-03 - 2004-03-03" << "2004-01-03" << "2004-03-03";
        QTest::newRow("to") << "2004-01-03 to 2004-03-03" << "2004-01-03" << "2004-03-03";
        QTest::newRow("long forms") << "January 3, 2004 until March 3, 2004"
                                    << "January 3, 2004" << "March 3, 2004";
        QTest::newRow("en dash") << "1/3/2004 \u2013 3/3/2004" << "1/3/2004" << "3/3/2004";
        QTest::newRow("one date") << "2004-01-03" << "" << "";
        // Both halves have to be dates: the good first half does not save the pair.
        QTest::newRow("second no date") << "2004-01-03 - 13/45/2004" << "" << "";
        // The dash is also part of the ISO form, so it divides two dates only with blanks around
        // it.
        QTest::newRow("dash without blanks") << "2004-01-03-2004-03-03" << "" << "";
    }

    void twoDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto dates = ReadTwoDates(text, UnitedStates);
        QCOMPARE(bool(dates), !first.isEmpty());
        if (dates) {
            QCOMPARE(dates->first, first);
            QCOMPARE(dates->second, second);
        }
    }

    // -1 can stand for "no whole number" because a text with a sign is itself refused, as the row
    // for -5 shows.
    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: no whole number
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("digits");
        QTest::newRow("decimal") << " 360 " << 360 << 10 << "360";
        // The largest value an int of 32 bits holds, 2^31 - 1. The row with 2147483648 is one more
        // and must be refused instead of wrapping round to a negative number.
        QTest::newRow("largest") << "2147483647" << 2147483647 << 10 << "2147483647";
        QTest::newRow("hexadecimal") << "0x1F" << 31 << 16 << "1F";
        QTest::newRow("binary") << "0b1011" << 11 << 2 << "1011";
        // The prefix counts in either case and is left out of the digits: 17 in base 8 is 8 + 7 =
        // 15.
        QTest::newRow("octal, capital prefix") << "0O17" << 15 << 8 << "17";
        // Leading zeros do not make the number octal, and they stay in the digits although the
        // value is 7.
        QTest::newRow("leading zeros") << "007" << 7 << 10 << "007";
        QTest::newRow("beyond 32 bits") << "2147483648" << -1 << 0 << "";
        // 8 followed by seven zeros in base 16 is 2^31, so the limit holds for the value and not
        // for the count of digits.
        QTest::newRow("hex beyond 32 bits") << "0x80000000" << -1 << 0 << "";
        QTest::newRow("sign") << "-5" << -1 << 0 << "";
        QTest::newRow("decimal point") << "12.5" << -1 << 0 << "";
        QTest::newRow("group separator") << "1,000" << -1 << 0 << "";
        QTest::newRow("prefix alone") << "0x" << -1 << 0 << "";
        QTest::newRow("binary prefix, digit 2") << "0b102" << -1 << 0 << "";
        // U+0663 is the Arabic-Indic digit three. Qt's Unicode test for digits accepts it, so a
        // reader relying on that test would fail this row.
        QTest::newRow("other script digits") << "\u0663" << -1 << 0 << "";
    }

    void integers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, base);
        QFETCH(QString, digits);
        const auto integer = ReadInteger(text);
        QCOMPARE(bool(integer), value >= 0);
        if (integer) {
            QCOMPARE(integer->value, value);
            QCOMPARE(integer->base, base);
            QCOMPARE(integer->digits, digits);
        }
    }

    void binaryDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits"); // empty: none
        QTest::newRow("one") << "1" << "1";
        QTest::newRow("sixteen") << "1010101010101010" << "1010101010101010";
        QTest::newRow("with prefix") << "0b1011" << "1011";
        // One digit more than the sixteen of the row above, which is the most the reader takes.
        QTest::newRow("seventeen") << "10101010101010101" << "";
        QTest::newRow("other digit") << "1012" << "";
        QTest::newRow("prefix alone") << "0b" << "";
    }

    void binaryDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        // A missing result is turned into an empty text, so a single comparison covers both kinds
        // of row.
        QCOMPARE(ReadBinary(text).value_or(QString()), digits);
    }

    void integerPairs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first"); // empty: no pair
        QTest::addColumn<QString>("second");
        QTest::newRow("comma and blank") << "12, 18" << "12" << "18";
        QTest::newRow("semicolon") << "12;18" << "12" << "18";
        QTest::newRow("blanks") << "12   18" << "12" << "18";
        QTest::newRow("comma after blank") << "12 ,18" << "12" << "18";
        // A comma divides two numbers only with a blank on one side of it. Directly between digits
        // it does not, while a semicolon does.
        QTest::newRow("comma between digits") << "12,18" << "" << "";
        QTest::newRow("three numbers") << "12, 18, 24" << "" << "";
        // Each half must be a whole number that fits an int, and 2147483648 is one too many.
        QTest::newRow("one too large") << "12, 2147483648" << "" << "";
        QTest::newRow("decimal") << "1.5, 2" << "" << "";
    }

    void integerPairs()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto pair = ReadIntegerPair(text);
        QCOMPARE(bool(pair), !first.isEmpty());
        if (pair) {
            QCOMPARE(pair->first, first);
            QCOMPARE(pair->second, second);
        }
    }

    // However long the text, the readers look at no more than a value's length.
    void longTextsAreNoValue()
    {
        // One character more than MaxLength, made of ones and a zero so that it is the length and
        // not a wrong digit that rules it out for both readers.
        const QString longText = QString(MaxLength, u'1') + QStringLiteral("0");
        QVERIFY(!ReadInteger(longText));
        QVERIFY(!ReadBinary(longText));
        // The text starts with a good date. The blanks push the x beyond MaxLength, so a reader
        // that cut the text off there and trimmed it would wrongly find the date.
        QVERIFY(!ReadDate(QStringLiteral("2004-01-03 ") + QString(MaxLength, u' ') + u'x',
                          UnitedStates));
        QCOMPARE(Trimmed(QStringLiteral("  \n12\t")), QStringView(u"12"));
    }
};

KESTRIX_TEST_MAIN(ValueReadingTest);
#include "tst_valuereading.moc"
