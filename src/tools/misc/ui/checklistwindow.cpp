#include "checklistwindow.h"

#include "checklist.h"
#include "checklistfile.h"
#include "checklistfiledialog.h"
#include "checklisttree.h"
#include "icons.h"
#include "linebreaks.h"
#include "screenreader.h"
#include "textfile.h"
#include "toolui.h"
#include "twips.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>

#include <vector>

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int StateRole = Qt::UserRole + 1; // the task's tag
constexpr int ImageRole = Qt::UserRole + 2; // the name of the image shown

// The design size in twips, for both the shell and the size hint.
constexpr double DesignWidth = 6168;
constexpr double DesignHeight = 5856;

// Visits a task and every task below it, parents before their sub-tasks,
// without recursion (a file may nest tasks a thousand levels deep).
template <typename Visit>
void eachTask(QTreeWidgetItem *top, Visit visit)
{
    if (!top)
        return;
    std::vector<QTreeWidgetItem *> stack{top};
    while (!stack.empty()) {
        QTreeWidgetItem *item = stack.back();
        stack.pop_back();
        visit(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
}

// The same walk with each task's place in the view, worked out from the top
// down: asking the view for the place of one task at a time costs a search
// among its siblings, which long lists cannot afford.
template <typename Visit>
void eachTaskIndex(ChecklistTree *tree, QTreeWidgetItem *top, Visit visit)
{
    if (!top)
        return;
    std::vector<std::pair<QTreeWidgetItem *, QModelIndex>> stack{{top, tree->IndexOf(top)}};
    while (!stack.empty()) {
        auto [item, index] = stack.back();
        stack.pop_back();
        visit(item, index);
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.emplace_back(item->child(i), tree->model()->index(i, 0, index));
    }
}

// Changes a task's data only when it differs: every change of a task in the
// view makes the view look the task up, which is slow in long lists.
void setRole(QTreeWidgetItem *item, int role, const QString &value)
{
    if (item->data(0, role).toString() != value)
        item->setData(0, role, value);
}

// The image of a task told to a screen reader: the task is ticked, not
// ticked or partly ticked, and its description says which in words (the
// item views of Qt have no partly ticked state of their own to give).
void showImage(QTreeWidgetItem *item, const QString &image)
{
    Qt::CheckState check = Qt::Unchecked;
    QString words = ChecklistWindow::tr("Not done");
    if (image == QLatin1String("done")) {
        check = Qt::Checked;
        words = ChecklistWindow::tr("Done");
    } else if (image == QLatin1String("partlydone")) {
        check = Qt::PartiallyChecked;
        words = ChecklistWindow::tr("Partly done");
    }
    item->setData(0, ImageRole, image);
    item->setIcon(0, Icons::Get(image));
    item->setData(0, Qt::CheckStateRole, check);
    item->setData(0, Qt::AccessibleDescriptionRole, words);
}

// Tells a screen reader that a task shown in the tree changed its state.
void tellStateChanged(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!ScreenReader::Listening() || !tree)
        return;
    const QRect shown = tree->visualItemRect(item);
    if (shown.isEmpty())
        return; // scrolled away or inside a closed task: nothing to follow
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(tree);
    const QPoint at = tree->viewport()->mapToGlobal(shown.center());
    QAccessibleInterface *cell = view ? view->childAt(at.x(), at.y()) : nullptr;
    if (!cell)
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(cell, changed);
    ScreenReader::Tell(event);
}

struct TaskAccess : TaskItems
{
    QString state(QTreeWidgetItem *t) const { return t->data(0, StateRole).toString(); }
    void setState(QTreeWidgetItem *t, const QString &s) const { setRole(t, StateRole, s); }
};

// UpdateTaskState of the top task, then each task's image from its state. A
// state that is none of the three keeps the image the task has.
void refreshImages(QTreeWidgetItem *top)
{
    if (!top)
        return;
    Checklist::UpdateTaskState(top, TaskAccess{});
    eachTask(top, [](QTreeWidgetItem *item) {
        const QString image = Checklist::ImageOf(item->data(0, StateRole).toString());
        if (image.isEmpty() || item->data(0, ImageRole).toString() == image)
            return;
        showImage(item, image);
        tellStateChanged(item->treeWidget(), item);
    });
}

} // namespace

