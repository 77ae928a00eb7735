// The tools opened last, kept in the user's settings file: a file there is
// used only when it is a regular file of sane size, so that whatever else
// stands at its path never stalls Ctrl+K or the opening of a tool.
#include "recenttools.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

class RecentToolsTest : public QObject
{
    Q_OBJECT

    // The test run's own settings folder (Qt keeps the first it sees for
    // the whole process), emptied before each test.
    QDir folder() const
    {
        return QDir(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Kestrix"));
    }
    QString settingsFile() const { return folder().filePath(QStringLiteral("Kestrix.conf")); }

private slots:
    void init()
    {
        QVERIFY(!qgetenv("XDG_CONFIG_HOME").isEmpty());
        QVERIFY(folder().removeRecursively());
        QVERIFY(folder().mkpath(QStringLiteral(".")));
    }

    void aRegularFileKeepsTheList()
    {
        RecentTools::Remember(QStringLiteral("math-lcm"));
        RecentTools::Remember(QStringLiteral("text-upper"));
        QVERIFY(QFileInfo(settingsFile()).isFile());
        QCOMPARE(RecentTools::Load(), (QStringList{"text-upper", "math-lcm"}));
    }

    // A settings file over the cap is neither read nor written.
    void anOversizedFileIsLeftAlone()
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[search]\nrecentTools=text-upper\n");
        const QByteArray padding(1023, ';');
        for (int i = 0; i < 2048; ++i)
            file.write(padding + '\n');
        file.close();
        const qint64 size = QFileInfo(settingsFile()).size();

        QCOMPARE(RecentTools::Load(), QStringList());
        RecentTools::Remember(QStringLiteral("math-lcm"));
        QCOMPARE(QFileInfo(settingsFile()).size(), size);
    }

    // A pipe at the path is never opened: opening it would wait for a writer.
    void aPipeIsNeverWaitedOn()
    {
        const QByteArray path = QFile::encodeName(settingsFile());
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        auto done = std::async(std::launch::async, [] {
            RecentTools::Remember(QStringLiteral("math-lcm"));
            return RecentTools::Load();
        });
        bool waited = false;
        while (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the stalled reader go (a writer comes and leaves) and fail.
            waited = true;
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        const QStringList loaded = done.get();
        QVERIFY2(!waited, "the settings pipe was waited on");
        QCOMPARE(loaded, QStringList());
    }
};

KESTRIX_TEST_MAIN(RecentToolsTest);
#include "tst_recenttools.moc"
