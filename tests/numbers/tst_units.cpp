// The unit tables and the converters' computations: lists, defaults, the
// conversion of each quantity and the failures that give an empty result.
#include "testmain.h"
#include "unitconversion.h"
#include "unittables.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// Finds a unit's tag by its name. It searches the full list, so units missing from the short list
// are found as well. An unknown name gives -1, and so does an unknown quantity, whose list is
// empty.
int tagOf(int quantity, const QString &name)
{
    for (const auto &entry : UnitConversion::UnitList(quantity, true))
        if (entry.name == name)
            return entry.tag;
    return -1;
}

// The opposite way to tagOf, read from the table itself. A tag outside the quantity has no unit
// and gives an empty string, which then fails the comparison with the expected name.
QString nameOf(int quantity, int tag)
{
    const UnitTables::Unit *unit = UnitTables::UnitOf(quantity, tag);
    return unit ? QString::fromLatin1(unit->name) : QString();
}

// Keeps the order of the list, so comparing the joined names checks the sorting as well as the
// content.
QStringList namesOf(const std::vector<UnitConversion::ListEntry> &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.name;
    return names;
}

} // namespace

// Checks the tables first (lists, factors, tags) and then the conversions built on them. Tests
// name units by their text and turn them into tags with tagOf, so they do not depend on where a
// unit stands in a table. No window or other widget is involved.
class UnitsTest : public QObject
{
    Q_OBJECT

private slots:
    // The row that reads "1,000" as one thousand needs a locale whose group separator is the
    // comma.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void quantities_data();
    void quantities();
    void oddFactorsAreKept_data();
    void oddFactorsAreKept();
    void exactFactorsFollowTheirDefinitions_data();
    void exactFactorsFollowTheirDefinitions();
    void listsTagUnitsByIndex();
    void selectedEntry_data();
    void selectedEntry();
    void converters_data();
    void converters();
    void convert_data();
    void convert();
    void temperatureBeforeRounding();
};

// The short list is given in display order, which is alphabetical. For angle and temperature it
// already holds every unit, so its length equals the full count.
void UnitsTest::quantities_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("defaultSource");
    QTest::addColumn<QString>("defaultTarget");
    QTest::addColumn<QString>("shortList"); // in display order
    QTest::addColumn<int>("fullCount");

    QTest::newRow("time") << UnitTables::Time << "hours" << "seconds"
                          << "days, hours, minutes, months, seconds, weeks, years" << 13;
    QTest::newRow("mass") << UnitTables::Mass << "pounds" << "kilograms"
                          << "grams, kilograms, ounces, pounds, tons" << 17;
    QTest::newRow("speed") << UnitTables::Speed << "feet/second" << "meters/second"
                           << "centimeters/second, feet/second, inches/second, kilometers/hour, "
                              "kilometers/second, meters/second, miles/hour, miles/second"
                           << 18;
    QTest::newRow("distance") << UnitTables::Distance << "miles" << "meters"
                              << "centimeters, feet, inches, kilometers, meters, miles, "
                                 "millimeters, yards"
                              << 28;
    QTest::newRow("angle") << UnitTables::Angle << "radians" << "degrees"
                           << "degrees, grads, minutes, radians, seconds" << 5;
    QTest::newRow("cooking") << UnitTables::Cooking << "teaspoons" << "cups"
                             << "cups, fluid ounces, gallons, liters, pints, quarts, "
                                "tablespoons, teaspoons"
                             << 14;
    QTest::newRow("volume") << UnitTables::Volume << "ounces" << "liters"
                            << "centiliters, cubic centimeters, cups, liters, milliliters, "
                               "ounces"
                            << 23;
    QTest::newRow("temperature") << UnitTables::Temperature << "fahrenheit" << "celsius"
                                 << "celsius, fahrenheit, kelvin" << 3;
}

