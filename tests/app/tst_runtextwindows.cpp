// The text tools from the command line give byte for byte what their windows
// show for the same input: one test per window, each typing into the real
// window and running the real program.
#include "messagecatcher.h"
#include "programfolder.h"
#include "runprogram.h"
#include "testmain.h"
#include "toolareas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace RunProgram;

namespace {

// Repeats the text once more than the whole division gives, then cuts the excess. For 7 characters
// and a length of 10002 that is 1428 + 1 copies, 10003 characters, cut by one. The text must not
// be empty, as its size is the divisor.
QString repeated(const QString &text, qsizetype length)
{
    QString out = text.repeated(length / text.size() + 1);
    out.truncate(length);
    return out;
}

} // namespace

// The window's result is the expected value throughout: a test reads it first, then compares the
// program's standard output with it. The exit code follows from it too, 1 when the window shows
// nothing and 0 otherwise.
class RunTextWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The folder is set before any window opens, since the nesting test needs the definitions
    // found through it.
    void initTestCase()
    {
        ToolAreas::RegisterAll();
        ProgramFolder::SetPath(programFolder()); // the program's nesting definitions
    }
    // Takes back the folder set in initTestCase, so the setting does not outlast the tests.
    void cleanupTestCase() { ProgramFolder::SetPath(QString()); }

    void textConversion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("option"); // the switch ticked, or empty

        // The tool's type travels as a plain number, which the test turns back into a ToolType. A
        // row without an option stands for the plain direction.
        const auto row = [](const char *name, ToolType type, const QString &input, const QString &option = {}) {
            QTest::newRow(name) << TypeNumber(type) << input << option;
        };
        row("upper", ToolType::UpperCase, u"Hello, World\nstraße café"_s);
        // Capital sigma has two small forms, one within a word and one at its end, and this last
        // word holds a sigma in both places.
        row("lower", ToolType::LowerCase, u"Hello, WORLD\nÉCOLE ΣΟΦΟΣ"_s);
        row("reverse", ToolType::Reverse, u"ab\ncd\n"_s);
        row("statistics", ToolType::Statistics, u"one two   three\n\nfour"_s);
        // The one row with empty input; a report is still expected, unlike the rows marked
        // "(nothing)".
        row("statistics of nothing", ToolType::Statistics, QString());
        row("reverse character", ToolType::ReverseCharacter, u"Hello, World!"_s);
        row("l33t", ToolType::Leet, u"hello world"_s);
        row("l33t to plain", ToolType::Leet, u"h4x0r |<3\\/\\/l PH"_s, u"--to-plain"_s);
        row("number substitution", ToolType::NumberSubstitution, u"ab c"_s);
        row("number substitution to plain", ToolType::NumberSubstitution, u"8 9 ! 27 1"_s, u"--to-plain"_s);
        row("pig latin", ToolType::PigLatin, u"Hello world, queen don't\nRhythm"_s);
        row("line breaks", ToolType::LineBreaks, u"a\nb\n\nc"_s);
        row("line breaks to plain", ToolType::LineBreaks, u"a<br>b<BR>c"_s, u"--to-plain"_s);
        row("ascii", ToolType::AsciiConverter, u"Hi!\né"_s);
        // The codes of "Hi", "!" and é, with a double blank and a zero between them to show how
        // both sides treat such gaps and codes.
        row("ascii to plain", ToolType::AsciiConverter, u"72 105  33 0 233"_s, u"--to-plain"_s);
        // 256 is one above the largest value a byte can hold; nothing is expected to come out.
        row("ascii to plain (nothing)", ToolType::AsciiConverter, u"256"_s, u"--to-plain"_s);
        row("forum code", ToolType::ForumCode, u"<p>One</p><b>Bold</b> &lt;b&gt;"_s);
        row("forum code to HTML", ToolType::ForumCode, u"[B]x[/B] < y\n[url]z[/url]"_s, u"--to-html"_s);
    }

    // Every transform of the conversion window, each way.
    void textConversion()
    {
        QFETCH(int, type);
        QFETCH(QString, input);
        QFETCH(QString, option);
        auto window = openTool(ToolType(type));
        auto *txtFrom = window->findChild<QPlainTextEdit *>(u"txtFrom"_s);
        auto *txtTo = window->findChild<QPlainTextEdit *>(u"txtTo"_s);
        auto *chkReverse = window->findChild<QCheckBox *>(u"chkReverse"_s);
        // The window opens ticked; the command's plain direction is unticked.
        if (chkReverse->isVisible() && option.isEmpty())
            QTest::mouseClick(chkReverse, Qt::LeftButton, {}, QPoint(4, chkReverse->height() / 2));
        // Makes sure the window works in the direction the command will be given. A row with a
        // switch also fails here if the tool's window shows no check box.
        QCOMPARE(chkReverse->isVisible() && chkReverse->isChecked(), !option.isEmpty());
        typeText(txtFrom, input.isEmpty() ? u"x"_s : input);
        if (input.isEmpty()) // an emptied box, as a new window converts nothing
            QTest::keyClick(txtFrom, Qt::Key_Backspace);
        const QString shown = resultOf(txtTo);
        // Checked before the program runs, so that two empty answers cannot agree by accident in a
        // row that should give a result.
        QCOMPARE(shown.isEmpty(), emptyExpected());

        QStringList arguments{treeCaption(type), input};
        if (!option.isEmpty())
            arguments << option;
        const Ran ran = run(arguments);
        // Statistics gives a report, which printed() has to be told, as the nesting test does for
        // its own output.
        const bool report = type == TypeNumber(ToolType::Statistics);
        QCOMPARE(ran.out, printed({shown}, report));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }

    // Over the limit the window says so and converts the first 10,000
    // characters; the command says the same on standard error.
    void textConversionLimit_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("reverse, with a comma") << TypeNumber(ToolType::Reverse);
        QTest::newRow("number substitution, without one") << TypeNumber(ToolType::NumberSubstitution);
        QTest::newRow("pig latin, with its space") << TypeNumber(ToolType::PigLatin);
    }

    void textConversionLimit()
    {
        QFETCH(int, type);
        // Two characters over the limit even when a line break counts as one.
        const QString input = repeated(u"abc de\n"_s, 10002);
        auto window = openTool(ToolType(type));
        auto *txtFrom = window->findChild<QPlainTextEdit *>(u"txtFrom"_s);
        auto *chkReverse = window->findChild<QCheckBox *>(u"chkReverse"_s);
        // The command below gets no switch, so the window is unticked to match. The click lands
        // near the left edge, on the box itself, because the middle of a wide check box can lie
        // beyond its label, where a click does nothing.
        if (chkReverse->isVisible())
            QTest::mouseClick(chkReverse, Qt::LeftButton, {}, QPoint(4, chkReverse->height() / 2));
        MessageCatcher messages;
        // Pasted and not typed, so the whole text arrives as one change and not as some ten
        // thousand key presses, each changing the box.
        QGuiApplication::clipboard()->setText(input);
        txtFrom->setFocus();
        QTest::keyClick(txtFrom, Qt::Key_V, Qt::ControlModifier);
        const QString shown = resultOf(window->findChild<QPlainTextEdit *>(u"txtTo"_s));
        // Also protects the last comparison, which takes the first message from this list.
        QVERIFY(!messages.seen.isEmpty());

        // Given as standard input, the text is read only as far as it matters.
        const Ran ran = run({treeCaption(type)}, input.toUtf8() + "\n");
        // Cutting the input is no failure: the converted part goes to standard output, the notice
        // to standard error, and the exit code stays 0.
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(QString::fromUtf8(ran.err), messages.seen.first().text + u'\n');
    }

    void replace_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::newRow("words") << u"the cat sat on the cat\nCat"_s << u"cat"_s << u"dog"_s;
        // Matches are taken one after another, so "aaaa" holds two of "aa" and not three.
        QTest::newRow("no overlap") << u"aaaa"_s << u"aa"_s << u"b"_s;
        // If the replacement were searched again, each "aa" would offer new matches without end;
        // one pass gives "aa".
        QTest::newRow("never searched again") << u"a"_s << u"a"_s << u"aa"_s;
        QTest::newRow("deleted") << u"Banana"_s << u"a"_s << QString();
        QTest::newRow("nothing to find") << u"same"_s << QString() << u"x"_s;
        QTest::newRow("all deleted (nothing)") << u"aa"_s << u"a"_s << QString();
    }

    void replace()
    {
        QFETCH(QString, input);
        QFETCH(QString, find);
        QFETCH(QString, with);
        auto window = openTool(ToolType::Replace);
        typeText(window->findChild<QPlainTextEdit *>(u"txtFrom"_s), input);
        typeLine(window->findChild<QLineEdit *>(u"txtFind"_s), find);
        typeLine(window->findChild<QLineEdit *>(u"txtReplace"_s), with);
        const QString shown = resultOf(window->findChild<QPlainTextEdit *>(u"txtTo"_s));
        QCOMPARE(shown.isEmpty(), emptyExpected());

        // An empty search text or replacement is still passed as an argument of its own, so each
        // switch keeps its value.
        const QStringList options{u"--find"_s, find, u"--replace"_s, with};
        const Ran byArgument = run(QStringList{u"replace"_s, input} + options);
        QCOMPARE(byArgument.out, printed({shown}));
        QCOMPARE(byArgument.exitCode, shown.isEmpty() ? 1 : 0);
        // Streamed from standard input, line by line, the same.
        QCOMPARE(run(QStringList{u"replace"_s} + options, input.toUtf8()).out, printed({shown}));
    }

    void occurrenceCounter_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("find");
        QTest::newRow("without regard to case") << u"Banana"_s << u"AN"_s;
        // "aa" starts at three places in "aaaa" but fits only twice without overlap, so the two
        // ways of counting give different numbers.
        QTest::newRow("overlapping") << u"aaaa"_s << u"aa"_s;
        QTest::newRow("across lines") << u"the\nThe end, then"_s << u"the"_s;
        QTest::newRow("none") << u"abc"_s << u"x"_s;
        QTest::newRow("no search text (nothing)") << u"abc"_s << QString();
    }

    void occurrenceCounter()
    {
        QFETCH(QString, input);
        QFETCH(QString, find);
        auto window = openTool(ToolType::OccurrenceCounter);
        typeText(window->findChild<QPlainTextEdit *>(u"txtFrom"_s), input);
        typeLine(window->findChild<QLineEdit *>(u"txtFind"_s), find);
        // Delivers events still queued after the typing, so the count is up to date when it is
        // read straight from its box.
        QCoreApplication::sendPostedEvents();
        const QString shown = window->findChild<QLineEdit *>(u"txtTo"_s)->text();
        QCOMPARE(shown.isEmpty(), emptyExpected());

        const Ran ran = run({u"occurrence counter"_s, input, u"--find"_s, find});
        QCOMPARE(ran.out, printed({shown}));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }

    void nesting_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("input");
        // The line "} else {" closes one level and opens another, so both happen within one line.
        QTest::newRow("C") << u"C and C++"_s << u"int f() {\nif (x) {\nreturn 1;\n} else {\n}\n}"_s;
        // The first tag is opened in capitals and closed in small letters, which tests whether the
        // two are paired.
        QTest::newRow("HTML") << u"HTML"_s << u"<HTML>\n<body>\n<p>x</p>\n</body>\n</html>"_s;
        QTest::newRow("Pascal") << u"Pascal"_s << u"begin\nif x then\nbegin\ny;\nend;\nend."_s;
        QTest::newRow("nothing recognised (nothing)") << u"Visual Basic"_s << QString();
    }

    void nesting()
    {
        QFETCH(QString, type);
        QFETCH(QString, input);
        auto window = openTool(ToolType::NestingTool);
        auto *cmbNesting = window->findChild<QComboBox *>(u"cmbNesting"_s);
        // The list of types may still be empty when the window opens, so the choice waits up to
        // five seconds for its entries.
        QVERIFY(QTest::qWaitFor([cmbNesting] { return cmbNesting->count() > 0; }, 5000));
        QVERIFY(choose(cmbNesting, type));
        typeText(window->findChild<QPlainTextEdit *>(u"txtFrom"_s), input);
        const QString shown = resultOf(window->findChild<QPlainTextEdit *>(u"txtTo"_s));
        QCOMPARE(shown.isEmpty(), emptyExpected());

        const Ran ran = run({u"nesting"_s, u"--type"_s, type}, input.toUtf8() + '\n');
        QCOMPARE(ran.out, printed({shown}, true));
        QCOMPARE(ran.exitCode, shown.isEmpty() ? 1 : 0);
    }

private:
    // The name for the command line comes from the catalogue, so the rows need only the type. The
    // type must be one the catalogue knows, as the entry is used without a check.
    static QString treeCaption(int type)
    {
        return QString::fromUtf8(Catalogue::ToolOf(type)->treeCaption);
    }
};

KESTRIX_TEST_MAIN(RunTextWindowsTest);
#include "tst_runtextwindows.moc"
