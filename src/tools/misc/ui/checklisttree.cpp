#include "checklisttree.h"

#include "checklist.h"
#include "toolui.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

const QString TaskMime = QStringLiteral("application/x-kestrix-task");

// Hands the text of an ended in-place edit to the tree's owner, which may
// change it or keep the old text.
class LabelDelegate : public QStyledItemDelegate
{
public:
    explicit LabelDelegate(ChecklistTree *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line || !m_tree->onLabelEdited) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        if (const auto text = m_tree->onLabelEdited(line->text()))
            model->setData(index, *text, Qt::EditRole);
    }

    // Where a task's state image stands, in the view's coordinates.
    QRect ImageRect(const QStyleOptionViewItem &base, const QModelIndex &index) const
    {
        QStyleOptionViewItem option = base;
        initStyleOption(&option, index);
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, view);
    }

    // A task whose text is cut off shows all of it as its tooltip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QRect shown = option.rect.intersected(view->viewport()->rect());
        if (sizeHint(option, index).width() > shown.width())
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(),
                               view->viewport(), shown);
        else
            QToolTip::hideText();
        return true;
    }

    // A task is ticked for a screen reader, but its image is what shows it:
    // no check box is drawn, and a click never ticks one by itself.
    bool editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                     const QModelIndex &) override
    {
        return false;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }

private:
    ChecklistTree *m_tree;
};

} // namespace

ChecklistTree::ChecklistTree(QWidget *parent) : QTreeWidget(parent)
{
    // Names this tree among all trees of all running programs, so a task
    // dragged from another checklist is never taken for one of this tree.
    static quint64 trees = 0;
    m_token = QByteArray::number(QCoreApplication::applicationPid()) + '/'
        + QByteArray::number(++trees);

    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the selected task starts an edit of its label, a double
    // click ticks it instead.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_delegate = new LabelDelegate(this);
    setItemDelegate(m_delegate);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false); // the target task is framed instead
    setExpandsOnDoubleClick(true);
    // Closing a task that holds the selected one hides it: the selection
    // moves up to the closed task, where it can be seen.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *closed) {
        QTreeWidgetItem *selected = SelectedTask();
        if (selected && selected != closed && Checklist::IsWithin(selected, closed, TaskItems{}))
            setCurrentItem(closed);
    });
}

QTreeWidgetItem *ChecklistTree::SelectedTask() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void ChecklistTree::CommitEdit()
{
    if (state() != EditingState)
        return;
    // Edits start on the current task, and moving away from it ends them.
    const QModelIndex index = currentIndex();
    QWidget *editor = indexWidget(index);
    if (!editor)
        return;
    // An edit left as it began is no change; it is only closed.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || line->text() != index.data(Qt::EditRole).toString())
        commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QItemSelectionModel::SelectionFlags ChecklistTree::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
    if (!index.isValid()
        || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

QTreeWidgetItem *ChecklistTree::ImageAt(QPoint at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid())
        return nullptr;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return static_cast<LabelDelegate *>(m_delegate)->ImageRect(option, index).contains(at)
        ? itemFromIndex(index)
        : nullptr;
}

void ChecklistTree::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(itemAt(at));
    QTreeWidgetItem *image = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier
        ? ImageAt(at)
        : nullptr;
    m_pressedImage = image ? QPersistentModelIndex(indexFromItem(image)) : QPersistentModelIndex();
    QTreeWidget::mousePressEvent(event);
}

void ChecklistTree::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidgetItem *pressed = m_pressedImage.isValid() ? itemFromIndex(m_pressedImage) : nullptr;
    m_pressedImage = QPersistentModelIndex();
    const bool dragged = state() == DraggingState;
    QTreeWidget::mouseReleaseEvent(event);
    // A click on the state image ticks the task as a double-click does.
    if (pressed && !dragged && event->button() == Qt::LeftButton
        && ImageAt(event->position().toPoint()) == pressed && onTick)
        onTick(pressed);
}

void ChecklistTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The first click of a double-click on the image of a task without
    // sub-tasks has ticked it already; the second does nothing, so the task
    // ends ticked once, as after a double-click on its text.
    QTreeWidgetItem *image = event->button() == Qt::LeftButton ? ImageAt(event->position().toPoint())
                                                               : nullptr;
    if (image && image->childCount() == 0) {
        m_pressedImage = QPersistentModelIndex();
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

bool ChecklistTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A click on the image of the selected task ticks it; only a click on its
    // text starts an edit of its label.
    if (trigger == SelectedClicked && event
        && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress)
        && ImageAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

void ChecklistTree::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *item = SelectedTask();
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && item
        && state() != EditingState) {
        if (onTick)
            onTick(item);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut) && item && state() != EditingState) {
        m_picked = QPersistentModelIndex(indexFromItem(item));
        viewport()->update();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste) && item && state() != EditingState) {
        if (onPaste && onPaste(PickedTask(), item))
            ForgetPick();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && PickedTask()
        && state() != EditingState) {
        ForgetPick();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && item) {
        ToolUi::CopyToClipboard(item->text(0));
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Only a task's own move: nothing is removed here when the drag ends, the
// drop handler has already moved the task.
void ChecklistTree::startDrag(Qt::DropActions)
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(DragData());
    const QRect shown = visualItemRect(item).intersected(viewport()->rect());
    if (!shown.isEmpty()) {
        drag->setPixmap(viewport()->grab(shown));
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - shown.topLeft());
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    setDropTarget(nullptr);
    stopAutoScroll();
}

QMimeData *ChecklistTree::DragData() const
{
    auto *mime = new QMimeData;
    mime->setData(TaskMime, m_token);
    return mime;
}

QTreeWidgetItem *ChecklistTree::PickedTask() const
{
    return m_picked.isValid() ? itemFromIndex(m_picked) : nullptr;
}

void ChecklistTree::ForgetPick()
{
    if (!m_picked.isValid())
        return;
    m_picked = QPersistentModelIndex();
    viewport()->update();
}

bool ChecklistTree::fromHere(const QDropEvent *event) const
{
    const QMimeData *mime = event->mimeData();
    return mime && mime->hasFormat(TaskMime) && mime->data(TaskMime) == m_token;
}

void ChecklistTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (!fromHere(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ChecklistTree::dragMoveEvent(QDragMoveEvent *event)
{
    if (!fromHere(event)) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem *target = itemAt(at);
    // Near the edges the list scrolls, so a task far away can be reached.
    const QRect inner = viewport()->rect().adjusted(autoScrollMargin(), autoScrollMargin(),
                                                    -autoScrollMargin(), -autoScrollMargin());
    if (hasAutoScroll() && !inner.contains(at))
        startAutoScroll();
    if (target && canDrop && !canDrop(target)) {
        setDropTarget(nullptr);
        event->ignore(visualItemRect(target));
        return;
    }
    setDropTarget(target);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ChecklistTree::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(nullptr);
    stopAutoScroll();
    event->accept();
}

void ChecklistTree::dropEvent(QDropEvent *event)
{
    setDropTarget(nullptr);
    stopAutoScroll();
    if (!fromHere(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (onDrop)
        onDrop(itemAt(event->position().toPoint()));
}

void ChecklistTree::setDropTarget(QTreeWidgetItem *item)
{
    if (item == m_dropTarget)
        return;
    m_dropTarget = item;
    viewport()->update();
}

void ChecklistTree::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    QPainter painter(viewport());
    // The picked task is shown faded, as a cut file is.
    if (QTreeWidgetItem *picked = PickedTask()) {
        QColor veil = palette().color(QPalette::Base);
        veil.setAlphaF(0.5);
        painter.fillRect(visualItemRect(picked), veil);
    }
    if (!m_dropTarget)
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(visualItemRect(m_dropTarget).adjusted(1, 1, -1, -1));
}
