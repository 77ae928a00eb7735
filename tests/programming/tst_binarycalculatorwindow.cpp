// The binary calculator window: every button on real registers, the copy
// buttons, and the "..." buttons that open the binary selector (answered
// through its widgets from a zero-delay timer).
#include "binarycalculatorwindow.h"
#include "binaryselectordialog.h"
#include "catalogue.h"
#include "markingtranslator.h"
#include "messagecatcher.h"
#include "programmingwindows.h"
#include "testmain.h"
#include "toolfactory.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <functional>

namespace {

const QString Zero = QStringLiteral("0000000000000000");

using WindowTesting::child;

// The lookup is by QAbstractButton, so push buttons and tool buttons both fit. The press and
// release are delivered before this returns; for a button that opens the selector, that means
// after the dialog has been answered and closed.
void click(QWidget *window, const QString &button)
{
    QTest::mouseClick(child<QAbstractButton>(window, button), Qt::LeftButton);
}

// A window under test with its three register fields. w is declared first because the pointers are
// initialised from it, in order of declaration. The fields belong to the window, so the pointers
// are good just as long as the Calculator lives.
struct Calculator
{
    BinaryCalculatorWindow w;
    QLineEdit *x = child(&w, "txtV(0)");
    QLineEdit *y = child(&w, "txtV(1)");
    QLineEdit *r = child(&w, "txtResult");

    Calculator() { w.SetWindowType(14); }

    // Sets register 0 (X) or 1 (Y) the way a user does: "..." and the
    // selector's binary box, then OK.
    void choose(int index, const QString &text)
    {
        // The answer has to be set up before the click below, which doesn't return until the
        // dialog is closed. The text is captured by value because the lambda runs later, from
        // inside the dialog's own event loop.
        WindowTesting::whenModal<BinarySelectorDialog>([text](BinarySelectorDialog *d) {
            QLineEdit *box = child(d, "txtBinary");
            // The box opens on the register's present text. Selecting it makes the first key typed
            // replace it; otherwise the new digits would be added to the old. An empty text types
            // nothing and so would leave the old digits in place.
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        });
        click(&w, QStringLiteral("cmdV(%1)").arg(index));
    }
};

} // namespace

class BinaryCalculatorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheFactoryWithItsControls();
    void buttons_data();
    void buttons();
    void copyButtonsCopyTheirRegister();
    void selectorSetsARegisterPadded();
    void selectorCancelledOrClosedLeavesTheRegister();
    void selectorViewsTheResultReadOnly();
    void selectorButtonsSayWhatTheyOpenInTheUsersLanguage();
    void seventeenDigitRegisters();
};

