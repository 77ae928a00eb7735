// The component calculator: its six modes as computations, the clean-up of
// near-whole results, and the window (box layout per mode, unit label cycle,
// the angle kept across modes, resize).
#include "anglevalue.h"
#include "componentcalc.h"
#include "polarrectangularwindow.h"
#include "testmain.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>

namespace {

// Written as an escape, so the expected texts do not depend on the encoding the source file is
// read in.
const QString Pi = QStringLiteral("\u03C0");

using ComponentCalc::Texts;

} // namespace

// The data-driven tests compute and cleanUp, and unitCycle, call ComponentCalc directly and need
// no window. The other tests each build a fresh Window, drive it with simulated keys and clicks
// and read the boxes back, so what one test types cannot reach the next. Box indexes are the same
// throughout: 0 is X, 1 is Y, 2 is the angle and 3 is the radius.
class PolarRectangularWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. Decimal points and group separators taken
    // from the default locale then do not vary with the machine's settings.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void compute_data();
    void compute();
    void cleanUp_data();
    void cleanUp();
    void unitCycle();

    void firstActivationStartsInFirstMode();
    void layoutFollowsMode_data();
    void layoutFollowsMode();
    void typingComputes();
    void unitLabelCyclesWithoutRecomputing();
    void unitLabelLeavesCaretAtEnd();
    void angleIsKeptAcrossModes();
    void focusSelectsWithCaretAtStart();
    void copyButtonCopiesItsBox();
    void resizeSteps();

private:
    // Holds a window together with its controls, which are found by object name. The controls are
    // children of w, so the pointers are good only as long as this struct lives. The constructor
    // neither shows nor activates the window; each test does that itself, because the first
    // activation is part of what is tested.
    struct Window
    {
        PolarRectangularWindow w;
        QComboBox *cmbType;
        QLabel *lblAngle;
        QLineEdit *txtV[4];
        QToolButton *cmdCopy[4];

        Window()
        {
            cmbType = w.findChild<QComboBox *>("cmbType");
            lblAngle = w.findChild<QLabel *>("lblAngle");
            for (int i = 0; i < 4; ++i) {
                // The index is part of the object name, so i = 2 looks for "txtV(2)". findChild
                // gives null for an unknown name, so renaming a box in the window has to be
                // followed here.
                txtV[i] = w.findChild<QLineEdit *>(QStringLiteral("txtV(%1)").arg(i));
                cmdCopy[i] = w.findChild<QToolButton *>(QStringLiteral("cmdCopy(%1)").arg(i));
            }
        }
        // Typed, as the user would: replaces the whole text key by key.
        void type(int box, const QString &text)
        {
            // Clearing is a text change of its own, and each key after it is another. Typing "p/4"
            // over an old value therefore takes the window through an empty box, "p" and "p/"
            // before the final text.
            txtV[box]->clear();
            QTest::keyClicks(txtV[box], text);
        }
        void clickLabel() { QTest::mouseClick(lblAngle, Qt::LeftButton); }
    };
};

