// The checklist window on its own, driven through its real widgets.
#include "checklist.h"
#include "checklistfile.h"
#include "checklistfiledialog.h"
#include "checklisttree.h"
#include "checklisttesting.h"
#include "checklistwindow.h"
#include "messagecatcher.h"
#include "testmain.h"
#include "textfile.h"
#include "twips.h"

#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QWindow>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <sys/resource.h>

namespace {

// QVERIFY for helpers that return a value.
#define QVERIFY_RETURN(condition)                                                                  \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(condition), #condition, "", __FILE__, __LINE__))     \
            return false;                                                                          \
    } while (false)

using ChecklistTesting::readBytes;
using ChecklistTesting::writeBytes;
using ChecklistTesting::kWeek;

// The shared window with the ways these tests work its tree.
struct Window : ChecklistTesting::Window
{
    using ChecklistTesting::Window::Window;

    // Adds a sub-task under `parent` through "Add", answered by `catcher`
    // when one is already there.
    QTreeWidgetItem *add(QTreeWidgetItem *parent, const QString &text,
                         MessageCatcher *catcher = nullptr)
    {
        // "Add" works on the current task, so the parent is made current first. It stays current
        // after the call, which later steps rely on when they press "Edit" or "Add" without
        // selecting anything.
        tree->setCurrentItem(parent);
        // Filled just when the caller brings no catcher, and kept alive to the end of the function
        // so that it still stands when the click below opens its prompt.
        std::optional<MessageCatcher> own;
        if (!catcher)
            catcher = &own.emplace(MessageCatcher::AllDialogs);
        // The answer has to be queued before the click, because the prompt is opened and answered
        // inside click().
        catcher->inputs << text;
        button("cmdAddItem")->click();
        // A new task goes in as the last child. When the window refuses the add, this is an older
        // child instead, or null when the parent has none, so tests that expect a refusal ignore
        // the result and look the task up by its text.
        return parent->child(parent->childCount() - 1);
    }

    // Gives the tree a plain click followed by a double-click event at the middle of the task's
    // row. The widget form of mouseDClick sends the double-click event alone, so the click before
    // it supplies the first press and release.
    void doubleClick(QTreeWidgetItem *item) const
    {
        // The row's rectangle is valid just while the task is in sight, so the tree scrolls first
        // and the point is measured after.
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        // Waits out the double-click interval. The next click then counts as a new one, and a
        // label edit that Qt starts with a delay after a click has had time to open, so a test can
        // look for it right after this call.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }

    // Every task as key:text:state:image, depth first, with its depth as
    // leading dots and "+" when it is expanded.
    QStringList dump() const
    {
        // The tests compare whole trees as lists of strings, so one comparison covers keys, texts,
        // states, images, order, nesting and expansion together.
        QStringList out;
        // A std::function and not a plain lambda with auto, because the walk calls itself by name.
        std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
            // A ticked task without sub-tasks two levels below the root gives "..K3:a1:True:done",
            // and an open root whose sub-tasks are half done gives
            // "K0:Checklist:Part:partlydone+".
            out << QString(depth, '.') + ChecklistWindow::KeyOf(item) + ':' + item->text(0) + ':'
                    + ChecklistWindow::StateOf(item) + ':' + ChecklistWindow::ImageOf(item)
                    + (item->isExpanded() ? "+" : "");
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return out;
    }

    // Drags `task` over `target` (null: the empty space below the tasks) and
    // drops it there if the tree takes it, as the tree's own drag does.
    // Returns whether the tree took it. `data` stands for what the drag
    // carries; by default what this tree's own drag carries.
    bool drag(QTreeWidgetItem *task, QTreeWidgetItem *target, QMimeData *data = nullptr)
    {
        auto *taskTree = static_cast<ChecklistTree *>(tree);
        // The events below carry a bare pointer to the mime data, so data made here is owned until
        // the function returns. Data passed in stays the caller's.
        std::unique_ptr<QMimeData> own(data ? nullptr : taskTree->DragData());
        if (!data)
            data = own.get();
        QWidget *view = tree->viewport();
        tree->scrollToItem(task);
        const QPoint from = tree->visualItemRect(task).center();
        // A failed check returns false, which looks like a refusal to the caller, but the test has
        // been marked as failed by then.
        QVERIFY_RETURN(view->rect().contains(from));
        // The press is what tells the tree which task is being dragged: neither the mime data nor
        // the events below name it.
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // Scrolling to the target can shift the rows, so the drop point is measured after it, and
        // from the scrolled view.
        if (target)
            tree->scrollToItem(target);
        // Empty space means two pixels above the lower edge of the viewport, which holds as long
        // as the tasks do not fill the view.
        const QPoint at = target ? tree->visualItemRect(target).center()
                                 : QPoint(from.x(), view->height() - 2);
        QVERIFY_RETURN(view->rect().contains(at));
        // Enter, move and drop are sent straight to the viewport, so no platform drag with its own
        // event loop runs. Qt expects this order: a move or a drop without an enter before it is
        // not a sequence a real drag can give.
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(view, &move);
        // Both events have to be accepted. A tree that takes the drag on entering but turns down
        // this target on the move counts as refusing, and no drop is sent.
        const bool taken = enter.isAccepted() && move.isAccepted();
        if (taken) {
            QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(view, &drop);
        } else {
            // A refused drag ends with a leave, so that the tree is not left in the middle of a
            // drag when the test goes on.
            QDragLeaveEvent leave;
            QApplication::sendEvent(view, &leave);
        }
        // Matches the press above, so that no button is still held down for the next mouse step.
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        return taken;
    }

    // Works the keys of a move: "x Task" selects the task and presses Ctrl+X,
    // "v Task" selects it and presses Ctrl+V, "esc" presses Esc.
    void keys(const QStringList &steps) const
    {
        for (const QString &step : steps) {
            // Tested before the general case, since "esc" has no task name: mid(2) would turn it
            // into a search for a task called "c".
            if (step == u"esc") {
                QTest::keyClick(tree, Qt::Key_Escape);
                continue;
            }
            // The name starts after the letter and the blank, so "x Shop" looks up "Shop". A step
            // that starts with anything but "x" is taken as a paste.
            QTreeWidgetItem *item = task(step.mid(2));
            // A failure here returns from this helper alone. The remaining steps are skipped and
            // the test is marked as failed, but the calling test runs on.
            QVERIFY2(item, qPrintable(step));
            tree->setCurrentItem(item);
            QTest::keyClick(tree, step.startsWith(u'x') ? Qt::Key_X : Qt::Key_V,
                            Qt::ControlModifier);
        }
    }
};

} // namespace

