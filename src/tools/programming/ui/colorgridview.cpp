/*
 * Runs a grid of cells with two separate marks: the selected cell and the current one, which the
 * keyboard moves. Keys go through SetCurrent or Pick; Pick emits picked and leaves the selection
 * alone, while SetSelected changes the selection and brings the current cell along. Changes are
 * told to screen readers through cellEvent, which names the cell by its index in the grid's
 * accessible table. PixelCanvas paints first, and paintEvent then draws the focus ring on top.
 */
#include "colorgridview.h"

#include "colorgridaccessible.h"
#include "screenreader.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

ColorGridView::ColorGridView(ColorGrid::Shape shape, CellText name, CellText description,
                             QWidget *parent)
    : PixelCanvas(parent), m_shape(shape), m_name(std::move(name)),
      m_description(std::move(description))
{
    // Done before anything can ask for this grid's accessible interface, so the table version is
    // the one that is made.
    ColorGridAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
}

QString ColorGridView::CellName(int index) const
{
    // An index outside the grid or a missing callback gives an empty string; calling an empty
    // std::function would throw.
    return isCell(index) && m_name ? m_name(index) : QString();
}

QString ColorGridView::CellDescription(int index) const
{
    return isCell(index) && m_description ? m_description(index) : QString();
}

void ColorGridView::SetCellSize(QSize cell)
{
    if (cell == m_cell)
        return;
    m_cell = cell;
    update();
}

QRect ColorGridView::CellRect(int index) const
{
    if (!isCell(index) || m_cell.isEmpty())
        return {};
    const QRect box = ColorGrid::CellBox(m_shape, m_cell, index);
    // CellBox counts from the grid's own corner, so the box is moved to where the contents start:
    // with contents at (2, 2), a box at (10, 0) lands at (12, 2). CellAtPoint subtracts the same
    // offset.
    return box.translated(contentsRect().topLeft());
}

int ColorGridView::CellAtPoint(QPoint point) const
{
    const auto cell = ColorGrid::CellAt(m_shape, m_cell, point - contentsRect().topLeft());
    return cell ? *cell : -1;
}

void ColorGridView::SetSelected(int index)
{
    if (!isCell(index))
        return;
    const int before = m_selected;
    m_selected = index;
    // Comes before the unchanged check, so that selecting the same cell again still brings the
    // keyboard back to it.
    SetCurrent(index);
    if (before == index)
        return;
    // Sent after m_selected has changed, because a reader may query the cells' state as soon as it
    // hears of this.
    cellEvent(QAccessible::SelectionRemove, before);
    cellEvent(QAccessible::SelectionAdd, index);
    if (ScreenReader::Listening()) {
        QAccessibleEvent within(this, QAccessible::SelectionWithin);
        ScreenReader::Tell(within);
    }
}

void ColorGridView::SetCurrent(int index)
{
    if (!isCell(index) || index == m_current)
        return;
    // The old cell must be marked for repainting before m_current moves, or its ring would stay on
    // screen.
    update(CellRect(m_current));
    m_current = index;
    update(CellRect(m_current));
    if (hasFocus())
        cellEvent(QAccessible::Focus, m_current);
}

void ColorGridView::Pick(int index)
{
    if (!isCell(index))
        return;
    SetCurrent(index);
    emit picked(index);
}

void ColorGridView::keyPressEvent(QKeyEvent *event)
{
    const int column = ColorGrid::ColumnOf(m_shape, m_current);
    const int row = ColorGrid::RowOf(m_shape, m_current);
    // std::clamp needs a lower bound no greater than the upper one, so the shape must have at
    // least one column and one row.
    const int lastColumn = m_shape.columns - 1;
    const int lastRow = m_shape.rows - 1;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Movement stops at the edges and does not wrap: in an 8-column grid, Right from column 7 asks
    // for 8, gets 7, and SetCurrent has nothing to do. The key is accepted even so and does not
    // reach the parent.
    auto moveTo = [&](int c, int r) {
        SetCurrent(ColorGrid::IndexOf(m_shape, std::clamp(c, 0, lastColumn),
                                      std::clamp(r, 0, lastRow)));
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Left:
        return moveTo(column - 1, row);
    case Qt::Key_Right:
        return moveTo(column + 1, row);
    case Qt::Key_Up:
        return moveTo(column, row - 1);
    case Qt::Key_Down:
        return moveTo(column, row + 1);
    case Qt::Key_Home:
        // Home and End stay within the row; with Ctrl they go to the first or last cell of the
        // grid.
        return control ? moveTo(0, 0) : moveTo(0, row);
    case Qt::Key_End:
        return control ? moveTo(lastColumn, lastRow) : moveTo(lastColumn, row);
    case Qt::Key_PageUp:
        return moveTo(column, 0);
    case Qt::Key_PageDown:
        return moveTo(column, lastRow);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Pick(m_current);
        // Accepting keeps Enter from reaching a surrounding dialog, where it would press the
        // default button.
        event->accept();
        return;
    default:
        PixelCanvas::keyPressEvent(event);
    }
}

void ColorGridView::focusInEvent(QFocusEvent *event)
{
    PixelCanvas::focusInEvent(event);
    update(CellRect(m_current));
    // The widget's own focus is told after this handler: the cell is told
    // once that has been said, so a screen reader ends on the cell.
    QTimer::singleShot(0, this, &ColorGridView::tellFocus);
}

void ColorGridView::focusOutEvent(QFocusEvent *event)
{
    PixelCanvas::focusOutEvent(event);
    // Repaints the cell so that its ring disappears.
    update(CellRect(m_current));
}

void ColorGridView::tellFocus()
{
    // The call arrives through the event loop, and focus may have moved on by then, so it is
    // checked again.
    if (hasFocus())
        cellEvent(QAccessible::Focus, m_current);
}

void ColorGridView::cellEvent(QAccessible::Event type, int index)
{
    // Telling makes the cell's interface: only when someone hears it.
    if (!isCell(index) || !ScreenReader::Listening())
        return;
    QAccessibleEvent event(this, type);
    event.setChild(index);
    ScreenReader::Tell(event);
}

void ColorGridView::paintEvent(QPaintEvent *event)
{
    PixelCanvas::paintEvent(event);
    if (!hasFocus() || m_cell.isEmpty())
        return;
    // The keyboard's cell: a line of black and white dashes just inside the
    // cell's outline, seen on any colour and clear of the selection mark.
    const QRect ring = CellRect(m_current).adjusted(1, 1, -1, -1);
    // On very small cells no ring fits inside the outline, so none is drawn.
    if (ring.width() < 2 || ring.height() < 2)
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    // A one-pixel pen is centred on its path, so half a pixel inwards puts it on whole pixels: a
    // ring from 10 to 28 becomes a line from 10.5 to 27.5, filling pixels 10 and 27.
    const QRectF line = QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5);
    // The white outline goes down first, and the black dashes cover two pixels in every four,
    // leaving white in the gaps.
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(line);
    QPen dashes(Qt::black, 1, Qt::CustomDashLine);
    dashes.setDashPattern({2, 2});
    p.setPen(dashes);
    p.drawRect(line);
}