// Each row gives the four boxes before and after one computation. Some rows put leftovers such as
// 7 and 8 into output boxes, to show that a failed computation blanks them rather than leaving old
// values standing.
void PolarRectangularWindowTest::compute_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("boxes");    // X, Y, angle, radius as typed
    QTest::addColumn<QStringList>("expected"); // all four afterwards

    // A braced list cannot follow the << operator directly, but it can be passed as a QStringList
    // parameter. The order of the << chain has to match the order of the columns above.
    auto row = [](const char *name, int mode, const char *unit, QStringList in, QStringList out) {
        QTest::newRow(name) << mode << QString::fromLatin1(unit) << in << out;
    };

    // Polar to rectangular.
    row("0 deg 30, 2", 0, "deg", {"", "", "30", "2"}, {"1.732051", "1", "30", "2"});
    // In doubles the cosine of 90 degrees comes out near 6E-17 instead of 0, so the plain "0" for
    // X depends on the clean-up of results.
    row("0 deg 90, 1: near zero is 0", 0, "deg", {"", "", "90", "1"}, {"0", "1", "90", "1"});
    row("0 rad p/4, 2", 0, "rad", {"", "", "p/4", "2"}, {"1.414214", "1.414214", "p/4", "2"});
    row("0 rad pi sign", 0, "rad", {"", "", Pi + "/4", "2"},
        {"1.414214", "1.414214", Pi + "/4", "2"});
    // 100 grads are a right angle, so X is 3 * cos 90 = 0 and Y is 3 * sin 90 = 3.
    row("0 grad 100, 3", 0, "grad", {"", "", "100", "3"}, {"0", "3", "100", "3"});
    row("0 exponent written plain", 0, "deg", {"", "", "0", "1E+10"},
        {"10000000000", "0", "0", "1E+10"});
    // An empty angle and an empty radius are treated differently: the angle counts as 0, giving X
    // = 5 * cos 0 = 5 and Y = 0, while the next row's empty radius blanks both outputs.
    row("0 empty angle is zero", 0, "deg", {"", "", "", "5"}, {"5", "0", "", "5"});
    row("0 empty radius", 0, "deg", {"7", "8", "30", ""}, {"", "", "30", ""});
    row("0 letters", 0, "deg", {"7", "8", "30", "abc"}, {"", "", "30", "abc"});
    // The result is the same as for a zero angle: 2 * cos 0 = 2 and 2 * sin 0 = 0. The text in the
    // angle box stays as typed.
    row("0 p/0 has no angle", 0, "rad", {"", "", "p/0", "2"}, {"2", "0", "p/0", "2"});
    // 1E+39 fits a double but lies above the largest single-precision value, about 3.4E+38, and so
    // counts as a failure with empty outputs.
    row("0 beyond single", 0, "deg", {"", "", "0", "1E+39"}, {"", "", "0", "1E+39"});

    // Rectangular to polar; the angle lands in the quadrant of (X, Y).
    row("1 rad 3, 4", 1, "rad", {"3", "4", "", ""}, {"3", "4", "0.9272952", "5"});
    row("1 deg 3, 4", 1, "deg", {"3", "4", "", ""}, {"3", "4", "53.1301", "5"});
    // The same direction as in the two rows before: 53.130102 degrees / 0.9 = 59.03345 grads.
    row("1 grad 3, 4", 1, "grad", {"3", "4", "", ""}, {"3", "4", "59.03345", "5"});
    row("1 rad 1, 1", 1, "rad", {"1", "1", "", ""}, {"1", "1", "0.7853982", "1.414214"});
    row("1 deg 0, 5", 1, "deg", {"0", "5", "", ""}, {"0", "5", "90", "5"});
    row("1 deg 0, -5", 1, "deg", {"0", "-5", "", ""}, {"0", "-5", "-90", "5"});
    row("1 deg 0, 0", 1, "deg", {"0", "0", "", ""}, {"0", "0", "0", "0"});
    // On the negative X axis the angle is +180, not -180, while points below the axis get negative
    // angles, as in the row for (0, -5).
    row("1 deg -1, 0", 1, "deg", {"-1", "0", "", ""}, {"-1", "0", "180", "1"});
    row("1 rad -1, 0", 1, "rad", {"-1", "0", "", ""}, {"-1", "0", "3.141593", "1"});
    // The arctangent of Y / X = 1 alone would give 45 degrees. Only the signs of both coordinates
    // lead to -135.
    row("1 deg -1, -1", 1, "deg", {"-1", "-1", "", ""}, {"-1", "-1", "-135", "1.414214"});
    row("1 letters", 1, "deg", {"abc", "4", "9", "9"}, {"abc", "4", "", ""});
    // Both inputs fit single precision, but the radius, 3E+38 * 1.414214 = 4.24E+38, does not. The
    // angle is blanked along with it, although it could be computed.
    row("1 radius beyond single", 1, "deg", {"3E+38", "3E+38", "9", "9"},
        {"3E+38", "3E+38", "", ""});

    // Y is 1 * tan 60 = 1.732051 and the radius is 1 / cos 60 = 2.
    row("2 deg 1, 60", 2, "deg", {"1", "", "60", ""}, {"1", "1.732051", "60", "2"});
    row("2 empty X", 2, "deg", {"", "5", "60", "5"}, {"", "", "60", ""});

    row("3 deg 3, 5", 3, "deg", {"3", "", "", "5"}, {"3", "4", "53.1301", "5"});
    // Two points on the circle have X = -3. The expected one is the upper: Y = sqrt(25 - 9) = 4,
    // at an angle of arccos(-3 / 5) = 126.8699.
    row("3 deg -3, 5", 3, "deg", {"-3", "", "", "5"}, {"-3", "4", "126.8699", "5"});
    row("3 deg 0, 5", 3, "deg", {"0", "", "", "5"}, {"0", "5", "90", "5"});
    // No point on a circle of radius 5 has X = 6, so both outputs go blank. X equal to the radius
    // in size would still be on the circle.
    row("3 X above radius", 3, "deg", {"6", "1", "2", "5"}, {"6", "", "", "5"});
    row("3 X below minus radius", 3, "deg", {"-6", "1", "2", "5"}, {"-6", "", "", "5"});

    row("4 deg 1, 30", 4, "deg", {"", "1", "30", ""}, {"1.732051", "1", "30", "2"});
    // With a zero sine no radius can give Y = 1, since the radius is Y / sin A. Both leftover 7s
    // have to disappear.
    row("4 zero sine", 4, "deg", {"7", "1", "0", "7"}, {"", "1", "0", ""});

    row("5 deg 4, 5", 5, "deg", {"", "4", "", "5"}, {"3", "4", "53.1301", "5"});
    // The limit case Y = R still counts as valid: X = sqrt(25 - 25) = 0, at 90 degrees.
    row("5 deg 5, 5", 5, "deg", {"", "5", "", "5"}, {"0", "5", "90", "5"});
    row("5 Y above radius", 5, "deg", {"1", "6", "2", "5"}, {"", "6", "", "5"});
}