// Test slots that build their own windows and share one temporary folder. Files written by one
// test or data row are still there for the next, so tests use file names of their own and write or
// remove the file before they depend on its contents.
class ChecklistWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        // The later tests write below this folder, so nothing may run if it could not be created.
        QVERIFY(m_folder.isValid());
        // The file dialogs start in the documents folder: one of our own.
        qputenv("HOME", m_folder.path().toLocal8Bit());
        // QStandardPaths reads the user's folder settings from here. Together with HOME this keeps
        // the machine's own documents folder out of the tests, and it lets a test name another one
        // by writing user-dirs.dirs into "config".
        qputenv("XDG_CONFIG_HOME", m_folder.filePath("config").toLocal8Bit());
    }

    // Pins the state of a window opened without a file: one root with key K0, selected, with
    // "Delete" off, no unsaved change, and 1 as the number of the next key.
    void aNewChecklistHasOneTaskSelected()
    {
        Window w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Task Check List"));
        QCOMPARE(w.dump(), QStringList{"K0:Checklist:False:notdone"});
        QCOMPARE(w.tree->currentItem(), w.form->Root());
        QVERIFY(w.form->Root()->isSelected());
        QVERIFY(!w.button("cmdDeleteItem")->isEnabled());
        QCOMPARE(w.form->NextTaskKey(), 1);
        QVERIFY(!w.form->Changed());
        QVERIFY(w.form->Initialised());
        // A second activation sets nothing up again.
        w.form->Activated();
        QCOMPARE(w.tree->topLevelItemCount(), 1);
        QCOMPARE(w.form->NextTaskKey(), 1);
    }

    void rootStateFollowsItsSubtasks()
    {
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // Both texts are queued at once and taken in order, one for each prompt. The second "Add"
        // needs no new selection, because the root stays current after the first.
        catcher.inputs << QStringLiteral("One") << QStringLiteral("Two");
        w.button("cmdAddItem")->click();
        w.button("cmdAddItem")->click();
        QCOMPARE(catcher.seenInputs.size(), 2);
        QCOMPARE(catcher.seenInputs[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(catcher.seenInputs[0].prompt, QStringLiteral("Item description"));
        QCOMPARE(catcher.seenInputs[0].start, QString());
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:False:notdone+", ".K1:One:False:notdone",
                                        ".K2:Two:False:notdone"}));
        QVERIFY(w.form->Changed());
        // The keys K1 and K2 are used up, so the next number is 3.
        QCOMPARE(w.form->NextTaskKey(), 3);

        QTreeWidgetItem *one = w.task("One");
        QTreeWidgetItem *two = w.task("Two");
        // The root goes from False over Part to True as one and then both of its sub-tasks are
        // done, and each image follows its state. Unticking both brings it back to False.
        w.doubleClick(one);
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:Part:partlydone+", ".K1:One:True:done",
                                        ".K2:Two:False:notdone"}));
        w.doubleClick(two);
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:True:done+", ".K1:One:True:done",
                                        ".K2:Two:True:done"}));
        // Space ticks from the keyboard as a double click does.
        w.tick(one);
        w.tick(two);
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:False:notdone+", ".K1:One:False:notdone",
                                        ".K2:Two:False:notdone"}));
    }

    // The root is worked out from the states of A and B, not from the leaves below them. Two of
    // the four leaves are ticked, which would be Part if leaves were counted, but neither A nor B
    // is True, so the root is False.
    void twoPartlyDoneSubtasksGiveNotDone()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        QTreeWidgetItem *b = w.add(w.form->Root(), "B");
        QTreeWidgetItem *a1 = w.add(a, "a1");
        w.add(a, "a2");
        w.add(b, "b1");
        QTreeWidgetItem *b2 = w.add(b, "b2");
        w.tick(a1);
        w.tick(b2);
        // Keys follow the order of adding while the dump follows the tree, so K3 and K4 stand
        // between K1 and K2.
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:False:notdone+", ".K1:A:Part:partlydone+",
                                        "..K3:a1:True:done", "..K4:a2:False:notdone",
                                        ".K2:B:Part:partlydone+", "..K5:b1:False:notdone",
                                        "..K6:b2:True:done"}));
    }

    void doubleClickOnAParentOnlyOpensOrClosesIt()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        QTreeWidgetItem *a1 = w.add(a, "a1");
        // Ticking the one sub-task makes A True as well, which is the state that must survive
        // closing and opening A.
        w.tick(a1);
        const QStringList before = w.dump();
        QVERIFY(a->isExpanded());
        w.doubleClick(a);
        QVERIFY(!a->isExpanded());
        QCOMPARE(ChecklistWindow::StateOf(a), QStringLiteral("True"));
        w.doubleClick(a);
        // The earlier dump includes the "+" of A, so this proves both that A is open again and
        // that neither tick changed.
        QCOMPARE(w.dump(), before);
        // Double-clicking the selected task ticks it and starts no label edit.
        w.tree->setCurrentItem(a1);
        w.doubleClick(a1);
        QCOMPARE(ChecklistWindow::StateOf(a1), QStringLiteral("False"));
        // In Qt a click on a task that is already selected can start a label edit after a delay.
        // doubleClick() has waited longer than that delay, so an editor would be there by now.
        QVERIFY(!w.tree->viewport()->findChild<QLineEdit *>());
    }

    void aClickOnTheCheckImageTicks()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        w.add(a, "a1");
        QTreeWidgetItem *b = w.add(w.form->Root(), "B");
        auto *tree = static_cast<ChecklistTree *>(w.tree);
        // Finds the check image by asking the tree, not by assuming a place: it tries the row from
        // left to right until ImageAt() names the task, then goes two pixels further in to be
        // clear of the edge. A null point means that no image was found.
        auto imagePoint = [&](QTreeWidgetItem *item) {
            const QRect row = tree->visualItemRect(item);
            for (int x = row.left(); x <= row.right(); ++x)
                if (tree->ImageAt(QPoint(x, row.center().y())) == item)
                    return QPoint(x + 2, row.center().y());
            return QPoint();
        };
        // The wait keeps two clicks in a row from being read as a double-click, and gives a
        // delayed label edit the time to show itself.
        auto click = [&](QPoint at) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        };
        const QPoint bImage = imagePoint(b);
        QVERIFY(!bImage.isNull());
        click(bImage);
        QCOMPARE(ChecklistWindow::StateOf(b), QStringLiteral("True"));
        // Now selected, a click on the image ticks again and starts no edit.
        click(bImage);
        QCOMPARE(ChecklistWindow::StateOf(b), QStringLiteral("False"));
        QVERIFY(!tree->viewport()->findChild<QLineEdit *>());
        // A click on the text only selects.
        tree->setCurrentItem(a);
        // A is made current before this click, so that B becoming current can come from the click
        // alone. Twenty pixels right of the middle of the row is clear of the image.
        click(tree->visualItemRect(b).center() + QPoint(20, 0));
        QCOMPARE(tree->currentItem(), b);
        QCOMPARE(ChecklistWindow::StateOf(b), QStringLiteral("False"));
        // A task with sub-tasks takes no tick from its image.
        const QStringList before = w.dump();
        // A parent shows an image too, so the click does land on one. It must leave the states
        // alone, because the state of a parent comes from its sub-tasks.
        const QPoint aImage = imagePoint(a);
        QVERIFY(!aImage.isNull());
        click(aImage);
        QCOMPARE(w.dump(), before);
    }

    // Through the window, as a mouse does: press, release, press, release, the
    // second press read as a double-click.
    void aDoubleClickTicksOnceOnTheImageAndOnTheText()
    {
        Window w;
        QTreeWidgetItem *task = w.add(w.form->Root(), "Task");
        auto *tree = static_cast<ChecklistTree *>(w.tree);
        const QRect row = tree->visualItemRect(task);
        QPoint image;
        for (int x = row.left(); x <= row.right() && image.isNull(); ++x)
            if (tree->ImageAt(QPoint(x, row.center().y())) == task)
                image = QPoint(x + 2, row.center().y());
        QVERIFY(!image.isNull());
        const QPoint text = row.center() + QPoint(20, 0);
        // Makes sure that the second point really is off the image. Otherwise the loop below would
        // test the same case three times.
        QVERIFY(!tree->ImageAt(text));
        QWidget *top = tree->window();
        QCOMPARE(ChecklistWindow::StateOf(task), QStringLiteral("False"));
        // One double-click has to flip the state exactly once. Comparing with the state just
        // before it catches both ways to fail: no flip at all, and two flips, one for each press,
        // which would end where they began.
        for (const QPoint at : {image, text, image}) {
            const QString before = ChecklistWindow::StateOf(task);
            // Sent to the native window and not to the viewport, because this form goes through
            // Qt's own delivery and produces the full series of presses and releases. The point is
            // therefore mapped from the viewport to the top-level window.
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                               tree->viewport()->mapTo(top, at));
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QCOMPARE_NE(ChecklistWindow::StateOf(task), before);
            QVERIFY(!tree->viewport()->findChild<QLineEdit *>());
        }
    }

    void aTaskCutOffShowsItsWholeTextAsTooltip()
    {
        Window w;
        // Two hundred wide letters are far more than the tree can show in one row, so the text is
        // certain to be cut off.
        const QString longText = QString(u'w').repeated(200);
        QTreeWidgetItem *cut = w.add(w.form->Root(), longText);
        QTreeWidgetItem *whole = w.add(w.form->Root(), "Short");
        // Asks for a tooltip in the middle of the task's row and returns its text, or an empty
        // string when none is shown. The old tip is hidden first so that it cannot be mistaken for
        // an answer.
        auto tipAt = [&](QTreeWidgetItem *item) {
            QToolTip::hideText();
            const QPoint at = w.tree->visualItemRect(item).center();
            QHelpEvent help(QEvent::ToolTip, at, w.tree->viewport()->mapToGlobal(at));
            QApplication::sendEvent(w.tree->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The whole first: a tip once shown fades out only after a while.
        QCOMPARE(tipAt(whole), QString());
        QCOMPARE(tipAt(cut), longText);
    }

    // A text can enter a task in three ways, through the "Add" prompt, the "Edit" prompt and the
    // label edit in the tree, and each has to replace the double quotes. The file format puts its
    // texts between double quotes.
    void quotesBecomeApostrophes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("label") << "label";
    }

    void quotesBecomeApostrophes()
    {
        QFETCH(QString, how);
        Window w;
        // The task that "edit" and "label" rename. For "add" the pointer is replaced by the newly
        // added task, so the check at the end is the same for the three rows.
        QTreeWidgetItem *task = w.add(w.form->Root(), "old");
        const QString typed = QStringLiteral("buy \"fresh\" bread");
        if (how == "add") {
            task = w.add(w.form->Root(), typed);
        } else if (how == "edit") {
            w.tree->setCurrentItem(task);
            MessageCatcher catcher(MessageCatcher::AllDialogs);
            catcher.inputs << typed;
            w.button("cmdEditItem")->click();
            QCOMPARE(catcher.seenInputs.value(0).prompt, QStringLiteral("Edit description"));
            QCOMPARE(catcher.seenInputs.value(0).start, QStringLiteral("old"));
        } else {
            w.tree->setCurrentItem(task);
            w.tree->setFocus();
            QTest::keyClick(w.tree, Qt::Key_F2);
            // A QPointer, because the view deletes the editor by itself once the edit is over. The
            // wait below therefore tests for null before it asks whether the editor is visible.
            QPointer<QLineEdit> editor = w.tree->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!editor || !editor->isVisible()); // the edit ends after the key
        }
        QCOMPARE(task->text(0), QStringLiteral("buy 'fresh' bread"));
        QVERIFY(w.form->Changed());
    }

    // An answer without a value stands for a cancelled prompt, and an empty string for a prompt
    // confirmed with nothing in it. The two are separate rows because they reach the window
    // differently but must have the same effect: none.
    void emptyAnswersChangeNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("add cancelled") << "add" << std::optional<QString>();
        QTest::newRow("add empty") << "add" << std::optional<QString>(QString());
        QTest::newRow("edit cancelled") << "edit" << std::optional<QString>();
        QTest::newRow("edit emptied") << "edit" << std::optional<QString>(QString());
        QTest::newRow("label emptied") << "label" << std::optional<QString>(QString());
    }

    void emptyAnswersChangeNothing()
    {
        QFETCH(QString, how);
        QFETCH(std::optional<QString>, answer);
        const QString file = path("empty-answers.tcl");
        // Loading from a file gives a window without unsaved changes. A checklist built with add()
        // would already count as changed, and the check of Changed() at the end would prove
        // nothing.
        QVERIFY(writeBytes(file, kWeek));
        Window w(file);
        w.tree->setCurrentItem(w.task("Shop"));
        const QStringList before = w.dump();
        if (how == "label") {
            w.tree->setFocus();
            QTest::keyClick(w.tree, Qt::Key_F2);
            QPointer<QLineEdit> editor = w.tree->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            editor->clear();
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!editor || !editor->isVisible());
        } else {
            MessageCatcher catcher(MessageCatcher::AllDialogs);
            catcher.inputs << answer;
            w.button(how == "add" ? "cmdAddItem" : "cmdEditItem")->click();
            // Shows that the prompt did appear. Without this the row would also pass if the button
            // did nothing.
            QCOMPARE(catcher.seenInputs.size(), 1);
        }
        QCOMPARE(w.dump(), before);
        QVERIFY(!w.form->Changed());
        // The file uses keys up to K2, so 3 is still free. A cancelled or empty add must not use
        // up a number.
        QCOMPARE(w.form->NextTaskKey(), 3);
    }

    void deleteAsksOnlyForTasksWithSubtasks()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        w.add(a, "a1");
        QTreeWidgetItem *b = w.add(w.form->Root(), "B");
        // Makes A and the root True, so that the dumps below can tell a kept state from one that
        // was reset.
        w.tick(w.task("a1"));

        MessageCatcher catcher(MessageCatcher::AllDialogs);
        w.tree->setCurrentItem(b);
        w.button("cmdDeleteItem")->click();
        // B has no sub-tasks and goes without a question.
        QVERIFY(catcher.seen.isEmpty());
        QVERIFY(!w.task("B"));

        catcher.answers << QMessageBox::No;
        w.tree->setCurrentItem(a);
        w.button("cmdDeleteItem")->click();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("You have chosen to delete a task with sub-tasks.  Deleting this "
                                "item will delete all underlying items.\n\nDo you wish to continue?"));
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(w.dump(), (QStringList{"K0:Checklist:True:done+", ".K1:A:True:done+",
                                        "..K2:a1:True:done"}));

        catcher.answers << QMessageBox::Yes;
        // No new selection is needed: after "No" the task A is still there and still current.
        w.button("cmdDeleteItem")->click();
        QCOMPARE(catcher.seen.size(), 2);
        // The root's state follows: with no sub-task left it keeps its own.
        QCOMPARE(w.dump(), QStringList{"K0:Checklist:True:done+"});
        QVERIFY(w.form->Changed());
    }

    // Reaches the root and the other tasks by keyboard, by mouse and by a delete, since each is a
    // different way for the current task to change and the button has to follow each of them.
    void deleteIsOffExactlyOnTheRoot()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        w.add(w.form->Root(), "B");
        QPushButton *del = w.button("cmdDeleteItem");
        // After an add the root is still selected.
        QCOMPARE(w.tree->currentItem(), w.form->Root());
        QVERIFY(!del->isEnabled());
        w.tree->setFocus();
        QTest::keyClick(w.tree, Qt::Key_Down);
        QCOMPARE(w.tree->currentItem(), a);
        QVERIFY(del->isEnabled());
        QTest::keyClick(w.tree, Qt::Key_Home);
        QVERIFY(!del->isEnabled());
        // A click on a task enables it, a click on the root disables it.
        QTest::mouseClick(w.tree->viewport(), Qt::LeftButton, {},
                          w.tree->visualItemRect(w.task("B")).center());
        QVERIFY(del->isEnabled());
        QTest::mouseClick(w.tree->viewport(), Qt::LeftButton, {},
                          w.tree->visualItemRect(w.form->Root()).center());
        QVERIFY(!del->isEnabled());
        // Whatever the selection after a delete, the button follows it.
        w.tree->setCurrentItem(w.task("B"));
        del->click();
        // Which task Qt makes current after a delete is left open here. What counts is that the
        // button agrees with it.
        QCOMPARE(del->isEnabled(), w.tree->currentItem() != w.form->Root());
        // The root itself is never deleted, also when asked directly.
        w.tree->setCurrentItem(w.form->Root());
        // Called directly because the button is disabled on the root, and click() on a disabled
        // button does nothing. The guard therefore has to be in DeleteItem() as well.
        w.form->DeleteItem();
        QCOMPARE(w.tree->topLevelItemCount(), 1);
        QCOMPARE(w.form->Root()->text(0), QStringLiteral("Checklist"));
    }

    // The first three rows are ways in which Qt by itself could clear the highlight while a task
    // stays current. In the last row the selected task is hidden when its parent closes, so the
    // selection has to move up from "a1" to "A".
    void buttonsActOnTheTaskShownSelected_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("clicked"); // the task selected by a click first
        QTest::addColumn<QString>("shown"); // the task shown selected afterwards
        QTest::newRow("click beside the tasks") << "click beside" << "B" << "B";
        QTest::newRow("ctrl+click on the selected task") << "ctrl+click" << "B" << "B";
        QTest::newRow("ctrl+space") << "ctrl+space" << "B" << "B";
        QTest::newRow("its parent closed by the branch mark") << "close parent" << "a1" << "A";
    }

    // Whatever the user does to the highlight, the buttons act on the task
    // that is shown selected, and never on one that is not.
    void buttonsActOnTheTaskShownSelected()
    {
        QFETCH(QString, how);
        QFETCH(QString, clicked);
        QFETCH(QString, shown);
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // One catcher serves the whole test and is handed to each add(), so that no second one is
        // created beside it.
        QTreeWidgetItem *a = w.add(w.form->Root(), "A", &catcher);
        w.add(a, "a1", &catcher);
        w.add(w.form->Root(), "B", &catcher);
        QWidget *view = w.tree->viewport();
        QPushButton *del = w.button("cmdDeleteItem");
        QTest::mouseClick(view, Qt::LeftButton, {}, w.tree->visualItemRect(w.task(clicked)).center());
        QCOMPARE(w.tree->selectedItems(), QList<QTreeWidgetItem *>{w.task(clicked)});
        if (how == "click beside") {
            QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() - 2));
        } else if (how == "ctrl+click") {
            QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier,
                              w.tree->visualItemRect(w.task(clicked)).center());
        } else if (how == "ctrl+space") {
            QTest::keyClick(w.tree, Qt::Key_Space, Qt::ControlModifier);
        } else {
            const QRect parent = w.tree->visualItemRect(a);
            // The branch mark lies left of the task's own rectangle, in the middle of one step of
            // indentation. With a step of 20 pixels the click goes 10 pixels left of it.
            QTest::mouseClick(view, Qt::LeftButton, {},
                              QPoint(parent.left() - w.tree->indentation() / 2, parent.center().y()));
            QVERIFY(!a->isExpanded());
        }
        QCOMPARE(w.tree->selectedItems(), QList<QTreeWidgetItem *>{w.task(shown)});
        QVERIFY(del->isEnabled());
        // Queued in each row but used just when A is deleted. B has no sub-tasks, so its rows
        // leave the answer untouched.
        catcher.answers << QMessageBox::Yes; // "A" has a sub-task
        del->click();
        QVERIFY(!w.task(shown));
        // The other task must survive, so a delete that hit both or the wrong one is caught.
        QVERIFY(w.task(shown == "B" ? "A" : "B"));
        // The task that takes its place is shown selected; "Delete" follows it.
        const QList<QTreeWidgetItem *> selected = w.tree->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0], w.tree->currentItem());
        QCOMPARE(del->isEnabled(), selected[0] != w.form->Root());
        for (const char *name : {"cmdAddItem", "cmdEditItem"})
            QVERIFY(w.button(name)->isEnabled());
    }

    void dragMovesATaskUnderAnother_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("target"); // "" : empty space
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("after");
        // Week, with "Shop" holding "Milk" (open) and "Milk" holding "Fresh".
        const QStringList start{"K0:Week:Part:partlydone+", ".K1:Shop:True:done+",
                                "..K3:Milk:True:done+", "...K4:Fresh:True:done",
                                ".K2:Cook:False:notdone"};
        // Cook was open for doing, but as a parent it takes its state from Shop, which is True.
        // The root then has Cook as its one sub-task and becomes True as well. Cook was not
        // expanded and stays closed, while Shop and Milk keep their "+".
        QTest::newRow("onto a sibling: its last child, open tasks stay open")
            << "Shop" << "Cook" << true << true
            << QStringList{"K0:Week:True:done+", ".K2:Cook:True:done",
                           "..K1:Shop:True:done+", "...K3:Milk:True:done+", "....K4:Fresh:True:done"};
        QTest::newRow("onto its own parent: moves to the end")
            << "Shop" << "Week" << true << true
            << QStringList{"K0:Week:Part:partlydone+", ".K2:Cook:False:notdone",
                           ".K1:Shop:True:done+", "..K3:Milk:True:done+", "...K4:Fresh:True:done"};
        // This row and the next would make a task its own ancestor and cut the branch off from the
        // root, so the tree has to turn them down before any drop.
        QTest::newRow("onto itself: refused") << "Shop" << "Shop" << false << false << start;
        QTest::newRow("onto its own sub-task: refused") << "Shop" << "Fresh" << false << false << start;
        QTest::newRow("the root anywhere: refused") << "Week" << "Cook" << false << false << start;
        // The tree takes this drop and marks the checklist as changed, although the dump stays the
        // same. Taken, changed and moved are therefore checked separately.
        QTest::newRow("onto empty space: nothing moves, but changed")
            << "Cook" << "" << true << true << start;
    }

    void dragMovesATaskUnderAnother()
    {
        QFETCH(QString, task);
        QFETCH(QString, target);
        QFETCH(bool, taken);
        QFETCH(bool, changed);
        QFETCH(QStringList, after);
        const QString file = path("drag.tcl");
        // The first line is the number of tasks. Each record then holds key, text, state, key of
        // the parent and whether the task is expanded. K3 and K4 stand before K2 because records
        // follow the tree depth first, not the key numbers.
        QVERIFY(writeBytes(file, "5\r\n\"K0\",\"Week\",\"Part\",\"\",#TRUE#\r\n"
                                 "\"K1\",\"Shop\",\"True\",\"K0\",#TRUE#\r\n"
                                 "\"K3\",\"Milk\",\"True\",\"K1\",#TRUE#\r\n"
                                 "\"K4\",\"Fresh\",\"True\",\"K3\",#FALSE#\r\n"
                                 "\"K2\",\"Cook\",\"False\",\"K0\",#FALSE#\r\n"));
        Window w(file);
        QVERIFY(!w.form->Changed());
        // The drop marks the checklist as changed in memory and nothing is saved, so the file can
        // be loaded again below in its first state.
        QCOMPARE(w.drag(w.task(task), target.isEmpty() ? nullptr : w.task(target)), taken);
        QCOMPARE(w.dump(), after);
        QCOMPARE(w.form->Changed(), changed);
        if (target.isEmpty())
            return; // the keys always have a target: the selected task

        // Ctrl+X on the task and Ctrl+V on the target do what the drop did.
        Window k(file);
        k.keys({"x " + task, "v " + target});
        QCOMPARE(k.dump(), after);
        QCOMPARE(k.form->Changed(), changed);
        // After a refused move the two differ by design of the steps: the mouse leaves the dragged
        // task selected, while the keys had to select the target to paste there.
        if (taken) // after a move both show the same task selected
            QCOMPARE(k.tree->currentItem()->text(0), w.tree->currentItem()->text(0));
    }

    void keysMoveOnlyAPickedTask_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("moved"); // "Shop" under "Cook", else nothing changed
        QTest::newRow("nothing picked") << QStringList{"v Cook"} << false;
        QTest::newRow("Esc forgets the pick") << QStringList{"x Shop", "esc", "v Cook"} << false;
        // If the first pick were kept, Cook would be pasted onto itself, which is refused, and
        // nothing would have moved.
        QTest::newRow("a later pick replaces the first")
            << QStringList{"x Cook", "x Shop", "v Cook"} << true;
        // Milk lies below Shop and Shop is the picked task itself, so both pastes are refused. The
        // third one works without a new Ctrl+X.
        QTest::newRow("a refused move keeps the pick")
            << QStringList{"x Shop", "v Milk", "v Shop", "v Cook"} << true;
        // If the pick outlived the move, the second paste would bring Shop back under Week, and
        // the result would differ from the expected tree.
        QTest::newRow("a move forgets the pick")
            << QStringList{"x Shop", "v Cook", "v Week"} << true;
    }

    void keysMoveOnlyAPickedTask()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, moved);
        const QString file = path("keys.tcl");
        QVERIFY(writeBytes(file, "4\r\n\"K0\",\"Week\",\"Part\",\"\",#TRUE#\r\n"
                                 "\"K1\",\"Shop\",\"True\",\"K0\",#TRUE#\r\n"
                                 "\"K3\",\"Milk\",\"True\",\"K1\",#FALSE#\r\n"
                                 "\"K2\",\"Cook\",\"False\",\"K0\",#FALSE#\r\n"));
        Window w(file);
        const QStringList start = w.dump();
        w.keys(steps);
        const QStringList shopUnderCook{"K0:Week:True:done+", ".K2:Cook:True:done",
                                        "..K1:Shop:True:done+", "...K3:Milk:True:done"};
        QCOMPARE(w.dump(), moved ? shopUnderCook : start);
        QCOMPARE(w.form->Changed(), moved);
        // Holds in each row: nothing was picked, Esc dropped the pick, or the last pick was used
        // up by a move.
        QVERIFY(!static_cast<ChecklistTree *>(w.tree)->PickedTask());
    }

    // The picked task is not deleted itself but goes with its parent. A tree that compared the
    // pick with the deleted task alone would keep a pointer to a task that no longer exists, and
    // the paste onto B would use it.
    void aPickedTaskThatIsDeletedIsForgotten()
    {
        Window w;
        QTreeWidgetItem *a = w.add(w.form->Root(), "A");
        w.add(a, "Inner");
        w.add(w.form->Root(), "B");
        w.keys({"x Inner"});
        // Confirms that the pick was made, so that the later paste doing nothing is due to the
        // delete.
        QCOMPARE(static_cast<ChecklistTree *>(w.tree)->PickedTask(), w.task("Inner"));
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.answers << QMessageBox::Yes; // "A" has a sub-task
        w.tree->setCurrentItem(a);
        w.button("cmdDeleteItem")->click();
        QVERIFY(!w.task("A"));
        const QStringList before = w.dump();
        w.keys({"v B"});
        QCOMPARE(w.dump(), before);
    }

    void aDragFromAnotherChecklistIsRefused()
    {
        // Two windows in one process, so both trees can make drag data of the same kind. The tree
        // has to tell its own from that of the other.
        Window here;
        Window there;
        QTreeWidgetItem *a = here.add(here.form->Root(), "A");
        here.add(here.form->Root(), "B");
        const QStringList before = here.dump();
        auto *other = static_cast<ChecklistTree *>(there.tree);
        std::unique_ptr<QMimeData> foreign(other->DragData());
        // The press still falls on A in this window. A tree that looked no further than its own
        // pressed task would move A under B.
        QVERIFY(!here.drag(a, here.task("B"), foreign.get()));
        QCOMPARE(here.dump(), before);
    }

    void tasksNeverNestDeeperThanAFileCanHold()
    {
        // A chain from the root down to the deepest level a file may hold,
        // and beside it "Pair" holding "Inner".
        const int deepest = ChecklistFile::MaxDepth;
        // The root is at depth 0 and "level 1" at depth 1, so the last task of the chain sits
        // exactly at the limit. Each one names the task before it as its parent.
        QList<ChecklistFile::Task> tasks{{"K0", "root", "False", "", true}};
        for (int i = 1; i <= deepest; ++i)
            tasks.append({Checklist::KeyFor(i), QStringLiteral("level %1").arg(i), "False",
                          Checklist::KeyFor(i - 1), true});
        // These keys have to stay clear of those of the chain, as a file may not hold the same key
        // twice.
        tasks.append({"K5000", "Pair", "False", "K0", true});
        tasks.append({"K5001", "Inner", "False", "K5000", false});
        const QString file = path("deep.tcl");
        QVERIFY(TextFile::Save(file, ChecklistFile::Format(tasks)));
        Window w(file);
        // The chain with its root gives deepest + 1 tasks, and Pair and Inner make it deepest + 3.
        // This shows that a file at the limit loads whole.
        QCOMPARE(w.dump().size(), deepest + 3);
        w.tree->setIndentation(0); // every level in sight, for the mouse

        MessageCatcher catcher(MessageCatcher::AllDialogs);
        w.add(w.task(QStringLiteral("level %1").arg(deepest)), "too deep", &catcher);
        QVERIFY(!w.task("too deep"));
        // The highest key in the file is K5001, so 5002 was next before the attempt, and the
        // refused add has not used it.
        QCOMPARE(w.form->NextTaskKey(), 5002);
        // One level up there is still room for a task, not for a pair.
        QVERIFY(!w.drag(w.task("Pair"), w.task(QStringLiteral("level %1").arg(deepest - 1))));
        // What counts is the depth of the whole moved branch. Under the task at deepest - 1, Pair
        // would sit at the limit and Inner one below it, so that was refused above. Inner alone
        // ends exactly at the limit and fits.
        QVERIFY(w.drag(w.task("Inner"), w.task(QStringLiteral("level %1").arg(deepest - 1))));
        QCOMPARE(w.task("Inner")->parent(), w.task(QStringLiteral("level %1").arg(deepest - 1)));
        QVERIFY(w.form->Changed());
    }

    void addSaysWhyItAddsNothing_data()
    {
        QTest::addColumn<int>("depth"); // of the task asked to take a sub-task
        QTest::addColumn<qint32>("lastKey"); // the number of that task's key
        QTest::addColumn<QString>("message");
        QTest::newRow("as deep as a file may hold")
            << ChecklistFile::MaxDepth << ChecklistFile::MaxDepth
            << QStringLiteral("This task cannot take sub-tasks: a checklist holds tasks at most "
                              "%1 levels deep.").arg(ChecklistFile::MaxDepth);
        // The one sub-task carries a key number one below the largest qint32. The add is refused
        // here already, so the largest value itself is never given to a task.
        QTest::newRow("no task number left")
            << 1 << std::numeric_limits<qint32>::max() - 1
            << QStringLiteral("No more tasks can be added to this checklist: its task numbers "
                              "are used up.");
    }

    void addSaysWhyItAddsNothing()
    {
        QFETCH(int, depth);
        QFETCH(qint32, lastKey);
        QFETCH(QString, message);
        // A chain of tasks from the root down to `depth`.
        QList<ChecklistFile::Task> tasks{{"K0", "root", "False", "", true}};
        // The last task of the chain takes the key number from the row, the others are numbered by
        // their depth. The parent is read from the task before it, so the chain holds together
        // whatever number comes last.
        for (int i = 1; i <= depth; ++i)
            tasks.append({Checklist::KeyFor(i == depth ? lastKey : i),
                          QStringLiteral("level %1").arg(i), "False", tasks.last().key, true});
        const QString file = path("limits.tcl");
        QVERIFY(TextFile::Save(file, ChecklistFile::Format(tasks)));
        Window w(file);
        const QStringList before = w.dump();
        QCOMPARE(before.size(), depth + 1);
        const qint32 nextKey = w.form->NextTaskKey();

        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // add() queues "one more" as an answer in any case. It stays unused when the window
        // refuses first, which is what the empty list of seen prompts below shows.
        w.add(w.task(QStringLiteral("level %1").arg(depth)), "one more", &catcher);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(catcher.seen[0].text, message);
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].buttons, QMessageBox::Ok);
        // Said before any text is asked for, so none is typed in vain.
        QVERIFY(catcher.seenInputs.isEmpty());
        QCOMPARE(w.dump(), before);
        QVERIFY(!w.form->Changed());
        QCOMPARE(w.form->NextTaskKey(), nextKey);
    }

    void saveWritesTheFileByteForByte()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The test is about to create this folder and save into it, so it first makes sure that it
        // lies inside the temporary one.
        QVERIFY(documents.startsWith(m_folder.path()));
        QVERIFY(QDir().mkpath(documents));
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.inputs << QStringLiteral("Week");
        // The root is current in a new window, so "Edit" renames it to "Week" without selecting
        // it.
        w.button("cmdEditItem")->click();
        QTreeWidgetItem *shop = w.add(w.form->Root(), "Shop", &catcher);
        w.add(w.form->Root(), "Cook", &catcher);
        w.tick(shop);

        // A name typed without an extension gets ".tcl".
        catcher.files << documents + "/week";
        w.button("cmdSave")->click();
        const QString file = documents + "/week.tcl";
        QCOMPARE(catcher.seenFiles.size(), 1);
        QCOMPARE(catcher.seenFiles[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(catcher.seenFiles[0].filters, QStringList{"Task Check List (*.tcl)"});
        QCOMPARE(catcher.seenFiles[0].folder, QDir(documents).absolutePath());
        QVERIFY(catcher.seenFiles[0].saving);
        QCOMPARE(w.form->FileName(), file);
        // Root, Shop done and Cook not done, built by hand through the widgets, must give exactly
        // the bytes that other tests load as their starting file.
        QCOMPARE(readBytes(file), kWeek);
        QVERIFY(!w.form->Changed());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Task Check List"));

        // "Save" again writes to the same file without asking.
        w.tick(w.task("Cook"));
        w.button("cmdSave")->click();
        QCOMPARE(catcher.seenFiles.size(), 1);
        QVERIFY(readBytes(file).contains("\"K0\",\"Week\",\"True\",\"\",#TRUE#"));

        // "Save as..." starts in the folder of the file; cancelling it keeps
        // the file name and saves nothing.
        w.tick(w.task("Cook"));
        // No file name is queued for this dialog, which the catcher treats as a cancelled one.
        w.button("cmdSaveAs")->click();
        QCOMPARE(catcher.seenFiles.size(), 2);
        QCOMPARE(catcher.seenFiles[1].folder, QDir(documents).absolutePath());
        QCOMPARE(w.form->FileName(), file);
        QVERIFY(w.form->Changed());
        QVERIFY(readBytes(file).contains("\"K0\",\"Week\",\"True\",\"\",#TRUE#"));
    }

    void fileDialogsStartInTheDocumentsFolderOrHome_data()
    {
        QTest::addColumn<bool>("documentsExist");
        QTest::newRow("documents folder") << true;
        QTest::newRow("no documents folder: home") << false;
    }

    void fileDialogsStartInTheDocumentsFolderOrHome()
    {
        QFETCH(bool, documentsExist);
        // The documents folder one level below a folder of its own, so that a
        // dialog falling back to the nearest folder that exists would not
        // start at home.
        const QString userDirs = m_folder.filePath("config/user-dirs.dirs");
        QVERIFY(QDir().mkpath(m_folder.filePath("config")));
        QVERIFY(writeBytes(userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Files/Documents\"\n"));
        // Runs also when a check fails and returns early. A settings file left behind would send
        // the documents folder of later tests to "Files/Documents".
        const auto restore = qScopeGuard([&] { QFile::remove(userDirs); });
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(documents, m_folder.filePath("Files/Documents"));
        QVERIFY(QDir().mkpath(documentsExist ? documents : m_folder.filePath("Files")));
        // The row before has created the folder, so it has to be removed again for this one.
        if (!documentsExist)
            QVERIFY(QDir(documents).removeRecursively() && !QFileInfo::exists(documents));
        // No checklist chosen in a dialog yet.
        ChecklistFileDialog::ForgetLastFolder();
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // Both dialogs are cancelled, since no file is queued. The first one therefore leaves no
        // folder behind that the second could start in.
        w.button("cmdSaveAs")->click();
        w.button("cmdOpen")->click();
        QCOMPARE(catcher.seenFiles.size(), 2);
        const QString expected = QDir(documentsExist ? documents : QDir::homePath()).absolutePath();
        QCOMPARE(catcher.seenFiles[0].folder, expected);
        QCOMPARE(catcher.seenFiles[1].folder, expected);
    }

    void anOpenLabelEditIsTakenFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("savedTo"); // empty: nothing is saved
        QTest::newRow("save") << "cmdSave" << "label-edit.tcl";
        QTest::newRow("save as") << "cmdSaveAs" << "label-edit-as.tcl";
        QTest::newRow("open") << "cmdOpen" << "";
    }

    // A button pressed without taking the focus from the edit (from the
    // keyboard or from code) still sees the text typed so far.
    void anOpenLabelEditIsTakenFirst()
    {
        QFETCH(QString, button);
        QFETCH(QString, savedTo);
        const QString file = path("label-edit.tcl");
        QVERIFY(writeBytes(file, kWeek));
        // A file from an earlier run of this row would let the check of its contents pass without
        // a save.
        QFile::remove(path("label-edit-as.tcl"));
        Window w(file);
        w.tree->setCurrentItem(w.task("Shop"));
        w.tree->setFocus();
        QTest::keyClick(w.tree, Qt::Key_F2);
        QPointer<QLineEdit> editor = w.tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        // The text is typed but not confirmed with Return, so at this point the task itself still
        // says "Shop".
        QTest::keyClicks(editor, "Market");

        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.answers << QMessageBox::Cancel; // the save prompt of "Open..."
        if (!savedTo.isEmpty())
            catcher.files << path(savedTo);
        w.button(qPrintable(button))->click();
        // The new text has reached the task although the edit was never confirmed by a key.
        QVERIFY(w.task("Market"));
        QVERIFY(!editor || !editor->isVisible());
        // For "Open..." the prompt itself is the proof. Nothing but the typed text had changed, so
        // the edit must have been taken before the window asked itself whether there was anything
        // to save. Cancel then leaves the change unsaved.
        if (savedTo.isEmpty()) {
            QCOMPARE(catcher.seen.size(), 1);
            QCOMPARE(catcher.seen[0].text, QStringLiteral("Your checklist 'Week' has changed.  "
                                                          "Do you want to save the changes?"));
            QVERIFY(w.form->Changed());
        } else {
            QVERIFY(readBytes(path(savedTo)).contains("\"K1\",\"Market\""));
            QVERIFY(!w.form->Changed());
        }
    }

    void anUntouchedLabelEditIsNoChange()
    {
        const QString file = path("untouched.tcl");
        QVERIFY(writeBytes(file, kWeek));
        Window w(file);
        w.tree->setCurrentItem(w.task("Shop"));
        w.tree->setFocus();
        QTest::keyClick(w.tree, Qt::Key_F2);
        QVERIFY(w.tree->viewport()->findChild<QLineEdit *>());
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // The window deletes itself after closing, so the helper has to give up its ownership
        // first, or it would be deleted twice. The QPointer turns null when it is gone, and the
        // QTRY wait gives the deferred delete a chance to run.
        QPointer<ChecklistWindow> form = w.form.release();
        QVERIFY(form->close());
        QVERIFY(catcher.seen.isEmpty());
        QTRY_VERIFY(!form);
        QCOMPARE(readBytes(file), kWeek);
    }

    void openLoadsAFile()
    {
        const QString file = path("open.tcl");
        // The file contradicts itself on purpose: Pack is stored as False although its one
        // sub-task Socks is True. The keys are also out of order, with the highest one, K7, coming
        // before K3 and K5.
        QVERIFY(writeBytes(file, "4\r\n\"K0\",\"Trip\",\"False\",\"\",#TRUE#\r\n"
                                 "\"K7\",\"Pack\",\"False\",\"K0\",#TRUE#\r\n"
                                 "\"K3\",\"Socks\",\"True\",\"K7\",#FALSE#\r\n"
                                 "\"K5\",\"Book\",\"False\",\"K0\",#FALSE#\r\n"));
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.files << file;
        w.button("cmdOpen")->click();
        QVERIFY(catcher.seen.isEmpty()); // nothing had changed: no question
        QCOMPARE(catcher.seenFiles.size(), 1);
        QVERIFY(!catcher.seenFiles[0].saving);
        QCOMPARE(catcher.seenFiles[0].filters, QStringList{"Task Check List (*.tcl)"});
        QCOMPARE(w.form->FileName(), file);
        // The states follow the sub-tasks whatever the file said.
        QCOMPARE(w.dump(), (QStringList{"K0:Trip:Part:partlydone+", ".K7:Pack:True:done+",
                                        "..K3:Socks:True:done", ".K5:Book:False:notdone"}));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trip - Checklist"));
        QCOMPARE(w.tree->currentItem(), w.form->Root());
        QVERIFY(!w.button("cmdDeleteItem")->isEnabled());
        // Correcting the states while loading does not count as a change by the user.
        QVERIFY(!w.form->Changed());
        // One more than the highest key, which is 7. Taking the number of tasks or the last key
        // read would give 5 or 6 here, and later adds would run into K7.
        QCOMPARE(w.form->NextTaskKey(), 8);
        QCOMPARE(ChecklistWindow::KeyOf(w.add(w.form->Root(), "Map", &catcher)), QStringLiteral("K8"));

        // The caption stays through an edit of the root and a save elsewhere.
        catcher.inputs << QStringLiteral("Holiday");
        w.button("cmdEditItem")->click();
        catcher.files << path("holiday.tcl");
        w.button("cmdSaveAs")->click();
        QCOMPARE(w.form->FileName(), path("holiday.tcl"));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trip - Checklist"));
        // The next load takes the new root's text.
        catcher.files << path("holiday.tcl");
        // The save just before has cleared the change, so no question comes up and none has to be
        // answered.
        w.button("cmdOpen")->click();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Holiday - Checklist"));
        // The four tasks of the first file and "Map", which was added before the save.
        QCOMPARE(w.dump().size(), 5);
    }

    void theCaptionShowsTheRootAsTyped_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("a mark in the text") << "Todo [*] now";
        QTest::newRow("two marks") << "[*][*]";
        // Removing or doubling marks in one simple pass is most likely to go wrong here, because
        // taking out an inner mark can leave a new one behind.
        QTest::newRow("marks inside one another") << "[*[*]][*]]";
    }

    // Qt reads "[*]" in a caption as the place of the modified mark.
    void theCaptionShowsTheRootAsTyped()
    {
        QFETCH(QString, root);
        const QString file = path("caption.tcl");
        QVERIFY(TextFile::Save(file, ChecklistFile::Format({{"K0", root, "False", "", false}})));
        Window w(file);
        QCOMPARE(w.form->Root()->text(0), root);
        // Asks the native window, because its title is what Qt hands on after it has dealt with
        // the marks. windowTitle() would return the text as it was set, before that step.
        QCOMPARE(w.form->windowHandle()->title(), root + " - Checklist");
    }

    void openAsksToSaveAChangedChecklist()
    {
        const QString file = path("ask.tcl");
        const QString other = path("other.tcl");
        QVERIFY(writeBytes(file, kWeek));
        QVERIFY(writeBytes(other, "1\r\n\"K0\",\"Other\",\"False\",\"\",#FALSE#\r\n"));
        Window w(file);
        w.tick(w.task("Cook"));
        const QStringList changed = w.dump();
        MessageCatcher catcher(MessageCatcher::AllDialogs);

        // Cancel stops the whole action: the file dialog is not even opened.
        catcher.answers << QMessageBox::Cancel;
        w.button("cmdOpen")->click();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("Your checklist 'Week' has changed.  Do you want to save the changes?"));
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(catcher.seenFiles.isEmpty());

        // No, then a cancelled dialog: nothing changes.
        catcher.answers << QMessageBox::No;
        w.button("cmdOpen")->click();
        QCOMPARE(catcher.seenFiles.size(), 1);
        QCOMPARE(w.dump(), changed);
        QCOMPARE(w.form->FileName(), file);
        QCOMPARE(readBytes(file), kWeek);

        // Yes saves first, then opens.
        catcher.answers << QMessageBox::Yes;
        // One file name is queued for the file to open. The save before it has to go to the known
        // name without a dialog, or it would take this one.
        catcher.files << other;
        w.button("cmdOpen")->click();
        QVERIFY(readBytes(file).contains("\"K2\",\"Cook\",\"True\",\"K0\""));
        QCOMPARE(w.dump(), QStringList{"K0:Other:False:notdone"});
        QCOMPARE(w.form->FileName(), other);
    }

    void aFailedOpenOffersNothingToSave()
    {
        const QString file = path("before-damaged.tcl");
        const QString damaged = path("damaged.tcl");
        // Three tasks are announced, the first is complete and the second breaks off after its
        // text.
        const QByteArray cut("3\r\n\"K0\",\"Half\",\"False\",\"\",#TRUE#\r\n\"K1\",\"a\"");
        QVERIFY(writeBytes(file, kWeek));
        QVERIFY(writeBytes(damaged, cut));
        Window w(file);
        w.tick(w.task("Cook"));
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.answers << QMessageBox::No;
        catcher.files << damaged;
        w.button("cmdOpen")->click();
        QCOMPARE(catcher.seen.size(), 2); // the save prompt, then the failure
        QCOMPARE(catcher.seen[1].text, QStringLiteral("Task 2 of 3 is incomplete or damaged."));
        // What could be read is shown in place of the old checklist. The root has its "+" from the
        // #TRUE# in the file, although it holds no sub-task.
        QCOMPARE(w.dump(), QStringList{"K0:Half:False:notdone+"});
        // What was read is no change to save over the file it came from.
        QVERIFY(!w.form->Changed());
        // If the part that was read counted as a change, closing would offer to write it over the
        // damaged file, and the rest of that file would be lost.
        QVERIFY(w.form->close());
        QCOMPARE(catcher.seen.size(), 2);
        QCOMPARE(readBytes(damaged), cut);
        QCOMPARE(readBytes(file), kWeek);
    }

    void charactersSurviveSaveAndOpen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("byteOrderMark");
        // The literal is split after \x80 because a hex escape takes in every hex digit that
        // follows, and the 5 would become part of it.
        QTest::newRow("Windows-1252") << QStringLiteral("Caf\u00e9 \u20ac5, na\u00efve")
                                      << QByteArray("\"Caf\xe9 \x80" "5, na\xefve\"") << false;
        // Cyrillic, a Greek letter and an emoji outside the 16-bit range. One character without a
        // place in Windows-1252 is enough to switch the whole file to UTF-8, and the mark at its
        // start lets the loader tell the two apart.
        QTest::newRow("beyond it: UTF-8 with a byte-order mark")
            << QStringLiteral("\u041f\u0435\u0440\u0435\u0435\u0437\u0434 \u03c0 \U0001F4E6")
            << QByteArray("\"\u041f\u0435\u0440\u0435\u0435\u0437\u0434 \u03c0 \U0001F4E6\"") << true;
    }

    void charactersSurviveSaveAndOpen()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QFETCH(bool, byteOrderMark);
        const QString file = path("characters.tcl");
        // Each row starts without the file of the row before, so the bytes read back come from
        // this save.
        QFile::remove(file);
        Window w;
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        w.add(w.form->Root(), text, &catcher);
        catcher.files << file;
        w.button("cmdSave")->click();
        const QByteArray bytes = readBytes(file);
        QVERIFY(bytes.contains(stored));
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), byteOrderMark);
        Window again(file);
        // A second window loads what the first one saved, so the comparison covers writing,
        // recognising the encoding and reading together.
        QCOMPARE(again.dump(), w.dump());
    }

    void copyPutsTheTaskTextOnTheClipboard()
    {
        Window w;
        QTreeWidgetItem *task = w.add(w.form->Root(), "Call the plumber");
        w.tree->setCurrentItem(task);
        QTest::keyClick(w.tree, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Call the plumber"));
    }

    void aFileThatCannotBeReadIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("tree");
        // The expected texts come from the system itself, so they match its wording and language.
        const auto system = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
        const QByteArray root("\"K0\",\"Week\",\"False\",\"\",#TRUE#\r\n");
        // The first three rows carry no bytes: the test makes nothing, a folder or an oversized
        // file for them by name. An empty tree means that not even a root was loaded.
        QTest::newRow("missing") << "missing.tcl" << QByteArray() << system(ENOENT) << QStringList{};
        QTest::newRow("a folder") << "folder.tcl" << QByteArray() << system(EISDIR) << QStringList{};
        QTest::newRow("50 MB") << "big.tcl" << QByteArray() << system(EFBIG) << QStringList{};
        // The length is given because the data ends in two zero bytes, at which a plain C string
        // would stop.
        QTest::newRow("junk") << "junk.tcl" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                              << "The file does not start with the number of its tasks."
                              << QStringList{};
        QTest::newRow("cut record") << "cut.tcl" << "2\r\n" + root + "\"K1\",\"Sho"
                                    << "Task 2 of 2 is incomplete or damaged."
                                    << QStringList{"K0:Week:False:notdone+"};
        // The tasks before the faulty one are kept and the root follows them: the file says False,
        // but the one sub-task that was read is done.
        QTest::newRow("repeated key")
            << "repeat.tcl" << "3\r\n" + root + "\"K1\",\"a\",\"True\",\"K0\",#FALSE#\r\n"
                                    "\"K1\",\"b\",\"False\",\"K0\",#FALSE#\r\n"
            << "Task 3 of 3 has the key K1 of an earlier task."
            << QStringList{"K0:Week:True:done+", ".K1:a:True:done"};
        // The parent K1 does exist, one record later. A parent has to come before its sub-tasks,
        // so the tree can be built in a single pass.
        QTest::newRow("child before parent")
            << "order.tcl" << "3\r\n" + root + "\"K2\",\"b\",\"False\",\"K1\",#FALSE#\r\n"
                                   "\"K1\",\"a\",\"False\",\"K0\",#FALSE#\r\n"
            << "Task 2 of 3 names the parent K1, which is not among the tasks before it."
            << QStringList{"K0:Week:False:notdone+"};
    }

    // Reopened from the layout: the first activation loads the file.
    void aFileThatCannotBeReadIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QStringList, tree);
        const QString file = path(name);
        if (name == "folder.tcl") {
            QVERIFY(QDir().mkpath(file));
        } else if (name == "big.tcl") {
            QFile big(file);
            // Growing the empty file with resize() gives it its size without writing 50 MB of
            // data.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(50 * 1024 * 1024));
        } else if (name != "missing.tcl") {
            QVERIFY(writeBytes(file, bytes));
        }
        const QByteArray before = readBytes(file);
        const qint64 beforeSize = QFileInfo(file).size();

        // Has to exist before the window, because loading, and with it the message, takes place
        // while the window is being set up.
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        Window w(file);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text, message);
        QCOMPARE(catcher.seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(catcher.seen[0].buttons, QMessageBox::Ok);
        QCOMPARE(w.dump(), tree);
        // The name is kept even though loading failed, but the caption stays that of a new
        // checklist.
        QCOMPARE(w.form->FileName(), file);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Task Check List"));
        // The buttons that act on a task act only on one shown selected.
        for (const char *button : {"cmdAddItem", "cmdEditItem"})
            QCOMPARE(w.button(button)->isEnabled(), !tree.isEmpty());
        // Closing asks nothing and writes nothing.
        QVERIFY(w.form->close());
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(QFileInfo(file).size(), beforeSize);
        QCOMPARE(readBytes(file), before);
    }

    void aFailedSaveLeavesTheOldFileWhole()
    {
        // A folder of its own, so that the listing at the end can show whether a failed save left
        // anything beside the file.
        QTemporaryDir folder;
        const QString file = folder.filePath("kept.tcl");
        QVERIFY(writeBytes(file, kWeek));
        Window w(file);
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        // Each of these adds a record such as "K3","task number 0","False","K0",#FALSE# of 43
        // bytes with its line end. Five of them make 215 bytes, well over the limit of 100 set
        // below.
        for (int i = 0; i < 5; ++i)
            w.add(w.form->Root(), QStringLiteral("task number %1").arg(i), &catcher);

        // A file size limit makes the write fail part-way, even for root.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        // Just the soft limit is lowered. The hard limit stays, so the old value can be put back
        // without special rights.
        tight.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        w.button("cmdSave")->click();
        // Results are kept in variables and checked after the limit is restored. A failing check
        // returns at once, and here it would leave the limit in force for the tests that follow.
        const bool savedDirectly = w.form->SaveChecklist();
        // Closing: "Yes" tries to save, fails, and the window stays.
        catcher.answers << QMessageBox::Yes;
        const bool closed = w.form->close();
        setrlimit(RLIMIT_FSIZE, &saved);

        QVERIFY(!savedDirectly);
        QVERIFY(!closed);
        QVERIFY(w.form->isVisible());
        QVERIFY(w.form->Changed());
        // Each failed save says why: the button, the direct call, and the
        // save of closing after its prompt.
        QCOMPARE(catcher.seen.size(), 4);
        // Message 2 is left out because it is the save prompt of closing. Messages 0, 1 and 3 are
        // the failures of the button, the direct call and the save after "Yes".
        for (int i : {0, 1, 3})
            QCOMPARE(catcher.seen[i].text,
                     "The checklist was not saved.\n\n" + file + ": File too large");
        QCOMPARE(readBytes(file), kWeek);
        // Hidden files are listed too, so a temporary file left by the broken write would show up.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kept.tcl"});

        // Once saving works again, the same button saves.
        w.button("cmdSave")->click();
        QVERIFY(!w.form->Changed());
        QVERIFY(readBytes(file).contains("task number 4"));
    }

    void closingAChangedChecklist_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel keeps it open") << QMessageBox::Cancel << false << false;
        QTest::newRow("no closes without saving") << QMessageBox::No << true << false;
        QTest::newRow("yes saves and closes") << QMessageBox::Yes << true << true;
    }

    void closingAChangedChecklist()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        const QString file = path("close.tcl");
        QVERIFY(writeBytes(file, kWeek));
        Window w(file);
        // One tick is enough to make the checklist changed, and it also makes the saved bytes
        // differ from those of the starting file.
        w.tick(w.task("Cook"));
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.answers << answer;
        // A window that closes deletes itself, so the helper must not own it during the call. When
        // "Cancel" keeps it open, ownership is handed back at the end so that it is still cleaned
        // up.
        QPointer<ChecklistWindow> form = w.form.release();
        QCOMPARE(form->close(), closes);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("Your checklist 'Week' has changed.  Do you want to save the changes?"));
        // The file differing from its first contents is the sign that it was written, and it must
        // do so in the "Yes" row alone.
        QCOMPARE(readBytes(file) != kWeek, saved);
        if (closes) {
            QTRY_VERIFY(!form); // deleted once closed
        } else {
            QVERIFY(form->isVisible());
            w.form.reset(form);
        }
    }

    void layoutFollowsTheWindowSize_data()
    {
        QTest::addColumn<int>("width"); // inner size in twips
        QTest::addColumn<int>("height");
        QTest::newRow("design size") << 6168 << 5856;
        QTest::newRow("wide and low") << 9000 << 2400;
        // At this size the formulas go below zero: the buttons would start at 900 - 1212 - 60 =
        // -372, and the tree would be 90 - 120 = -30 high. A negative place is still checked, a
        // negative size is not.
        QTest::newRow("too small for the buttons") << 900 << 90;
    }

    void layoutFollowsTheWindowSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        Window w;
        w.form->resize(Twips::ToPxX(width, w.form.get()), Twips::ToPxY(height, w.form.get()));
        auto *add = w.button("cmdAddItem");
        // The buttons keep a fixed distance from the right edge. At the design width of 6168 twips
        // they start at about 6168 - 1212 - 60 = 4896, give or take the rounding to whole pixels,
        // which is why the real inner width is used.
        const double wanted = w.form->InnerWidth() - 1212 - 60;
        // A place left of the window is a place too; only sizes can fail.
        const int left = Twips::ToPxX(wanted, add);
        QCOMPARE(add->x(), left);
        for (const char *name : {"cmdEditItem", "cmdDeleteItem", "cmdSave", "cmdSaveAs", "cmdOpen"})
            QCOMPARE(w.button(name)->x(), left);
        // The height of the window plays no part in where the buttons stand vertically, so this
        // holds for the low windows as well.
        QCOMPARE(w.button("cmdOpen")->y(), Twips::ToPxY(2940, add));
        QCOMPARE(w.tree->pos(), QPoint(Twips::ToPxX(60, w.tree), Twips::ToPxY(60, w.tree)));
        // Measured from where the button really is, so that its rounding to pixels is included. At
        // the design size the tree is about 4896 - 120 = 4776 twips wide and 5856 - 120 = 5736
        // high.
        const double treeWidth = Twips::Left(add) - 120;
        const double treeHeight = w.form->InnerHeight() - 120;
        if (treeWidth >= 0)
            QCOMPARE(w.tree->width(), Twips::ToPxX(treeWidth, w.tree));
        if (treeHeight >= 0)
            QCOMPARE(w.tree->height(), Twips::ToPxY(treeHeight, w.tree));
    }
};

// The test class is declared in this source file and not in a header, so its moc file has to be
// included below, after the class is complete.
KESTRIX_TEST_MAIN(ChecklistWindowTest);
#include "tst_checklistwindow.moc"
