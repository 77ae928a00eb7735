// A quantity with its unit, and the unit to convert it to: which converter,
// which units, which number, and the near misses.
#include "quantityreading.h"
#include "testmain.h"
#include "unittables.h"

#include <QTest>

using QuantityReading::Read;

namespace {

// Each table row gives Read a locale and a text, described turns the readings into plain
// sentences, and the whole list is compared, so the order of the readings counts as much as their
// content. An empty list is what a near miss must give. The remaining tests go round the table:
// one looks up the names of UnitTables through UnitsNamed, and one checks the length limit of
// Read.
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Germany(QLocale::German, QLocale::Germany);

// A null unit becomes "?", so a reading with a unit that is not in the tables fails as a readable
// mismatch instead of a crash.
QString unitName(int quantity, int index)
{
    const UnitTables::Unit *unit = UnitTables::UnitOf(quantity, index);
    return unit ? QString::fromLatin1(unit->name) : QStringLiteral("?");
}

// "Distance 12: kilometers to miles" for each reading, the likeliest first.
QStringList described(const std::vector<QuantityReading::Reading> &readings)
{
    // Indexed by r.quantity without a check, so the order here must follow the quantity numbers of
    // UnitTables. A quantity added or moved there needs the same change here.
    static const char *quantities[] = {"Time", "Mass", "Speed", "Distance",
                                       "Angle", "Cooking", "Volume", "Temperature"};
    QStringList out;
    // All values go into a single arg call, which fills the places in one pass, so a percent sign
    // inside a value is not taken for another place.
    for (const auto &r : readings)
        out << QStringLiteral("%1 %2: %3 to %4%5")
                   .arg(QLatin1String(quantities[r.quantity]), r.number,
                        unitName(r.quantity, r.fromUnit), unitName(r.quantity, r.toUnit),
                        r.targetGiven ? QString() : QStringLiteral(" (guessed)"));
    return out;
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end. Qt Test pairs quantities with
// quantities_data by name and runs it once for each row.
class QuantityReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void quantities_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("readings");
        const QLocale us = UnitedStates;
        // The text is decoded as UTF-8 because rows such as "212 °F" hold characters outside
        // ASCII.
        auto row = [&](const char *name, const QLocale &locale, const char *text,
                       QStringList readings) {
            QTest::newRow(name) << locale << QString::fromUtf8(text) << readings;
        };
        row("short form", us, "12 km", {"Distance 12: kilometers to miles (guessed)"});
        row("with target", us, "12 km in mi", {"Distance 12: kilometers to miles"});
        // The first "in" is the unit and the second the word before the target, so "in" can't be
        // dropped or split on blindly.
        row("inches as the source", us, "12 in in cm", {"Distance 12: inches to centimeters"});
        row("inches alone", us, "12 in", {"Distance 12: inches to centimeters (guessed)"});
        row("degree sign and letter", us, "212 °F", {"Temperature 212: fahrenheit to celsius (guessed)"});
        row("letters only, to", us, "212 F to C", {"Temperature 212: fahrenheit to celsius"});
        row("no blank", us, "212°F", {"Temperature 212: fahrenheit to celsius (guessed)"});
        row("negative", us, "-40 °C", {"Temperature -40: celsius to fahrenheit (guessed)"});
        row("angle sign", us, "90°", {"Angle 90: degrees to radians (guessed)"});
        row("radians", us, "1.5 rad", {"Angle 1.5: radians to degrees (guessed)"});
        row("speed", us, "60 mph", {"Speed 60: miles/hour to kilometers/hour (guessed)"});
        row("speed with slash", us, "100 km/h to mph", {"Speed 100: kilometers/hour to miles/hour"});
        row("per", us, "3 meters per second", {"Speed 3: meters/second to kilometers/hour (guessed)"});
        // A name that belongs to two quantities gives two readings, and this row fixes which comes
        // first.
        row("cups: cooking first", us, "3 cups",
            {"Cooking 3: cups to milliliters (guessed)", "Volume 3: cups to milliliters (guessed)"});
        row("ounces: mass first", us, "8 oz",
            {"Mass 8: ounces to grams (guessed)", "Volume 8: ounces to milliliters (guessed)"});
        // Without a target "8 oz" is a mass or a volume. Milliliters can't be the target of a
        // mass, so only the volume is left, and the target is no longer guessed.
        row("the target decides", us, "8 oz to ml", {"Volume 8: ounces to milliliters"});
        row("minutes: time first", us, "30 minutes",
            {"Time 30: minutes to hours (guessed)", "Angle 30: minutes to degrees (guessed)"});
        row("singular", us, "1 mile", {"Distance 1: miles to kilometers (guessed)"});
        row("british spelling", us, "5 kilometres", {"Distance 5: kilometers to miles (guessed)"});
        row("full-list unit", us, "10 knots", {"Speed 10: knots to kilometers/hour (guessed)"});
        row("full-list target", us, "1 mi in furlongs", {"Distance 1: miles to furlongs"});
        row("no counterpart: default target", us, "2 fortnights",
            {"Time 2: fortnights to seconds (guessed)"});
        // Meters would be converted to themselves with the default target, so feet are expected
        // instead.
        row("source is the default target", us, "2 meters", {"Distance 2: meters to feet (guessed)"});
        // The number is expected back as typed, "1E+3" and not "1000"; the comma of "3,5" below
        // stays in the same way.
        row("exponent", us, "1E+3 m", {"Distance 1E+3: meters to feet (guessed)"});
        row("any case", us, "12 KM", {"Distance 12: kilometers to miles (guessed)"});
        row("german decimal comma", Germany, "3,5 kg", {"Mass 3,5: kilograms to pounds (guessed)"});
        row("near miss: kmh", us, "12 kmh", {});
        row("near miss: no unit", us, "12", {});
        row("near miss: no number", us, "km", {});
        // Both units are known, but no quantity holds the two together, so there is nothing to
        // convert.
        row("near miss: units of two quantities", us, "12 km in kg", {});
        row("near miss: unknown target", us, "12 km in parsnips", {});
        row("near miss: two numbers", us, "12 18 km", {});
        row("near miss: words after", us, "12 km away", {});
    }

