/*
 * Presents a colour grid to assistive technology as a table whose cells are interfaces without
 * widgets. Install registers a factory, through which Qt gets a ColorGridAccessible for a grid.
 * That object makes cell interfaces on demand in child, keeps their ids in m_cells and deletes
 * them with itself. Lookups by position, focus or selection all go through child, so one index
 * keeps giving the same interface. A cell stores just the grid and its index and asks the grid for
 * everything else when queried.
 */
#include "colorgridaccessible.h"

#include "colorgridview.h"

#include <QPointer>

namespace {

// One cell of a grid.
class ColorCellAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface
{
public:
    ColorCellAccessible(ColorGridView *grid, int index) : m_grid(grid), m_index(index) {}

    // There is no check for a negative index, since child, which creates the cells, refuses those.
    bool isValid() const override { return m_grid && m_index < m_grid->CellCount(); }
    // A cell has no QObject behind it, so Qt cannot find or clean it up through one; it is
    // registered and deleted by id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    // Texts come from the grid at each call, so nothing here has to be refreshed when a colour
    // changes.
    QString text(QAccessible::Text t) const override
    {
        if (!m_grid)
            return {};
        switch (t) {
        case QAccessible::Name:
            return m_grid->CellName(m_index);
        case QAccessible::Description:
            return m_grid->CellDescription(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_grid)
            return {};
        const QRect cell = m_grid->CellRect(m_index);
        // CellRect is in the grid's own coordinates, while accessibility works in screen
        // coordinates. childAt makes the opposite conversion.
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_grid)
            return s;
        s.selectable = true;
        s.focusable = true;
        // Selected and focused are separate: the arrow keys move the current cell without
        // selecting it, and a cell counts as focused only while the grid has the keyboard.
        s.selected = m_grid->Selected() == m_index;
        s.focused = m_grid->hasFocus() && m_grid->Current() == m_index;
        // CellRect is empty while the grid has no usable cell size, and such a cell is reported as
        // invisible.
        if (!m_grid->isVisible() || m_grid->CellRect(m_index).isEmpty())
            s.invisible = true;
        return s;
    }

    // The class has several bases, each at its own address within the object. The casts must name
    // the interface asked for, because the caller gets a bare void pointer and cannot adjust it.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return m_grid && m_grid->Selected() == m_index; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override
    {
        return m_grid ? ColorGrid::ColumnOf(m_grid->Shape(), m_index) : -1;
    }
    int rowIndex() const override { return m_grid ? ColorGrid::RowOf(m_grid->Shape(), m_index) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: pressing picks the cell, as a click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Pick moves the keyboard's cell and emits picked; it does not change the selection
        // itself.
        if (action == pressAction() && m_grid)
            m_grid->Pick(m_index);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return {};
    }

private:
    // Becomes null when the grid is destroyed, which is why the methods test it: a client may
    // still ask about a cell at that moment.
    QPointer<ColorGridView> m_grid;
    int m_index;
};

// Answers for the grid's class name only; null leaves other objects to other factories. The widget
// test comes before the cast.
QAccessibleInterface *gridFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("ColorGridView") && object && object->isWidgetType())
        return new ColorGridAccessible(static_cast<ColorGridView *>(object));
    return nullptr;
}

} // namespace

ColorGridAccessible::ColorGridAccessible(ColorGridView *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

ColorGridAccessible::~ColorGridAccessible()
{
    // The cells are not tied to a QObject whose destruction would remove them, so their
    // registrations are released here.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void ColorGridAccessible::Install()
{
    // Each ColorGridView constructor calls Install; the static makes the registration happen once.
    static const bool installed = (QAccessible::installFactory(gridFactory), true);
    Q_UNUSED(installed);
}

ColorGridView *ColorGridAccessible::grid() const { return static_cast<ColorGridView *>(widget()); }

int ColorGridAccessible::childCount() const { return grid()->CellCount(); }

// Child indexes are the grid's cell indexes, starting at 0. The first request for a cell creates
// and registers it, and later ones find its id in m_cells, which is mutable because this method is
// const.
QAccessibleInterface *ColorGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto found = m_cells.constFind(index); found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new ColorCellAccessible(grid(), index);
    // Registering hands the interface to Qt's accessibility cache, so it must be released by id
    // and never deleted directly.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ColorGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares identities among the cells made so far. An interface that did not come from child
    // is not found and gives -1.
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface *ColorGridAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates. CellAtPoint returns -1 when no cell lies there, and
    // that becomes null.
    const int index = grid()->CellAtPoint(grid()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface *ColorGridAccessible::focusChild() const
{
    return grid()->hasFocus() ? child(grid()->Current()) : nullptr;
}

void *ColorGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *ColorGridAccessible::cellAt(int row, int column) const
{
    const ColorGrid::Shape shape = grid()->Shape();
    if (row < 0 || row >= shape.rows || column < 0 || column >= shape.columns)
        return nullptr;
    // The table interface names the row first, whereas IndexOf takes the column first.
    return child(ColorGrid::IndexOf(shape, column, row));
}

// The grid holds a single selected index, and SetSelected can replace it but not clear it, so the
// count is fixed.
int ColorGridAccessible::selectedCellCount() const { return 1; }

QList<QAccessibleInterface *> ColorGridAccessible::selectedCells() const
{
    return {child(grid()->Selected())};
}

int ColorGridAccessible::columnCount() const { return grid()->Shape().columns; }

int ColorGridAccessible::rowCount() const { return grid()->Shape().rows; }
