/*
 * Builds the main window and runs its tool windows, its sidebar and its saved layout. The tree,
 * the filter box, the offer list and a tool's own request to send a value all end in OpenTool;
 * that method and ReopenWindow, which works from a layout record, both pass through AddToolWindow,
 * where a tool is registered and framed. ReadLayout holds back titles and activation until
 * finishReopening has a shown main window. Sidebar measures are in twips and become pixels at the
 * widgets. m_setup is null until SetSetup gives the window a layout, so SidebarLayout and
 * SaveLayout test it first.
 */
#include "mainwindow.h"

#include "aboutdialog.h"
#include "catalogue.h"
#include "recenttools.h"
#include "toolofferlist.h"
#include "emptyareahint.h"
#include "icons.h"
#include "toolfactory.h"
#include "tooltreefilter.h"
#include "toolui.h"
#include "toolwindow.h"
#include "twips.h"
#include "userlayout.h"
#include "windowarranger.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cmath>

namespace {

constexpr int KeyRole = Qt::UserRole;
// Set on category nodes alone. On a tool's item these two roles give an invalid QVariant, which
// the expand and collapse handlers take as a sign to leave the icon as it is.
constexpr int ExpandedIconRole = Qt::UserRole + 1;
constexpr int CollapsedIconRole = Qt::UserRole + 2;

// The sidebar reports its own size changes, which drive the sidebar layout.
class SidebarPanel : public QWidget
{
public:
    // May be empty; resizeEvent then does no more than the base class.
    std::function<void()> onResize;
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

// A caption as its frame shows it. Qt takes "[*]" for the place of the
// modified mark, which no tool window sets, and "[*][*]" for the text "[*]".
QString shownCaption(const QString &title)
{
    // Works on whole runs of the mark: half of a run, rounded down, is text. In "a[*][*]b" the
    // mark is found at 1, the run is 2 and from ends at 7, so the result is "a" + "[*]" + "b". A
    // single mark gives 1 / 2 = 0 and vanishes; three in a row give one.
    const QLatin1String mark("[*]");
    QString shown;
    qsizetype from = 0;
    for (qsizetype at = title.indexOf(mark); at >= 0; at = title.indexOf(mark, from)) {
        shown += QStringView(title).mid(from, at - from);
        qsizetype run = 0;
        // Starts on the mark just found, so from moves on by at least one mark and the outer loop
        // comes to an end.
        for (from = at; QStringView(title).mid(from).startsWith(mark); from += mark.size())
            ++run;
        shown += QString(mark).repeated(run / 2);
    }
    // The text after the last run, or the whole title when it holds no mark, as from is then still
    // 0.
    shown += QStringView(title).mid(from);
    return shown;
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(QStringLiteral("Kestrix"));
    setWindowIcon(Icons::Get(QStringLiteral("kestrix")));

    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *sidebar = new SidebarPanel(central);
    m_pctSidebar = sidebar;
    m_pctSidebar->setObjectName(QStringLiteral("pctSidebar"));
    // A starting width; the constructor's end sets the final one. A twip is 1/1440 inch, so at 96
    // dpi 15 of them make a pixel and 2460 are 164 pixels.
    m_pctSidebar->setFixedWidth(Twips::ToPxX(2460, this));

    m_tvTools = new QTreeWidget(m_pctSidebar);
    m_tvTools->setObjectName(QStringLiteral("tvTools"));
    m_tvTools->setHeaderHidden(true);
    m_tvTools->setColumnCount(1);
    m_tvTools->setExpandsOnDoubleClick(true);
    // Long captions scroll sideways instead of being cut short.
    m_tvTools->header()->setStretchLastSection(false);
    m_tvTools->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The header is hidden: measuring its caption would only load a bold font.
    m_tvTools->headerItem()->setSizeHint(0, QSize(0, 0));
    m_tvTools->installEventFilter(this);
    m_tvTools->setAccessibleName(tr("Tools"));
    m_tvTools->setAccessibleDescription(tr("Enter or a double-click opens the selected tool"));

    // The filter box stands where the tree's top margin was; the tree starts
    // one margin below it.
    m_txtToolFilter = new QLineEdit(m_pctSidebar);
    m_txtToolFilter->setObjectName(QStringLiteral("txtToolFilter"));
    m_txtToolFilter->setPlaceholderText(tr("Find a tool (Ctrl+K)"));
    m_txtToolFilter->setClearButtonEnabled(false);
    m_txtToolFilter->setAccessibleName(tr("Find a tool"));
    const double filterHeight = Twips::FromPxY(m_txtToolFilter->sizeHint().height(), this);
    Twips::Place(m_txtToolFilter, 60, 60, 2292, filterHeight);
    // The tree's bottom edge comes to 60 + 5592 = 5652 whatever the height of the box. A box 300
    // twips high puts the tree's top at 420 and its height at 5232.
    Twips::Place(m_tvTools, 60, 60 + filterHeight + 60, 2292, 5592 - filterHeight - 60);
    // The first two callbacks open a tool, without and with a value. The third asks for a new
    // sidebar layout, because the tree has to make room for the list while that is not hidden.
    m_offers = new ToolOfferList(
        m_txtToolFilter,
        {[this](const QString &treeKey) { OpenTool(treeKey); },
         [this](int windowType, const ToolValue &value) { OpenToolWithValue(windowType, value); },
         [this] { SidebarLayout(); }});
    setTabOrder(m_txtToolFilter, m_offers->List());
    setTabOrder(m_offers->List(), m_tvTools);
    // The callback ignores the item it is given and opens the tree's current one, so that item
    // must have been made current before the callback runs.
    auto *filter =
        new ToolTreeFilter(m_txtToolFilter, m_tvTools, [this](QTreeWidgetItem *) { openSelected(); });
    filter->SetOffers(m_offers);
    // Ctrl+K reaches the box from anywhere in this window, also from a tool
    // window whose box would take the keys for itself.
    qApp->installEventFilter(this);

    m_lblHSlide = new QLabel(m_pctSidebar);
    m_lblHSlide->setObjectName(QStringLiteral("lblHSlide"));
    // Needed for SetSplitterColour: it changes the palette's window colour, which a label paints
    // behind itself only when it fills its background.
    m_lblHSlide->setAutoFillBackground(true);
    Twips::Place(m_lblHSlide, 2400, 0, 72, 5688);
    // The desktop's own resize cursor, and an etched line down the middle
    // that shows where to take hold.
    m_lblHSlide->setCursor(Qt::SplitHCursor);
    m_lblHSlide->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    SetSplitterColour(palette().color(QPalette::Button));
    m_lblHSlide->installEventFilter(this);

    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark)); // application workspace
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *frame) {
        // Qt reports the active child again when the program itself gets the
        // focus back from another application; that is no new activation.
        if (!frame || frame == m_lastActivated)
            return;
        // A null frame, which Qt reports when no child is active, does not reach this line, so the
        // same frame coming back afterwards still counts as no change. As a QPointer the member
        // clears itself when its frame is deleted, and a later frame at the same address is not
        // mistaken for it.
        m_lastActivated = frame;
        if (auto *tool = qobject_cast<ToolWindow *>(frame->widget()))
            tool->Activated();
    });

    m_arranger = new WindowArranger(m_mdiArea);
    m_emptyHint = new EmptyAreaHint(m_mdiArea);

    row->addWidget(m_pctSidebar);
    row->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    // Connected this late because SidebarLayout reaches for the filter box, the offer list, the
    // tree and the splitter, and all of them must exist by then.
    sidebar->onResize = [this] { SidebarLayout(); };

    BuildMenus();
    // Has to come before the width is set: SidebarFitWidth measures the tree's items, and an empty
    // tree would give it nothing but the frame and the scroll bar.
    BuildToolTree();
    // The design width, or wider where the font needs it for every caption.
    SetSidebarWidth(std::max(2460.0, SidebarFitWidth()));

    resize(Twips::ToPxX(7368, this), Twips::ToPxY(5688, this));
}

