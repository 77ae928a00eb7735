#pragma once
// What the colour window's three pages show for one choice: the named colour,
// the safe colour and the exact mix, kept in step whichever of them was chosen.
#include "colortable.h"

#include <QString>

namespace ColorTable {

struct Selection
{
    int named = 0; // index in the named table
    int safe = 0;  // index in the safe palette
    Components exact;

    QString name; // as stored, trailing blank included
    QString namedCode;
    QString namedDecimal;
    QString safeCode;
    QString safeDecimal;
    QString exactCode;
    QString exactDecimal;

    friend bool operator==(const Selection &, const Selection &) = default;
};

// A named colour picked: that very entry stays selected (also "Cyan", which
// shares its code with "Aqua"), the safe colour is the nearest to it and the
// mix is its own. An index outside the table picks entry 0.
Selection FromNamed(int index);

// A safe colour picked: the named colour is the nearest to it and the mix is
// its own. An index outside the palette picks entry 0.
Selection FromSafe(int index);

// A mix set: the named and safe colours are the nearest to it. Components
// outside 0 to 255 are taken as the nearest end.
Selection FromComponents(Components exact);

} // namespace ColorTable
