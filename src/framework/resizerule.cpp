/*
 * Sets widths from top to bottom, because a box may copy the one above it.
 */
#include "resizerule.h"

#include "twips.h"

#include <QWidget>

namespace ResizeRule {

void Apply(double innerWidth, QWidget *mainInput, std::initializer_list<Box> column)
{
    // An input at 120 within 4800 becomes 4800 - 2 * 120 = 4560 wide.
    Twips::SetWidth(mainInput, innerWidth - 2 * Twips::Left(mainInput));
    const double inputWidth = Twips::Width(mainInput);
    QWidget *above = mainInput;
    for (const Box &entry : column) {
        if (entry.copyButton)
            Twips::SetWidth(entry.box, inputWidth - Twips::Width(entry.copyButton));
        else
            Twips::SetWidth(entry.box, Twips::Width(above));
        above = entry.box;
    }
}

} // namespace ResizeRule
