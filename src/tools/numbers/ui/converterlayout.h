#pragma once
// The resize steps shared by the unit and base converters: a value box and its
// list on the left and right half, the result box below the value box.
class QWidget;

namespace ConverterLayout {

void Apply(double innerWidth, QWidget *txtFrom, QWidget *cmbUnitFrom, QWidget *cmdCopy,
           QWidget *txtTo, QWidget *cmbUnitTo);

} // namespace ConverterLayout
