/*
 * Drives the four integer tool windows the way a user would, with key presses, clicks, list
 * choices and resizing, and reads the results back from their widgets. Widgets are looked up by
 * object name, so those names are part of what is tested. Each test builds its own window, usually
 * gives it a type number, and then expects results to follow each edit without any further
 * command. The resize tests compare widths in pixels with layouts worked out in twips.
 */
#include "baseconverterwindow.h"
#include "happynumberwindow.h"
#include "lcmgcfwindow.h"
#include "primefactorswindow.h"
#include "testmain.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

using WindowTesting::child;
using WindowTesting::typeInto;

namespace {

// Converts horizontal lengths. Expected widths are summed in twips and converted once at the end,
// because converting the parts separately could round to a different pixel.
int px(double twips) { return Twips::ToPxX(twips); }

} // namespace

class IntegerWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commonWindowCaptions_data();
    void commonWindowCaptions();
    void commonWindowComputesAsUserTypes_data();
    void commonWindowComputesAsUserTypes();
    void commonWindowCopiesAndSelects();
    void commonWindowResize();

    void primeFactorsWindow();
    void primeFactorsWindowResize();

    void happyWindow();
    void happyWindowResize();

    void baseConverterStartsWithDecimalToHex();
    void baseConverterFollowsBothLists();
    void baseConverterResize();
};

// Runs before the first window is built, so that "12.5" and "3.5" are read with a decimal point
// whatever the regional settings of the machine.
void IntegerWindowsTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void IntegerWindowsTest::commonWindowCaptions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");

    QTest::newRow("least common multiple") << 23 << "Least Common Multiple" << "LCM:";
    QTest::newRow("greatest common factor") << 24 << "Greatest Common Factor" << "GCF:";
}

void IntegerWindowsTest::commonWindowCaptions()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, label);

    LcmGcfWindow w;
    // These first checks describe the window before it has a type. They must come before
    // SetWindowType(), which replaces the title and the result label.
    QCOMPARE(w.objectName(), QStringLiteral("frmMath1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), QStringLiteral("Result"));
    w.SetWindowType(type);
    QCOMPARE(w.GetWindowType(), type);
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), label);
    // The two input labels are the same for both types, so only the title and the result label may
    // differ.
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("First number:"));
    QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("Second number:"));
}

void IntegerWindowsTest::commonWindowComputesAsUserTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("afterBackspace"); // last character of the second deleted

    // Deleting the 8 leaves 12 and 1, whose least common multiple is 12. The last column is worked
    // out like this in the other rows too.
    QTest::newRow("LCM 12 18") << 23 << "12" << "18" << "36" << "12";
    QTest::newRow("GCF 12 18") << 24 << "12" << "18" << "6" << "1";
    QTest::newRow("GCF 0 5") << 24 << "0" << "5" << "5" << "";
    // After the deletion only the minus sign is left, which is no number, so the old result must
    // vanish.
    QTest::newRow("LCM 4 -6") << 23 << "4" << "-6" << "12" << "";
    // The shortened number is 5000, which divides 50000, so the result stays the same although the
    // input changed.
    QTest::newRow("LCM 50000 50000") << 23 << "50000" << "50000" << "50000" << "50000";
    QTest::newRow("GCF 0 0") << 24 << "0" << "0" << "" << "";
    QTest::newRow("LCM fraction") << 23 << "12.5" << "36" << "" << "";
    // Deleting the 5 leaves "3.", which counts as the whole number 3, and the multiple of 12 and 3
    // is 12.
    QTest::newRow("LCM fraction made whole") << 23 << "12" << "3.5" << "" << "12";
    QTest::newRow("GCF large coprimes") << 24 << "2147483647" << "2147483646" << "1" << "1";
}

void IntegerWindowsTest::commonWindowComputesAsUserTypes()
{
    QFETCH(int, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);
    QFETCH(QString, afterBackspace);

    LcmGcfWindow w;
    w.SetWindowType(type);
    // Without a template argument child() gives a text box. Labels, buttons and lists have to name
    // their type.
    auto *txtResult = child(w, "txtResult");
    QVERIFY(txtResult->isReadOnly());
    typeInto(child(w, "txtFirst"), first);
    QCOMPARE(txtResult->text(), QString()); // the second box is still empty
    typeInto(child(w, "txtSecond"), second);
    QCOMPARE(txtResult->text(), result);
    // Every keystroke recomputes: deleting the last character of the second
    // number changes the result at once.
    QTest::keyClick(child(w, "txtSecond"), Qt::Key_Backspace);
    QCOMPARE(txtResult->text(), afterBackspace);
}