ChecklistWindow::ChecklistWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmTasks"));
    setWindowTitle(Checklist::DesignCaption());

    tvwTasks = new ChecklistTree(this);
    tvwTasks->setObjectName(QStringLiteral("tvwTasks"));
    Twips::Place(tvwTasks, 60, 60, 3732, 5712);
    tvwTasks->setAccessibleName(tr("Tasks"));
    // Two texts, so the first keeps the translation it has.
    tvwTasks->setAccessibleDescription(
        tr("Space ticks the selected task off or on again; F2 edits its description")
        + QLatin1String("; ")
        + tr("Ctrl+X picks the selected task to be moved, Ctrl+V moves it under the selected "
             "task, Esc forgets it"));

    auto button = [this](const char *name, const QString &caption, double top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        Twips::Place(b, 3960, top, 1212, 372);
        return b;
    };
    cmdAddItem = button("cmdAddItem", tr("Add"), 60);
    cmdEditItem = button("cmdEditItem", tr("Edit"), 540);
    cmdDeleteItem = button("cmdDeleteItem", tr("Delete"), 1020);
    // No task is selected until the first activation sets the list up.
    for (QPushButton *b : {cmdAddItem, cmdEditItem, cmdDeleteItem})
        b->setEnabled(false);
    cmdSave = button("cmdSave", tr("Save"), 1980);
    cmdSaveAs = button("cmdSaveAs", tr("Save as..."), 2460);
    cmdOpen = button("cmdOpen", tr("Open..."), 2940);
    // A longer caption (a translation's) widens the buttons, never narrows
    // them; the tree gives up the room.
    const QList<QPushButton *> buttons{cmdAddItem, cmdEditItem, cmdDeleteItem, cmdSave, cmdSaveAs, cmdOpen};
    int widest = cmdAddItem->width();
    for (QPushButton *b : buttons)
        widest = std::max(widest, b->sizeHint().width());
    for (QPushButton *b : buttons)
        b->resize(widest, b->height());

    resize(sizeHint());
    SetDesignSize(DesignWidth, DesignHeight);

    connect(cmdAddItem, &QPushButton::clicked, this, &ChecklistWindow::AddItem);
    connect(cmdEditItem, &QPushButton::clicked, this, &ChecklistWindow::EditItem);
    connect(cmdDeleteItem, &QPushButton::clicked, this, &ChecklistWindow::DeleteItem);
    connect(cmdSave, &QPushButton::clicked, this, &ChecklistWindow::Save);
    connect(cmdSaveAs, &QPushButton::clicked, this, &ChecklistWindow::SaveChecklistAs);
    connect(cmdOpen, &QPushButton::clicked, this, &ChecklistWindow::Open);

    // The buttons that act on a task follow the task shown selected,
    // however it came to be selected.
    connect(tvwTasks, &QTreeWidget::itemSelectionChanged, this, &ChecklistWindow::selectionChanged);
    connect(tvwTasks, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { TickTask(item); });
    tvwTasks->onTick = [this](QTreeWidgetItem *item) { TickTask(item); };
    tvwTasks->onMouseDown = [this](QTreeWidgetItem *item) { m_dragNode = item; };
    tvwTasks->canDrop = [this](QTreeWidgetItem *target) {
        return !Checklist::RefusesMove(m_dragNode, target, TaskItems{});
    };
    tvwTasks->onDrop = [this](QTreeWidgetItem *target) { DropTask(target); };
    tvwTasks->onPaste = [this](QTreeWidgetItem *picked, QTreeWidgetItem *target) {
        return MoveTask(picked, target);
    };
    tvwTasks->onLabelEdited = [this](const QString &typed) -> std::optional<QString> {
        const QString text = Checklist::CleanText(typed);
        if (text.isEmpty())
            return std::nullopt;
        m_changed = true;
        return text;
    };
}

void ChecklistWindow::SetWindowType(int type) { ToolWindow::SetWindowType(type); }

QSize ChecklistWindow::sizeHint() const
{
    return QSize(Twips::ToPxX(DesignWidth, this), Twips::ToPxY(DesignHeight, this));
}

