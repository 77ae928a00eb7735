// The program's command line: --help, --version, Qt's own options, and a
// one-line error with exit code 2 for anything else.
#include "commandline.h"
#include "startup.h"
#include "testmain.h"

#include <QProcess>
#include <QTest>

// Checks the reading of the command line at two levels. Most tests hand argument lists straight to
// Startup::ReadCommandLine and look at the result it returns: whether to go on running, the exit
// code, and the texts for output and error. The last test starts the built program as a process
// and repeats two of those cases, so that exit code and both streams are seen from outside. A test
// with a partner ending in _data runs once for each row that the partner adds.
class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        // Just the start of the help text: reads() compares output by its beginning, so the list
        // of options may change without touching these rows.
        const QString usage = "Usage: kestrix [options]\n";
        QTest::newRow("nothing") << QStringList{} << true << 0 << QString() << QString();
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << "Kestrix 1.0.6\n" << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << "Kestrix 1.0.6\n" << QString();
        QTest::newRow("help") << QStringList{"--help"} << false << 0 << usage << QString();
        QTest::newRow("-h wins over what follows")
            << QStringList{"-h", "--version"} << false << 0 << usage << QString();
        // "offscreen" has to be taken as the value of -platform; standing alone it would be
        // refused as an unexpected argument, as "notes.txt" is below.
        QTest::newRow("Qt's -platform with its value")
            << QStringList{"-platform", "offscreen"} << true << 0 << QString() << QString();
        QTest::newRow("Qt's --style=")
            << QStringList{"--style=fusion", "-reverse"} << true << 0 << QString() << QString();
        // What follows --webEngineArgs is left unjudged, even the bare "x". The next row shows the
        // limit: "--bogus" stands before the switch and is still refused.
        QTest::newRow("the web engine's switches")
            << QStringList{"--webEngineArgs", "--remote-debugging-port=9222", "x"} << true << 0 << QString() << QString();
        QTest::newRow("ours before the web engine's")
            << QStringList{"--bogus", "--webEngineArgs", "--x"} << false << 2 << QString()
            << "kestrix: Unknown option 'bogus'. Try 'kestrix --help'.\n";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << 2 << QString()
                                        << "kestrix: Unknown option 'frobnicate'. Try 'kestrix --help'.\n";
        // One bad option spoils the whole line: the version asked for first is not printed.
        QTest::newRow("unknown after a good one")
            << QStringList{"--version", "-x"} << false << 2 << QString()
            << "kestrix: Unknown option 'x'. Try 'kestrix --help'.\n";
        QTest::newRow("a value missing") << QStringList{"-platform"} << false << 2 << QString()
                                         << "kestrix: Missing value after '-platform'. Try 'kestrix --help'.\n";
        QTest::newRow("an argument") << QStringList{"notes.txt"} << false << 2 << QString()
                                     << "kestrix: Unexpected argument 'notes.txt'. Try 'kestrix --help'.\n";
        QTest::newRow("Qt's full help is not there") << QStringList{"--help-all"} << false << 2 << QString()
                                                     << "kestrix: Unknown option 'help-all'. Try 'kestrix --help'.\n";
    }

    void reads()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, run);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const auto line = Startup::ReadCommandLine(QStringList{"/usr/lib/kestrix/kestrix"} + arguments);
        QCOMPARE(line.run, run);
        QCOMPARE(line.exitCode, exitCode);
        // With an empty expected text this check alone would pass whatever was printed, so the
        // next line also requires both texts to be empty or both to be filled.
        QVERIFY2(line.output.startsWith(output), qPrintable(line.output));
        QCOMPARE(output.isEmpty(), line.output.isEmpty());
        QCOMPARE(line.error, error);
    }

    void toolsAreCollectedInOrder()
    {
        // Covers both spellings of the value, apart and after "=", with a Qt option between them
        // whose value must not end up among the tools.
        const auto line = Startup::ReadCommandLine(
            {"kestrix", "--tool", "Temperature", "-platform", "offscreen", "--tool=Upper Case"});
        QVERIFY(line.run);
        QCOMPARE(line.tools, (QStringList{"Temperature", "Upper Case"}));
        QCOMPARE(Startup::ReadCommandLine({"kestrix", "--tool"}).error,
                 QStringLiteral("kestrix: Missing value after '--tool'. Try 'kestrix --help'.\n"));
    }

    void helpListsTheOptionsButNotQts()
    {
        const auto line = Startup::ReadCommandLine({"kestrix", "--help"});
        QVERIFY(line.output.contains("-h, --help"));
        QVERIFY(line.output.contains("-v, --version"));
        QVERIFY(line.output.contains("--tool <caption>"));
        QVERIFY(!line.output.contains("--platform"));
        QVERIFY(!line.output.contains("--style"));
    }

    // The real program, started through its link, answers without a display.
    void theProgramAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("Kestrix 1.0.6\n") << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray()
                                        << QByteArray("kestrix: Unknown option 'bogus'. Try 'kestrix --help'.\n");
    }

    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, error);
        QProcess program;
        // Starts from the full environment, so that the program still finds what it needs, and
        // takes away only what could give it a display or a platform.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KESTRIX_LINK), arguments);
        // Also false when the program could not be started, so no separate wait for the start is
        // needed.
        QVERIFY(program.waitForFinished(30000));
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Compared whole, unlike in reads(): a stray warning on either stream fails the test.
        QCOMPARE(program.readAllStandardOutput(), output);
        QCOMPARE(program.readAllStandardError(), error);
    }
};

KESTRIX_TEST_MAIN(CommandLineTest);
#include "tst_commandline.moc"