// Deletes the tool windows that are still open without asking them; the asking is done in
// closeEvent. Left to the base class, they would be destroyed only after m_openWindows, which as a
// member goes before the base class's children do.
MainWindow::~MainWindow()
{
    // The focus moves as this window closes, when it is no longer a main
    // window: the offer list must not lay out its sidebar then.
    disconnect(qApp, &QApplication::focusChanged, m_offers, nullptr);
    // Tool windows unregister as they go; the list must outlive them.
    const auto windows = m_openWindows.Windows();
    for (ToolWindow *w : windows) {
        // A frame owns the tool set into it, so deleting the frame deletes both. A tool that has
        // no frame is deleted by itself.
        QWidget *outer = w->SubWindow() ? static_cast<QWidget *>(w->SubWindow()) : w;
        delete outer;
    }
}

void MainWindow::BuildMenus()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                          auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuFileClose", tr("Close"), [this] { close(); });

    QMenu *view = menuBar()->addMenu(tr("&Layout"));
    view->setObjectName(QStringLiteral("mnuView"));
    addItem(view, "mnuLayoutSave", tr("Save Layout"), [this] { SaveLayout(); });
    addItem(view, "mnuLayoutReload", tr("Reload layout"), [this] { ReloadLayout(); });

    m_mnuWindowS = menuBar()->addMenu(tr("&Windows"));
    m_mnuWindowS->setObjectName(QStringLiteral("mnuWindowS"));
    addItem(m_mnuWindowS, "mnuWindowCascade", tr("&Cascade"),
            [this] { m_arranger->Cascade(); });
    // The captions and the orientations are crossed: "Tile Horizontal" passes Qt::Vertical and
    // "Tile Vertical" passes Qt::Horizontal. Keep the pairs as they are when editing either entry.
    addItem(m_mnuWindowS, "mnuWindowTileH", tr("Tile &Horizontal"),
            [this] { m_arranger->Tile(Qt::Vertical); });
    addItem(m_mnuWindowS, "mnuWindowTileV", tr("Tile &Vertical"),
            [this] { m_arranger->Tile(Qt::Horizontal); });
    addItem(m_mnuWindowS, "mnuWindowArrangeIcon", tr("Arrange &Icons"), [this] {
        // Line the minimised windows up along the bottom edge, left to right.
        const QRect area = m_mdiArea->viewport()->rect();
        int x = 0;
        // One past the last pixel row. While y still has this value no frame has been placed,
        // which is how the loop knows to lift the first row by the height of its first frame.
        int y = area.bottom() + 1;
        const auto frames = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
        for (QMdiSubWindow *f : frames) {
            if (!f->isMinimized())
                continue;
            const QSize s = f->size();
            // In an area 500 wide and 600 high, frames of 160 by 30 stand at x 0, 160 and 320 with
            // y 570. The fourth would end at 480 + 160 = 640, so it starts a new row at x 0, y
            // 540. The test for x > 0 keeps a frame wider than the area from leaving an empty row
            // below it.
            if (x > 0 && x + s.width() > area.width()) {
                x = 0;
                y -= s.height();
            }
            if (x == 0 && y == area.bottom() + 1)
                y -= s.height();
            f->move(x, y);
            x += s.width();
        }
    });
    QAction *sep = m_mnuWindowS->addSeparator();
    sep->setObjectName(QStringLiteral("mnuWindowSep"));
    addItem(m_mnuWindowS, "mnuWindowsCloseAll", tr("Close &All"), [this] { CloseAll(); });
    // The list is built anew at each opening of the menu, so nothing has to follow windows as they
    // open, close or change their captions in between.
    connect(m_mnuWindowS, &QMenu::aboutToShow, this, [this] { FillWindowList(); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuHelpHomePage", tr("Visit the Kestrix Homepage"),
            [this] { OpenHomePage(); });
    addItem(help, "mnuHelpAbout", tr("About"), [this] { ShowAbout(); });
}