QTreeWidgetItem *ChecklistWindow::Root() const { return tvwTasks->topLevelItem(0); }

QString ChecklistWindow::KeyOf(const QTreeWidgetItem *task)
{
    return task ? task->data(0, KeyRole).toString() : QString();
}

QString ChecklistWindow::StateOf(const QTreeWidgetItem *task)
{
    return task ? task->data(0, StateRole).toString() : QString();
}

QString ChecklistWindow::ImageOf(const QTreeWidgetItem *task)
{
    return task ? task->data(0, ImageRole).toString() : QString();
}

QTreeWidgetItem *ChecklistWindow::newTask(const QString &key, const QString &text, const QString &state)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    // Ticked like a check box, though only its image shows it.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                   | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable);
    item->setData(0, KeyRole, key);
    item->setData(0, StateRole, state);
    showImage(item, QStringLiteral("notdone"));
    return item;
}

void ChecklistWindow::Activated()
{
    // At start-up the layout reopens windows while the main window is still
    // on its way to the screen; a message of a failed load would then stand
    // alone. Such a window sets itself up once it can be seen.
    if (!m_initialised && !m_setUpWaiting) {
        m_setUpWaiting = true;
        WhenOnScreen([this] {
            m_setUpWaiting = false;
            if (!m_initialised)
                setUp();
        });
    }
    ToolWindow::Activated();
}

void ChecklistWindow::setUp()
{
    // Marked first: a message shown while loading hands the activation
    // back to this window, which must not set itself up twice.
    m_initialised = true;
    if (!FileName().isEmpty()) {
        LoadChecklist();
    } else {
        QTreeWidgetItem *root = newTask(Checklist::KeyFor(m_nextTaskKey), Checklist::NewRootText(),
                                        Checklist::NotDone());
        ++m_nextTaskKey;
        tvwTasks->addTopLevelItem(root);
        tvwTasks->setCurrentItem(root);
    }
    RefreshTaskImages();
}

bool ChecklistWindow::UpdateTaskState(QTreeWidgetItem *task)
{
    return task && Checklist::UpdateTaskState(task, TaskAccess{});
}

void ChecklistWindow::RefreshTaskImages() { refreshImages(Root()); }

void ChecklistWindow::selectionChanged()
{
    QTreeWidgetItem *selected = tvwTasks->SelectedTask();
    cmdAddItem->setEnabled(selected);
    cmdEditItem->setEnabled(selected);
    cmdDeleteItem->setEnabled(selected && selected != Root());
}

