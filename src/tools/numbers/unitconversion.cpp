/*
 * Turns a typed text and two unit indexes into the text of the converted value. Convert routes by
 * quantity: angles keep their text and go through convertAngle, while other quantities are read as
 * a number first and then use either the celsius formulas or the table factors. A failure travels
 * up as an empty optional and ends as an empty string. The remaining functions supply the quantity
 * of a window, its sorted unit list and the row to select; the tag in a list entry is the unit
 * index that the conversions expect.
 */
#include "unitconversion.h"

#include "anglevalue.h"
#include "numbertext.h"
#include "unittables.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace UnitConversion {

namespace {

// Rows are searched by window type, so their order is free. The last flag is false for angles and
// temperature, whose short and full lists hold the same units.
constexpr std::array<Converter, 8> Converters = {{
    {ToolType::Speed, QT_TRANSLATE_NOOP("UnitConversion", "Speed Converter"), UnitTables::Speed, true},
    {ToolType::Distance, QT_TRANSLATE_NOOP("UnitConversion", "Distance Converter"), UnitTables::Distance, true},
    {ToolType::Mass, QT_TRANSLATE_NOOP("UnitConversion", "Mass Converter"), UnitTables::Mass, true},
    {ToolType::Time, QT_TRANSLATE_NOOP("UnitConversion", "Time Converter"), UnitTables::Time, true},
    {ToolType::Angles, QT_TRANSLATE_NOOP("UnitConversion", "Angle Converter"), UnitTables::Angle, false},
    {ToolType::Cooking, QT_TRANSLATE_NOOP("UnitConversion", "Cooking Measurements"), UnitTables::Cooking, true},
    {ToolType::Volume, QT_TRANSLATE_NOOP("UnitConversion", "Volume Converter"), UnitTables::Volume, true},
    {ToolType::Temperature, QT_TRANSLATE_NOOP("UnitConversion", "Temperature Converter"), UnitTables::Temperature, false},
}};

std::optional<double> finite(double v)
{
    // An overflow to infinity or a NaN becomes no value, so callers need no test of their own.
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Angles: the source text sets an angle value, the target is read from it.
std::optional<double> convertAngle(const QString &input, int fromUnit, int toUnit)
{
    AngleValue angle;
    switch (fromUnit) {
    case UnitTables::Radians:
        angle.SetRadian(input);
        break;
    case UnitTables::Degrees:
        angle.SetDegree(input);
        break;
    case UnitTables::Grads:
        angle.SetGrad(input);
        break;
    case UnitTables::Minutes:
    case UnitTables::Seconds: {
        // Minutes and seconds are brought to degrees first: 90 minutes become 90 / 60 = 1.5, and
        // 5400 seconds become 5400 / 3600 = 1.5. The setter takes text, hence the way back through
        // LongNumberText.
        const auto v = NumberText::ReadNumber(input);
        if (!v)
            return std::nullopt;
        const double perDegree = fromUnit == UnitTables::Minutes ? 60 : 3600;
        angle.SetDegree(NumberText::LongNumberText(*v / perDegree));
        break;
    }
    default:
        return std::nullopt;
    }

    std::optional<double> r;
    switch (toUnit) {
    case UnitTables::Radians:
        return NumberText::ReadNumber(angle.RadianValue());
    case UnitTables::Degrees:
        return NumberText::ReadNumber(angle.Degree());
    case UnitTables::Grads:
        return NumberText::ReadNumber(angle.Grad());
    case UnitTables::Minutes:
        // Minutes are derived from the degree text: 1.5 degrees give 90.
        r = NumberText::ReadNumber(angle.Degree());
        return r ? finite(*r * 60) : std::nullopt;
    case UnitTables::Seconds:
        r = NumberText::ReadNumber(angle.Degree());
        return r ? finite(*r * 3600) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Converter> ConverterOf(int windowType)
{
    for (const Converter &c : Converters)
        if (TypeNumber(c.windowType) == windowType)
            return c;
    return std::nullopt;
}

std::vector<ListEntry> UnitList(int quantity, bool fullList)
{
    std::vector<ListEntry> list;
    const UnitTables::Quantity *q = UnitTables::QuantityOf(quantity);
    if (!q)
        return list;
    // An inclusive index: 6 for the short time list gives seven entries, seconds to years.
    const int last = fullList ? q->fullLast : q->shortLast;
    for (int i = 0; i <= last; ++i)
        list.push_back({UnitTables::ShownName(quantity, i), i});
    // After sorting, a row number no longer equals the unit index, so callers must use the tag.
    // Names that differ only in case keep their table order.
    std::stable_sort(list.begin(), list.end(), [](const ListEntry &a, const ListEntry &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return list;
}

int SelectedEntry(const std::vector<ListEntry> &list, const QString &rememberedName,
                  int defaultTag)
{
    if (list.empty())
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The default unit counts only when no name is remembered. A remembered name that this
        // list lacks, such as a unit of the full list while the short one is shown, ends at row 0
        // instead.
        const bool match = rememberedName.isEmpty() ? list[i].tag == defaultTag
                                                    : list[i].name == rememberedName;
        if (match)
            return int(i);
    }
    return 0;
}

std::optional<double> ConvertTemperature(double value, int fromUnit, int toUnit)
{
    double c = 0;
    switch (fromUnit) {
    case UnitTables::Celsius:
        c = value;
        break;
    case UnitTables::Fahrenheit:
        // For example, 212 fahrenheit is (212 - 32) * 5 / 9 = 100 celsius, which the second switch
        // turns into 373.15 kelvin.
        c = (value - 32) * 5 / 9;
        break;
    case UnitTables::Kelvin:
        c = value - 273.15;
        break;
    default:
        return std::nullopt;
    }
    switch (toUnit) {
    case UnitTables::Celsius:
        return finite(c);
    case UnitTables::Fahrenheit:
        return finite(c * 9 / 5 + 32);
    case UnitTables::Kelvin:
        return finite(c + 273.15);
    default:
        return std::nullopt;
    }
}

std::optional<double> ConvertByFactor(int quantity, double value, int fromUnit, int toUnit)
{
    const UnitTables::Unit *from = UnitTables::UnitOf(quantity, fromUnit);
    const UnitTables::Unit *to = UnitTables::UnitOf(quantity, toUnit);
    // Angle and temperature units carry factor 0, so they stop here instead of dividing by zero.
    if (!from || !to || from->factor == 0)
        return std::nullopt;
    // Factors count units per base amount, so the target's goes on top: 2 miles in feet are 2 *
    // 5280 / 1 = 10560.
    return finite(value * to->factor / from->factor);
}

QString Convert(int quantity, const QString &input, int fromUnit, int toUnit)
{
    std::optional<double> r;
    if (quantity == UnitTables::Angle) {
        // The text is passed on unread, so that a pi fraction reaches the angle value as typed.
        r = convertAngle(input, fromUnit, toUnit);
    } else if (const auto v = NumberText::ReadNumber(input)) {
        if (quantity == UnitTables::Temperature)
            r = ConvertTemperature(*v, fromUnit, toUnit);
        else
            r = ConvertByFactor(quantity, *v, fromUnit, toUnit);
    }
    // The short number text is empty beyond single precision.
    return r ? NumberText::ShortNumberText(*r) : QString();
}

} // namespace UnitConversion