// Takes out the entries of the last opening, then adds a separator and one numbered entry for each
// frame. The numbers follow the order of creation, so switching between windows does not change
// them; they move up when an earlier window closes.
void MainWindow::FillWindowList()
{
    for (QAction *a : std::as_const(m_windowListActions)) {
        m_mnuWindowS->removeAction(a);
        a->deleteLater();
    }
    m_windowListActions.clear();

    const auto frames = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    m_windowListActions << m_mnuWindowS->addSeparator();
    QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    int number = 1;
    for (QMdiSubWindow *frame : frames) {
        QString caption = shownCaption(frame->windowTitle());
        // A menu takes a single "&" as the mark of a shortcut letter, so "R&D" has to go in as
        // "R&&D" to be shown as written.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Digits 1 to 9 serve as shortcut keys; from 10 on the entry has none, as its first digit
        // would clash with an earlier one. The caption is filled in last, so that a "%1" within it
        // is not taken for a place to put the number.
        const QString text = number <= 9
            ? QStringLiteral("&%1 %2").arg(number).arg(caption)
            : QStringLiteral("%1 %2").arg(number).arg(caption);
        ++number;
        QAction *a = m_mnuWindowS->addAction(text);
        a->setCheckable(true);
        a->setChecked(frame == active);
        // The entries stay in the menu until it is next opened, and the frame can be deleted
        // before that. The pointer is then null and the entry does nothing.
        QPointer<QMdiSubWindow> target = frame;
        connect(a, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            // Activating a minimised frame would leave it minimised, so it is restored first.
            if (target->isMinimized())
                target->showNormal();
            m_mdiArea->setActiveSubWindow(target);
        });
        m_windowListActions << a;
    }
}