void ChecklistWindow::AddItem()
{
    QTreeWidgetItem *parent = tvwTasks->SelectedTask();
    if (!parent)
        return;
    // Said before anything is typed in vain.
    const QString refusal =
        Checklist::AddRefusal(Checklist::DepthOf(parent, TaskItems{}), m_nextTaskKey);
    if (!refusal.isEmpty()) {
        ToolUi::ShowMessage(this, refusal, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    QPointer<ChecklistWindow> alive(this);
    const QString text = Checklist::CleanText(ToolUi::AskText(this, tr("Item description")));
    // The task is the one still selected: nothing else can change the tree
    // while the question is open.
    if (!alive || text.isEmpty() || tvwTasks->SelectedTask() != parent)
        return;
    QTreeWidgetItem *task = newTask(Checklist::KeyFor(m_nextTaskKey), text, Checklist::NotDone());
    parent->addChild(task);
    parent->setExpanded(true);
    ++m_nextTaskKey;
    RefreshTaskImages();
    m_changed = true;
    tvwTasks->scrollToItem(task);
}

void ChecklistWindow::EditItem()
{
    QTreeWidgetItem *task = tvwTasks->SelectedTask();
    if (!task)
        return;
    QPointer<ChecklistWindow> alive(this);
    const QString text =
        Checklist::CleanText(ToolUi::AskText(this, tr("Edit description"), task->text(0)));
    // The task is the one still selected: nothing else can change the tree
    // while the question is open.
    if (!alive || text.isEmpty() || tvwTasks->SelectedTask() != task)
        return;
    task->setText(0, text);
    m_changed = true;
}

void ChecklistWindow::DeleteItem()
{
    QTreeWidgetItem *task = tvwTasks->SelectedTask();
    // The root holds the checklist's name and is never deleted.
    if (!task || task == Root())
        return;
    if (task->childCount() > 0) {
        QPointer<ChecklistWindow> alive(this);
        const auto answer =
            ToolUi::ShowMessage(this, LineBreaks::FromCrLf(Checklist::DeleteQuestion()),
                                QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
        if (!alive || answer != QMessageBox::Yes || tvwTasks->SelectedTask() != task)
            return;
    }
    if (m_dragNode && Checklist::IsWithin(m_dragNode, task, TaskItems{}))
        m_dragNode = nullptr;
    delete task;
    // The tree moves on to a neighbour without selecting it; the buttons
    // then act on it, so it is shown selected.
    if (QTreeWidgetItem *next = tvwTasks->currentItem())
        tvwTasks->setCurrentItem(next);
    RefreshTaskImages();
    m_changed = true;
}

void ChecklistWindow::TickTask(QTreeWidgetItem *task)
{
    // A task with sub-tasks follows them; the tree opens or closes it instead.
    if (!task || task->childCount() > 0)
        return;
    task->setData(0, StateRole, Checklist::TickedState(StateOf(task)));
    RefreshTaskImages();
    m_changed = true;
}

void ChecklistWindow::DropTask(QTreeWidgetItem *target)
{
    if (!m_dragNode)
        return;
    // A drop over empty space moves nothing but still counts as a change.
    if (!target || MoveTask(m_dragNode, target))
        m_changed = true;
}

bool ChecklistWindow::MoveTask(QTreeWidgetItem *node, QTreeWidgetItem *target)
{
    if (Checklist::RefusesMove(node, target, TaskItems{}))
        return false;
    QTreeWidgetItem *from = node->parent();
    if (!from)
        return false; // the root has no place to go: every task lies below it
    // Taking a task out of the view forgets which of its tasks were open.
    std::vector<QTreeWidgetItem *> open;
    eachTaskIndex(tvwTasks, node, [&](QTreeWidgetItem *item, const QModelIndex &index) {
        if (tvwTasks->isExpanded(index))
            open.push_back(item);
    });
    from->takeChild(from->indexOfChild(node));
    target->addChild(node);
    for (QTreeWidgetItem *item : open)
        item->setExpanded(true);
    tvwTasks->setCurrentItem(target->isExpanded() ? node : target);
    RefreshTaskImages();
    m_changed = true;
    return true;
}

bool ChecklistWindow::LoadChecklist()
{
    QPointer<ChecklistWindow> alive(this);
    tvwTasks->clear();
    m_dragNode = nullptr;
    // What the tree held is gone; from here on it holds only what the file
    // gave. Were a damaged file's first tasks taken for changes, closing
    // would offer to write them over the whole file.
    m_changed = false;
    m_partRead.reset();

    QString error;
    const auto text = TextFile::Read(FileName(), ChecklistFile::MaxBytes, &error);
    if (text) {
        const ChecklistFile::Content content = ChecklistFile::Parse(*text);
        error = content.error;
        if (!error.isEmpty() && !content.tasks.isEmpty()) {
            if (const auto file = TextFile::IdOf(FileName()))
                m_partRead = PartRead{*file, content.tasks.size(), content.declaredTasks};
        }
        // Built outside the view and shown at once: long lists load fast.
        QHash<QString, QTreeWidgetItem *> byKey;
        byKey.reserve(content.tasks.size());
        QSet<QTreeWidgetItem *> open;
        QTreeWidgetItem *root = nullptr;
        for (const ChecklistFile::Task &task : content.tasks) {
            QTreeWidgetItem *item = newTask(task.key, task.text, task.state);
            if (task.parentKey.isEmpty())
                root = item;
            else
                byKey.value(task.parentKey)->addChild(item);
            byKey.insert(task.key, item);
            if (task.expanded)
                open.insert(item);
        }
        m_nextTaskKey = std::max(m_nextTaskKey, content.nextTaskKey);
        if (root) {
            refreshImages(root);
            tvwTasks->addTopLevelItem(root);
            eachTaskIndex(tvwTasks, root, [&](QTreeWidgetItem *item, const QModelIndex &index) {
                if (open.contains(item))
                    tvwTasks->setExpanded(index, true);
            });
            tvwTasks->setCurrentItem(root);
        }
    }
    if (!error.isEmpty()) {
        ToolUi::ShowMessage(this, error, QMessageBox::NoIcon, QMessageBox::Ok);
        return false;
    }
    if (!alive)
        return false;
    // Qt takes "[*]" in a caption for the place of the modified mark and
    // "[*][*]" for the text "[*]".
    setWindowTitle(Checklist::LoadedCaption(Root()->text(0))
                       .replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
    m_changed = false;
    return true;
}

bool ChecklistWindow::SaveChecklist()
{
    tvwTasks->CommitEdit();
    QTreeWidgetItem *root = Root();
    if (!root || FileName().isEmpty())
        return false;
    QList<ChecklistFile::Task> tasks;
    eachTaskIndex(tvwTasks, root, [&](QTreeWidgetItem *item, const QModelIndex &index) {
        tasks.append({KeyOf(item), item->text(0), StateOf(item), KeyOf(item->parent()),
                      tvwTasks->isExpanded(index)});
    });
    // Known before the save: the file saved is a new one.
    const bool overPartRead = m_partRead && TextFile::IdOf(FileName()) == m_partRead->file;
    QPointer<ChecklistWindow> alive(this);
    if (overPartRead && (!mayReplace() || !alive))
        return false;
    QString error;
    if (!TextFile::Save(FileName(), ChecklistFile::Format(tasks), &error)) {
        ToolUi::ShowMessage(this,
                            LineBreaks::FromCrLf(Checklist::SaveFailedMessage(FileName(), error)),
                            QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
    // The file now holds the whole tree.
    if (overPartRead)
        m_partRead.reset();
    m_changed = false;
    return true;
}

bool ChecklistWindow::mayReplace()
{
    return ToolUi::ShowMessage(
               this,
               LineBreaks::FromCrLf(Checklist::PartReadQuestion(FileName(), m_partRead->read,
                                                                m_partRead->declared)),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool ChecklistWindow::SaveChecklistAs()
{
    tvwTasks->CommitEdit();
    QPointer<ChecklistWindow> alive(this);
    const QString path = ChecklistFileDialog::Ask(this, true, FileName());
    if (!alive || path.isEmpty())
        return false;
    SetFileName(path);
    return SaveChecklist();
}

bool ChecklistWindow::Save() { return FileName().isEmpty() ? SaveChecklistAs() : SaveChecklist(); }

void ChecklistWindow::Open()
{
    tvwTasks->CommitEdit();
    QPointer<ChecklistWindow> alive(this);
    if (!offerToSave() || !alive)
        return;
    const QString path = ChecklistFileDialog::Ask(this, false, FileName());
    if (!alive || path.isEmpty())
        return;
    SetFileName(path);
    LoadChecklist();
}

bool ChecklistWindow::QueryUnload()
{
    // Closing from a menu leaves the focus in an open label edit: its text
    // is a change like any other.
    tvwTasks->CommitEdit();
    return offerToSave();
}

bool ChecklistWindow::offerToSave()
{
    if (!m_changed)
        return true;
    QPointer<ChecklistWindow> alive(this);
    const QString rootText = Root() ? Root()->text(0) : QString();
    const auto answer = ToolUi::ShowMessage(
        this, Checklist::SavePrompt(rootText), QMessageBox::Warning,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (!alive)
        return false;
    switch (answer) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        return Save();
    default:
        return false;
    }
}

void ChecklistWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    layoutControls();
}

void ChecklistWindow::layoutControls()
{
    // Each step stands alone. The Twips setters skip a negative width or
    // height; a negative left is kept, the buttons then start left of the
    // window.
    Twips::SetLeft(cmdAddItem, InnerWidth() - Twips::Width(cmdAddItem) - 60);
    const double left = Twips::Left(cmdAddItem);
    for (QPushButton *b : {cmdEditItem, cmdDeleteItem, cmdSave, cmdSaveAs, cmdOpen})
        Twips::SetLeft(b, left);
    Twips::SetWidth(tvwTasks, left - 2 * Twips::Left(tvwTasks));
    Twips::SetHeight(tvwTasks, InnerHeight() - 2 * Twips::Top(tvwTasks));
}
