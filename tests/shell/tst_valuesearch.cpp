// Values typed or pasted into the tool search find their tool, through the
// real main window and real tool windows: Ctrl+K, the value, Enter, and the
// fields of the window that opened; the clipboard's offer, the recent tools
// and Esc.
#include "mainwindow.h"
#include "messagecatcher.h"
#include "openwindows.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolofferlist.h"
#include "tooltype.h"
#include "toolwindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

namespace {

// What a control shows: its text, its selected entry, its tick, its page.
QString shown(QWidget *control)
{
    // The kinds of control are tried in turn. QLineEdit, QComboBox and the others do not derive
    // from one another, so at most one of the casts succeeds.
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    if (auto *area = qobject_cast<QPlainTextEdit *>(control))
        return area->toPlainText();
    // A tick is given as a word so that a row can state it in the same "name=value" form as a
    // text.
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
    if (auto *tabs = qobject_cast<QTabWidget *>(control))
        return tabs->tabText(tabs->currentIndex());
    // No row expects a question mark, so a control of another kind makes the comparison fail
    // instead of passing unnoticed.
    return QStringLiteral("?");
}

// The texts of the list from top to bottom. A hidden list counts as empty even if it still holds
// items, because the user sees none of them.
QStringList lines(const QListWidget *list)
{
    QStringList out;
    if (list->isHidden())
        return out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Looks at the two levels of the tree, branches and the leaves under them. Hiding a branch does
// not set the hidden flag of its children, so a leaf counts only if its branch is shown as well.
bool anyLeafShown(QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *branch = tree->topLevelItem(i);
        for (int j = 0; j < branch->childCount(); ++j)
            if (!branch->isHidden() && !branch->child(j)->isHidden())
                return true;
    }
    return false;
}

} // namespace