void UnitsTest::quantities()
{
    QFETCH(int, quantity);
    QFETCH(QString, shortList);
    QFETCH(int, fullCount);

    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
    // Stops the test here, since q is dereferenced from the next line on.
    QVERIFY(q);
    QCOMPARE(q->number, quantity);
    QTEST(nameOf(quantity, q->defaultSource), "defaultSource");
    QTEST(nameOf(quantity, q->defaultTarget), "defaultTarget");
    QCOMPARE(namesOf(UnitConversion::UnitList(quantity, false)).join(", "), shortList);

    const auto full = UnitConversion::UnitList(quantity, true);
    QCOMPARE(int(full.size()), fullCount);
    // fullLast is an index and not a count: 13 time units make it 12.
    QCOMPARE(int(q->fullLast), fullCount - 1);
    QVERIFY(q->fullLast <= UnitTables::MaxUnitIndex);
    // Sorted without regard to case, and every name once.
    for (std::size_t i = 1; i < full.size(); ++i)
        QVERIFY2(full[i - 1].name.compare(full[i].name, Qt::CaseInsensitive) < 0,
                 qPrintable(full[i].name));

    // A converter by factors has a base unit (factor 1), and converting a unit
    // to itself changes nothing (up to the last bit of the division).
    if (quantity != UnitTables::Angle && quantity != UnitTables::Temperature) {
        bool hasBase = false;
        for (const auto &unit : q->units) {
            hasBase = hasBase || unit.factor == 1;
            // A factor says how many of the unit make one base amount, so converting back to the
            // base divides by it. A zero would break that division.
            QVERIFY(unit.factor > 0);
        }
        QVERIFY(hasBase);
        // value_or(0) turns a failed conversion into a plain mismatch with 123.456. QCOMPARE on
        // doubles allows a small relative difference, which absorbs the rounding of dividing and
        // multiplying by the same factor.
        for (int i = 0; i <= q->fullLast; ++i)
            QCOMPARE(UnitConversion::ConvertByFactor(quantity, 123.456, i, i).value_or(0),
                     123.456);
    }
}

// These values are pinned as they stand in the tables, since results expected elsewhere follow
// from them: one mile gives 7.999984 furlongs.
void UnitsTest::oddFactorsAreKept_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("factor");

    QTest::newRow("furlongs") << UnitTables::Distance << "furlongs" << 7.999984;
    QTest::newRow("leagues") << UnitTables::Distance << "leagues" << 0.3333327;
    QTest::newRow("twips") << UnitTables::Distance << "twips" << 91237825.2735416;
    QTest::newRow("parsecs") << UnitTables::Distance << "parsecs" << 5.21552867350756E-14;
    QTest::newRow("millenia") << UnitTables::Time << "millenia" << 0.001;
    // The base of time is a 365-day year: 365 * 86400 * 1000 = 31536000000 milliseconds.
    QTest::newRow("milliseconds") << UnitTables::Time << "milliseconds" << 31536000000.0;
    // 365 / 14, rounded to seven decimals.
    QTest::newRow("fortnights") << UnitTables::Time << "fortnights" << 26.0714286;
    // 2000 / 2240: a long ton has 2240 pounds, and the base here is a ton of 2000 pounds.
    QTest::newRow("long tons") << UnitTables::Mass << "long tons" << 0.8928571;
    QTest::newRow("benz") << UnitTables::Speed << "benz" << 1.0;
    QTest::newRow("knots") << UnitTables::Speed << "knots" << 1.9438445;
    QTest::newRow("nautical miles/hour") << UnitTables::Speed << "nautical miles/hour"
                                         << 1.9438445;
    // The base of speed is meters/second, so this is 1 / 299792458.
    QTest::newRow("light in vacuum") << UnitTables::Speed << "speed of light (in vacuum)"
                                     << 3.33564095198152E-09;
    QTest::newRow("volume cups") << UnitTables::Volume << "cups" << 4.2267528;
    // A cubic dekameter is 1000 cubic meters, or 1000000 liters, and the liter is the base of
    // volume.
    QTest::newRow("cubic dekameters") << UnitTables::Volume << "cubic dekameters" << 0.000001;
}

void UnitsTest::oddFactorsAreKept()
{
    QFETCH(int, quantity);
    QFETCH(QString, name);
    const int tag = tagOf(quantity, name);
    // An unknown name gives tag -1, for which UnitOf has no unit to take the factor from, so the
    // test has to stop before the next line.
    QVERIFY2(tag >= 0, qPrintable(name));
    QTEST(UnitTables::UnitOf(quantity, tag)->factor, "factor");
}

