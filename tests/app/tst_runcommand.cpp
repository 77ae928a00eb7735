// "kestrix run" through the real program without a display: what it prints
// and its exit status for results, inputs without a result and usage
// errors; standard input against arguments; the list of every tool; the
// locale from the environment and from --locale.
#include "catalogue.h"
#include "runprogram.h"
#include "testmain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using RunProgram::run;

// Starts the program as a process of its own and compares exit status, standard output and
// standard error with values written in the rows. Most rows hold just the words that follow
// "kestrix run" and go through the shared run() helper. Tests that need the program's own options,
// a copy of it elsewhere or another target for its output set up a QProcess themselves. Exit
// status 0 stands for a result, 1 for none or for one that cannot be delivered, and 2 for a usage
// error.
class RunCommandTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows in three groups by exit status. In the cut text the 'b' is character 10002 and would
    // come first if the text were reversed before it is cut; the expected output has only 'a', so
    // the cut comes first.
    void answersAndExitStatuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("error"); // what standard error begins with

        // A row that leaves out the error expects standard error to be empty, not just unchecked.
        const auto row = [](const char *name, const QStringList &arguments, const QByteArray &input,
                            int exitCode, const QByteArray &output, const QString &error = {}) {
            QTest::newRow(name) << arguments << input << exitCode << output << error;
        };
        // Results, each on its own line.
        row("a unit", {u"temperature"_s, u"212"_s, u"--from"_s, u"fahrenheit"_s, u"--to"_s, u"celsius"_s}, {}, 0,
            "100\n");
        // The tool has two results, the distinct primes and the factorization: 8 * 9 * 5 = 360.
        row("two results", {u"prime"_s, u"360"_s}, {}, 0, "2, 3, 5\n2^3 * 3^2 * 5\n");
        row("a report keeps its own last line break", {u"statistics"_s, u"one two"_s}, {}, 0,
            "Length: 7\nLength without spaces: 6\nWords: 2\nParagraphs: 1\n");
        // After "--" nothing is an option, so -4 is a value; the factor comes out positive.
        row("values after --", {u"gcf"_s, u"--"_s, u"-4"_s, u"8"_s}, {}, 0, "4\n");
        // A negative number is taken as a value without "--" too. A full circle is 360 degrees or
        // 400 grads, so -90 becomes -100.
        row("a negative value", {u"angles"_s, u"-90"_s, u"--from=degrees"_s, u"--to=grads"_s}, {}, 0,
            "-100\n");
        row("words joined by blanks", {u"upper"_s, u"two"_s, u"words"_s}, {}, 0, "TWO WORDS\n");
        // The blank after the word belongs to the result and must not be trimmed before the line
        // break is added.
        row("pig latin keeps its space", {u"pig"_s, u"hello"_s}, {}, 0, "ellohay \n");
        // No result: exit status 1, the window's message on standard error.
        row("no number", {u"temperature"_s, u"hot"_s}, {}, 1, {}, u"kestrix run: No result"_s);
        // With neither words nor input the text is empty, which counts as no result and not as a
        // usage error.
        row("an empty text", {u"upper"_s}, {}, 1, {}, u"kestrix run: No result"_s);
        // Where the tool has a message of its own, it replaces the general "No result".
        row("the window's message", {u"html colors"_s, u"Indigo"_s}, {}, 1, {}, u"Not a valid color name.\n"_s);
        row("the selector's message", {u"binary"_s, u"--x"_s, u"12"_s, u"--op"_s, u"not"_s}, {}, 1, {},
            u"You have not provided a valid binary number.\n"_s);
        // A message with a result: both.
        row("a cut text", {u"reverse"_s}, QByteArray(10001, 'a') + 'b', 0, QByteArray(10000, 'a') + '\n',
            u"Text will be truncated to 10,000 characters.\n"_s);
        // Usage errors: exit status 2, nothing on standard output.
        row("no tool", {}, {}, 2, {}, u"kestrix run: Name a tool."_s);
        row("an unknown tool", {u"frobnicate"_s}, {}, 2, {}, u"kestrix run: No tool is called 'frobnicate'."_s);
        // The start of a name is enough when it fits one tool, as "pig" does above; "day" fits
        // two, and the command names both and runs neither.
        row("an ambiguous tool", {u"day"_s, u"2004-01-03"_s}, {}, 2, {},
            u"kestrix run: 'day' could be: Day of the week, Day of the year."_s);
        // Options belong to a tool: l33t knows --to-plain, as a row below shows, but Upper Case
        // does not.
        row("an unknown option", {u"upper"_s, u"--to-plain"_s, u"x"_s}, {}, 2, {},
            u"kestrix run: Upper Case has no option '--to-plain'. Try 'kestrix run \"Upper Case\" --help'."_s);
        row("an option without its value", {u"replace"_s, u"x"_s, u"--find"_s}, {}, 2, {},
            u"kestrix run: The option '--find' needs a value."_s);
        row("a switch with a value", {u"l33t"_s, u"x"_s, u"--to-plain=yes"_s}, {}, 2, {},
            u"kestrix run: The option '--to-plain' takes no value."_s);
        // Just the units that begin with the given word are listed; speed also has miles/hour,
        // which is left out.
        row("an unknown unit", {u"speed"_s, u"1"_s, u"--from"_s, u"kilometers"_s}, {}, 2, {},
            u"kestrix run: No unit is called 'kilometers'. The units are: kilometers/second, "
            "kilometers/hour, kilometers/day."_s);
        // The expected text stops before the end of the message, which works because the test
        // compares only its beginning.
        row("a value count", {u"gcf"_s, u"12"_s}, {}, 2, {}, u"kestrix run: Greatest Common Factor takes 2 values"_s);
        row("values for a tool of options", {u"components"_s, u"1"_s}, {}, 2, {},
            u"kestrix run: Polar/Rectangular takes no values, only options."_s);
        row("a tool without a command", {u"key codes"_s}, {}, 2, {},
            u"kestrix run: Key Codes has no command"_s);
        // The tool and its value are fine here, so the locale alone must cause the failure.
        row("an unknown locale", {u"--locale"_s, u"xx_YY"_s, u"upper"_s, u"a"_s}, {}, 2, {},
            u"kestrix run: No locale is called 'xx_YY'."_s);
    }

    void answersAndExitStatuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QString, error);
        const RunProgram::Ran ran = run(arguments, input);
        QCOMPARE(ran.exitCode, exitCode);
        QCOMPARE(ran.out, output);
        // The whole error text is given as the failure message, so a mismatch shows what the
        // program said.
        QVERIFY2(QString::fromUtf8(ran.err).startsWith(error), ran.err.constData());
        // Every text starts with the empty string, so the check above passes for a row without an
        // error whatever was printed. This one catches unexpected output there.
        QCOMPARE(ran.err.isEmpty(), error.isEmpty());
    }

    // Standard input stands in for the values; its last line break ends the
    // last line and is not part of the input.
    void standardInputAgainstArguments_data()
    {
        QTest::addColumn<QStringList>("tool");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QByteArray>("input");

        QTest::newRow("a streamed text") << QStringList{u"lower"_s} << QStringList{u"A\nB"_s} << QByteArray("A\nB\n");
        // CR LF inside the input becomes a single line feed; otherwise the reversed text would
        // hold a CR that the argument never had.
        QTest::newRow("a text read whole") << QStringList{u"reverse"_s} << QStringList{u"ab\ncd"_s}
                                           << QByteArray("ab\r\ncd\n");
        // A last line break that was kept would show up in the report's counts.
        QTest::newRow("a statistics report") << QStringList{u"statistics"_s} << QStringList{u"a b\nc"_s}
                                             << QByteArray("a b\nc\n");
        QTest::newRow("one value") << QStringList{u"happy"_s} << QStringList{u"19"_s} << QByteArray("19\n");
        QTest::newRow("one value without a line break") << QStringList{u"prime"_s} << QStringList{u"1001"_s}
                                                        << QByteArray("1001");
        // For a tool of two values a line break separates them, while for the texts above it is
        // part of the one value. The blank inside the first date does not split it.
        QTest::newRow("two values, a line each")
            << QStringList{u"time between"_s} << QStringList{u"2004-01-01 06:00"_s, u"2004-01-03"_s}
            << QByteArray("2004-01-01 06:00\n2004-01-03\n");
        // Options stay on the command line; only the value moves to standard input.
        QTest::newRow("a colour name") << QStringList{u"html colors"_s, u"--page"_s, u"safe"_s}
                                       << QStringList{u"navy"_s} << QByteArray("navy\n");
    }

    void standardInputAgainstArguments()
    {
        QFETCH(QStringList, tool);
        QFETCH(QStringList, values);
        QFETCH(QByteArray, input);
        const RunProgram::Ran byArguments = run(tool + values);
        const RunProgram::Ran byInput = run(tool, input);
        // Both must succeed, or two failures with equally empty output would pass as the same
        // answer.
        QCOMPARE(byArguments.exitCode, 0);
        QCOMPARE(byInput.exitCode, 0);
        QCOMPARE(byInput.out, byArguments.out);
    }

    void lineBreaksOfStandardInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("a last line break") << QByteArray("ab\n") << QByteArray("AB\n");
        QTest::newRow("none") << QByteArray("ab") << QByteArray("AB\n");
        // Just one line break is taken off the end: "ab\n" remains, and the command adds its own
        // after it, which gives two.
        QTest::newRow("an empty last line") << QByteArray("ab\n\n") << QByteArray("AB\n\n");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("A\nB\n");
        // A CR without a line feed also counts as a line break and comes out as a line feed.
        QTest::newRow("a lone CR") << QByteArray("a\rb") << QByteArray("A\nB\n");
        // Without its line break the input is empty, so there is no result and the exit status is
        // 1.
        QTest::newRow("only a line break") << QByteArray("\n") << QByteArray();
    }

    void lineBreaksOfStandardInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        const RunProgram::Ran ran = run({u"upper"_s}, input);
        QCOMPARE(ran.out, output);
        QCOMPARE(ran.exitCode, output.isEmpty() ? 1 : 0);
    }

    // The list names every tool of the tree under its category, in order.
    void listCoversTheCatalogue()
    {
        const RunProgram::Ran ran = run({u"--list"_s});
        QCOMPARE(ran.exitCode, 0);
        const QStringList lines = ran.text().split(u'\n');
        // The position is shared by both loops and only moves forward, so a category or tool
        // listed out of order is not found.
        qsizetype at = 0;
        int tools = 0;
        for (const Catalogue::Category &category : Catalogue::Categories()) {
            at = lines.indexOf(QString::fromUtf8(category.caption), at);
            QVERIFY2(at >= 0, category.caption);
            for (const Catalogue::Tool &tool : Catalogue::ToolsOf(QString::fromLatin1(category.key))) {
                const QString start = u"  "_s + QString::fromUtf8(tool.treeCaption);
                // The increment comes first and steps off the heading or the tool found last.
                // Lines passed on the way must be indented by four blanks, as continuations of an
                // entry; a tool's own line has two, so an unexpected tool between two others fails
                // here.
                while (++at < lines.size() && !lines.at(at).startsWith(start)) {
                    QVERIFY2(lines.at(at).startsWith(u"    "_s), qPrintable(lines.at(at)));
                }
                // The search ran off the end of the list: the tool is missing or stands too early.
                QVERIFY2(at < lines.size(), tool.treeCaption);
                ++tools;
            }
        }
        // The loops take their tools from the catalogue, so one lost there would be missed by
        // them. The fixed count catches that and has to change whenever a tool is added or
        // removed.
        QCOMPARE(tools, 38);
        QVERIFY(ran.text().contains(QRegularExpression(u"\n  Key Codes +\\(no command: "_s)));
    }

    void helpOfTheCommand()
    {
        const RunProgram::Ran ran = run({u"--help"_s});
        QCOMPARE(ran.exitCode, 0);
        QVERIFY(ran.text().startsWith(u"Usage: kestrix run TOOL [VALUE...] [OPTIONS]\n"_s));
        QVERIFY(ran.text().contains(u"--locale NAME"_s));
        // The program's own help points to it.
        QProcess program;
        // A separate process, because this --help goes to the program itself and not to its run
        // command.
        program.setProcessEnvironment(RunProgram::withoutDisplay());
        program.start(QStringLiteral(KESTRIX_LINK), {u"--help"_s});
        QVERIFY(program.waitForFinished(30000));
        QVERIFY(program.readAllStandardOutput().contains("'kestrix run --help'"));
    }

    // Numbers, dates and case follow the environment's locale, as in the
    // windows, unless --locale names another.
    void localeOfTheEnvironmentOrOfTheOption_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");
        // With a decimal comma this is half a mile: 0.5 * 1609.344 = 804.672 meters. The answer
        // must use the comma as well, so a row checks both reading and writing.
        const QStringList half{u"distance"_s, u"0,5"_s, u"--from"_s, u"miles"_s, u"--to"_s, u"meters"_s};
        QTest::newRow("German from the environment") << u"de_DE.UTF-8"_s << half << QByteArray("804,672\n");
        QTest::newRow("German by the option") << u"C.UTF-8"_s << half + QStringList{u"--locale"_s, u"de_DE"_s}
                                              << QByteArray("804,672\n");
        QTest::newRow("the option before the tool")
            << u"C.UTF-8"_s << QStringList{u"--locale=de"_s} + half << QByteArray("804,672\n");
        // Without --from and --to the answer is still miles to meters, the units the tool starts
        // with.
        QTest::newRow("the option over the environment")
            << u"de_DE.UTF-8"_s << QStringList{u"distance"_s, u"0.5"_s, u"--locale"_s, u"C"_s} << QByteArray("804.672\n");
        // Day before month makes this 3 January 2004, a Saturday; read the other way it would be 1
        // March, a Monday.
        QTest::newRow("weekday names") << u"C.UTF-8"_s
                                       << QStringList{u"day of the week"_s, u"3.1.2004"_s, u"--locale"_s, u"de_DE"_s}
                                       << QByteArray("Samstag\n");
        // In Turkish the capital of i keeps its dot: U+0130, the two bytes C4 B0 in UTF-8.
        QTest::newRow("Turkish capitals") << u"C.UTF-8"_s
                                          << QStringList{u"upper"_s, u"istanbul"_s, u"--locale"_s, u"tr_TR"_s}
                                          << QByteArray("\xC4\xB0STANBUL\n");
    }

    void localeOfTheEnvironmentOrOfTheOption()
    {
        QFETCH(QString, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        QProcessEnvironment env = RunProgram::withoutDisplay();
        // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine that runs
        // the test has no say.
        env.insert(u"LC_ALL"_s, environment);
        const RunProgram::Ran ran = run(arguments, {}, env);
        QCOMPARE(ran.out, output);
        QCOMPARE(ran.exitCode, 0);
    }

    // The command is the program alone: without the desktop module beside
    // it (the only part that links the window system's libraries) it still
    // answers, and only the desktop reports the module missing.
    void theCommandNeedsNoDesktop()
    {
        QTemporaryDir folder;
        const QString alone = folder.filePath(u"kestrix"_s);
        // QFile::copy also copies the permissions, so the copy can be executed. The new folder
        // holds nothing else.
        QVERIFY(QFile::copy(RunProgram::programFolder() + u"/kestrix"_s, alone));
        QProcess program;
        program.setProcessEnvironment(RunProgram::withoutDisplay());
        program.start(alone, {u"run"_s, u"upper"_s, u"alone"_s});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.readAllStandardOutput(), QByteArray("ALONE\n"));
        QCOMPARE(program.exitCode(), 0);

        // The same QProcess can start again because the first run has finished. Outside the run
        // command even --version needs the desktop module.
        program.start(alone, {u"--version"_s});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        // Only the beginning is compared, as the reason that follows comes from the system's
        // loader.
        QVERIFY(program.readAllStandardError().startsWith("kestrix: The desktop program could not be loaded: "));
    }

    // Nothing else ever reaches a file: the command writes its two streams.
    void aResultThatCannotBeWrittenIsAFailure()
    {
        QProcess program;
        program.setProcessEnvironment(RunProgram::withoutDisplay());
        // This Linux device opens normally but refuses every write as if the disk were full, so
        // the error appears only when the result is written. Without it the command would print X
        // and end with 0.
        program.setStandardOutputFile(u"/dev/full"_s);
        program.start(QStringLiteral(KESTRIX_LINK), {u"run"_s, u"upper"_s, u"x"_s});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().startsWith("kestrix run: The result could not be written: "));
    }
};

KESTRIX_TEST_MAIN(RunCommandTest);
#include "tst_runcommand.moc"