void IntegerWindowsTest::commonWindowCopiesAndSelects()
{
    LcmGcfWindow w;
    w.SetWindowType(24);
    // Widgets receive keyboard focus only in an active window, so the window is shown and
    // activated before the focus checks further down.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    auto *txtFirst = child(w, "txtFirst");
    auto *txtSecond = child(w, "txtSecond");
    typeInto(txtFirst, QStringLiteral("48"));
    typeInto(txtSecond, QStringLiteral("36"));
    QTest::mouseClick(child<QToolButton>(w, "cmdCopy"), Qt::LeftButton);
    // 12 is the greatest common factor of 48 and 36, so the button must copy the result and not
    // one of the inputs.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));

    // Focus moving into a box selects its text, so typing replaces it.
    txtSecond->setFocus();
    // The focus was moved to the second box just before, which makes this a real change of focus.
    // Setting it on a box that already has it would send no event.
    txtFirst->setFocus();
    // Retries until the text is selected, since the selection may follow only after further events
    // have been handled.
    QTRY_COMPARE(txtFirst->selectedText(), QStringLiteral("48"));
    QTest::keyClicks(txtFirst, QStringLiteral("60"));
    QCOMPARE(txtFirst->text(), QStringLiteral("60"));
    // 60 and 36 also give 12. Had the keys been added to the old text, the first number would be
    // 4860 and the result 36.
    QCOMPARE(child(w, "txtResult")->text(), QStringLiteral("12"));
}

void IntegerWindowsTest::commonWindowResize()
{
    LcmGcfWindow w;
    w.SetWindowType(23);
    w.resize(px(6000), px(2160));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *txtFirst = child(w, "txtFirst");
    // 120 twips of margin on either side leave 5760 of the 6000.
    const int wide = px(6000 - 2 * 120);
    QCOMPARE(txtFirst->width(), wide);
    QCOMPARE(child(w, "txtSecond")->width(), wide);
    // The result box shares its row with the copy button and gives up exactly that button's width.
    QCOMPARE(child(w, "txtResult")->width(), wide - child<QToolButton>(w, "cmdCopy")->width());
    QCOMPARE(txtFirst->height(), Twips::ToPxY(312));

    // Too narrow for the margins: that step is skipped, the others still run.
    w.resize(px(150), px(2160));
    // Lets pending events run, so that work set off by the resize is finished before the widths
    // are read. 150 - 240 is negative, so the earlier width must still be there.
    QTest::qWait(0);
    QCOMPARE(txtFirst->width(), wide);
    QCOMPARE(child(w, "txtSecond")->width(), wide);
}

