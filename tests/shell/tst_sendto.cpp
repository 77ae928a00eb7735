// Sending a result on to another tool through the real main window: the
// "Send to" button beside each copy button and its menu, the same menu in the
// result box's context menu, and Ctrl+Shift+Enter.
#include "catalogue.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "openwindows.h"
#include "programfolder.h"
#include "sendto.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "tooltype.h"
#include "toolwindow.h"
#include "windowtesting.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using WindowTesting::child;

namespace {

// Opens a menu with `open` and, once it is up, notes its entries ("-" for a
// separator) and clicks the entry `path` names; "Send to/Reverse" clicks
// "Send to" and then "Reverse" in its submenu. An empty path closes it.
QStringList pickFromMenu(const std::function<void()> &open, const QString &path)
{
    // Entries of the menu handled last, because the list is cleared for each new menu. For "Send
    // to/Reverse" the caller therefore gets the entries of the submenu, not those of the menu
    // around it.
    QStringList seen;
    QStringList steps = path.isEmpty() ? QStringList() : path.split(u'/');
    // The menu already dealt with. The timer fires again and again while a menu is up, and without
    // this the same menu would be taken for the next step of the path.
    QMenu *last = nullptr;
    QTimer timer;
    // An interval of 0 fires on each pass of the event loop, including a loop that runs inside
    // open(). The menu has to be handled there, because the timer is stopped as soon as open()
    // returns.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // Between a click and its menu showing there may be no popup yet, or still the previous
        // one. Returning leaves the timer running, so the next pass looks again.
        if (!menu || !menu->isVisible() || menu == last)
            return;
        last = menu;
        seen.clear();
        for (QAction *action : menu->actions())
            seen << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // With an empty path the entries have been noted by now. Closing the menu lets open()
        // return without any action being triggered.
        if (steps.isEmpty()) {
            timer.stop();
            menu->close();
            return;
        }
        // Takes one step per menu: "Send to/Reverse" uses "Send to" on the first menu, and the
        // popup found on a later pass is searched for "Reverse".
        const QString step = steps.takeFirst();
        for (QAction *action : menu->actions()) {
            if (action->text() == step) {
                // The last step stops the timer before the click, since the click may open windows
                // and run events in which a further tick has no menu to expect. After an earlier
                // step the timer must keep going, to find the submenu.
                if (steps.isEmpty())
                    timer.stop();
                // actionGeometry() is in the menu's own coordinates, which is what mouseClick()
                // expects. The function returns straight after, so neither the menu nor its
                // actions are touched once the click has taken effect.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // No entry has the wanted text. The menu is closed so that open() is not left waiting; the
        // caller still gets the entries seen, and its later checks fail on the window that did not
        // open.
        timer.stop();
        menu->close();
    });
    timer.start();
    open();
    // Reached with the timer still running if no menu came up, or if a submenu did not. In the
    // first case the returned list is empty.
    timer.stop();
    return seen;
}

} // namespace

