// The component calculator's angle unit label without a mouse: Tab reaches
// it after the angle, Space or Enter switches the unit as a click does, and
// a screen reader meets a button that says which unit is shown.
#include "clicklabel.h"
#include "polarrectangularwindow.h"
#include "screenreaderevents.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using WindowTesting::child;

class AngleUnitLabelTest : public QObject
{
    Q_OBJECT

    struct Window
    {
        PolarRectangularWindow form;
        ClickLabel *lblAngle;
        QLineEdit *angle;

        Window()
        {
            form.show();
            if (!QTest::qWaitForWindowActive(&form))
                qFatal("the window did not become active");
            form.Activated(); // polar to rectangular: the angle is an input
            lblAngle = child<ClickLabel>(form, u"lblAngle"_s);
            angle = child(form, u"txtV(2)"_s);
        }
    };

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void spaceOrEnterSwitchesTheUnit_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void spaceOrEnterSwitchesTheUnit()
    {
        QFETCH(int, key);
        Window w;
        WindowTesting::typeInto(w.angle, u"p/2"_s);
        QTest::keyClick(w.angle, Qt::Key_Tab);
        QVERIFY(w.lblAngle->hasFocus());

        QTest::keyClick(w.lblAngle, Qt::Key(key));
        QCOMPARE(w.lblAngle->text(), u"deg"_s);
        // As after a click: the angle in the new unit, selected, has the focus.
        QCOMPARE(w.angle->text(), u"90"_s);
        QVERIFY(w.angle->hasFocus());
        QCOMPARE(w.angle->selectedText(), u"90"_s);
    }

    void aReaderMeetsAButtonThatSaysTheUnit()
    {
        Window w;
        QAccessibleInterface *unit = QAccessible::queryAccessibleInterface(w.lblAngle);
        QCOMPARE(unit->role(), QAccessible::Button);
        QCOMPARE(unit->text(QAccessible::Name), u"Angle unit: rad"_s);
        QVERIFY(unit->state().focusable);
        QVERIFY(!unit->text(QAccessible::Description).isEmpty());

        ScreenReaderEvents events;
        unit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.lblAngle->text(), u"deg"_s);
        QCOMPARE(unit->text(QAccessible::Name), u"Angle unit: deg"_s);
        const auto renamed = events.of(QAccessible::NameChanged);
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(renamed.first().name, u"Angle unit: deg"_s);
    }
};

KESTRIX_TEST_MAIN(AngleUnitLabelTest);
#include "tst_angleunitlabel.moc"
