// The real tool windows in the real main window: where they open, how they
// tile and cascade, what their result boxes show and how the keyboard moves
// through and between them.
#include "focusring.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The windows a user found squeezed or cut off by tiling.
const QStringList Crowd{"text-replace", "prog-nesting", "math-polar",
                        "prog-binary",  "prog-color",   "prog-keycodes"};

// A visible control that the window hides in part, or that is squeezed to
// almost nothing; empty when every control shows.
QString hiddenControl(ToolWindow *tool)
{
    // Goes through children at any depth and returns at the first fault found, so the text names
    // one control even if several are hidden.
    for (QWidget *w : tool->findChildren<QWidget *>()) {
        // Asks whether the control would show if the tool did. Controls hidden on purpose or on a
        // tab page that is not in front are therefore passed over.
        if (!w->isVisibleTo(tool) || w->parentWidget() == nullptr)
            continue;
        const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
            || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QLabel *>(w);
        // Parts of a composite control (a combo box's own line, a scroll bar)
        // go with the control.
        if (!control || qobject_cast<QComboBox *>(w->parentWidget())
            || qobject_cast<QAbstractScrollArea *>(w->parentWidget()->parentWidget()))
            continue;
        // Of a label, the part its text takes (labels are often laid out
        // wider than their text).
        QRect part(QPoint(0, 0), w->size());
        // A left-aligned label 200 wide with a text 60 wide is judged by its first 60 pixels. The
        // other 140 are empty and may reach past the window's edge.
        if (auto *label = qobject_cast<QLabel *>(w))
            part = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                       label->sizeHint().boundedTo(label->size()), part);
        // The controls may lie inside frames or tab pages, so the place is converted to the
        // window's own coordinates before it is compared with its area.
        const QRect inWindow(w->mapTo(tool, part.topLeft()), part.size());
        if (!tool->rect().contains(inWindow))
            return w->objectName() + QStringLiteral(" outside the window (%1,%2 %3x%4 in %5x%6)")
                .arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())
                .arg(tool->width()).arg(tool->height());
        // Every ancestor up to the window shows it whole too (a tab page).
        for (QWidget *p = w->parentWidget(); p && p != tool; p = p->parentWidget())
            if (!p->rect().contains(QRect(w->mapTo(p, part.topLeft()), part.size())))
                return w->objectName() + QStringLiteral(" cut off by ") + p->objectName();
        // A box can lie wholly inside the window and still be useless. Below 40 by 16 pixels
        // hardly any text can be read in it.
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
            && (w->width() < 40 || w->height() < 16))
            return w->objectName() + QStringLiteral(" squeezed");
    }
    // An empty text means that no fault was found, and callers test for just that.
    return QString();
}

} // namespace

