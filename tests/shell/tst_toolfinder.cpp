// Reaching a tool from the keyboard through the real main window and real
// tool windows: Ctrl+K, the filter box above the tree, Enter, Down and Esc.
#include "catalogue.h"
#include "commandline.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "openwindows.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolsearch.h"
#include "toolwindow.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

namespace {

// The captions of the leaves the tree shows, as "Branch/Leaf".
QStringList shownLeaves(QTreeWidget *tree)
{
    // Gathers what a user could see, in tree order. Two levels are enough, as the tools hang
    // directly below the branches.
    QStringList shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *branch = tree->topLevelItem(i);
        // A leaf in a hidden or collapsed branch is not marked hidden itself, so the branch has to
        // be asked first.
        if (branch->isHidden() || !branch->isExpanded())
            continue;
        for (int j = 0; j < branch->childCount(); ++j)
            if (!branch->child(j)->isHidden())
                shown << branch->text(0) + QLatin1Char('/') + branch->child(j)->text(0);
    }
    return shown;
}

} // namespace

using namespace Qt::StringLiterals;

// Covers the way from typed words to an open tool. One table-driven test checks the matching
// alone; the others press keys in the real filter box and compare what the tree shows, which
// window opens and where the focus goes. The numbers compared with GetWindowType() are catalogue
// window types, such as 37 for Temperature. A new main window for each test means that filter
// text, expanded branches and open windows do not carry over.
class ToolFinderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<MainWindow> m_main;

    // Looked up afresh on each call, since the box belongs to a main window that is replaced
    // between tests.
    QLineEdit *box() const { return m_main->findChild<QLineEdit *>("txtToolFilter"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        ProgramFolder::SetPath(m_folder.path());
        ToolAreas::RegisterAll();
    }

    void init()
    {
        m_main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup() { m_main.reset(); }

    // Qt Test pairs this with the function of the same name without "_data" and runs that once per
    // row.
    void matchingFoldsCaseAndAccents_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("matches");
        QTest::newRow("part of the caption") << "temp" << "Temperature" << "Unit Conversions" << true;
        QTest::newRow("any case") << "TEMP" << "Temperature" << "Unit Conversions" << true;
        QTest::newRow("accents typed") << "Témpérature" << "Temperature" << "Unit Conversions" << true;
        QTest::newRow("accents in caption") << "creme" << "Crème" << "Cooking" << true;
        // Sharp s and "ss" have to fold to the same text, whichever side has which; the next two
        // rows check the opposite direction and the capital letter.
        QTest::newRow("ss for sharp s") << "gross" << u"Großbuchstaben"_s << "Text" << true;
        QTest::newRow("sharp s for ss") << u"groß"_s << "Grossbuchstaben" << "Text" << true;
        QTest::newRow("capital sharp s") << u"GROẞ"_s << u"Großbuchstaben"_s << "Text" << true;
        // The words may be spread over both texts: "rev" is found in the caption and "code" in the
        // branch "Codes".
        QTest::newRow("word from the branch") << "code rev" << "Reverse Character" << "Codes" << true;
        // "text" is in the branch and "rev" in the caption, but "q" is in neither, and one missing
        // word is enough to rule the tool out.
        QTest::newRow("every word needed") << "text rev q" << "Reverse" << "Text" << false;
        QTest::newRow("words in any order") << "case upper" << "Upper Case" << "Text" << true;
        QTest::newRow("other tool") << "temp" << "Time" << "Unit Conversions" << false;
        // Blanks give no words at all, and with nothing to look for any tool matches.
        QTest::newRow("blanks only") << " \t " << "Time" << "Unit Conversions" << true;
    }

    void matchingFoldsCaseAndAccents()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, branch);
        QFETCH(bool, matches);
        // Caption and branch are folded by the caller before matching, while the typed text goes
        // through Words().
        QCOMPARE(ToolSearch::Matches(ToolSearch::Words(typed), ToolSearch::Fold(caption),
                                     ToolSearch::Fold(branch)),
                 matches);
    }

    // Ctrl+K from inside a tool window, "temp", Enter, then a temperature
    // typed straight into the window that opened.
    void keyboardOnlyFromCtrlKToAResult()
    {
        ToolWindow *upper = m_main->OpenTool(QStringLiteral("text-upper"));
        QWidget *input = upper->findChild<QWidget *>("txtFrom");
        // The focus starts inside a tool window, so that Ctrl+K has to work from there and not
        // just from the main window's own controls.
        input->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), input);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), box());
        QTest::keyClicks(box(), QStringLiteral("temp"));
        QCOMPARE(shownLeaves(m_main->ToolTree()), QStringList{"Unit Conversions/Temperature"});
        for (int i = 0; i < m_main->ToolTree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *branch = m_main->ToolTree()->topLevelItem(i);
            // Branches without a match have to disappear altogether, not just stay collapsed.
            QCOMPARE(branch->isHidden(), branch->text(0) != QLatin1String("Unit Conversions"));
        }

        QTest::keyClick(box(), Qt::Key_Return);
        ToolWindow *opened = m_main->OpenToolWindows().Windows().last();
        QCOMPARE(opened->GetWindowType(), 37);
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), opened->SubWindow());
        // The next keys go to whichever widget has the focus, so the test waits until that is
        // inside the new window; otherwise the digits could land in the filter box.
        QTRY_VERIFY(opened->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("212"));
        QCOMPARE(opened->findChild<QLineEdit *>("txtFrom")->text(), QStringLiteral("212"));
        // (212 - 32) * 5 / 9 = 100.
        QCOMPARE(opened->findChild<QLineEdit *>("txtTo")->text(), QStringLiteral("100"));
    }

    void enterOpensTheSelectedMatchAndDownMovesIntoTheTree()
    {
        m_main->FocusToolFilter();
        QTest::keyClicks(box(), QStringLiteral("reverse"));
        QCOMPARE(shownLeaves(m_main->ToolTree()),
                 (QStringList{"Text/Reverse", "Codes/Reverse Character"}));
        // Down in the box hands the focus to the tree with the first match as current item.
        QTest::keyClick(box(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), m_main->ToolTree());
        QCOMPARE(m_main->ToolTree()->currentItem()->text(0), QStringLiteral("Reverse"));
        // The branch row lies between the two matches, so it takes two presses to get from
        // "Reverse" to "Reverse Character".
        QTest::keyClick(m_main->ToolTree(), Qt::Key_Down); // the "Codes" branch
        QTest::keyClick(m_main->ToolTree(), Qt::Key_Down);
        QCOMPARE(m_main->ToolTree()->currentItem()->text(0), QStringLiteral("Reverse Character"));

        QTest::keyClick(m_main->ToolTree(), Qt::Key_K, Qt::ControlModifier);
        // Going back to the box keeps the filter and selects its text, so typing would replace it.
        QCOMPARE(box()->selectedText(), QStringLiteral("reverse"));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(m_main->OpenToolWindows().Count(), 1);
        // Enter follows the item chosen in the tree: type 6 is "Reverse Character", not the first
        // match "Reverse".
        QCOMPARE(m_main->OpenToolWindows().Windows().first()->GetWindowType(), 6);

        // Nothing matches: Enter opens nothing.
        m_main->FocusToolFilter();
        QTest::keyClicks(box(), QStringLiteral("zzz"));
        QVERIFY(shownLeaves(m_main->ToolTree()).isEmpty());
        QTest::keyClick(box(), Qt::Key_Return);
        // The one window is still the one opened before; the vain search adds none.
        QCOMPARE(m_main->OpenToolWindows().Count(), 1);
    }

    void escapeGivesTheTreeBackAsItWas()
    {
        QTreeWidget *tree = m_main->ToolTree();
        // Opens one branch by hand, so that there is a state to restore that differs from a fully
        // collapsed tree.
        tree->topLevelItem(0)->setExpanded(true); // Math
        m_main->FocusToolFilter();
        QTest::keyClicks(box(), QStringLiteral("week num"));
        QCOMPARE(shownLeaves(tree), QStringList{"Calendar/Week Number"});
        QVERIFY(tree->topLevelItem(0)->isHidden());

        QTest::keyClick(box(), Qt::Key_Escape);
        QCOMPARE(box()->text(), QString());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *branch = tree->topLevelItem(i);
            QVERIFY(!branch->isHidden());
            // The filter had expanded "Calendar" and hidden "Math". Afterwards the first branch
            // alone may be expanded, just as before the search.
            QCOMPARE(branch->isExpanded(), i == 0);
            for (int j = 0; j < branch->childCount(); ++j)
                QVERIFY(!branch->child(j)->isHidden());
        }
        // With the tree given back, Enter opens nothing on its own.
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(m_main->OpenToolWindows().Count(), 0);
    }

    void toolsNamedOnTheCommandLineOpenInOrder()
    {
        // The first argument is the program's name. The third tool is written in lower case on
        // purpose, to show that case does not matter.
        const auto line = Startup::ReadCommandLine(
            {"kestrix", "--tool", "Temperature", "--tool", "Nothing Like It", "--tool", "upper case"});
        // An unknown name gives a line of text and is passed over; the tools named after it still
        // open.
        QCOMPARE(Startup::OpenTools(*m_main, line.tools),
                 QStringLiteral("kestrix: No tool is called 'Nothing Like It'.\n"));
        const QList<ToolWindow *> opened = m_main->OpenToolWindows().Windows();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0]->GetWindowType(), 37);
        QCOMPARE(opened[1]->GetWindowType(), 0);
        // The tool named last ends up as the active window.
        QCOMPARE(m_main->MdiArea()->activeSubWindow(), opened[1]->SubWindow());
    }

    // Every leaf of the tree opens a window of its own type. The suggestion
    // window, which loads the web engine, is tried in a test of its own.
    void everyToolOfTheTreeOpens()
    {
        MessageCatcher messages; // the nesting tool finds no definitions here
        for (int type = Catalogue::FirstWindowType; type <= Catalogue::LastWindowType; ++type) {
            if (type == 34)
                continue;
            const auto tool = Catalogue::ToolOf(type);
            // Each number in the range must have a catalogue entry, so a gap in the numbering
            // fails here.
            QVERIFY(tool);
            ToolWindow *window = m_main->OpenTool(QString::fromLatin1(tool->treeKey));
            QVERIFY2(window, tool->treeKey);
            QCOMPARE(window->GetWindowType(), type);
            // The windows are looked up by object name elsewhere, so the name has to agree with
            // the catalogue.
            QCOMPARE(window->objectName(), QString::fromLatin1(tool->windowClass));
        }
        // Lets events still pending from the many new windows run while those windows exist,
        // before they are closed together.
        QTest::qWait(50);
        m_main->CloseAll();
    }

    void theTreeStartsBelowTheBoxAndFollowsTheSidebar()
    {
        QTreeWidget *tree = m_main->ToolTree();
        QCOMPARE(box()->placeholderText(), QStringLiteral("Find a tool (Ctrl+K)"));
        QCOMPARE(box()->x(), tree->x());
        QVERIFY(tree->y() > box()->geometry().bottom());
        QCOMPARE(box()->width(), tree->width());
        // Checks that the box is resized along with the tree when the sidebar changes. The width
        // read back is rounded, as it need not come back as an exact whole number.
        m_main->SetSidebarWidth(3000);
        QCOMPARE(box()->width(), tree->width());
        QCOMPARE(qRound(m_main->SidebarWidth()), 3000);
    }
};

KESTRIX_TEST_MAIN(ToolFinderTest);
#include "tst_toolfinder.moc"
