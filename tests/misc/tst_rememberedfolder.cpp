// The toolkit remembers a folder for its file dialogs (in its settings file,
// which every program built on it shares, and in the process) and lists it
// while a dialog is being made, before the dialog goes to the folder it was
// given: with /proc remembered, that hung on /proc/kmsg. The checklist's
// dialogs never list a remembered folder. This class runs in a process of its
// own, whose first file dialog is the test's.
#include "filebytes.h"
#include "checklistwindow.h"
#include "messagecatcher.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdlib>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings, the documents folder and the folders of the test.
QTemporaryDir &home()
{
    static QTemporaryDir folder;
    return folder;
}

using FileBytes::writeBytes;

// Counts what is opened or read in one folder, the folder itself included.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watching = m_fd >= 0
                     && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                            IN_OPEN | IN_ACCESS)
                            >= 0;
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool Watching() const { return m_watching; }

    // What was opened since the last call: a name, or "." for the folder.
    QStringList Opened()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                names << (event->len > 0 ? QString::fromLocal8Bit(event->name) : QStringLiteral("."));
                p += sizeof(inotify_event) + event->len;
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int m_fd = -1;
    bool m_watching = false;
};

} // namespace

class RememberedFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void theToolkitsRememberedFolderIsNeverListed()
    {
        QVERIFY(home().isValid());
        // It stands for /proc: a file that never answers when read, and a
        // named pipe.
        const QString remembered = home().filePath("remembered");
        const QString own = home().filePath("own");
        for (const QString &f : {remembered, own})
            QVERIFY(QDir().mkpath(f));
        QVERIFY(writeBytes(remembered + "/kmsg", QByteArray()));
        QCOMPARE(::mkfifo(QFile::encodeName(remembered + "/queue").constData(), 0600), 0);
        QVERIFY(writeBytes(own + "/week.tcl", "1\r\n\"K0\",\"Week\",\"False\",\"\",#TRUE#\r\n"));

        // Another program's dialog was last in it.
        {
            QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
            settings.setValue(QStringLiteral("FileDialog/lastVisited"),
                              QUrl::fromLocalFile(remembered).toString());
        }
        ChecklistWindow form;
        form.SetFileName(own + "/week.tcl");
        form.SetWindowType(33);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Activated();
        QTRY_VERIFY(form.Initialised());
        auto *saveAs = form.findChild<QPushButton *>(QStringLiteral("cmdSaveAs"));
        auto *open = form.findChild<QPushButton *>(QStringLiteral("cmdOpen"));

        OpenWatch watch(remembered);
        QVERIFY(watch.Watching());
        {
            MessageCatcher catcher(MessageCatcher::AllDialogs);
            saveAs->click();
            QCOMPARE(catcher.seenFiles.size(), 1);
            QCOMPARE(catcher.seenFiles[0].folder, own);
        }
        // The listing of a folder runs on a thread of its own: time for it.
        QTest::qWait(200);
        QCOMPARE(watch.Opened(), QStringList{});

        // The user goes there in a dialog of this program and cancels.
        bool went = false;
        WindowTesting::whenModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->setDirectory(remembered);
            went = dialog->directory().absolutePath() == remembered;
        });
        open->click();
        QVERIFY(went);
        QTest::qWait(200);
        watch.Opened(); // that listing was the user's choice

        {
            MessageCatcher catcher(MessageCatcher::AllDialogs);
            saveAs->click();
            open->click();
            QCOMPARE(catcher.seenFiles.size(), 2);
            for (const auto &seen : catcher.seenFiles)
                QCOMPARE(seen.folder, own);
        }
        QTest::qWait(200);
        QCOMPARE(watch.Opened(), QStringList{});
    }
};

KESTRIX_TEST_MAIN_PREPARED(RememberedFolderTest, [](std::vector<char *> &) {
    qputenv("HOME", home().path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home().filePath("config").toLocal8Bit());
});
#include "tst_rememberedfolder.moc"
