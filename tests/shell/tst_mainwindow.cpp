#include "filebytes.h"
#include "aboutdialog.h"
#include "catalogue.h"
#include "contentsfile.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "openwindows.h"
#include "programfolder.h"
#include "selectall.h"
#include "startup.h"
#include "testmain.h"
#include "toolfactory.h"
#include "toolui.h"
#include "toolwindow.h"
#include "twips.h"
#include "userlayout.h"
#include "username.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// A small tool window that stands in for every class, so the shell can be
// tested on its own; it can be told to refuse to close.
class TestTool : public ToolWindow
{
public:
    // Set by a test to make QueryUnload say no; cleanup() clears it again.
    bool refuse = false;
    // Counts how often the window was asked whether it may close, so a test can tell one question
    // from two.
    int queries = 0;
    int activations = 0;
    TestTool() { setObjectName(QStringLiteral("TestTool")); }
    void Activated() override
    {
        ++activations;
        ToolWindow::Activated();
    }
    void SetWindowType(int type) override
    {
        // The caption is set after the base class has run, so it is the one that stands. It
        // carries the type, so type 20 shows as "Test tool 20" and tests can tell windows apart by
        // caption.
        ToolWindow::SetWindowType(type);
        setWindowTitle(QStringLiteral("Test tool %1").arg(type));
    }
    bool QueryUnload() override
    {
        ++queries;
        return !refuse;
    }
};