void UnitsTest::exactFactorsFollowTheirDefinitions_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("definition"); // how many of the unit make one base amount

    const int c = UnitTables::Cooking;
    // The cup is the base of the cooking units, so the spoon-based definitions are multiples of
    // 48. A drop of 1/76 teaspoon gives 48 * 76 = 3648 to the cup.
    const double teaspoons = 48; // a cup
    QTest::newRow("cup in liters") << c << "liters" << 0.2365882365;
    QTest::newRow("cup in milliliters") << c << "milliliters" << 236.5882365;
    QTest::newRow("cup in deciliters") << c << "deciliters" << 2.365882365;
    QTest::newRow("drop, 1/76 teaspoon") << c << "drops" << teaspoons * 76;
    QTest::newRow("dash, 1/16 teaspoon") << c << "dash" << teaspoons * 16;
    QTest::newRow("pinch, 1/8 teaspoon") << c << "pinch" << teaspoons * 8;
    QTest::newRow("coffee spoon, 1/4 teaspoon") << c << "coffee spoons" << teaspoons * 4;
    QTest::newRow("mile, 1609.344 m") << UnitTables::Speed << "miles/second" << 1 / 1609.344;
    // 0.3048 meters to the foot gives 28.316846592 liters. The factors below are reciprocals
    // because the liter is the base: a cubic foot is more than one liter, so its factor is below
    // 1.
    const double cubicFoot = 0.3048 * 0.3048 * 0.3048 * 1000; // liters
    QTest::newRow("cubic foot") << UnitTables::Volume << "cubic feet" << 1 / cubicFoot;
    QTest::newRow("cubic yard") << UnitTables::Volume << "cubic yards" << 1 / (27 * cubicFoot);
    QTest::newRow("cord, 128 cubic feet") << UnitTables::Volume << "cords"
                                          << 1 / (128 * cubicFoot);
}

void UnitsTest::exactFactorsFollowTheirDefinitions()
{
    QFETCH(int, quantity);
    QFETCH(QString, name);
    QFETCH(double, definition);
    const int tag = tagOf(quantity, name);
    QVERIFY2(tag >= 0, qPrintable(name));
    const double factor = UnitTables::UnitOf(quantity, tag)->factor;
    // The ratio is tested, so one tolerance suits factors as far apart as 3648 and 1 / (128 *
    // cubicFoot). At 1e-14 it is much tighter than QCOMPARE on doubles, and 17 digits in the
    // message are enough to show any difference between two doubles.
    QVERIFY2(std::abs(factor / definition - 1) < 1e-14,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(factor, 0, 'g', 17)
                            .arg(definition, 0, 'g', 17)));
}

void UnitsTest::listsTagUnitsByIndex()
{
    // The tag of an entry is its unit's index, whatever its place in the list.
    const auto list = UnitConversion::UnitList(UnitTables::Time, true);
    QCOMPARE(list.front().name, QStringLiteral("centuries"));
    // "centuries" comes first by name but has index 10 in the table, so position and tag are
    // clearly different numbers here.
    QCOMPARE(list.front().tag, 10);
    QCOMPARE(tagOf(UnitTables::Time, "millenia"), 11);
    QCOMPARE(tagOf(UnitTables::Distance, "twips"), 27);
    QCOMPARE(tagOf(UnitTables::Speed, "speed of light (in air)"), 16);

    QVERIFY(!UnitTables::QuantityOf(8));
    QVERIFY(!UnitTables::QuantityOf(-1));
    // The 28 distance units have indexes 0 to 27, so 28 is the first one outside.
    QVERIFY(!UnitTables::UnitOf(UnitTables::Distance, 28));
    QVERIFY(UnitConversion::UnitList(9, true).empty());
}

void UnitsTest::selectedEntry_data()
{
    QTest::addColumn<bool>("fullList");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("selected");

    QTest::newRow("nothing remembered: default") << false << "" << "hours";
    QTest::newRow("remembered and listed") << false << "weeks" << "weeks";
    QTest::newRow("kept in the full list") << true << "weeks" << "weeks";
    QTest::newRow("full-list unit in full list") << true << "fortnights" << "fortnights";
    QTest::newRow("gone from the short list: first") << false << "fortnights" << "days";
    // A remembered name that is not listed leads to the first entry, not to the default. The
    // default "hours" is taken only when nothing is remembered.
    QTest::newRow("match is exact") << false << "Hours" << "days";
}

