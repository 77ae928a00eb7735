// The angle value: pi fractions read and written, degrees and grads finding
// their fraction, and the fraction search behind it.
#include "anglevalue.h"
#include "testmain.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

// Feeds a text to one setter of an angle and compares what it then reads as in radians, degrees
// and grads, and tests the search for a whole-number fraction on its own. Qt Test calls each slot
// once for every row that its "_data" partner adds, so each row starts with a fresh angle. The
// expected texts depend on the process-wide default locale, which is set before the first test;
// the one test that changes it puts it back for those that follow.
class AngleValueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Rows such as "45.5" and "1,000" need a decimal point and a thousands comma, so the
        // machine's own locale must not decide.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void settersGiveEveryUnit_data();
    void settersGiveEveryUnit();
    void lastSetterDecides();
    void decimalCommaLocaleKeepsRadians();
    void fractionScale_data();
    void fractionScale();
};

void AngleValueTest::settersGiveEveryUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // Two radian columns are needed because the first may hold a fraction of pi such as "p/2",
    // while the second holds the same angle as a plain decimal number.
    QTest::addColumn<QString>("radian");
    QTest::addColumn<QString>("radianValue");
    QTest::addColumn<QString>("degree");
    QTest::addColumn<QString>("grad");

    // Degrees with at most three decimals find their fraction of pi.
    QTest::newRow("deg 90") << "deg" << "90" << "p/2" << "1.5707963267949" << "90" << "100";
    // 270 of 180 degrees reduces to 3 over 2, hence "3p/2"; for 360 the denominator is 1 and is
    // left out, giving "2p".
    QTest::newRow("deg 270") << "deg" << "270" << "3p/2" << "4.71238898038469" << "270" << "300";
    QTest::newRow("deg 360") << "deg" << "360" << "2p" << "6.28318530717958" << "360" << "400";
    QTest::newRow("deg 1") << "deg" << "1" << "p/180" << "0.0174532925199433" << "1"
                           << "1.11111111111111";
    // 45.5 over 180 becomes 91 over 360 once both are doubled, the smallest pair of whole numbers.
    QTest::newRow("deg 45.5") << "deg" << "45.5" << "91p/360" << "0.794124809657419" << "45.5"
                              << "50.5555555555556";
    QTest::newRow("deg 0.001") << "deg" << "0.001" << "p/180000" << "1.74532925199433E-05"
                               << "0.001" << "0.00111111111111111";
    QTest::newRow("deg 0") << "deg" << "0" << "0" << "0" << "0" << "0";
    QTest::newRow("deg blanks around") << "deg" << " 90 " << "p/2" << "1.5707963267949" << "90"
                                       << "100";
    // Four decimals, negative, or too large: the plain value, no fraction.
    QTest::newRow("deg four decimals") << "deg" << "33.3333" << "0.581775835555025"
                                       << "0.581775835555025" << "33.3333" << "37.037";
    QTest::newRow("deg -90") << "deg" << "-90" << "-1.5707963267949" << "-1.5707963267949"
                             << "-90" << "-100";
    // Too large for the fraction search, so both radian columns hold the plain value, 3E9 * pi /
    // 180.
    QTest::newRow("deg 3E9") << "deg" << "3E9" << "52359877.5598298" << "52359877.5598298"
                             << "3000000000" << "3333333333.33333";
    // A thousands separator is part of the number, not its end.
    QTest::newRow("deg 1,000") << "deg" << "1,000" << "50p/9" << "17.4532925199433" << "1000"
                               << "1111.11111111111";
    QTest::newRow("deg letters") << "deg" << "abc" << "0" << "0" << "0" << "0";
    QTest::newRow("deg empty") << "deg" << "" << "0" << "0" << "0" << "0";
    // 1E+308 still fits a double, but pi times it does not; the angle then reads as zero in every
    // unit, not as infinity.
    QTest::newRow("deg overflow") << "deg" << "1E+308" << "0" << "0" << "0" << "0";

    QTest::newRow("grad 100") << "grad" << "100" << "p/2" << "1.5707963267949" << "90" << "100";
    QTest::newRow("grad 50") << "grad" << "50" << "p/4" << "0.785398163397448" << "45" << "50";
    // One grad is 0.9 degrees, and 0.9 over 180 is 1 over 200.
    QTest::newRow("grad 1") << "grad" << "1" << "p/200" << "0.0157079632679489" << "0.9" << "1";
    QTest::newRow("grad letters") << "grad" << "x" << "0" << "0" << "0" << "0";

    // Pi fractions as typed: kept unreduced, read back the same way.
    QTest::newRow("rad p/2") << "rad" << "p/2" << "p/2" << "1.5707963267949" << "90" << "100";
    // The p may also follow the denominator: "1/2p" means half of pi, not 1 / (2p), and is written
    // back as "p/2".
    QTest::newRow("rad 1/2p") << "rad" << "1/2p" << "p/2" << "1.5707963267949" << "90" << "100";
    QTest::newRow("rad p") << "rad" << "p" << "p" << "3.14159265358979" << "180" << "200";
    QTest::newRow("rad P") << "rad" << "P" << "p" << "3.14159265358979" << "180" << "200";
    QTest::newRow("rad pi sign") << "rad" << QStringLiteral("\u03C0/2") << "p/2"
                                 << "1.5707963267949" << "90" << "100";
    QTest::newRow("rad 3p") << "rad" << "3p" << "3p" << "9.42477796076937" << "540" << "600";
    // A minus sign needs a digit before the p: "-1p" is read as a fraction, while "-p" below gives
    // zero.
    QTest::newRow("rad -1p") << "rad" << "-1p" << "-1p" << "-3.14159265358979" << "-180"
                             << "-200";
    QTest::newRow("rad 2p/3") << "rad" << "2p/3" << "2p/3" << "2.09439510239319" << "120"
                              << "133.333333333333";
    QTest::newRow("rad 2p/4 unreduced") << "rad" << "2p/4" << "2p/4" << "1.5707963267949"
                                        << "90" << "100";
    // The numerator need not be whole: 1.5 * 180 / 2 is 135 degrees, and the text keeps its 1.5.
    QTest::newRow("rad 1.5p/2") << "rad" << "1.5p/2" << "1.5p/2" << "2.35619449019234" << "135"
                                << "150";
    // Without a slash the digit after the p has no effect, so this is pi and neither 2p nor p/2.
    QTest::newRow("rad p2 is pi") << "rad" << "p2" << "p" << "3.14159265358979" << "180"
                                  << "200";
    QTest::newRow("rad 0p/2") << "rad" << "0p/2" << "0" << "0" << "0" << "0";
    // Not a number and not a fraction with a numeric head and tail: zero.
    QTest::newRow("rad -p") << "rad" << "-p" << "0" << "0" << "0" << "0";
    QTest::newRow("rad xp") << "rad" << "xp" << "0" << "0" << "0" << "0";
    QTest::newRow("rad p/") << "rad" << "p/" << "0" << "0" << "0" << "0";
    QTest::newRow("rad p/2x") << "rad" << "p/2x" << "0" << "0" << "0" << "0";
    QTest::newRow("rad /p") << "rad" << "/p" << "0" << "0" << "0" << "0";
    QTest::newRow("rad letters") << "rad" << "abc" << "0" << "0" << "0" << "0";
    QTest::newRow("rad empty") << "rad" << "" << "0" << "0" << "0" << "0";
    // A zero denominator leaves no number at all, never an "inf" text.
    QTest::newRow("rad p/0") << "rad" << "p/0" << "" << "" << "" << "";
    // The zero denominator outweighs the zero numerator: the result is empty, unlike "0p/2", which
    // is "0".
    QTest::newRow("rad 0p/0") << "rad" << "0p/0" << "" << "" << "" << "";
    // Plain radians go through degrees and find a fraction only when exact.
    QTest::newRow("rad 1") << "rad" << "1" << "1" << "1" << "57.2957795130824"
                           << "63.6619772367582";
    // The typed digits fall short of pi by about 3E-15, yet the angle still counts as exactly 180
    // degrees and becomes "p".
    QTest::newRow("rad pi number") << "rad" << "3.14159265358979" << "p" << "3.14159265358979"
                                   << "180" << "200";
    QTest::newRow("rad 0") << "rad" << "0" << "0" << "0" << "0" << "0";
    // 1E+307 fits a double, but the same angle in degrees, about 57.3 times as much, does not.
    QTest::newRow("rad overflow") << "rad" << "1E+307" << "0" << "0" << "0" << "0";
}

