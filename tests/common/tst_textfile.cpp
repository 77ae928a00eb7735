/*
 * Checks TextFile::Read and TextFile::Save against real files, folders, links, pipes, devices and
 * a socket on a Unix system. initTestCase fills one temporary folder with the objects that the
 * reading tests share, while tests that replace files or links make a folder of their own for each
 * run. The saving tests look at the result and the reason given, and then at what is really on the
 * disk. Where Save gets options, they are the owner-only flag, the treatment of links and the size
 * cap in bytes, in that order.
 */
#include "markingtranslator.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Only regular files of at most the cap are read, and nothing waits: a
// folder, a pipe, a device or a socket counts as no file.
class TextFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stays -1 until initTestCase has a socket, so that cleanupTestCase knows whether there is one
    // to close.
    int m_socket = -1;

    // Full path of a name in the shared folder, which QTemporaryDir removes with its contents when
    // the test object goes.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The check macros return from the function they stand in, so a failure here is recorded but
    // ends this helper only, not its caller. The file is closed, and its bytes written out, when f
    // goes out of scope.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(path("small.txt"), "1\r\n2\r\n");
        // One file of exactly 100 bytes and one of 101 stand on either side of the cap of 100 that
        // the rows use.
        write(path("at-cap.txt"), QByteArray(100, 'a'));
        write(path("over-cap.txt"), QByteArray(101, 'a'));
        QVERIFY(QFile::link(path("small.txt"), path("link-to-small")));
        QVERIFY(QDir(m_dir.path()).mkdir("folder"));
        // No process ever opens this pipe for writing, so a plain blocking open for reading would
        // hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", path("link-to-zero")));
        QVERIFY(QFile::link(path("nowhere"), path("dangling")));

        // A 100 MB file costs no disk space when it is sparse.
        QFile big(path("huge.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write("1\r\n0,0,0,100,100,\"\"\r\n");
        // Only the first few bytes are really written; resize moves the end of the file to
        // 104,857,600 bytes and leaves a hole between.
        QVERIFY(big.resize(100 * 1024 * 1024));
        big.close();

        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(m_socket >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(path("socket"));
        // sun_path is a short array of fixed size and qstrcpy does not check bounds, so the length
        // is checked first. Strictly less leaves room for the closing null.
        QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
        qstrcpy(address.sun_path, socketPath.constData());
        // It is bind that creates the socket's entry in the folder, which the "socket" row then
        // tries to read.
        QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(m_socket, 1), 0);
    }

    void cleanupTestCase()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    void readsOnlyRegularFilesUpToTheCap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("error");
        QTest::newRow("regular file") << "small.txt" << qint64(100) << true << "";
        QTest::newRow("link to a regular file") << "link-to-small" << qint64(100) << true << "";
        QTest::newRow("exactly the cap") << "at-cap.txt" << qint64(100) << true << "";
        QTest::newRow("one byte over the cap") << "over-cap.txt" << qint64(100) << false
                                               << "File too large";
        // The size has to be refused by the default cap too, not just by the small one of the
        // other rows.
        QTest::newRow("100 MB") << "huge.txt" << TextFile::DefaultMaxBytes << false
                                << "File too large";
        QTest::newRow("missing") << "missing.txt" << qint64(100) << false
                                 << "No such file or directory";
        // The link exists but its target does not, and the reason is the same as for a missing
        // file.
        QTest::newRow("dangling link") << "dangling" << qint64(100) << false
                                       << "No such file or directory";
        QTest::newRow("folder") << "folder" << qint64(100) << false << "Is a directory";
        QTest::newRow("named pipe without writer") << "pipe" << qint64(100) << false
                                                   << "Not a regular file";
        // A cap on the reported size is no help here, as the device has no end; the kind of file
        // has to decide.
        QTest::newRow("link to an endless device") << "link-to-zero" << qint64(100) << false
                                                   << "Not a regular file";
        QTest::newRow("socket") << "socket" << qint64(100) << false << "Not a regular file";
    }

    void readsOnlyRegularFilesUpToTheCap()
    {
        QFETCH(QString, name);
        QFETCH(qint64, cap);
        QFETCH(bool, read);
        QFETCH(QString, error);
        QString why;
        const auto text = TextFile::Read(path(name), cap, &why);
        QCOMPARE(text.has_value(), read);
        // After a successful read the reason must still be empty, which is why those rows expect
        // "".
        QCOMPARE(why, error);
        if (name == "small.txt" || name == "link-to-small")
            QCOMPARE(*text, QStringLiteral("1\r\n2\r\n"));
    }

    // Saving replaces the file with a new one: it must never replace a pipe
    // or socket (or, through a link, a device) with a regular file.
    void savesOnlyOverRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no file yet") << "none" << true;
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("link to a named pipe") << "pipe link" << false;
    }

    void savesOnlyOverRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // Save is always given path; target is used only by the link kinds, as the thing path
        // points to.
        const QString path = dir.filePath("layout.kxl");
        const QString target = dir.filePath("target");
        if (kind == "file")
            write(path, "old");
        if (kind == "link") {
            write(target, "old");
            QVERIFY(QFile::link(target, path));
        }
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "pipe link") {
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            QVERIFY(QFile::link(target, path));
        }
        // stat follows links, so for "pipe link" this describes the pipe and not the link.
        struct stat before;
        const bool existed = ::stat(QFile::encodeName(path).constData(), &before) == 0;

        QString why;
        QCOMPARE(TextFile::Save(path, QStringLiteral("new\r\n"), &why), saved);
        if (saved) {
            QVERIFY(why.isEmpty());
            QCOMPARE(TextFile::Read(path), std::optional<QString>(QStringLiteral("new\r\n")));
            // Saving through a link must replace the file behind it and keep the link; a new file
            // put in the link's place would fail here.
            QCOMPARE(QFileInfo(path).isSymLink(), kind == "link");
            return;
        }
        QVERIFY(!why.isEmpty());
        struct stat after;
        // If the first stat had failed, before would hold no values to compare with.
        QVERIFY(existed);
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        // The mode includes the file type, and the inode number tells the old object from a new
        // one of the same kind. Together they show that the refused save left the folder or pipe
        // in place.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // Where links are refused, a link is no file to read, and a save leaves
    // it and what it names alone.
    void refusedLinksAreNeitherReadNorWrittenThrough_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a regular file") << "file";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("link to a folder") << "folder";
    }

    // path is a link in every row and only its target varies. At the end the folder must hold the
    // link and its target, two entries, or the link alone when it dangles; the System filter is
    // needed for QDir to list a broken link.
    void refusedLinksAreNeitherReadNorWrittenThrough()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("anna.kxs");
        const QString target = dir.filePath("elsewhere");
        if (kind == "file")
            write(target, "theirs");
        if (kind == "folder")
            QVERIFY(QDir().mkdir(target));
        QVERIFY(QFile::link(target, path));

        QString why;
        QVERIFY(!TextFile::Read(path, 100, &why, TextFile::Links::Refuse));
        QCOMPARE(why, QStringLiteral("A symbolic link"));
        // Cleared so that the reason left by Read cannot satisfy the check after Save.
        why.clear();
        // The 0 sets no size cap: ownerOnlyFilesAreCreatedAndReplacedPrivate saves three bytes
        // with the same value.
        QVERIFY(!TextFile::Save(path, "mine", &why, {false, TextFile::Links::Refuse, 0}));
        QCOMPARE(why, QStringLiteral("A symbolic link"));
        QVERIFY(QFileInfo(path).isSymLink());
        if (kind == "file")
            QCOMPARE(TextFile::Read(target), std::optional<QString>("theirs"));
        // A save that went through the link would have created the missing target.
        if (kind == "dangling")
            QVERIFY(!QFileInfo::exists(target));
        // Nothing was left behind: no temporary file beside them.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 kind == "dangling" ? 1 : 2);
    }

    // The reasons of our own wording reach the user in a message box, so
    // they go through translation as every other text a user reads.
    void theProgramsOwnReasonsAreTranslated()
    {
        // Has to exist before the first call. The reasons are expected in square brackets while it
        // does, so one passed on without translation would show up bare.
        const MarkingTranslator marking("TextFile");
        QTemporaryDir dir;
        const QString link = dir.filePath("anna.kxs");
        write(dir.filePath("real"), "x");
        QVERIFY(QFile::link(dir.filePath("real"), link));
        QString why;
        QVERIFY(!TextFile::Read(link, 100, &why, TextFile::Links::Refuse));
        QCOMPARE(why, QStringLiteral("[A symbolic link]"));
        why.clear();
        QVERIFY(!TextFile::Save(link, "mine", &why, {false, TextFile::Links::Refuse, 0}));
        QCOMPARE(why, QStringLiteral("[A symbolic link]"));
        why.clear();
        QVERIFY(!TextFile::Read(path("pipe"), 100, &why));
        QCOMPARE(why, QStringLiteral("[Not a regular file]"));
    }

    // An owner's file is the owner's alone from its first byte on, also when
    // it replaces a file that others could read; other files keep the mode
    // of the file they replace, or the process's usual one.
    void ownerOnlyFilesAreCreatedAndReplacedPrivate_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no file yet
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("mode");
        // The usual mode for new files, 0666, less the umask 022 set by the test gives 0644.
        QTest::newRow("new file") << -1 << false << 0644;
        QTest::newRow("new owner's file") << -1 << true << 0600;
        QTest::newRow("owner's file over a readable one") << 0644 << true << 0600;
        QTest::newRow("owner's file over one open to all") << 0666 << true << 0600;
        // The group's write permission has to stay, although the umask of 022 would take it from a
        // new file.
        QTest::newRow("file over a group's one") << 0664 << false << 0664;
    }

    void ownerOnlyFilesAreCreatedAndReplacedPrivate()
    {
        QFETCH(int, oldMode);
        QFETCH(bool, ownerOnly);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("anna.kxs");
        const QByteArray native = QFile::encodeName(path);
        if (oldMode >= 0) {
            write(path, "old");
            // The mode is set with chmod because the umask limits the mode of a newly created
            // file, but not chmod.
            QCOMPARE(::chmod(native.constData(), mode_t(oldMode)), 0);
        }
        // A fixed umask makes the expected modes independent of the environment. It belongs to the
        // whole process, so it is put back before QVERIFY can return.
        const mode_t usual = ::umask(022);
        const bool saved = TextFile::Save(path, "new", nullptr, {ownerOnly, TextFile::Links::Follow, 0});
        ::umask(usual);
        QVERIFY(saved);
        struct stat info;
        QCOMPARE(::stat(native.constData(), &info), 0);
        // The mask drops the file type and keeps the permission bits together with set-user-ID,
        // set-group-ID and sticky.
        QCOMPARE(int(info.st_mode & 07777), mode);
        QCOMPARE(TextFile::Read(path), std::optional<QString>("new"));
    }

    void aTextOverTheSizeCapIsNotWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("anna.kxs");
        write(path, "old");
        QString why;
        // Eleven letters are eleven bytes, one more than the cap of 10. The old content must
        // survive the refusal.
        QVERIFY(!TextFile::Save(path, QString(11, u'x'), &why, {true, TextFile::Links::Refuse, 10}));
        QCOMPARE(why, QStringLiteral("File too large"));
        QCOMPARE(TextFile::Read(path), std::optional<QString>("old"));
        // The cap counts bytes: ten characters of two UTF-8 bytes are more than ten.
        QVERIFY(TextFile::Save(path, QString(10, u'x'), &why, {true, TextFile::Links::Refuse, 10}));
        // Pi is not in Windows-1252, so the text has to be written as UTF-8: 20 bytes for the
        // letters alone.
        QVERIFY(!TextFile::Save(path, QString(10, QChar(0x3c0)), &why, {true, TextFile::Links::Refuse, 10}));
    }

    // What is saved reads back as it was, through a real file. Only an
    // unpaired surrogate, which is no character, cannot be kept: it comes
    // back as the replacement character.
    void savedTextReadsBackTheSame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QByteArray>("start"); // the file's first bytes
        const QString mark(QChar(0xFEFF));
        // As Windows-1252, these three characters are the bytes EF BB BF, the same as the UTF-8
        // byte-order mark.
        const QString bomLike = QStringLiteral("\u00ef\u00bb\u00bf");
        // A text that Windows-1252 can hold is written in it, one byte per character and without a
        // mark.
        QTest::newRow("Windows-1252") << "Caf\u00e9 \u20ac" << "Caf\u00e9 \u20ac"
                                      << QByteArray("Caf\xe9 \x80");
        // In Windows-1252 this file would start with what looks like a byte-order mark and be read
        // as UTF-8. It is therefore written as UTF-8 behind a real mark, with the first character
        // as C3 AF.
        QTest::newRow("Windows-1252 bytes of a byte-order mark")
            << bomLike + "1" << bomLike + "1" << QByteArray("\xEF\xBB\xBF\xC3\xAF\xC2\xBB");
        // Only the start of a file is taken for a mark, so further on the three bytes can stay
        // Windows-1252.
        QTest::newRow("those bytes later on") << "1" + bomLike << "1" + bomLike
                                              << QByteArray("1\xEF\xBB\xBF");
        // The first three bytes are the file's mark and the next three the text's own U+FEFF.
        // Reading may strip only the first, or the character would be lost.
        QTest::newRow("a leading U+FEFF") << mark + "1" << mark + "1"
                                          << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1");
        QTest::newRow("only U+FEFF") << mark << mark << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
        QTest::newRow("a pair of surrogates") << "\U0001F4E6" << "\U0001F4E6"
                                              << QByteArray("\xEF\xBB\xBF\xF0\x9F\x93\xA6");
        // The surrogate is written as EF BF BD, which is U+FFFD in UTF-8. The literal is split
        // because a hex escape would take the following a or b as further digits.
        QTest::newRow("a lone high surrogate")
            << "a" + QString(QChar(0xD83D)) + "b" << "a\uFFFDb"
            << QByteArray("\xEF\xBB\xBF" "a\xEF\xBF\xBD" "b");
        QTest::newRow("a lone low surrogate at the end")
            << "a" + QString(QChar(0xDCA6)) << "a\uFFFD" << QByteArray("\xEF\xBB\xBF" "a\xEF\xBF\xBD");
        QTest::newRow("empty") << "" << "" << QByteArray();
    }

    void savedTextReadsBackTheSame()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QFETCH(QByteArray, start);
        // All rows save to the same file in the shared folder, so every row but the first also
        // replaces an older text.
        const QString file = path("round-trip.txt");
        QString why;
        QVERIFY2(TextFile::Save(file, text, &why), qPrintable(why));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only as many bytes as the row lists are compared; the rest is covered by reading the
        // text back.
        QCOMPARE(written.read(start.size()), start);
        QCOMPARE(TextFile::Read(file), std::optional<QString>(readBack));
    }

    void devicesAreNoFiles()
    {
        // Opened as ordinary files, /dev/null would pass for an empty text, /dev/zero would never
        // end and /dev/tty could wait for someone to type.
        QVERIFY(!TextFile::Read("/dev/null"));
        QVERIFY(!TextFile::Read("/dev/zero"));
        QVERIFY(!TextFile::Read("/dev/tty"));
    }
};

KESTRIX_TEST_MAIN(TextFileTest);
#include "tst_textfile.moc"