void UnitsTest::selectedEntry()
{
    QFETCH(bool, fullList);
    QFETCH(QString, remembered);
    const auto list = UnitConversion::UnitList(UnitTables::Time, fullList);
    // The 2 is the tag of the default unit, "hours", and not a position in the list.
    const int i = UnitConversion::SelectedEntry(list, remembered, 2);
    QVERIFY(i >= 0);
    QTEST(list[std::size_t(i)].name, "selected");
    // An empty list has nothing to select, whether or not a name is remembered, so callers must
    // expect -1.
    QCOMPARE(UnitConversion::SelectedEntry({}, remembered, 2), -1);
}

void UnitsTest::converters_data()
{
    QTest::addColumn<int>("windowType");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("fullListSwitch");

    QTest::newRow("17") << 17 << "Speed Converter" << UnitTables::Speed << true;
    QTest::newRow("18") << 18 << "Distance Converter" << UnitTables::Distance << true;
    QTest::newRow("19") << 19 << "Mass Converter" << UnitTables::Mass << true;
    QTest::newRow("20") << 20 << "Time Converter" << UnitTables::Time << true;
    QTest::newRow("21") << 21 << "Angle Converter" << UnitTables::Angle << false;
    QTest::newRow("35") << 35 << "Cooking Measurements" << UnitTables::Cooking << true;
    QTest::newRow("36") << 36 << "Volume Converter" << UnitTables::Volume << true;
    QTest::newRow("37") << 37 << "Temperature Converter" << UnitTables::Temperature << false;
}

void UnitsTest::converters()
{
    QFETCH(int, windowType);
    const auto c = UnitConversion::ConverterOf(windowType);
    QVERIFY(c);
    QTEST(QString::fromLatin1(c->caption), "caption");
    QTEST(c->quantity, "quantity");
    QTEST(c->fullListSwitch, "fullListSwitch");

    // 22 and 34 lie just outside the two runs of converter types, 17 to 21 and 35 to 37.
    QVERIFY(!UnitConversion::ConverterOf(22));
    QVERIFY(!UnitConversion::ConverterOf(34));
}