void MainWindow::BuildToolTree()
{
    const QIcon closed = Icons::Get(QStringLiteral("closed"));
    const QIcon open = Icons::Get(QStringLiteral("open"));
    const QIcon leaf = Icons::Get(QStringLiteral("leaf"));
    for (const Catalogue::Category &category : Catalogue::Categories()) {
        auto *node = new QTreeWidgetItem(m_tvTools, {Catalogue::ShownCaption(category.caption)});
        node->setData(0, KeyRole, QString::fromLatin1(category.key));
        node->setIcon(0, closed);
        node->setData(0, CollapsedIconRole, closed);
        for (const Catalogue::Tool &tool : Catalogue::ToolsOf(QLatin1String(category.key))) {
            auto *item = new QTreeWidgetItem(node, {Catalogue::ShownCaption(tool.treeCaption)});
            item->setData(0, KeyRole, QString::fromLatin1(tool.treeKey));
            item->setIcon(0, leaf);
        }
    }
    // Every node showing "closed" shows "open" while expanded.
    for (int i = 0; i < m_tvTools->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = m_tvTools->topLevelItem(i);
        if (node->data(0, CollapsedIconRole).isValid())
            node->setData(0, ExpandedIconRole, open);
    }
    connect(m_tvTools, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem *item) {
        const QVariant icon = item->data(0, ExpandedIconRole);
        if (icon.isValid())
            item->setIcon(0, icon.value<QIcon>());
    });
    connect(m_tvTools, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem *item) {
        const QVariant icon = item->data(0, CollapsedIconRole);
        if (icon.isValid())
            item->setIcon(0, icon.value<QIcon>());
    });
    connect(m_tvTools, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) {
                // openSelected works on the current item, so the item that was clicked is made
                // current first.
                m_tvTools->setCurrentItem(item);
                openSelected();
            });
}

void MainWindow::openSelected()
{
    QTreeWidgetItem *item = m_tvTools->currentItem();
    if (!item)
        return;
    // This may be a category's key as well, since a double-click on a category comes here too.
    // OpenTool returns null for a key that the catalogue does not find as a tool.
    OpenTool(item->data(0, KeyRole).toString());
}

void MainWindow::FocusToolFilter()
{
    m_txtToolFilter->setFocus(Qt::ShortcutFocusReason);
    m_txtToolFilter->selectAll();
    m_offers->Summon();
}

ToolWindow *MainWindow::OpenTool(const QString &treeKey)
{
    const auto tool = Catalogue::LookupKey(treeKey);
    if (!tool)
        return nullptr;
    ToolWindow *window = ToolFactory::Create(tool->windowClass);
    if (!window)
        return nullptr;
    // Remembered only once a window has been created, so a key that opens nothing does not get
    // into the recent tools.
    RecentTools::Remember(treeKey);
    // Must precede AddToolWindow: the placing callback runs inside it and OpeningSize looks up the
    // default size by the window's type.
    window->SetWindowType(tool->windowType);
    QMdiSubWindow *frame = AddToolWindow(window, [this, window](QMdiSubWindow *placed) {
        placed->resize(OpeningSize(placed, window));
    });
    // The frame has its opening size by now, so that is the size handed over. The last argument is
    // true here and false in ReopenWindow, where the record has already given the frame its place.
    m_arranger->Adopt(frame, frame->size(), true);
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    return window;
}

ToolWindow *MainWindow::OpenToolWithValue(int windowType, const ToolValue &value)
{
    const auto tool = Catalogue::ToolOf(windowType);
    if (!tool)
        return nullptr;
    ToolWindow *window = OpenTool(QString::fromLatin1(tool->treeKey));
    // The value is handed over after OpenTool has placed, shown and activated the window. If no
    // window could be opened, the value is dropped.
    if (window)
        window->TakeValue(value);
    return window;
}

QSize MainWindow::OpeningSize(QMdiSubWindow *frame, const ToolWindow *window) const
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    // The catalogue's default size depends on the height of the caption, which differs between
    // styles, so the frame's own style is asked for it.
    const int captionHeight = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
    if (const auto size = Catalogue::AppliedDefaultSize(window->GetWindowType(), captionHeight,
                                                        Twips::PerPixelY(frame)))
        return QSize(Twips::ToPxX(size->width, frame), Twips::ToPxY(size->height, frame));
    if (const auto design = window->DesignSize())
        return QSize(Twips::ToPxX(design->width(), frame), Twips::ToPxY(design->height(), frame));
    // Neither the type nor the window names a size, so the frame keeps the one it has. From
    // ReopenWindow that is the size in the record, as the frame has been placed by then.
    return frame->size();
}

