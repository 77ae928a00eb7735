/*
 * Checks the text layer over the integer routines: number parsing, the LCM and GCF tool, prime
 * factor lists, happy number verdicts and base conversion. Nearly all tests are tables that feed
 * in a string and compare the exact string that comes back. An empty result is the common sign for
 * no answer, whether the input is malformed, out of range or has no result. Parsing depends on the
 * default locale, so initTestCase() fixes it before any row is evaluated.
 */
#include "bases.h"
#include "integertools.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>

using namespace IntegerTools;

namespace {

// "en" rows use the default locale (set to en_US); "de" rows pass German:
// comma as decimal separator, dot as group separator.
QLocale localeOf(const QString &name)
{
    // QLocale() copies the default at the time of the call, so this gives en_US only after
    // initTestCase() has run.
    return name == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany) : QLocale();
}

// The two blanks after the first word are part of the expected text, since the verdicts are
// compared character by character.
QString happy(int cycles) { return QStringLiteral("Happy.  Calculated in %1 cycles.").arg(cycles); }
QString unhappy(int cycles) { return QStringLiteral("Unhappy.  Calculated in %1 cycles.").arg(cycles); }

} // namespace

class IntegerToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wholeNumber_data();
    void wholeNumber();
    void readInt32_data();
    void readInt32();
    void commonToolOfWindowType_data();
    void commonToolOfWindowType();
    void commonText_data();
    void commonText();
    void primeFactors_data();
    void primeFactors();
    void happyText_data();
    void happyText();
    void convertBase_data();
    void convertBase();
    void baseNames();
    void everyBaseWritesWhatItReads();
};

// Qt Test calls this slot once before the others. Without it, rows such as "12.5" and "1,000"
// would be read by the regional settings of the machine.
void IntegerToolsTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void IntegerToolsTest::wholeNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");

    QTest::newRow("digits") << "en" << "12" << true;
    QTest::newRow("blanks around") << "en" << "  12\t" << true;
    QTest::newRow("zero fraction") << "en" << "12.0" << true;
    QTest::newRow("exponent") << "en" << "1E3" << true;
    QTest::newRow("negative") << "en" << "-12" << true;
    QTest::newRow("plus sign") << "en" << "+7" << true;
    // Being whole and fitting 32 bits are separate questions: this text passes here, while
    // readInt32() rejects anything that rounds beyond the range.
    QTest::newRow("beyond 32 bits is still whole") << "en" << "3000000000" << true;
    QTest::newRow("fraction") << "en" << "12.5" << false;
    QTest::newRow("negative fraction") << "en" << "-12.5" << false;
    // 15E-1 is 1.5, so the value decides and not the absence of a decimal point. 1E3 above is
    // whole for the same reason.
    QTest::newRow("small fraction exponent") << "en" << "15E-1" << false;
    QTest::newRow("group separator") << "en" << "1,000" << false;
    QTest::newRow("empty") << "en" << "" << false;
    QTest::newRow("letters") << "en" << "abc" << false;
    QTest::newRow("blank inside") << "en" << "1 2" << false;
    QTest::newRow("beyond double range") << "en" << "1E400" << false;
    QTest::newRow("comma decimal, fraction") << "de" << "12,5" << false;
    QTest::newRow("comma decimal, whole") << "de" << "12,0" << true;
    // In German the dot groups digits, so this is one thousand written with a separator, rejected
    // just as "1,000" is in English.
    QTest::newRow("dot group separator") << "de" << "1.000" << false;
}

void IntegerToolsTest::wholeNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QCOMPARE(IsWholeNumber(text, localeOf(locale)), whole);
}

// ReadInt32 is more lenient than IsWholeNumber: it rounds fractions and takes group separators. A
// caller that wants whole numbers only must ask IsWholeNumber as well.
void IntegerToolsTest::readInt32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint32>("value");

    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("above largest") << "2147483648" << false << 0;
    // Written as a subtraction because 2147483648 does not fit an int: the negated literal would
    // have a wider type than the qint32 column.
    QTest::newRow("smallest") << "-2147483648" << true << qint32(-2147483647 - 1);
    QTest::newRow("below smallest") << "-2147483649" << false << 0;
    QTest::newRow("rounds down into range") << "2147483647.4" << true << 2147483647;
    // The range applies after rounding. The half goes to the even neighbour 2147483648, which is
    // one too many, while .4 in the row above rounds back to the largest value.
    QTest::newRow("rounds out of range") << "2147483647.5" << false << 0;
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding halves away from
    // zero would fail this row and the two with -2.5 and 0.5.
    QTest::newRow("half to even, down") << "2.5" << true << 2;
    QTest::newRow("half to even, up") << "3.5" << true << 4;
    QTest::newRow("negative half to even") << "-2.5" << true << -2;
    QTest::newRow("half to zero") << "0.5" << true << 0;
    QTest::newRow("above half") << "2.51" << true << 3;
    QTest::newRow("exponent") << "1E3" << true << 1000;
    QTest::newRow("group separator") << "1,000" << true << 1000;
    QTest::newRow("no number") << "abc" << false << 0;
}

