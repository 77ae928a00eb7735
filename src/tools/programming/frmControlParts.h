#pragma once
// What the binary calculator and the binary selector share beyond the common
// controls.
#include <QFont>

namespace ControlParts {

// The face of the binary registers and of the selector's binary box: the
// designed "MS Sans Serif" at 9.6 points, or the system's sans serif where
// that face is missing.
QFont BinaryFont();

} // namespace ControlParts
