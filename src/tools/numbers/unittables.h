#pragma once
// The fixed unit tables of the unit converters: per quantity its unit names,
// conversion factors, default units and the extent of the short and full list.
#include <QString>
#include <optional>
#include <span>

namespace UnitTables {

// Quantity numbers.
constexpr int Time = 0;
constexpr int Mass = 1;
constexpr int Speed = 2;
constexpr int Distance = 3;
constexpr int Angle = 4;
constexpr int Cooking = 5;
constexpr int Volume = 6;
constexpr int Temperature = 7;
constexpr int QuantityCount = 8;

// Room the tables are laid out for: quantities 0..10, unit indexes 0..100.
constexpr int MaxQuantity = 10;
constexpr int MaxUnitIndex = 100;

struct Unit
{
    const char *name;
    // How many of this unit make one base amount of the quantity. Angle and
    // temperature units carry 0: they are converted otherwise.
    double factor;
};

struct Quantity
{
    int number;
    std::span<const Unit> units; // indexed by unit index
    qint16 defaultSource;
    qint16 defaultTarget;
    qint16 shortLast; // the short list holds units 0..shortLast
    qint16 fullLast;  // the full list holds units 0..fullLast
};

// The quantity with this number; nothing outside 0..7.
const Quantity *QuantityOf(int number);

// A unit of a quantity; nothing for an index it does not have.
const Unit *UnitOf(int quantity, int index);

// A unit's name as the interface shows it, in its language; the table's
// English names are the ones typed and matched. Empty for no such unit.
QString ShownName(int quantity, int index);

// Temperature units (quantity 7).
constexpr int Celsius = 0;
constexpr int Fahrenheit = 1;
constexpr int Kelvin = 2;

// Angle units (quantity 4).
constexpr int Radians = 0;
constexpr int Degrees = 1;
constexpr int Grads = 2;
constexpr int Minutes = 3;
constexpr int Seconds = 4;

} // namespace UnitTables