ToolWindow *MainWindow::ReopenWindow(const std::shared_ptr<LayoutRecord> &record)
{
    const QString windowClass = Catalogue::ClassOf(record->WinType);
    if (windowClass.isEmpty())
        return nullptr;
    ToolWindow *window = ToolFactory::Create(windowClass);
    if (!window)
        return nullptr;
    if (record->WinType == TypeNumber(ToolType::Checklists))
        window->SetFileName(record->FileName);
    window->SetWindowType(record->WinType);
    window->TakeContents(record->Contents);
    QMdiSubWindow *frame = AddToolWindow(window, [&record](QMdiSubWindow *placed) {
        placed->setGeometry(Twips::ToPxX(record->Left, placed), Twips::ToPxY(record->Top, placed),
                            Twips::ToPxX(record->Width, placed),
                            Twips::ToPxY(record->Height, placed));
    });
    window->SetInLayout(true);
    window->SetWindow(record);
    // Hands over the size the tool would have if opened from the tree, not the record's size that
    // the frame now has.
    m_arranger->Adopt(frame, OpeningSize(frame, window), false);
    if (m_reopening) {
        // The caption is put aside before the title is emptied; finishReopening gives it back.
        // Outside ReadLayout this step is skipped and the window is shown at once with its title.
        m_reopened.append({frame, window->windowTitle()});
        window->setWindowTitle(QString());
        frame->setEnabled(false);
    }
    frame->show();
    return window;
}

// The result is not yet the window's layout: the caller passes it to SetSetup, as ReloadLayout
// does, and until then m_setup is still the former one.
std::unique_ptr<UserLayout> MainWindow::ReadLayout()
{
    int reopened = 0;
    int leftClosed = 0;
    m_reopening = true;
    // The callback refers to local variables of this call, and m_reopening is true only around the
    // construction, so UserLayout must call it from within its constructor and not keep it for
    // later.
    auto layout = std::make_unique<UserLayout>([&](const std::shared_ptr<LayoutRecord> &record) {
        if (Catalogue::ClassOf(record->WinType).isEmpty())
            return; // opens no window
        // 53 records that can all be opened give 50 windows and a leftClosed of 3. A record whose
        // window could not be created does not use up one of the 50 places.
        if (reopened == MaxReopenedWindows)
            ++leftClosed;
        else if (ReopenWindow(record))
            ++reopened;
    });
    m_reopening = false;
    // A main window not yet shown leaves the frames waiting in m_reopened for showEvent. On a
    // reload it is already visible and no show event would come, so the work is finished here.
    if (isVisible())
        finishReopening();
    // leftClosed is copied into the lambda because this call is over when the timer fires. With
    // this window as the timer's context, nothing is run if the window has gone by then.
    if (leftClosed > 0) {
        // Said over the shown main window, once start-up is done.
        QTimer::singleShot(0, this, [this, leftClosed] {
            const QString message =
                leftClosed == 1
                    ? tr("The layout lists 1 window more than Kestrix reopens at once (%1); it was "
                         "left closed. \"Save Layout\" keeps only the windows that are open.")
                          .arg(MaxReopenedWindows)
                    : tr("The layout lists %1 windows more than Kestrix reopens at once (%2); they "
                         "were left closed. \"Save Layout\" keeps only the windows that are open.")
                          .arg(leftClosed)
                          .arg(MaxReopenedWindows);
            ToolUi::ShowMessage(this, message, QMessageBox::Information, QMessageBox::Ok);
        });
    }
    return layout;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Harmless on later shows: the list is empty then and finishReopening has nothing to do.
    finishReopening(); // the frames are shown by now
}