// The program folder and the tools are set up once, and then each test, or each row of one, gets a
// main window of its own from init(), which cleanup() destroys. A test presses Ctrl+K, sends keys
// to the search box, reads the offers as lines of text and looks at the tool window opened last.
// The folder is shared by the whole run, so a window started later finds the same folder as the
// one before.
class ValueSearchTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Owns the main window under test. The helpers below ask it anew at each call, so they stay
    // right after a test has replaced it.
    std::unique_ptr<MainWindow> m_main;

    QLineEdit *box() const { return m_main->ToolFilter(); }
    // The list is found by its object name, so a renamed list gives null here.
    QListWidget *offers() const { return m_main->findChild<QListWidget *>("lstToolOffers"); }
    int openCount() const { return int(m_main->OpenToolWindows().Count()); }
    // There must be an open window: last() may not be called on an empty list. The tests call this
    // after a step that opens one.
    ToolWindow *lastOpened() const { return m_main->OpenToolWindows().Windows().last(); }

    // Ctrl+K from wherever the keyboard is, as the user presses it.
    void pressCtrlK()
    {
        // There is no focus widget while no window of the program is active. The key then goes to
        // the main window.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_main.get(), Qt::Key_K, Qt::ControlModifier);
        // On failure this returns from the helper alone. The failure is recorded, but the calling
        // test goes on.
        QCOMPARE(QApplication::focusWidget(), box());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Must come before the first main window is started in init(), so that the run works in
        // the temporary folder and not in a real one.
        ProgramFolder::SetPath(m_folder.path());
        ToolAreas::RegisterAll();
        // Dates and numbers read as an American user types them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        // A value left over from an earlier test would be offered as a "Paste:" line and push the
        // expected first line down.
        QGuiApplication::clipboard()->clear();
        m_main = Startup::Start();
        // The tests send keys and ask what is visible, so the window has to be on the screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // Qt Test calls this after a failed test too, so the next one does not start beside an old
    // window.
    void cleanup() { m_main.reset(); }

    void eachValueOpensItsTool_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("windowType");
        QTest::addColumn<QStringList>("fields"); // "object name=what it shows"
        // The typed text is also the name of the row, so it should be different in each. The
        // literals hold arrows and degree signs and are therefore read as UTF-8.
        auto row = [](const char *typed, const char *firstLine, ToolType type,
                      QStringList fields) {
            QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(firstLine)
                                 << int(type) << fields;
        };
        // The decimal form follows from the code: 255 * 65536 + 136 * 256 + 0 = 16746496.
        row("#FF8800", "#FF8800 → HTML Colors", ToolType::HtmlColors,
            {"tab=Components", "txtComponentHex=FF8800", "txtComponentDecimal=16746496"});
        // The line adds the value as it was understood when that differs from what was typed. For
        // the full code above, it adds nothing.
        row("#f80", "#f80 → HTML Colors: FF8800", ToolType::HtmlColors, {"txtComponentHex=FF8800"});
        row("FF8800", "FF8800 → HTML Colors", ToolType::HtmlColors, {"txtComponentHex=FF8800"});
        row("rgb(255, 136, 0)", "rgb(255, 136, 0) → HTML Colors: FF8800", ToolType::HtmlColors,
            {"txtComponentHex=FF8800"});
        // A colour typed by name opens on the page of named colours instead of the components,
        // with the name in its stored spelling.
        row("cornflowerblue", "cornflowerblue → HTML Colors", ToolType::HtmlColors,
            {"tab=Named Colors", "txtColorName=CornflowerBlue", "txtColorHex=6495ED"});
        row("2004-01-03", "2004-01-03 → Day of the week", ToolType::DayOfTheWeek,
            {"txtDate=2004-01-03", "txtResult=Saturday"});
        // The offer shows the date in ISO form so the user can see how it was read, while the
        // tool's field receives the text as typed.
        row("January 3, 2004", "January 3, 2004 → Day of the week: 2004-01-03",
            ToolType::DayOfTheWeek, {"txtDate=January 3, 2004", "txtResult=Saturday"});
        row("1/3/2004 6:00 PM", "1/3/2004 6:00 PM → Day of the week: 2004-01-03 18:00",
            ToolType::DayOfTheWeek, {"txtDate=1/3/2004 6:00 PM", "txtResult=Saturday"});
        // 2004 is a leap year: 28 days to the end of January, 29 in February and 3 in March make
        // 60.
        row("2004-01-03 to 2004-03-03", "2004-01-03 to 2004-03-03 → Time between: 2004-01-03 to 2004-03-03",
            ToolType::TimeBetween,
            {"txtDate1=2004-01-03", "txtDate2=2004-03-03",
             "txtResult=60 days, 0 hours, 0 minutes, and 0 seconds"});
        // A plain decimal number goes to base 16: 1 * 256 + 6 * 16 + 8 = 360, hence 168.
        row("360", "360 → Base Converter", ToolType::BaseConverter,
            {"txtFrom=360", "cmbUnitFrom=Base 10", "cmbUnitTo=Base 16", "txtTo=168"});
        // The prefix chooses the base to convert from and is not typed into the field. The target
        // is then base 10: 16 + 15 = 31.
        row("0x1F", "0x1F → Base Converter: base 16 to base 10", ToolType::BaseConverter,
            {"txtFrom=1F", "cmbUnitFrom=Base 16", "cmbUnitTo=Base 10", "txtTo=31"});
        // The first operand is filled up with zeros to sixteen digits, and the second stays at
        // zero.
        row("0b1011", "0b1011 → Binary Calculator", ToolType::BinaryCalculator,
            {"txtV(0)=0000000000001011", "txtV(1)=0000000000000000"});
        row("12, 18", "12, 18 → Greatest Common Factor", ToolType::GreatestCommonFactor,
            {"txtFirst=12", "txtSecond=18", "txtResult=6"});
        // With no target unit given, kilometers go to miles: 12 / 1.609344 = 7.456454.
        row("12 km", "12 km → Distance: kilometers to miles", ToolType::Distance,
            {"txtFrom=12", "cmbUnitFrom=kilometers", "cmbUnitTo=miles", "txtTo=7.456454"});
        row("12 km in mi", "12 km in mi → Distance: kilometers to miles", ToolType::Distance,
            {"txtFrom=12", "txtTo=7.456454"});
        // (212 - 32) * 5 / 9 = 100. The next row names the target itself and must come to the
        // same.
        row("212 °F", "212 °F → Temperature: fahrenheit to celsius", ToolType::Temperature,
            {"cmbUnitFrom=fahrenheit", "cmbUnitTo=celsius", "txtTo=100"});
        row("212 F to C", "212 F to C → Temperature: fahrenheit to celsius", ToolType::Temperature,
            {"txtTo=100"});
        // Cups are expected with the full list of units ticked: 3 * 236.5882 is about 709.7647
        // milliliters.
        row("3 cups", "3 cups → Cooking: cups to milliliters", ToolType::Cooking,
            {"chkFullList=ticked", "cmbUnitFrom=cups", "cmbUnitTo=milliliters", "txtTo=709.7647"});
        row("90°", "90° → Angles: degrees to radians", ToolType::Angles,
            {"cmbUnitFrom=degrees", "cmbUnitTo=radians", "txtTo=1.570796"});
        row("1.5 rad", "1.5 rad → Angles: radians to degrees", ToolType::Angles, {"txtTo=85.94367"});
        row("60 mph", "60 mph → Speed: miles/hour to kilometers/hour", ToolType::Speed,
            {"txtTo=96.56064"});
        // The comma and blank resemble a pair of numbers such as "12, 18", but the halves are
        // words, so the text goes to a text tool.
        row("hello, world", "hello, world → Upper Case", ToolType::UpperCase,
            {"txtFrom=hello, world", "txtTo=HELLO, WORLD"});
    }

    void eachValueOpensItsTool()
    {
        QFETCH(QString, typed);
        QFETCH(QString, firstLine);
        QFETCH(int, windowType);
        QFETCH(QStringList, fields);

        pressCtrlK();
        QTest::keyClicks(box(), typed);
        // value(0) gives an empty text if there are no offers, so the comparison fails with a
        // message instead of reaching past the end of the list.
        QCOMPARE(lines(offers()).value(0), firstLine);
        QTest::keyClick(box(), Qt::Key_Return);
        // init() has just started this main window, so exactly one tool window may be open, and
        // lastOpened() is the one that Enter opened.
        QCOMPARE(openCount(), 1);
        ToolWindow *opened = lastOpened();
        QCOMPARE(opened->GetWindowType(), windowType);
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), opened->SubWindow());
        for (const QString &field : std::as_const(fields)) {
            // Only the part before the first equals sign is the name. The shown value may hold
            // blanks and commas, so it is not cut up.
            const QString name = field.section(u'=', 0, 0);
            QWidget *control = opened->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // The comparison is repeated for a while, because a tool may fill in its fields after
            // the key press has returned. Comparing name and value together puts the name of the
            // control into the failure message.
            QTRY_COMPARE(name + u'=' + shown(control), field);
        }
    }

    // Names go on finding tools as before; a value that is also part of a
    // name shows both, and Enter takes the value.
    void namesAndValues()
    {
        pressCtrlK();
        QTest::keyClicks(box(), QStringLiteral("temp"));
        // "temp" is part of a tool's name and no value, so there are no offers and Enter opens the
        // tool found by name.
        QVERIFY(lines(offers()).isEmpty());
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::Temperature));

        pressCtrlK();
        QTest::keyClicks(box(), QStringLiteral("tan")); // a colour, and in "Distance"
        QCOMPARE(lines(offers()), QStringList{"tan → HTML Colors"});
        QVERIFY(anyLeafShown(m_main->ToolTree()));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::HtmlColors));
        // The colour's stored name is expected, not the lower-case text that was typed.
        QTRY_COMPARE(lastOpened()->findChild<QLineEdit *>("txtColorName")->text(),
                     QStringLiteral("Tan"));

        // Plain words that name nothing offer nothing, as before.
        pressCtrlK();
        QTest::keyClicks(box(), QStringLiteral("no such tool"));
        QVERIFY(lines(offers()).isEmpty());
        QTest::keyClick(box(), Qt::Key_Return);
        // The two windows are the ones opened earlier in this test. Enter on words that match
        // nothing adds none.
        QCOMPARE(openCount(), 2);
    }

    void downGoesThroughTheOffers()
    {
        pressCtrlK();
        QTest::keyClicks(box(), QStringLiteral("0x1F"));
        // The first Down only moves the keyboard from the box into the list, and the second one
        // moves on to the second offer.
        QTest::keyClick(box(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), offers());
        QTest::keyClick(offers(), Qt::Key_Down);
        QCOMPARE(offers()->currentItem()->text(),
                 QStringLiteral("0x1F → Prime Factorization: 31"));
        // The key is sent to the list, which has the focus now. Sent to the box, it would take the
        // first offer instead of the chosen one.
        QTest::keyClick(offers(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::PrimeFactorization));
        QCOMPARE(lastOpened()->findChild<QLineEdit *>("txtFactors")->text(), QStringLiteral("31"));
    }

    void escapeGivesBackTheTreeAndTakesTheOffersAway()
    {
        QTreeWidget *tree = m_main->ToolTree();
        // Noted before anything is typed, so that the last part of the test can tell whether the
        // tree has gone back to its place.
        const int treeTop = tree->y();
        pressCtrlK();
        QTest::keyClicks(box(), QStringLiteral("12 km"));
        QVERIFY(offers()->isVisible());
        // "12 km" is part of no tool's name, so the filter hides the whole tree while the offers
        // show.
        QVERIFY(!anyLeafShown(tree));
        // The tree makes room for the offers, under them.
        QVERIFY(tree->y() >= offers()->geometry().bottom());

        QTest::keyClick(box(), Qt::Key_Escape);
        QCOMPARE(box()->text(), QString());
        QVERIFY(!offers()->isVisible());
        QCOMPARE(tree->y(), treeTop);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QVERIFY(!tree->topLevelItem(i)->isHidden());
        // After Esc neither the old text nor an old offer may be left for Enter to act on.
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(openCount(), 0);
    }

    void theClipboardsValueComesFirst()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("#FF8800"));
        pressCtrlK();
        // Repeated for a while, because the clipboard's offer need not be there at the moment
        // Ctrl+K returns.
        QTRY_COMPARE(lines(offers()).value(0), QStringLiteral("Paste: #FF8800 → HTML Colors"));
        QCOMPARE(box()->text(), QString()); // nothing typed by itself

        // Typing keeps it first; Enter takes what was typed.
        QTest::keyClicks(box(), QStringLiteral("12 km"));
        // Being first does not make the clipboard's line the one Enter takes: with text in the
        // box, Enter goes to the second line here.
        QCOMPARE(lines(offers()),
                 (QStringList{"Paste: #FF8800 → HTML Colors", "12 km → Distance: kilometers to miles"}));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::Distance));

        // With the box empty, Enter takes the clipboard's value.
        pressCtrlK();
        // One Backspace must leave the box empty. With "12 km" still in it, the Enter below would
        // open the distance tool again.
        QTest::keyClick(box(), Qt::Key_Backspace);
        QTRY_COMPARE(lines(offers()).value(0), QStringLiteral("Paste: #FF8800 → HTML Colors"));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::HtmlColors));
        QTRY_COMPARE(lastOpened()->findChild<QLineEdit *>("txtComponentHex")->text(),
                     QStringLiteral("FF8800"));

        // Text that is no value, and a value beyond the first 64 KB, offer nothing.
        for (const QString &text : {QStringLiteral("hello, world"),
                                    QString(70000, u' ') + QStringLiteral("#FF8800")}) {
            // The second text has 70000 blanks in front of the colour, so the colour begins after
            // 65536 characters. Trimming the whole text would bring it to light and wrongly offer
            // it.
            QGuiApplication::clipboard()->setText(text);
            // Takes the focus out of the search box, so that Ctrl+K enters it afresh with the new
            // clipboard text.
            m_main->ToolTree()->setFocus();
            pressCtrlK();
            // That something does not appear cannot be waited for, so a late offer is given a
            // moment to turn up before the lines are read.
            QTest::qWait(20);
            // Other lines may stand here, such as recent tools. Only an offer from the clipboard
            // is wrong.
            for (const QString &line : lines(offers()))
                QVERIFY2(!line.startsWith(QLatin1String("Paste:")), qPrintable(line));
        }
    }

    void recentToolsWhileTheBoxIsEmptyAcrossRestarts()
    {
        // Seven openings of six different tools, with the speed tool both third and last, so that
        // the order, the repeat and the limit are tried at once.
        for (const char *key : {"text-upper", "math-lcm", "sci-speed", "cal-weekday", "prog-binary",
                                "math-prime", "sci-speed"})
            m_main->OpenTool(QLatin1String(key));
        // Newest first, each tool once and no more than five. The last opening of the speed tool
        // puts it on top, its earlier one adds no second line, and Upper Case, the oldest, drops
        // out as the sixth.
        const QStringList recent{"Speed", "Prime Factorization", "Binary Calculator",
                                 "Day of the week", "Least Common Multiple"};
        pressCtrlK();
        QCOMPARE(lines(offers()), recent);
        // Leaving the search takes them away.
        m_main->ToolTree()->setFocus();
        QVERIFY(!offers()->isVisible());

        // The old window must be gone before the new one starts, as in a real restart. Assigning
        // the new window directly would start it while the old one still existed.
        m_main.reset();
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        pressCtrlK();
        QCOMPARE(lines(offers()), recent);
        // The box and the clipboard are empty, so Enter takes the first recent tool.
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(lastOpened()->GetWindowType(), int(ToolType::Speed));
    }

    // A megabyte of text pasted into the box stands behind a short form of
    // it; the text tools take the whole of it.
    void aLongPasteGoesWholeToATextTool()
    {
        QString big;
        // Builds at least 1 << 20 = 1048576 characters. The lines are numbered, so a piece that is
        // missing or out of order would show in the comparison further down.
        for (int i = 0; big.size() < (1 << 20); ++i)
            big += QStringLiteral("line %1 of a long paste\n").arg(i);
        QGuiApplication::clipboard()->setText(big);
        pressCtrlK();
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(box()->text().size() < 50);
        // The box has a single line, so the line break after "paste" appears as a blank in the
        // short form.
        QVERIFY(box()->text().startsWith(QLatin1String("line 0 of a long paste line 1")));
        // The part before the arrow is a short form of the pasted text, so only the tool's name
        // after it is compared.
        QCOMPARE(lines(offers()).value(0).section(QStringLiteral(" → "), 1),
                 QStringLiteral("Upper Case"));
        QTest::keyClick(box(), Qt::Key_Down);
        QTest::keyClick(offers(), Qt::Key_Down);
        QTest::keyClick(offers(), Qt::Key_Return); // Lower Case: the text as it was
        ToolWindow *opened = lastOpened();
        QCOMPARE(opened->GetWindowType(), int(ToolType::LowerCase));
        QCOMPARE(opened->findChild<QPlainTextEdit *>("txtFrom")->toPlainText(), big);
        // The pasted text has no capitals, so the lower-case result must equal it character for
        // character.
        QTRY_COMPARE(opened->findChild<QPlainTextEdit *>("txtTo")->toPlainText(), big);

        // The box's own context menu pastes the same way.
        box()->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("two\nlines"));
        // The click on the menu is queued before the menu exists. It has to run while sendEvent()
        // is still at work below, because the pasted text is compared directly after that call.
        QTimer::singleShot(0, this, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The action is found by the beginning of its translated text, since Qt may append the
            // shortcut to it.
            for (QAction *action : menu->actions())
                if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            // Closes the menu if no click has done so, for instance when there is no paste action.
            // An open menu would hold up the rest of the test.
            if (menu->isVisible())
                menu->close();
        });
        // The event carries the same point twice, inside the box and on the screen, because the
        // menu is placed by the latter.
        const QPoint at = box()->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box()->mapToGlobal(at));
        QApplication::sendEvent(box(), &rightClick);
        QCOMPARE(box()->text(), QStringLiteral("two lines"));
        // The box shows a blank for the line break, while the value behind it keeps the break.
        // Text tools need the latter.
        QCOMPARE(m_main->ToolOffers()->Value(), QStringLiteral("two\nlines"));

        // Typing over it drops it.
        QTest::keyClick(box(), Qt::Key_K, Qt::ControlModifier);
        // The typed digits must replace the pasted text both in the box and behind it, otherwise
        // the offer would not be for 360 alone.
        QTest::keyClicks(box(), QStringLiteral("360"));
        QCOMPARE(lines(offers()).value(0), QStringLiteral("360 → Base Converter"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// here, after the class.
KESTRIX_TEST_MAIN(ValueSearchTest);
#include "tst_valuesearch.moc"
