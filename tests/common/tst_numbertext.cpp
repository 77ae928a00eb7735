/*
 * Checks the conversion between numbers and text: a strict reader that takes a text whole or not
 * at all, a lenient one that takes the number a text starts with, and two writers with 7 and 15
 * significant digits. Qt Test runs each test once for every row of the _data slot of the same
 * name, and the rows carry the locale as a short name that localeOf turns into a QLocale.
 * initTestCase has to come first, because the "en" rows rely on the default locale it sets. The
 * last test feeds the long writer's text back into the strict reader.
 */
#include "numbertext.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace NumberText;

namespace {

// The expected texts depend on its 15 digits: 180 / Pi gives 57.2957795130824 with this value, but
// 57.2957795130823 with pi in full double precision.
const double Pi = 3.14159265358979; // the tools' own value of pi
const double Inf = std::numeric_limits<double>::infinity();

// "en" rows use the default locale (set to en_US), "de" rows pass German
// explicitly: comma as decimal separator, dot as group separator.
QLocale localeOf(const QString &name)
{
    // Every name but "de" yields the default locale as it is at the time of the call.
    return name == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany) : QLocale();
}

// Text for failure messages. 17 significant digits tell any two different doubles apart, so a miss
// in the last bit still shows.
QByteArray describe(double v)
{
    return QByteArray::number(v, 'g', 17);
}

} // namespace

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readNumber_data();
    void readNumber();
    void leadingNumber_data();
    void leadingNumber();
    void shortNumberText_data();
    void shortNumberText();
    void longNumberText_data();
    void longNumberText();
    void longTextReadsBack_data();
    void longTextReadsBack();
};

void NumberTextTest::initTestCase()
{
    // Without this the "en" rows would follow the language settings of the machine that runs the
    // tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void NumberTextTest::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    auto good = [](const char *name, const char *loc, const QString &text, double value) {
        QTest::newRow(name) << QString::fromLatin1(loc) << text << true << value;
    };
    // The 0.0 only fills the column; readNumber ignores the value when ok is false.
    auto bad = [](const char *name, const char *loc, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(loc) << text << false << 0.0;
    };

    good("integer", "en", "1", 1);
    good("blanks and tabs around", "en", "  \t-1.5E+3 \t", -1500);
    good("plus sign", "en", "+7", 7);
    good("leading point", "en", ".5", 0.5);
    good("trailing point", "en", "5.", 5);
    good("signed leading point", "en", "-.25", -0.25);
    good("group separators", "en", "1,234,567.25", 1234567.25);
    // Separators are dropped without a look at the size of the group, so "1,5" is 15, neither 1.5
    // nor an error.
    good("group of any size between digits", "en", "1,5", 15);
    good("lower-case exponent", "en", "1e3", 1000);
    good("negative exponent", "en", "2E-2", 0.02);
    good("exponent after trailing point", "en", "5.e2", 500);
    good("exactly the nearest double", "en", "0.1", 0.1);
    good("many digits", "en", "123456789012345678901234567890", 123456789012345678901234567890.0);
    good("negative zero", "en", "-0", 0);
    // Too small a number is zero and no error, whereas the overflow rows below expect no value at
    // all.
    good("underflow reads as zero", "en", "1E-400", 0);
    good("smallest subnormal", "en", "4.9406564584124654E-324", 4.9406564584124654e-324);
    good("largest double", "en", "1.7976931348623157E+308", DBL_MAX);
    // The exponent is long but its value is just 3, so length alone must not count as overflow.
    good("long exponent with zeros", "en", "1E0000000000000000000003", 1000);

    bad("empty", "en", "");
    bad("blanks only", "en", "   ");
    bad("point alone", "en", ".");
    bad("sign alone", "en", "-");
    bad("exponent without digits", "en", "1e");
    bad("exponent sign without digits", "en", "1E+");
    bad("exponent without mantissa", "en", "e5");
    bad("double sign", "en", "--1");
    bad("mixed signs", "en", "+-1");
    bad("blank after sign", "en", "- 1");
    bad("blank inside", "en", "1 000");
    // A group separator needs a digit of the whole part on both sides; the rows from here to the
    // exponent one each break that in another way.
    bad("two group separators", "en", "1,,2");
    bad("leading group separator", "en", ",1");
    bad("trailing group separator", "en", "1,");
    bad("group separator before point", "en", "1,.5");
    bad("group separator in fraction", "en", "1.5,0");
    bad("group separator in exponent", "en", "1E1,0");
    bad("two points", "en", "1.2.3");
    bad("letters", "en", "abc");
    bad("trailing letter", "en", "12a");
    bad("pi fraction", "en", "p/2");
    bad("hexadecimal", "en", "0x10");
    bad("overflow", "en", "1E400");
    bad("negative overflow", "en", "-1E400");
    bad("overflow by digits", "en", "1" + QString(400, u'0'));
    bad("huge exponent", "en", "1E99999999999999999999");
    bad("infinity word", "en", "inf");
    bad("nan word", "en", "nan");
    bad("line break after", "en", "1\r\n");

    // At ten million characters, work that grows with the square of the length would show as a
    // test that hardly ends.
    const qsizetype run = 10'000'000;
    bad("long run of digits", "en", QString(run, u'7'));
    bad("long run of digits then a letter", "en", QString(run, u'7') + u'x');
    good("long run of zeros after the point", "en", "1." + QString(run, u'0'), 1);
    // The 1 stands at decimal place 10,000,001, far below the smallest subnormal, so the value is
    // zero.
    good("long run of zeros before a digit", "en", "0." + QString(run, u'0') + u'1', 0);
    // 2,500,000 groups of ",000" add 7,500,000 zeros, and E-7500000 takes them away again, which
    // leaves 1. Judging the digits or the exponent alone would give overflow or zero.
    good("long run of groups", "en", "1" + QStringLiteral(",000").repeated(run / 4) + "E-" + QString::number(run / 4 * 3), 1);

    good("de: comma decimal", "de", "1,5", 1.5);
    good("de: dot groups", "de", "1.000,25", 1000.25);
    good("de: exponent", "de", "-1,5E3", -1500);
    // The same text would be 1.5 in English; here the dot is dropped as a group separator.
    good("de: dot between digits is a group", "de", "1.5", 15);
    bad("de: dot-decimal with group comma", "de", "1,000.5");
    bad("de: dot before decimal comma", "de", "1.,5");
}

