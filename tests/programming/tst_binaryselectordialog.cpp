// The binary selector dialog, shown modally and driven through its widgets
// from a zero-delay timer, as a user would: typing, clicking lamps, OK,
// Cancel, Close, the close box and the keyboard.
#include "binaryselectordialog.h"
#include "binarywidgets.h"
#include "messagecatcher.h"
#include "testmain.h"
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

const QString Warning = QStringLiteral("You have not provided a valid binary number.");

using WindowTesting::child;
using WindowTesting::typeInto;

// Lamps are found by object name, so bit 15 is "imgDigit(15)"; renaming them in the dialog breaks
// every test that uses this helper.
BinaryLamp *lamp(QWidget *selector, int bit)
{
    return child<BinaryLamp>(selector, QStringLiteral("imgDigit(%1)").arg(bit));
}

// The lit lamps as a number, bit 0 the rightmost.
int litBits(QWidget *selector)
{
    // Each lit lamp sets the bit of its own index: lamps 0 and 2 give 1 | 4 = 5. The result comes
    // from the lamps alone, so it can disagree with the boxes if the dialog fails to update one of
    // them.
    int bits = 0;
    for (int i = 0; i < 16; ++i)
        if (lamp(selector, i)->IsLit())
            bits |= 1 << i;
    return bits;
}

// A snapshot of all four views of the value, taken together so that a test can compare them after
// a single edit.
struct Shown
{
    QString binary, hex, decimal;
    int lamps;
};

Shown shown(QWidget *selector)
{
    return {child(selector, "txtBinary")->text(), child(selector, "txtHex")->text(),
            child(selector, "txtDecimal")->text(), litBits(selector)};
}

// Opens the selector for `owner` and hands it to `answer`; gives the result.
QString runSelector(QWidget *owner, const QString &defaultValue, bool canChange,
                    std::function<void(BinarySelectorDialog *)> answer)
{
    // The default and the read-only state belong to one showing, and the same dialog may serve
    // many, so both are set anew before each exec().
    BinarySelectorDialog *selector = BinarySelectorDialog::Instance(owner);
    selector->SetDefaultValue(defaultValue);
    selector->SetCanChange(canChange);
    // This has to be arranged before exec(), which does not return until the dialog is closed; the
    // answer runs inside its event loop. That is also why answers may capture the test's locals by
    // reference.
    WindowTesting::whenModal<BinarySelectorDialog>(std::move(answer));
    selector->exec();
    // The result is read from the class and not from the dialog, once exec() has returned and the
    // way of closing has settled it.
    return BinarySelectorDialog::BinarySelectorResult();
}

} // namespace

class BinarySelectorDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the decimal box's reading of "1.5" the same whatever locale the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void opensWithItsCaptionAndSixteenLamps();
    void typingInOneBoxFillsTheOthers_data();
    void typingInOneBoxFillsTheOthers();
    void okReturnsTheTypedTextUnpadded();
    void okRefusesAnInvalidText_data();
    void okRefusesAnInvalidText();
    void lampClicksFlipBits();
    void defaultValueThatIsNotBinary();
    void defaultValueOfSeventeenDigits();
    void everyOtherCloseLeavesNoResult();
    void readOnlyViewer();
    void oneSelectorForTheProgram();
    void copyButtonsCopyTheirBox();
};