void AngleValueTest::settersGiveEveryUnit()
{
    QFETCH(QString, unit);
    QFETCH(QString, text);

    AngleValue angle;
    if (unit == "deg")
        angle.SetDegree(text);
    else if (unit == "grad")
        angle.SetGrad(text);
    else
        angle.SetRadian(text);

    // QTEST compares with the current row's column of the given name, so these names must match
    // those added in the data slot.
    QTEST(angle.Radian(), "radian");
    QTEST(angle.RadianValue(), "radianValue");
    QTEST(angle.Degree(), "degree");
    QTEST(angle.Grad(), "grad");
}

void AngleValueTest::lastSetterDecides()
{
    AngleValue angle;
    angle.SetRadian(QStringLiteral("p/2"));
    angle.SetGrad(QStringLiteral("50"));
    // Nothing of the earlier "p/2" may remain: 50 grads are 45 degrees, a quarter of pi.
    QCOMPARE(angle.Radian(), QStringLiteral("p/4"));
    QCOMPARE(angle.Degree(), QStringLiteral("45"));

    // A text that cannot be read clears what an earlier setter left.
    angle.SetDegree(QStringLiteral("abc"));
    QCOMPARE(angle.Radian(), QStringLiteral("0"));
    QCOMPARE(angle.Grad(), QStringLiteral("0"));

    angle.SetRadian(QStringLiteral("p/0"));
    angle.SetDegree(QStringLiteral("30"));
    // The empty state left by a zero denominator must not stick: 30 over 180 gives "p/6" again.
    QCOMPARE(angle.Radian(), QStringLiteral("p/6"));
}

