// The number and unit tools from the command line give what their windows
// show for the same input: the unit converters, the component calculator,
// the integer tools and the base converter, each typed into the real window
// and run through the real program.
#include "componentcalc.h"
#include "runprogram.h"
#include "testmain.h"
#include "toolareas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace RunProgram;

// Sets up each tool's window as a row says, types the values, reads the result boxes, then builds
// the matching command line and compares its output and exit status with them. The windows give
// the expected results; a row only tells whether there is one. Choices a row leaves open are left
// out on both sides, so the defaults are compared too. Several results are collected in the order
// of their boxes, which is the order the command has to print them in.
class RunNumberWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolAreas::RegisterAll(); }

    void unitConverters_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("from"); // empty: the window's first choice
        QTest::addColumn<QString>("to");

        const auto row = [](const char *name, ToolType type, const QString &value, const QString &from,
                            const QString &to) { QTest::newRow(name) << TypeNumber(type) << value << from << to; };
        // With no units given, nothing is chosen in the window and no option is passed: the two
        // sides must start with the same pair.
        row("distance, the units it opens with", ToolType::Distance, u"1"_s, {}, {});
        row("distance", ToolType::Distance, u"12"_s, u"kilometers"_s, u"miles"_s);
        // A unit missing from the short list makes the test switch the window to its full list
        // first.
        row("distance, a unit of the full list", ToolType::Distance, u"1"_s, u"miles"_s, u"furlongs"_s);
        row("speed", ToolType::Speed, u"60"_s, u"miles/hour"_s, u"kilometers/hour"_s);
        row("mass", ToolType::Mass, u"1"_s, u"pounds"_s, u"kilograms"_s);
        row("time in exponent form", ToolType::Time, u"1"_s, u"years"_s, u"seconds"_s);
        // "p" stands for pi: pi/3 radians are 60 degrees.
        row("angle from a pi fraction", ToolType::Angles, u"p/3"_s, u"radians"_s, u"degrees"_s);
        row("angle to radians", ToolType::Angles, u"90"_s, u"degrees"_s, u"radians"_s);
        // Letters still give a result for an angle, unlike for a temperature below, where the
        // window stays blank.
        row("angle of letters", ToolType::Angles, u"abc"_s, u"radians"_s, u"degrees"_s);
        row("angle in minutes", ToolType::Angles, u"30"_s, u"minutes"_s, u"degrees"_s);
        row("cooking", ToolType::Cooking, u"3"_s, u"teaspoons"_s, u"tablespoons"_s);
        row("volume", ToolType::Volume, u"2"_s, u"liters"_s, u"cubic feet"_s);
        row("temperature", ToolType::Temperature, u"100"_s, u"fahrenheit"_s, u"celsius"_s);
        row("temperature of letters (nothing)", ToolType::Temperature, u"hot"_s, u"celsius"_s, u"kelvin"_s);
        // The largest single-precision number is about 3.4E+38, so 1E+40 does not fit.
        row("beyond single precision (nothing)", ToolType::Distance, u"1E+40"_s, u"miles"_s, u"microns"_s);
    }

    void unitConverters()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        auto window = openTool(ToolType(type));
        auto *unitFrom = window->findChild<QComboBox *>(u"cmbUnitFrom"_s);
        auto *unitTo = window->findChild<QComboBox *>(u"cmbUnitTo"_s);
        const auto inList = [unitFrom](const QString &unit) { return unitFrom->findText(unit) >= 0; };
        // Only the first box is searched for both units, which relies on the two boxes offering
        // the same ones. The click goes near the left edge because a checkbox reacts on its box
        // and label, not on the empty rest of its width.
        if ((!from.isEmpty() && !inList(from)) || (!to.isEmpty() && !inList(to)))
            QTest::mouseClick(window->findChild<QCheckBox *>(u"chkFullList"_s), Qt::LeftButton, {}, QPoint(4, 4));
        if (!from.isEmpty())
            QVERIFY(choose(unitFrom, from));
        if (!to.isEmpty())
            QVERIFY(choose(unitTo, to));
        typeLine(line(window.get(), u"txtFrom"_s), value);
        const QString shown = line(window.get(), u"txtTo"_s)->text();
        QCOMPARE(shown.isEmpty(), emptyExpected());

        // The options repeat exactly the choices made in the window; a unit the row leaves empty
        // must not be passed as an empty value.
        QStringList arguments{caption(ToolType(type)), value};
        if (!from.isEmpty())
            arguments << u"--from"_s << from;
        if (!to.isEmpty())
            arguments << u"--to"_s << to;
        const Ran ran = run(arguments);
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }

    void componentCalculator_data()
    {
        // An index into ComponentCalc::ModeNames(), which also decides which two of the four boxes
        // are inputs.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("boxes"); // X, Y, angle, radius; the inputs of the mode

        const auto row = [](const char *name, int mode, const QString &unit, const QStringList &boxes) {
            QTest::newRow(name) << mode << unit << boxes;
        };
        row("polar to rectangular", 0, u"deg"_s, {{}, {}, u"30"_s, u"2"_s});
        // The cosine of 90 degrees computes to about 6E-17 in floating point; the result is
        // expected as a clean zero on both sides.
        row("a cleaned-up zero", 0, u"deg"_s, {{}, {}, u"90"_s, u"1"_s});
        row("radians as a pi fraction", 0, u"rad"_s, {{}, {}, u"p/4"_s, u"2"_s});
        row("a whole number in plain digits", 0, u"rad"_s, {{}, {}, u"0"_s, u"1E+10"_s});
        row("rectangular to polar", 1, u"rad"_s, {u"3"_s, u"4"_s, {}, {}});
        // With X = 0 the quotient Y/X does not exist, yet the angle is a plain 90 degrees.
        row("rectangular to polar in degrees", 1, u"deg"_s, {u"0"_s, u"5"_s, {}, {}});
        row("from X and the angle", 2, u"deg"_s, {u"1"_s, {}, u"60"_s, {}});
        // 3 and 5 leave Y = 4, from 25 - 9 = 16.
        row("from X and the radius", 3, u"grad"_s, {u"3"_s, {}, {}, u"5"_s});
        // No point has an X larger than its radius: the cosine would be 6/5.
        row("X beyond the radius (nothing)", 3, u"deg"_s, {u"6"_s, {}, {}, u"5"_s});
        row("from Y and the angle", 4, u"deg"_s, {{}, u"1"_s, u"30"_s, {}});
        row("from Y and the radius", 5, u"deg"_s, {{}, u"4"_s, {}, u"5"_s});
        row("no number (nothing)", 0, u"rad"_s, {{}, {}, u"1"_s, u"x"_s});
    }

    void componentCalculator()
    {
        QFETCH(int, mode);
        QFETCH(QString, unit);
        QFETCH(QStringList, boxes);
        auto window = openTool(ToolType::PolarRectangular);
        QVERIFY(choose(window->findChild<QComboBox *>(u"cmbType"_s), ComponentCalc::ModeNames().at(mode)));
        auto *lblAngle = window->findChild<QLabel *>(u"lblAngle"_s);
        // The unit is changed by clicking its label, which steps to the next one. The loop stops
        // at the wanted unit and gives up after three clicks, so a unit that never appears fails
        // the comparison below and does not hang the test.
        for (int i = 0; i < 3 && lblAngle->text() != unit; ++i)
            QTest::mouseClick(lblAngle, Qt::LeftButton);
        QCOMPARE(lblAngle->text(), unit);
        // True marks a box the mode computes, false one it takes as input. Both loops below depend
        // on it.
        const ComponentCalc::Flags outputs = ComponentCalc::OutputFlags(mode);
        // Same order as the boxes txtV(0) to txtV(3) and the row's list, since one index serves
        // all three.
        const char *const options[4] = {"--x", "--y", "--angle", "--radius"};
        QStringList arguments{u"components"_s, u"--unit"_s, unit};
        // In mode 0 the inputs are boxes 2 and 3, so the first row types 30 and 2 and passes
        // --angle 30 --radius 2.
        for (int i = 0; i < 4; ++i)
            if (!outputs[i]) {
                typeLine(line(window.get(), u"txtV(%1)"_s.arg(i)), boxes.at(i));
                arguments << QString::fromLatin1(options[i]) << boxes.at(i);
            }
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            if (outputs[i])
                shown << line(window.get(), u"txtV(%1)"_s.arg(i))->text();
        // The joined text is empty only if every result box is; one filled box counts as a result.
        QCOMPARE(shown.join(QString()).isEmpty(), emptyExpected());

        const Ran ran = run(arguments);
        QCOMPARE(ran.out, printed(shown));
        QCOMPARE(ran.exitCode, emptyExpected() ? 1 : 0);
    }

    void integerTools_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("resultBoxes");

        // Most tools have one result box; the prime factorization fills two, and the command
        // prints both.
        const QStringList common{u"txtResult"_s};
        const QStringList factors{u"txtFactors"_s, u"txtFactorization"_s};
        const auto row = [](const char *name, ToolType type, const QStringList &values, const QStringList &boxes) {
            QTest::newRow(name) << TypeNumber(type) << values << boxes;
        };
        row("least common multiple", ToolType::LeastCommonMultiple, {u"12"_s, u"18"_s}, common);
        // The numbers share no factor, so the multiple is their product 4295032832, just above
        // 2^32 = 4294967296.
        row("least common multiple past 32 bits (nothing)", ToolType::LeastCommonMultiple,
            {u"65536"_s, u"65537"_s}, common);
        row("greatest common factor", ToolType::GreatestCommonFactor, {u"12"_s, u"18"_s}, common);
        row("greatest common factor with a negative number", ToolType::GreatestCommonFactor, {u"-4"_s, u"8"_s},
            common);
        row("not a whole number (nothing)", ToolType::GreatestCommonFactor, {u"12.5"_s, u"5"_s}, common);
        row("prime factors", ToolType::PrimeFactorization, {u"360"_s}, factors);
        // 2^31 - 1, the largest signed 32-bit number, is itself a prime.
        row("a prime", ToolType::PrimeFactorization, {u"2147483647"_s}, factors);
        row("below 2 (nothing)", ToolType::PrimeFactorization, {u"1"_s}, factors);
        row("happy", ToolType::HappyNumbers, {u"7"_s}, {u"txtResult"_s});
        // The leading blank has to reach the tool from the command line as it does from the box.
        row("happy as typed, with a blank", ToolType::HappyNumbers, {u" 1"_s}, {u"txtResult"_s});
        row("unhappy", ToolType::HappyNumbers, {u"12.5"_s}, {u"txtResult"_s});
    }

    void integerTools()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(QStringList, resultBoxes);
        auto window = openTool(ToolType(type));
        // Happy Numbers is read from txtFirst as well. Its rows have one value, and the loop below
        // runs over the values, so txtSecond is not touched there.
        const QStringList inputs = type == TypeNumber(ToolType::PrimeFactorization)
                                       ? QStringList{u"txtNumber"_s}
                                       : QStringList{u"txtFirst"_s, u"txtSecond"_s};
        for (qsizetype i = 0; i < values.size(); ++i)
            typeLine(line(window.get(), inputs.at(i)), values.at(i));
        QStringList shown;
        for (const QString &box : resultBoxes)
            shown << line(window.get(), box)->text();
        QCOMPARE(shown.join(QString()).isEmpty(), emptyExpected());

        // The "--" keeps the value -4 from being read as an option.
        const Ran ran = run(QStringList{caption(ToolType(type)), u"--"_s} + values);
        QCOMPARE(ran.out, printed(shown));
        QCOMPARE(ran.exitCode, emptyExpected() ? 1 : 0);
    }

    void baseConverter_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("the bases it opens with") << u"255"_s << 10 << 16;
        QTest::newRow("lower-case digits") << u"ff"_s << 16 << 2;
        QTest::newRow("base 36") << u"Z"_s << 36 << 10;
        // 2147483647, the largest value accepted; the next row is one more and gives nothing.
        QTest::newRow("the largest") << u"7FFFFFFF"_s << 16 << 10;
        QTest::newRow("too large (nothing)") << u"80000000"_s << 16 << 10;
        // Base 2 has only the digits 0 and 1, so the final 2 makes the whole value invalid.
        QTest::newRow("no digit of the base (nothing)") << u"102"_s << 2 << 10;
    }

    void baseConverter()
    {
        QFETCH(QString, value);
        QFETCH(int, from);
        QFETCH(int, to);
        auto window = openTool(ToolType::BaseConverter);
        // The window's lists say "Base 16" where the command takes the bare number.
        QVERIFY(choose(window->findChild<QComboBox *>(u"cmbUnitFrom"_s), u"Base %1"_s.arg(from)));
        QVERIFY(choose(window->findChild<QComboBox *>(u"cmbUnitTo"_s), u"Base %1"_s.arg(to)));
        typeLine(line(window.get(), u"txtFrom"_s), value);
        const QString shown = line(window.get(), u"txtTo"_s)->text();
        QCOMPARE(shown.isEmpty(), emptyExpected());

        const Ran ran = run({u"base"_s, value, u"--from"_s, QString::number(from), u"--to"_s, QString::number(to)});
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }
};

KESTRIX_TEST_MAIN(RunNumberWindowsTest);
#include "tst_runnumberwindows.moc"