void IntegerToolsTest::readInt32()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint32, value);
    const std::optional<qint32> read = ReadInt32(text);
    QCOMPARE(read.has_value(), ok);
    // An empty optional must not be dereferenced, so the value column counts only when ok is true.
    if (ok)
        QCOMPARE(*read, value);
}

void IntegerToolsTest::commonToolOfWindowType_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("resultLabel");
    QTest::addColumn<bool>("factor");

    QTest::newRow("least common multiple") << 23 << "Least Common Multiple" << "LCM:" << false;
    QTest::newRow("greatest common factor") << 24 << "Greatest Common Factor" << "GCF:" << true;
    // Types next to 23 and 24, and 0, must give empty texts, which mean that the window keeps the
    // ones it was designed with. The kind then falls back to multiple.
    for (int other : {0, 22, 25})
        QTest::addRow("type %d keeps the design, multiple", other) << other << "" << "" << false;
}

void IntegerToolsTest::commonToolOfWindowType()
{
    QFETCH(int, windowType);
    const IntegerTools::CommonTool tool = IntegerTools::CommonToolOf(windowType);
    // QTEST compares with the named column directly, so these columns need no QFETCH.
    QTEST(tool.caption, "caption");
    QTEST(tool.resultLabel, "resultLabel");
    QTEST(tool.kind == IntegerTools::CommonKind::Factor, "factor");
}

void IntegerToolsTest::commonText_data()
{
    QTest::addColumn<bool>("factor"); // greatest common factor, else least common multiple
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");

    QTest::newRow("LCM 12 18") << false << "12" << "18" << "36";
    QTest::newRow("GCF 12 18") << true << "12" << "18" << "6";
    QTest::newRow("GCF 0 5") << true << "0" << "5" << "5";
    QTest::newRow("GCF -4 8") << true << "-4" << "8" << "4";
    // No largest common divisor exists for two zeros, so the text is empty. The LCM of the same
    // pair has the answer "0", as a row below shows.
    QTest::newRow("GCF 0 0 has none") << true << "0" << "0" << "";
    QTest::newRow("LCM 0 5") << false << "0" << "5" << "0";
    QTest::newRow("LCM 4 -6") << false << "4" << "-6" << "12";
    QTest::newRow("LCM 50000 50000") << false << "50000" << "50000" << "50000";
    QTest::newRow("LCM 0 0") << false << "0" << "0" << "0";
    // The two numbers are coprime, so the multiple is their product, 4295032832, beyond 32 bits.
    QTest::newRow("LCM does not fit") << false << "65536" << "65537" << "";
    // Blanks and exponents are accepted here: the numbers are 12 and 1000, whose greatest common
    // factor is 4.
    QTest::newRow("GCF of whole forms") << true << " 12 " << "1E3" << "4";
    QTest::newRow("GCF fraction") << true << "12.5" << "5" << "";
    QTest::newRow("LCM fraction second") << false << "3" << "12.5" << "";
    QTest::newRow("LCM empty first") << false << "" << "5" << "";
    QTest::newRow("GCF empty second") << true << "5" << "" << "";
    QTest::newRow("GCF beyond 32 bits") << true << "2147483648" << "2" << "";
    QTest::newRow("GCF 2^31 has no 32-bit form") << true << "-2147483648" << "-2147483648" << "";
    QTest::newRow("GCF largest") << true << "2147483647" << "-2147483647" << "2147483647";
    // ReadInt32 would take "1,000" as 1000, but the whole-number rule applies first and leaves the
    // result empty.
    QTest::newRow("LCM group separator") << false << "1,000" << "5" << "";
}

void IntegerToolsTest::commonText()
{
    QFETCH(bool, factor);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);
    QCOMPARE(CommonText(first, second, factor ? CommonKind::Factor : CommonKind::Multiple), result);
}