void NumberTextTest::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);

    // The "en" rows leave the locale out, to check that ReadNumber then uses the default one.
    const std::optional<double> read = locale == QLatin1String("en")
                                           ? ReadNumber(text)
                                           : ReadNumber(text, localeOf(locale));
    QCOMPARE(read.has_value(), ok);
    QCOMPARE(IsNumeric(text, localeOf(locale)), ok);
    // The value is looked at for ok rows only, as dereferencing an empty optional is undefined.
    // The comparison has to be exact, and QCOMPARE on doubles would let small differences pass.
    if (ok)
        QVERIFY2(*read == value, describe(*read));
}

// LeadingNumber has no way to fail: it reads as far as the text makes a number and gives 0 when
// there is none.
void NumberTextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("empty") << "en" << "" << 0.0;
    QTest::newRow("letters") << "en" << "abc" << 0.0;
    QTest::newRow("number then letters") << "en" << "12abc" << 12.0;
    // Blanks between digits are skipped and do not end the number; ReadNumber refuses such a text.
    QTest::newRow("blanks inside digits") << "en" << " 1 2 3" << 123.0;
    QTest::newRow("tab and line feed skipped") << "en" << "\t-\n4.5" << -4.5;
    // Unlike the line feed in the row above, a carriage return ends the number.
    QTest::newRow("carriage return stops") << "en" << "1\r\n2" << 1.0;
    QTest::newRow("second point stops") << "en" << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "en" << "1,000" << 1.0;
    QTest::newRow("exponent") << "en" << "1e3" << 1000.0;
    QTest::newRow("signed exponent then text") << "en" << "1E+2x" << 100.0;
    QTest::newRow("negative exponent") << "en" << "2e-1" << 0.2;
    // An e with no digits after it does not belong to the number, so the 7 stands.
    QTest::newRow("exponent without digits") << "en" << "7e" << 7.0;
    QTest::newRow("exponent sign without digits") << "en" << "7e+" << 7.0;
    QTest::newRow("blank inside exponent") << "en" << "1e 2" << 100.0;
    QTest::newRow("leading point") << "en" << ".5" << 0.5;
    QTest::newRow("signed leading point") << "en" << "-.5" << -0.5;
    QTest::newRow("trailing point") << "en" << "5." << 5.0;
    QTest::newRow("plus sign") << "en" << "+3" << 3.0;
    QTest::newRow("double sign") << "en" << "--1" << 0.0;
    QTest::newRow("exponent without mantissa") << "en" << "e5" << 0.0;
    QTest::newRow("pi fraction head") << "en" << "3p/4" << 3.0;
    QTest::newRow("underflow") << "en" << "1E-400" << 0.0;
    // Too large a number gives infinity with its sign here, where ReadNumber gives no value.
    QTest::newRow("overflow") << "en" << "1E400" << Inf;
    QTest::newRow("negative overflow") << "en" << "-1E400" << -Inf;
    QTest::newRow("long run of digits") << "en" << QString(10'000'000, u'7') << Inf;
    QTest::newRow("digits across long blanks") << "en" << "1" + QString(10'000'000, u' ') + "2x" << 12.0;
    QTest::newRow("de: point still decimal") << "de" << "1.5" << 1.5;
    QTest::newRow("de: comma still stops") << "de" << "1,5" << 1.0;
}