void PolarRectangularWindowTest::compute()
{
    QFETCH(int, mode);
    QFETCH(QString, unit);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, expected);

    AngleValue angle;
    // The angle travels as an AngleValue beside the texts. It is set from the box only in modes
    // that take it as input; in the others Compute gets a default one.
    if (!ComponentCalc::OutputFlags(mode)[ComponentCalc::Angle])
        ComponentCalc::SetAngle(angle, unit, boxes[ComponentCalc::Angle]);
    const Texts in = {boxes[0], boxes[1], boxes[2], boxes[3]};
    const Texts out = ComponentCalc::Compute(mode, in, unit, angle);
    // Comparing whole lists checks the inputs too, which must come back exactly as typed. The
    // parentheses around the braces keep the commas from splitting the macro's arguments.
    QCOMPARE(QStringList({out[0], out[1], out[2], out[3]}), expected);
}

void PolarRectangularWindowTest::cleanUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("practically zero") << "3.231089E-15" << "0";
    QTest::newRow("negative near zero") << "-3.491481E-15" << "0";
    // 1E+10 is 9765625 * 1024, and 9765625 fits the 24-bit mantissa of a single, so single
    // precision holds it exactly. The nearest single to 1E+20, further down, is
    // 100000002004087734272, and that text stays as it is.
    QTest::newRow("whole in exponent form") << "1E+10" << "10000000000";
    QTest::newRow("whole within single precision") << "2.0000000001" << "2";
    QTest::newRow("not whole") << "1.414214" << "1.414214";
    QTest::newRow("half") << "4.5" << "4.5";
    QTest::newRow("large, single differs") << "1E+20" << "1E+20";
    // Text that is no number, and empty text, pass through unchanged, so a blank result stays
    // blank.
    QTest::newRow("no number") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
}

void PolarRectangularWindowTest::cleanUp()
{
    QFETCH(QString, text);
    QTEST(ComponentCalc::CleanUp(text), "cleaned");
}

