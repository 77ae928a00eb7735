// The one table of tools and their commands: it covers the catalogue, names
// each tool as its window does, finds a tool by what a user types, and
// every tool's help runs its own example.
#include "catalogue.h"
#include "namematch.h"
#include "runprogram.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolcommands.h"
#include "toolfactory.h"
#include "toolwindow.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class ToolCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolAreas::RegisterAll(); }

    // A tool added to the tree without a row here fails this test.
    void everyToolOfTheTreeHasItsRow()
    {
        int leaves = 0;
        for (const Catalogue::Category &category : Catalogue::Categories())
            for (const Catalogue::Tool &tool : Catalogue::ToolsOf(QString::fromLatin1(category.key))) {
                ++leaves;
                const ToolCommands::Command *command = ToolCommands::Find(tool.windowType);
                QVERIFY2(command, tool.treeCaption);
                // Either it computes, or it says why it does not.
                QVERIFY2(bool(command->compute) != (command->noCommand != nullptr), tool.treeCaption);
            }
        QCOMPARE(int(ToolCommands::All().size()), leaves);
        int withoutCommand = 0;
        for (const ToolCommands::Command &command : ToolCommands::All())
            withoutCommand += command.compute ? 0 : 1;
        // The key codes read keys, the checklists edit files, the suggestion
        // page is a web page: nothing else stays out.
        QCOMPARE(withoutCommand, 3);
    }

    // The window caption the command answers to is the one its window shows.
    void windowCaptionsAreTheWindowsOwn()
    {
        for (const ToolCommands::Command &command : ToolCommands::All()) {
            if (command.type == ToolType::SuggestATool)
                continue; // its window brings the web engine
            const int type = TypeNumber(command.type);
            std::unique_ptr<ToolWindow> window(ToolFactory::Create(Catalogue::ClassOf(type)));
            QVERIFY(window);
            window->SetWindowType(type);
            QCOMPARE(window->windowTitle(), command.windowCaption);
        }
    }

    void findsToolsByWhatAUserTypes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("type"); // -1: none, -2: ambiguous

        const auto row = [](const char *name, const QString &typed, ToolType type) {
            QTest::newRow(name) << typed << TypeNumber(type);
        };
        row("tree caption", u"Upper Case"_s, ToolType::UpperCase);
        row("window caption", u"Convert to Lower Case"_s, ToolType::LowerCase);
        row("any case, no spaces", u"uPPERcASE"_s, ToolType::UpperCase);
        row("accents", u"Tempérâture"_s, ToolType::Temperature);
        row("a beginning", u"temp"_s, ToolType::Temperature);
        row("a beginning of the window caption", u"prime factors"_s, ToolType::PrimeFactorization);
        row("an equal name before a beginning", u"reverse"_s, ToolType::Reverse);
        row("an equal name before longer ones", u"time"_s, ToolType::Time);
        row("a further name", u"gcf"_s, ToolType::GreatestCommonFactor);
        row("l33t", u"l33t"_s, ToolType::Leet);
        row("components", u"components"_s, ToolType::PolarRectangular);
        row("the spelling of the tree", u"occurence counter"_s, ToolType::OccurrenceCounter);
        row("the usual spelling", u"occurrence"_s, ToolType::OccurrenceCounter);
        row("a tool with a command first", u"ascii"_s, ToolType::AsciiConverter);
        row("a tool without a command by its name", u"key codes"_s, ToolType::KeyCodes);
        row("a tool without a command by a beginning", u"check"_s, ToolType::Checklists);
        QTest::newRow("two tools") << u"day"_s << -2;
        QTest::newRow("HTML colours or line breaks") << u"html"_s << -2;
        QTest::newRow("nothing") << u"frobnicate"_s << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("blanks") << u"  "_s << -1;
    }

    void findsToolsByWhatAUserTypes()
    {
        QFETCH(QString, typed);
        QFETCH(int, type);
        QStringList candidates;
        const ToolCommands::Command *command = ToolCommands::FindByName(typed, &candidates);
        QCOMPARE(command ? TypeNumber(command->type) : candidates.isEmpty() ? -1 : -2, type);
    }

    void anAmbiguousNameListsItsTools()
    {
        QStringList candidates;
        QVERIFY(!ToolCommands::FindByName(u"day of"_s, &candidates));
        QCOMPARE(candidates, (QStringList{u"Day of the week"_s, u"Day of the year"_s}));
    }

    void namesCompareWithoutCaseAccentsOrSpaces()
    {
        QCOMPARE(NameMatch::Normalise(u" Crème  Brûlée "_s), u"cremebrulee"_s);
        const QList<NameMatch::Candidate> units{{0, {u"kilometers"_s}}, {1, {u"kilometers/hour"_s}}};
        QCOMPARE(NameMatch::Find(u"Kilometers"_s, units).id, 0);
        QCOMPARE(NameMatch::Find(u"kilometers/"_s, units).id, 1);
        QCOMPARE(NameMatch::Find(u"kilo"_s, units).kind, NameMatch::Result::Ambiguous);
    }

    // Each tool's help explains it with its example and what the example
    // prints, through the real program.
    void everyHelpShowsItsExampleAndItsAnswer()
    {
        for (const ToolCommands::Command &command : ToolCommands::All()) {
            const QString caption = ToolCommands::TreeCaption(command);
            const RunProgram::Ran help = RunProgram::run({caption, u"--help"_s});
            QCOMPARE(help.exitCode, 0);
            QVERIFY2(help.text().startsWith(caption), qPrintable(help.text()));
            if (!command.compute) {
                QVERIFY(help.text().contains(u"no command"_s));
                continue;
            }
            const RunProgram::Ran example = RunProgram::run(QStringList{caption} + command.example);
            QVERIFY2(example.exitCode == 0, qPrintable(caption + u": "_s + QString::fromUtf8(example.err)));
            const QString answer = example.text().trimmed();
            QVERIFY(!answer.isEmpty());
            QString firstLine = u"\n  "_s + answer.section(u'\n', 0, 0);
            QString shown = help.text();
            if (command.type == ToolType::TimeUntil) {
                // The help and the example run a moment apart, and the answer
                // counts down with the clock: only its numbers may differ.
                static const QRegularExpression number(u"[0-9]+"_s);
                firstLine.replace(number, u"#"_s);
                shown.replace(number, u"#"_s);
            }
            QVERIFY2(shown.contains(firstLine), qPrintable(help.text()));
        }
    }
};

KESTRIX_TEST_MAIN(ToolCommandsTest);
#include "tst_toolcommands.moc"