// Empties m_reopened before anything else, so a call that comes in while windows are being
// activated does not handle the same frames twice. Titles and the enabled state come back for all
// frames before the first activation.
void MainWindow::finishReopening()
{
    // Each reopened window is activated once, in the order of the layout, as
    // if each had been shown on its own; the area activates only the last.
    const QList<Reopened> reopened = std::exchange(m_reopened, {});
    QPointer<QMdiSubWindow> last;
    for (const Reopened &r : reopened) {
        if (!r.frame)
            continue;
        r.frame->setEnabled(true);
        if (auto *tool = qobject_cast<ToolWindow *>(r.frame->widget()))
            tool->setWindowTitle(r.caption);
        // Ends as the last frame that still exists, which need not be the last entry. With A, B
        // and C reopened, A and B are told directly that they were activated, and C through the
        // area's subWindowActivated signal; were C gone, B would take its part.
        last = r.frame;
    }
    for (const Reopened &r : reopened) {
        if (!r.frame || r.frame == last)
            continue;
        if (auto *tool = qobject_cast<ToolWindow *>(r.frame->widget()))
            tool->Activated();
    }
    if (last)
        m_mdiArea->setActiveSubWindow(last);
}

QMdiSubWindow *MainWindow::AddToolWindow(ToolWindow *window,
                                         const std::function<void(QMdiSubWindow *)> &place)
{
    // A frame elides and shapes its caption again on every change of its
    // geometry; it gets the caption once it stands in its place.
    m_openWindows.Register(window);
    connect(window, &ToolWindow::SendRequested, this,
            [this](int windowType, const ToolValue &value) { OpenToolWithValue(windowType, value); });
    // The list lets the window go first; then the hint may come back. Tied
    // to the list, the hint is left alone once the main window is going.
    connect(window, &ToolWindow::Unloaded, &m_openWindows, [this] { UpdateEmptyHint(); });
    connect(window, &QObject::destroyed, &m_openWindows, [this] { UpdateEmptyHint(); });
    UpdateEmptyHint();
    const QString caption = window->windowTitle();
    window->setWindowTitle(QString());
    // The area raises a frame it takes in above every other frame after
    // looking at each one's place in the stack, which costs the square of the
    // frames there; a frame that stays on top is simply raised, and then
    // becomes an ordinary frame.
    auto *frame = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::WindowStaysOnTopHint);
    frame->setWidget(window);
    m_mdiArea->addSubWindow(frame);
    frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowStaysOnTopHint);
    // Closing a frame deletes it along with its tool, so pointers returned by this method,
    // OpenTool or ReopenWindow must not be used after a close.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Without a callback the frame keeps the size and place it got from the area.
    if (place)
        place(frame);
    window->setWindowTitle(caption);
    return frame;
}

void MainWindow::UpdateEmptyHint()
{
    m_emptyHint->setVisible(m_openWindows.Count() == 0);
}

// Frees the former layout. The new one learns the sidebar's width at the next SidebarLayout, so a
// caller that changes layouts has to see that one follows.
void MainWindow::SetSetup(std::unique_ptr<UserLayout> setup)
{
    m_setup = std::move(setup);
}

// Worked out from the panel's whole pixels, so it can differ slightly from the figure given to
// SetSidebarWidth.
double MainWindow::SidebarWidth() const { return Twips::FromPxX(m_pctSidebar->width(), this); }

double MainWindow::SidebarFitWidth() const
{
    // Every caption as the tree draws it when all categories are open: its
    // indentation, picture and text.
    int widest = 0;
    const int indent = m_tvTools->indentation();
    const int rootIndent = m_tvTools->rootIsDecorated() ? indent : 0;
    for (int i = 0; i < m_tvTools->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = m_tvTools->topLevelItem(i);
        // The size hint is asked for by model index, so it is there for items under a collapsed
        // category too.
        widest = std::max(widest, rootIndent + m_tvTools->sizeHintForIndex(
                                                   m_tvTools->model()->index(i, 0)).width());
        const QModelIndex parent = m_tvTools->model()->index(i, 0);
        for (int j = 0; j < node->childCount(); ++j)
            widest = std::max(widest, rootIndent + indent
                                          + m_tvTools->sizeHintForIndex(
                                              m_tvTools->model()->index(j, 0, parent)).width());
    }
    // The tree's frame, and a vertical scroll bar that the open tree may need.
    const int bar = m_tvTools->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tvTools);
    // With an indentation of 20, a category hint of 90 and a tool hint of 120, the widest line is
    // 20 + 20 + 120 = 160 pixels. A frame of 1 on both sides and a bar of 17 make 179, which at 15
    // twips a pixel is 2685; with the left margin of 60 and the splitter's 72 the sidebar needs
    // 2817.
    const int tree = widest + 2 * m_tvTools->frameWidth() + bar;
    return Twips::Left(m_tvTools) + Twips::FromPxX(tree, this) + Twips::Width(m_lblHSlide);
}

