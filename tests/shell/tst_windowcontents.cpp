// Windows remember what they hold: typed into, saved with "Save Layout" and
// read back by a new start, every window shows what it showed; a contents
// file that is missing, damaged or not the layout's own opens them empty.
#include "filebytes.h"
#include "contentsfile.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "userlayout.h"
#include "username.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using WindowTesting::child;
using namespace Qt::StringLiterals;

namespace {

using FileBytes::readBytes;

// The check macros return from this helper alone: after a failed open the caller still runs on,
// with the test already marked as failed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file is closed, and its buffered bytes written out, when f goes out of scope, so the
    // caller can read the path straight after the call.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What a user sees of a window's state, control by control: each box's text,
// list choice, switch, page, bar and label. The countdown's result moves on
// every second and is left out.
QStringList seenIn(ToolWindow *window)
{
    QStringList seen;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // Qt gives a "qt_" prefix to many inner parts of its widgets; those and nameless ones are
        // no state the window itself defines.
        if (name.isEmpty() || name.startsWith(u"qt_"_s))
            continue;
        QString value;
        if (auto *line = qobject_cast<QLineEdit *>(w))
            value = line->text();
        else if (auto *area = qobject_cast<QPlainTextEdit *>(w))
            value = area->toPlainText();
        else if (auto *list = qobject_cast<QComboBox *>(w))
            value = list->currentText();
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            value = check->isChecked() ? u"ticked"_s : u"clear"_s;
        else if (auto *tab = qobject_cast<QTabWidget *>(w))
            value = QString::number(tab->currentIndex());
        else if (auto *bar = qobject_cast<QScrollBar *>(w))
            value = QString::number(bar->value());
        else if (auto *label = qobject_cast<QLabel *>(w))
            value = label->text();
        else
            continue;
        // The text would differ between two looks a second apart, so it is reduced to empty or
        // not. A result lost in the restart still shows up as "(none)" against "(counting)".
        if (window->GetWindowType() == 31 && name == u"txtResult"_s)
            value = value.isEmpty() ? u"(none)"_s : u"(counting)"_s;
        // The name goes in front so that a failed comparison tells which control differs, and so
        // that a test can look for one entry, such as "txtTo = 100".
        seen << name + u" = "_s + value;
    }
    // Sorted, because the order in which child widgets are found is no part of what the user sees
    // and need not be the same after a restart.
    seen.sort();
    return seen;
}