void BinarySelectorDialogTest::opensWithItsCaptionAndSixteenLamps()
{
    QWidget owner;
    runSelector(&owner, QStringLiteral("0000000000000101"), true, [](BinarySelectorDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Binary Selector"));
        QVERIFY(d->isModal());
        QCOMPARE(child<QLabel>(d, "Label1")->text(), QStringLiteral("Binary"));
        QCOMPARE(child<QLabel>(d, "Label2")->text(), QStringLiteral("Hexadecimal"));
        QCOMPARE(child<QLabel>(d, "Label3")->text(), QStringLiteral("Decimal"));
        QCOMPARE(child<QLabel>(d, "Label4")->text(), QStringLiteral("Graphical"));
        QCOMPARE(child<QPushButton>(d, "cmdOk")->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("Cancel"));
        QVERIFY(child<QPushButton>(d, "cmdOk")->isDefault());
        // The lamps stand in one row, each directly left of the one before:
        // bit 0 at the right, bit 15 at the left margin.
        QCOMPARE(d->findChildren<BinaryLamp *>().size(), 16);
        // From 4620 down to 120 twips is 4500 over fifteen steps, so each lamp is 300 twips wide.
        // Rounding absorbs the fractions left by converting pixels back to twips.
        QCOMPARE(qRound(Twips::Left(lamp(d, 0))), 4620);
        QCOMPARE(qRound(Twips::Left(lamp(d, 15))), 120);
        for (int i = 1; i < 16; ++i) {
            // Moving the right neighbour's rectangle left by its own width must give this lamp's
            // rectangle exactly, which checks size, height in the row and the lack of gaps at
            // once.
            QCOMPARE(lamp(d, i)->geometry(),
                     lamp(d, i - 1)->geometry().translated(-lamp(d, i - 1)->width(), 0));
            QVERIFY(lamp(d, i)->isVisible());
        }
        // The default is on view in all four forms, ready to be typed over.
        QCOMPARE(shown(d).binary, QStringLiteral("0000000000000101"));
        QCOMPARE(shown(d).hex, QStringLiteral("5"));
        QCOMPARE(shown(d).decimal, QStringLiteral("5"));
        QCOMPARE(litBits(d), 5);
        // The selection may be made only after the dialog has appeared, so this keeps the event
        // loop running until it shows up or the wait times out.
        QTRY_COMPARE(child(d, "txtBinary")->selectedText(), QStringLiteral("0000000000000101"));
    });
    // The dialog is sized to its design and cannot be resized.
    BinarySelectorDialog *d = BinarySelectorDialog::Instance(&owner);
    // Equal minimum and maximum sizes are how Qt fixes a window's size. The dialog outlives its
    // showing, so it can still be measured here.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(d->size(), QSize(Twips::ToPxX(5112, d), Twips::ToPxY(2880, d)));
}

void BinarySelectorDialogTest::typingInOneBoxFillsTheOthers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("lamps");

    QTest::newRow("binary 101") << "txtBinary" << "101" << "101" << "5" << "5" << 5;
    // An emptied binary box counts as zero in the other views but stays empty itself; it is not
    // filled with zeros while the user types.
    QTest::newRow("binary emptied") << "txtBinary" << "" << "" << "0" << "0" << 0;
    QTest::newRow("binary with a 2") << "txtBinary" << "1021" << "1021" << "" << "" << 0;
    QTest::newRow("hex FFFF") << "txtHex" << "FFFF" << "1111111111111111" << "FFFF" << "65535" << 0xFFFF;
    // The hex box keeps the lower case as typed, although hex made from another box comes out in
    // upper case, as in the "decimal 255" row.
    QTest::newRow("hex ff") << "txtHex" << "ff" << "0000000011111111" << "ff" << "255" << 0xFF;
    QTest::newRow("hex emptied") << "txtHex" << "" << "0000000000000000" << "" << "0" << 0;
    QTest::newRow("hex G") << "txtHex" << "G" << "" << "G" << "" << 0;
    // The box stops at four digits, so the 5 is dropped and the rest is read as 0x1234 = 4096 +
    // 512 + 48 + 4 = 4660. FromHex would have refused all five digits, so the limit lies in the
    // box.
    QTest::newRow("hex fifth digit is not taken") << "txtHex" << "12345" << "0001001000110100" << "1234" << "4660" << 0x1234;
    QTest::newRow("decimal 255") << "txtDecimal" << "255" << "0000000011111111" << "FF" << "255" << 0xFF;
    // One more than sixteen bits can hold: the other boxes go empty and the lamps dark, while the
    // refused text stays where it was typed.
    QTest::newRow("decimal 65536") << "txtDecimal" << "65536" << "" << "" << "65536" << 0;
    QTest::newRow("decimal 1.5") << "txtDecimal" << "1.5" << "" << "" << "1.5" << 0;
    QTest::newRow("decimal -1") << "txtDecimal" << "-1" << "" << "" << "-1" << 0;
    // An emptied decimal box is invalid and empties the others, whereas an emptied hex box gives
    // zeros.
    QTest::newRow("decimal emptied") << "txtDecimal" << "" << "" << "" << "" << 0;
}