void BinaryCalculatorWindowTest::opensFromTheFactoryWithItsControls()
{
    ProgrammingWindows::Register();
    QCOMPARE(Catalogue::ClassOf(14), QStringLiteral("frmBinaryCalculator"));
    // Going from window number to class name to window checks that the catalogue and the factory
    // agree on the name. The unique_ptr owns the window, which has no parent to delete it.
    std::unique_ptr<ToolWindow> made(ToolFactory::Create(Catalogue::ClassOf(14)));
    // qobject_cast gives null both for a null pointer and for a window of another class, so this
    // one check covers both failures.
    QVERIFY(qobject_cast<BinaryCalculatorWindow *>(made.get()));

    Calculator c;
    QCOMPARE(c.w.objectName(), QStringLiteral("frmBinaryCalculator"));
    QCOMPARE(c.w.windowTitle(), QStringLiteral("Binary Calculator"));
    QCOMPARE(c.w.GetWindowType(), 14);
    // The expected size goes through the same twips conversion as the design, so the test holds no
    // pixel numbers that depend on the screen.
    QCOMPARE(c.w.size(), QSize(Twips::ToPxX(5472), Twips::ToPxY(2904)));
    // The registers can't be typed into, and their background is the button colour to show it.
    // They change through the buttons and the selector.
    for (QLineEdit *reg : {c.x, c.y, c.r}) {
        QCOMPARE(reg->text(), Zero);
        QVERIFY(reg->isReadOnly());
        QCOMPARE(reg->palette().color(QPalette::Base), reg->palette().color(QPalette::Button));
    }
    QCOMPARE(child<QLabel>(&c.w, "Label1(0)")->text(), QStringLiteral("X = "));
    QCOMPARE(child<QLabel>(&c.w, "Label1(1)")->text(), QStringLiteral("Y ="));
    QCOMPARE(child<QLabel>(&c.w, "Label1(2)")->text(), QStringLiteral("R ="));

    // Name, caption and tip. Where X and Y have a button each, one of the two stands for the pair.
    // An empty tip is checked as well: those buttons must have none.
    const QList<std::array<QString, 3>> buttons = {
        {"cmdSL(0)", "SL", "Shift left"},          {"cmdSLC(1)", "SLC", "Shift left circular"},
        {"cmdNot(0)", "Not", "Not"},               {"cmdSR(1)", "SR", "Shift right"},
        {"cmdSRC(0)", "SRC", "Shift right circular"}, {"cmdXOR", "XOR", ""},
        {"cmdOr", "OR", ""},                       {"cmdAnd", "AND", ""},
        {"cmdAdd", "X+Y", ""},                     {"cmdSub", "X-Y", ""},
        {"cmdSWP", "SWP", "Swap X and Y"},         {"cmdXR", "X=R", "Send Result to X"},
        {"cmdYR", "Y=R", "Send Result to Y"},      {"cmdV(0)", "...", "Edit X in the Binary Selector"},
        {"cmdR", "...", "View R in the Binary Selector"},
    };
    for (const auto &[name, caption, tip] : buttons) {
        auto *b = child<QAbstractButton>(&c.w, name);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->toolTip(), tip);
    }
    // Designed places, in twips, kept as they are.
    QCOMPARE(qRound(Twips::Left(child<QPushButton>(&c.w, "cmdSRC(1)"))), 4320);
    // Twips::Left and Twips::Top turn the pixel position back into twips, which needn't come out
    // whole, hence the rounding before the comparison.
    QCOMPARE(qRound(Twips::Top(child<QPushButton>(&c.w, "cmdSRC(1)"))), 1320);
    QCOMPARE(qRound(Twips::Top(child<QPushButton>(&c.w, "cmdYR"))), 2520);
    // Asking for a far smaller window must not squeeze the controls: the X field keeps its
    // designed width.
    c.w.resize(100, 50);
    QCOMPARE(c.x->width(), Twips::ToPxX(2412));
}