void AngleValueTest::decimalCommaLocaleKeepsRadians()
{
    // The angle writes its numbers in the user's locale and must read them
    // back whole, not up to the decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    AngleValue angle;
    angle.SetRadian(QStringLiteral("1"));
    const QString degree = angle.Degree();
    // If reading stopped at the comma, 57 degrees would come back as about 0.9948 radians instead
    // of 1.
    const QString radian = angle.Radian();
    angle.SetDegree(QStringLiteral("45,5"));
    const QString fraction = angle.Radian();
    // The locale is restored before anything is compared, because a failing QCOMPARE leaves the
    // function at once and would leave the German locale to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(degree, QStringLiteral("57,2957795130824"));
    QCOMPARE(radian, QStringLiteral("1"));
    QCOMPARE(fraction, QStringLiteral("91p/360"));
}

void AngleValueTest::fractionScale_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("scale");     // 0: no fraction
    QTest::addColumn<double>("numerator"); // x * scale
    QTest::addColumn<double>("denominator");

    // The scale may be below 1, since it also reduces: 90 and 180 divided by 90 give 1 and 2.
    QTest::newRow("90 of 180") << 90.0 << 180.0 << 1.0 / 90 << 1.0 << 2.0;
    // Ten times the pair is 455 and 1800, whose common divisor 5 brings the scale down to 10 / 5 =
    // 2.
    QTest::newRow("45.5 of 180") << 45.5 << 180.0 << 2.0 << 91.0 << 360.0;
    QTest::newRow("0.001 of 180") << 0.001 << 180.0 << 1000.0 << 1.0 << 180000.0;
    QTest::newRow("1 of 200") << 1.0 << 200.0 << 1.0 << 1.0 << 200.0;
    QTest::newRow("both fractional") << 0.25 << 0.5 << 4.0 << 1.0 << 2.0;
    // The largest signed 32-bit number is still accepted; one more, in "just beyond 32 bits",
    // gives no fraction.
    QTest::newRow("coprime") << 2147483647.0 << 1.0 << 1.0 << 2147483647.0 << 1.0;
    // Zero on either side: the scale found so far.
    QTest::newRow("x zero") << 0.0 << 180.0 << 1.0 << 0.0 << 180.0;
    QTest::newRow("y zero") << 90.0 << 0.0 << 1.0 << 90.0 << 0.0;
    // 0.5 takes a factor of 10 to become whole, and with a zero partner the pair stays at 5 and 0,
    // not reduced to 1 and 0.
    QTest::newRow("y zero after scaling") << 0.5 << 0.0 << 10.0 << 5.0 << 0.0;
    // No fraction: too many decimals, negative, beyond 32 bits, not finite.
    QTest::newRow("four decimals") << 33.3333 << 180.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("tiny") << 1e-5 << 180.0 << 0.0 << 0.0 << 0.0;
    // The smallest positive double: it is not zero, so it must give no fraction instead of passing
    // as the "x zero" case.
    QTest::newRow("denormal") << 4.9e-324 << 180.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative x") << -90.0 << 180.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative y") << 4.0 << -8.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("beyond 32 bits") << 3e9 << 180.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("just beyond 32 bits") << 2147483648.0 << 1.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 180.0 << 0.0 << 0.0
                              << 0.0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 180.0 << 0.0 << 0.0
                         << 0.0;
}

void AngleValueTest::fractionScale()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, scale);
    QFETCH(double, numerator);
    QFETCH(double, denominator);

    const double s = AngleValue::FractionScale(x, y);
    // QCOMPARE allows doubles a small relative difference, which suits 1.0 / 90, but an expected 0
    // is matched only by 0 itself.
    QCOMPARE(s, scale);
    // Without a fraction the last two columns are mere fillers, and infinity or NaN times 0 would
    // be NaN, so the products are compared only for a real scale.
    if (s != 0) {
        QCOMPARE(x * s, numerator);
        QCOMPARE(y * s, denominator);
    }
}

KESTRIX_TEST_MAIN(AngleValueTest);
#include "tst_anglevalue.moc"