// Inputs and results are texts, so the rows cover reading the number and writing the result as
// well as the arithmetic between them.
void UnitsTest::convert_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("result");

    const int d = UnitTables::Distance;
    QTest::newRow("mile in meters") << d << "1" << "miles" << "meters" << "1609.344";
    QTest::newRow("mile in kilometers") << d << "1" << "miles" << "kilometers" << "1.609344";
    QTest::newRow("mile in furlongs") << d << "1" << "miles" << "furlongs" << "7.999984";
    QTest::newRow("mile in leagues") << d << "1" << "miles" << "leagues" << "0.3333327";
    // The result passes through single precision before it is written. The factor 91237825.27
    // becomes 91237824, because singles of this size are 8 apart, and this gives 9.123782E+07.
    // Rounding the double directly to seven digits would give 9.123783E+07.
    QTest::newRow("mile in twips") << d << "1" << "miles" << "twips" << "9.123782E+07";
    QTest::newRow("meter in miles") << d << "1" << "meters" << "miles" << "0.0006213712";
    QTest::newRow("seven digits, plain") << d << "1234567" << "miles" << "miles" << "1234567";
    // Plain digits are used up to exponent 6. 12345678 has exponent 7, so it is written with an
    // exponent and rounded to seven digits, while 1234567 in the row above stays plain.
    QTest::newRow("exponent above 6") << d << "12345678" << "miles" << "miles" << "1.234568E+07";
    // The lower limit of the plain form lies between this row and the next: 0.0001 stays plain,
    // 0.00001 does not.
    QTest::newRow("exponent -5") << d << "0.00001" << "miles" << "miles" << "1E-05";
    QTest::newRow("exponent -4") << d << "0.0001" << "miles" << "miles" << "0.0001";
    QTest::newRow("thousands separator") << d << "1,000" << "miles" << "meters" << "1609344";
    QTest::newRow("negative") << d << "-2" << "feet" << "inches" << "-24";
    QTest::newRow("speed mph to km/h") << UnitTables::Speed << "60" << "miles/hour"
                                       << "kilometers/hour" << "96.56064";
    QTest::newRow("speed m/s to km/s") << UnitTables::Speed << "1" << "meters/second"
                                       << "kilometers/second" << "0.001";
    QTest::newRow("hours to seconds") << UnitTables::Time << "2" << "hours" << "seconds" << "7200";
    QTest::newRow("year in seconds") << UnitTables::Time << "1" << "years" << "seconds"
                                     << "3.1536E+07";
    // 365 / 26.0714286 is slightly below 14, about 13.99999998. Rounding to seven digits makes it
    // 14.
    QTest::newRow("fortnight in days") << UnitTables::Time << "1" << "fortnights" << "days"
                                       << "14";
    QTest::newRow("millenium in years") << UnitTables::Time << "1" << "millenia" << "years"
                                        << "1000";
    QTest::newRow("pound in kilograms") << UnitTables::Mass << "1" << "pounds" << "kilograms"
                                        << "0.4535924";
    QTest::newRow("cup in teaspoons") << UnitTables::Cooking << "1" << "cups" << "teaspoons"
                                      << "48";
    QTest::newRow("cup in milliliters") << UnitTables::Cooking << "1" << "cups" << "milliliters"
                                        << "236.5882";
    QTest::newRow("teaspoon in pinches") << UnitTables::Cooking << "1" << "teaspoons" << "pinch"
                                         << "8";
    QTest::newRow("teaspoon in drops") << UnitTables::Cooking << "1" << "teaspoons" << "drops"
                                       << "76";
    QTest::newRow("teaspoon in coffee spoons") << UnitTables::Cooking << "1" << "teaspoons"
                                               << "coffee spoons" << "4";
    QTest::newRow("liter in cups") << UnitTables::Cooking << "1" << "liters" << "cups"
                                   << "4.226753";
    QTest::newRow("mile/second in meters/second") << UnitTables::Speed << "1" << "miles/second"
                                                  << "meters/second" << "1609.344";
    QTest::newRow("cord in cubic feet") << UnitTables::Volume << "1" << "cords" << "cubic feet"
                                        << "128";
    QTest::newRow("cubic yard in cubic feet") << UnitTables::Volume << "1" << "cubic yards"
                                              << "cubic feet" << "27";
    QTest::newRow("cubic yard in liters") << UnitTables::Volume << "1" << "cubic yards"
                                          << "liters" << "764.5549";
    // 1 / 4.2267528 = 0.2365882. This cup comes from the volume table, which has its own factor,
    // apart from the cooking cup.
    QTest::newRow("volume cup in liters") << UnitTables::Volume << "1" << "cups" << "liters"
                                          << "0.2365882";

    const int t = UnitTables::Temperature;
    QTest::newRow("100 F in C") << t << "100" << "fahrenheit" << "celsius" << "37.77778";
    QTest::newRow("0 C in K") << t << "0" << "celsius" << "kelvin" << "273.15";
    QTest::newRow("-40 C in F") << t << "-40" << "celsius" << "fahrenheit" << "-40";
    // 0 K is -273.15 C, and -273.15 * 9 / 5 + 32 = -459.67.
    QTest::newRow("0 K in F") << t << "0" << "kelvin" << "fahrenheit" << "-459.67";
    QTest::newRow("temperature letters") << t << "abc" << "fahrenheit" << "celsius" << "";

    const int a = UnitTables::Angle;
    QTest::newRow("p/2 in degrees") << a << "p/2" << "radians" << "degrees" << "90";
    QTest::newRow("pi sign/2 in degrees") << a << QStringLiteral("\u03C0/2") << "radians"
                                          << "degrees" << "90";
    QTest::newRow("p/3 in degrees") << a << "p/3" << "radians" << "degrees" << "60";
    QTest::newRow("1 rad in degrees") << a << "1" << "radians" << "degrees" << "57.29578";
    // Radians go through the angle reader, which takes letters and empty text as 0. The other
    // angle units need a real number: the rows with letters as minutes and empty text as seconds
    // give nothing.
    QTest::newRow("letters as radians") << a << "abc" << "radians" << "degrees" << "0";
    QTest::newRow("empty as radians") << a << "" << "radians" << "degrees" << "0";
    QTest::newRow("p/0 in degrees") << a << "p/0" << "radians" << "degrees" << "";
    QTest::newRow("90 deg in radians") << a << "90" << "degrees" << "radians" << "1.570796";
    QTest::newRow("100 grads in degrees") << a << "100" << "grads" << "degrees" << "90";
    QTest::newRow("100 grads in radians") << a << "100" << "grads" << "radians" << "1.570796";
    QTest::newRow("30 minutes in degrees") << a << "30" << "minutes" << "degrees" << "0.5";
    QTest::newRow("3600 seconds in degrees") << a << "3600" << "seconds" << "degrees" << "1";
    QTest::newRow("letters as minutes") << a << "abc" << "minutes" << "degrees" << "";
    QTest::newRow("empty as seconds") << a << "" << "seconds" << "degrees" << "";
    QTest::newRow("-90 deg in grads") << a << "-90" << "degrees" << "grads" << "-100";
    QTest::newRow("1 deg in minutes") << a << "1" << "degrees" << "minutes" << "60";
    QTest::newRow("0.5 deg in seconds") << a << "0.5" << "degrees" << "seconds" << "1800";
    // p is half a turn, so 180 * 3600 = 648000 seconds of arc.
    QTest::newRow("p in seconds") << a << "p" << "radians" << "seconds" << "648000";

    // No number, or beyond what the result can hold: an empty result.
    QTest::newRow("letters") << d << "abc" << "miles" << "meters" << "";
    QTest::newRow("empty") << d << "" << "miles" << "meters" << "";
    // Only angles read p as pi. For a distance it is no number, so the result is empty.
    QTest::newRow("p is a letter here") << d << "p" << "miles" << "meters" << "";
    QTest::newRow("beyond single precision") << d << "1E+40" << "miles" << "microns" << "";
    // 1E+400 is beyond a double from the start, whereas 1E+308 in the next row can be read and
    // overflows only when multiplied by the microns in a mile.
    QTest::newRow("beyond double precision") << d << "1E+400" << "miles" << "miles" << "";
    QTest::newRow("double overflow") << d << "1E+308" << "miles" << "microns" << "";
    // 1E+300 * 3600 still fits a double, so here it is the single-precision limit of about 3.4E+38
    // that empties the result.
    QTest::newRow("angle beyond single") << a << "1E+300" << "degrees" << "seconds" << "";
}

