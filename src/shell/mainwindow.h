#pragma once
// The main window: the tool tree in a sidebar with a draggable splitter, the
// area that holds the tool windows, and the menus.
#include "openwindows.h"
#include "toolvalue.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class ToolOfferList;
class EmptyAreaHint;
class ToolWindow;
class UserLayout;
class LayoutRecord;
class WindowArranger;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens one more window of the tool with this tree key; null when the key
    // is not a tool's or its window class is not available.
    ToolWindow *OpenTool(const QString &treeKey);

    // Opens one more window of the tool of this type, placed as any new
    // window, and hands it the value to take as if the user had typed it.
    ToolWindow *OpenToolWithValue(int windowType, const ToolValue &value);

    // Registers a created tool window in the open-window list and puts it into
    // a child frame (not yet shown); `place` sizes or places the frame.
    QMdiSubWindow *AddToolWindow(ToolWindow *window,
                                 const std::function<void(QMdiSubWindow *)> &place = {});

    // Reopens the window of one layout record at the record's place and size.
    ToolWindow *ReopenWindow(const std::shared_ptr<LayoutRecord> &record);

    // A new layout read from the user's file, reopening its windows here: at
    // most MaxReopenedWindows of them; when the file lists more, a message
    // says once how many were left closed.
    std::unique_ptr<UserLayout> ReadLayout();
    static constexpr int MaxReopenedWindows = 50;

    OpenWindows &OpenToolWindows() { return m_openWindows; }
    QMdiArea *MdiArea() const { return m_mdiArea; }
    QTreeWidget *ToolTree() const { return m_tvTools; }
    QLineEdit *ToolFilter() const { return m_txtToolFilter; }
    ToolOfferList *ToolOffers() const { return m_offers; }

    // Ctrl+K: the keyboard goes to the tool filter box, its text selected.
    void FocusToolFilter();

    UserLayout *Setup() const { return m_setup.get(); }
    void SetSetup(std::unique_ptr<UserLayout> setup);

    // Sidebar width in twips.
    double SidebarWidth() const;
    void SetSidebarWidth(double twips);

    // Menu commands.
    void CloseAll();
    void SaveLayout();
    void ReloadLayout();
    void ShowAbout();
    void OpenHomePage();
    static QString HomePageUrl();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildToolTree();
    void BuildMenus();
    void SidebarLayout();
    void FillWindowList();
    void SetSplitterColour(const QColor &colour);
    void openSelected();
    // The outer size a window opens at from the tree: its type's default
    // size, else its design size.
    QSize OpeningSize(QMdiSubWindow *frame, const ToolWindow *window) const;
    // The sidebar width in twips at which the tree shows every caption whole.
    double SidebarFitWidth() const;
    void UpdateEmptyHint();
    void finishReopening();

    OpenWindows m_openWindows;
    std::unique_ptr<UserLayout> m_setup;

    QWidget *m_pctSidebar = nullptr;
    QTreeWidget *m_tvTools = nullptr;
    QLineEdit *m_txtToolFilter = nullptr;
    ToolOfferList *m_offers = nullptr;
    QLabel *m_lblHSlide = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    WindowArranger *m_arranger = nullptr;
    EmptyAreaHint *m_emptyHint = nullptr;
    QMenu *m_mnuWindowS = nullptr;
    QList<QAction *> m_windowListActions;

    QPointer<QMdiSubWindow> m_lastActivated;
    // Frames reopened from a layout wait, disabled and untitled, until all
    // of them stand on a shown main window: the area activates a frame as it
    // is shown, deactivating every other one and laying out each one's title
    // again, which made reopening cost the square of the windows.
    struct Reopened
    {
        QPointer<QMdiSubWindow> frame;
        QString caption;
    };
    QList<Reopened> m_reopened;
    bool m_reopening = false;
    bool m_dragging = false;
    float m_grabOffset = 0; // twips inside the splitter where the drag began
};
