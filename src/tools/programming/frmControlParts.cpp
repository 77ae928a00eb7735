/*
 * Builds a font whose style hint guides the match when the family is missing.
 */
#include "frmControlParts.h"

namespace ControlParts {

QFont BinaryFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.6);
    return font;
}

} // namespace ControlParts