// initTestCase() prepares a program folder and registers the tools once. For each test or row,
// init() then starts a main window of 1200 by 800 with a message catcher around it, and cleanup()
// takes both down again. The tests open tools by their keys, let pending events run so that
// layouts and positions settle, and then measure the frames or send keys to the widget that has
// the focus. Geometry read before the events have run may be out of date.
class WindowArrangementTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Owns the main window and with it the frames inside the area. Pointers to them taken in a
    // test are worthless after cleanup().
    std::unique_ptr<MainWindow> m_main;
    // Windows whose files are missing here say so; the message is answered.
    std::unique_ptr<MessageCatcher> m_messages;

    // Opens the crowd in the order of its keys. If one tool does not open, the result is an empty
    // list, which the caller notices by comparing sizes.
    QList<QMdiSubWindow *> openCrowd()
    {
        QList<QMdiSubWindow *> frames;
        for (const QString &key : Crowd) {
            ToolWindow *tool = m_main->OpenTool(key);
            if (!tool)
                return {};
            // Tiling and cascading move the frame around the tool in the area, so the frames are
            // collected and not the tools.
            frames << tool->SubWindow();
        }
        // Lets the pending show and layout events run, so that the callers read final sizes.
        QApplication::processEvents();
        return frames;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Comes before init() starts the first main window and before the nesting file is written
        // below the same folder.
        ProgramFolder::SetPath(m_folder.path());
        ToolAreas::RegisterAll();
        // The nesting tool closes again without a definition to work with.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("nesting")));
        // The file is closed, and its text written out, when this object goes out of scope, which
        // is before a test opens the nesting tool.
        QFile braces(m_folder.filePath(QStringLiteral("nesting/Braces.txt")));
        QVERIFY(braces.open(QIODevice::WriteOnly));
        braces.write("\"{\",1,\"\",\"\",#FALSE#\r\n\"}\",-1,\"\",\"\",#FALSE#\r\n");
    }

    void init()
    {
        // Set up before the main window, so that messages shown during the start are caught as
        // well.
        m_messages = std::make_unique<MessageCatcher>();
        m_main = Startup::Start();
        // A maximised window would not keep the size set in the next line, and the tests depend on
        // an area of known size.
        m_main->showNormal();
        m_main->resize(1200, 800);
        // Being exposed is not enough here: the tests on focus and keys need the window to be the
        // active one.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }

    void cleanup()
    {
        // The tools are closed while the main window and the catcher still exist. The catcher goes
        // last, so a message that comes up on closing still gets its answer.
        m_main->CloseAll();
        m_main.reset();
        m_messages.reset();
    }

    void theEmptyAreaSaysWhatToDo()
    {
        // The hint lies on the viewport of the area, so it is looked for there by its object name.
        auto *hint = m_main->MdiArea()->viewport()->findChild<QLabel *>("lblEmptyHint");
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("Double-click a tool on the left, or press Ctrl+K to find one"));
        QVERIFY(hint->isVisible());
        ToolWindow *tool = m_main->OpenTool("text-upper");
        // Checked without letting events run, so the hint has to go as part of opening the tool.
        QVERIFY(!hint->isVisible());
        // A second window, so that closing the first one leaves the area occupied and the hint
        // must stay away.
        m_main->OpenTool("sci-time");
        tool->SubWindow()->close();
        QApplication::processEvents();
        QVERIFY(!hint->isVisible());
        m_main->CloseAll();
        QApplication::processEvents();
        QVERIFY(hint->isVisible());
    }

    void newWindowsOpenInsideTheArea()
    {
        // Taken while the area is still empty. The new windows are measured against it one after
        // the other.
        const QRect area = m_main->MdiArea()->viewport()->rect();
        for (const QString &key : Crowd + QStringList{"text-upper", "cal-timebetween"}) {
            QMdiSubWindow *frame = m_main->OpenTool(key)->SubWindow();
            QApplication::processEvents();
            // A window larger than the area cannot lie inside it, so its place is not judged.
            if (frame->width() <= area.width() && frame->height() <= area.height())
                QVERIFY2(area.contains(frame->geometry()), qPrintable(key));
        }
        // The area shows scroll bars when a window reaches past its edges, so this checks the same
        // thing from the other side.
        QVERIFY(!m_main->MdiArea()->horizontalScrollBar()->isVisible());
        QVERIFY(!m_main->MdiArea()->verticalScrollBar()->isVisible());
    }

    void tilingNeverHidesAControlAndCascadeGivesSizesBack_data()
    {
        // Holds the object name of the menu action. Both ways of tiling go through the same test.
        QTest::addColumn<QString>("tile");
        QTest::newRow("Tile Horizontal") << QStringLiteral("mnuWindowTileH");
        QTest::newRow("Tile Vertical") << QStringLiteral("mnuWindowTileV");
    }

    void tilingNeverHidesAControlAndCascadeGivesSizesBack()
    {
        QFETCH(QString, tile);
        const QList<QMdiSubWindow *> frames = openCrowd();
        QCOMPARE(frames.size(), Crowd.size());
        // Sizes before tiling, in the order of the frames, so that own[i] belongs to frames[i]
        // when the cascade is checked.
        QList<QSize> own;
        for (QMdiSubWindow *f : frames) {
            own << f->size();
            // Checked before tiling too, so that a control already hidden at the default size is
            // not blamed on the tiling. The cast holds because the frames come from tool windows.
            const QString hidden = hiddenControl(static_cast<ToolWindow *>(f->widget()));
            QVERIFY2(hidden.isEmpty(), qPrintable(f->widget()->objectName() + ": " + hidden));
        }

        m_main->findChild<QAction *>(tile)->trigger();
        QApplication::processEvents();
        // Read after tiling, because scroll bars that have come up take their room from the
        // viewport.
        const QRect area = m_main->MdiArea()->viewport()->rect();
        bool beyond = false;
        for (QMdiSubWindow *f : frames) {
            // Tiles get no smaller than their minimum even if they then do not all fit, which is
            // why some may lie beyond the area.
            QVERIFY(f->width() >= f->minimumWidth() && f->height() >= f->minimumHeight());
            const QString hidden = hiddenControl(static_cast<ToolWindow *>(f->widget()));
            QVERIFY2(hidden.isEmpty(), qPrintable(f->widget()->objectName() + ": " + hidden));
            beyond = beyond || !area.contains(f->geometry());
        }
        // What the area cannot hold, it scrolls to.
        if (beyond)
            QVERIFY(m_main->MdiArea()->horizontalScrollBar()->isVisible()
                    || m_main->MdiArea()->verticalScrollBar()->isVisible());
        // The windows do not overlap.
        for (qsizetype i = 0; i < frames.size(); ++i)
            for (qsizetype j = i + 1; j < frames.size(); ++j)
                QVERIFY(!frames[i]->geometry().intersects(frames[j]->geometry()));

        // Resizing stops at the minimum too.
        frames[0]->resize(10, 10);
        QApplication::processEvents();
        // 10 by 10 is below what a tool needs, so the frame must stop exactly at its minimum size.
        QCOMPARE(frames[0]->size(), frames[0]->minimumSize());
        const QString hidden = hiddenControl(static_cast<ToolWindow *>(frames[0]->widget()));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        // Undoes the resizing above, since the cascade check expects this frame at its own size as
        // well.
        frames[0]->resize(own[0]);

        m_main->findChild<QAction *>("mnuWindowCascade")->trigger();
        QApplication::processEvents();
        for (qsizetype i = 0; i < frames.size(); ++i) {
            // A cascaded window gets its own size, cut to the room right of and below its corner,
            // but not below its minimum. In an area 900 wide, a window 850 wide at x = 100 gets
            // 800, or 820 if that is its minimum.
            const QSize fits(std::min(own[i].width(), area.width() - frames[i]->x()),
                             std::min(own[i].height(), area.height() - frames[i]->y()));
            QCOMPARE(frames[i]->size(), fits.expandedTo(frames[i]->minimumSize()));
        }
    }

    void resultBoxesShowTheLongestResultAtTheDefaultSize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("typed"); // box, text, box, text...
        QTest::addColumn<QString>("result");
        // Almost a hundred years: 36524 days, 23 hours, 59 minutes and 59 seconds, so the days
        // have five digits and each other part has two.
        QTest::newRow("Time Between") << "cal-timebetween"
                                      << QStringList{"txtDate1", "1930-01-01", "txtDate2", "2029-12-31 23:59:59"}
                                      << "txtResult";
        QTest::newRow("Time Between, other order")
            << "cal-timebetween" << QStringList{"txtDate1", "2029-12-31 23:59:58", "txtDate2", "1930-01-01"}
            << "txtResult";
        // December 31 of a leap year is day 366, which needs three digits.
        QTest::newRow("Day of the year") << "cal-yearday" << QStringList{"txtDate", "2004-12-31 23:59:59"}
                                         << "txtResult";
        // The product of the nine primes from 2 to 23, so the factorisation is a long one.
        QTest::newRow("Prime factors") << "math-prime" << QStringList{"txtNumber", "223092870"}
                                       << "txtFactorization";
        // 65535 is 2^16 - 1, which in base 2 is sixteen ones.
        QTest::newRow("Base converter") << "math-bases" << QStringList{"txtFrom", "65535"} << "txtTo";
        // Both numbers are odd and differ by 2, so they share no factor and the result is their
        // product, 2147395599: ten digits and just below the largest int.
        QTest::newRow("LCM") << "math-lcm" << QStringList{"txtFirst", "46341", "txtSecond", "46339"}
                             << "txtResult";
    }

    void resultBoxesShowTheLongestResultAtTheDefaultSize()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, typed);
        QFETCH(QString, result);
        ToolWindow *tool = m_main->OpenTool(key);
        QVERIFY(tool);
        QApplication::processEvents();
        // Base 2, the longest the base converter writes.
        if (auto *to = tool->findChild<QComboBox *>(QStringLiteral("cmbUnitTo")); to && key == "math-bases")
            to->setCurrentIndex(0);
        // The list holds pairs of a box's name and its text, so the step is two. A name without a
        // text at the end would be left out.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            WindowTesting::typeInto(WindowTesting::child(tool, typed[i]), typed[i + 1]);
        auto *box = WindowTesting::child(tool, result);
        // Makes sure a long result has really been written. An empty or short text would pass the
        // measurements below without showing anything.
        QVERIFY2(box->text().size() >= 10, qPrintable(box->text()));
        // With the caret at the end, the start of the text has not scrolled
        // out of the box on the left: the whole text shows.
        box->setCursorPosition(int(box->text().size()));
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Counts back from the caret by the width of the text. With the caret at 300, a text 280
        // wide starts at 20 and shows, while one 320 wide starts at -20 and has been scrolled out
        // of the box.
        const int start = caret.center().x() - box->fontMetrics().horizontalAdvance(box->text());
        QVERIFY2(start >= box->contentsRect().left(), qPrintable(box->text()));
        // One pixel is allowed for the caret itself, which stands behind the last character.
        QVERIFY(caret.right() <= box->contentsRect().right() + 1);
    }

    void tabLeavesEveryMultiLineInput_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"text-upper", "text-replace", "code-leet", "text-occurence", "prog-nesting"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void tabLeavesEveryMultiLineInput()
    {
        QFETCH(QString, key);
        ToolWindow *tool = m_main->OpenTool(key);
        QVERIFY(tool);
        QApplication::processEvents();
        const QList<QPlainTextEdit *> boxes = tool->findChildren<QPlainTextEdit *>();
        // Without this a tool that has no such box would pass, because the loop below would have
        // nothing to check.
        QVERIFY(!boxes.isEmpty());
        for (QPlainTextEdit *box : boxes) {
            // Only boxes the user types into are tested, since only there could Tab end up in the
            // text.
            if (box->isReadOnly())
                continue;
            box->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), box);
            // Compared after Tab, to prove that the key moved the focus and did not also put a tab
            // character into the text.
            const QString before = box->toPlainText();
            QTest::keyClick(box, Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != box, qPrintable(box->objectName()));
            // The focus must go to another control of the same tool, not out into the main window.
            QVERIFY(tool->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(box->toPlainText(), before);
            // Shift+Tab from the next control must lead straight back, so that the order is the
            // same in both directions.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY(QApplication::focusWidget() == box);
        }
    }

    void theFocusIsMarkedOnEveryControl_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"cal-timebetween", "math-prime", "text-replace", "prog-binary"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    // Tab goes round the window's controls; each, read-only boxes and
    // picture buttons included, is marked while it has the focus.
    void theFocusIsMarkedOnEveryControl()
    {
        QFETCH(QString, key);
        ToolWindow *tool = m_main->OpenTool(key);
        QVERIFY(tool);
        QApplication::processEvents();
        QSet<QWidget *> seen;
        bool readOnlyMarked = false;
        // The limit ends the loop if the focus never comes back to a control already seen.
        // Normally the loop ends there, after one round.
        for (int i = 0; i < 60; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && tool->isAncestorOf(focus));
            // Lets pending events run after the focus has moved, before the mark is compared with
            // it.
            QApplication::processEvents();
            QCOMPARE(FocusRing::Marked(), focus);
            if (auto *line = qobject_cast<QLineEdit *>(focus))
                readOnlyMarked = readOnlyMarked || line->isReadOnly();
            // Comes after the check of the mark, so the control that closes the round is checked a
            // second time, now as one returned to.
            if (seen.contains(focus))
                break;
            seen << focus;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QVERIFY(seen.size() >= 3);
        // At least one read-only line must have been met and marked on the way. The replace tool
        // is excused from this.
        QVERIFY(readOnlyMarked || key == "text-replace");
    }

    void keysMoveBetweenAndCloseWindows()
    {
        m_main->OpenTool("text-upper");
        QMdiSubWindow *b = m_main->OpenTool("sci-time")->SubWindow();
        QMdiSubWindow *c = m_main->OpenTool("math-lcm")->SubWindow();
        QApplication::processEvents();
        QMdiArea *area = m_main->MdiArea();
        // The window opened last is active, with b before it. The order of use that Ctrl+Tab
        // follows starts from here.
        QCOMPARE(area->activeSubWindow(), c);
        // Ctrl+Tab goes to the window used before it, and from there back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow(), b);
        QVERIFY(b->widget()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // This tells order of use from order of opening: the second Ctrl+Tab returns to c, because
        // c was used just before b, and does not go on to the first window.
        QCOMPARE(area->activeSubWindow(), c);
        // Ctrl+Shift+Tab goes round the other way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        // Only leaving c is required, not which of the other two windows comes next.
        QVERIFY(area->activeSubWindow() != c);
        QVERIFY(area->activeSubWindow()->widget()->isAncestorOf(QApplication::focusWidget()));
        // Remembered before the key is pressed, because another window becomes active once this
        // one has closed.
        QMdiSubWindow *closing = area->activeSubWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        // Repeated for a while, since a closed window may leave the list only after further events
        // have run.
        QTRY_COMPARE(area->subWindowList().size(), 2);
        // The pointer is only compared and not followed, as the closed window may already be
        // deleted.
        QVERIFY(!area->subWindowList().contains(closing));
    }
};

KESTRIX_TEST_MAIN(WindowArrangementTest);
#include "tst_windowarrangement.moc"
