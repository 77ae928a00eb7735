#include "unittables.h"

#include <array>

namespace UnitTables {

namespace {

// Base amount: one year of 365 days; a month is a twelfth of it.
constexpr Unit TimeUnits[] = {
    {"seconds", 31536000},
    {"minutes", 525600},
    {"hours", 8760},
    {"days", 365},
    {"weeks", 52.1428571},
    {"months", 12},
    {"years", 1},
    {"fortnights", 26.0714286},
    {"quarters", 4},
    {"decades", 0.1},
    {"centuries", 0.01},
    {"millenia", 0.001}, // spelled so in the list the users know
    {"milliseconds", 31536000000.0},
};

// Base amount: one short ton of 2000 pounds.
constexpr Unit MassUnits[] = {
    {"ounces", 32000},
    {"pounds", 2000},
    {"tons", 1},
    {"grams", 907184.74},
    {"kilograms", 907.18474},
    {"decigrams", 9071847.4},
    {"dekagrams", 90718.474},
    {"drams", 512000},
    {"hundredweight", 20},
    {"long tons", 0.8928571},
    {"metric tons", 0.90718474},
    {"troy ounces", 29166.6666667},
    {"pennyweight", 583333.3333333},
    {"metric pounds", 1814.36948},
    {"troy pounds", 2430.5555556},
    {"slugs", 62.1619001},
    {"stones", 142.8571429},
};

// Base amount: one metre per second.
constexpr Unit SpeedUnits[] = {
    {"meters/second", 1},
    {"kilometers/second", 0.001},
    {"kilometers/hour", 3.6},
    {"feet/second", 3.2808399},
    {"miles/second", 0.000621371192237334}, // 1 / 1609.344: the international mile
    {"miles/hour", 2.2369363},
    {"inches/second", 39.3700787},
    {"centimeters/second", 100},
    {"benz", 1},
    {"feet/hour", 11811.023622},
    {"furlongs/hour", 17.8954548},
    {"kilometers/day", 86.4},
    {"knots", 1.9438445},
    {"leagues/hour", 0.7456439},
    {"mach", 0.0029387},
    {"nautical miles/hour", 1.9438445},
    {"speed of light (in air)", 3.33664164689264E-09},
    {"speed of light (in vacuum)", 3.33564095198152E-09},
};

// Base amount: one mile. Furlongs, leagues and twips keep the values the
// converter has always used, not the textbook ones.
constexpr Unit DistanceUnits[] = {
    {"inches", 63360},
    {"feet", 5280},
    {"miles", 1},
    {"meters", 1609.344},
    {"kilometers", 1.609344},
    {"centimeters", 160934.4},
    {"millimeters", 1609344},
    {"yards", 1760},
    {"astronomical units", 1.07578001783471E-08},
    {"parsecs", 5.21552867350756E-14},
    {"light years", 1.70111428358425E-13},
    {"clicks", 1.609344},
    {"cubit", 3520},
    {"decimeters", 16093.44},
    {"dekameters", 160.9344},
    {"fathoms", 880},
    {"fingers", 14080},
    {"fists", 16093.44},
    {"football fields", 17.6},
    {"furlongs", 7.999984},
    {"hands", 15840},
    {"leagues", 0.3333327},
    {"microns", 1609344000},
    {"rods", 320},
    {"spans", 7040},
    {"stadiums", 8.6991568},
    {"steps", 2112},
    {"twips", 91237825.2735416},
};

// Converted through the angle value, not by factors.
constexpr Unit AngleUnits[] = {
    {"radians", 0}, {"degrees", 0}, {"grads", 0}, {"minutes", 0}, {"seconds", 0},
};

// Base amount: one cooking cup (a different cup from the volume table's), the
// US customary cup of 236.5882365 mL; its drop, dash, pinch and coffee spoon
// are the table's own fractions of a teaspoon.
constexpr Unit CookingUnits[] = {
    {"cups", 1},
    {"teaspoons", 48},
    {"tablespoons", 16},
    {"fluid ounces", 8},
    {"pints", 0.5},
    {"quarts", 0.25},
    {"liters", 0.2365882365}, // the US customary cup
    {"gallons", 0.0625},
    {"drops", 3648},            // 1/76 teaspoon, 48 teaspoons a cup
    {"dash", 768},              // 1/16 teaspoon
    {"pinch", 384},             // 1/8 teaspoon
    {"milliliters", 236.5882365}, // the US customary cup
    {"deciliters", 2.365882365},
    {"coffee spoons", 192},     // 1/4 teaspoon
};

// Base amount: one liter.
constexpr Unit VolumeUnits[] = {
    {"liters", 1},
    {"centiliters", 100},
    {"cups", 4.2267528},
    {"milliliters", 1000},
    {"ounces", 33.8140226},
    {"cubic centimeters", 1000},
    {"cubic feet", 0.0353146667214886}, // 1 / 28.316846592: the international foot
    {"cubic inches", 61.0237438},
    {"cubic meters", 0.001},
    {"cubic yards", 0.00130795061931439}, // 1 / 764.554857984
    {"metric cups", 4},
    {"deciliters", 10},
    {"dekaliters", 0.1},
    {"gallons (dry)", 0.2270207},
    {"gallons (liquid)", 0.2641721},
    {"pecks", 0.1135104},
    {"pints (dry)", 1.816166},
    {"pints (liquid)", 2.1133764},
    {"quarts (dry)", 0.908083},
    {"quarts (liquid)", 1.0566882},
    {"cords", 0.00027589583376163}, // 128 cubic feet
    {"cubic decimeters", 1},
    {"cubic dekameters", 0.000001},
};

// Converted by formula through celsius.
constexpr Unit TemperatureUnits[] = {
    {"celsius", 0}, {"fahrenheit", 0}, {"kelvin", 0},
};

template <std::size_t N>
constexpr qint16 lastOf(const Unit (&)[N])
{
    return qint16(N - 1);
}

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

const Quantity *QuantityOf(int number)
{
    if (number < 0 || number >= QuantityCount)
        return nullptr;
    return &Quantities[std::size_t(number)];
}

const Unit *UnitOf(int quantity, int index)
{
    const Quantity *q = QuantityOf(quantity);
    if (!q || index < 0 || std::size_t(index) >= q->units.size())
        return nullptr;
    return &q->units[std::size_t(index)];
}

} // namespace UnitTables
