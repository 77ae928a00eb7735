// Where the colour grids' cells lie and which cell a point falls in.
#include "colorgrid.h"
#include "testmain.h"

#include <QTest>

using namespace ColorGrid;

class ColorGridTest : public QObject
{
    Q_OBJECT

private slots:
    void cellSizeDropsTheRemainder_data();
    void cellSizeDropsTheRemainder();
    void boxesLeaveALineOfBackground();
    void markSitsInsideTheCell();
    void cellAtAPoint_data();
    void cellAtAPoint();
    void everyInnerPixelBelongsToItsOwnCell();
};

void ColorGridTest::cellSizeDropsTheRemainder_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("cell");
    // The named grid has 13 columns and 11 rows: 267 / 13 and 228 / 11 both come to 20 and a
    // remainder, which stays unused at the right and bottom.
    QTest::newRow("named 267x228") << true << QSize(267, 228) << QSize(20, 20);
    // With 18 columns and 12 rows the cells are not square: 267 / 18 gives 14 and 228 / 12 gives
    // exactly 19.
    QTest::newRow("safe 267x228") << false << QSize(267, 228) << QSize(14, 19);
    QTest::newRow("named exact fit") << true << QSize(260, 220) << QSize(20, 20);
    QTest::newRow("named one short") << true << QSize(259, 219) << QSize(19, 19);
    // One pixel short of 18 by 12, so both divisions give 0 and the cells have no size.
    QTest::newRow("smaller than the grid") << false << QSize(17, 11) << QSize(0, 0);
    QTest::newRow("empty") << true << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("invalid") << true << QSize(-1, -1) << QSize(0, 0);
}

void ColorGridTest::cellSizeDropsTheRemainder()
{
    QFETCH(bool, named);
    QFETCH(QSize, area);
    QTEST(CellSize(named ? Named : Safe, area), "cell");
}

// A box is one pixel narrower and lower than its cell, and that spare pixel on the right and at
// the bottom is the line between neighbours.
void ColorGridTest::boxesLeaveALineOfBackground()
{
    const QSize cell(20, 21);
    QCOMPARE(CellBox(cell, 0, 0), QRect(0, 0, 19, 20));
    const QRect box = CellBox(cell, 8, 8);
    QCOMPARE(box, QRect(160, 168, 19, 20));
    // The next cell starts one pixel after this one's last pixel plus one.
    QCOMPARE(CellBox(cell, 9, 8).left(), box.right() + 2);
    // QRect::bottom() is the last row inside the box, here 168 + 20 - 1 = 187. Row 188 is
    // background and the next box starts at 189, which is 9 * 21.
    QCOMPARE(CellBox(cell, 8, 9).top(), box.bottom() + 2);
}

void ColorGridTest::markSitsInsideTheCell()
{
    const QSize cell(20, 20);
    // From (c*w+3, r*h+3) up to, not including, ((c+1)*w-3, (r+1)*h-3).
    QCOMPARE(MarkBox(cell, 2, 1), QRect(QPoint(43, 23), QPoint(56, 36)));
    // The box without its outermost pixels, so the mark may not touch the cell's edge.
    const QRect inner = CellBox(cell, 2, 1).adjusted(1, 1, -1, -1);
    QVERIFY(inner.contains(MarkBox(cell, 2, 1)));
    // With 3 pixels taken off at both ends, a cell of 6 has nothing left for a mark.
    QVERIFY(MarkBox(QSize(6, 6), 0, 0).isEmpty());
}

void ColorGridTest::cellAtAPoint_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("index"); // -1: no cell
    const QSize twenty(20, 20);
    QTest::newRow("top left") << true << twenty << QPointF(0, 0) << 0;
    // Column 50 / 20 = 2 and row 30 / 20 = 1, so the index is 1 * 13 + 2 = 15.
    QTest::newRow("cyan") << true << twenty << QPointF(50, 30) << 15;
    QTest::newRow("red") << true << twenty << QPointF(170, 170) << 112;
    QTest::newRow("background line counts for the cell left of it")
        << true << twenty << QPointF(19, 5) << 0;
    QTest::newRow("last named pixel") << true << twenty << QPointF(259, 219) << 142;
    QTest::newRow("strip right of the grid") << true << twenty << QPointF(260, 5) << -1;
    QTest::newRow("strip below the grid") << true << twenty << QPointF(5, 220) << -1;
    // Truncating -0.5 / 20 would give column 0, so points before the grid need to be told apart
    // from those in its first cell.
    QTest::newRow("left of the grid") << true << twenty << QPointF(-0.5, 5) << -1;
    QTest::newRow("above the grid") << true << twenty << QPointF(5, -3) << -1;
    QTest::newRow("part of a pixel") << true << twenty << QPointF(19.75, 0.5) << 0;
    QTest::newRow("safe red") << false << QSize(14, 19) << QPointF(75, 10) << 5;
    // Column 251 / 14 = 17 and row 227 / 19 = 11 give 11 * 18 + 17 = 215, the last cell.
    QTest::newRow("safe last") << false << QSize(14, 19) << QPointF(251, 227) << 215;
    QTest::newRow("safe strip") << false << QSize(14, 19) << QPointF(252, 10) << -1;
    // A size of 0 must be caught before the point is divided by it.
    QTest::newRow("cells without size") << false << QSize(0, 0) << QPointF(0, 0) << -1;
}

void ColorGridTest::cellAtAPoint()
{
    QFETCH(bool, named);
    QFETCH(QSize, cell);
    QFETCH(QPointF, point);
    QFETCH(int, index);
    QCOMPARE(CellAt(named ? Named : Safe, cell, point).value_or(-1), index);
}

// Clicking anywhere on a painted cell picks that very cell.
void ColorGridTest::everyInnerPixelBelongsToItsOwnCell()
{
    const QSize cell(14, 19);
    for (int i = 0; i < Safe.columns * Safe.rows; ++i) {
        const QRect box = CellBox(cell, ColumnOf(Safe, i), RowOf(Safe, i));
        // The two opposite corners are the extremes of the box in both directions, so an error of
        // one pixel at any side shows up here.
        for (const QPoint corner : {box.topLeft(), box.bottomRight()})
            QCOMPARE(CellAt(Safe, cell, corner).value_or(-1), i);
    }
}

KESTRIX_TEST_MAIN(ColorGridTest);
#include "tst_colorgrid.moc"
