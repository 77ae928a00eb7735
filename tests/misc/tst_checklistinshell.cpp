// Checklists inside the real main window: the layout, "Close All",
// "Reload layout" and closing the program.
#include "checklisttesting.h"
#include "checklistwindow.h"
#include "layouttesting.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "twips.h"
#include "userlayout.h"
#include "username.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

using ChecklistTesting::readBytes;
using ChecklistTesting::writeBytes;

// Looks the action up by its object name, and findChild gives null for a name no action has. The
// tests trigger the result without a check, so the name must match exactly.
QAction *action(MainWindow *main, const char *name)
{
    return main->findChild<QAction *>(QLatin1String(name));
}

QPushButton *button(ChecklistWindow *form, const char *name)
{
    return form->findChild<QPushButton *>(QLatin1String(name));
}

QTreeWidget *treeOf(ChecklistWindow *form)
{
    return form->findChild<QTreeWidget *>(QStringLiteral("tvwTasks"));
}

// The recursive match is what reaches sub-tasks such as "Milk" under "Shop". If two tasks share a
// text the first one found is returned, and null if there is none, so the tests keep their task
// names distinct.
QTreeWidgetItem *task(ChecklistWindow *form, const QString &text)
{
    const auto found = treeOf(form)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Every task as key:text:state:image, depth first, with its depth as leading
// dots and "+" when it is expanded.
QStringList dump(ChecklistWindow *form)
{
    QStringList out;
    // A std::function rather than auto, because the lambda has to call itself through the captured
    // name.
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        // "Milk", a ticked task two levels down, comes out as "..K4:Milk:True:done". The root has
        // depth 0 and so no dots.
        out << QString(depth, '.') + ChecklistWindow::KeyOf(item) + ':' + item->text(0) + ':'
                + ChecklistWindow::StateOf(item) + ':' + ChecklistWindow::ImageOf(item)
                + (item->isExpanded() ? "+" : "");
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    QTreeWidget *tree = treeOf(form);
    // A tree without even a root gives an empty list, which is how a checklist that could not be
    // loaded shows up.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return out;
}

// The new task goes under the current item, so the parent is selected first. The text is queued
// before the click because the input dialog is answered while click() is still running.
void add(ChecklistWindow *form, QTreeWidgetItem *parent, const QString &text, MessageCatcher &catcher)
{
    treeOf(form)->setCurrentItem(parent);
    catcher.inputs << text;
    button(form, "cmdAddItem")->click();
}

// Windows of other tools are left out by the cast. Pointers from an earlier call do not outlive a
// restart or a layout reload, so the tests call this again after either.
QList<ChecklistWindow *> checklists(MainWindow *main)
{
    QList<ChecklistWindow *> found;
    for (ToolWindow *w : main->OpenToolWindows().Windows())
        if (auto *list = qobject_cast<ChecklistWindow *>(w))
            found << list;
    return found;
}

} // namespace