void BinarySelectorDialogTest::typingInOneBoxFillsTheOthers()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, binary);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    QFETCH(int, lamps);

    QWidget owner;
    // Start from a value with lamps lit, so that darkening shows.
    runSelector(&owner, QStringLiteral("1010101010101010"), true, [&](BinarySelectorDialog *d) {
        // The expected text is only what is typed here, so the helper has to replace what the box
        // held before and not add to it.
        typeInto(child(d, box), text);
        const Shown s = shown(d);
        QCOMPARE(s.binary, binary);
        QCOMPARE(s.hex, hex);
        QCOMPARE(s.decimal, decimal);
        QCOMPARE(s.lamps, lamps);
    });
}

void BinarySelectorDialogTest::okReturnsTheTypedTextUnpadded()
{
    QWidget owner;
    // A padded default makes the check sharper: if OK returned the padded form of the value, or
    // the old default, the result would not be the bare "101".
    const QString result = runSelector(&owner, QStringLiteral("0000000000000000"), true, [](BinarySelectorDialog *d) {
        typeInto(child(d, "txtBinary"), QStringLiteral("101"));
        QCOMPARE(litBits(d), 0b101);
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        // An accepted OK hides the dialog within the click itself, before the answer returns.
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(result, QStringLiteral("101"));

    // Enter in a box presses OK too.
    const QString byEnter = runSelector(&owner, QStringLiteral("0"), true, [](BinarySelectorDialog *d) {
        typeInto(child(d, "txtHex"), QStringLiteral("a"));
        QTest::keyClick(child(d, "txtHex"), Qt::Key_Return);
    });
    // Hex a is 10, and the binary box filled from another box is padded to sixteen digits. OK
    // returns that box's text, so the padding shows here but not after typing in the binary box.
    QCOMPARE(byEnter, QStringLiteral("0000000000001010"));
}

void BinarySelectorDialogTest::okRefusesAnInvalidText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    // OK judges the text in the binary box, whichever box was edited. An invalid decimal or hex
    // text empties that box, and an empty binary text is refused.
    QTest::newRow("decimal 65536") << "txtDecimal" << "65536";
    QTest::newRow("decimal 1.5") << "txtDecimal" << "1.5";
    QTest::newRow("decimal -1") << "txtDecimal" << "-1";
    // The other boxes show 0 for this text, yet OK does not take an empty box as an answer of
    // zero.
    QTest::newRow("binary emptied") << "txtBinary" << "";
    QTest::newRow("binary with a letter") << "txtBinary" << "10a";
    QTest::newRow("hex invalid") << "txtHex" << "XYZ";
}

void BinarySelectorDialogTest::okRefusesAnInvalidText()
{
    QFETCH(QString, box);
    QFETCH(QString, text);

    QWidget owner;
    // Created before the dialog runs, so that it is in place when OK brings up the warning and
    // still holds the messages after the run.
    MessageCatcher messages;
    const QString result = runSelector(&owner, QStringLiteral("1"), true, [&](BinarySelectorDialog *d) {
        typeInto(child(d, box), text);
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(messages.seen[0].text, Warning);
        QCOMPARE(messages.seen[0].icon, QMessageBox::Warning);
        // The warning keeps the dialog open; a valid text then goes through.
        QVERIFY(d->isVisible());
        // Typing in the binary box also replaces the invalid text in the other boxes, so nothing
        // of the refused edit is left to block the second OK.
        typeInto(child(d, "txtBinary"), QStringLiteral("11"));
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    // Still one message: the second OK went through without a warning.
    QCOMPARE(messages.seen.size(), 1);
    QCOMPARE(result, QStringLiteral("11"));
}

void BinarySelectorDialogTest::lampClicksFlipBits()
{
    QWidget owner;
    const QString result = runSelector(&owner, QStringLiteral("0000000000000000"), true, [](BinarySelectorDialog *d) {
        // Bit 15 is the leftmost lamp and the top binary digit, so the click gives 0x8000 = 32768.
        QTest::mouseClick(lamp(d, 15), Qt::LeftButton);
        QCOMPARE(shown(d).binary, QStringLiteral("1000000000000000"));
        QCOMPARE(shown(d).hex, QStringLiteral("8000"));
        QCOMPARE(shown(d).decimal, QStringLiteral("32768"));
        QCOMPARE(litBits(d), 0x8000);
        // A second click takes the bit away again. The boxes then show zero and not the empty
        // texts that stand for an invalid value.
        QTest::mouseClick(lamp(d, 15), Qt::LeftButton);
        QCOMPARE(shown(d).binary, QStringLiteral("0000000000000000"));
        QCOMPARE(shown(d).hex, QStringLiteral("0"));
        QCOMPARE(shown(d).decimal, QStringLiteral("0"));
        QCOMPARE(litBits(d), 0);
        // From an invalid text the lamps start dark, and a click builds anew.
        typeInto(child(d, "txtDecimal"), QStringLiteral("70000"));
        QTest::mouseClick(lamp(d, 0), Qt::LeftButton);
        QCOMPARE(shown(d).binary, QStringLiteral("0000000000000001"));
        QCOMPARE(shown(d).decimal, QStringLiteral("1"));
        // Bit 3 adds 8 to the 1 already lit, so OK returns 9 as sixteen digits, 1001 after twelve
        // zeros.
        QTest::mouseClick(lamp(d, 3), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QCOMPARE(result, QStringLiteral("0000000000001001"));
}

void BinarySelectorDialogTest::defaultValueThatIsNotBinary()
{
    QWidget owner;
    // A bad default is neither refused nor corrected: it is shown as given, and the other views
    // treat it like a typed invalid text.
    runSelector(&owner, QStringLiteral("10x1"), true, [](BinarySelectorDialog *d) {
        const Shown s = shown(d);
        QCOMPARE(s.binary, QStringLiteral("10x1"));
        QCOMPARE(s.hex, QString());
        QCOMPARE(s.decimal, QString());
        QCOMPARE(s.lamps, 0);
    });
}

void BinarySelectorDialogTest::defaultValueOfSeventeenDigits()
{
    QWidget owner;
    MessageCatcher messages;
    // This is 65537, one digit too long for the box's usual limit of sixteen. Setting that limit
    // must not cut the default, since losing the leading 1 would turn it into a valid but wrong 1.
    const QString sum = QStringLiteral("10000000000000001");
    const QString result = runSelector(&owner, sum, true, [&](BinarySelectorDialog *d) {
        QLineEdit *txtBinary = child(d, "txtBinary");
        // Shown whole, and not a 16-bit value.
        QCOMPARE(shown(d).binary, sum);
        QCOMPARE(shown(d).hex, QString());
        QCOMPARE(shown(d).decimal, QString());
        QCOMPARE(litBits(d), 0);
        // OK must refuse the long text as well, so the only way to a result is to edit it.
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        QCOMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen[0].text, Warning);
        // Typing cannot make it longer...
        txtBinary->setFocus();
        // Moves to the end without selecting. The dialog opens with the text selected, and a key
        // typed over a selection would replace it and not test the length limit.
        txtBinary->end(false);
        QTest::keyClick(txtBinary, Qt::Key_1);
        QCOMPARE(txtBinary->text(), sum);
        // ...and once the carry digit is deleted, 16 is the limit again.
        txtBinary->home(false);
        // Deleting the leading 1 leaves sixteen digits, fifteen zeros and a 1, which is valid
        // again and reads as hex 1.
        QTest::keyClick(txtBinary, Qt::Key_Delete);
        QCOMPARE(shown(d).hex, QStringLiteral("1"));
        // The cursor still stands at the start, so a digit taken here would rebuild the
        // seventeen-digit text. It is refused because the box is back at its limit of sixteen.
        QTest::keyClick(txtBinary, Qt::Key_1);
        QCOMPARE(txtBinary->text(), sum.mid(1));
        QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QCOMPARE(result, sum.mid(1));
}

void BinarySelectorDialogTest::everyOtherCloseLeavesNoResult()
{
    QWidget owner;
    // A first OK leaves a result that every other way of closing clears.
    QCOMPARE(runSelector(&owner, QStringLiteral("1"), true,
                         [](BinarySelectorDialog *d) { QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton); }),
             QStringLiteral("1"));
    QCOMPARE(runSelector(&owner, QStringLiteral("1"), true,
                         [](BinarySelectorDialog *d) { QTest::mouseClick(child<QPushButton>(d, "cmdCancel"), Qt::LeftButton); }),
             QString());

    // Cancel has just cleared the result, so a new OK has to set one first; otherwise the check of
    // close() would pass without close() clearing anything.
    QCOMPARE(runSelector(&owner, QStringLiteral("1"), true,
                         [](BinarySelectorDialog *d) { QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton); }),
             QStringLiteral("1"));
    // Closing the window by its close box or by code arrives as the same close event, and it must
    // count as giving no answer.
    QCOMPARE(runSelector(&owner, QStringLiteral("1"), true, [](BinarySelectorDialog *d) { d->close(); }),
             QString());

    // Esc is bound to no button: the dialog stays open.
    QCOMPARE(runSelector(&owner, QStringLiteral("1"), true, [](BinarySelectorDialog *d) {
                 // A plain QDialog rejects itself on Esc, so the dialog has to hold the key back.
                 // The OK click afterwards proves that it is still usable and also ends the run.
                 QTest::keyClick(child(d, "txtBinary"), Qt::Key_Escape);
                 QVERIFY(d->isVisible());
                 QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton);
             }),
             QStringLiteral("1"));
}

void BinarySelectorDialogTest::readOnlyViewer()
{
    QWidget owner;
    const QString result = runSelector(&owner, QStringLiteral("0000000000000110"), false, [](BinarySelectorDialog *d) {
        auto *cmdOk = child<QPushButton>(d, "cmdOk");
        auto *cmdCancel = child<QPushButton>(d, "cmdCancel");
        // Asks whether the button itself was hidden. Checking only that it is not visible would
        // also pass if its parent were not on screen.
        QVERIFY(cmdOk->isHidden());
        QCOMPARE(cmdCancel->text(), QStringLiteral("Close"));
        // With OK hidden, the default has to move to this button, or Enter would have nothing to
        // press.
        QVERIFY(cmdCancel->isDefault());
        for (const char *name : {"txtBinary", "txtHex", "txtDecimal"}) {
            QLineEdit *box = child(d, name);
            QVERIFY(box->isReadOnly());
            // The boxes take the button colour as their background, so that they look as locked as
            // they are. The comparison uses the box's own palette and holds under any colour
            // scheme.
            QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
        }
        // A key typed into a read-only box is dropped, so the decimal stays 4 + 2 = 6.
        QTest::keyClicks(child(d, "txtDecimal"), QStringLiteral("9"));
        QCOMPARE(shown(d).decimal, QStringLiteral("6"));
        // Lamps are not line edits and need their own check: a click that got through would light
        // bit 0 and turn 6 into 7.
        QTest::mouseClick(lamp(d, 0), Qt::LeftButton);
        QCOMPARE(shown(d).binary, QStringLiteral("0000000000000110"));
        QCOMPARE(litBits(d), 6);
        // Enter answers the Close button.
        QTest::keyClick(child(d, "txtBinary"), Qt::Key_Return);
        QVERIFY(!d->isVisible());
    });
    // The viewer gives no result even though the value on show is valid, so a caller can treat an
    // empty result as no change.
    QCOMPARE(result, QString());
}

void BinarySelectorDialogTest::oneSelectorForTheProgram()
{
    QWidget owner;
    QWidget other(&owner); // another window's control in the same top-level window
    BinarySelectorDialog *first = BinarySelectorDialog::Instance(&owner);
    QCOMPARE(BinarySelectorDialog::Instance(&other), first);
    // The dialog belongs to the top-level window and not to the control that asked, so both
    // controls share one dialog.
    QCOMPARE(first->parentWidget(), &owner);

    // Each showing starts from what the caller set: a read-only showing
    // leaves nothing of itself for the editable one after it.
    runSelector(&owner, QStringLiteral("1"), false, [](BinarySelectorDialog *) {});
    // The showing before this one hid OK, renamed Cancel, moved the default button and locked and
    // recoloured the boxes. Each of these has to be undone, not just left unset.
    runSelector(&owner, QStringLiteral("11"), true, [](BinarySelectorDialog *d) {
        QVERIFY(!child<QPushButton>(d, "cmdOk")->isHidden());
        QCOMPARE(child<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("Cancel"));
        QVERIFY(child<QPushButton>(d, "cmdOk")->isDefault());
        QVERIFY(!child(d, "txtBinary")->isReadOnly());
        QVERIFY(child(d, "txtBinary")->palette().color(QPalette::Base)
                != child(d, "txtBinary")->palette().color(QPalette::Button));
        // The lamps are made once and reused; building them again for each showing would leave 32
        // or more here.
        QCOMPARE(d->findChildren<BinaryLamp *>().size(), 16);
        QCOMPARE(shown(d).decimal, QStringLiteral("3"));
    });
    // The same default twice still fills the boxes, also after an invalid edit.
    runSelector(&owner, QStringLiteral("11"), true,
                [](BinarySelectorDialog *d) { typeInto(child(d, "txtHex"), QStringLiteral("Z")); });
    // Typing Z emptied the binary and decimal boxes and darkened the lamps. The default has to
    // fill them again, giving 2 + 1 = 3.
    runSelector(&owner, QStringLiteral("11"), true, [](BinarySelectorDialog *d) {
        QCOMPARE(shown(d).hex, QStringLiteral("3"));
        QCOMPARE(litBits(d), 3);
    });

    // The selector goes with its window, and a later caller gets a new one.
    {
        // The inner block ends this window's life before the next call to Instance(), and the
        // dialog, as its child, is destroyed with it.
        QWidget shortLived;
        // Asking from another top-level window gives a dialog that belongs to that window. From
        // here on `first` may point to a dialog that no longer exists, so it must not be used
        // again.
        QPointer<BinarySelectorDialog> gone = BinarySelectorDialog::Instance(&shortLived);
        QVERIFY(gone);
        QCOMPARE(gone->parentWidget(), &shortLived);
    }
    // The class must not hand back the dialog destroyed with the short-lived window. The full run
    // below shows that the new one works and is not just a pointer with the right parent.
    BinarySelectorDialog *again = BinarySelectorDialog::Instance(&owner);
    QCOMPARE(again->parentWidget(), &owner);
    QCOMPARE(runSelector(&owner, QStringLiteral("111"), true,
                         [](BinarySelectorDialog *d) { QTest::mouseClick(child<QPushButton>(d, "cmdOk"), Qt::LeftButton); }),
             QStringLiteral("111"));
}

void BinarySelectorDialogTest::copyButtonsCopyTheirBox()
{
    QWidget owner;
    // Copying changes nothing, so the buttons have to work in the read-only viewer too, and the
    // test uses that mode.
    runSelector(&owner, QStringLiteral("11111111"), false, [](BinarySelectorDialog *d) {
        QClipboard *clipboard = QApplication::clipboard();
        QTest::mouseClick(child<QToolButton>(d, "cmdBinary"), Qt::LeftButton);
        // The binary text is copied as shown, eight digits without padding. As the three boxes
        // hold different texts for 255, a button wired to the wrong box would be caught.
        QCOMPARE(clipboard->text(), QStringLiteral("11111111"));
        QTest::mouseClick(child<QToolButton>(d, "cmdHex"), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("FF"));
        QTest::mouseClick(child<QToolButton>(d, "cmdDecimal"), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("255"));
    });
}

KESTRIX_TEST_MAIN(BinarySelectorDialogTest);
#include "tst_binaryselectordialog.moc"