void PolarRectangularWindowTest::unitCycle()
{
    QCOMPARE(ComponentCalc::FirstUnit(), QStringLiteral("rad"));
    QCOMPARE(ComponentCalc::NextUnit("rad"), QStringLiteral("deg"));
    QCOMPARE(ComponentCalc::NextUnit("deg"), QStringLiteral("grad"));
    QCOMPARE(ComponentCalc::NextUnit("grad"), QStringLiteral("rad"));
}

void PolarRectangularWindowTest::firstActivationStartsInFirstMode()
{
    Window win;
    QCOMPARE(win.w.windowTitle(), QStringLiteral("Component Calculator"));
    QCOMPARE(win.cmbType->count(), 6);
    QCOMPARE(win.cmbType->itemText(5), QStringLiteral("Calculate X and A from Y and R"));

    win.w.show();
    // Called directly, so the test does not rely on the window system having activated the window.
    win.w.Activated();
    QCOMPARE(win.cmbType->currentIndex(), 0);
    QCOMPARE(win.lblAngle->text(), QStringLiteral("rad"));
    QCOMPARE(win.w.focusWidget(), win.txtV[2]);
    for (QLineEdit *box : win.txtV)
        QVERIFY(box->text().isEmpty());

    // Later activations change nothing.
    win.cmbType->setCurrentIndex(3);
    win.w.Activated();
    QCOMPARE(win.cmbType->currentIndex(), 3);
}

void PolarRectangularWindowTest::layoutFollowsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("outputs"); // one letter per box: o output, i input
    QTest::addColumn<int>("focused");

    QTest::newRow("polar to rectangular") << 0 << "ooii" << 2;
    QTest::newRow("rectangular to polar") << 1 << "iioo" << 0;
    QTest::newRow("Y and R from X and A") << 2 << "ioio" << 0;
    QTest::newRow("Y and A from X and R") << 3 << "iooi" << 0;
    QTest::newRow("X and R from Y and A") << 4 << "oiio" << 1;
    QTest::newRow("X and A from Y and R") << 5 << "oioi" << 1;
}

void PolarRectangularWindowTest::layoutFollowsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, outputs);
    QFETCH(int, focused);

    Window win;
    win.w.show();
    win.w.Activated();
    win.cmbType->setCurrentIndex(mode);

    const double right = Twips::Left(win.cmbType) + Twips::Width(win.cmbType);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    const QColor window = QApplication::palette().color(QPalette::Base);
    // If the palette used one colour for both roles, the colour checks below could not tell an
    // output box from an input box.
    QVERIFY(buttonFace != window);
    for (int i = 0; i < 4; ++i) {
        const bool output = outputs[i] == u'o';
        QLineEdit *box = win.txtV[i];
        QCOMPARE(box->isReadOnly(), output);
        QCOMPARE(win.cmdCopy[i]->isVisible(), output);
        QCOMPARE(bool(box->focusPolicy() & Qt::TabFocus), !output);
        QCOMPARE(box->palette().color(QPalette::Base), output ? buttonFace : window);
        // An output box starts to the right of its copy button. In an input box the button is
        // hidden and the box begins where the button would, so it is wider by the button's width.
        const double left = Twips::Left(win.cmdCopy[i]) + (output ? Twips::Width(win.cmdCopy[i]) : 0);
        QCOMPARE(box->x(), Twips::ToPxX(left, box));
        // Every box ends at the combo's right edge, the angle box at the label.
        const double end = i == 2 ? Twips::Left(win.lblAngle) : right;
        // A twip is 1/1440 inch, so 15 twips are one pixel at 96 dpi, the rounding allowed for
        // positions kept in whole pixels.
        QVERIFY2(std::abs(Twips::Left(box) + Twips::Width(box) - end) <= 15.0,
                 qPrintable(QString::number(i)));
    }
    QCOMPARE(win.w.focusWidget(), win.txtV[focused]);
}

