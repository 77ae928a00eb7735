#pragma once
// The checklist's tree control: one column of tasks with their state images,
// labels edited in place, and tasks dragged within the tree onto another
// task, or picked with Ctrl+X and put under another with Ctrl+V. It reports
// what the user did; the checklist window decides.
#include <QTreeWidget>
#include <functional>
#include <optional>

// The tasks of a tree as the checklist rules walk them.
struct TaskItems
{
    int childCount(QTreeWidgetItem *t) const { return t->childCount(); }
    QTreeWidgetItem *child(QTreeWidgetItem *t, int i) const { return t->child(i); }
    QTreeWidgetItem *parent(QTreeWidgetItem *t) const { return t->parent(); }
};

class ChecklistTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ChecklistTree(QWidget *parent = nullptr);

    // The mouse went down over a task (null: over empty space).
    std::function<void(QTreeWidgetItem *pressed)> onMouseDown;
    // A task dragged from this tree was dropped over `target` (null: over
    // empty space).
    std::function<void(QTreeWidgetItem *target)> onDrop;
    // Whether a drop over `target` would be taken; the drag shows it.
    std::function<bool(QTreeWidgetItem *target)> canDrop;
    // Ctrl+V on `target`, the selected task: `picked` is the task Ctrl+X
    // picked (null: none). Returns whether the task moved.
    std::function<bool(QTreeWidgetItem *picked, QTreeWidgetItem *target)> onPaste;
    // An in-place edit ended with a text; returns the text to take, or
    // nothing to keep the old one.
    std::function<std::optional<QString>(const QString &typed)> onLabelEdited;
    // Space on a task, or a click on its state image: ticks it as a
    // double-click does.
    std::function<void(QTreeWidgetItem *task)> onTick;

    QModelIndex IndexOf(QTreeWidgetItem *item) const { return indexFromItem(item); }

    // The task shown selected (null: none). A click beside the tasks, or a
    // click or key that would only take the highlight away, leaves it as it
    // is, so there is one whenever the tree holds tasks and the user chose.
    QTreeWidgetItem *SelectedTask() const;

    // Ends a label edit that is still open as leaving it would, taking its
    // text. For actions that do not move the focus from the edit.
    void CommitEdit();

    // What a drag of a task from this tree carries; only a drop with it is
    // taken here.
    QMimeData *DragData() const;

    // The task Ctrl+X picked to be moved (null: none, or it is gone).
    QTreeWidgetItem *PickedTask() const;
    void ForgetPick();

    // The task whose state image stands at this point of the viewport.
    QTreeWidgetItem *ImageAt(QPoint at) const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool fromHere(const QDropEvent *event) const;
    void setDropTarget(QTreeWidgetItem *item);

    QTreeWidgetItem *m_dropTarget = nullptr;
    // Follows the picked task while it stays in the tree; a task deleted, or
    // taken out by a move, is no longer picked.
    QPersistentModelIndex m_picked;
    QPersistentModelIndex m_pressedImage; // the task whose image the mouse went down on
    QAbstractItemDelegate *m_delegate = nullptr;
    QByteArray m_token;
};
