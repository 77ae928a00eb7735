#pragma once
// The component calculator's rules: X and Y components of a vector against
// its angle and radius, in six modes that each take two of the four as inputs.
#include <QString>
#include <QStringList>
#include <array>

class AngleValue;

namespace ComponentCalc {

// Indexes of the four value boxes.
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Angle = 2;
constexpr int Radius = 3;

constexpr int ModeCount = 6;

using Texts = std::array<QString, 4>;
using Flags = std::array<bool, 4>;

// The mode list, in mode order.
QStringList ModeNames();

// Which boxes are outputs in a mode (all false for an unknown mode).
Flags OutputFlags(int mode);

// The unit label's captions and their cycle rad -> deg -> grad -> rad.
QString FirstUnit(); // "rad"
QString NextUnit(const QString &unit);

// Sets the angle value from the angle box's text, read in the label's unit.
void SetAngle(AngleValue &angle, const QString &unit, const QString &text);

// The angle box's text after the label moved on to `unit`: the angle value's
// full-precision text in that unit ("rad" gives a pi fraction where it has one).
QString AngleText(const AngleValue &angle, const QString &unit);

// Computes the outputs of `mode` from the four box texts and the angle value
// (which a mode that computes an angle sets). Returns all four texts: inputs
// as given, outputs recomputed and cleaned up; every output is empty when the
// computation fails.
Texts Compute(int mode, const Texts &boxes, const QString &unit, AngleValue &angle);

// A result text that is practically a whole number becomes that whole number
// in plain digits ("3.231089E-15" -> "0", "1E+10" -> "10000000000"). Other
// texts are returned unchanged.
QString CleanUp(const QString &text);

} // namespace ComponentCalc
