#include "anglevalue.h"

#include "integertools.h"
#include "numbertext.h"
#include "symboltext.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// The value of a text that is a number in the user's locale. Read strictly,
// so that "1,000" is a thousand and a decimal comma is understood; the angle's
// own texts (which it writes in the user's locale) read back unchanged.
std::optional<double> numberOf(const QString &text)
{
    return NumberText::ReadNumber(text);
}

bool isPiLetter(QChar c)
{
    return c == u'p' || c == u'P' || c == QChar(SymbolText::Pi);
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}


// Whole once written with 15 significant digits: 0.1 * 10 (1.0000000000000002
// or so) counts as whole, 45.5 does not.
bool wholeAt15Digits(double v)
{
    const QLocale c = QLocale::c();
    const auto rounded = NumberText::ReadNumber(NumberText::LongNumberText(v, c), c);
    return rounded && std::floor(*rounded) == *rounded;
}

// Above this a number rounds beyond the 32-bit range.
constexpr double Int32Limit = 2147483647.5;

} // namespace

double AngleValue::FractionScale(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0;

    double s = 1;
    while (!wholeAt15Digits(x) || !wholeAt15Digits(y)) {
        x *= 10;
        y *= 10;
        s *= 10;
        // More than three decimals: no fraction, however long it would go on.
        if (s > 1000)
            return 0;
    }

    if (x == 0 || y == 0)
        return s;
    if (x < 0 || y < 0 || x >= Int32Limit || y >= Int32Limit)
        return 0;

    for (;;) {
        // Halves to even, as the rounding of the fraction search always was.
        const double rx = std::nearbyint(x);
        const double ry = std::nearbyint(y);
        // The search used to find no divisor for a number below 1; such a pair
        // has no whole form, so there is no scale. (GreatestCommonDivisor now
        // answers those arguments mathematically and cannot be asked.)
        if (rx < 1 || ry < 1)
            return 0;
        const qint32 g = IntegerTools::GreatestCommonDivisor(qint32(rx), qint32(ry));
        if (g <= 1)
            break;
        x /= g;
        y /= g;
        s /= g;
    }
    return s;
}

void AngleValue::clear()
{
    m_radians = m_numerator = m_denominator = m_degrees = m_grads = 0;
}

void AngleValue::setFromHalfTurnUnit(double d, double halfTurn)
{
    const double s = FractionScale(d, halfTurn);
    if (s != 0) {
        m_numerator = s * d;
        m_denominator = s * halfTurn;
        m_radians = m_numerator * Pi / m_denominator;
    } else {
        m_radians = d * Pi / halfTurn;
        m_numerator = m_denominator = 0;
    }
}

void AngleValue::SetDegree(const QString &text)
{
    const auto d = numberOf(text);
    if (!d) {
        clear();
        return;
    }
    setFromHalfTurnUnit(*d, 180);
    m_grads = *d * 200 / 180;
    m_degrees = *d;
    if (!allFinite({m_radians, m_numerator, m_denominator, m_degrees, m_grads}))
        clear();
}

void AngleValue::SetGrad(const QString &text)
{
    const auto g = numberOf(text);
    if (!g) {
        clear();
        return;
    }
    setFromHalfTurnUnit(*g, 200);
    m_degrees = *g * 180 / 200;
    m_grads = *g;
    if (!allFinite({m_radians, m_numerator, m_denominator, m_degrees, m_grads}))
        clear();
}

void AngleValue::SetRadian(const QString &text)
{
    if (const auto r = numberOf(text)) {
        m_radians = *r;
        // Through degrees, so that a radian number that is a simple fraction
        // of pi finds its fraction too.
        SetDegree(NumberText::LongNumberText(*r * 180 / Pi));
        return;
    }

    qsizetype p = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isPiLetter(text.at(i))) {
            p = i;
            break;
        }
    }
    const qsizetype slash = text.indexOf(u'/');

    m_radians = m_numerator = m_denominator = 0;
    if (p >= 0) {
        QString head;
        QString tail;
        if (slash >= 0 && slash < p) {
            // "1/2p": the slash comes first.
            head = text.left(slash);
            tail = text.mid(slash + 1, p - slash - 1);
        } else {
            // "3p/4", "p/2", "p"; whatever follows a p without a slash is ignored.
            head = p == 0 ? QStringLiteral("1") : text.left(p);
            tail = slash >= 0 ? text.mid(slash + 1) : QStringLiteral("1");
        }
        const auto numerator = numberOf(head);
        const auto denominator = numberOf(tail);
        if (numerator && denominator) {
            m_numerator = *numerator;
            m_denominator = *denominator;
            m_radians = m_numerator * Pi / m_denominator;
            // "p/0" and overflowing fractions have no fraction; the angle is
            // then not a finite number and every getter gives the empty text.
            if (m_denominator == 0 || !std::isfinite(m_radians))
                m_numerator = m_denominator = 0;
        }
    }

    m_degrees = m_denominator != 0 ? m_numerator * 180 / m_denominator : m_radians * 180 / Pi;
    m_grads = m_degrees / 180 * 200;
}

QString AngleValue::Radian() const
{
    if (m_numerator == 0 || m_denominator == 0)
        return NumberText::LongNumberText(m_radians);
    QString text = m_numerator == 1 ? QString() : NumberText::LongNumberText(m_numerator);
    text += u'p';
    if (m_denominator != 1)
        text += u'/' + NumberText::LongNumberText(m_denominator);
    return text;
}

QString AngleValue::RadianValue() const { return NumberText::LongNumberText(m_radians); }
QString AngleValue::Degree() const { return NumberText::LongNumberText(m_degrees); }
QString AngleValue::Grad() const { return NumberText::LongNumberText(m_grads); }
