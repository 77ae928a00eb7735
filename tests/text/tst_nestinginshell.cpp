// The nesting tool inside the real main window, with definitions that fail:
// reopened by the layout while the program starts, and opened from the tree.
#include "filebytes.h"
#include "layouttesting.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "nestingwindow.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "username.h"

#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using FileBytes::writeBytes;

// Notes, as each message box comes up, whether the main window stood on the
// screen by then with every tool window in it shown.
class MessageWatch : public QObject
{
public:
    // Keeps a reference to the owning pointer and not the window itself, because the watch is set
    // up before the window exists. Until Startup::Start() has returned, the pointer is empty, and
    // a message shown by then is noted as too early.
    explicit MessageWatch(std::unique_ptr<MainWindow> &main) : m_main(main)
    {
        // A filter on the application sees the events of the other objects too, so message boxes
        // need not be known beforehand.
        qApp->installEventFilter(this);
    }

    // Gets one entry for each show event of a message box, so comparing it with a list of one true
    // value also proves that there was only one.
    QList<bool> overACompleteMainWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            overACompleteMainWindow << complete();
        // The event is only observed; returning true would keep the box from receiving it.
        return false;
    }

private:
    bool complete() const
    {
        MainWindow *main = m_main.get();
        // The native window is missing until the widget is first created, and it counts as exposed
        // only once it is really on the screen.
        if (!main || !main->windowHandle() || !main->windowHandle()->isExposed())
            return false;
        const auto *area = main->findChild<QMdiArea *>(u"mdiArea"_s);
        for (QMdiSubWindow *frame : area->subWindowList())
            if (!frame->isVisible())
                return false;
        return true;
    }

    std::unique_ptr<MainWindow> &m_main;
};

} // namespace

// Runs the start-up code against a temporary program folder. Each test writes the nesting folder
// and the layout file first and then starts the program, since both are read on the way up.
class NestingInShellTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_layoutPath;
    std::unique_ptr<MainWindow> m_main;

    QString nestingFolder() const { return m_folder.filePath(u"nesting"_s); }

    QList<NestingWindow *> nestingWindows() const
    {
        QList<NestingWindow *> found;
        for (ToolWindow *w : m_main->OpenToolWindows().Windows())
            if (auto *nesting = qobject_cast<NestingWindow *>(w))
                found << nesting;
        return found;
    }

    int framesShown() const
    {
        // Counts the frames in the area whether they are visible or not, so a tool that was merely
        // hidden would still be counted.
        return int(m_main->findChild<QMdiArea *>(u"mdiArea"_s)->subWindowList().size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_layoutPath = LayoutTesting::UseProgramFolder(m_folder.path());
        QVERIFY(!m_layoutPath.isEmpty());
    }

    void init()
    {
        // The layout left by the test before would reopen its windows. A missing file is no error,
        // so the result is ignored.
        QFile::remove(m_layoutPath);
        QVERIFY(QDir(nestingFolder()).removeRecursively());
        QVERIFY(QDir(m_folder.path()).mkdir(u"nesting"_s));
        // Activating a frame that a failed first activation already closed.
        QTest::failOnWarning(QRegularExpression(u"workspace is empty"_s));
    }

    // Also runs after a failed check, so no main window is carried over into the next test.
    void cleanup() { m_main.reset(); }

    void cleanupTestCase() { ProgramFolder::SetPath(QString()); }

    void reopenedWithoutDefinitionsClosesOverTheMainWindow_data();
    void reopenedWithoutDefinitionsClosesOverTheMainWindow();
    void reopenedWithABrokenFirstDefinitionStaysOpen();
    void openedFromTheTreeWithoutDefinitionsCloses();
};

void NestingInShellTest::reopenedWithoutDefinitionsClosesOverTheMainWindow_data()
{
    QTest::addColumn<bool>("folderThere");
    QTest::newRow("no definition in the folder") << true;
    QTest::newRow("no folder") << false;
}

