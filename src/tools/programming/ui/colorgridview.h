#pragma once
// One of the colour window's grids: the picture area the window draws its
// cells on, which also knows the cells it shows. It takes the focus; the
// arrow keys move a cursor from cell to cell and Enter or Space picks the
// cell under it, as a click there does. A screen reader meets it as a table
// whose cells are named by their colours.
#include "colorgrid.h"
#include "pixelcanvas.h"

#include <QAccessible>
#include <functional>

class ColorGridView : public PixelCanvas
{
    Q_OBJECT
public:
    using CellText = std::function<QString(int index)>;

    // `name` and `description` say what a screen reader reads for a cell.
    ColorGridView(ColorGrid::Shape shape, CellText name, CellText description,
                  QWidget *parent = nullptr);

    ColorGrid::Shape Shape() const { return m_shape; }
    int CellCount() const { return m_shape.columns * m_shape.rows; }
    QString CellName(int index) const;
    QString CellDescription(int index) const;

    // The size the window draws the cells in; until it is set, no cell has
    // a place on the screen.
    void SetCellSize(QSize cell);
    // Where a cell stands, in the widget's own coordinates.
    QRect CellRect(int index) const;
    // The cell at a point of the widget, or -1.
    int CellAtPoint(QPoint point) const;

    // The cell the window has selected. The keyboard's cursor goes with it.
    int Selected() const { return m_selected; }
    void SetSelected(int index);

    // The cell under the keyboard's cursor.
    int Current() const { return m_current; }
    void SetCurrent(int index);

    // Picks a cell as a click on it does: reports it for the window to take.
    void Pick(int index);

signals:
    void picked(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isCell(int index) const { return index >= 0 && index < CellCount(); }
    void cellEvent(QAccessible::Event type, int index);
    void tellFocus();

    ColorGrid::Shape m_shape;
    CellText m_name;
    CellText m_description;
    QSize m_cell;
    int m_selected = 0;
    int m_current = 0;
};
