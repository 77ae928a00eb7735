/*
 * Computes cell sizes, painted boxes and hit tests for a grid of equal cells. CellSize comes
 * first; its result feeds the box functions and CellAt, which must all get the same size to agree.
 */
#include "colorgrid.h"

#include <cmath>

namespace ColorGrid {

QSize CellSize(Shape shape, QSize drawingArea)
{
    // An area 400 wide with 13 columns gives cells of 30 and a strip of 10.
    return {std::max(0, drawingArea.width()) / shape.columns,
            std::max(0, drawingArea.height()) / shape.rows};
}

QRect CellBox(QSize cell, int column, int row)
{
    return QRect(column * cell.width(), row * cell.height(), cell.width() - 1, cell.height() - 1);
}

QRect MarkBox(QSize cell, int column, int row)
{
    const QPoint topLeft(column * cell.width() + 3, row * cell.height() + 3);
    const QPoint end((column + 1) * cell.width() - 3, (row + 1) * cell.height() - 3);
    // `end` is the first pixel outside the box.
    return QRect(topLeft, end - QPoint(1, 1));
}

std::optional<int> CellAt(Shape shape, QSize cell, QPointF point)
{
    if (cell.width() <= 0 || cell.height() <= 0)
        return std::nullopt;
    const double x = std::floor(point.x());
    const double y = std::floor(point.y());
    if (!(x >= 0 && y >= 0))
        return std::nullopt;
    // The bounds are tested on doubles, before the casts to int. With cells of 30 by 20 in the
    // Named grid, point (65.7, 20) gives column 2, row 1, index 15.
    const double column = std::floor(x / cell.width());
    const double row = std::floor(y / cell.height());
    if (column >= shape.columns || row >= shape.rows)
        return std::nullopt;
    return IndexOf(shape, int(column), int(row));
}

} // namespace ColorGrid
