// The checklist's state images as a screen reader meets them: every task is
// ticked, not ticked or partly ticked and says which in words, ticking a task
// off tells the reader of each task whose state changed, and the images stay
// the only thing drawn for it (no check box beside them).
#include "checklistwindow.h"
#include "messagecatcher.h"
#include "screenreaderevents.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using WindowTesting::child;

namespace {

struct Window
{
    ChecklistWindow form;
    QTreeWidget *tree;

    Window()
    {
        form.SetWindowType(33);
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the checklist did not become active");
        form.Activated();
        tree = child<QTreeWidget>(form, u"tvwTasks"_s);
        QTRY_VERIFY(form.Root());
    }

    QTreeWidgetItem *add(QTreeWidgetItem *parent, const QString &text)
    {
        tree->setCurrentItem(parent);
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        catcher.inputs << text;
        child<QPushButton>(form, u"cmdAddItem"_s)->click();
        return parent->child(parent->childCount() - 1);
    }

    // Space on the task, the keyboard's way to tick it.
    void tick(QTreeWidgetItem *task)
    {
        tree->setFocus(Qt::TabFocusReason);
        tree->setCurrentItem(task);
        QTest::keyClick(tree, Qt::Key_Space);
    }

    // The task as the reader finds it in the tree, by its name.
    QAccessibleInterface *cell(const QString &name) const
    {
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(tree);
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface *c = view->child(i);
            if (c && c->role() == QAccessible::TreeItem && c->text(QAccessible::Name) == name)
                return c;
        }
        return nullptr;
    }

    // What the reader says of a task's state.
    QString said(const QString &name) const
    {
        QAccessibleInterface *c = cell(name);
        if (!c)
            return u"(no task %1)"_s.arg(name);
        const QAccessible::State s = c->state();
        return QString(s.checkable ? u"checkable"_s : u"not checkable"_s)
            + (s.checked ? u", ticked, "_s : u", not ticked, "_s)
            + c->text(QAccessible::Description);
    }
};

} // namespace

class ChecklistAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTaskSaysItsState()
    {
        Window w;
        QTreeWidgetItem *root = w.form.Root();
        QTreeWidgetItem *shop = w.add(root, u"Shop"_s);
        w.add(root, u"Cook"_s);
        QCOMPARE(w.said(u"Checklist"_s), u"checkable, not ticked, Not done"_s);

        w.tick(shop);
        QCOMPARE(w.said(u"Shop"_s), u"checkable, ticked, Done"_s);
        QCOMPARE(w.said(u"Cook"_s), u"checkable, not ticked, Not done"_s);
        QCOMPARE(w.said(u"Checklist"_s), u"checkable, not ticked, Partly done"_s);

        w.tick(root->child(1));
        QCOMPARE(w.said(u"Checklist"_s), u"checkable, ticked, Done"_s);
    }

    void tickingTellsTheReaderOfEveryChange()
    {
        Window w;
        QTreeWidgetItem *root = w.form.Root();
        QTreeWidgetItem *shop = w.add(root, u"Shop"_s);
        w.add(root, u"Cook"_s);

        ScreenReaderEvents events;
        w.tick(shop);
        QStringList told;
        for (const auto &e : events.of(QAccessible::StateChanged))
            told << e.name + (e.state.checked ? u" ticked"_s : u" not ticked"_s);
        // The task ticked off, and its parent, now partly done.
        QCOMPARE(told, (QStringList{u"Checklist not ticked"_s, u"Shop ticked"_s}));

        // A task with sub-tasks follows them: Space on it changes nothing.
        events.heard.clear();
        w.tick(root);
        QVERIFY(events.of(QAccessible::StateChanged).isEmpty());
    }

    void theTreeTellsItsKeys()
    {
        Window w;
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w.tree);
        QVERIFY(view);
        const QString told = view->text(QAccessible::Description);
        for (const QString &key : {u"Space"_s, u"F2"_s, u"Ctrl+X"_s, u"Ctrl+V"_s, u"Esc"_s})
            QVERIFY2(told.contains(key), qPrintable(told));
    }

    void onlyTheImageShowsTheState()
    {
        Window w;
        QTreeWidgetItem *shop = w.add(w.form.Root(), u"Shop"_s);
        w.tick(shop);
        // A task laid out as a plain item with its image and text: no room is
        // taken for a check box, which a check state would otherwise draw.
        const QModelIndex index = w.tree->currentIndex();
        QStyleOptionViewItem option;
        option.initFrom(w.tree);
        QStyledItemDelegate plain;
        const int drawn = w.tree->itemDelegate()->sizeHint(option, index).width();
        const int withCheckBox = plain.sizeHint(option, index).width();
        QVERIFY2(drawn < withCheckBox, qPrintable(u"%1 %2"_s.arg(drawn).arg(withCheckBox)));
    }
};

KESTRIX_TEST_MAIN(ChecklistAccessibilityTest);
#include "tst_checklistaccessibility.moc"