void PolarRectangularWindowTest::typingComputes()
{
    Window win;
    win.w.show();
    win.w.Activated();

    // A typed p shows as pi and is read as pi.
    win.type(2, "p/4");
    QCOMPARE(win.txtV[2]->text(), Pi + "/4");
    win.type(3, "2");
    QCOMPARE(win.txtV[0]->text(), QStringLiteral("1.414214"));
    QCOMPARE(win.txtV[1]->text(), QStringLiteral("1.414214"));

    // Emptying the radius empties the outputs; emptying the angle makes it zero.
    win.txtV[3]->clear();
    QCOMPARE(win.txtV[0]->text(), QString());
    QCOMPARE(win.txtV[1]->text(), QString());
    win.type(3, "2");
    win.txtV[2]->clear();
    QCOMPARE(win.txtV[0]->text(), QStringLiteral("2"));
    QCOMPARE(win.txtV[1]->text(), QStringLiteral("0"));

    // In degrees, with the clean-up of a practically zero X.
    win.clickLabel();
    win.type(2, "90");
    win.type(3, "1");
    QCOMPARE(win.txtV[0]->text(), QStringLiteral("0"));
    QCOMPARE(win.txtV[1]->text(), QStringLiteral("1"));

    // Input boxes keep what the user typed.
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("90"));
    QCOMPARE(win.txtV[3]->text(), QStringLiteral("1"));
}

void PolarRectangularWindowTest::unitLabelCyclesWithoutRecomputing()
{
    Window win;
    win.w.show();
    win.w.Activated();
    win.cmbType->setCurrentIndex(1);
    win.type(0, "1");
    win.type(1, "1");
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("0.7853982"));
    QCOMPARE(win.txtV[3]->text(), QStringLiteral("1.414214"));

    win.clickLabel();
    QCOMPARE(win.lblAngle->text(), QStringLiteral("deg"));
    // This has to come from the kept angle. Converting the seven digits 0.7853982 would give about
    // 45.0000021.
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("45"));
    QCOMPARE(win.txtV[2]->selectedText(), QStringLiteral("45"));
    QCOMPARE(win.w.focusWidget(), win.txtV[2]);

    win.clickLabel();
    QCOMPARE(win.lblAngle->text(), QStringLiteral("grad"));
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("50"));

    win.clickLabel();
    QCOMPARE(win.lblAngle->text(), QStringLiteral("rad"));
    QCOMPARE(win.txtV[2]->text(), Pi + "/4");
    QCOMPARE(win.txtV[3]->text(), QStringLiteral("1.414214"));

    // Full precision, not seven digits.
    win.type(0, "3");
    win.type(1, "4");
    win.clickLabel();
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("53.130102354156"));

    // A double-click is a click and a double-click: two steps.
    QTest::mouseDClick(win.lblAngle, Qt::LeftButton);
    // The unit was deg before the double-click, so two steps pass grad and end at rad. A single
    // step would show grad.
    QCOMPARE(win.lblAngle->text(), QStringLiteral("rad"));
}

void PolarRectangularWindowTest::unitLabelLeavesCaretAtEnd()
{
    Window win;
    win.w.show();
    win.w.Activated();
    // Focus events reach a box only in the active window, and the caret behaviour tested here
    // depends on them.
    QApplication::setActiveWindow(&win.w);
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    win.cmbType->setCurrentIndex(1);
    win.type(0, "1");
    win.type(1, "1");
    // The focus has to be away from the angle box, or the click on the label would not move it
    // there.
    win.txtV[1]->setFocus();

    // The angle box's own select-all puts the caret at the start; the label
    // selects with the caret at the end, also once the focus has settled.
    win.clickLabel();
    QCOMPARE(win.w.focusWidget(), win.txtV[2]);
    QCoreApplication::processEvents();
    QCOMPARE(win.txtV[2]->selectedText(), QStringLiteral("45"));
    QCOMPARE(win.txtV[2]->cursorPosition(), 2);

    // The next focus from elsewhere selects the box's own way again.
    win.txtV[0]->setFocus();
    win.txtV[2]->setFocus(Qt::MouseFocusReason);
    // Retried while events are processed, because the selection may follow the focus change only
    // later.
    QTRY_COMPARE(win.txtV[2]->cursorPosition(), 0);
    QCOMPARE(win.txtV[2]->selectedText(), QStringLiteral("45"));
}