void NestingInShellTest::reopenedWithoutDefinitionsClosesOverTheMainWindow()
{
    QFETCH(bool, folderThere);
    // The readable record sits in a file with another ending, so it must not count as a
    // definition. The other row removes the folder that init() has just made.
    if (folderThere)
        QVERIFY(writeBytes(nestingFolder() + u"/notes.dat"_s, "\"{\",1,\"\",\"\",#TRUE#\r\n"));
    else
        QVERIFY(QDir(nestingFolder()).removeRecursively());
    // A nesting tool and an upper-case window, both reopened at start-up.
    QVERIFY(writeBytes(m_layoutPath, "2\r\n16,120,120,5856,4680,\"\"\r\n"
                                     "0,600,600,5000,4000,\"\"\r\n2460\r\n"));

    // Both watchers are in place before the program starts, so a message that comes up during
    // start-up is not missed.
    MessageCatcher catcher;
    MessageWatch watch(m_main);
    m_main = Startup::Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(catcher.seen[0].title, u"Kestrix"_s);
    QVERIFY(catcher.seen[0].text.contains(QDir::toNativeSeparators(nestingFolder())));
    QCOMPARE(watch.overACompleteMainWindow, QList<bool>{true});

    // The nesting tool closed itself; the other window and the program go on.
    QTRY_COMPARE(framesShown(), 1);
    QVERIFY(nestingWindows().isEmpty());
    QCOMPARE(m_main->OpenToolWindows().Windows().size(), 1);
    QVERIFY(m_main->isVisible());
    // Leaves time for a second message, which would show up in the count below.
    QTest::qWait(50);
    QCOMPARE(catcher.seen.size(), 1);
}

void NestingInShellTest::reopenedWithABrokenFirstDefinitionStaysOpen()
{
    // The empty file sorts first, so it is the one loaded on opening.
    QVERIFY(writeBytes(nestingFolder() + u"/A.txt"_s, QByteArray()));
    QVERIFY(writeBytes(nestingFolder() + u"/B.txt"_s, "\"{\",1,\"\",\"\",#TRUE#\r\n"));
    // The first line is the number of windows that follow, here only the nesting tool.
    QVERIFY(writeBytes(m_layoutPath, "1\r\n16,120,120,5856,4680,\"\"\r\n2460\r\n"));

    MessageCatcher catcher;
    MessageWatch watch(m_main);
    m_main = Startup::Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].text, u"Error loading nesting file: "_s
                                       + QDir::toNativeSeparators(nestingFolder() + u"/A.txt"_s));
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(watch.overACompleteMainWindow, QList<bool>{true});

    // Gives the tool time to close itself, which it must not do while another definition can still
    // be chosen.
    QTest::qWait(50);
    const QList<NestingWindow *> open = nestingWindows();
    QCOMPARE(open.size(), 1);
    QVERIFY(open[0]->SubWindow()->isVisible());
    auto *list = open[0]->findChild<QComboBox *>(u"cmbNesting"_s);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), u"A"_s);
    // Choosing the second file loads its single record, and the count of messages stays at one.
    list->setCurrentIndex(1);
    QCOMPARE(open[0]->Records().size(), 1);
    QCOMPARE(catcher.seen.size(), 1);
}

void NestingInShellTest::openedFromTheTreeWithoutDefinitionsCloses()
{
    // init() has removed the layout file and emptied the nesting folder, so no tool is reopened
    // and the message can only come from OpenTool().
    m_main = Startup::Start();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    MessageCatcher catcher;
    MessageWatch watch(m_main);
    // The pointer turns null when the window is deleted. It must still be set right after the
    // call, and the later wait proves that the tool is really gone and not just hidden.
    QPointer<ToolWindow> opened = m_main->OpenTool(u"prog-nesting"_s);
    QVERIFY(opened);
    QTRY_COMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(watch.overACompleteMainWindow, QList<bool>{true});
    QTRY_VERIFY(!opened);
    QCOMPARE(framesShown(), 0);
}

KESTRIX_TEST_MAIN(NestingInShellTest);
#include "tst_nestinginshell.moc"
