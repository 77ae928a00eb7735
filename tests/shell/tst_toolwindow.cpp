// The tool window base: work that waits until the window stands on the screen.
#include "testmain.h"
#include "toolwindow.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

enum class Start
{
    NotShown,      // a window no one has shown yet
    OnScreen,      // shown and exposed before the work is handed over
    OnItsWay,      // shown, not exposed yet
    InsideOnItsWay // inside a top-level window that is shown, not exposed yet
};

} // namespace

Q_DECLARE_METATYPE(Start)

class ToolWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void workWaitsForTheScreen_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<bool>("goneBeforeExposure");
        QTest::addColumn<int>("runsAtOnce");
        QTest::addColumn<int>("runsInAll");
        QTest::newRow("not shown: at once") << Start::NotShown << false << 1 << 1;
        QTest::newRow("on the screen: at once") << Start::OnScreen << false << 1 << 1;
        QTest::newRow("on its way: after the exposure") << Start::OnItsWay << false << 0 << 1;
        QTest::newRow("inside a window on its way: after its exposure")
            << Start::InsideOnItsWay << false << 0 << 1;
        QTest::newRow("gone before the exposure: never")
            << Start::InsideOnItsWay << true << 0 << 0;
    }

    void workWaitsForTheScreen()
    {
        QFETCH(Start, start);
        QFETCH(bool, goneBeforeExposure);
        QFETCH(int, runsAtOnce);
        QFETCH(int, runsInAll);

        std::unique_ptr<QWidget> outer;
        std::unique_ptr<ToolWindow> own;
        QPointer<ToolWindow> tool;
        if (start == Start::InsideOnItsWay) {
            outer = std::make_unique<QWidget>();
            outer->resize(300, 200);
            tool = new ToolWindow(outer.get());
        } else {
            own = std::make_unique<ToolWindow>();
            own->resize(300, 200);
            tool = own.get();
        }
        QWidget *top = tool->window();
        if (start != Start::NotShown)
            top->show();
        if (start == Start::OnScreen)
            QVERIFY(QTest::qWaitForWindowExposed(top));
        if (start == Start::OnItsWay || start == Start::InsideOnItsWay)
            QVERIFY(!top->windowHandle()->isExposed());

        int runs = 0;
        tool->WhenOnScreen([&runs] { ++runs; });
        QCOMPARE(runs, runsAtOnce);

        if (goneBeforeExposure)
            delete tool;
        if (start != Start::NotShown) {
            QVERIFY(QTest::qWaitForWindowExposed(top));
            QTRY_COMPARE(runs, runsInAll);
            // Later exposures do not run it again.
            top->hide();
            top->show();
            QVERIFY(QTest::qWaitForWindowExposed(top));
        }
        QTest::qWait(20);
        QCOMPARE(runs, runsInAll);
    }
};

KESTRIX_TEST_MAIN(ToolWindowTest);
#include "tst_toolwindow.moc"