// The first text lists each distinct prime once in ascending order. The second adds the powers and
// leaves out an exponent of 1: 360 = 2^3 * 3^2 * 5.
void IntegerToolsTest::primeFactors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("factors");
    QTest::addColumn<QString>("factorization");

    QTest::newRow("360") << "360" << "2, 3, 5" << "2^3 * 3^2 * 5";
    QTest::newRow("1024") << "1024" << "2" << "2^10";
    QTest::newRow("1001") << "1001" << "7, 11, 13" << "7 * 11 * 13";
    QTest::newRow("30030") << "30030" << "2, 3, 5, 7, 11, 13" << "2 * 3 * 5 * 7 * 11 * 13";
    QTest::newRow("2") << "2" << "2" << "2";
    QTest::newRow("largest, a prime") << "2147483647" << "2147483647" << "2147483647";
    QTest::newRow("largest minus one") << "2147483646" << "2, 3, 7, 11, 31, 151, 331"
                                       << "2 * 3^2 * 7 * 11 * 31 * 151 * 331";
    // The prime must be divided out twice and reported once, with its exponent, although it lies
    // close to the square root of the 32-bit limit.
    QTest::newRow("square of a large prime") << "2147117569" << "46337" << "46337^2";
    QTest::newRow("2^30") << "1073741824" << "2" << "2^30";
    QTest::newRow("exponent form") << "1E3" << "2, 5" << "2^3 * 5^3";
    QTest::newRow("1") << "1" << "" << "";
    QTest::newRow("0") << "0" << "" << "";
    QTest::newRow("-12") << "-12" << "" << "";
    // Rounding half to even would turn 12.5 into 12 and yield "2, 3", so the fraction has to be
    // refused before it is read.
    QTest::newRow("fraction") << "12.5" << "" << "";
    QTest::newRow("beyond 32 bits") << "2147483648" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void IntegerToolsTest::primeFactors()
{
    QFETCH(QString, text);
    QFETCH(QString, factors);
    QFETCH(QString, factorization);
    const PrimeFactorTexts result = PrimeFactors(text);
    QCOMPARE(result.factors, factors);
    QCOMPARE(result.factorization, factorization);
}

// A cycle replaces the number by the sum of the squares of its digits. It ends happy at 1 and
// unhappy at 4: 7 goes to 49, 97, 130, 10 and 1, which makes 5 cycles.
void IntegerToolsTest::happyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("7") << "7" << happy(5);
    QTest::newRow("-7, sign counts 0") << "-7" << happy(5);
    QTest::newRow("19") << "19" << happy(4);
    // The path is 9, 81, 65, 61, 37, 58, 89, 145, 42, 20, 4. Reaching 4 is enough, as the numbers
    // after it only lead round to 4 again.
    QTest::newRow("3") << "3" << unhappy(11);
    QTest::newRow("2") << "2" << unhappy(1);
    QTest::newRow("4") << "4" << unhappy(0);
    QTest::newRow("1") << "1" << happy(0);
    // The starting text is compared as it stands, so " 1" is not yet "1". One cycle sums 0 for the
    // blank and 1 for the digit.
    QTest::newRow("1 with a blank takes a cycle") << " 1" << happy(1);
    // The first sum is 1 + 4 + 0 + 25 = 30, then 9, and from there the path of the row for 3, so
    // 12 cycles in all.
    QTest::newRow("12.5, separator counts 0") << "12.5" << unhappy(12);
    QTest::newRow("1E3, letter counts 0") << "1E3" << happy(2);
    // The sum of zeros stays 0 and reaches neither 1 nor 4, so such input must be caught before
    // the loop.
    QTest::newRow("0 never ends") << "0" << "";
    QTest::newRow("all zeros never end") << "0.000" << "";
    QTest::newRow("not a number") << "abc" << "";
    QTest::newRow("empty") << "" << "";
    // As an integer this is far beyond the range of a double, so it fails as a number before any
    // digit is summed.
    QTest::newRow("405 nines") << QString(405, QLatin1Char('9')) << "";
    QTest::newRow("405 nines after the point: sum too big")
        << QStringLiteral("0.") + QString(405, QLatin1Char('9')) << "";
    // 404 * 81 = 32724 is still accepted, while 405 * 81 = 32805 in the row above is not. From
    // 32724 the path is 82, 68, 100, 1, which gives 5 cycles.
    QTest::newRow("404 nines after the point: largest sum")
        << QStringLiteral("0.") + QString(404, QLatin1Char('9')) << happy(5);
}

void IntegerToolsTest::happyText()
{
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    QCOMPARE(HappyText(text), verdict);
}

