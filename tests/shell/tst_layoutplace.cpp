// Where the user's layout file is read from and saved to: beside the program
// when that works, else in the user's data folder; the newer copy is read, so
// the next start gets what the last save wrote.
#include "filebytes.h"
#include "contentsfile.h"
#include "filefaults.h"
#include "layoutfile.h"
#include "mainwindow.h"
#include "markingtranslator.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"
#include "userlayout.h"
#include "username.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray layoutWithSidebar(int width)
{
    return QByteArray("0\r\n") + QByteArray::number(width) + "\r\n";
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

using FileBytes::readBytes;

// Sets the time of a file's last change, `seconds` before now.
// Files aged from one moment are exactly as old when their ages are equal.
void setChanged(const QString &path, int seconds,
                const QDateTime &from = QDateTime::currentDateTime())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(from.addSecs(-seconds), QFileDevice::FileModificationTime));
}

// A window that holds one text.
class HoldingWindow : public ToolWindow
{
public:
    explicit HoldingWindow(const QString &text) : m_text(text) {}
    WindowContents GiveContents() const override
    {
        WindowContents c;
        c.Version = 1;
        c.SetText(QStringLiteral("txtFrom"), m_text);
        return c;
    }

private:
    QString m_text;
};

// Saves a layout of one window holding `text`; true when the layout was saved.
bool saveHolding(const QString &text)
{
    UserLayout setup;
    setup.Clear();
    HoldingWindow window(text);
    setup.AddWindow(&window, false);
    QString contentsError;
    return setup.Save(nullptr, &contentsError) && contentsError.isEmpty();
}

QString heldText(const UserLayout &setup)
{
    if (setup.Windows().size() != 1)
        return QStringLiteral("(%1 windows)").arg(setup.Windows().size());
    return setup.Windows().first()->Contents.Text(u"txtFrom").value_or(QStringLiteral("(nothing)"));
}

} // namespace

class LayoutPlaceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_program; // the program folder
    QString m_data;    // what XDG_DATA_HOME names
    QString m_user;

    QString besidePath() const { return QDir(m_program).filePath(m_user + ".kxl"); }
    QString dataPath() const { return QDir(m_data).filePath("Kestrix/" + m_user + ".kxl"); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Kestrix"));
        ToolAreas::RegisterAll();
        const auto user = UserName::Current();
        QVERIFY(user);
        m_user = *user;
    }

    // Every folder open to all, so the ordinary user of ReadOnlyAccess can reach
    // and write what the test leaves writable.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_program = m_root->filePath("program");
        m_data = m_root->filePath("data");
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QDir().mkpath(m_data));
        for (const QString &f : {m_root->path(), m_program, m_data})
            QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0777), 0);
        ProgramFolder::SetPath(m_program);
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
        QCOMPARE(ProgramFolder::UserDataPath(), QDir(m_data).filePath("Kestrix"));
    }

    void cleanup()
    {
        ProgramFolder::SetPath(QString());
        m_root.reset();
    }

    void readsTheNewerFile_data()
    {
        QTest::addColumn<QString>("beside"); // "file", "pipe" or "" (none)
        QTest::addColumn<bool>("data");
        QTest::addColumn<int>("besideAge"); // seconds since the last change
        QTest::addColumn<int>("dataAge");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("sidebar"); // 3000 from beside, 2000 from data, 0 none

        QTest::newRow("beside only") << "file" << false << 0 << 0 << false << 3000;
        QTest::newRow("data folder only") << "" << true << 0 << 0 << false << 2000;
        QTest::newRow("neither") << "" << false << 0 << 0 << false << 0;
        QTest::newRow("both, beside newer") << "file" << true << 10 << 20 << false << 3000;
        QTest::newRow("both, data folder newer") << "file" << true << 20 << 10 << false << 2000;
        QTest::newRow("both as old") << "file" << true << 10 << 10 << false << 3000;
        QTest::newRow("data folder newer, program folder read-only")
            << "file" << true << 20 << 10 << true << 2000;
        QTest::newRow("beside newer, program folder read-only")
            << "file" << true << 10 << 20 << true << 3000;
        QTest::newRow("beside only, program folder read-only")
            << "file" << false << 0 << 0 << true << 3000;
        // A pipe is no layout, however new.
        QTest::newRow("a named pipe beside") << "pipe" << true << 0 << 10 << false << 2000;
    }

    void readsTheNewerFile()
    {
        QFETCH(QString, beside);
        QFETCH(bool, data);
        QFETCH(int, besideAge);
        QFETCH(int, dataAge);
        QFETCH(bool, readOnly);
        QFETCH(int, sidebar);
        const QDateTime now = QDateTime::currentDateTime();
        if (beside == "file") {
            writeBytes(besidePath(), layoutWithSidebar(3000));
            setChanged(besidePath(), besideAge, now);
        }
        if (beside == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(besidePath()).constData(), 0666), 0);
        if (data) {
            QVERIFY(QDir().mkpath(QFileInfo(dataPath()).path()));
            writeBytes(dataPath(), layoutWithSidebar(2000));
            setChanged(dataPath(), dataAge, now);
        }
        std::optional<ReadOnlyAccess> locked;
        if (readOnly) {
            locked.emplace(QStringList{m_program});
            QVERIFY(ReadOnlyAccess::Active());
        }
        UserLayout setup;
        QCOMPARE(int(setup.SidebarWidth()), sidebar);
        QCOMPARE(setup.Path(), sidebar == 3000 ? besidePath() : sidebar == 2000 ? dataPath() : "");
    }

    // When the file beside the program cannot be written, the layout goes to
    // the data folder, and the next start and "Reload layout" bring back
    // exactly that: all three windows, not the two of the stale file.
    void theLayoutSavedIsTheLayoutRestored_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a full disk beside the program") << "full disk";
        QTest::newRow("a named pipe beside the program") << "pipe";
    }

    void theLayoutSavedIsTheLayoutRestored()
    {
        QFETCH(QString, fault);
        // Two windows, from an earlier save.
        const QByteArray earlier("2\r\n0,120,120,5500,4101,\"\"\r\n"
                                 "17,600,480,5664,1773,\"\"\r\n2460\r\n");
        std::optional<FullDisk> disk;
        if (fault == "full disk") {
            disk.emplace(m_program);
            if (!disk->Why().isEmpty())
                QSKIP(qPrintable("A full disk needs a file system of its own: " + disk->Why()));
            writeBytes(besidePath(), earlier);
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(besidePath()).constData(), 0666), 0);
            QVERIFY(QDir().mkpath(QFileInfo(dataPath()).path()));
            writeBytes(dataPath(), earlier);
        }

        MainWindow main;
        main.SetSetup(main.ReadLayout());
        QCOMPARE(main.OpenToolWindows().Count(), 2);
        main.OpenTool(QStringLiteral("math-lcm"));
        main.SetSidebarWidth(3000);
        if (disk)
            QVERIFY(disk->Fill());
        MessageCatcher catcher;
        main.findChild<QAction *>(QStringLiteral("mnuLayoutSave"))->trigger();
        QCOMPARE(catcher.seen.size(), 0);
        const QByteArray saved = readBytes(dataPath());
        QCOMPARE(saved, LayoutFile::Format(main.Setup()->Windows(), 3000).toLatin1());
        QCOMPARE(main.Setup()->Windows().size(), 3);
        if (disk)
            QCOMPARE(readBytes(besidePath()), earlier);

        const auto types = [](const QList<std::shared_ptr<LayoutRecord>> &records) {
            QList<int> out;
            for (const auto &r : records)
                out << r->WinType;
            return out;
        };
        UserLayout nextStart;
        QCOMPARE(nextStart.Path(), dataPath());
        QCOMPARE(LayoutFile::Format(nextStart.Windows(), nextStart.SidebarWidth()).toLatin1(), saved);

        main.findChild<QAction *>(QStringLiteral("mnuLayoutReload"))->trigger();
        QCOMPARE(catcher.seen.size(), 0);
        QList<int> open;
        for (ToolWindow *w : main.OpenToolWindows().Windows())
            open << w->GetWindowType();
        QCOMPARE(open, types(nextStart.Windows()));
        QCOMPARE(open, (QList<int>{0, 17, 23}));
        QCOMPARE(main.Setup()->SidebarWidth(), qint16(3000));
    }

    // A save is read back even when the other copy looks newer: the clock
    // was set back since, or both were written within one tick of it.
    void theLastSaveWinsOverACopyFromTheFuture_data()
    {
        QTest::addColumn<bool>("besideFails");
        QTest::newRow("saved beside the program") << false;
        QTest::newRow("saved in the data folder") << true;
    }

    void theLastSaveWinsOverACopyFromTheFuture()
    {
        QFETCH(bool, besideFails);
        const QString dataFolder = QFileInfo(dataPath()).path();
        QVERIFY(QDir().mkpath(dataFolder));
        QCOMPARE(::chmod(QFile::encodeName(dataFolder).constData(), 0777), 0);
        const QString other = besideFails ? besidePath() : dataPath();
        writeBytes(other, layoutWithSidebar(2000));
        setChanged(other, -3600);
        MainWindow main;
        main.SetSetup(main.ReadLayout());
        QCOMPARE(main.Setup()->SidebarWidth(), qint16(2000));
        main.SetSidebarWidth(3000);
        std::optional<ReadOnlyAccess> locked;
        if (besideFails) {
            locked.emplace(QStringList{m_program});
            QVERIFY(ReadOnlyAccess::Active());
        }
        MessageCatcher catcher;
        main.SaveLayout();
        locked.reset();
        QCOMPARE(catcher.seen.size(), 0);
        UserLayout restarted;
        QCOMPARE(restarted.Path(), besideFails ? dataPath() : besidePath());
        QCOMPARE(restarted.SidebarWidth(), qint16(3000));
    }

    void savesBesideAWritableProgramFolder()
    {
        MainWindow main;
        main.SetSetup(main.ReadLayout());
        main.SetSidebarWidth(3000);
        MessageCatcher catcher;
        main.SaveLayout();
        QCOMPARE(readBytes(besidePath()), layoutWithSidebar(3000));
        QVERIFY(!QFileInfo::exists(QFileInfo(dataPath()).path()));
        QCOMPARE(catcher.seen.size(), 0);
    }

    // The layout of a program installed into a folder its users cannot write
    // survives a restart: it goes to the user's data folder, which is
    // created, and the next start reads it from there.
    void aReadOnlyProgramFolderKeepsTheLayoutInTheDataFolder()
    {
        writeBytes(besidePath(), layoutWithSidebar(2460));
        ReadOnlyAccess locked({m_program});
        QVERIFY(ReadOnlyAccess::Active());
        {
            MainWindow main;
            main.SetSetup(main.ReadLayout());
            QCOMPARE(main.Setup()->SidebarWidth(), qint16(2460));
            main.SetSidebarWidth(3000);
            MessageCatcher catcher;
            main.SaveLayout();
            QCOMPARE(catcher.seen.size(), 0);
        }
        QCOMPARE(readBytes(dataPath()), layoutWithSidebar(3000));
        QCOMPARE(readBytes(besidePath()), layoutWithSidebar(2460));
        UserLayout restarted;
        QCOMPARE(restarted.SidebarWidth(), qint16(3000));
    }

    void whenNeitherPlaceCanBeWrittenAWarningSaysWhy()
    {
        ReadOnlyAccess locked({m_program, m_data});
        QVERIFY(ReadOnlyAccess::Active());
        MainWindow main;
        main.SetSetup(main.ReadLayout());
        MessageCatcher catcher;
        main.SaveLayout();
        QCOMPARE(catcher.seen.size(), 1);
        const auto &seen = catcher.seen.first();
        QCOMPARE(seen.title, QStringLiteral("Kestrix"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        const QStringList lines = seen.text.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("The layout was not saved."));
        QCOMPARE(lines[1], QString());
        QVERIFY2(lines[2].startsWith(besidePath() + ": ") && lines[2].contains("ermission denied"),
                 qPrintable(lines[2]));
        QCOMPARE(lines[3], dataPath() + ": Permission denied");
        QVERIFY(!QFileInfo::exists(besidePath()));
        QVERIFY(!QFileInfo::exists(QFileInfo(dataPath()).path()));

        // The warning is the user's to read: it goes through translation.
        const MarkingTranslator marking("MainWindow");
        main.SaveLayout();
        QCOMPARE(catcher.seen.size(), 2);
        QVERIFY2(catcher.seen[1].text.startsWith("[The layout was not saved.\n\n" + besidePath()),
                 qPrintable(catcher.seen[1].text));
    }

    // The contents go with the layout file to whichever folder it was saved
    // to, and come back from the folder the layout file is read from: never
    // a stale contents file from the other folder.
    void theContentsStayWithTheirLayoutFile()
    {
        QVERIFY(saveHolding(QStringLiteral("beside")));
        const QString besideContents = ContentsFile::PathFor(besidePath());
        const QByteArray before = readBytes(besideContents);
        QVERIFY(before.contains("beside"));
        {
            ReadOnlyAccess locked({m_program});
            QVERIFY(ReadOnlyAccess::Active());
            QVERIFY(saveHolding(QStringLiteral("in the data folder")));
            QVERIFY(readBytes(ContentsFile::PathFor(dataPath())).contains("in the data folder"));
            UserLayout restarted;
            QCOMPARE(restarted.Path(), dataPath());
            QCOMPARE(heldText(restarted), QStringLiteral("in the data folder"));
            QCOMPARE(restarted.ContentsProblem(), QString());
        }
        QCOMPARE(readBytes(besideContents), before);
        // Writable again, the newer pair is still read, with its own contents;
        // the next save beside the program brings that pair back.
        QCOMPARE(heldText(UserLayout()), QStringLiteral("in the data folder"));
        QVERIFY(saveHolding(QStringLiteral("beside again")));
        UserLayout restarted;
        QCOMPARE(restarted.Path(), besidePath());
        QCOMPARE(heldText(restarted), QStringLiteral("beside again"));
    }
};

KESTRIX_TEST_MAIN(LayoutPlaceTest);
#include "tst_layoutplace.moc"
