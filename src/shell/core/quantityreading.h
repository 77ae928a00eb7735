#pragma once
// Recognising a quantity with its unit in a text ("12 km", "212 °F",
// "3 cups", "90°", "1.5 rad", "60 mph"), with or without the unit to convert
// it to ("12 km in mi", "212 F to C"). Units are known by their names in the
// converters' lists, by their singular ("mile") and by the common short
// forms ("km", "mi", "ft", "in", "lb", "oz", "°C", "C", "F", "mph", "km/h").
// The number is read as the converters read it, in the user's locale.
#include "tooltype.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace QuantityReading {

struct Reading
{
    ToolType converter;    // the unit converter of the quantity
    int quantity = 0;      // the quantity number of the unit tables
    QString number;        // the number as written, trimmed
    int fromUnit = 0;      // unit indexes in the quantity's table
    int toUnit = 0;
    bool targetGiven = false; // the text named the unit to convert to
};

// The readings of the text, the likeliest first: a unit that several
// quantities know ("cups", "ounces", "liters", "minutes") gives one reading
// for each of them, unless the target unit decides. Without a target, the
// target is the unit's usual counterpart (kilometers to miles, fahrenheit to
// celsius), else the converter's default. Empty when the text is no
// quantity; texts longer than MaxLength are none.
std::vector<Reading> Read(const QString &text, const QLocale &locale = QLocale());

constexpr qsizetype MaxLength = 100;

// The unit indexes that a unit text stands for, as (quantity, index) pairs,
// the likeliest first; empty when it is no unit. The text is compared
// without regard to case and blanks.
std::vector<std::pair<int, int>> UnitsNamed(const QString &unitText);

} // namespace QuantityReading
