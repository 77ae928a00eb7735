/*
 * Compute lets a Run work out one mode on a copy of the box texts, then cleans up or clears the
 * outputs. Inside a mode each result is rounded to its short text and read back, so the second
 * output builds on what the first box says. An input angle is taken from the AngleValue and not
 * from the angle box, so SetAngle has to bring the two in line before Compute is called.
 */
#include "componentcalc.h"

#include "anglevalue.h"
#include "numbertext.h"

#include <QCoreApplication>
#include <cfloat>
#include <cmath>
#include <optional>

namespace ComponentCalc {

namespace {

// These captions are also the keys that the unit functions and showAngle compare with, so
// translating them would turn every unit into radians.
const QString Rad = QStringLiteral("rad");
const QString Deg = QStringLiteral("deg");
const QString Grad = QStringLiteral("grad");

double signOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// One computation over the box texts. Every value written into a box is its
// short number text, and later steps go on with what the box then says.
class Run
{
public:
    // Holds references only: the boxes, the unit and the angle must outlive the run, and it
    // changes both the boxes and the angle in place.
    Run(Texts &boxes, const QString &unit, AngleValue &angle)
        : m_boxes(boxes), m_unit(unit), m_angle(angle)
    {
    }

    std::optional<double> read(int box) const { return NumberText::ReadNumber(m_boxes[box]); }

    // Gives back the rounded number, not v, so that later steps agree with the box. On failure the
    // box keeps its old text and the calling mode returns false.
    std::optional<double> write(int box, double v)
    {
        const QString text = NumberText::ShortNumberText(v);
        if (text.isEmpty()) // not finite, or beyond single precision
            return std::nullopt;
        m_boxes[box] = text;
        return NumberText::ReadNumber(text);
    }

    void empty(int box) { m_boxes[box].clear(); }

    // The angle value's radians; an angle that is no number counts as 0.
    double radians() const
    {
        return NumberText::ReadNumber(m_angle.RadianValue()).value_or(0);
    }

    // A computed angle goes into the angle value (finding its pi fraction)
    // and is shown in the label's unit.
    bool showAngle(double a)
    {
        // The angle value receives the long text and so keeps more digits than the box, which gets
        // the short one. For radians the box is filled from RadianValue, because Radian may give a
        // pi fraction and the text has to be read back as a number.
        m_angle.SetRadian(NumberText::LongNumberText(a));
        const QString text = m_unit == Deg    ? m_angle.Degree()
                             : m_unit == Grad ? m_angle.Grad()
                                              : m_angle.RadianValue();
        const auto shown = NumberText::ReadNumber(text);
        return shown && write(Angle, *shown);
    }

    // The angle of the point (x, y). Where x is 0 it is exactly +-pi/2 (or 0)
    // in the pi of the angle value; elsewhere the two-argument arctangent
    // puts it in the right quadrant.
    static double angleOf(double y, double x)
    {
        if (x == 0)
            return signOf(y) * (AngleValue::Pi / 2);
        return std::atan2(y, x);
    }

