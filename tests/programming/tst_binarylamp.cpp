// The binary selector's lamps from the keyboard and through a screen reader,
// in the real selector: each lamp takes the focus, Space flips its bit as a
// click does, and a reader meets a check box named by its bit, ticked while
// it is lit, that the read-only viewer does not let it change.
#include "binaryselectordialog.h"
#include "binarywidgets.h"
#include "markingtranslator.h"
#include "screenreaderevents.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using WindowTesting::child;

namespace {

BinaryLamp *lamp(QWidget *selector, int bit)
{
    return child<BinaryLamp>(selector, u"imgDigit(%1)"_s.arg(bit));
}

// Opens the selector with `value` and hands it, active, to `use`.
void withSelector(const QString &value, bool canChange,
                  const std::function<void(BinarySelectorDialog *)> &use)
{
    QWidget owner;
    BinarySelectorDialog *selector = BinarySelectorDialog::Instance(&owner);
    selector->SetDefaultValue(value);
    selector->SetCanChange(canChange);
    bool used = false;
    WindowTesting::whenModal<BinarySelectorDialog>([&](BinarySelectorDialog *shown) {
        shown->activateWindow();
        if (QTest::qWaitForWindowActive(shown))
            use(shown);
        used = true;
    });
    selector->exec();
    QVERIFY(used);
}

bool isChecked(BinaryLamp *lamp) { return QAccessible::queryAccessibleInterface(lamp)->state().checked; }

} // namespace

class BinaryLampTest : public QObject
{
    Q_OBJECT

private slots:
    void tabReachesTheLampsAndSpaceFlipsTheirBits()
    {
        withSelector(u"0"_s, true, [](BinarySelectorDialog *selector) {
            auto *decimal = child(selector, u"txtDecimal"_s);
            decimal->setFocus(Qt::TabFocusReason);
            QTest::keyClick(decimal, Qt::Key_Tab);
            BinaryLamp *left = lamp(selector, 15);
            QVERIFY(left->hasFocus());

            QTest::keyClick(left, Qt::Key_Space);
            QCOMPARE(child(selector, u"txtBinary"_s)->text(), u"1000000000000000"_s);
            QCOMPARE(child(selector, u"txtHex"_s)->text(), u"8000"_s);
            QCOMPARE(child(selector, u"txtDecimal"_s)->text(), u"32768"_s);
            QVERIFY(left->IsLit());

            QTest::keyClick(left, Qt::Key_Tab);
            QVERIFY(lamp(selector, 14)->hasFocus());
            QTest::keyClick(lamp(selector, 14), Qt::Key_Space);
            QCOMPARE(child(selector, u"txtDecimal"_s)->text(), u"49152"_s);
            QTest::keyClick(lamp(selector, 14), Qt::Key_Space);
            QCOMPARE(child(selector, u"txtDecimal"_s)->text(), u"32768"_s);
        });
    }

    void aReaderMeetsCheckBoxesNamedByTheirBits()
    {
        withSelector(u"101"_s, true, [](BinarySelectorDialog *selector) {
            QAccessibleInterface *bit0 = QAccessible::queryAccessibleInterface(lamp(selector, 0));
            QCOMPARE(bit0->role(), QAccessible::CheckBox);
            QCOMPARE(bit0->text(QAccessible::Name), u"Bit 0"_s);
            QVERIFY(bit0->state().checkable);
            QVERIFY(bit0->state().focusable);
            QVERIFY(!bit0->state().readOnly);
            QVERIFY(isChecked(lamp(selector, 0)));
            QVERIFY(!isChecked(lamp(selector, 1)));
            QVERIFY(isChecked(lamp(selector, 2)));
            QCOMPARE(QAccessible::queryAccessibleInterface(lamp(selector, 15))->text(QAccessible::Name),
                     u"Bit 15"_s);

            // Toggling through the reader flips the bit as a click does, and
            // the reader is told of each lamp whose state changed.
            ScreenReaderEvents events;
            QAccessibleInterface *bit1 = QAccessible::queryAccessibleInterface(lamp(selector, 1));
            QVERIFY(bit1->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            bit1->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QCOMPARE(child(selector, u"txtBinary"_s)->text(), u"0000000000000111"_s);
            QVERIFY(isChecked(lamp(selector, 1)));
            const auto changes = events.of(QAccessible::StateChanged);
            QCOMPARE(changes.size(), 1);
            QCOMPARE(changes.first().name, u"Bit 1"_s);
            QVERIFY(changes.first().changed.checked);
            QVERIFY(changes.first().state.checked);

            // A value typed in a box tells of every lamp it changes: 7 to 4.
            events.heard.clear();
            WindowTesting::typeInto(child(selector, u"txtDecimal"_s), u"4"_s);
            QStringList told;
            for (const auto &e : events.of(QAccessible::StateChanged))
                told << e.name + (e.state.checked ? u" ticked"_s : u" not ticked"_s);
            QCOMPARE(told, (QStringList{u"Bit 0 not ticked"_s, u"Bit 1 not ticked"_s}));
        });
    }

    // A lamp's tip and the name a reader says are the user's to read: both
    // go through translation.
    void theLampsSpeakTheUsersLanguage()
    {
        const MarkingTranslator marking("BinarySelectorDialog");
        withSelector(u"0"_s, true, [](BinarySelectorDialog *selector) {
            for (const int bit : {0, 1, 15}) {
                BinaryLamp *shown = lamp(selector, bit);
                const QString said = u"[Bit %1]"_s.arg(bit);
                QCOMPARE(shown->toolTip(), said);
                QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), said);
            }
        });
    }

    void theViewerLetsNoLampChange()
    {
        withSelector(u"101"_s, false, [](BinarySelectorDialog *selector) {
            BinaryLamp *bit0 = lamp(selector, 0);
            QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(bit0);
            QVERIFY(reader->state().readOnly);
            QVERIFY(reader->state().checked);
            QVERIFY(!reader->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            // A lamp can still be reached and read, but Space changes nothing.
            bit0->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bit0, Qt::Key_Space);
            QCOMPARE(child(selector, u"txtBinary"_s)->text(), u"101"_s);
            QVERIFY(bit0->IsLit());
        });
    }
};

KESTRIX_TEST_MAIN(BinaryLampTest);
#include "tst_binarylamp.moc"
