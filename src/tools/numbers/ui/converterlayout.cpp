/*
 * Spreads a converter's boxes and lists over a new width, each step building on widths already
 * set.
 */
#include "converterlayout.h"

#include "twips.h"

namespace ConverterLayout {

void Apply(double innerWidth, QWidget *txtFrom, QWidget *cmbUnitFrom, QWidget *cmdCopy,
           QWidget *txtTo, QWidget *cmbUnitTo)
{
    // At left 120 and inner width 5568, 2784 - 180 gives 2604.
    Twips::SetWidth(txtFrom, innerWidth / 2 - 1.5 * Twips::Left(txtFrom));
    Twips::SetLeft(cmbUnitFrom, innerWidth / 2);
    Twips::SetWidth(cmbUnitFrom, Twips::Width(txtFrom));
    Twips::SetWidth(txtTo, Twips::Width(txtFrom) - Twips::Width(cmdCopy));
    Twips::SetWidth(cmbUnitTo, Twips::Width(cmbUnitFrom));
    Twips::SetLeft(cmbUnitTo, Twips::Left(cmbUnitFrom));
}

} // namespace ConverterLayout
