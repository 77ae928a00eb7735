// Under a file-size limit (ulimit -f) a save past it fails and says so; the
// program, and the unsaved work in its windows, live on.
#include "checklistwindow.h"
#include "mainwindow.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"

#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <sys/resource.h>

class FileSizeLimitTest : public QObject
{
    Q_OBJECT

private slots:
    // Nothing here sets the signal of the limit aside: start-up must.
    void aSavePastTheLimitFailsAndTheProgramLivesOn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ProgramFolder::SetPath(folder.path());
        qputenv("HOME", folder.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", folder.filePath("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
        ToolAreas::RegisterAll();
        auto main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        auto *list = qobject_cast<ChecklistWindow *>(main->OpenTool(QStringLiteral("misc-list")));
        QVERIFY(list);
        QTRY_VERIFY(list->Root());
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        for (const char *text : {"Passport", "Tickets", "Hotel"}) {
            list->findChild<QTreeWidget *>(QStringLiteral("tvwTasks"))->setCurrentItem(list->Root());
            catcher.inputs << QString::fromLatin1(text);
            list->findChild<QPushButton *>(QStringLiteral("cmdAddItem"))->click();
        }
        QCOMPARE(list->Root()->childCount(), 3);

        const QString file = folder.filePath("trip.tcl");
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit tight = saved;
        tight.rlim_cur = 16; // bytes: less than either file
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        catcher.files << file;
        list->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        main->findChild<QAction *>(QStringLiteral("mnuLayoutSave"))->trigger();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QCOMPARE(catcher.seen.size(), 2);
        QCOMPARE(catcher.seen[0].text, "The checklist was not saved.\n\n" + file + ": File too large");
        QVERIFY2(catcher.seen[1].text.startsWith("The layout was not saved.")
                     && catcher.seen[1].text.count("File too large") == 2,
                 qPrintable(catcher.seen[1].text));
        QVERIFY(list->Changed());
        QVERIFY(!QFileInfo::exists(file));

        // Without the limit the same window saves.
        list->findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        QVERIFY(!list->Changed());
        QVERIFY(QFileInfo(file).size() > 16);
        ProgramFolder::SetPath(QString());
    }

    // The limit holds for every file the program writes, its error stream
    // too, when that is a file (a session log, say). The toolkit writes there
    // while the application is made, before any window: the real program,
    // started so, must not end there.
    void theProgramStartsWhenItsErrorStreamIsAFilePastTheLimit()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Makes the toolkit report, on the error stream, the plugins it loads
        // while the application is made.
        env.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(name), folder.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(folder.filePath(QStringLiteral("session.log")));
        program.setChildProcessModifier([] {
            // As a shell starts it: an ignored signal would be inherited.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit none{};
            ::getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &none);
        });
        program.start(QStringLiteral(KESTRIX_LINK), QStringList{});
        QVERIFY(program.waitForStarted(30000));
        // Ended by the limit, it ends at once; started, it waits for the user.
        const bool ended = program.waitForFinished(5000);
        QVERIFY2(!ended,
                 qPrintable(QStringLiteral("ended: status %1, code %2 (SIGXFSZ is %3)")
                                .arg(int(program.exitStatus()))
                                .arg(program.exitCode())
                                .arg(SIGXFSZ)));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("session.log"))).size(), 0);
    }
};

KESTRIX_TEST_MAIN(FileSizeLimitTest);
#include "tst_filesizelimit.moc"