// Each row gives the starting X and Y, the buttons to click in order, and all three registers
// afterwards. R isn't set by a row, so it starts at zero and stays there unless a button for a
// sum, difference or logical operation is clicked.
void BinaryCalculatorWindowTest::buttons_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("newX");
    QTest::addColumn<QString>("newY");
    QTest::addColumn<QString>("newR");

    const QString one = QStringLiteral("0000000000000001");
    const QString top = QStringLiteral("1000000000000000");
    const QString ones = QStringLiteral("1111111111111111");
    const QString a = QStringLiteral("1100110011001100");
    const QString b = QStringLiteral("1010101010101010");
    const QString carry = QStringLiteral("10000000000000000");

    QTest::newRow("SL of 1") << one << Zero << QStringList{"cmdSL(0)"} << "0000000000000010" << Zero << Zero;
    QTest::newRow("SL loses the top bit") << top << Zero << QStringList{"cmdSL(0)"} << Zero << Zero << Zero;
    QTest::newRow("SLC carries it round") << top << Zero << QStringList{"cmdSLC(0)"} << one << Zero << Zero;
    QTest::newRow("SR of Y loses the low bit") << Zero << one << QStringList{"cmdSR(1)"} << Zero << Zero << Zero;
    QTest::newRow("SRC of Y carries it round") << Zero << one << QStringList{"cmdSRC(1)"} << Zero << top << Zero;
    QTest::newRow("Not of zero") << Zero << Zero << QStringList{"cmdNot(1)"} << Zero << ones << Zero;
    // The two clicks build on each other: SLC makes ...0001 into ...0010, and Not turns that into
    // ...1101. Y starts with the same value as X, so a button acting on the wrong register would
    // show.
    QTest::newRow("X's buttons leave Y alone") << one << one << QStringList{"cmdSLC(0)", "cmdNot(0)"}
                                               << "1111111111111101" << one << Zero;
    // The combining buttons write to R alone, so X and Y are expected back unchanged.
    QTest::newRow("AND") << a << b << QStringList{"cmdAnd"} << a << b << "1000100010001000";
    QTest::newRow("OR") << a << b << QStringList{"cmdOr"} << a << b << "1110111011101110";
    QTest::newRow("XOR") << a << b << QStringList{"cmdXOR"} << a << b << "0110011001100110";
    QTest::newRow("X+Y with carry") << ones << one << QStringList{"cmdAdd"} << ones << one << carry;
    QTest::newRow("X-Y") << ones << one << QStringList{"cmdSub"} << ones << one << "1111111111111110";
    // After the swap the sum is 1 - 65535, which is below zero. Without the swap the same
    // registers give 1111111111111110, so the order of the two clicks matters.
    QTest::newRow("X-Y after SWP floors at zero") << ones << one << QStringList{"cmdSWP", "cmdSub"}
                                                  << one << ones << Zero;
    QTest::newRow("SWP exchanges exactly") << one << "0000000000000010" << QStringList{"cmdSWP"}
                                           << "0000000000000010" << one << Zero;
    // X takes R's text and R keeps it: the result isn't moved out or cleared.
    QTest::newRow("X=R") << a << b << QStringList{"cmdXOR", "cmdXR"} << "0110011001100110" << b
                         << "0110011001100110";
    QTest::newRow("Y=R") << a << b << QStringList{"cmdAnd", "cmdYR"} << a << "1000100010001000"
                         << "1000100010001000";
    QTest::newRow("X=R keeps a 17-digit sum whole") << ones << one << QStringList{"cmdAdd", "cmdXR"}
                                                    << carry << one << carry;
    QTest::newRow("Y=R keeps a 17-digit sum whole") << ones << one << QStringList{"cmdAdd", "cmdYR"}
                                                    << ones << carry << carry;
    // A 17-digit register: the shifts give 16 characters of it, the numbers
    // read its first 16.
    QTest::newRow("SL of a 17-digit X") << ones << one << QStringList{"cmdAdd", "cmdXR", "cmdSL(0)"}
                                        << Zero << one << carry;
    // Y holds 1 and sixteen zeros. The last 0 goes in front of the first 15 characters, a 1 and
    // fourteen zeros, which gives 01 and fourteen zeros.
    QTest::newRow("SRC of a 17-digit Y") << ones << one << QStringList{"cmdAdd", "cmdYR", "cmdSRC(1)"}
                                         << ones << "0100000000000000" << carry;
    // The first 16 characters are a 1 and fifteen zeros, so the answer is a 0 and fifteen ones. R
    // still holds the whole sum.
    QTest::newRow("Not of a 17-digit X") << ones << one << QStringList{"cmdAdd", "cmdXR", "cmdNot(0)"}
                                         << "0111111111111111" << one << carry;
    // X counts as 1000000000000000 here, and OR with 1 sets the last digit. X's own text stays 17
    // digits long, since reading it as a number doesn't cut it.
    QTest::newRow("17-digit X as a number") << ones << one << QStringList{"cmdAdd", "cmdXR", "cmdOr"}
                                            << carry << one << "1000000000000001";
}

void BinaryCalculatorWindowTest::buttons()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QStringList, clicks);
    QFETCH(QString, newX);
    QFETCH(QString, newY);
    QFETCH(QString, newR);

    Calculator c;
    // The rows start from 16-digit values, entered through the selector. A 17-digit register is
    // reached by clicking X+Y and then X=R or Y=R.
    c.choose(0, x);
    c.choose(1, y);
    // Checks the starting registers first, so that a fault in the selector isn't taken for one in
    // the button under test.
    QCOMPARE(c.x->text(), x);
    QCOMPARE(c.y->text(), y);
    for (const QString &button : clicks)
        click(&c.w, button);
    QCOMPARE(c.x->text(), newX);
    QCOMPARE(c.y->text(), newY);
    QCOMPARE(c.r->text(), newR);
}

