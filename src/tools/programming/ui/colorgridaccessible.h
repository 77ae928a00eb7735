#pragma once
// A colour grid as a screen reader meets it: a table of cells, each named by
// its colour, with the selected cell selected and the keyboard's cell
// focused; pressing a cell picks it. The cells have no widgets of their own,
// so each is an interface of its own, made once and kept while the grid lives.
#include <QAccessibleWidget>
#include <QHash>

class ColorGridView;

class ColorGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit ColorGridAccessible(ColorGridView *grid);
    ~ColorGridAccessible() override;

    // Makes every ColorGridView take this interface (once per program).
    static void Install();

    ColorGridView *grid() const;

    // QAccessibleInterface
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};
