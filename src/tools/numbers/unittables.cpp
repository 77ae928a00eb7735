/*
 * Holds the constant unit tables and looks units up by quantity number and unit index. Each
 * quantity row ties a table to its default units and list extents; QuantityOf finds the row,
 * UnitOf goes through it to one unit, and ShownName goes through UnitOf to a translated name.
 * Positions carry the meaning: defaults, list extents and the named angle and temperature
 * constants are all indexes into these arrays, so a unit inserted in the middle would shift them,
 * while one appended at the end only lengthens the full list of a table that has a longer full
 * list. The tables are never modified, so lookups need no set-up call.
 */
#include "unittables.h"

#include <QCoreApplication>

#include <array>

namespace UnitTables {

namespace {

// Base amount: one year of 365 days; a month is a twelfth of it.
constexpr Unit TimeUnits[] = {
    {QT_TRANSLATE_NOOP("TimeUnits", "seconds"), 31536000},
    {QT_TRANSLATE_NOOP("TimeUnits", "minutes"), 525600},
    {QT_TRANSLATE_NOOP("TimeUnits", "hours"), 8760},
    {QT_TRANSLATE_NOOP("TimeUnits", "days"), 365},
    {QT_TRANSLATE_NOOP("TimeUnits", "weeks"), 52.1428571},
    {QT_TRANSLATE_NOOP("TimeUnits", "months"), 12},
    {QT_TRANSLATE_NOOP("TimeUnits", "years"), 1},
    {QT_TRANSLATE_NOOP("TimeUnits", "fortnights"), 26.0714286},
    {QT_TRANSLATE_NOOP("TimeUnits", "quarters"), 4},
    {QT_TRANSLATE_NOOP("TimeUnits", "decades"), 0.1},
    {QT_TRANSLATE_NOOP("TimeUnits", "centuries"), 0.01},
    {QT_TRANSLATE_NOOP("TimeUnits", "millenia"), 0.001}, // spelled so in the list the users know
    {QT_TRANSLATE_NOOP("TimeUnits", "milliseconds"), 31536000000.0},
};

// Base amount: one short ton of 2000 pounds.
constexpr Unit MassUnits[] = {
    {QT_TRANSLATE_NOOP("MassUnits", "ounces"), 32000},
    {QT_TRANSLATE_NOOP("MassUnits", "pounds"), 2000},
    {QT_TRANSLATE_NOOP("MassUnits", "tons"), 1},
    {QT_TRANSLATE_NOOP("MassUnits", "grams"), 907184.74},
    {QT_TRANSLATE_NOOP("MassUnits", "kilograms"), 907.18474},
    {QT_TRANSLATE_NOOP("MassUnits", "decigrams"), 9071847.4},
    {QT_TRANSLATE_NOOP("MassUnits", "dekagrams"), 90718.474},
    {QT_TRANSLATE_NOOP("MassUnits", "drams"), 512000},
    {QT_TRANSLATE_NOOP("MassUnits", "hundredweight"), 20},
    {QT_TRANSLATE_NOOP("MassUnits", "long tons"), 0.8928571},
    {QT_TRANSLATE_NOOP("MassUnits", "metric tons"), 0.90718474},
    {QT_TRANSLATE_NOOP("MassUnits", "troy ounces"), 29166.6666667},
    {QT_TRANSLATE_NOOP("MassUnits", "pennyweight"), 583333.3333333},
    {QT_TRANSLATE_NOOP("MassUnits", "metric pounds"), 1814.36948},
    {QT_TRANSLATE_NOOP("MassUnits", "troy pounds"), 2430.5555556},
    {QT_TRANSLATE_NOOP("MassUnits", "slugs"), 62.1619001},
    {QT_TRANSLATE_NOOP("MassUnits", "stones"), 142.8571429},
};

// Base amount: one metre per second.
constexpr Unit SpeedUnits[] = {
    {QT_TRANSLATE_NOOP("SpeedUnits", "meters/second"), 1},
    {QT_TRANSLATE_NOOP("SpeedUnits", "kilometers/second"), 0.001},
    {QT_TRANSLATE_NOOP("SpeedUnits", "kilometers/hour"), 3.6},
    {QT_TRANSLATE_NOOP("SpeedUnits", "feet/second"), 3.2808399},
    {QT_TRANSLATE_NOOP("SpeedUnits", "miles/second"), 0.000621371192237334}, // 1 / 1609.344: the international mile
    {QT_TRANSLATE_NOOP("SpeedUnits", "miles/hour"), 2.2369363},
    {QT_TRANSLATE_NOOP("SpeedUnits", "inches/second"), 39.3700787},
    {QT_TRANSLATE_NOOP("SpeedUnits", "centimeters/second"), 100},
    {QT_TRANSLATE_NOOP("SpeedUnits", "benz"), 1},
    {QT_TRANSLATE_NOOP("SpeedUnits", "feet/hour"), 11811.023622},
    {QT_TRANSLATE_NOOP("SpeedUnits", "furlongs/hour"), 17.8954548},
    {QT_TRANSLATE_NOOP("SpeedUnits", "kilometers/day"), 86.4},
    {QT_TRANSLATE_NOOP("SpeedUnits", "knots"), 1.9438445},
    {QT_TRANSLATE_NOOP("SpeedUnits", "leagues/hour"), 0.7456439},
    {QT_TRANSLATE_NOOP("SpeedUnits", "mach"), 0.0029387},
    {QT_TRANSLATE_NOOP("SpeedUnits", "nautical miles/hour"), 1.9438445},
    {QT_TRANSLATE_NOOP("SpeedUnits", "speed of light (in air)"), 3.33664164689264E-09},
    {QT_TRANSLATE_NOOP("SpeedUnits", "speed of light (in vacuum)"), 3.33564095198152E-09},
};

// Base amount: one mile. Furlongs, leagues and twips keep the values the
// converter has always used, not the textbook ones.
constexpr Unit DistanceUnits[] = {
    {QT_TRANSLATE_NOOP("DistanceUnits", "inches"), 63360},
    {QT_TRANSLATE_NOOP("DistanceUnits", "feet"), 5280},
    {QT_TRANSLATE_NOOP("DistanceUnits", "miles"), 1},
    {QT_TRANSLATE_NOOP("DistanceUnits", "meters"), 1609.344},
    {QT_TRANSLATE_NOOP("DistanceUnits", "kilometers"), 1.609344},
    {QT_TRANSLATE_NOOP("DistanceUnits", "centimeters"), 160934.4},
    {QT_TRANSLATE_NOOP("DistanceUnits", "millimeters"), 1609344},
    {QT_TRANSLATE_NOOP("DistanceUnits", "yards"), 1760},
    {QT_TRANSLATE_NOOP("DistanceUnits", "astronomical units"), 1.07578001783471E-08},
    {QT_TRANSLATE_NOOP("DistanceUnits", "parsecs"), 5.21552867350756E-14},
    {QT_TRANSLATE_NOOP("DistanceUnits", "light years"), 1.70111428358425E-13},
    {QT_TRANSLATE_NOOP("DistanceUnits", "clicks"), 1.609344},
    {QT_TRANSLATE_NOOP("DistanceUnits", "cubit"), 3520},
    {QT_TRANSLATE_NOOP("DistanceUnits", "decimeters"), 16093.44},
    {QT_TRANSLATE_NOOP("DistanceUnits", "dekameters"), 160.9344},
    {QT_TRANSLATE_NOOP("DistanceUnits", "fathoms"), 880},
    {QT_TRANSLATE_NOOP("DistanceUnits", "fingers"), 14080},
    {QT_TRANSLATE_NOOP("DistanceUnits", "fists"), 16093.44},
    {QT_TRANSLATE_NOOP("DistanceUnits", "football fields"), 17.6},
    {QT_TRANSLATE_NOOP("DistanceUnits", "furlongs"), 7.999984},
    {QT_TRANSLATE_NOOP("DistanceUnits", "hands"), 15840},
    {QT_TRANSLATE_NOOP("DistanceUnits", "leagues"), 0.3333327},
    {QT_TRANSLATE_NOOP("DistanceUnits", "microns"), 1609344000},
    {QT_TRANSLATE_NOOP("DistanceUnits", "rods"), 320},
    {QT_TRANSLATE_NOOP("DistanceUnits", "spans"), 7040},
    {QT_TRANSLATE_NOOP("DistanceUnits", "stadiums"), 8.6991568},
    {QT_TRANSLATE_NOOP("DistanceUnits", "steps"), 2112},
    {QT_TRANSLATE_NOOP("DistanceUnits", "twips"), 91237825.2735416},
};

// Converted through the angle value, not by factors.
constexpr Unit AngleUnits[] = {
    {QT_TRANSLATE_NOOP("AngleUnits", "radians"), 0},
    {QT_TRANSLATE_NOOP("AngleUnits", "degrees"), 0},
    {QT_TRANSLATE_NOOP("AngleUnits", "grads"), 0},
    {QT_TRANSLATE_NOOP("AngleUnits", "minutes"), 0},
    {QT_TRANSLATE_NOOP("AngleUnits", "seconds"), 0},
};

// Base amount: one cooking cup (a different cup from the volume table's), the
// US customary cup of 236.5882365 mL; its drop, dash, pinch and coffee spoon
// are the table's own fractions of a teaspoon.
constexpr Unit CookingUnits[] = {
    {QT_TRANSLATE_NOOP("CookingUnits", "cups"), 1},
    {QT_TRANSLATE_NOOP("CookingUnits", "teaspoons"), 48},
    {QT_TRANSLATE_NOOP("CookingUnits", "tablespoons"), 16},
    {QT_TRANSLATE_NOOP("CookingUnits", "fluid ounces"), 8},
    {QT_TRANSLATE_NOOP("CookingUnits", "pints"), 0.5},
    {QT_TRANSLATE_NOOP("CookingUnits", "quarts"), 0.25},
    {QT_TRANSLATE_NOOP("CookingUnits", "liters"), 0.2365882365}, // the US customary cup
    {QT_TRANSLATE_NOOP("CookingUnits", "gallons"), 0.0625},
    {QT_TRANSLATE_NOOP("CookingUnits", "drops"), 3648},            // 1/76 teaspoon, 48 teaspoons a cup
    {QT_TRANSLATE_NOOP("CookingUnits", "dash"), 768},              // 1/16 teaspoon
    {QT_TRANSLATE_NOOP("CookingUnits", "pinch"), 384},             // 1/8 teaspoon
    {QT_TRANSLATE_NOOP("CookingUnits", "milliliters"), 236.5882365}, // the US customary cup
    {QT_TRANSLATE_NOOP("CookingUnits", "deciliters"), 2.365882365},
    {QT_TRANSLATE_NOOP("CookingUnits", "coffee spoons"), 192},     // 1/4 teaspoon
};

// Base amount: one liter.
constexpr Unit VolumeUnits[] = {
    {QT_TRANSLATE_NOOP("VolumeUnits", "liters"), 1},
    {QT_TRANSLATE_NOOP("VolumeUnits", "centiliters"), 100},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cups"), 4.2267528},
    {QT_TRANSLATE_NOOP("VolumeUnits", "milliliters"), 1000},
    {QT_TRANSLATE_NOOP("VolumeUnits", "ounces"), 33.8140226},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic centimeters"), 1000},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic feet"), 0.0353146667214886}, // 1 / 28.316846592: the international foot
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic inches"), 61.0237438},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic meters"), 0.001},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic yards"), 0.00130795061931439}, // 1 / 764.554857984
    {QT_TRANSLATE_NOOP("VolumeUnits", "metric cups"), 4},
    {QT_TRANSLATE_NOOP("VolumeUnits", "deciliters"), 10},
    {QT_TRANSLATE_NOOP("VolumeUnits", "dekaliters"), 0.1},
    {QT_TRANSLATE_NOOP("VolumeUnits", "gallons (dry)"), 0.2270207},
    {QT_TRANSLATE_NOOP("VolumeUnits", "gallons (liquid)"), 0.2641721},
    {QT_TRANSLATE_NOOP("VolumeUnits", "pecks"), 0.1135104},
    {QT_TRANSLATE_NOOP("VolumeUnits", "pints (dry)"), 1.816166},
    {QT_TRANSLATE_NOOP("VolumeUnits", "pints (liquid)"), 2.1133764},
    {QT_TRANSLATE_NOOP("VolumeUnits", "quarts (dry)"), 0.908083},
    {QT_TRANSLATE_NOOP("VolumeUnits", "quarts (liquid)"), 1.0566882},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cords"), 0.00027589583376163}, // 128 cubic feet
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic decimeters"), 1},
    {QT_TRANSLATE_NOOP("VolumeUnits", "cubic dekameters"), 0.000001},
};