// Sends real key events, so the window reacts to each character as it does for a user. Return goes
// between lines and not after the last: {"a", "b"} leaves "a" and "b" with a single line break.
void typeLines(QPlainTextEdit *box, const QStringList &lines)
{
    box->setFocus();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// Picks an entry of a list from the keyboard, as a user would.
void pick(QComboBox *list, int index)
{
    list->setFocus();
    // Home gives a known starting point whatever was chosen before; index 3 is then Home and three
    // times Down. The entries passed on the way become current too, so the window reacts to them
    // in turn.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Down stops at the last entry, so a list shorter than expected is noticed here and not in
    // some later comparison.
    QCOMPARE(list->currentIndex(), index);
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// What the program writes to standard error while it lives.
class ErrorOutput
{
public:
    // Redirects the descriptor itself, not a Qt message handler, so that anything written to
    // standard error is caught, whichever library writes it.
    ErrorOutput()
    {
        // A temporary file has no descriptor to hand to dup2 until it is open.
        m_file.open();
        // Text still buffered from before belongs to the real standard error; unflushed, it would
        // end up in the file and be taken for the program's.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // A failed check leaves the test function early, without a call of Text(); the destructor then
    // gives standard error back. After Text() it finds nothing left to do.
    ~ErrorOutput() { restore(); }

    // Ends the capture: what is written later goes to the real standard error again. A second call
    // returns the same bytes.
    QByteArray Text()
    {
        restore();
        // The redirected descriptor shares its file position with m_file, so after the writing it
        // stands at the end and has to go back for reading.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // Makes a second call harmless: without it the destructor would use a descriptor that
        // Text() has already closed.
        if (m_saved < 0)
            return;
        // What is still buffered must reach the file before the descriptor is switched back, or it
        // would be missing from Text().
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    // Copy of the real standard error's descriptor while the capture runs, -1 otherwise.
    int m_saved = -1;
};

} // namespace

// Runs the program inside the test, in a program folder of its own. The folders are set up once;
// init() clears the files and starts afresh before each test, and cleanup() ends the program. The
// tests save through the menu, change or damage the files, start again with restart() and compare
// lists from seenIn() taken before and after.
class WindowContentsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Takes the place of the user's data folder. It also holds the file a link points to, as
    // init() does not clear this folder.
    QTemporaryDir m_dataHome;
    QString m_layoutPath;
    QString m_contentsPath;
    // The running program. restart() and cleanup() destroy it, so tool windows are fetched anew
    // through windows() after a restart.
    std::unique_ptr<MainWindow> m_main;

    // The tests count on the order of this list: the window at index i before a restart is
    // compared with the one at index i after it.
    QList<ToolWindow *> windows() const { return m_main->OpenToolWindows().Windows(); }

    void save() { m_main->findChild<QAction *>(u"mnuLayoutSave"_s)->trigger(); }

    void restart()
    {
        // The old program has to be gone before the new one starts. Assigning the result directly
        // would run Start() while the old main window still lived.
        m_main.reset();
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // Notes what each window shows: the one in front as it stands, then
    // each of the others brought to the front once, as a user going through
    // them would. (The colour window starts at "Black" each time it comes to
    // the front again, so it is seen first where it is in front.)
    QList<QStringList> goThroughTheWindows()
    {
        const QList<ToolWindow *> all = windows();
        // Filled by index and not by appending, so the result lines up with windows() although the
        // front window is noted first.
        QList<QStringList> seen(all.size());
        // Read before the loops, since setActiveSubWindow() below changes which window is active.
        QMdiSubWindow *front = m_main->MdiArea()->activeSubWindow();
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i]->SubWindow() == front)
                seen[i] = seenIn(all[i]);
        for (qsizetype i = 0; i < all.size(); ++i) {
            ToolWindow *w = all[i];
            if (w->SubWindow() == front)
                continue;
            m_main->MdiArea()->setActiveSubWindow(w->SubWindow());
            // The nesting list fills once the window has come to the front.
            if (w->objectName() == u"frmProgNesting"_s
                && !QTest::qWaitFor(
                    [w] { return child<QComboBox>(w, u"cmbNesting"_s)->currentIndex() >= 0; })) {
                // QVERIFY cannot be used in a function that returns a value. This line matches no
                // noted state, so the caller's comparison fails and prints the reason.
                seen[i] = QStringList{u"the nesting list was never filled"_s};
                continue;
            }
            // Lets the window finish what its activation has put in the event queue before it is
            // looked at.
            QCoreApplication::processEvents();
            seen[i] = seenIn(w);
        }
        return seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_dataHome.isValid());
        // The program folder and XDG_DATA_HOME are set before the first Startup::Start() in
        // init(), so no start runs with the real ones.
        ProgramFolder::SetPath(m_folder.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
        const auto user = UserName::Current();
        QVERIFY(user);
        m_layoutPath = m_folder.filePath(*user + u".kxl"_s);
        m_contentsPath = m_folder.filePath(*user + u".kxs"_s);
        ToolAreas::RegisterAll();
        // init() removes files at the top of the program folder and leaves folders alone, so these
        // two nesting files serve the whole run.
        QVERIFY(QDir(m_folder.path()).mkdir(u"nesting"_s));
        writeBytes(m_folder.filePath(u"nesting/Alpha.txt"_s), "\"{\",1,\"\",\"\",#FALSE#\r\n");
        writeBytes(m_folder.filePath(u"nesting/Beta.txt"_s),
                   "\"begin\",1,\"\",\"\",#TRUE#\r\n\"end\",-1,\"\",\"\",#TRUE#\r\n");
    }

    void init()
    {
        // QDir::System also lists links whose target is gone. Folders are not listed, which is why
        // a test that puts a folder in place of the contents file removes it itself.
        for (const QString &file : QDir(m_folder.path()).entryList(QDir::Files | QDir::System))
            QVERIFY(QDir(m_folder.path()).remove(file));
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // Called after a failed test as well, so the program has ended before the next init() deletes
    // its files.
    void cleanup() { m_main.reset(); }

    void everyWindowComesBackWithWhatItHeld()
    {
        // Collects the messages the input brings, so that they can be counted and do not stop the
        // test.
        MessageCatcher typing;
        // A key without a tool ends the whole run by qFatal, with the key named; returning null
        // would crash on the next line without saying why.
        auto open = [this](const char *key) {
            ToolWindow *w = m_main->OpenTool(QLatin1String(key));
            if (!w)
                qFatal("no tool %s", key);
            return w;
        };

        ToolWindow *upper = open("text-upper");
        // Quotes, a comma and a line break are in the text on purpose: the contents file is itself
        // made of lines with commas, such as "txtFrom,7,private", so a reader splitting in the
        // wrong place would lose part of it.
        typeLines(child<QPlainTextEdit>(upper, u"txtFrom"_s), {u"Hello, \"world\""_s, u"second line"_s});

        ToolWindow *breaks = open("prog-break");
        typeLines(child<QPlainTextEdit>(breaks, u"txtFrom"_s), {u"one<br>two"_s});
        click(child<QCheckBox>(breaks, u"chkReverse"_s));

        // Over the input limit: the message comes while the text is typed.
        ToolWindow *ascii = open("prog-ascii");
        // Pasted in one go, the 10001 characters count as one change and bring exactly one
        // message.
        QGuiApplication::clipboard()->setText(QString(10001, u'k'));
        child<QPlainTextEdit>(ascii, u"txtFrom"_s)->setFocus();
        QTest::keyClick(child<QPlainTextEdit>(ascii, u"txtFrom"_s), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(typing.seen.size(), 1);

        ToolWindow *replace = open("text-replace");
        typeLines(child<QPlainTextEdit>(replace, u"txtFrom"_s), {u"one, two"_s, u"three"_s});
        WindowTesting::typeInto(child(replace, u"txtFind"_s), u","_s);
        WindowTesting::typeInto(child(replace, u"txtReplace"_s), u" and"_s);

        ToolWindow *counter = open("text-occurence");
        // "aa" stands in "aaaa" at 0, 1 and 2. Two clicks are made here and a third after the
        // restarts, which must find the match at 2; a search begun anew would find the one at 0.
        typeLines(child<QPlainTextEdit>(counter, u"txtFrom"_s), {u"aaaa"_s});
        WindowTesting::typeInto(child(counter, u"txtFind"_s), u"aa"_s);
        click(child<QToolButton>(counter, u"cmdShow"_s));
        click(child<QToolButton>(counter, u"cmdShow"_s));

        ToolWindow *nesting = open("prog-nesting");
        // The list is filled some time after the window has opened; picking before both nesting
        // files are in it would fail.
        QTRY_COMPARE(child<QComboBox>(nesting, u"cmbNesting"_s)->count(), 2);
        pick(child<QComboBox>(nesting, u"cmbNesting"_s), 1);
        typeLines(child<QPlainTextEdit>(nesting, u"txtFrom"_s), {u"begin x end"_s});

        ToolWindow *temperature = open("unit-temperature");
        WindowTesting::typeInto(child(temperature, u"txtFrom"_s), u"212"_s);
        pick(child<QComboBox>(temperature, u"cmbUnitTo"_s), 2);

        ToolWindow *distance = open("sci-distance");
        click(child<QCheckBox>(distance, u"chkFullList"_s));
        pick(child<QComboBox>(distance, u"cmbUnitFrom"_s), 3);
        WindowTesting::typeInto(child(distance, u"txtFrom"_s), u"5"_s);

        ToolWindow *polar = open("math-polar");
        pick(child<QComboBox>(polar, u"cmbType"_s), 1);
        click(child<QLabel>(polar, u"lblAngle"_s));
        // The boxes get different numbers, 3 for txtV(0) up to 6 for txtV(3), so values put back
        // into the wrong box would be noticed. Read-only ones take no typing and are passed over.
        for (int i = 0; i < 4; ++i) {
            QLineEdit *box = child(polar, QStringLiteral("txtV(%1)").arg(i));
            if (!box->isReadOnly())
                WindowTesting::typeInto(box, QString::number(i + 3));
        }

        ToolWindow *lcm = open("math-lcm");
        WindowTesting::typeInto(child(lcm, u"txtFirst"_s), u"12"_s);
        WindowTesting::typeInto(child(lcm, u"txtSecond"_s), u"18"_s);
        WindowTesting::typeInto(child(open("math-prime"), u"txtNumber"_s), u"360"_s);
        WindowTesting::typeInto(child(open("math-happy"), u"txtFirst"_s), u"19"_s);

        ToolWindow *bases = open("math-bases");
        WindowTesting::typeInto(child(bases, u"txtFrom"_s), u"ff"_s);
        pick(child<QComboBox>(bases, u"cmbUnitFrom"_s), 14);
        pick(child<QComboBox>(bases, u"cmbUnitTo"_s), 0);

        ToolWindow *binary = open("prog-binary");
        click(child<QPushButton>(binary, u"cmdNot(0)"_s));
        click(child<QPushButton>(binary, u"cmdSL(1)"_s)); // Y stays 0
        click(child<QPushButton>(binary, u"cmdSRC(0)"_s));
        click(child<QPushButton>(binary, u"cmdAdd"_s));

        ToolWindow *keys = open("prog-keycodes");
        child(keys, u"txtKeyCode"_s)->setFocus();
        // Sent to the main window's handle and not to the box, so the key takes the way of a real
        // one through focus. 81 is the code of capital Q; small q would be 113.
        QTest::keyClick(m_main->windowHandle(), 'q', Qt::ShiftModifier);
        QCOMPARE(child(keys, u"txtKeyCode"_s)->text(), u"81"_s);

        WindowTesting::typeInto(child(open("cal-weekday"), u"txtDate"_s), u"15 March 2024"_s);
        ToolWindow *until = open("cal-timeuntil");
        // A date far ahead, so that the countdown is still running when its timer is checked at
        // the end.
        WindowTesting::typeInto(child(until, u"txtDate"_s), u"1 January 2100"_s);
        ToolWindow *between = open("cal-timebetween");
        WindowTesting::typeInto(child(between, u"txtDate1"_s), u"1 March 2024"_s);
        WindowTesting::typeInto(child(between, u"txtDate2"_s), u"15 March 2024 12:30"_s);

        // Left untouched, so that a window without any input goes through the save as well.
        open("misc-list");

        // The colour last: bringing it to the front again starts it at "Black".
        ToolWindow *colors = open("prog-color");
        auto *grid = child<QWidget>(colors, u"pctColors"_s);
        // With a thirteenth of the width and an eleventh of the height as one cell, the point lies
        // 3 pixels inside the third column and second row. A grid of 260 by 220 would be pressed
        // at (43, 23).
        QTest::mousePress(grid, Qt::LeftButton, {},
                          QPoint(2 * grid->width() / 13 + 3, grid->height() / 11 + 3));
        QCOMPARE(child(colors, u"txtColorName"_s)->text(), u"Cyan"_s);
        auto *tabs = child<QTabWidget>(colors, u"tab"_s);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        QCOMPARE(tabs->currentIndex(), 2);

        // Work still queued by the last clicks has to be done before the state is noted, or before
        // and after would differ for no fault of the saving.
        QCoreApplication::processEvents();
        QList<QStringList> before;
        QList<int> types;
        for (ToolWindow *w : windows()) {
            before << seenIn(w);
            types << w->GetWindowType();
        }
        // Typing has brought messages of its own, so the save is measured against the count just
        // before it and not against zero.
        const qsizetype messagesWhileTyping = typing.seen.size();
        save();
        QCOMPARE(typing.seen.size(), messagesWhileTyping); // saved without a word

        // Saved again at once, before the windows that fill themselves on
        // their first activation (nesting list, mode, colour) have seen one,
        // they still give what they took back.
        MessageCatcher restarting;
        ErrorOutput errors;
        restart();
        save();
        restart();
        QList<int> typesAfter;
        for (ToolWindow *w : windows())
            typesAfter << w->GetWindowType();
        // Same windows in the same order. The comparison by index below and the lookups through
        // types.indexOf() rest on this.
        QCOMPARE(typesAfter, types);
        QVERIFY(m_main->Setup()->ContentsProblem().isEmpty());

        const QList<QStringList> after = goThroughTheWindows();
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i], before[i]);
        // Read only after the walk through the windows, so a warning printed when one of them
        // comes to the front counts too.
        QCOMPARE(errors.Text(), QByteArray());
        // Taken back, the text over the limit shows its result without the
        // message the typing had already brought.
        QCOMPARE(restarting.seen.size(), 0);

        // The countdown counts on; find-next goes on from where it was.
        QVERIFY(windows()[types.indexOf(31)]->findChild<QTimer *>(u"tmr"_s)->isActive());
        ToolWindow *counted = windows()[types.indexOf(4)];
        click(child<QToolButton>(counted, u"cmdShow"_s));
        const QTextCursor found = child<QPlainTextEdit>(counted, u"txtFrom"_s)->textCursor();
        // The third match, at 2 to 4: the two clicks before the save had used up those at 0 and 1.
        QCOMPARE(found.selectionStart(), 2);
        QCOMPARE(found.selectionEnd(), 4);
    }

    // "Reload layout" gives the windows what was saved, not what they held
    // since.
    void reloadGivesBackWhatWasSaved()
    {
        ToolWindow *temperature = m_main->OpenTool(u"unit-temperature"_s);
        WindowTesting::typeInto(child(temperature, u"txtFrom"_s), u"212"_s);
        const QStringList saved = seenIn(temperature);
        // Makes sure there is a result to lose: 212 is converted to 100, while the 32 typed later
        // gives 0. A window that kept its newer text would therefore differ.
        QVERIFY(saved.contains(u"txtTo = 100"_s));
        save();
        WindowTesting::typeInto(child(temperature, u"txtFrom"_s), u"32"_s);
        m_main->findChild<QAction *>(u"mnuLayoutReload"_s)->trigger();
        // The reload replaces the open window and does not add a second one. The old pointer is
        // not used from here on.
        QCOMPARE(windows().size(), 1);
        QCOMPARE(seenIn(windows().first()), saved);
    }

    // Three windows with something in them, saved; what the same windows
    // show when freshly opened.
    QList<QStringList> saveThreeWindows()
    {
        // Noted before anything is typed, in the order upper, speed, replace, which is the order
        // the caller compares in.
        QList<QStringList> fresh;
        ToolWindow *upper = m_main->OpenTool(u"text-upper"_s);
        ToolWindow *speed = m_main->OpenTool(u"sci-speed"_s);
        ToolWindow *replace = m_main->OpenTool(u"text-replace"_s);
        for (ToolWindow *w : {upper, speed, replace})
            fresh << seenIn(w);
        typeLines(child<QPlainTextEdit>(upper, u"txtFrom"_s), {u"abc"_s});
        WindowTesting::typeInto(child(speed, u"txtFrom"_s), u"88"_s);
        WindowTesting::typeInto(child(replace, u"txtFind"_s), u"b"_s);
        save();
        return fresh;
    }

    void aContentsFileThatIsNotTheLayoutsOwnOpensTheWindowsEmpty_data()
    {
        QTest::addColumn<QString>("damage");
        // The start of the reason; more may follow it in the message, such as the place of the
        // damage.
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << "missing" << "No such file or directory";
        QTest::newRow("cut short") << "cut" << "it is damaged at character";
        QTest::newRow("a character changed in a text")
            << "text" << "it is damaged: its check sum does not match";
        QTest::newRow("a later format") << "format" << "it was written in format 2";
        QTest::newRow("the layout rewritten since, as an older version would")
            << "moved" << "it belongs to another layout";
        QTest::newRow("from a layout with fewer windows") << "fewer" << "it belongs to another layout";
        QTest::newRow("from a layout with more windows") << "more" << "it belongs to another layout";
        QTest::newRow("a folder") << "folder" << "Is a directory";
        QTest::newRow("a link to the right file") << "link" << "A symbolic link";
        QTest::newRow("far too large") << "huge" << "File too large";
    }

    void aContentsFileThatIsNotTheLayoutsOwnOpensTheWindowsEmpty()
    {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        const QList<QStringList> fresh = saveThreeWindows();
        // The good files are kept in memory, as most cases write a changed copy of one of them
        // back.
        QByteArray contents = readBytes(m_contentsPath);
        QVERIFY(contents.startsWith("KXS,1\r\n"));
        const QByteArray layout = readBytes(m_layoutPath);
        if (damage == "missing")
            QVERIFY(QFile::remove(m_contentsPath));
        // Ends the file after the "a" of "abc", in the middle of a text whose stated length is 3.
        if (damage == "cut")
            writeBytes(m_contentsPath, contents.left(contents.indexOf("abc") + 1));
        // As long as before, so lengths and lines still add up and the check sum alone can tell.
        if (damage == "text")
            writeBytes(m_contentsPath, contents.replace("abc", "ab\r"));
        if (damage == "format")
            writeBytes(m_contentsPath, contents.replace("KXS,1", "KXS,2"));
        // Puts a 1 before the number that follows, so a position of 120 becomes 1120. The layout
        // can still be read, but it is no longer the one the contents were saved with.
        if (damage == "moved")
            writeBytes(m_layoutPath, QByteArray(layout).replace("\r\n0,", "\r\n0,1"));
        // For "fewer" the fourth window is saved and the old contents of three are put back beside
        // the layout of four. For "more" the contents of four are kept and the old layout of three
        // is put back.
        if (damage == "fewer" || damage == "more") {
            // The contents of a save with one window less (or more) than the
            // layout file beside them.
            m_main->OpenTool(u"math-happy"_s);
            if (damage == "more")
                save();
            const QByteArray other = readBytes(m_contentsPath);
            if (damage == "fewer")
                save();
            else
                writeBytes(m_layoutPath, layout);
            writeBytes(m_contentsPath, damage == "fewer" ? contents : other);
        }
        if (damage == "folder") {
            QVERIFY(QFile::remove(m_contentsPath));
            QVERIFY(QDir().mkdir(m_contentsPath));
        }
        if (damage == "link") {
            // The file behind the link is the right one, unchanged; that the path is a link is
            // reason enough to refuse it.
            QVERIFY(QFile::rename(m_contentsPath, m_contentsPath + u".real"_s));
            QVERIFY(QFile::link(m_contentsPath + u".real"_s, m_contentsPath));
        }
        if (damage == "huge") {
            QFile big(m_contentsPath);
            // Append keeps the good contents at the start of the file, so its size, one byte over
            // the limit, is what must be refused.
            QVERIFY(big.open(QIODevice::Append));
            QVERIFY(big.resize(ContentsFile::MaxBytes + 1)); // sparse: costs no disk space
        }

        MessageCatcher restarting;
        ErrorOutput errors;
        restart();
        const QByteArray said = errors.Text();
        // One line in all: the problem is reported once, not once for each window.
        QCOMPARE(said.count('\n'), 1);
        const QString expected =
            u"kestrix: The windows open empty: "_s + m_contentsPath + u": "_s + problem;
        QVERIFY2(QString::fromLocal8Bit(said).startsWith(expected), said.constData());
        // The same message without the leading "kestrix: ", which is 9 characters long.
        QVERIFY(m_main->Setup()->ContentsProblem().startsWith(expected.mid(9)));
        QCOMPARE(restarting.seen.size(), 0);

        const QList<QStringList> after = goThroughTheWindows();
        // In the "fewer" case the layout still names the fourth window, math-happy, so it opens
        // too. It comes last and has no noted state to compare with.
        QCOMPARE(after.size(), damage == "fewer" ? 4 : 3);
        for (qsizetype i = 0; i < 3; ++i)
            QCOMPARE(after[i], fresh[i]);
        // init() would not remove a folder, and the next test needs the path free.
        if (damage == "folder")
            QDir().rmdir(m_contentsPath);
    }

    // The contents file holds what the user typed: it is the owner's alone,
    // also where it replaces an older one that others could read, and it
    // stands beside the layout file, which is what it was before.
    void theContentsFileIsTheOwnersAloneBesideAnUnchangedLayoutFile()
    {
        writeBytes(m_contentsPath, "old");
        // Readable by others before the save, so that a file merely overwritten would keep these
        // rights and fail the check below.
        QCOMPARE(::chmod(QFile::encodeName(m_contentsPath).constData(), 0644), 0);
        ToolWindow *upper = m_main->OpenTool(u"text-upper"_s);
        // The layout file counts 15 units to a pixel: 8 becomes 120, 367 becomes 5505 and 279
        // becomes 4185, the numbers expected in it below. Both sizes divide without a remainder.
        upper->SubWindow()->setGeometry(8, 8, 5505 / 15, 4185 / 15);
        typeLines(child<QPlainTextEdit>(upper, u"txtFrom"_s), {u"private"_s});
        // The design width of the sidebar, not the one that fits this font.
        m_main->SetSidebarWidth(2460);
        MessageCatcher catcher;
        save();
        QCOMPARE(catcher.seen.size(), 0);
        QCOMPARE(readBytes(m_layoutPath), QByteArray("1\r\n0,120,120,5505,4185,\"\"\r\n2460\r\n"));
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(m_contentsPath).constData(), &info), 0);
        // The mask drops the file type and keeps the set-id and sticky bits, so the rights must be
        // exactly read and write for the owner.
        QCOMPARE(int(info.st_mode & 07777), 0600);
        // The 7 is the length of "private".
        QVERIFY(readBytes(m_contentsPath).contains("txtFrom,7,private\r\n"));
        // The folder holds these two files and no visible leftover of the saving. The listing is
        // sorted by name, so .kxl comes before .kxs.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files),
                 QStringList({QFileInfo(m_layoutPath).fileName(), QFileInfo(m_contentsPath).fileName()}));
    }

    // The layout is saved all the same; the user learns that the contents
    // were not, and where and why. A link is not written through: the file
    // it names, wherever it is, stays as it was.
    void aContentsFileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << "folder" << "Is a directory";
        QTest::newRow("a link to a file elsewhere") << "link" << "A symbolic link";
    }

    void aContentsFileThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        // Outside the program folder, so a save that followed the link would change a file that is
        // not the program's.
        const QString elsewhere = m_dataHome.filePath(u"elsewhere.txt"_s);
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(m_contentsPath));
        } else {
            writeBytes(elsewhere, "theirs");
            QVERIFY(QFile::link(elsewhere, m_contentsPath));
        }
        m_main->OpenTool(u"text-upper"_s);
        MessageCatcher catcher;
        save();
        // Removed before the checks, since a failing one leaves the function and the folder would
        // then stand in the way of the next test.
        if (kind == "folder")
            QDir().rmdir(m_contentsPath);
        else
            QCOMPARE(readBytes(elsewhere), QByteArray("theirs"));
        QCOMPARE(readBytes(m_layoutPath).left(3), QByteArray("1\r\n"));
        // A single warning, although the layout itself was saved; its text has to match in full,
        // with the path and the system's reason.
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].text, u"The windows' contents were not saved.\n\n"_s
                                           + m_contentsPath + u": "_s + why);
    }
};

// The class is declared with Q_OBJECT in a source file and not in a header, so its moc output has
// to be included here, after the class.
KESTRIX_TEST_MAIN(WindowContentsTest);
#include "tst_windowcontents.moc"
