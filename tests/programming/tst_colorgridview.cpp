// The colour window's grids from the keyboard and through a screen reader:
// the arrow keys move a cursor from cell to cell, Enter or Space picks the
// cell as a click would, and a reader meets a table of named cells whose
// selection and focus follow, with an event for every change.
#include "colorgrid.h"
#include "colorgridview.h"
#include "htmlcolorswindow.h"
#include "screenreaderevents.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using WindowTesting::child;

namespace {

struct Window
{
    HtmlColorsWindow form;
    QTabWidget *tab;
    ColorGridView *named;
    ColorGridView *safe;

    Window()
    {
        form.SetWindowType(11);
        tab = child<QTabWidget>(form, u"tab"_s);
        named = child<ColorGridView>(form, u"pctColors"_s);
        safe = child<ColorGridView>(form, u"pctSafe"_s);
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the colour window did not become active");
        form.Activated(); // as the main window reports it: "Black" again
    }

    // The grid of its page, with the keyboard's focus, reached by Tab from
    // the page's tab as a user would.
    ColorGridView *focusGrid(bool namedGrid)
    {
        tab->setCurrentIndex(namedGrid ? 0 : 1);
        tab->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tab->tabBar(), Qt::Key_Tab);
        return namedGrid ? named : safe;
    }

    QString text(const char *box) { return child(form, QLatin1String(box))->text(); }
};

// Presses the keys named in `keys` ("Right", "Ctrl+End", ...) on `grid`.
void press(QWidget *grid, const QString &keys)
{
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(key);
        const QKeyCombination combination = sequence[0];
        QTest::keyClick(grid, combination.key(), combination.keyboardModifiers());
    }
}

} // namespace

class ColorGridViewTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveAndEnterOrSpacePicks_data()
    {
        QTest::addColumn<bool>("namedGrid");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("name"); // the named colour selected then
        QTest::addColumn<QString>("safeCode");

        QTest::newRow("two right, one down: Cyan")
            << true << u"Right Right Down Return"_s << u"Cyan"_s << u"00FFFF"_s;
        QTest::newRow("Space picks too") << true << u"Right Right Down Space"_s << u"Cyan"_s
                                         << u"00FFFF"_s;
        QTest::newRow("the edges hold the cursor")
            << true << u"Left Up Left Return"_s << u"Black"_s << u"000000"_s;
        QTest::newRow("End: the row's last cell")
            << true << u"End Return"_s << u"DarkTurquoise"_s << u"00CCCC"_s;
        QTest::newRow("Ctrl+End: the last cell") << true << u"Ctrl+End Return"_s << u"White"_s
                                                 << u"FFFFFF"_s;
        QTest::newRow("Page Down: the column's last cell")
            << true << u"PgDown Return"_s << u"Bisque"_s << u"FFCCCC"_s;
        QTest::newRow("Home goes back along the row")
            << true << u"Down Right Right Home Return"_s << u"DeepSkyBlue"_s << u"00CCFF"_s;
        QTest::newRow("safe: five right is FF0000, the named Red")
            << false << u"Right Right Right Right Right Return"_s << u"Red"_s << u"FF0000"_s;
    }

    void arrowsMoveAndEnterOrSpacePicks()
    {
        QFETCH(bool, namedGrid);
        QFETCH(QString, keys);
        Window w;
        ColorGridView *grid = w.focusGrid(namedGrid);
        QVERIFY(grid->hasFocus());

        // Moving alone picks nothing.
        press(grid, keys.section(u' ', 0, -2));
        QCOMPARE(w.text("txtColorName"), u"Black"_s);
        press(grid, keys.section(u' ', -1));
        QTEST(w.text("txtColorName").trimmed(), "name");
        QTEST(w.text("txtSafeCode"), "safeCode");
        QCOMPARE(grid->Selected(), grid->Current());
    }

    void theCursorFollowsEveryPick()
    {
        Window w;
        // A pick on the safe grid selects the nearest named colour; the named
        // grid's cursor goes with that selection.
        ColorGridView *safe = w.focusGrid(false);
        press(safe, u"Right Right Right Right Right Space"_s);
        const int red = ColorGrid::IndexOf(ColorGrid::Named, 8, 8);
        QCOMPARE(w.named->Selected(), red);
        QCOMPARE(w.named->Current(), red);
        ColorGridView *named = w.focusGrid(true);
        press(named, u"Right Return"_s);
        QCOMPARE(w.text("txtColorName").trimmed(), w.named->CellName(red + 1));
    }

    void aReaderMeetsATableOfNamedCells()
    {
        Window w;
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(w.named);
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), u"Named Colors"_s);
        QVERIFY(!grid->text(QAccessible::Description).isEmpty());
        QAccessibleTableInterface *table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 11);
        QCOMPARE(table->columnCount(), 13);
        QCOMPARE(grid->childCount(), 143);

        QAccessibleInterface *cyan = table->cellAt(1, 2);
        QCOMPARE(cyan->role(), QAccessible::Cell);
        QCOMPARE(cyan->text(QAccessible::Name), u"Cyan"_s);
        QCOMPARE(cyan->text(QAccessible::Description), u"00FFFF"_s);
        QCOMPARE(cyan->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cyan->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(cyan->parent(), grid);
        QCOMPARE(grid->indexOfChild(cyan), 15);
        // The same cell each time it is asked for: a reader keeps hold of it.
        QCOMPARE(grid->child(15), cyan);
        // Where a reader points, the cell that stands there.
        const QPoint middle = cyan->rect().center();
        QCOMPARE(grid->childAt(middle.x(), middle.y()), cyan);

        QAccessibleInterface *safe = QAccessible::queryAccessibleInterface(w.safe);
        QCOMPARE(safe->text(QAccessible::Name), u"Safe Colors"_s);
        QCOMPARE(safe->tableInterface()->cellAt(0, 5)->text(QAccessible::Name), u"FF0000"_s);

        // "Black" is selected; pressing a cell picks it, as a click does.
        QVERIFY(table->cellAt(0, 0)->state().selected);
        QCOMPARE(table->selectedCellCount(), 1);
        cyan->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.text("txtColorName"), u"Cyan"_s);
        QVERIFY(cyan->state().selected);
        QVERIFY(!table->cellAt(0, 0)->state().selected);
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface *>{cyan});
    }

    void aReaderFollowsTheCursorAndTheSelection()
    {
        Window w;
        ScreenReaderEvents events;
        ColorGridView *grid = w.focusGrid(true);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        // Once the grid has the focus, the reader is taken to its cell.
        QTRY_VERIFY(!events.of(QAccessible::Focus).isEmpty()
                    && events.of(QAccessible::Focus).last().child == 0);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), u"Black"_s);
        QVERIFY(table->focusChild()->state().focused);

        events.heard.clear();
        press(grid, u"Right"_s);
        const auto focus = events.of(QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().object, grid);
        QCOMPARE(focus.first().name, u"DarkGreen"_s);
        QVERIFY(events.of(QAccessible::SelectionAdd).isEmpty()); // moving picks nothing

        events.heard.clear();
        press(grid, u"Return"_s);
        // Both grids' selections move: the pick and the nearest safe colour.
        const auto on = [&](QAccessible::Event type, QObject *which) {
            QStringList names;
            for (const auto &e : events.of(type))
                if (e.object == which)
                    names << e.name + (e.state.selected ? u" selected"_s : u" not selected"_s);
            return names;
        };
        QCOMPARE(on(QAccessible::SelectionAdd, grid), QStringList{u"DarkGreen selected"_s});
        QCOMPARE(on(QAccessible::SelectionRemove, grid), QStringList{u"Black not selected"_s});
        QCOMPARE(on(QAccessible::SelectionAdd, w.safe), QStringList{u"006600 selected"_s});
        QCOMPARE(on(QAccessible::SelectionRemove, w.safe), QStringList{u"000000 not selected"_s});
        QVERIFY(!events.of(QAccessible::SelectionWithin).isEmpty());
    }

    void theCursorIsSeenOnlyWhileTheGridHasTheFocus()
    {
        Window w;
        ColorGridView *grid = w.focusGrid(true);
        press(grid, u"Right Right Down"_s); // onto Cyan
        const QRect cyan = grid->CellRect(ColorGrid::IndexOf(ColorGrid::Named, 2, 1));
        // The ring lies one pixel inside the outline, a dash of black or white.
        const QPoint ring = cyan.topLeft() + QPoint(1, 1);
        const QPoint middle = cyan.center();
        const auto shown = [&](QPoint at) { return grid->grab().toImage().pixelColor(at); };
        QCOMPARE(shown(middle), QColor(0, 255, 255));
        const QColor onRing = shown(ring);
        QVERIFY2(onRing == QColor(Qt::white) || onRing == QColor(Qt::black),
                 qPrintable(onRing.name()));

        child(w.form, u"txtColorName"_s)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(shown(ring), QColor(0, 255, 255));
    }
};

KESTRIX_TEST_MAIN(ColorGridViewTest);
#include "tst_colorgridview.moc"