void MainWindow::SetSidebarWidth(double twips)
{
    if (twips < 0)
        return;
    // The layout is run directly after this because a resize event is held back while the panel is
    // hidden, and does not come at all when the width in pixels stays the same.
    m_pctSidebar->setFixedWidth(Twips::ToPxX(twips, this));
    SidebarLayout();
}

// Places all the sidebar's parts from the panel's present size. The order matters: the tree's
// width sets that of the box and the offers, the offers' width sets their height, and that height
// sets where the tree starts.
void MainWindow::SidebarLayout()
{
    const double panelWidth = Twips::FromPxX(m_pctSidebar->width(), this);
    const double panelHeight = Twips::FromPxY(m_pctSidebar->height(), this);
    const double slideWidth = Twips::Width(m_lblHSlide);

    Twips::SetTop(m_lblHSlide, 0);
    Twips::SetHeight(m_lblHSlide, panelHeight);
    // A panel narrower than the splitter leaves it where it is, so that it is not moved to a
    // negative position.
    if (panelWidth - slideWidth >= 0)
        Twips::SetLeft(m_lblHSlide, panelWidth - slideWidth);
    Twips::SetWidth(m_tvTools, panelWidth - Twips::Left(m_tvTools) - slideWidth);
    Twips::SetWidth(m_txtToolFilter, Twips::Width(m_tvTools));
    // The offers for a value stand between the box and the tree while there are any.
    double treeTop = Twips::Top(m_txtToolFilter) + Twips::Height(m_txtToolFilter) + 60;
    // Asks isHidden, not isVisible: the latter is false for every child until the main window is
    // shown, and the list would then get no room in a layout made before that. With a box of 300
    // twips the list starts at 420; if it is 500 high, the tree starts at 980.
    if (QListWidget *offers = m_offers->List(); !offers->isHidden()) {
        Twips::Place(offers, Twips::Left(m_tvTools), treeTop, Twips::Width(m_tvTools),
                     Twips::Height(offers));
        Twips::SetHeight(offers, m_offers->HeightTwips()); // as its lines wrap at that width
        treeTop += Twips::Height(offers) + 60;
    }
    Twips::SetTop(m_tvTools, treeTop);
    // The tree keeps a bottom margin as wide as its left one.
    Twips::SetHeight(m_tvTools, panelHeight - Twips::Top(m_tvTools) - Twips::Left(m_tvTools));
    // Every layout of the sidebar thus keeps the stored width up to date. The width is rounded and
    // clamped before the cast because a value beyond the range of qint16 has no defined result.
    if (m_setup)
        m_setup->SetSidebarWidth(qint16(std::clamp(std::nearbyint(panelWidth), -32768.0, 32767.0)));
}

void MainWindow::SetSplitterColour(const QColor &colour)
{
    QPalette p = m_lblHSlide->palette();
    p.setColor(QPalette::Window, colour);
    m_lblHSlide->setPalette(p);
}