void IntegerToolsTest::convertBase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("result");

    QTest::newRow("255 to hex") << "255" << 10 << 16 << "FF";
    QTest::newRow("FF to decimal") << "FF" << 16 << 10 << "255";
    QTest::newRow("lower case ff") << "ff" << 16 << 10 << "255";
    QTest::newRow("10 to binary") << "10" << 10 << 2 << "1010";
    QTest::newRow("Z in base 36") << "Z" << 36 << 10 << "35";
    // zz is 35 * 36 + 35 = 1295, or 1024 + 256 + 15 in powers of two.
    QTest::newRow("base 36 to binary") << "zz" << 36 << 2 << "10100001111";
    QTest::newRow("largest into base 36") << "2147483647" << 10 << 36 << "ZIK0ZJ";
    QTest::newRow("7FFFFFFF") << "7FFFFFFF" << 16 << 10 << "2147483647";
    QTest::newRow("80000000 too big") << "80000000" << 16 << 10 << "";
    // 31 ones are 2^31 - 1, the largest value allowed. One more digit passes the limit and empties
    // the result.
    QTest::newRow("31 binary ones") << QString(31, QLatin1Char('1')) << 2 << 16 << "7FFFFFFF";
    QTest::newRow("32 binary ones too big") << QString(32, QLatin1Char('1')) << 2 << 16 << "";
    QTest::newRow("leading zeros dropped") << "0010" << 10 << 2 << "1010";
    QTest::newRow("102 in base 2") << "102" << 2 << 10 << "";
    QTest::newRow("G in base 16") << "G" << 16 << 10 << "";
    QTest::newRow("sign") << "-5" << 10 << 16 << "";
    QTest::newRow("blank before") << " 5" << 10 << 16 << "";
    QTest::newRow("decimal point") << "1.5" << 10 << 16 << "";
    // Zero gives the same empty text as bad input, in contrast to the LCM, where "0" is an answer.
    QTest::newRow("0") << "0" << 10 << 16 << "";
    QTest::newRow("0 in base 36") << "000" << 36 << 2 << "";
    QTest::newRow("empty") << "" << 10 << 16 << "";
    // The upper case of this letter is SS, two valid digits of base 36, so converting the case
    // before checking the characters would let it through.
    QTest::newRow("non-ASCII letter") << QStringLiteral("\u00DF") << 36 << 10 << "";
    // Unicode counts this character as a decimal digit with the value 5, but only the ASCII digits
    // are accepted.
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF15") << 10 << 16 << "";
}

void IntegerToolsTest::convertBase()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, result);
    QCOMPARE(Bases::ConvertBase(text, from, to), result);
}

void IntegerToolsTest::baseNames()
{
    const QStringList names = Bases::BaseNames();
    QCOMPARE(names.size(), 35);
    QCOMPARE(names.first(), QStringLiteral("Base 2"));
    // The list position is the base minus 2, a relation the converter window's lists depend on
    // too.
    QCOMPARE(names.at(10 - 2), QStringLiteral("Base 10"));
    QCOMPARE(names.at(16 - 2), QStringLiteral("Base 16"));
    QCOMPARE(names.last(), QStringLiteral("Base 36"));
}

void IntegerToolsTest::everyBaseWritesWhatItReads()
{
    // 35, 36, 1295 and 1296 are the points where base 36 gains a digit: Z, 10, ZZ, 100. Zero is
    // not among the values, as its only digit would break the leading-zero check below.
    const qint32 values[] = {1, 2, 35, 36, 37, 1295, 1296, 65535, 123456789, 2147483646, 2147483647};
    for (int base = Bases::FirstBase; base <= Bases::LastBase; ++base) {
        for (const qint32 v : values) {
            const QString written = Bases::WriteInBase(v, base);
            // The second argument puts the offending text into the failure message, which a plain
            // QVERIFY would not show.
            QVERIFY2(!written.startsWith(QLatin1Char('0')), qPrintable(written));
            QCOMPARE(written, written.toUpper());
            QCOMPARE(Bases::ReadInBase(written, base), std::optional<qint32>(v));
            // Lower-case digits read the same.
            QCOMPARE(Bases::ReadInBase(written.toLower(), base), std::optional<qint32>(v));
        }
        // The base itself is written "10" in every base.
        QCOMPARE(Bases::WriteInBase(base, base), QStringLiteral("10"));
    }
}

KESTRIX_TEST_MAIN(IntegerToolsTest);
#include "tst_integertools.moc"
