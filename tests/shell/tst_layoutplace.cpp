// Where the user's layout file is read from and saved to: beside the program
// when that folder can be written, else in the user's data folder.
#include "contentsfile.h"
#include "mainwindow.h"
#include "markingtranslator.h"
#include "messagecatcher.h"
#include "programfolder.h"
#include "testmain.h"
#include "toolwindow.h"
#include "userlayout.h"
#include "username.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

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

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes folders read-only for this process while it lives: their mode, and
// for root, whom modes do not stop, file access as an ordinary user.
class ReadOnly
{
public:
    explicit ReadOnly(const QStringList &folders) : m_folders(folders)
    {
        for (const QString &f : m_folders)
            ::chmod(QFile::encodeName(f).constData(), 0555);
        if (::geteuid() == 0)
            ::setfsuid(kNobody);
    }
    ~ReadOnly()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
        for (const QString &f : m_folders)
            ::chmod(QFile::encodeName(f).constData(), 0777);
    }
    // Whether file access really is an ordinary user's now.
    static bool Active() { return ::geteuid() != 0 || int(::setfsuid(uid_t(-1))) == int(kNobody); }

private:
    QStringList m_folders;
};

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
        const auto user = UserName::Current();
        QVERIFY(user);
        m_user = *user;
    }

    // Every folder open to all, so the ordinary user of ReadOnly can reach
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

    void readsTheRightFile_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("sidebar"); // 3000 from beside, 2000 from data, 0 none

        QTest::newRow("beside only") << true << false << false << 3000;
        QTest::newRow("data folder only") << false << true << false << 2000;
        QTest::newRow("both, program folder writable") << true << true << false << 3000;
        QTest::newRow("neither") << false << false << false << 0;
        QTest::newRow("beside only, program folder read-only") << true << false << true << 3000;
        QTest::newRow("data folder only, program folder read-only") << false << true << true << 2000;
        // Saving could only have reached the data folder: that file is newer.
        QTest::newRow("both, program folder read-only") << true << true << true << 2000;
    }

    void readsTheRightFile()
    {
        QFETCH(bool, beside);
        QFETCH(bool, data);
        QFETCH(bool, readOnly);
        QFETCH(int, sidebar);
        if (beside)
            writeBytes(besidePath(), layoutWithSidebar(3000));
        if (data) {
            QVERIFY(QDir().mkpath(QFileInfo(dataPath()).path()));
            writeBytes(dataPath(), layoutWithSidebar(2000));
        }
        std::optional<ReadOnly> locked;
        if (readOnly) {
            locked.emplace(QStringList{m_program});
            QVERIFY(ReadOnly::Active());
        }
        UserLayout setup;
        QCOMPARE(int(setup.SidebarWidth()), sidebar);
        QCOMPARE(setup.Path().isEmpty(), sidebar == 0);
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
        ReadOnly locked({m_program});
        QVERIFY(ReadOnly::Active());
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
        ReadOnly locked({m_program, m_data});
        QVERIFY(ReadOnly::Active());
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
            ReadOnly locked({m_program});
            QVERIFY(ReadOnly::Active());
            QVERIFY(saveHolding(QStringLiteral("in the data folder")));
            QVERIFY(readBytes(ContentsFile::PathFor(dataPath())).contains("in the data folder"));
            UserLayout restarted;
            QCOMPARE(restarted.Path(), dataPath());
            QCOMPARE(heldText(restarted), QStringLiteral("in the data folder"));
            QCOMPARE(restarted.ContentsProblem(), QString());
        }
        QCOMPARE(readBytes(besideContents), before);
        // Writable again, the program folder's pair is read, each with its own.
        UserLayout restarted;
        QCOMPARE(restarted.Path(), besidePath());
        QCOMPARE(heldText(restarted), QStringLiteral("beside"));
    }
};

KESTRIX_TEST_MAIN(LayoutPlaceTest);
#include "tst_layoutplace.moc"