void NumberTextTest::leadingNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);

    // LeadingNumber takes no locale, so the test changes the default one to show that it has no
    // influence. The old default is put back before QVERIFY2, which returns at once on failure and
    // would otherwise leave German set for the tests that follow.
    const QLocale before;
    QLocale::setDefault(localeOf(locale));
    const double read = LeadingNumber(text);
    QLocale::setDefault(before);
    QVERIFY2(read == value, describe(read));
}

// The value is rounded to single precision first, then to 7 significant digits without trailing
// zeros. With e as the decimal exponent after rounding, e from -4 to 6 gives plain digits and any
// other e the exponent form.
void NumberTextTest::shortNumberText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("miles to meters") << "en" << 1609.344 << "1609.344";
    QTest::newRow("meters to miles") << "en" << 1 / 1609.344 << "0.0006213712";
    QTest::newRow("seven digits plain") << "en" << 1234567.0 << "1234567";
    QTest::newRow("year in seconds") << "en" << 31536000.0 << "3.1536E+07";
    QTest::newRow("e = -5 is exponent form") << "en" << 0.00001 << "1E-05";
    QTest::newRow("e = -4 is plain") << "en" << 0.0001 << "0.0001";
    QTest::newRow("eight digits rounded") << "en" << 12345678.0 << "1.234568E+07";
    QTest::newRow("miles/hour to km/hour") << "en" << 60 * 1.609344 << "96.56064";
    QTest::newRow("pound in kilograms") << "en" << 0.45359237 << "0.4535924";
    QTest::newRow("fahrenheit to celsius") << "en" << (100 - 32) * 5.0 / 9.0 << "37.77778";
    QTest::newRow("celsius to kelvin") << "en" << 273.15 << "273.15";
    QTest::newRow("radian in degrees") << "en" << 180 / Pi << "57.29578";
    QTest::newRow("negative") << "en" << -100.0 << "-100";
    QTest::newRow("negative fraction") << "en" << -2.0 / 3.0 << "-0.6666667";
    QTest::newRow("tiny in exponent form") << "en" << 3.2310891e-15 << "3.231089E-15";
    QTest::newRow("negative tiny") << "en" << std::cos(1.5707963267949) << "-3.491481E-15";
    QTest::newRow("whole in exponent form") << "en" << 1e10 << "1E+10";
    QTest::newRow("zero") << "en" << 0.0 << "0";
    QTest::newRow("negative zero") << "en" << -0.0 << "0";
    QTest::newRow("below single range") << "en" << 1e-50 << "0";
    QTest::newRow("negative below single range") << "en" << -1e-50 << "0";
    // Singles of this size are whole numbers, so 9999999.6 becomes 10000000. The form is chosen
    // only after that: e is 7, hence 1E+07.
    QTest::newRow("single rounding reaches the next power") << "en" << 9999999.6 << "1E+07";
    QTest::newRow("rounding carries in plain") << "en" << 0.0099999998 << "0.01";
    // The nearest single is about 1.234567523, which rounds up to 1.234568; seven digits taken
    // straight from the double would be 1.234567.
    QTest::newRow("single rounding comes first") << "en" << 1.23456749 << "1.234568";
    // A single holds 12345665 exactly, so the eighth digit is a true half. Away from zero gives
    // 1.234567, half to even would give 1.234566.
    QTest::newRow("half away from zero") << "en" << 12345665.0 << "1.234567E+07";
    QTest::newRow("negative half away from zero") << "en" << -12345665.0 << "-1.234567E+07";
    QTest::newRow("largest single") << "en" << 3.4028235e38 << "3.402823E+38";
    // A value too large for a single has no text, just like infinity and NaN: the result is empty.
    QTest::newRow("beyond single range") << "en" << 1e39 << "";
    QTest::newRow("miles to microns of 1E+40") << "en" << 1e40 * 1609344000.0 << "";
    QTest::newRow("infinity") << "en" << Inf << "";
    QTest::newRow("negative infinity") << "en" << -Inf << "";
    QTest::newRow("nan") << "en" << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("de: decimal comma") << "de" << 1609.344 << "1609,344";
    QTest::newRow("de: no group separators") << "de" << 1234567.0 << "1234567";
    QTest::newRow("de: exponent form") << "de" << 12345678.0 << "1,234568E+07";
    QTest::newRow("de: small") << "de" << 0.00001 << "1E-05";
}

