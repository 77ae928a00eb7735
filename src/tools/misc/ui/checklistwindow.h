#pragma once
// The Checklists tool: a tree of tasks with one root, ticked off one by one,
// kept in a file of its own. A task with sub-tasks takes its state from them.
// The content is set up on the first activation, so a window reopened from
// the layout loads its file only when the user first comes to it.
#include "textfile.h"
#include "toolwindow.h"

#include <optional>

class QPushButton;
class QTreeWidgetItem;
class ChecklistTree;

class ChecklistWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit ChecklistWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    bool QueryUnload() override;
    void Activated() override;
    // The design size. The main window opens the window's frame at it (as
    // the frame's outer size); this hint is what the frame and a free-standing
    // window start from before that.
    QSize sizeHint() const override;

    // Replaces the tree by the file FileName. False, after a message, when the
    // file could not be read whole; the tasks read before the damage stay.
    bool LoadChecklist();
    // Writes the tree to FileName. False, after a message saying why, when
    // that failed; the earlier file then stays as it was. Over a file that
    // was read only in part it asks first, and false is the answer No.
    bool SaveChecklist();
    // Asks for a file name, then saves there. False when cancelled or failed.
    bool SaveChecklistAs();
    // Recomputes a task's state from its sub-tasks; true when it is done.
    bool UpdateTaskState(QTreeWidgetItem *task);
    // Recomputes every state from the root down and shows each state's image.
    void RefreshTaskImages();

    // The button handlers.
    void AddItem();
    void EditItem();
    void DeleteItem();
    bool Save();
    void Open();

    // A double click on a task: ticks or unticks one without sub-tasks.
    void TickTask(QTreeWidgetItem *task);
    // The end of a drag: the pressed task becomes the last child of `target`.
    void DropTask(QTreeWidgetItem *target);
    // Moves `node` with its sub-tasks to be the last child of `target`, for a
    // drop and for Ctrl+V alike. A move the tree refuses changes nothing;
    // true when the task moved.
    bool MoveTask(QTreeWidgetItem *node, QTreeWidgetItem *target);

    qint32 NextTaskKey() const { return m_nextTaskKey; }
    bool Changed() const { return m_changed; }
    bool Initialised() const { return m_initialised; }
    QTreeWidgetItem *Root() const;
    QTreeWidgetItem *DragNode() const { return m_dragNode; }

    // What each task holds besides its text.
    static QString KeyOf(const QTreeWidgetItem *task);
    static QString StateOf(const QTreeWidgetItem *task);
    static QString ImageOf(const QTreeWidgetItem *task);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The first activation: the file's tasks, or a new checklist.
    void setUp();
    void layoutControls();
    void selectionChanged();
    QTreeWidgetItem *newTask(const QString &key, const QString &text, const QString &state);
    // Offers to save a changed checklist first. True when the caller may go
    // on: nothing had changed, the user said no, or the save worked.
    bool offerToSave();
    // Asks whether to save over the file that was read only in part.
    bool mayReplace();

    ChecklistTree *tvwTasks = nullptr;
    QPushButton *cmdAddItem = nullptr;
    QPushButton *cmdEditItem = nullptr;
    QPushButton *cmdDeleteItem = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdSaveAs = nullptr;
    QPushButton *cmdOpen = nullptr;

    qint32 m_nextTaskKey = 0;
    bool m_changed = false;
    bool m_initialised = false;
    bool m_setUpWaiting = false; // the first activation waits for the screen
    QTreeWidgetItem *m_dragNode = nullptr;
    // The file last loaded, when only part of it could be read: saving over
    // it would lose the tasks that were not read.
    struct PartRead
    {
        TextFile::FileId file;
        qsizetype read = 0;
        qint64 declared = 0;
    };
    std::optional<PartRead> m_partRead;
};