void UnitsTest::convert()
{
    QFETCH(int, quantity);
    QFETCH(QString, input);
    QFETCH(QString, from);
    QFETCH(QString, to);

    const int fromTag = tagOf(quantity, from);
    const int toTag = tagOf(quantity, to);
    // Without this check a misspelt unit could go unnoticed in a row that expects an empty result,
    // because the conversion might fail for the wrong reason and still match.
    QVERIFY2(fromTag >= 0 && toTag >= 0, "unknown unit name in the test table");
    QTEST(UnitConversion::Convert(quantity, input, fromTag, toTag), "result");
}

// Calls the numeric functions directly, where results are doubles not yet cut to seven digits and
// a failure is a missing value instead of an empty text.
void UnitsTest::temperatureBeforeRounding()
{
    using UnitConversion::ConvertTemperature;
    QCOMPARE(ConvertTemperature(100, UnitTables::Fahrenheit, UnitTables::Celsius).value(),
             (100.0 - 32) * 5 / 9);
    QCOMPARE(ConvertTemperature(-40, UnitTables::Celsius, UnitTables::Fahrenheit).value(), -40.0);
    QCOMPARE(ConvertTemperature(0, UnitTables::Celsius, UnitTables::Kelvin).value(), 273.15);
    // Temperature has three units with indexes 0 to 2, so 3 as the source and -1 as the target are
    // both refused.
    QVERIFY(!ConvertTemperature(1, 3, UnitTables::Celsius));
    QVERIFY(!ConvertTemperature(1, UnitTables::Celsius, -1));
    QVERIFY(!UnitConversion::ConvertByFactor(UnitTables::Distance, 1, 28, 0));
}

KESTRIX_TEST_MAIN(UnitsTest);
#include "tst_units.moc"