    // False means a missing input, a value that cannot be written or an unknown mode. Where the
    // inputs describe no point, the mode empties both outputs itself and returns true.
    bool mode(int m)
    {
        switch (m) {
        case 0: {
            const auto radius = read(Radius);
            if (!radius)
                return false;
            const double r = radians();
            // The && asks whether each write gave a value, not whether that value is nonzero, so a
            // component of 0 is no failure.
            return write(X, *radius * std::cos(r)) && write(Y, *radius * std::sin(r));
        }
        case 1: {
            const auto x = read(X);
            const auto y = read(Y);
            if (!x || !y)
                return false;
            // The signs of both components decide the quadrant: x = -3 and y = 4 give about 2.2143
            // rad and radius 5.
            return showAngle(angleOf(*y, *x)) && write(Radius, std::sqrt(*x * *x + *y * *y));
        }
        case 2: {
            const auto x = read(X);
            if (!x)
                return false;
            const double r = radians();
            if (std::cos(r) == 0) {
                empty(Radius);
                empty(Y);
                return true;
            }
            // The radius may come out negative: x = -3 at angle 0 gives radius -3, and Y then
            // follows from that signed radius.
            const auto radius = write(Radius, *x / std::cos(r));
            return radius && write(Y, *radius * std::sin(r));
        }
        case 3: {
            const auto x = read(X);
            const auto radius = read(Radius);
            if (!x || !radius)
                return false;
            // An X below the negative radius passes this test, but the root below is then not a
            // number, its write fails and Compute clears both outputs.
            if (*x > *radius) {
                empty(Y);
                empty(Angle);
                return true;
            }
            // The root is never negative, so the angle lies in the upper half: x = 3 with radius 5
            // gives y = 4 and about 0.9273 rad.
            const auto y = write(Y, std::sqrt(*radius * *radius - *x * *x));
            return y && showAngle(angleOf(*y, *x));
        }
        case 4: {
            const auto y = read(Y);
            if (!y)
                return false;
            const double r = radians();
            if (std::sin(r) == 0) {
                empty(Radius);
                empty(X);
                return true;
            }
            // For y = 2 at pi/6 this gives a radius of about 4, and X becomes about 3.4641.
            const auto radius = write(Radius, *y / std::sin(r));
            return radius && write(X, *radius * std::cos(r));
        }
        case 5: {
            const auto y = read(Y);
            const auto radius = read(Radius);
            if (!y || !radius)
                return false;
            if (*y > *radius) {
                empty(X);
                empty(Angle);
                return true;
            }
            // The angle lies in the right half here. With y equal to the radius, as in 5 and 5, x
            // is 0 and angleOf takes its exact pi/2 branch.
            const auto x = write(X, std::sqrt(*radius * *radius - *y * *y));
            return x && showAngle(angleOf(*y, *x));
        }
        default:
            return false;
        }
    }

private:
    Texts &m_boxes;
    const QString &m_unit;
    AngleValue &m_angle;
};

} // namespace

QStringList ModeNames()
{
    return {QCoreApplication::translate("ComponentCalc", "Polar to Rectangular"),
            QCoreApplication::translate("ComponentCalc", "Rectangular to Polar"),
            QCoreApplication::translate("ComponentCalc", "Calculate Y and R from X and A"),
            QCoreApplication::translate("ComponentCalc", "Calculate Y and A from X and R"),
            QCoreApplication::translate("ComponentCalc", "Calculate X and R from Y and A"),
            QCoreApplication::translate("ComponentCalc", "Calculate X and A from Y and R")};
}

// The flags stand in box order X, Y, Angle, Radius. The true ones must match the boxes that
// Run::mode writes, since Compute restores the others from its input.
Flags OutputFlags(int mode)
{
    switch (mode) {
    case 0: return {true, true, false, false};
    case 1: return {false, false, true, true};
    case 2: return {false, true, false, true};
    case 3: return {false, true, true, false};
    case 4: return {true, false, false, true};
    case 5: return {true, false, true, false};
    default: return {false, false, false, false};
    }
}

QString FirstUnit() { return Rad; }

// Grad and any unknown caption both lead back to rad.
QString NextUnit(const QString &unit)
{
    if (unit == Rad)
        return Deg;
    if (unit == Deg)
        return Grad;
    return Rad;
}

void SetAngle(AngleValue &angle, const QString &unit, const QString &text)
{
    if (unit == Deg)
        angle.SetDegree(text);
    else if (unit == Grad)
        angle.SetGrad(text);
    else
        angle.SetRadian(text);
}

// Unlike showAngle this uses Radian, so a pi fraction survives a change of unit. An unknown unit
// counts as radians, as in SetAngle.
QString AngleText(const AngleValue &angle, const QString &unit)
{
    if (unit == Deg)
        return angle.Degree();
    if (unit == Grad)
        return angle.Grad();
    return angle.Radian();
}

QString CleanUp(const QString &text)
{
    const auto v = NumberText::ReadNumber(text);
    // The limit also protects the cast to float below, whose result is undefined for a larger
    // value.
    if (!v || std::fabs(*v) > double(FLT_MAX))
        return text;
    const double whole = std::nearbyint(*v); // halves to even
    // The test looks at the single-precision value: 2.99999999 becomes 3 as a float and is written
    // "3", and 1E-10 is written "0", while 2.9999 stays as it is.
    if (std::fabs(double(float(*v)) - whole) < 1E-09)
        return NumberText::LongNumberText(whole);
    return text;
}

Texts Compute(int mode, const Texts &boxes, const QString &unit, AngleValue &angle)
{
    Texts out = boxes;
    const Flags outputs = OutputFlags(mode);
    Run run(out, unit, angle);
    const bool ok = run.mode(mode);
    for (int i = 0; i < 4; ++i) {
        if (!outputs[std::size_t(i)])
            continue;
        QString &text = out[std::size_t(i)];
        // A mode can fail after its first write, so every output is cleared and no half result
        // shows. An angle already stored in the angle value stays there.
        if (!ok)
            text.clear();
        else
            text = CleanUp(text);
    }
    // Inputs stay exactly as typed.
    for (int i = 0; i < 4; ++i)
        if (!outputs[std::size_t(i)])
            out[std::size_t(i)] = boxes[std::size_t(i)];
    return out;
}

} // namespace ComponentCalc