void IntegerWindowsTest::primeFactorsWindow()
{
    PrimeFactorsWindow w;
    w.SetWindowType(25);
    QCOMPARE(w.objectName(), QStringLiteral("frmMath2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Prime Factors"));
    QCOMPARE(w.GetWindowType(), 25);
    QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("Number:"));
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), QStringLiteral("Prime Factors:"));
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Factorization:"));

    auto *txtNumber = child(w, "txtNumber");
    auto *txtFactors = child(w, "txtFactors");
    auto *txtFactorization = child(w, "txtFactorization");
    QVERIFY(txtFactors->isReadOnly());
    QVERIFY(txtFactorization->isReadOnly());

    typeInto(txtNumber, QStringLiteral("360"));
    QCOMPARE(txtFactors->text(), QStringLiteral("2, 3, 5"));
    QCOMPARE(txtFactorization->text(), QStringLiteral("2^3 * 3^2 * 5"));
    // The key removes the 0, and 36 loses the factor 5 and one power of 2. Both result boxes have
    // to follow the same edit.
    QTest::keyClick(txtNumber, Qt::Key_Backspace); // 36
    QCOMPARE(txtFactors->text(), QStringLiteral("2, 3"));
    QCOMPARE(txtFactorization->text(), QStringLiteral("2^2 * 3^2"));

    // Each result box has its own button: cmdCopy takes the list of primes, Command1 the
    // factorization.
    QTest::mouseClick(child<QToolButton>(w, "cmdCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2, 3"));
    QTest::mouseClick(child<QToolButton>(w, "Command1"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2^2 * 3^2"));

    // typeInto() replaces what the box holds, whereas keyClicks() below adds to it.
    typeInto(txtNumber, QStringLiteral("2147483647"));
    QCOMPARE(txtFactors->text(), QStringLiteral("2147483647"));
    QCOMPARE(txtFactorization->text(), QStringLiteral("2147483647"));
    // The number becomes 21474836470. Results of the last valid number must not stay behind.
    QTest::keyClicks(txtNumber, QStringLiteral("0")); // beyond 32 bits
    QCOMPARE(txtFactors->text(), QString());
    QCOMPARE(txtFactorization->text(), QString());
}

void IntegerWindowsTest::primeFactorsWindowResize()
{
    PrimeFactorsWindow w;
    w.resize(px(7200), px(2208));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int number = px(7200 - 2 * 120);
    // One button width serves for both result boxes, so the second copy button has to be as wide
    // as the first for the rows to line up.
    const int factors = number - child<QToolButton>(w, "cmdCopy")->width();
    QCOMPARE(child(w, "txtNumber")->width(), number);
    QCOMPARE(child(w, "txtFactors")->width(), factors);
    QCOMPARE(child(w, "txtFactorization")->width(), factors);
}

void IntegerWindowsTest::happyWindow()
{
    HappyNumberWindow w;
    w.SetWindowType(27);
    QCOMPARE(w.objectName(), QStringLiteral("frmMath4"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Happy Number?"));
    QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Number:"));
    QCOMPARE(child<QLabel>(w, "lblResult")->text(), QStringLiteral("Result"));

    auto *txtFirst = child(w, "txtFirst");
    auto *txtResult = child(w, "txtResult");
    QVERIFY(txtResult->isReadOnly());
    // The digits are typed one at a time into the same box, so the first verdict is for 1 and the
    // second for 19, with the path 82, 68, 100, 1.
    QTest::keyClicks(txtFirst, QStringLiteral("1"));
    QCOMPARE(txtResult->text(), QStringLiteral("Happy.  Calculated in 0 cycles."));
    QTest::keyClicks(txtFirst, QStringLiteral("9"));
    QCOMPARE(txtResult->text(), QStringLiteral("Happy.  Calculated in 4 cycles."));
    // The sign counts as 0, so this takes the same 5 cycles as 7.
    typeInto(txtFirst, QStringLiteral("-7"));
    QCOMPARE(txtResult->text(), QStringLiteral("Happy.  Calculated in 5 cycles."));
    QTest::mouseClick(child<QToolButton>(w, "cmdCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Happy.  Calculated in 5 cycles."));
    // Zero has no verdict, and the previous one must be cleared instead of being left on show.
    typeInto(txtFirst, QStringLiteral("0"));
    QCOMPARE(txtResult->text(), QString());
}

void IntegerWindowsTest::happyWindowResize()
{
    HappyNumberWindow w;
    w.resize(px(4500), px(1560));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The input box gets 4500 - 240 = 4260 twips. The result box below loses the width of its copy
    // button.
    const int first = px(4500 - 2 * 120);
    QCOMPARE(child(w, "txtFirst")->width(), first);
    QCOMPARE(child(w, "txtResult")->width(), first - child<QToolButton>(w, "cmdCopy")->width());
}

void IntegerWindowsTest::baseConverterStartsWithDecimalToHex()
{
    BaseConverterWindow w;
    w.SetWindowType(26);
    QCOMPARE(w.objectName(), QStringLiteral("frmMath3"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Base Converter"));
    QCOMPARE(w.GetWindowType(), 26);
    for (const char *name : {"cmbUnitFrom", "cmbUnitTo"}) {
        auto *list = child<QComboBox>(w, name);
        // A fixed list means that the chosen base always comes from one of its 35 entries. Entry 0
        // is base 2 and entry 34 is base 36.
        QVERIFY(!list->isEditable());
        QCOMPARE(list->count(), 35);
        QCOMPARE(list->itemText(0), QStringLiteral("Base 2"));
        QCOMPARE(list->itemText(34), QStringLiteral("Base 36"));
    }
    // The starting choice is decimal to hexadecimal, and baseConverterFollowsBothLists() types its
    // first digits relying on it.
    QCOMPARE(child<QComboBox>(w, "cmbUnitFrom")->currentText(), QStringLiteral("Base 10"));
    QCOMPARE(child<QComboBox>(w, "cmbUnitTo")->currentText(), QStringLiteral("Base 16"));
    QCOMPARE(child(w, "txtFrom")->text(), QString());
    QCOMPARE(child(w, "txtTo")->text(), QString());
    QVERIFY(child(w, "txtTo")->isReadOnly());
}

void IntegerWindowsTest::baseConverterFollowsBothLists()
{
    BaseConverterWindow w;
    w.SetWindowType(26);
    auto *txtFrom = child(w, "txtFrom");
    auto *txtTo = child(w, "txtTo");
    auto *from = child<QComboBox>(w, "cmbUnitFrom");
    auto *to = child<QComboBox>(w, "cmbUnitTo");

    QTest::keyClicks(txtFrom, QStringLiteral("25"));
    // 25 is 16 + 9, written 19 in base 16. The next key makes the input 255, which is FF.
    QCOMPARE(txtTo->text(), QStringLiteral("19"));
    QTest::keyClicks(txtFrom, QStringLiteral("5"));
    QCOMPARE(txtTo->text(), QStringLiteral("FF"));

    // Changing the selection signals synchronously, so the new result can be checked right away
    // without waiting for events.
    to->setCurrentIndex(to->findText(QStringLiteral("Base 2")));
    QCOMPARE(txtTo->text(), QStringLiteral("11111111"));
    from->setCurrentIndex(from->findText(QStringLiteral("Base 16")));
    // The input text is kept and read anew: 255 in base 16 is 597, which is 512 + 64 + 16 + 4 + 1.
    QCOMPARE(txtTo->text(), QStringLiteral("1001010101")); // 0x255
    from->setCurrentIndex(from->findText(QStringLiteral("Base 5")));
    QCOMPARE(txtTo->text(), QString()); // 5 is no digit of base 5

    // Also shows that a valid base brings the tool back after the empty result, with no need to
    // open a new window.
    from->setCurrentIndex(from->findText(QStringLiteral("Base 16")));
    to->setCurrentIndex(to->findText(QStringLiteral("Base 10")));
    typeInto(txtFrom, QStringLiteral("7fffffff"));
    QCOMPARE(txtTo->text(), QStringLiteral("2147483647"));
    QTest::mouseClick(child<QToolButton>(w, "cmdCopy"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2147483647"));
    // One more than the largest 32-bit value, so the number from before has to disappear.
    typeInto(txtFrom, QStringLiteral("80000000"));
    QCOMPARE(txtTo->text(), QString());
}

void IntegerWindowsTest::baseConverterResize()
{
    BaseConverterWindow w;
    w.resize(px(6000), px(1080));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *txtFrom = child(w, "txtFrom");
    auto *from = child<QComboBox>(w, "cmbUnitFrom");
    auto *to = child<QComboBox>(w, "cmbUnitTo");
    // Half the window is 3000 twips, less one and a half margins of 120, which gives 2820. The
    // lists start at 3000 and so end at 5820, 180 short of the right edge.
    const int half = px(3000 - 1.5 * 120);
    QCOMPARE(txtFrom->width(), half);
    QCOMPARE(from->x(), px(3000));
    QCOMPARE(from->width(), half);
    // Only the lower text box shares its place with a button, so its width alone is reduced.
    QCOMPARE(child(w, "txtTo")->width(), half - child<QToolButton>(w, "cmdCopy")->width());
    QCOMPARE(to->x(), px(3000));
    QCOMPARE(to->width(), half);
    QCOMPARE(to->y(), Twips::ToPxY(600));

    // Narrow: the widths cannot be negative and stay, the lists still move.
    w.resize(px(300), px(1080));
    QTest::qWait(0);
    // 150 - 180 is negative, so the width stays at its earlier value, while the position, half of
    // 300, is still valid and is applied.
    QCOMPARE(txtFrom->width(), half);
    QCOMPARE(from->x(), px(150));
    QCOMPARE(to->x(), px(150));
}

KESTRIX_TEST_MAIN(IntegerWindowsTest);
#include "tst_integerwindows.moc"
