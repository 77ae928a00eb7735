#pragma once
// One angle, given and read as text in radians, degrees and grads. An angle
// that is a simple fraction of a half turn is kept as an exact multiple of pi
// and its radians are written that way ("p/2", "3p/4", "2p"); the letter p (or
// P, or the sign pi itself) stands for pi.
#include <QString>

class AngleValue
{
public:
    // The pi of every conversion here: the double nearest to this 15-digit
    // number, not the full-precision one.
    static constexpr double Pi = 3.14159265358979;

    // A plain number, or a pi fraction such as "p/2", "1/2p", "3p/4", "2p/4"
    // (kept as typed, not reduced). Anything else gives the angle zero.
    void SetRadian(const QString &text);
    // The pi fraction when there is one, else the radians as a number.
    QString Radian() const;

    // A number; anything else gives the angle zero. Up to three decimals also
    // find the angle's pi fraction.
    void SetDegree(const QString &text);
    QString Degree() const;

    void SetGrad(const QString &text);
    QString Grad() const;

    // The factor s that turns x and y into the smallest whole pair in the ratio
    // x : y, or 0 (the search for an angle's pi fraction).
    static double FractionScale(double x, double y);

    // Radians as a number, never a pi fraction.
    QString RadianValue() const;

    // The held numbers, for callers that need more than the texts.
    double Radians() const { return m_radians; }
    double Numerator() const { return m_numerator; }
    double Denominator() const { return m_denominator; }
    double Degrees() const { return m_degrees; }
    double Grads() const { return m_grads; }

private:
    void clear();
    // Degrees or grads d, with `halfTurn` 180 or 200 of them in pi radians.
    void setFromHalfTurnUnit(double d, double halfTurn);

    double m_radians = 0;
    double m_numerator = 0;
    double m_denominator = 0;
    double m_degrees = 0;
    double m_grads = 0;
};
