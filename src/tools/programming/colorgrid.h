#pragma once
// Where the cells of the colour window's two grids lie in their drawing area,
// in logical pixels. Cells are whole pixels; the strip right of and below the
// last cells belongs to no cell.
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

namespace ColorGrid {

struct Shape
{
    int columns;
    int rows;
};

inline constexpr Shape Named{13, 11};
inline constexpr Shape Safe{18, 12};

// The drawing area divided by the columns and rows, remainders dropped.
QSize CellSize(Shape shape, QSize drawingArea);

// The cell of `index` (row by row): its column and row.
inline int ColumnOf(Shape shape, int index) { return index % shape.columns; }
inline int RowOf(Shape shape, int index) { return index / shape.columns; }
inline int IndexOf(Shape shape, int column, int row) { return row * shape.columns + column; }

// The painted box of a cell: outline and fill, one pixel short of the next
// cell on the right and below, so that a line of background parts them.
QRect CellBox(QSize cell, int column, int row);

// The selection mark: three pixels in from the cell's edges on the left and
// top, from the next cell's edges on the right and bottom.
QRect MarkBox(QSize cell, int column, int row);

// The same, for the cell of a table index.
inline QRect CellBox(Shape shape, QSize cell, int index)
{
    return CellBox(cell, ColumnOf(shape, index), RowOf(shape, index));
}
inline QRect MarkBox(Shape shape, QSize cell, int index)
{
    return MarkBox(cell, ColumnOf(shape, index), RowOf(shape, index));
}

// The index of the cell under a point of the drawing area; none on the strip
// beyond the grid, left of or above it, or when the cells have no size. A
// point counts for the whole pixel that holds it.
std::optional<int> CellAt(Shape shape, QSize cell, QPointF point);

} // namespace ColorGrid