void NumberTextTest::shortNumberText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    if (locale == QLatin1String("en"))
        QCOMPARE(ShortNumberText(value), text);
    else
        QCOMPARE(ShortNumberText(value, localeOf(locale)), text);
}

// 15 significant digits come straight from the double, without the step through single precision,
// and plain digits are used for e from -4 to 14.
void NumberTextTest::longNumberText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("radian in degrees") << "en" << 180 / Pi << "57.2957795130824";
    QTest::newRow("thousandth degree in radians") << "en" << 0.001 * Pi / 180 << "1.74532925199433E-05";
    QTest::newRow("right angle in radians") << "en" << 90 * Pi / 180 << "1.5707963267949";
    QTest::newRow("negative right angle") << "en" << -90 * Pi / 180 << "-1.5707963267949";
    QTest::newRow("two thirds of pi in grads") << "en" << 120.0 * 200 / 180 << "133.333333333333";
    QTest::newRow("four decimals of degrees") << "en" << 33.3333 * Pi / 180 << "0.581775835555025";
    // The sum is 0.30000000000000004 as a double; the noise sits in the seventeenth digit and does
    // not reach the text.
    QTest::newRow("binary noise is rounded away") << "en" << 0.1 + 0.2 << "0.3";
    QTest::newRow("whole in plain digits") << "en" << 1e10 << "10000000000";
    QTest::newRow("e = 14 is plain") << "en" << 123456789012345.0 << "123456789012345";
    QTest::newRow("e = 15 is exponent form") << "en" << 1e15 << "1E+15";
    QTest::newRow("sixteen digits rounded") << "en" << 1234567890123456.0 << "1.23456789012346E+15";
    // The sixteenth digit is an exact half and goes up; half to even would leave 1E+15.
    QTest::newRow("half away from zero") << "en" << 1000000000000005.0 << "1.00000000000001E+15";
    QTest::newRow("e = -4 is plain") << "en" << 0.00012 << "0.00012";
    QTest::newRow("e = -5 is exponent form") << "en" << 0.00001 << "1E-05";
    QTest::newRow("three exponent digits") << "en" << 1e301 << "1E+301";
    QTest::newRow("largest double") << "en" << DBL_MAX << "1.79769313486232E+308";
    QTest::newRow("smallest subnormal") << "en" << 4.9406564584124654e-324 << "4.94065645841247E-324";
    QTest::newRow("no single rounding") << "en" << 1.23456749 << "1.23456749";
    QTest::newRow("zero") << "en" << 0.0 << "0";
    QTest::newRow("negative zero") << "en" << -0.0 << "0";
    QTest::newRow("infinity") << "en" << Inf << "";
    QTest::newRow("nan") << "en" << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("de: decimal comma") << "de" << 180 / Pi << "57,2957795130824";
    QTest::newRow("de: exponent form") << "de" << 0.001 * Pi / 180 << "1,74532925199433E-05";
}

void NumberTextTest::longNumberText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);

    if (locale == QLatin1String("en"))
        QCOMPARE(LongNumberText(value), text);
    else
        QCOMPARE(LongNumberText(value, localeOf(locale)), text);
}

// What the tools write, they must read again (the angle value passes texts
// back and forth this way): the value read is the text's own value.
void NumberTextTest::longTextReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");

    for (const char *loc : {"en", "de"}) {
        const QByteArray prefix = QByteArray(loc) + ": ";
        QTest::newRow(prefix + "radian in degrees") << loc << 180 / Pi;
        QTest::newRow(prefix + "small negative") << loc << -0.001 * Pi / 180;
        // This has more digits than the text keeps. It is written as 1.23456789012346E+18, so the
        // value read back is not quite the value written.
        QTest::newRow(prefix + "large") << loc << 1234567890123456789.0;
        QTest::newRow(prefix + "plain thousands") << loc << 1234567.5;
        QTest::newRow(prefix + "tiny") << loc << 1.5e-300;
    }
}

void NumberTextTest::longTextReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(double, value);

    const QLocale loc = localeOf(locale);
    const QString text = LongNumberText(value, loc);
    const std::optional<double> read = ReadNumber(text, loc);
    QVERIFY2(read.has_value(), qPrintable(text));
    // The text is what has to survive: the value read may differ from the original, but must print
    // the same again.
    QCOMPARE(LongNumberText(*read, loc), text);
    // Rounding to 15 digits moves a value by at most half a unit in the fifteenth digit, a
    // relative 5e-15 at worst, so 1e-14 leaves room for reading the text into the nearest double.
    QVERIFY(std::fabs(*read - value) <= std::fabs(value) * 1e-14);
}

// The class is defined in a .cpp file, so the code that moc generates for its Q_OBJECT is included
// at the end, after the class is complete.
KESTRIX_TEST_MAIN(NumberTextTest);
#include "tst_numbertext.moc"