// Converted by formula through celsius.
constexpr Unit TemperatureUnits[] = {
    {QT_TRANSLATE_NOOP("TemperatureUnits", "celsius"), 0},
    {QT_TRANSLATE_NOOP("TemperatureUnits", "fahrenheit"), 0},
    {QT_TRANSLATE_NOOP("TemperatureUnits", "kelvin"), 0},
};

// Gives the index of a table's final unit, with the length N deduced from the array itself, so the
// full list grows with its table. TimeUnits has 13 entries and gives 12; TemperatureUnits has 3
// and gives 2. The parameter is a reference to an array because a plain pointer would have lost
// the length.
template <std::size_t N>
constexpr qint16 lastOf(const Unit (&)[N])
{
    // The explicit cast is needed because N - 1 is a std::size_t, while the list extents are
    // stored as qint16.
    return qint16(N - 1);
}

// The rows must stand in the order of the quantity numbers, because QuantityOf picks by position
// and does not compare the number field. After the table come the default source, the default
// target, and the last index of the short and of the full list. The time row therefore starts with
// hours (2) to seconds (0), shows units 0 to 6 in the short list and 0 to 12 in the full one. For
// angles and temperature both extents are equal. The spans only refer to the arrays above, which
// live as long as the program.
const std::array<Quantity, QuantityCount> Quantities = {{
    {Time, TimeUnits, 2, 0, 6, lastOf(TimeUnits)},
    {Mass, MassUnits, 1, 4, 4, lastOf(MassUnits)},
    {Speed, SpeedUnits, 3, 0, 7, lastOf(SpeedUnits)},
    {Distance, DistanceUnits, 2, 3, 7, lastOf(DistanceUnits)},
    {Angle, AngleUnits, 0, 1, 4, lastOf(AngleUnits)},
    {Cooking, CookingUnits, 1, 0, 7, lastOf(CookingUnits)},
    {Volume, VolumeUnits, 4, 0, 5, lastOf(VolumeUnits)},
    {Temperature, TemperatureUnits, 1, 0, 2, lastOf(TemperatureUnits)},
}};

} // namespace

