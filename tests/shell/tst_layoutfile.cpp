/*
 * Checks how the layout file is written, read back and found. Expected texts pin the format: a
 * line with the number of windows, a line for each window, then the sidebar width. Damaged texts
 * then go through the parser, which must save what it can and refuse a text whose first line gives
 * no count. Further tests put different things at the layout's path and start a UserLayout there,
 * and check which names may form that path. The program folder and XDG_DATA_HOME are shared by the
 * whole process, so they must be set before a UserLayout is made.
 */
#include "layoutfile.h"
#include "programfolder.h"
#include "testmain.h"
#include "userlayout.h"
#include "username.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Records = QList<std::shared_ptr<LayoutRecord>>;

static std::shared_ptr<LayoutRecord> record(int type, int l, int t, int w, int h, const QString &file = {})
{
    auto r = std::make_shared<LayoutRecord>();
    r->WinType = type;
    r->Left = l;
    r->Top = t;
    r->Width = w;
    r->Height = h;
    r->FileName = file;
    return r;
}

static QString describe(const LayoutRecord &r)
{
    // The brackets make an empty file name visible. The name is filled in last, so a "%1" within
    // it is not taken for a place still to be filled.
    return QStringLiteral("%1 %2 %3 %4 %5 [%6]")
        .arg(r.WinType).arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height).arg(r.FileName);
}

class LayoutFileTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dataHome; // the user's data folder, empty: only the program folder counts

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        // Set before the first test, so that a layout in the data folder of whoever runs the tests
        // cannot be read in place of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    }

    void writesTheExampleLayoutExactly()
    {
        const Records records{record(0, 120, 120, 5500, 4101),
                              record(33, 600, 480, 6168, 5856, "C:\\lists\\home.tcl")};
        // The file name stands in quotes with its backslashes as they are, not doubled; the
        // doubling here is C++ notation.
        QCOMPARE(LayoutFile::Format(records, 2460),
                 QStringLiteral("2\r\n0,120,120,5500,4101,\"\"\r\n"
                                "33,600,480,6168,5856,\"C:\\lists\\home.tcl\"\r\n2460\r\n"));
        QCOMPARE(LayoutFile::Format({}, 2460), QStringLiteral("0\r\n2460\r\n"));
        QCOMPARE(LayoutFile::Format({record(22, -15, -30, 0, 0)}, 0),
                 QStringLiteral("1\r\n22,-15,-30,0,0,\"\"\r\n0\r\n"));
    }

    void readsWhatItWrites()
    {
        // The comma in the file name must not end the field: the quotes hold it together.
        const Records records{record(0, 120, 120, 5500, 4101),
                              record(33, -600, 480, 6168, 5856, "/home/u/a, b.tcl")};
        const auto content = LayoutFile::Parse(LayoutFile::Format(records, 3000));
        QVERIFY(content);
        QCOMPARE(content->records.size(), 2);
        QCOMPARE(describe(*content->records[0]), describe(*records[0]));
        QCOMPARE(describe(*content->records[1]), describe(*records[1]));
        QCOMPARE(content->sidebarWidth, qint16(3000));
    }

    void readsDamagedFilesAsFarAsTheyGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("sidebar");
        QTest::newRow("sidebar line missing")
            << "1\r\n17,0,0,5664,1848,\"\"\r\n" << true << QStringList{"17 0 0 5664 1848 []"} << 0;
        QTest::newRow("sidebar not a number")
            << "1\r\n17,0,0,5664,1848,\"\"\r\nwide\r\n" << true
            << QStringList{"17 0 0 5664 1848 []"} << 0;
        // 40000 does not fit in 16 bits with a sign, whose largest value is 32767. The width
        // becomes 0, but the file stays usable.
        QTest::newRow("sidebar beyond 16 bits")
            << "0\r\n40000\r\n" << true << QStringList{} << 0;
        QTest::newRow("record runs out of fields")
            << "1\r\n5,300" << true << QStringList{"5 300 0 0 0 []"} << 0;
        // The "x" stands for Top, so Top and the fields after it become 0 and the file name is
        // dropped, though they could be read. The damage ends with the line: the sidebar width on
        // the next one is found.
        QTest::newRow("bad field keeps it and the rest")
            << "1\r\n5,300,x,1,2,\"f\"\r\n2460\r\n" << true
            << QStringList{"5 300 0 0 0 []"} << 2460;
        // The count is an upper limit, not a promise; the one record present is kept.
        QTest::newRow("count larger than the file")
            << "30000\r\n1,2,3,4,5,\"\"\r\n" << true << QStringList{"1 2 3 4 5 []"} << 0;
        QTest::newRow("unknown window type is kept as a record")
            << "1\r\n99,0,0,100,100,\"\"\r\n2460\r\n" << true
            << QStringList{"99 0 0 100 100 []"} << 2460;
        // A line without a type still uses up one of the count. The empty line, the blank one, the
        // one with "x" and the record make 4, so 3000 is read as the sidebar width.
        QTest::newRow("line without a window type is no record")
            << "4\r\n\r\n  \r\nx,1,2,3,4,\"\"\r\n18,0,0,1,1,\"\"\r\n3000\r\n" << true
            << QStringList{"18 0 0 1 1 []"} << 3000;
        QTest::newRow("empty lines under a count, sidebar after them")
            << "2000\r\n" + QString("\r\n").repeated(2000) + "2460\r\n" << true << QStringList{}
            << 2460;
        // 32767 is the largest count that fits, and the lines that are no records must use up all
        // of it before the width is reached.
        QTest::newRow("blank lines under the largest count, sidebar after them")
            << "32767\r\n" + QString("  \r\n").repeated(32767) + "2460\r\n" << true
            << QStringList{} << 2460;
        // The run of digits ends in "x", so Left is no number and becomes 0 along with the fields
        // after it, as for any bad field. The next line is still read.
        QTest::newRow("long run of digits in a field")
            << "1\r\n5," + QString(10'000'000, u'9') + "x,1,1,1,\"\"\r\n2460\r\n" << true
            << QStringList{"5 0 0 0 0 []"} << 2460;
        QTest::newRow("long run of digits on line 1")
            << QString(10'000'000, u'9') + "x\r\n" << false << QStringList{} << 0;
        QTest::newRow("first line not a number") << "two\r\n" << false << QStringList{} << 0;
        // Unlike a sidebar width that does not fit, a count that does not fit makes the whole file
        // unusable.
        QTest::newRow("count beyond 16 bits") << "70000\r\n" << false << QStringList{} << 0;
        QTest::newRow("empty file") << "" << false << QStringList{} << 0;
        QTest::newRow("binary junk") << QString::fromLatin1("\x01\x02\xff,,\"") << false
                                     << QStringList{} << 0;
    }

    void readsDamagedFilesAsFarAsTheyGo()
    {
        QFETCH(QString, text);
        QFETCH(bool, usable);
        QFETCH(QStringList, records);
        QFETCH(int, sidebar);
        const auto content = LayoutFile::Parse(text);
        QCOMPARE(content.has_value(), usable);
        // An unusable text has no content to compare, and reading through the empty optional would
        // be undefined.
        if (!content)
            return;
        QStringList got;
        for (const auto &r : content->records)
            got << describe(*r);
        QCOMPARE(got, records);
        QCOMPARE(int(content->sidebarWidth), sidebar);
    }

    // Whatever stands at the layout's path, start-up goes on; only a regular
    // file of a sane size is read, and nothing blocks.
    void layoutReadsOnlyARegularFileOfSaneSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("sidebar");
        QTest::newRow("regular file") << "file" << 1 << 3000;
        QTest::newRow("link to a regular file") << "link" << 1 << 3000;
        QTest::newRow("no file") << "none" << 0 << 0;
        QTest::newRow("folder") << "folder" << 0 << 0;
        QTest::newRow("named pipe") << "pipe" << 0 << 0;
        QTest::newRow("link to an endless device") << "zero" << 0 << 0;
        QTest::newRow("100 MB file") << "huge" << 0 << 0;
    }

    void layoutReadsOnlyARegularFileOfSaneSize()
    {
        QFETCH(QString, kind);
        QFETCH(int, windows);
        QFETCH(int, sidebar);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The path must carry the name of the user running the test, as that is the file
        // UserLayout looks for.
        const QString path = LayoutFile::PathFor(folder.path(), *UserName::Current());
        const QByteArray layout("1\r\n18,0,0,5664,1848,\"\"\r\n3000\r\n");
        const QByteArray native = QFile::encodeName(path);
        // For a link the layout goes into another file, and the path itself becomes the link.
        QFile file(kind == "link" ? folder.filePath("real.kxl") : path);
        if (kind == "file" || kind == "link" || kind == "huge") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(layout);
            // The file still begins with a valid layout, so it is the size alone that can make it
            // yield no windows.
            if (kind == "huge") // sparse: no disk space taken
                QVERIFY(file.resize(100 * 1024 * 1024));
            file.close();
        }
        if (kind == "link")
            QVERIFY(QFile::link(file.fileName(), path));
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        // Nobody writes to this pipe, so opening it for reading in the ordinary way would wait
        // without end.
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));

        ProgramFolder::SetPath(folder.path());
        int reopened = 0;
        // The constructor does the reading and calls the function once for each window it found,
        // so the folder can be reset right after it.
        const UserLayout setup([&](const std::shared_ptr<LayoutRecord> &) { ++reopened; });
        ProgramFolder::SetPath(QString());
        QCOMPARE(reopened, windows);
        QCOMPARE(setup.Windows().size(), windows);
        QCOMPARE(int(setup.SidebarWidth()), sidebar);
        // The file it read: none when no regular file stands at the path.
        const bool regular = kind == "file" || kind == "link" || kind == "huge";
        // The huge file gives no windows, yet its path is reported, because a regular file does
        // stand there.
        QCOMPARE(setup.Path(), regular ? path : QString());
    }

    void userNameMustBeAPlainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "anna" << true;
        QTest::newRow("with dot and blank") << "anna.m berg" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "../etc/x" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
    }

    void userNameMustBeAPlainFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        // A usable name comes back unchanged; others give nothing, so that a name such as
        // "../etc/x" cannot lead out of the folder.
        QCOMPARE(UserName::Usable(name), usable ? std::optional<QString>(name) : std::nullopt);
        QVERIFY(UserName::Current()); // the test runs as a real user
    }

    void pathIsUserNameBesideTheProgram()
    {
        QCOMPARE(LayoutFile::PathFor("/opt/kestrix", "anna"), QStringLiteral("/opt/kestrix/anna.kxl"));
    }
};

KESTRIX_TEST_MAIN(LayoutFileTest);
#include "tst_layoutfile.moc"
