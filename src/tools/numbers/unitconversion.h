#pragma once
// The computations of the unit converters: which window type converts which
// quantity, the content of the unit lists, and the conversion itself.
#include "tooltype.h"

#include <QString>
#include <optional>
#include <vector>

namespace UnitConversion {

struct Converter
{
    ToolType windowType;
    const char *caption;
    int quantity;
    bool fullListSwitch; // whether the "Show full list of units" box is shown
};

// The converter of a window type (17-21, 35-37); nothing for any other type.
std::optional<Converter> ConverterOf(int windowType);

struct ListEntry
{
    QString name;
    int tag; // the unit index
};

// The units of a quantity as the lists show them, named in the interface's
// language: the short or the full list, sorted by name without regard to
// case. Empty for an unknown quantity.
std::vector<ListEntry> UnitList(int quantity, bool fullList);

// Which entry of a freshly filled list to select: the one whose name equals
// the remembered name exactly; when none was remembered, the one tagged with
// the default unit; failing both, the first. -1 for an empty list.
int SelectedEntry(const std::vector<ListEntry> &list, const QString &rememberedName,
                  int defaultTag);

// Temperature formulas, through celsius.
std::optional<double> ConvertTemperature(double value, int fromUnit, int toUnit);

// value x factor(to) / factor(from), in that order; nothing for an unknown
// unit or a result that is not a finite number.
std::optional<double> ConvertByFactor(int quantity, double value, int fromUnit, int toUnit);

// The converter's whole result for an input text and the tags of the two
// selected units: the short number text of the converted value, or the empty
// text on any failure (no number, unknown unit, overflow, beyond single
// precision). Angles go through the angle value, so radians may be pi
// fractions.
QString Convert(int quantity, const QString &input, int fromUnit, int toUnit);

} // namespace UnitConversion