// Installed on the application as well as on the tree and the splitter, so it sees the events of
// the whole program and must pass on quickly what is not its own. Returning true ends an event's
// delivery.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only widgets inside this window count, so dialogs keep the keys for themselves, and so
        // do Qt's window objects, which receive key events but are not widgets. The modifiers must
        // match exactly: Ctrl+Shift+K passes through.
        if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier
            && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            FocusToolFilter();
            return true;
        }
        // Ctrl+F4 closes the active tool window whatever the desktop's own
        // keys for closing are (where they hold it, the frame has closed
        // the window before the key gets here).
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier
            && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            if (QMdiSubWindow *active = m_mdiArea->activeSubWindow())
                active->close();
            // The key is used up even when no tool window is active.
            return true;
        }
    }
    if (watched == m_lblHSlide) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton)
                break;
            m_dragging = true;
            SetSplitterColour(QColor(160, 160, 160));
            m_grabOffset = float(Twips::FromPxX(qRound(e->position().x()), this));
            return true;
        }
        case QEvent::MouseMove: {
            if (!m_dragging)
                break;
            auto *e = static_cast<QMouseEvent *>(event);
            const double x = Twips::FromPxX(qRound(e->position().x()), this);
            // The pointer's position is relative to the splitter, which moves along with it.
            // Grabbed at 30 with its left edge at 2400, a pointer now at 180 gives 2400 + 180 - 30
            // = 2550. After that move the pointer is at 30 again, so a further event at the same
            // spot changes nothing.
            const double newLeft = Twips::Left(m_lblHSlide) + x - m_grabOffset;
            const double outerWidth = Twips::FromPxX(frameGeometry().width(), this);
            // Keeps an inch, 1440 twips, free on both sides. A position beyond that is ignored and
            // the splitter stays at the last one that was allowed.
            if (newLeft >= 1440 && newLeft <= outerWidth - 1440) {
                Twips::SetLeft(m_lblHSlide, newLeft);
                SetSidebarWidth(newLeft + Twips::Width(m_lblHSlide));
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *e = static_cast<QMouseEvent *>(event);
            // Releasing another button does not end a drag held with the left one.
            if (e->button() != Qt::LeftButton)
                break;
            m_dragging = false;
            SetSplitterColour(palette().color(QPalette::Button));
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_tvTools && event->type() == QEvent::KeyPress) {
        // Enter opens the selected tool, as a double-click does.
        auto *e = static_cast<QKeyEvent *>(event);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            QTreeWidgetItem *item = m_tvTools->currentItem();
            // A category with tools below it is no tool to open; its Enter goes on to the tree.
            if (item && item->childCount() == 0) {
                openSelected();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::CloseAll()
{
    // Windows leave the list as they close: walk a copy of it.
    QList<QPointer<ToolWindow>> windows;
    for (ToolWindow *w : m_openWindows.Windows())
        windows << w;
    // Closing one window can take another with it, so each is checked before use. A window that
    // refuses to close stays open and the rest are still tried.
    for (const QPointer<ToolWindow> &w : std::as_const(windows)) {
        if (!w)
            continue;
        if (QMdiSubWindow *frame = w->SubWindow())
            frame->close();
        else
            w->close();
    }
}

void MainWindow::SaveLayout()
{
    if (!m_setup)
        return;
    // The records are made afresh from the open windows, so those of windows closed since, or left
    // closed at the limit, are dropped.
    m_setup->Clear();
    for (ToolWindow *w : m_openWindows.Windows())
        m_setup->AddWindow(w, false);
    QString error;
    QString contentsError;
    // Two results are told apart: a failed save speaks only if it has an error text, and a
    // successful one may still report that the windows' contents could not be written.
    if (!m_setup->Save(&error, &contentsError)) {
        if (!error.isEmpty())
            ToolUi::ShowMessage(this,
                                tr("The layout was not saved.\n\n%1").arg(error),
                                QMessageBox::Warning, QMessageBox::Ok);
    } else if (!contentsError.isEmpty()) {
        ToolUi::ShowMessage(this,
                            tr("The windows' contents were not saved.\n\n%1").arg(contentsError),
                            QMessageBox::Warning, QMessageBox::Ok);
    }
}

void MainWindow::ReloadLayout()
{
    CloseAll();
    // One refusal stops the reload, and the windows that did close stay closed. The count can be
    // relied on here although frames are deleted later, because windows leave the list as they
    // close.
    if (m_openWindows.Count() > 0) {
        ToolUi::ShowMessage(this,
                            tr("Not all windows were closed.  The layout cannot be reloaded."),
                            QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    SetSetup(ReadLayout());
    // A stored width of 0 counts as none, and the sidebar keeps the width it has.
    if (m_setup->SidebarWidth() != 0)
        SetSidebarWidth(m_setup->SidebarWidth());
    else
        SidebarLayout(); // the new layout must hold the current width too
}

void MainWindow::ShowAbout()
{
    AboutDialog about(this);
    about.exec();
}

QString MainWindow::HomePageUrl()
{
    QString base = QStringLiteral(KESTRIX_HOMEPAGE_URL);
    // Removes all slashes at the end, so that just one stands before the path added below, however
    // the configured address ends.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/kestrix/");
}

void MainWindow::OpenHomePage()
{
    const QString url = HomePageUrl();
    if (!QDesktopServices::openUrl(QUrl(url)))
        ToolUi::ShowMessage(this,
                            tr("No web browser could be started for the Kestrix home page. "
                               "Its address is:\n\n%1").arg(url),
                            QMessageBox::Information, QMessageBox::Ok);
}

// Works in two passes so that a refusal costs nothing: all windows are asked first, and the first
// to refuse cancels the closing with every window still open. Only when all have agreed are they
// closed, without being asked a second time.
void MainWindow::closeEvent(QCloseEvent *event)
{
    const auto windows = m_openWindows.Windows();
    for (ToolWindow *w : windows) {
        if (!w->QueryUnload()) {
            event->ignore();
            return;
        }
    }
    for (ToolWindow *w : windows)
        w->CloseWithoutQuery();
    event->accept();
}