// Answers the next modal dialog: hands it to `answer` once it is shown.
void whenModal(std::function<void(QWidget *)> answer)
{
    // Call whenModal before the step that opens the dialog, because that step does not return
    // until the dialog is closed. The timer is on the heap as it has to outlive this function, and
    // it looks every 10 ms until a modal window is there.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, so that events handled during the answer cannot
            // bring a second one. It is deleted later because this code runs inside the timer's
            // own signal.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

// Several window types can share a class, so each class is taken once, in the order of its first
// type.
QStringList allClasses()
{
    QStringList classes;
    for (int t = Catalogue::FirstWindowType; t <= Catalogue::LastWindowType; ++t)
        if (!classes.contains(Catalogue::ClassOf(t)))
            classes << Catalogue::ClassOf(t);
    return classes;
}

// Searches the leaves below the categories too. Gives null when no caption matches and the first
// item when several do.
QTreeWidgetItem *findNode(QTreeWidget *tree, const QString &caption)
{
    const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Looks the action up by its object name, so the names used in the tests must match those the main
// window gives its actions.
QAction *action(MainWindow *main, const char *name)
{
    return main->findChild<QAction *>(QLatin1String(name));
}

using FileBytes::readBytes;

// Truncating matters when the new content is shorter than the old, as the rest of the old file
// would otherwise remain behind it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QTemporaryDir m_dataHome; // the user's data folder, where a layout goes that cannot be saved beside the program
    QString m_layoutPath;
    // Made by init() for each test; startUpReopensTheLayout drops it and starts a second one on a
    // file of its own.
    std::unique_ptr<MainWindow> m_main;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_dataHome.isValid());
        ProgramFolder::SetPath(m_folder.path());
        // Set before the first start, so that a layout which cannot go beside the program lands in
        // a temporary folder and not in the real data folder of the user.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
        const auto user = UserName::Current();
        // The name may be missing, so it is checked before it is used for the file name below.
        QVERIFY(user);
        m_layoutPath = m_folder.filePath(*user + ".kxl");
        // From here on a window opened by OpenTool is a TestTool, whatever its class. The
        // static_casts in the tests and in cleanup() rest on this.
        for (const QString &c : allClasses())
            ToolFactory::Register(c, [] { return new TestTool; });
    }

    void init()
    {
        // An earlier test may have saved a layout. With both files gone each test starts without
        // one; removing a file that is not there does no harm.
        QFile::remove(m_layoutPath);
        QFile::remove(ContentsFile::PathFor(m_layoutPath));
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup()
    {
        // A test that failed half-way may have left a window refusing, so all are made willing
        // before the main window goes.
        for (ToolWindow *w : m_main->OpenToolWindows().Windows())
            static_cast<TestTool *>(w)->refuse = false;
        m_main.reset();
    }

    void startsMaximisedWithTheSeedTree()
    {
        QVERIFY(m_main->isMaximized());
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Kestrix"));
        QTreeWidget *tree = m_main->findChild<QTreeWidget *>("tvTools");
        QVERIFY(tree);
        QCOMPARE(tree->topLevelItemCount(), 7);
        int leaves = 0;
        // Only the direct children are counted: the tree has two levels, categories and tools.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(!tree->topLevelItem(i)->isExpanded());
            leaves += tree->topLevelItem(i)->childCount();
        }
        QCOMPARE(leaves, 38);
        QTreeWidgetItem *units = tree->topLevelItem(2);
        QCOMPARE(units->text(0), QStringLiteral("Unit Conversions"));
        QCOMPARE(units->child(4)->text(0), QStringLiteral("Angles"));
        QCOMPARE(units->child(5)->text(0), QStringLiteral("Volume"));
        // Without a layout file the layout takes the sidebar's width at the
        // first sidebar layout.
        QCOMPARE(m_main->Setup()->SidebarWidth(), qint16(qRound(m_main->SidebarWidth())));
    }

    void theSidebarShowsEveryCaptionWhole()
    {
        // Without a width from the layout: never narrower than the design
        // width, and wide enough that the open tree shows every caption
        // whole, with no scroll bar sideways.
        QVERIFY(m_main->SidebarWidth() >= 2460 - 15);
        QTreeWidget *tree = m_main->ToolTree();
        tree->expandAll();
        // The tree lays out its rows and scroll bars when events are handled; asked before that,
        // it would answer for the collapsed tree.
        QApplication::processEvents();
        QVERIFY(!tree->horizontalScrollBar()->isVisible());
        const QFontMetrics fm(tree->font());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                QTreeWidgetItem *item = tree->topLevelItem(i)->child(j);
                // Two conditions have to hold: the row must end inside the viewport, and it must
                // be at least as wide as its text. The first alone would let a row pass that is
                // too narrow for its caption.
                const QRect shown = tree->visualItemRect(item);
                QVERIFY2(shown.right() < tree->viewport()->width(), qPrintable(item->text(0)));
                QVERIFY2(shown.width() >= fm.horizontalAdvance(item->text(0)), qPrintable(item->text(0)));
            }
        }
        // A width from the layout still applies as it stands.
        m_main->SetSidebarWidth(2460);
        // 2460 holds even if the captions would need more room, since an explicit width is not
        // widened to fit them.
        QCOMPARE(qRound(m_main->SidebarWidth()), 2460);
    }

    void theSplitterShowsWhereToTakeHold()
    {
        QLabel *slide = m_main->findChild<QLabel *>("lblHSlide");
        QCOMPARE(slide->cursor().shape(), Qt::SplitHCursor);
        // A line down its middle stands out from the sidebar around it.
        const QImage look = slide->grab().toImage();
        const QColor face = m_main->findChild<QWidget *>("pctSidebar")->palette().color(QPalette::Window);
        bool line = false;
        // Looks along one row of pixels at half height; a single one that differs from the
        // sidebar's colour is enough.
        for (int x = 0; x < look.width(); ++x)
            line = line || look.pixelColor(x, look.height() / 2) != face;
        QVERIFY(line);
    }

    void categoryImageFollowsExpansion()
    {
        QTreeWidget *tree = m_main->ToolTree();
        QTreeWidgetItem *math = tree->topLevelItem(0);
        // Equal cache keys mean that two icons share the same image data. Comparing keys shows
        // which picture a node has without comparing pixels, but it also requires that collapsing
        // brings back the very same icon and not a new one that looks alike.
        const qint64 closed = math->icon(0).cacheKey();
        const qint64 leaf = math->child(0)->icon(0).cacheKey();
        QVERIFY(closed != leaf);
        math->setExpanded(true);
        const qint64 open = math->icon(0).cacheKey();
        QVERIFY(open != closed);
        math->setExpanded(false);
        QCOMPARE(math->icon(0).cacheKey(), closed);
        QCOMPARE(math->child(0)->icon(0).cacheKey(), leaf);
    }

    void doubleClickOpensOneMoreWindowEachTime()
    {
        QTreeWidget *tree = m_main->ToolTree();
        QTreeWidgetItem *text = findNode(tree, "Text");
        QTreeWidgetItem *upper = findNode(tree, "Upper Case");
        text->setExpanded(true);
        QTest::qWait(50); // the tree lays its items out later
        auto doubleClick = [tree](QTreeWidgetItem *item) {
            // An item has a rectangle only while its category is expanded, which is why the
            // category is opened before the clicks.
            const QPoint at = tree->visualItemRect(item).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            // Waits out the double-click interval, so that the next click starts afresh and is not
            // taken together with this pair.
            QTest::qWait(QApplication::doubleClickInterval() + 20);
        };

        // The expected keys are built from the counter as it stands now. If it is 1, the two
        // windows must be K1 and K2.
        const int first = m_main->OpenToolWindows().NextWindowIndex();
        doubleClick(upper);
        doubleClick(upper);
        QCOMPARE(m_main->OpenToolWindows().Keys(),
                 (QStringList{QStringLiteral("K%1").arg(first), QStringLiteral("K%1").arg(first + 1)}));
        ToolWindow *last = m_main->OpenToolWindows().Windows().last();
        QCOMPARE(last->GetWindowType(), 0);
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), last->SubWindow());
        QCOMPARE(last->SubWindow()->windowTitle(), QStringLiteral("Test tool 0"));

        // A category opens nothing (the tree itself expands or collapses it).
        doubleClick(text);
        // Still 2, the two windows opened by the leaf.
        QCOMPARE(m_main->OpenToolWindows().Count(), 2);
    }

    void enterOnALeafOpensIt()
    {
        QTreeWidget *tree = m_main->ToolTree();
        tree->setFocus();
        // Return acts on the current item, so the leaf is made current first and the tree has the
        // focus. 27 is the window type of this leaf.
        tree->setCurrentItem(findNode(tree, "Happy Numbers"));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(m_main->OpenToolWindows().Count(), 1);
        QCOMPARE(m_main->OpenToolWindows().Windows().first()->GetWindowType(), 27);
    }

    void aClassThatIsNotAvailableOpensNothing()
    {
        // Registering a class again replaces its maker. One that returns null stands for a tool
        // that is not available; OpenTool must then return null and register no window.
        ToolFactory::Register("frmSuggest", [] { return nullptr; });
        QCOMPARE(m_main->OpenTool("misc-suggest"), nullptr);
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
        // Put back at once, because the registrations are made only once for the whole class and
        // later tests need this one.
        ToolFactory::Register("frmSuggest", [] { return new TestTool; });
        // A key that stands for no tool must end the same way, with null and no window.
        QCOMPARE(m_main->OpenTool("unit"), nullptr);
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
    }

    void defaultSizeWithCaptionCorrection()
    {
        ToolWindow *w = m_main->OpenTool("text-upper");
        QMdiSubWindow *frame = w->SubWindow();
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        // The height of the title bar depends on the style, so it is measured and not assumed.
        const int caption = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
        const double tpp = Twips::PerPixelY(frame);
        QCOMPARE(frame->width(), Twips::ToPxX(5500, frame));
        // The default height reckons with a title bar of 24 px; the difference is taken off so
        // that the room inside stays the same. With a title bar of 20 px and 15 twips to the
        // pixel, 4176 - 4 * 15 = 4116 twips.
        QCOMPARE(frame->height(), Twips::ToPxY(qRound(4176 - (24 - caption) * tpp), frame));

        // The nesting tool has no default size: it keeps the size of its design.
        ToolWindow *nesting = m_main->OpenTool("prog-nesting");
        const QSize design = nesting->SubWindow()->size();
        QVERIFY(design != frame->size());
    }

    void indexesAreNeverReused()
    {
        ToolWindow *a = m_main->OpenTool("math-lcm");
        ToolWindow *b = m_main->OpenTool("math-gcf");
        ToolWindow *c = m_main->OpenTool("math-prime");
        const int i = a->WindowIndex();
        QCOMPARE(b->WindowIndex(), i + 1);
        QCOMPARE(c->WindowIndex(), i + 2);
        // Closing the middle window leaves a gap. If i is 1, the keys K1, K2, K3 become K1, K3,
        // and the next window is K4, although K2 is free.
        b->SubWindow()->close();
        QCOMPARE(m_main->OpenToolWindows().Keys(),
                 (QStringList{QStringLiteral("K%1").arg(i), QStringLiteral("K%1").arg(i + 2)}));
        m_main->OpenToolWindows().Unregister(i + 100); // not there: nothing changes
        QCOMPARE(m_main->OpenToolWindows().Count(), 2);
        ToolWindow *d = m_main->OpenTool("math-lcm");
        QCOMPARE(d->WindowIndex(), i + 3);
        QCOMPARE(m_main->OpenToolWindows().Item(QStringLiteral("K%1").arg(i + 3)), d);
    }

    void closeAllVisitsEveryWindowAndKeepsARefusingOne()
    {
        // The window that will refuse stands in the middle, so the test also shows that the
        // windows after it are still visited.
        for (const char *key : {"text-upper", "text-lower", "misc-list", "text-stats", "sci-mass"})
            m_main->OpenTool(key);
        // Taken before the windows close. The order is that of opening, so index 2 is "misc-list".
        auto windows = m_main->OpenToolWindows().Windows();
        auto *checklist = static_cast<TestTool *>(windows[2]);
        checklist->refuse = true;
        action(m_main.get(), "mnuWindowsCloseAll")->trigger();
        QCOMPARE(m_main->OpenToolWindows().Windows(), QList<ToolWindow *>{checklist});
        // Asked once and not again: the refusal does not make the loop start over.
        QCOMPARE(checklist->queries, 1);
    }

    void closingTheMainWindowStopsWhenOneRefuses()
    {
        m_main->OpenTool("text-upper");
        auto *refusing = static_cast<TestTool *>(m_main->OpenTool("misc-list"));
        m_main->OpenTool("text-lower");
        refusing->refuse = true;
        // Unlike "Close All", which closes those that agree, a refused close of the main window
        // keeps all three windows.
        QVERIFY(!m_main->close());
        QCOMPARE(m_main->OpenToolWindows().Count(), 3);
        QVERIFY(m_main->isVisible());
        refusing->refuse = false;
        // Once no window refuses, the close goes through and takes the tool windows with it.
        QVERIFY(m_main->close());
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
    }

    void windowsMenuListsAndActivates()
    {
        ToolWindow *a = m_main->OpenTool("text-upper");
        m_main->OpenTool("sci-time");
        QMenu *menu = m_main->findChild<QMenu *>("mnuWindowS");
        QVERIFY(menu);
        // Sends the signal a menu gives before it pops up, so the window list is brought up to
        // date without showing the menu.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList captions;
        QAction *first = nullptr;
        for (QAction *act : menu->actions()) {
            // Only the entries for open windows are checkable, which tells them from the fixed
            // items. The & that marks the shortcut letter is removed, and " *" is added for the
            // checked entry, the active window.
            if (act->isCheckable()) {
                captions << act->text().remove('&') + (act->isChecked() ? " *" : "");
                if (!first)
                    first = act;
            }
        }
        QCOMPARE(captions, (QStringList{"1 Test tool 0", "2 Test tool 20 *"}));
        // The first entry belongs to the window that is not active, so triggering it has to change
        // the active window.
        first->trigger();
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), a->SubWindow());
        QStringList fixed;
        for (QAction *act : menu->actions())
            if (!act->isCheckable())
                fixed << (act->isSeparator() ? QStringLiteral("-") : act->text());
        // Each item has a letter of its own for the keyboard.
        QCOMPARE(fixed.mid(0, 6), (QStringList{"&Cascade", "Tile &Horizontal", "Tile &Vertical",
                                               "Arrange &Icons", "-", "Close &All"}));
    }

    void tilingStacksOrSetsSideBySide()
    {
        QMdiSubWindow *a = m_main->OpenTool("text-upper")->SubWindow();
        QMdiSubWindow *b = m_main->OpenTool("sci-time")->SubWindow();
        // The viewport is the room the windows share. The halves below are integer divisions: an
        // area 601 px high gives two windows of 300 px and leaves one row free at the bottom.
        const QRect area = m_main->MdiArea()->viewport()->rect();
        action(m_main.get(), "mnuWindowTileH")->trigger();
        QCOMPARE(a->geometry(), QRect(0, 0, area.width(), area.height() / 2));
        QCOMPARE(b->geometry(), QRect(0, area.height() / 2, area.width(), area.height() / 2));
        action(m_main.get(), "mnuWindowTileV")->trigger();
        QCOMPARE(a->geometry(), QRect(0, 0, area.width() / 2, area.height()));
        QCOMPARE(b->geometry(), QRect(area.width() / 2, 0, area.width() / 2, area.height()));
    }

    void aWindowIsActivatedOncePerChangeOfTheActiveWindow()
    {
        auto *a = static_cast<TestTool *>(m_main->OpenTool("text-upper"));
        auto *b = static_cast<TestTool *>(m_main->OpenTool("text-lower"));
        QCOMPARE(a->activations, 1);
        QCOMPARE(b->activations, 1);
        // What Qt reports when the program gets the focus back from another
        // application: the child that was active all along.
        emit m_main->MdiArea()->subWindowActivated(b->SubWindow());
        // The report names the window that was already active, so it must not count as a new
        // activation.
        QCOMPARE(b->activations, 1);
        // Two real changes follow: a becomes active and goes to 2, then b does the same.
        m_main->MdiArea()->setActiveSubWindow(a->SubWindow());
        m_main->MdiArea()->setActiveSubWindow(b->SubWindow());
        QCOMPARE(a->activations, 2);
        QCOMPARE(b->activations, 2);
    }

    void cascadeKeepsSizesAndPutsTheActiveWindowOnTop()
    {
        // Three different sizes, so that a size given to the wrong window would show in the
        // comparisons below.
        const QList<QSize> sizes{{312, 173}, {378, 123}, {367, 278}};
        QList<QMdiSubWindow *> frames;
        for (const char *key : {"math-prime", "unit-temperature", "text-upper"})
            frames << m_main->OpenTool(key)->SubWindow();
        QMdiSubWindow *minimised = m_main->OpenTool("sci-speed")->SubWindow();
        // A minimised window has to be left out: it takes no step in the cascade and stays where
        // it is.
        minimised->showMinimized();
        const QRect minimisedPlace = minimised->geometry();
        for (int i = 0; i < 3; ++i)
            frames[i]->resize(sizes[i]);
        // The cascade has to bring this window back from maximised to sizes[2], the size it had
        // before.
        frames[2]->showMaximized();
        // The active window is the first one opened, so plain opening order would not pass: it has
        // to move to the end.
        m_main->MdiArea()->setActiveSubWindow(frames[0]);

        action(m_main.get(), "mnuWindowCascade")->trigger();

        QStyleOptionTitleBar option;
        option.initFrom(frames[0]);
        // The step is one title bar, so each caption stays visible. At 24 px the windows stand at
        // (0, 0), (24, 24) and (48, 48).
        const int step = frames[0]->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option,
                                                         frames[0]);
        // The frame's order, the active window last; each keeps its size.
        QCOMPARE(frames[1]->geometry(), QRect(QPoint(0, 0), sizes[1]));
        QCOMPARE(frames[2]->geometry(), QRect(QPoint(step, step), sizes[2]));
        QCOMPARE(frames[0]->geometry(), QRect(QPoint(2 * step, 2 * step), sizes[0]));
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), frames[0]);
        QCOMPARE(m_main->MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), frames[0]);
        QVERIFY(minimised->isMinimized());
        QCOMPARE(minimised->geometry(), minimisedPlace);

        // A window larger than the area is shrunk to what fits from its place.
        const QRect area = m_main->MdiArea()->viewport()->rect();
        // frames[1] comes first in the cascade, at (0, 0), so the whole area is what fits there.
        // The others fit already and keep their sizes.
        frames[1]->resize(area.width() + 100, area.height() + 100);
        action(m_main.get(), "mnuWindowCascade")->trigger();
        QCOMPARE(frames[1]->geometry(), QRect(0, 0, area.width(), area.height()));
        QCOMPARE(frames[2]->size(), sizes[2]);
    }

    void arrangeIconsLinesUpMinimisedWindows()
    {
        QList<QMdiSubWindow *> frames;
        // The middle window stays open, so the third has to stand right beside the first with no
        // gap for it.
        for (const char *key : {"text-upper", "text-lower", "sci-time"})
            frames << m_main->OpenTool(key)->SubWindow();
        frames[0]->showMinimized();
        frames[2]->showMinimized();
        // Moved out of line, so that the command has something to put right.
        frames[0]->move(300, 40);
        action(m_main.get(), "mnuWindowArrangeIcon")->trigger();
        const int bottom = m_main->MdiArea()->viewport()->height();
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the + 1.
        QCOMPARE(frames[0]->geometry().bottom() + 1, bottom);
        QCOMPARE(frames[0]->x(), 0);
        QCOMPARE(frames[2]->x(), frames[0]->width());
        QCOMPARE(frames[2]->y(), frames[0]->y());
    }

    void splitterMovesWithinItsLimits()
    {
        QLabel *slide = m_main->findChild<QLabel *>("lblHSlide");
        QTreeWidget *tree = m_main->ToolTree();
        // Where the mouse takes hold inside the label. The label keeps this distance to the
        // pointer while it is dragged, so the new left edge is the old one plus the event's x
        // minus grab.x().
        const QPoint grab(2, 10);
        const int startLeft = slide->x();
        const QColor face = slide->palette().color(QPalette::Window);

        QTest::mousePress(slide, Qt::LeftButton, {}, grab);
        // The label is grey while it is held and gets its own colour back on release.
        QCOMPARE(slide->palette().color(QPalette::Window), QColor(160, 160, 160));
        // 60 px to the right: within the limits, the sidebar and tree follow.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(60, 0)),
                         slide->mapToGlobal(QPointF(grab + QPoint(60, 0))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(slide, &move);
        QCOMPARE(slide->x(), startLeft + 60);
        // The label is the right edge of the sidebar, so the sidebar ends where the label ends,
        // and the tree gets the width between its own left edge and the label.
        const int sidebar = Twips::ToPxX(m_main->SidebarWidth());
        QCOMPARE(sidebar, slide->x() + slide->width());
        QCOMPARE(tree->width(), sidebar - tree->x() - slide->width());
        // The layout takes over the width during the drag, not only on release.
        QCOMPARE(m_main->Setup()->SidebarWidth(), qint16(qRound(m_main->SidebarWidth())));

        // Below 1440 twips (96 px): nothing moves.
        const int left = slide->x();
        // Positions are relative to the label, so its left edge is taken off to aim at 90 px. With
        // left at 200 the x is 2 - 200 + 90 = -108, and 200 - 108 - 2 = 90.
        QMouseEvent tooFar(QEvent::MouseMove, QPointF(grab.x() - left + 90, 10),
                           QPointF(), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slide, &tooFar);
        QCOMPARE(slide->x(), left);
        // Exactly 1440 twips is allowed.
        QMouseEvent atLimit(QEvent::MouseMove, QPointF(grab.x() - left + 96, 10),
                            QPointF(), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slide, &atLimit);
        QCOMPARE(slide->x(), 96);
        // Beyond the main window's width - 1440 twips: nothing moves.
        const int limit = m_main->frameGeometry().width() - 96;
        // The label now stands at 96, so this x asks for limit + 1, one pixel too far. With a
        // window 1000 px wide, limit is 904 and the target 905.
        QMouseEvent beyond(QEvent::MouseMove, QPointF(grab.x() + limit - 96 + 1, 10),
                           QPointF(), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slide, &beyond);
        QCOMPARE(slide->x(), 96);

        QTest::mouseRelease(slide, Qt::LeftButton, {}, grab);
        QCOMPARE(slide->palette().color(QPalette::Window), face);
        // Not dragging: moves do nothing.
        QMouseEvent idle(QEvent::MouseMove, QPointF(grab + QPoint(100, 0)), QPointF(),
                         Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(slide, &idle);
        QCOMPARE(slide->x(), 96);
    }

    void saveLayoutWritesTheFileByteForByte()
    {
        ToolWindow *text = m_main->OpenTool("text-upper");
        ToolWindow *list = m_main->OpenTool("misc-list");
        // Fills the last field of the record; the window without a file name gets an empty pair of
        // quotes there.
        list->SetFileName(QStringLiteral("/home/anna/lists/week.tcl"));
        text->SubWindow()->setGeometry(8, 8, 5500 / 15, 4101 / 15 + 1); // 120, 120, 5500, 4110
        // These divide evenly: 40, 32, 411 and 390 px come back as 600, 480, 6165 and 5850 twips.
        // The width above does not: 5500 / 15 gives 366 px, which is written as 5490.
        list->SubWindow()->setGeometry(40, 32, 6165 / 15, 5850 / 15);
        m_main->SetSidebarWidth(2460);
        action(m_main.get(), "mnuLayoutSave")->trigger();
        QCOMPARE(readBytes(m_layoutPath),
                 QByteArray("2\r\n0,120,120,5490,4110,\"\"\r\n"
                            "33,600,480,6165,5850,\"/home/anna/lists/week.tcl\"\r\n2460\r\n"));
        // Saving also ties each open window to its record, so the first window now points to the
        // first record of the layout.
        QVERIFY(text->InLayout());
        QCOMPARE(text->Window(), m_main->Setup()->Windows().first());

        // With no window open: the count 0 and the sidebar width.
        action(m_main.get(), "mnuWindowsCloseAll")->trigger();
        action(m_main.get(), "mnuLayoutSave")->trigger();
        QCOMPARE(readBytes(m_layoutPath), QByteArray("0\r\n2460\r\n"));
    }

    void fileNamesThatDoNotFitTheCodePageSurvive()
    {
        ToolWindow *list = m_main->OpenTool("misc-list");
        // Cyrillic letters and a Greek one in the same name.
        const QString name = QStringLiteral("/home/\u0430\u043d\u043d\u0430/\u03c0.tcl");
        list->SetFileName(name);
        action(m_main.get(), "mnuLayoutSave")->trigger();
        // The file now starts with the UTF-8 byte order mark, which the plain file in the test
        // above does not have. The literal is split because the hex escape would otherwise take in
        // the 1 that follows.
        QVERIFY(readBytes(m_layoutPath).startsWith("\xEF\xBB\xBF" "1\r\n33,"));
        action(m_main.get(), "mnuLayoutReload")->trigger();
        QCOMPARE(m_main->OpenToolWindows().Count(), 1);
        QCOMPARE(m_main->OpenToolWindows().Windows().first()->FileName(), name);
    }

    void reloadRestoresSavedPlacesAndSizes()
    {
        ToolWindow *a = m_main->OpenTool("sci-speed");
        // A second window of the same type shows that records are matched by order and not by
        // type.
        m_main->OpenTool("sci-speed");
        a->SubWindow()->setGeometry(20, 30, 300, 120);
        m_main->SetSidebarWidth(3000);
        action(m_main.get(), "mnuLayoutSave")->trigger();
        // Changed after the save, so the reload has to undo both the place and the sidebar width.
        a->SubWindow()->setGeometry(200, 100, 250, 100);
        m_main->SetSidebarWidth(2000);

        action(m_main.get(), "mnuLayoutReload")->trigger();
        // Read anew, because the reload closes the old windows and opens others; the pointer a
        // must not be used from here on.
        const auto windows = m_main->OpenToolWindows().Windows();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0]->SubWindow()->geometry(), QRect(20, 30, 300, 120));
        QCOMPARE(windows[0]->GetWindowType(), 17);
        QCOMPARE(windows[1]->GetWindowType(), 17);
        QVERIFY(windows[0]->InLayout());
        // The record is in twips: 20 px * 15 = 300.
        QCOMPARE(windows[0]->Window()->Left, 300);
        QCOMPARE(qRound(m_main->SidebarWidth()), 3000);
        QCOMPARE(m_main->Setup()->SidebarWidth(), qint16(3000));
    }

    void reloadWithARefusingWindowShowsTheMessage()
    {
        // Writes a layout without windows, so that there is a file the reload could read.
        action(m_main.get(), "mnuLayoutSave")->trigger();
        m_main->OpenTool("text-upper");
        auto *refusing = static_cast<TestTool *>(m_main->OpenTool("misc-list"));
        refusing->refuse = true;
        // Kept to check by address that the refused reload does not put a new layout in place of
        // the old one.
        UserLayout *before = m_main->Setup();
        MessageCatcher catcher;
        action(m_main.get(), "mnuLayoutReload")->trigger();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("Not all windows were closed.  The layout cannot be reloaded."));
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Kestrix"));
        QCOMPARE(m_main->Setup(), before);
        // The window that agreed is closed even though the reload was given up.
        QCOMPARE(m_main->OpenToolWindows().Windows(), QList<ToolWindow *>{refusing});
    }

    void aFailedSaveLeavesTheOldFileWhole()
    {
        const QByteArray old("1\r\n0,0,0,5500,4176,\"\"\r\n2460\r\n");
        writeBytes(m_layoutPath, old);
        // Six records of about 20 bytes each take the new file well past the limit of 40 set
        // below, while the old one, at 29 bytes, fits.
        for (int i = 0; i < 6; ++i)
            m_main->OpenTool("text-upper");
        // A file size limit makes the write fail part-way, even for root.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for the whole process, so the old value is kept to be put back. With the
        // signal ignored, a write past the limit returns an error and does not end the program.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        // Only the soft limit is lowered. The hard one stays, so the old value can be restored
        // without special rights.
        tight.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        MessageCatcher catcher;
        action(m_main.get(), "mnuLayoutSave")->trigger();
        // The menu command reports failure by its message; the direct call gives the return value
        // as well.
        const bool saved2 = m_main->Setup()->Save();
        // Put back before the checks, since a failed check leaves the function at once and later
        // tests would run under the limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!saved2);
        // Neither beside the program nor in the data folder: the user is told.
        QCOMPARE(catcher.seen.size(), 1);
        QVERIFY(catcher.seen[0].text.startsWith("The layout was not saved.\n\n" + m_layoutPath + ": "));
        QCOMPARE(readBytes(m_layoutPath), old);
        // The old file must also be the only one, so no half-written helper file may be left
        // beside it.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), QStringList{QFileInfo(m_layoutPath).fileName()});
    }

    void startUpReopensTheLayout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("sidebar"); // 0: none from the layout
        QTest::newRow("two windows, wide sidebar")
            << QByteArray("2\r\n18,0,0,5664,1848,\"\"\r\n33,600,480,6000,5000,\"a.tcl\"\r\n3000\r\n")
            << QList<int>{18, 33} << 3000;
        // 0 in the last column makes the test expect the width of a start without a layout.
        QTest::newRow("sidebar line missing")
            << QByteArray("1\r\n18,0,0,5664,1848,\"\"\r\n") << QList<int>{18} << 0;
        QTest::newRow("sidebar 0") << QByteArray("0\r\n0\r\n") << QList<int>{} << 0;
        QTest::newRow("unknown window type opens nothing")
            << QByteArray("2\r\n99,0,0,100,100,\"\"\r\n-1,0,0,1,1,\"\"\r\n2460\r\n") << QList<int>{} << 2460;
        // Without a readable count nothing after it is used, neither the record nor the 3000.
        QTest::newRow("damaged first line") << QByteArray("x\r\n18,0,0,1,1,\"\"\r\n3000\r\n")
                                            << QList<int>{} << 0;
        QTest::newRow("lines without a window type open nothing")
            << QByteArray("3\r\n\r\nx,1,1,1,1,\"\"\r\n18,0,0,5664,1848,\"\"\r\n3000\r\n")
            << QList<int>{18} << 3000;
        // The empty lines use up the count, so the 3000 after them is still found as the sidebar
        // width.
        QTest::newRow("empty lines under a count open nothing")
            << "2000\r\n" + QByteArray("\r\n").repeated(2000) + "3000\r\n" << QList<int>{} << 3000;
        // The file ends inside the first record, with only a type and part of a place. The window
        // still opens, and there is no width.
        QTest::newRow("record cut short opens at type 0")
            << QByteArray("1\r\n0,15") << QList<int>{0} << 0;
    }

    void startUpReopensTheLayout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, types);
        QFETCH(int, sidebar);
        // No width from the layout: the width a start without one gives.
        if (sidebar == 0)
            sidebar = qRound(m_main->SidebarWidth());
        // The window that init() started without a layout has served for the default width. It
        // goes before the file is written, so that the new start is the one that reads it.
        m_main.reset();
        writeBytes(m_layoutPath, file);
        m_main = Startup::Start();
        QList<int> got;
        for (ToolWindow *w : m_main->OpenToolWindows().Windows()) {
            got << w->GetWindowType();
            QVERIFY(w->InLayout());
            QVERIFY(w->Window());
        }
        QCOMPARE(got, types);
        // Waits for the value, as the sidebar may get its width only once events are handled.
        QTRY_COMPARE(qRound(m_main->SidebarWidth()), sidebar);
        // True only for the row with two windows, whose second record has a file name. 600, 480,
        // 6000 and 5000 twips are 40, 32, 400 and 333 px, the last one rounded down from 333.3.
        if (types.size() == 2) {
            ToolWindow *list = m_main->OpenToolWindows().Windows()[1];
            QCOMPARE(list->FileName(), QStringLiteral("a.tcl"));
            QCOMPARE(list->SubWindow()->geometry(), QRect(40, 32, 400, 333));
        }
    }

    void aboutBoxShowsTheVersionAndClosesOnEnter()
    {
        QString version;
        QString caption;
        bool closed = false;
        // Captures by reference work here because the trigger below returns only after the dialog
        // has been answered and closed.
        whenModal([&](QWidget *w) {
            caption = w->windowTitle();
            version = w->findChild<QLabel *>("lblVersion")->text();
            QTest::keyClick(w, Qt::Key_Return);
            // Noted while the dialog still exists. It starts as false, so the check below also
            // fails if the answer never ran.
            closed = !w->isVisible();
        });
        action(m_main.get(), "mnuHelpAbout")->trigger();
        QCOMPARE(caption, QStringLiteral("About Kestrix"));
        QCOMPARE(version, QStringLiteral("version 1.0.6"));
        QVERIFY(closed);
        QVERIFY(MainWindow::HomePageUrl().endsWith("/kestrix/"));
    }

    void theAboutBoxSaysWhatKestrixIs()
    {
        QString description;
        whenModal([&](QWidget *w) {
            auto *label = w->findChild<QLabel *>("lblDescription");
            // A hidden label counts as no description, so having the text is not enough: it must
            // be on show.
            description = label && label->isVisible() ? label->text() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
        action(m_main.get(), "mnuHelpAbout")->trigger();
        QCOMPARE(description, QStringLiteral("Small everyday tools for writing, calculating and programming"));
    }

    void aHomePageThatCannotBeOpenedSaysWhereItIs()
    {
        // No program on the path to start a browser with.
        const QByteArray path = qgetenv("PATH");
        // An empty directory as the only entry of PATH, so that no program is found there.
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        // A null value means the variable was not set, which differs from set but empty; it is put
        // back below only if it was there.
        const QByteArray browser = qgetenv("BROWSER");
        qunsetenv("BROWSER");
        MessageCatcher catcher;
        m_main->OpenHomePage();
        // The environment is restored before the checks, which may leave the function early.
        qputenv("PATH", path);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
        QCOMPARE(catcher.seen.size(), 1);
        QVERIFY2(catcher.seen[0].text.contains(MainWindow::HomePageUrl()), qPrintable(catcher.seen[0].text));
    }

    void copyOfAnEmptyTextEmptiesTheClipboard()
    {
        QGuiApplication::clipboard()->setText("old");
        ToolUi::CopyToClipboard("new");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("new"));
        // An empty text has to clear the "new" from before; a copy that skipped empty texts would
        // leave it there.
        ToolUi::CopyToClipboard(QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void focusSelectsTheInputText()
    {
        QWidget host;
        // Takes the focus first, so that the Tab key is what moves it into the box under test. Tab
        // follows the order in which the boxes were made.
        auto *other = new QLineEdit(&host);
        auto *homeEnd = new QLineEdit("first box", &host);
        auto *endHome = new QLineEdit("second box", &host);
        homeEnd->move(0, 30);
        endHome->move(0, 60);
        // Both modes select the whole text and differ in where the cursor ends: after the 9
        // characters of "first box" here, at 0 in the other box.
        SelectAllOnFocus::Install(homeEnd, SelectAllOnFocus::HomeShiftEnd);
        SelectAllOnFocus::Install(endHome, SelectAllOnFocus::EndShiftHome);
        host.show();
        // Focus goes to a widget only in the active window, so the test waits for that.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Tab);
        QTRY_COMPARE(homeEnd->selectedText(), QStringLiteral("first box"));
        QCOMPARE(homeEnd->cursorPosition(), 9);
        // Typing replaces what is selected, so one letter is all that remains if the whole text
        // was selected.
        QTest::keyClicks(homeEnd, "x");
        QCOMPARE(homeEnd->text(), QStringLiteral("x"));
        QTest::keyClick(homeEnd, Qt::Key_Tab);
        QTRY_COMPARE(endHome->cursorPosition(), 0);
        QCOMPARE(endHome->selectedText(), QStringLiteral("second box"));
    }
};

KESTRIX_TEST_MAIN(MainWindowTest);
#include "tst_mainwindow.moc"