    void quantities()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(QStringList, readings);
        QCOMPARE(described(Read(text, locale)), readings);
    }

    // Every name of the converters' lists is known, also in the singular.
    void everyTableNameIsAUnit()
    {
        for (int quantity = 0; quantity < UnitTables::QuantityCount; ++quantity) {
            const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
            // fullLast is the index of the last unit, not a count, hence the <=.
            for (int i = 0; i <= q->fullLast; ++i) {
                const QString name = QString::fromLatin1(q->units[std::size_t(i)].name);
                // Upper case on purpose: the lookup must find a name whatever its case.
                const auto units = QuantityReading::UnitsNamed(name.toUpper());
                // The pair may stand anywhere in the result, since a name such as "cups" belongs
                // to more than one quantity.
                QVERIFY2(std::find(units.begin(), units.end(), std::pair{quantity, i}) != units.end(),
                         qPrintable(name));
            }
        }
        // These singulars are not the plural less an "s". The expected numbers are positions in
        // the unit tables, so a unit put in before one of them shifts its number here.
        QCOMPARE(QuantityReading::UnitsNamed(QStringLiteral("inch")).front(),
                 (std::pair{int(UnitTables::Distance), 0}));
        QCOMPARE(QuantityReading::UnitsNamed(QStringLiteral("century")).front(),
                 (std::pair{int(UnitTables::Time), 10}));
        QCOMPARE(QuantityReading::UnitsNamed(QStringLiteral("foot")).front(),
                 (std::pair{int(UnitTables::Distance), 1}));
        QVERIFY(QuantityReading::UnitsNamed(QStringLiteral("kmh")).empty());
    }

    void longTextIsNoQuantity()
    {
        // Digits and a known unit, so only the length, MaxLength + 3 characters, can make this
        // fail to read.
        QVERIFY(Read(QString(QuantityReading::MaxLength, u'1') + QStringLiteral(" km")).empty());
    }
};

KESTRIX_TEST_MAIN(QuantityReadingTest);
#include "tst_quantityreading.moc"
