// Reopening the windows of a layout at start-up and on "Reload layout": each
// frame stands with its caption and the last one is active, and a layout of
// more windows than are reopened at once says how many were left closed.
#include "layouttesting.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "userlayout.h"
#include "username.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One window record per type, then the sidebar width.
QByteArray layoutOf(const QList<int> &types)
{
    // The count line comes first, then the records, then the width. layoutOf({0, 1, 5}) gives 3,
    // then 0,0,0,5000,4000,"" then 1,60,60,5000,4000,"" then 5,120,120,5000,4000,"" and last 2460,
    // each line ended by CR LF.
    QByteArray bytes = QByteArray::number(types.size()) + "\r\n";
    // The remainder keeps the places small however long the list is: record 19 stands at 1140,
    // record 20 at 0 again.
    for (qsizetype i = 0; i < types.size(); ++i)
        bytes += QByteArray::number(types[i]) + ',' + QByteArray::number(60 * (i % 20)) + ','
               + QByteArray::number(60 * (i % 20)) + ",5000,4000,\"\"\r\n";
    return bytes + "2460\r\n";
}

} // namespace

// There is no init() that starts the program: each test writes its layout file first and calls
// Startup::Start itself, so that the file is already there at start-up.
class LayoutReopenTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_layoutPath;
    std::unique_ptr<MainWindow> m_main;

    void writeLayout(const QByteArray &bytes)
    {
        QFile f(m_layoutPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // Creation order, not stacking order, so that the list can be compared with the order of the
    // records in the layout.
    QList<QMdiSubWindow *> frames() const
    {
        return m_main->MdiArea()->subWindowList(QMdiArea::CreationOrder);
    }

    void trigger(const char *action)
    {
        auto *item = m_main->findChild<QAction *>(QLatin1String(action));
        QVERIFY(item);
        item->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_layoutPath = LayoutTesting::UseProgramFolder(m_folder.path());
        QVERIFY(!m_layoutPath.isEmpty());
    }

    // Runs after a failed test too, so no main window of one test is left when the next writes its
    // layout.
    void cleanup() { m_main.reset(); }

    void cleanupTestCase() { ProgramFolder::SetPath(QString()); }

    void framesStandWithTheirCaptions_data();
    void framesStandWithTheirCaptions();
    void moreWindowsThanReopenedAreLeftClosed_data();
    void moreWindowsThanReopenedAreLeftClosed();
};

void LayoutReopenTest::framesStandWithTheirCaptions_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("at start-up") << false;
    QTest::newRow("on reload") << true;
}

void LayoutReopenTest::framesStandWithTheirCaptions()
{
    QFETCH(bool, reload);
    writeLayout(layoutOf({0, 1, 5}));
    // Made before the start, so that a message shown during start-up is caught as well.
    MessageCatcher catcher;
    m_main = Startup::Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // A reload has to replace the windows from start-up, not add to them: the count below stays 3
    // and does not become 6.
    if (reload)
        trigger("mnuLayoutReload");
    const QList<QMdiSubWindow *> shown = frames();
    QCOMPARE(shown.size(), 3);
    QStringList captions;
    for (QMdiSubWindow *frame : shown) {
        QVERIFY(frame->isVisible());
        QVERIFY(frame->isEnabled());
        QVERIFY(!frame->widget()->windowTitle().isEmpty());
        // The frame has to take over the caption of the tool inside it.
        QCOMPARE(frame->windowTitle(), frame->widget()->windowTitle());
        QVERIFY(!(frame->windowFlags() & Qt::WindowStaysOnTopHint));
        for (const QAction *item : frame->systemMenu()->actions())
            QVERIFY2(!item->isChecked(), qPrintable(item->text())); // not "Stay on Top"
        captions << frame->windowTitle();
    }
    QCOMPARE(captions, (QStringList{u"Convert to Upper Case"_s, u"Convert to Lower Case"_s,
                                    u"Text Statistics"_s}));
    // Each one above the one before, the last on top and active.
    QCOMPARE(m_main->MdiArea()->subWindowList(QMdiArea::StackingOrder), shown);
    QCOMPARE(m_main->MdiArea()->activeSubWindow(), shown.last());
    QCOMPARE(m_main->OpenToolWindows().Count(), 3);
    QVERIFY(catcher.seen.isEmpty());
}

void LayoutReopenTest::moreWindowsThanReopenedAreLeftClosed_data()
{
    // The number of records with a known window type beyond the limit, and the exact message
    // expected for it.
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("said");
    // Taken from the constant, so the expected texts follow a change of the limit.
    const QString max = QString::number(MainWindow::MaxReopenedWindows);
    QTest::newRow("as many as are reopened") << 0 << QString();
    QTest::newRow("one more")
        << 1
        << u"The layout lists 1 window more than Kestrix reopens at once (%1); it was left "
           u"closed. \"Save Layout\" keeps only the windows that are open."_s.arg(max);
    QTest::newRow("three more")
        << 3
        << u"The layout lists 3 windows more than Kestrix reopens at once (%1); they were left "
           u"closed. \"Save Layout\" keeps only the windows that are open."_s.arg(max);
}

void LayoutReopenTest::moreWindowsThanReopenedAreLeftClosed()
{
    QFETCH(int, extra);
    QFETCH(QString, said);
    // Records of no window type count for nothing, wherever they stand.
    QList<int> types{99};
    // Cycles through the types 0, 1 and 2. With 3 extra the file lists MaxReopenedWindows + 5
    // records, as one of no type stands at either end, but the message must still say 3.
    for (int i = 0; i < MainWindow::MaxReopenedWindows + extra; ++i)
        types << i % 3;
    types << -1;
    writeLayout(layoutOf(types));

    MessageCatcher catcher;
    m_main = Startup::Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QCOMPARE(m_main->OpenToolWindows().Count(), MainWindow::MaxReopenedWindows);
    // Gives a late message time to arrive. Without the wait, the check that nothing was said could
    // pass too early.
    QTest::qWait(50);
    if (extra == 0) {
        QVERIFY(catcher.seen.isEmpty());
        return;
    }
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Information);
    QCOMPARE(catcher.seen[0].text, said);
    // The records stay in the layout until the next "Save Layout".
    QCOMPARE(m_main->Setup()->Windows().size(), types.size());
    // Saving replaces the records with those of the open windows, so the extra ones and the two of
    // no type go.
    trigger("mnuLayoutSave");
    QCOMPARE(m_main->Setup()->Windows().size(), MainWindow::MaxReopenedWindows);

    // Reloading says it again, once.
    writeLayout(layoutOf(types));
    // The save above shortened the file, so the long layout had to be written again for this
    // reload to have windows to leave closed.
    trigger("mnuLayoutReload");
    QCOMPARE(m_main->OpenToolWindows().Count(), MainWindow::MaxReopenedWindows);
    QTRY_COMPARE(catcher.seen.size(), 2);
    // The second message has come; the pause is there to notice a third.
    QTest::qWait(50);
    QCOMPARE(catcher.seen.size(), 2);
}

KESTRIX_TEST_MAIN(LayoutReopenTest);
#include "tst_layoutreopen.moc"