// Drives the real main window by mouse and keyboard: a test opens a tool, gives it input, sends
// the result on and then looks at the window opened last. Widgets are found by object name, so
// renaming one in a tool window breaks the lookups here. The temporary folder and the registered
// tools are shared by the whole run, while the main window is made anew for each test, which is
// what lets the tests count open windows from zero.
class SendToTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Declared after m_folder and so destroyed before it, although cleanup() has normally emptied
    // it by then.
    std::unique_ptr<MainWindow> m_main;

    // Goes from the type to its number, to the catalogue entry, to the tree key, and opens the
    // tool the way the main window does for that key. The type must be one the catalogue holds.
    // Returns null if the window does not open or is not exposed within Qt Test's waiting time.
    ToolWindow *open(ToolType type)
    {
        ToolWindow *window = m_main->OpenTool(
            QString::fromLatin1(Catalogue::ToolOf(TypeNumber(type))->treeKey));
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    // Relies on Windows() listing the windows in the order they were opened. At least one must be
    // open, as last() may not be called on an empty list.
    ToolWindow *lastOpened() const { return m_main->OpenToolWindows().Windows().last(); }
    int openCount() const { return int(m_main->OpenToolWindows().Count()); }

private slots:
    // Runs once, before the first test. The default locale is fixed because expected texts such as
    // "37.77778" and "10,000 characters" depend on its separators, whatever the machine is set to.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        ProgramFolder::SetPath(m_folder.path());
        ToolAreas::RegisterAll();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Qt Test calls this before each test function, so no test sees windows left over from
    // another.
    void init()
    {
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // Called after a failed test too, so a check that returns early still leaves nothing open for
    // the next one.
    void cleanup() { m_main.reset(); }

    void upperCaseIntoReverse()
    {
        ToolWindow *upper = open(ToolType::UpperCase);
        QTest::keyClicks(child<QPlainTextEdit>(upper, "txtFrom"), QStringLiteral("Hello"));
        auto *sendTo = child<QToolButton>(upper, "cmdSendTo");
        QCOMPARE(sendTo->toolTip(), QStringLiteral("Send to another tool"));
        QCOMPARE(sendTo->accessibleName(), QStringLiteral("Send result to another tool"));
        const QStringList menu =
            pickFromMenu([&] { QTest::mouseClick(sendTo, Qt::LeftButton); }, QStringLiteral("Reverse"));
        // Text tools only: a word is no value. The window's own tool is left out.
        QCOMPARE(menu.mid(0, 3), (QStringList{"Lower Case", "Reverse", "Statistics"}));
        QVERIFY(!menu.contains(QStringLiteral("Upper Case")));

        QCOMPARE(openCount(), 2);
        ToolWindow *reverse = lastOpened();
        QCOMPARE(reverse->GetWindowType(), int(ToolType::Reverse));
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), reverse->SubWindow());
        QCOMPARE(child<QPlainTextEdit>(reverse, "txtFrom")->toPlainText(), QStringLiteral("HELLO"));
        // The input is compared at once, but the result is polled for, since it need not be there
        // yet when the window has just opened.
        QTRY_COMPARE(child<QPlainTextEdit>(reverse, "txtTo")->toPlainText(), QStringLiteral("OLLEH"));
    }

    void baseConverterInBase10IntoPrimeFactorization()
    {
        ToolWindow *bases = open(ToolType::BaseConverter);
        auto *target = child<QComboBox>(bases, "cmbUnitTo");
        target->setFocus();
        // Home selects the first entry, Base 2, so the count of Down presses does not depend on
        // which target the tool starts with. Eight steps from 2 lead to 10.
        QTest::keyClick(target, Qt::Key_Home);
        for (int i = 0; i < 8; ++i) // Base 2 ... Base 10
            QTest::keyClick(target, Qt::Key_Down);
        QCOMPARE(target->currentText(), QStringLiteral("Base 10"));
        WindowTesting::typeInto(child(bases, "txtFrom"), QStringLiteral("360"));
        QCOMPARE(child(bases, "txtTo")->text(), QStringLiteral("360"));

        const QStringList menu = pickFromMenu(
            [&] { QTest::mouseClick(child<QToolButton>(bases, "cmdSendTo"), Qt::LeftButton); },
            QStringLiteral("Prime Factorization"));
        // Tools that take the number come first, then a separator, then the text tools. The Base
        // Converter would take 360 as well, but it is the sending window's own tool and is missing
        // from its menu.
        QCOMPARE(menu.mid(0, 4), (QStringList{"Prime Factorization", "Happy Numbers", "-", "Upper Case"}));
        ToolWindow *primes = lastOpened();
        QCOMPARE(primes->GetWindowType(), int(ToolType::PrimeFactorization));
        QCOMPARE(child(primes, "txtNumber")->text(), QStringLiteral("360"));
        // This box lists the distinct primes and the next one their powers: 360 = 8 * 9 * 5, so
        // 2^3 * 3^2 * 5.
        QCOMPARE(child(primes, "txtFactors")->text(), QStringLiteral("2, 3, 5"));
        QCOMPARE(child(primes, "txtFactorization")->text(), QStringLiteral("2^3 * 3^2 * 5"));
    }

    void temperatureIntoUpperCase()
    {
        ToolWindow *temperature = open(ToolType::Temperature);
        WindowTesting::typeInto(child(temperature, "txtFrom"), QStringLiteral("100"));
        // The tool starts out converting Fahrenheit to Celsius: (100 - 32) * 5 / 9 = 37.777...,
        // shown rounded. The rounded text is what must arrive in the other tool.
        QCOMPARE(child(temperature, "txtTo")->text(), QStringLiteral("37.77778"));
        pickFromMenu(
            [&] { QTest::mouseClick(child<QToolButton>(temperature, "cmdSendTo"), Qt::LeftButton); },
            QStringLiteral("Upper Case"));
        ToolWindow *upper = lastOpened();
        QCOMPARE(upper->GetWindowType(), int(ToolType::UpperCase));
        QCOMPARE(child<QPlainTextEdit>(upper, "txtFrom")->toPlainText(), QStringLiteral("37.77778"));
    }

    // From the keyboard alone: Tab from the copy button to its neighbour,
    // Space for its menu, Down and Enter for the first tool.
    void theKeyboardAloneSendsOn()
    {
        ToolWindow *temperature = open(ToolType::Temperature);
        // A value with a whole result, (68 - 32) * 5 / 9 = 20, so that the Base Converter can take
        // it further on.
        WindowTesting::typeInto(child(temperature, "txtFrom"), QStringLiteral("68"));
        QCOMPARE(child(temperature, "txtTo")->text(), QStringLiteral("20"));
        auto *copy = child<QToolButton>(temperature, "cmdCopy");
        copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QToolButton>(temperature, "cmdSendTo"));
        // Shift+Tab has to lead back, which checks the tab order both ways and puts the focus on
        // the copy button again for the run that follows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), copy);

        QStringList seen;
        // Queued before the Space key, because the key press does not come back until the menu is
        // closed; the timer fires in the menu's own event loop. A failed check in here leaves just
        // the lambda, and "seen" then stays empty.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                seen << action->text();
            // A menu opened from the keyboard need not have an entry selected, so Down moves to
            // the first one and Return triggers it.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(copy, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // value(0) gives an empty string for an empty list, so a menu that never came up shows as
        // a failed comparison instead of an access out of range.
        QCOMPARE(seen.value(0), QStringLiteral("Base Converter"));
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::BaseConverter));
        QCOMPARE(child(lastOpened(), "txtFrom")->text(), QStringLiteral("20"));
        // 20 in base 10 is 14 in base 16, as 1 * 16 + 4 = 20; the target base was not touched
        // here.
        QCOMPARE(child(lastOpened(), "txtTo")->text(), QStringLiteral("14"));
    }

    // What is sent is what the copy button copies; the result box's context
    // menu offers the same tools.
    void theResultBoxMenuSendsWhatTheCopyButtonCopies()
    {
        ToolWindow *binary = open(ToolType::BinaryCalculator);
        // X starts at zero, so inverting its sixteen bits gives sixteen ones, a value that is read
        // as base 2.
        QTest::mouseClick(child<QPushButton>(binary, "cmdNot(0)"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(binary, "cmdCopy(0)"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QStringLiteral("1111111111111111"));

        // The empty path notes the button's entries and closes the menu, so nothing is opened by
        // this step.
        const QStringList buttonMenu = pickFromMenu(
            [&] { QTest::mouseClick(child<QToolButton>(binary, "cmdSendTo(0)"), Qt::LeftButton); }, {});
        QLineEdit *x = child(binary, "txtV(0)");
        // A right click, as the window system hands it on (Qt Test's own
        // clicks go straight to the widget, without the context menu event).
        const QStringList contextMenu = pickFromMenu(
            [&] {
                // The event carries the point twice, in the box's coordinates and on the screen;
                // the second is where a context menu is normally placed.
                const QPoint at = x->rect().center();
                QContextMenuEvent click(QContextMenuEvent::Mouse, at, x->mapToGlobal(at));
                QApplication::sendEvent(x, &click);
            },
            QStringLiteral("Send to/Base Converter: base 2 to base 10"));
        // The outer context menu has entries of its own, but pickFromMenu() returns those of the
        // "Send to" submenu, so the two lists can be compared whole.
        QCOMPARE(contextMenu, buttonMenu);
        QCOMPARE(buttonMenu.value(0), QStringLiteral("Base Converter: base 2 to base 10"));

        ToolWindow *bases = lastOpened();
        QCOMPARE(bases->GetWindowType(), int(ToolType::BaseConverter));
        QCOMPARE(child(bases, "txtFrom")->text(), copied);
    }

    void ctrlShiftEnterSendsTheMainResultToTheFirstTool()
    {
        ToolWindow *upper = open(ToolType::UpperCase);
        auto *input = child<QPlainTextEdit>(upper, "txtFrom");
        QTest::keyClicks(input, QStringLiteral("abc"));
        // Return on the main keyboard here, Enter on the keypad further down: Qt reports them as
        // two different keys, and both have to work.
        QTest::keyClick(input, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(openCount(), 2);
        // Upper Case itself is left out of its own offers, which makes Lower Case the first tool.
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::LowerCase));
        QCOMPARE(child<QPlainTextEdit>(lastOpened(), "txtFrom")->toPlainText(), QStringLiteral("ABC"));

        // The binary calculator's main result is R, whichever box has the
        // keyboard: X, Y and R each hold a value of their own.
        ToolWindow *binary = open(ToolType::BinaryCalculator);
        QTest::mouseClick(child<QPushButton>(binary, "cmdNot(0)"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(binary, "cmdNot(1)"), Qt::LeftButton);
        // Shifting Y right by one turns sixteen ones into a zero and fifteen ones. XOR with X,
        // still all ones, then leaves just the top bit set, so the three boxes differ and the text
        // that arrives tells which one was sent.
        QTest::mouseClick(child<QPushButton>(binary, "cmdSR(1)"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(binary, "cmdXOR"), Qt::LeftButton);
        QCOMPARE(child(binary, "txtV(0)")->text(), QStringLiteral("1111111111111111"));
        QCOMPARE(child(binary, "txtV(1)")->text(), QStringLiteral("0111111111111111"));
        QCOMPARE(child(binary, "txtResult")->text(), QStringLiteral("1000000000000000"));
        // Puts the focus in X on purpose: if the focused box were sent, sixteen ones would arrive
        // instead of R.
        child(binary, "txtV(0)")->setFocus();
        QTest::keyClick(child(binary, "txtV(0)"), Qt::Key_Enter,
                        Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::BaseConverter));
        QCOMPARE(child(lastOpened(), "txtFrom")->text(), QStringLiteral("1000000000000000"));

        // Nothing to send, nothing opens.
        const int before = openCount();
        ToolWindow *primes = open(ToolType::PrimeFactorization);
        QTest::keyClick(child(primes, "txtNumber"), Qt::Key_Return,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // The one extra window is the Prime Factorization tool opened just above; its result is
        // empty, so the keys add no other.
        QCOMPARE(openCount(), before + 1);
    }

    // A megabyte goes whole; a tool with an input limit takes what a paste
    // into it would.
    void longResultsAreSentWhole()
    {
        // Collects the messages shown during the test, so that the truncation notice can be
        // checked at the end.
        MessageCatcher messages;
        QString big;
        // Adds whole lines of 53 characters until 1,048,576 is reached, which takes 19,785 lines
        // or 1,048,605 characters.
        while (big.size() < (1 << 20))
            big += QStringLiteral("a line of lower-case text, one of many in a megabyte\n");
        ToolWindow *upper = open(ToolType::UpperCase);
        child<QPlainTextEdit>(upper, "txtFrom")->setPlainText(big);
        pickFromMenu(
            [&] { QTest::mouseClick(child<QToolButton>(upper, "cmdSendTo"), Qt::LeftButton); },
            QStringLiteral("Lower Case"));
        QCOMPARE(child<QPlainTextEdit>(lastOpened(), "txtFrom")->toPlainText().size(), big.size());
        // The text was all lower case to begin with, so Upper Case followed by Lower Case has to
        // give back exactly the same megabyte.
        QTRY_COMPARE(child<QPlainTextEdit>(lastOpened(), "txtTo")->toPlainText(), big);

        // 10,002 characters, two over the limit of the receiving tool. The different letters at
        // the end show which part is dropped.
        const QString over = QString(10000, u'x') + QStringLiteral("yz");
        child<QPlainTextEdit>(upper, "txtFrom")->setPlainText(over);
        pickFromMenu(
            [&] { QTest::mouseClick(child<QToolButton>(upper, "cmdSendTo"), Qt::LeftButton); },
            QStringLiteral("Reverse"));
        ToolWindow *reverse = lastOpened();
        QCOMPARE(child<QPlainTextEdit>(reverse, "txtFrom")->toPlainText(), over.toUpper());
        // The input box keeps all 10,002 characters, but the result is made from the first 10,000.
        // Were the cut made after reversing, the result would begin with "ZY".
        QTRY_COMPARE(child<QPlainTextEdit>(reverse, "txtTo")->toPlainText(), QString(10000, u'X'));
        QVERIFY(!messages.seen.isEmpty());
        QCOMPARE(messages.seen.first().text,
                 QStringLiteral("Text will be truncated to 10,000 characters."));
    }

    void neighboursAreNamedAfterTheirCopyButtons()
    {
        // An index in brackets is kept, a name with another ending gets "SendTo" after its "cmd",
        // and a name without "cmd" is appended whole to "cmdSendTo".
        QCOMPARE(SendTo::NeighbourName(QStringLiteral("cmdCopy")), QStringLiteral("cmdSendTo"));
        QCOMPARE(SendTo::NeighbourName(QStringLiteral("cmdCopy(1)")), QStringLiteral("cmdSendTo(1)"));
        QCOMPARE(SendTo::NeighbourName(QStringLiteral("cmdResult")), QStringLiteral("cmdSendToResult"));
        QCOMPARE(SendTo::NeighbourName(QStringLiteral("Command1")), QStringLiteral("cmdSendToCommand1"));
    }

    // Every copy button of every tool window has its neighbour, within the
    // window and clear of every other control but its own result box.
    void everyCopyButtonHasItsSendTo()
    {
        MessageCatcher messages; // the nesting tool finds no definitions here
        for (int type = Catalogue::FirstWindowType; type <= Catalogue::LastWindowType; ++type) {
            if (type == TypeNumber(ToolType::SuggestATool) || type == TypeNumber(ToolType::NestingTool)
                || type == TypeNumber(ToolType::Checklists))
                continue;
            ToolWindow *window = open(ToolType(type));
            QVERIFY(window);
            if (auto *tabs = window->findChild<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i) {
                    // Brings the page to the front and runs the pending events, since a page that
                    // has not been shown may not have its final layout yet.
                    tabs->setCurrentIndex(i);
                    QTest::qWait(0);
                }
            for (QToolButton *copy : window->findChildren<QToolButton *>()) {
                // Copy buttons are told by their tool tip, because their object names vary, as
                // "cmdResult" and "Command1" do. isVisibleTo() asks whether the button would show
                // along with the window.
                if (copy->toolTip() != QLatin1String("Copy") || !copy->isVisibleTo(window))
                    continue;
                auto *sendTo =
                    window->findChild<SendToButton *>(SendTo::NeighbourName(copy->objectName()));
                QVERIFY2(sendTo, qPrintable(window->objectName() + u' ' + copy->objectName()));
                QVERIFY(sendTo->isVisibleTo(window));
                // The button may sit in a frame or on a tab page, so its corner is mapped to the
                // window before asking whether it lies inside.
                const QRect placed(sendTo->mapTo(window, QPoint()), sendTo->size());
                QVERIFY2(window->rect().contains(placed), qPrintable(sendTo->objectName()));
                for (QWidget *other : sendTo->parentWidget()->findChildren<QWidget *>(
                         Qt::FindDirectChildrenOnly)) {
                    // Its own result box it may touch, as the copy button does;
                    // labels stand in boxes larger than their text.
                    if (other == sendTo || other == sendTo->ResultBox() || !other->isVisibleTo(window)
                        || qobject_cast<QLabel *>(other))
                        continue;
                    // geometry() is relative to the parent, so the two rectangles can be compared
                    // directly because the loop goes through direct children of the same parent.
                    QVERIFY2(!other->geometry().intersects(sendTo->geometry()),
                             qPrintable(window->objectName() + u' ' + sendTo->objectName() + u' ' + other->objectName()));
                }
            }
        }
    }
};

// The class is defined in this source file, so its moc output has to be included below; without it
// the code behind Q_OBJECT would be missing.
KESTRIX_TEST_MAIN(SendToTest);
#include "tst_sendto.moc"