void BinaryCalculatorWindowTest::copyButtonsCopyTheirRegister()
{
    Calculator c;
    // 1 + 3 = 4, so the three registers hold three different texts and a button that copies the
    // wrong one is caught.
    c.choose(0, QStringLiteral("1"));
    c.choose(1, QStringLiteral("11"));
    click(&c.w, QStringLiteral("cmdAdd"));
    QClipboard *clipboard = QApplication::clipboard();
    click(&c.w, QStringLiteral("cmdCopy(0)"));
    QCOMPARE(clipboard->text(), QStringLiteral("0000000000000001"));
    click(&c.w, QStringLiteral("cmdCopy(1)"));
    QCOMPARE(clipboard->text(), QStringLiteral("0000000000000011"));
    click(&c.w, QStringLiteral("cmdResult"));
    QCOMPARE(clipboard->text(), QStringLiteral("0000000000000100"));
}

void BinaryCalculatorWindowTest::selectorSetsARegisterPadded()
{
    Calculator c;
    c.choose(0, QStringLiteral("1111"));
    // The checks in the lambda count for nothing if the dialog doesn't open, so the flag proves
    // that they ran. Capturing by reference works because the click returns while these locals are
    // still alive.
    bool seen = false;
    WindowTesting::whenModal<BinarySelectorDialog>([&](BinarySelectorDialog *d) {
        seen = true;
        // Editable, opened on the register's text.
        QVERIFY(d->CanChange());
        QVERIFY(!child<QPushButton>(d, "cmdOk")->isHidden());
        // X was set to 1111 before, so a zero here also shows that the Y button opens on Y's text
        // and not on X's.
        QCOMPARE(child(d, "txtBinary")->text(), Zero);
        QLineEdit *box = child(d, "txtBinary");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("101"));
        // The decimal box follows the typing: 101 is already 5 before OK is clicked.
        QCOMPARE(child(d, "txtDecimal")->text(), QStringLiteral("5"));
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    click(&c.w, QStringLiteral("cmdV(1)"));
    QVERIFY(seen);
    QCOMPARE(c.y->text(), QStringLiteral("0000000000000101"));
    QCOMPARE(c.x->text(), QStringLiteral("0000000000001111"));
}

void BinaryCalculatorWindowTest::selectorCancelledOrClosedLeavesTheRegister()
{
    Calculator c;
    // Starting from 110 and not from zero means that a register cleared by mistake would show.
    c.choose(1, QStringLiteral("110"));
    const QString before = c.y->text();

    WindowTesting::whenModal<BinarySelectorDialog>([](BinarySelectorDialog *d) {
        // The text is really changed before Cancel. Had it been taken, Y would read
        // 0000000000000001 and not the 110 it had.
        child(d, "txtBinary")->selectAll();
        QTest::keyClicks(child(d, "txtBinary"), QStringLiteral("1"));
        QTest::mouseClick(child<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
    });
    click(&c.w, QStringLiteral("cmdV(1)"));
    QCOMPARE(c.y->text(), before);

    // The second way out, closing the dialog without any of its buttons, has to count as a cancel
    // too.
    WindowTesting::whenModal<BinarySelectorDialog>([](BinarySelectorDialog *d) { d->close(); });
    click(&c.w, QStringLiteral("cmdV(1)"));
    QCOMPARE(c.y->text(), before);
}

void BinaryCalculatorWindowTest::selectorViewsTheResultReadOnly()
{
    Calculator c;
    // 1 OR 100 is 101, which is 5 in the hex box as well. X, Y and R all differ, so the last three
    // checks would notice a value put in the wrong register.
    c.choose(0, QStringLiteral("1"));
    c.choose(1, QStringLiteral("100"));
    click(&c.w, QStringLiteral("cmdOr"));
    bool seen = false;
    WindowTesting::whenModal<BinarySelectorDialog>([&](BinarySelectorDialog *d) {
        seen = true;
        QVERIFY(!d->CanChange());
        QVERIFY(child<QPushButton>(d, "cmdOk")->isHidden());
        QCOMPARE(child<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("Close"));
        QVERIFY(child(d, "txtBinary")->isReadOnly());
        QCOMPARE(child(d, "txtBinary")->text(), QStringLiteral("0000000000000101"));
        QCOMPARE(child(d, "txtHex")->text(), QStringLiteral("5"));
        // Return has to close the read-only dialog: OK is hidden and nothing else in this lambda
        // ends it.
        QTest::keyClick(child(d, "txtBinary"), Qt::Key_Return);
    });
    click(&c.w, QStringLiteral("cmdR"));
    QVERIFY(seen);
    // Viewing must leave no chosen text behind for a caller to take up. QString compares null and
    // empty as equal, so either passes.
    QCOMPARE(BinarySelectorDialog::BinarySelectorResult(), QString());
    QCOMPARE(c.x->text(), QStringLiteral("0000000000000001"));
    QCOMPARE(c.y->text(), QStringLiteral("0000000000000100"));
    QCOMPARE(c.r->text(), QStringLiteral("0000000000000101"));
}

// The "..." buttons' tips are what a screen reader reads as their names:
// both are the user's to read, so they go through translation.
void BinaryCalculatorWindowTest::selectorButtonsSayWhatTheyOpenInTheUsersLanguage()
{
    // Created before the window, so that texts set while the window is built already pass through
    // it. Translated text comes back in square brackets; a text set without translation would lack
    // them and fail below.
    const MarkingTranslator marking("BinaryCalculatorWindow");
    Calculator c;
    const struct
    {
        const char *button, *said;
    } buttons[] = {{"cmdV(0)", "[Edit X in the Binary Selector]"},
                   {"cmdV(1)", "[Edit Y in the Binary Selector]"},
                   {"cmdR", "[View R in the Binary Selector]"}};
    for (const auto &b : buttons) {
        auto *button = child<QToolButton>(&c.w, QLatin1String(b.button));
        QCOMPARE(button->toolTip(), QLatin1String(b.said));
        QCOMPARE(button->accessibleName(), QLatin1String(b.said));
    }
}

void BinaryCalculatorWindowTest::seventeenDigitRegisters()
{
    Calculator c;
    // Lives for the whole test, so its count adds up over both dialogs.
    MessageCatcher messages;
    const QString carry = QStringLiteral("10000000000000001");
    // 65535 + 2 = 65537, which is 10000000000000001 in binary: the carry digit, fifteen zeros and
    // a 1.
    c.choose(0, QStringLiteral("1111111111111111"));
    c.choose(1, QStringLiteral("10"));
    click(&c.w, QStringLiteral("cmdAdd"));
    QCOMPARE(c.r->text(), carry);

    // Viewing R shows the whole sum, which is no 16-bit value.
    WindowTesting::whenModal<BinarySelectorDialog>([&](BinarySelectorDialog *d) {
        // The binary box shows the text as it stands, while 65537 is past the 16-bit limit of
        // 65535 and leaves the hex and decimal boxes empty.
        QCOMPARE(child(d, "txtBinary")->text(), carry);
        QCOMPARE(child(d, "txtHex")->text(), QString());
        QCOMPARE(child(d, "txtDecimal")->text(), QString());
        QTest::mouseClick(child<QPushButton>(d, "cmdCancel"), Qt::LeftButton);
    });
    click(&c.w, QStringLiteral("cmdR"));

    // Editing an X that holds it: OK refuses it until the carry digit goes.
    click(&c.w, QStringLiteral("cmdXR"));
    WindowTesting::whenModal<BinarySelectorDialog>([&](BinarySelectorDialog *d) {
        QLineEdit *box = child(d, "txtBinary");
        QCOMPARE(box->text(), carry);
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        // The first OK gives one message and the dialog stays open, so the same dialog can be
        // corrected and confirmed again.
        QCOMPARE(messages.seen.size(), 1);
        QVERIFY(d->isVisible());
        box->setFocus();
        // home(false) puts the cursor at the start with nothing selected, so Delete takes just the
        // leading 1. The 16 characters left, 0000000000000001, are what the second OK accepts.
        box->home(false);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    click(&c.w, QStringLiteral("cmdV(0)"));
    // Still one message: the second OK added none.
    QCOMPARE(messages.seen.size(), 1);
    QCOMPARE(c.x->text(), QStringLiteral("0000000000000001"));
}

// The Q_OBJECT class is defined in a .cpp, so the moc output included below has to be compiled
// together with it.
KESTRIX_TEST_MAIN(BinaryCalculatorWindowTest);
#include "tst_binarycalculatorwindow.moc"