// Each test has a main window of its own: init() removes the layout file and starts the program,
// cleanup() destroys it. A test that needs a certain layout writes the file, destroys the window
// and calls start() again. The folder is shared by the whole run, so each test uses its own
// checklist file name.
class ChecklistInShellTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_layoutPath;
    // Owns the running program's main window. It is reset before another start(), as the
    // assignment there would destroy the old window only after the new one had been made.
    std::unique_ptr<MainWindow> m_main;

    // A failed QVERIFY here leaves only this function; the test that called it goes on.
    void start()
    {
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // A changed checklist with a file: tasks "A" and "B" under the root.
    ChecklistWindow *changedChecklist(const QString &file, MessageCatcher &catcher)
    {
        auto *list = static_cast<ChecklistWindow *>(m_main->OpenTool("misc-list"));
        add(list, list->Root(), "A", catcher);
        catcher.files << file;
        // The first save has no file name yet and takes the queued one. The file then holds "A"
        // but not "B", so a test can tell from its bytes whether a later save took place.
        button(list, "cmdSave")->click();
        add(list, list->Root(), "B", catcher);
        return list;
    }

private slots:
    void initTestCase()
    {
        // All this runs before the first init(), so the program folder and the environment are in
        // place before any main window is made.
        QVERIFY(m_folder.isValid());
        m_layoutPath = LayoutTesting::UseProgramFolder(m_folder.path());
        QVERIFY(!m_layoutPath.isEmpty());
        // The file dialogs start in the documents folder: one of our own.
        qputenv("HOME", m_folder.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_folder.filePath("config").toLocal8Bit());
    }

    void init()
    {
        // The layout of the test before must be gone before start(), or its windows would open
        // here too.
        QFile::remove(m_layoutPath);
        start();
    }

    // Runs after a failed test as well, so the next init() finds no main window left over.
    void cleanup() { m_main.reset(); }

    void opensFromTheTreeAtItsDesignSize()
    {
        // The checked cast shows that "misc-list" really opens a ChecklistWindow; the other tests
        // rely on that with a static_cast.
        auto *list = qobject_cast<ChecklistWindow *>(m_main->OpenTool("misc-list"));
        QVERIFY(list);
        QCOMPARE(list->GetWindowType(), 33);
        // The design size is the frame's outer size, as the default sizes are.
        QCOMPARE(list->SubWindow()->size(),
                 QSize(Twips::ToPxX(6168, list), Twips::ToPxY(5856, list)));
        QCOMPARE(list->SubWindow()->windowTitle(), QStringLiteral("Task Check List"));
        // Opening it activated it, which set up a new checklist.
        QVERIFY(list->Initialised());
        QCOMPARE(dump(list), QStringList{"K0:Checklist:False:notdone"});
    }

    void aSavedChecklistComesBackThroughTheLayout()
    {
        const QString file = m_folder.filePath("week.tcl");
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        auto *list = static_cast<ChecklistWindow *>(m_main->OpenTool("misc-list"));
        // Keys are handed out in the order of adding: the root is K0, then Shop K1, Cook K2, Clean
        // K3, Milk K4, Bread K5 and Floor K6.
        QTreeWidgetItem *root = list->Root();
        add(list, root, "Shop", catcher);
        add(list, root, "Cook", catcher);
        add(list, root, "Clean", catcher);
        QTreeWidgetItem *shop = task(list, "Shop");
        add(list, shop, "Milk", catcher);
        add(list, shop, "Bread", catcher);
        QTreeWidgetItem *clean = task(list, "Clean");
        add(list, clean, "Floor", catcher);
        // Shop stays expanded and Clean does not, so the saved dump holds both cases and shows
        // that each one survives the file.
        clean->setExpanded(false);
        treeOf(list)->setCurrentItem(task(list, "Milk"));
        QTest::keyClick(treeOf(list), Qt::Key_Space);
        // Deleting "Cook" leaves a gap in the keys: K2 is not handed out again.
        treeOf(list)->setCurrentItem(task(list, "Cook"));
        button(list, "cmdDeleteItem")->click();
        catcher.files << file;
        button(list, "cmdSave")->click();
        QCOMPARE(list->FileName(), file);
        const QStringList saved = dump(list);
        // A partly done task counts as not done for its parent.
        QCOMPARE(saved, (QStringList{"K0:Checklist:False:notdone+", ".K1:Shop:Part:partlydone+",
                                     "..K4:Milk:True:done", "..K5:Bread:False:notdone",
                                     ".K3:Clean:False:notdone", "..K6:Floor:False:notdone"}));
        // Unlike the design size, so finding it again after the restart shows that it came from
        // the layout. It has to be set before the layout is saved.
        list->SubWindow()->setGeometry(30, 20, 500, 420);
        action(m_main.get(), "mnuLayoutSave")->trigger();
        // The checklist's file name is the last, quoted field of its layout record, the form in
        // which the tests below write theirs.
        QVERIFY(readBytes(m_layoutPath).contains(",\"" + file.toLocal8Bit() + "\"\r\n"));

        // Close the program and start it again: the layout reopens the list.
        QVERIFY(m_main->close());
        QVERIFY(catcher.seen.isEmpty()); // saved: closing asked nothing
        // A successful close() does not empty m_main. The old window is destroyed here, and "list"
        // must not be used until it is set again.
        m_main.reset();
        start();
        QList<ChecklistWindow *> reopened = checklists(m_main.get());
        QCOMPARE(reopened.size(), 1);
        list = reopened.first();
        QCOMPARE(list->FileName(), file);
        QCOMPARE(list->SubWindow()->geometry(), QRect(30, 20, 500, 420));
        // It loads its file once it is on screen.
        QTRY_VERIFY(list->Initialised());
        QCOMPARE(dump(list), saved);
        QCOMPARE(list->SubWindow()->windowTitle(), QStringLiteral("Checklist - Checklist"));
        // Loading does not count as a change, so the prompt further down is due to "Iron" alone.
        QVERIFY(!list->Changed());
        // Keys go on above the highest one in the file.
        add(list, list->Root(), "Iron", catcher);
        // The highest key in the file is K6, so the next is K7, and the gap at K2 stays.
        QCOMPARE(ChecklistWindow::KeyOf(task(list, "Iron")), QStringLiteral("K7"));
        QVERIFY(catcher.seen.isEmpty());

        // "Reload layout" asks about the change first; without saving, the
        // list comes back as the file holds it.
        catcher.answers << QMessageBox::No;
        action(m_main.get(), "mnuLayoutReload")->trigger();
        QCOMPARE(catcher.seen.size(), 1);
        // The reload made a new window for the list, so the old pointer is of no use.
        reopened = checklists(m_main.get());
        QCOMPARE(reopened.size(), 1);
        m_main->MdiArea()->setActiveSubWindow(reopened.first()->SubWindow());
        QTRY_VERIFY(reopened.first()->Initialised());
        QCOMPARE(dump(reopened.first()), saved);
    }

    void anActivationLoadsTheFileOnlyOnce()
    {
        const QString file = m_folder.filePath("once.tcl");
        QVERIFY(writeBytes(file, "1\r\n\"K0\",\"Once\",\"False\",\"\",#FALSE#\r\n"));
        // Two records, as the leading 2 says: the checklist, type 33, with its file, and a window
        // of type 18 without one. The second window is there to be switched to.
        QVERIFY(writeBytes(m_layoutPath, "2\r\n33,0,0,6000,5000,\"" + file.toLocal8Bit()
                                             + "\"\r\n18,0,0,5664,1848,\"\"\r\n2460\r\n"));
        // init() has already started the program without a layout; only a new start reads the one
        // just written.
        m_main.reset();
        start();
        QList<ChecklistWindow *> lists = checklists(m_main.get());
        QCOMPARE(lists.size(), 1);
        ChecklistWindow *list = lists.first();
        m_main->MdiArea()->setActiveSubWindow(list->SubWindow());
        QTRY_VERIFY(list->Initialised());
        QCOMPARE(dump(list), QStringList{"K0:Once:False:notdone"});
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        add(list, list->Root(), "later", catcher);
        // Going to another window and back keeps what was done here.
        m_main->MdiArea()->activateNextSubWindow();
        m_main->MdiArea()->setActiveSubWindow(list->SubWindow());
        // The root and "later". A second load would have brought back the single task in the file.
        QCOMPARE(dump(list).size(), 2);
    }

    void aChecklistWhoseFileHasGoneOpensEmpty()
    {
        const QString gone = m_folder.filePath("gone.tcl");
        QVERIFY(writeBytes(m_layoutPath, "1\r\n33,0,0,6000,5000,\"" + gone.toLocal8Bit()
                                             + "\"\r\n2460\r\n"));
        m_main.reset();
        // In place before start(), since the load's error message can appear as soon as the window
        // is up and needs someone to answer it.
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        start();
        QList<ChecklistWindow *> lists = checklists(m_main.get());
        QCOMPARE(lists.size(), 1);
        m_main->MdiArea()->setActiveSubWindow(lists.first()->SubWindow());
        QTRY_COMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QString::fromLocal8Bit(std::strerror(ENOENT)));
        // Not even a root: a failed load does not fall back to the new checklist that an unnamed
        // window gets.
        QCOMPARE(dump(lists.first()), QStringList{});
        QVERIFY(!QFileInfo::exists(gone));
        // Closing it asks nothing and writes no file.
        action(m_main.get(), "mnuWindowsCloseAll")->trigger();
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
        QCOMPARE(catcher.seen.size(), 1);
        QVERIFY(!QFileInfo::exists(gone));
    }

    void closeAllAndReloadStopAtACancelledPrompt()
    {
        const QString file = m_folder.filePath("cancel.tcl");
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        m_main->OpenTool("text-upper");
        ChecklistWindow *list = changedChecklist(file, catcher);
        m_main->OpenTool("sci-speed");
        const QByteArray onDisk = readBytes(file);

        catcher.answers << QMessageBox::Cancel;
        action(m_main.get(), "mnuWindowsCloseAll")->trigger();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, QStringLiteral("Your checklist 'Checklist' has changed.  "
                                                      "Do you want to save the changes?"));
        // One tool was opened before the checklist and one after it. Both are closed; the
        // cancelled prompt keeps only the checklist open.
        QCOMPARE(m_main->OpenToolWindows().Windows(), QList<ToolWindow *>{list});

        m_main->OpenTool("text-lower");
        UserLayout *before = m_main->Setup();
        catcher.answers << QMessageBox::Cancel;
        action(m_main.get(), "mnuLayoutReload")->trigger();
        // The count runs on from Close All: its prompt, then the reload's prompt, then the message
        // that the reload was given up.
        QCOMPARE(catcher.seen.size(), 3);
        QCOMPARE(catcher.seen[2].text,
                 QStringLiteral("Not all windows were closed.  The layout cannot be reloaded."));
        // The same object as before: a reload that is given up leaves the current layout in use.
        QCOMPARE(m_main->Setup(), before);
        QCOMPARE(m_main->OpenToolWindows().Windows(), QList<ToolWindow *>{list});
        QVERIFY(list->Changed());

        // "No" lets it close without saving.
        catcher.answers << QMessageBox::No;
        action(m_main.get(), "mnuWindowsCloseAll")->trigger();
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
        QCOMPARE(readBytes(file), onDisk);
    }

    void anOpenLabelEditIsAskedAboutOnClosing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("File > Close") << "mnuFileClose";
        QTest::newRow("Close All") << "mnuWindowsCloseAll";
        QTest::newRow("Reload layout") << "mnuLayoutReload";
    }

    // Closing routes that leave the focus where it is: the name typed into
    // a label that is still being edited is a change too.
    void anOpenLabelEditIsAskedAboutOnClosing()
    {
        QFETCH(QString, route);
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // A QPointer turns null if the window is deleted, so a route that closed the list after
        // all fails the check below instead of using a dead pointer.
        QPointer<ChecklistWindow> list = static_cast<ChecklistWindow *>(m_main->OpenTool("misc-list"));
        QVERIFY(!list->Changed());
        QTreeWidget *tree = treeOf(list);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F2);
        QPointer<QLineEdit> editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        // No Enter follows, so the new name exists only in the open editor when the action is
        // triggered.
        QTest::keyClicks(editor, "Groceries");

        catcher.answers << QMessageBox::Cancel;
        action(m_main.get(), qPrintable(route))->trigger();
        // value(0) gives an empty entry if nothing was asked, so the comparison fails cleanly. The
        // new name in the prompt shows that the edit was taken over before the question was put.
        QCOMPARE(catcher.seen.value(0).text, QStringLiteral("Your checklist 'Groceries' has "
                                                            "changed.  Do you want to save the "
                                                            "changes?"));
        QVERIFY(list);
        QVERIFY(m_main->isVisible());
        QCOMPARE(m_main->OpenToolWindows().Windows(), QList<ToolWindow *>{list.data()});
        QCOMPARE(list->Root()->text(0), QStringLiteral("Groceries"));
        QVERIFY(list->Changed());
    }

    void aRootWithACaptionMarkShowsIt()
    {
        const QString file = m_folder.filePath("marks.tcl");
        // Qt reads "[*]" in a window title as the place of its modified mark and would drop it
        // from the caption unless it is escaped.
        QVERIFY(writeBytes(file, "1\r\n\"K0\",\"Todo [*] now\",\"False\",\"\",#FALSE#\r\n"));
        QVERIFY(writeBytes(m_layoutPath, "1\r\n33,0,0,6000,5000,\"" + file.toLocal8Bit()
                                             + "\"\r\n2460\r\n"));
        m_main.reset();
        start();
        QList<ChecklistWindow *> lists = checklists(m_main.get());
        QCOMPARE(lists.size(), 1);
        ChecklistWindow *list = lists.first();
        m_main->MdiArea()->setActiveSubWindow(list->SubWindow());
        QTRY_VERIFY(list->Initialised());
        const QString caption = QStringLiteral("Todo [*] now - Checklist");

        // In the window list ...
        auto *menu = m_main->findChild<QMenu *>(QStringLiteral("mnuWindowS"));
        QVERIFY(menu);
        // Emits the signal by hand, so that the menu gets ready as if opened but does not pop up.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().last()->text(), "&1 " + caption);
        // ... and in the main window's caption while the checklist fills it.
        list->SubWindow()->showMaximized();
        // The native window's title is what the user sees, after Qt has dealt with any "[*]";
        // windowTitle() would return the text as it was set.
        QTRY_COMPARE(m_main->windowHandle()->title(), "Kestrix - [" + caption + "]");
    }

    void closingTheProgramAsksFirst()
    {
        const QString file = m_folder.filePath("quit.tcl");
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        m_main->OpenTool("text-upper");
        changedChecklist(file, catcher);
        const QByteArray onDisk = readBytes(file);

        catcher.answers << QMessageBox::Cancel;
        QVERIFY(!m_main->close());
        QVERIFY(m_main->isVisible());
        // Both tools are still open: unlike Close All, a cancelled exit closes none of them.
        QCOMPARE(m_main->OpenToolWindows().Count(), 2);

        catcher.answers << QMessageBox::No;
        QVERIFY(m_main->close());
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
        // One prompt for each of the two close() calls.
        QCOMPARE(catcher.seen.size(), 2);
        QCOMPARE(readBytes(file), onDisk);
    }

    void closingTheProgramCanSaveFirst()
    {
        const QString file = m_folder.filePath("save-on-quit.tcl");
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        changedChecklist(file, catcher);
        // The list already has a file from its first save, so no file name needs to be queued.
        catcher.answers << QMessageBox::Yes;
        QVERIFY(m_main->close());
        QVERIFY(readBytes(file).contains("\"B\""));
    }
};

KESTRIX_TEST_MAIN(ChecklistInShellTest);
#include "tst_checklistinshell.moc"