// The pointer leads into the constant array, so it stays valid for the whole run and the caller
// must not delete it. Numbers 8 to 10 give null although MaxQuantity is 10, since the bound here
// is the count of rows.
const Quantity *QuantityOf(int number)
{
    // Both ends are tested before the cast to an unsigned index; without the lower test, -1 would
    // turn into a huge position and read outside the array.
    if (number < 0 || number >= QuantityCount)
        return nullptr;
    return &Quantities[std::size_t(number)];
}

// Looks in the whole table, not just in the short list: UnitOf(Time, 12) finds milliseconds even
// though the short time list ends at index 6. Callers must test the pointer, because an unknown
// quantity and an unknown index both give null.
const Unit *UnitOf(int quantity, int index)
{
    const Quantity *q = QuantityOf(quantity);
    // The null test has to come first, since the size is read through q. The valid indexes end one
    // below the size: temperature has 3 units, so 2 is kelvin and 3 gives null.
    if (!q || index < 0 || std::size_t(index) >= q->units.size())
        return nullptr;
    return &q->units[std::size_t(index)];
}

// The tables store untranslated names, as QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and leaves it unchanged. The lookup happens here on each call, so the result
// follows the translators installed at that moment, and the English name comes back when there is
// no translation. The context names must be kept in quantity order and spelled as in the tables'
// marks; otherwise the lookup would search the wrong context.
QString ShownName(int quantity, int index)
{
    // Each table is a context of its own: the minutes of time are not those
    // of an angle.
    static const char *const contexts[QuantityCount] = {"TimeUnits",  "MassUnits",    "SpeedUnits",
                                                         "DistanceUnits", "AngleUnits", "CookingUnits",
                                                         "VolumeUnits", "TemperatureUnits"};
    // Checks the quantity as well as the index, and so also guards the contexts array in the next
    // step.
    const Unit *unit = UnitOf(quantity, index);
    // The context is read only once a unit was found, which means that quantity is within 0 to 7.
    // Index 1 of time and index 3 of angles are both "minutes", but they are looked up under
    // "TimeUnits" and "AngleUnits" and can be translated differently.
    return unit ? QCoreApplication::translate(contexts[quantity], unit->name) : QString();
}

} // namespace UnitTables