void PolarRectangularWindowTest::angleIsKeptAcrossModes()
{
    Window win;
    win.w.show();
    win.w.Activated();
    win.cmbType->setCurrentIndex(1);
    win.type(0, "-1");
    win.type(1, "0");
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("3.141593"));
    QCOMPARE(win.txtV[3]->text(), QStringLiteral("1"));

    // Changing the mode recomputes nothing; the next input change uses the
    // angle computed before, not the rounded text in the box.
    win.cmbType->setCurrentIndex(0);
    QCOMPARE(win.txtV[0]->text(), QStringLiteral("-1"));
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("3.141593"));
    win.type(3, "1");
    QCOMPARE(win.txtV[0]->text(), QStringLiteral("-1"));
    // The "0" shows which angle was used: the sine of the rounded 3.141593 is about -3.5E-07,
    // which would not appear as 0 in seven digits.
    QCOMPARE(win.txtV[1]->text(), QStringLiteral("0"));

    win.clickLabel();
    QCOMPARE(win.txtV[2]->text(), QStringLiteral("180"));
    win.clickLabel();
    win.clickLabel();
    QCOMPARE(win.txtV[2]->text(), Pi);
}

void PolarRectangularWindowTest::focusSelectsWithCaretAtStart()
{
    Window win;
    win.w.show();
    win.w.Activated();
    QApplication::setActiveWindow(&win.w);
    QVERIFY(QTest::qWaitForWindowActive(&win.w));
    win.type(3, "12.5");
    win.txtV[2]->setFocus();
    // A click places the caret itself; the selection comes after it.
    QTest::mouseClick(win.txtV[3], Qt::LeftButton, {}, QPoint(2, 5));
    QTRY_COMPARE(win.txtV[3]->selectedText(), QStringLiteral("12.5"));
    QCOMPARE(win.txtV[3]->cursorPosition(), 0);
}

void PolarRectangularWindowTest::copyButtonCopiesItsBox()
{
    Window win;
    win.w.show();
    win.w.Activated();
    win.type(2, "0");
    win.type(3, "3");
    QTest::mouseClick(win.cmdCopy[0], Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
}

void PolarRectangularWindowTest::resizeSteps()
{
    Window win;
    win.w.show();
    win.w.Activated();

    const int px = Twips::ToPxX(6000, &win.w);
    win.w.resize(px, win.w.height());
    const double w = win.w.InnerWidth();
    // The combo takes the inner width less 240 twips, and the boxes and the label then line up
    // with its right edge. The angle box is left out of the loop below because the label stands
    // between it and that edge.
    QVERIFY(std::abs(Twips::Width(win.cmbType) - (w - 240)) <= 15);
    const double right = Twips::Left(win.cmbType) + Twips::Width(win.cmbType);
    for (int i : {0, 1, 3})
        QVERIFY(std::abs(Twips::Left(win.txtV[i]) + Twips::Width(win.txtV[i]) - right) <= 15);
    QVERIFY(std::abs(Twips::Left(win.lblAngle) + Twips::Width(win.lblAngle) - right) <= 15);
    QCOMPARE(win.lblAngle->x(), win.txtV[2]->x() + win.txtV[2]->width());

    // Too narrow for the boxes: their widths stay, the label still follows.
    const int before = win.txtV[0]->width();
    win.w.resize(Twips::ToPxX(300, &win.w), win.w.height());
    QCOMPARE(win.txtV[0]->width(), before);
    QCOMPARE(win.lblAngle->x(), win.txtV[2]->x() + win.txtV[2]->width());
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end, after the class.
KESTRIX_TEST_MAIN(PolarRectangularWindowTest);
#include "tst_polarrectangularwindow.moc"
