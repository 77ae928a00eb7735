// A checklist never loses the file it works on: a file read only in part is
// not replaced unasked, a save that fails says why, and the file dialogs
// start where the user was and list any folder without stalling.
#include "checklistfiledialog.h"
#include "checklisttesting.h"
#include "checklistwindow.h"
#include "filefaults.h"
#include "messagecatcher.h"
#include "testmain.h"
#include "windowtesting.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/inotify.h>

namespace {

using ChecklistTesting::readBytes;
using ChecklistTesting::writeBytes;
using ChecklistTesting::kWeek;

// Four tasks; the third names a parent that is not in the file, so only the
// first two can be read.
const QByteArray kTrip("4\r\n"
                       "\"K0\",\"Trip\",\"False\",\"\",#TRUE#\r\n"
                       "\"K1\",\"Passport\",\"False\",\"K0\",#FALSE#\r\n"
                       "\"K2\",\"Tickets\",\"False\",\"K9\",#FALSE#\r\n"
                       "\"K3\",\"Hotel\",\"False\",\"K0\",#FALSE#\r\n");
// What saving the two tasks read writes.
const QByteArray kTripRead("2\r\n"
                           "\"K0\",\"Trip\",\"False\",\"\",#TRUE#\r\n"
                           "\"K1\",\"Passport\",\"False\",\"K0\",#FALSE#\r\n");

// The shared window, each one loaded before a test goes on.
struct Window : ChecklistTesting::Window
{
    explicit Window(const QString &fileName = QString())
        : ChecklistTesting::Window(fileName, true)
    {
    }

    // Ticks the last task from the keyboard: a change to save.
    void tickLast() const
    {
        QTreeWidgetItem *root = form->Root();
        tick(root->child(root->childCount() - 1));
    }
};

} // namespace

class ChecklistFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString path(const QString &name) const { return m_folder->filePath(name); }

private slots:
    void initTestCase()
    {
        // The documents folder and the dialogs' remembered state are ours.
        m_folder = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_folder->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_folder->filePath("config").toLocal8Bit());
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        ChecklistFileDialog::ForgetLastFolder();
    }

    void aPartlyReadFileIsReplacedOnlyWhenTheUserSaysSo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QMessageBox::StandardButton>("answer"); // to the question
        QTest::addColumn<bool>("replaced");
        QTest::newRow("save, no") << "save" << QMessageBox::No << false;
        QTest::newRow("save, yes") << "save" << QMessageBox::Yes << true;
        QTest::newRow("save as onto the same file, no") << "save as" << QMessageBox::No << false;
        QTest::newRow("save as onto the same file by a link, no")
            << "save as link" << QMessageBox::No << false;
        QTest::newRow("closing, save, no") << "close" << QMessageBox::No << false;
        QTest::newRow("closing, save, yes") << "close" << QMessageBox::Yes << true;
    }

    void aPartlyReadFileIsReplacedOnlyWhenTheUserSaysSo()
    {
        QFETCH(QString, how);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, replaced);
        const QString file = path("trip.tcl");
        QVERIFY(writeBytes(file, kTrip));
        QCOMPARE(kTrip.size(), 144);
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        Window w(file);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(catcher.seen[0].text,
                 QStringLiteral("Task 3 of 4 names the parent K9, which is not among the tasks before it."));
        w.tickLast();
        QVERIFY(w.form->Changed());

        if (how == "close")
            catcher.answers << QMessageBox::Yes; // to "has changed: save?"
        catcher.answers << answer;
        bool closed = false;
        if (how == "save") {
            w.button("cmdSave")->click();
        } else if (how == "close") {
            // A closed window deletes itself.
            QPointer<ChecklistWindow> form = w.form.get();
            closed = form->close();
            if (closed)
                w.form.release();
            QTRY_COMPARE(form.isNull(), closed);
        } else {
            QString chosen = file;
            if (how == "save as link") {
                chosen = path("link-to-trip.tcl");
                QVERIFY(QFile::link(file, chosen));
            }
            catcher.files << chosen;
            // The dialog's own "already exists" comes first.
            catcher.answers.prepend(QMessageBox::Yes);
            w.button("cmdSaveAs")->click();
            QCOMPARE(catcher.seenFiles.size(), 1);
        }

        // After the load's message: the save prompt of closing, or the
        // dialog's "already exists".
        const int question = how == "save" ? 1 : 2;
        QCOMPARE(catcher.seen.size(), question + 1);
        const auto &asked = catcher.seen[question];
        QCOMPARE(asked.text,
                 QStringLiteral("Only 2 of 4 tasks could be read from '%1'.  Saving replaces the "
                                "whole file, and the tasks that could not be read will be lost."
                                "\n\nDo you want to replace it?")
                     .arg(how == "save as link" ? path("link-to-trip.tcl") : file));
        QCOMPARE(asked.icon, QMessageBox::Warning);
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked.defaultButton, QMessageBox::No);
        QCOMPARE(closed, how == "close" && replaced);
        if (!closed)
            QCOMPARE(w.form->Changed(), !replaced);
        const QByteArray expected = QByteArray(kTripRead).replace(
            "\"K1\",\"Passport\",\"False\"", "\"K1\",\"Passport\",\"True\"").replace(
            "\"K0\",\"Trip\",\"False\"", "\"K0\",\"Trip\",\"True\"");
        QCOMPARE(readBytes(file), replaced ? expected : kTrip);

        // Once replaced, the file holds the whole list: saving asks no more.
        if (replaced && !closed) {
            w.tickLast();
            w.button("cmdSave")->click();
            QCOMPARE(catcher.seen.size(), question + 1);
            QCOMPARE(readBytes(file), kTripRead);
        }
    }

    // "Save as..." to another file is the way out: it asks nothing, and the
    // partly read file keeps what could not be read.
    void aPartlyReadFileCanBeSavedElsewhere()
    {
        const QString file = path("trip.tcl");
        const QString other = path("trip-kept.tcl");
        QVERIFY(writeBytes(file, kTrip));
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        Window w(file);
        catcher.files << other;
        w.button("cmdSaveAs")->click();
        QCOMPARE(catcher.seen.size(), 1); // only the load's message
        QCOMPARE(readBytes(other), kTripRead);
        QCOMPARE(readBytes(file), kTrip);
        QCOMPARE(w.form->FileName(), other);
        w.tickLast();
        w.button("cmdSave")->click();
        QCOMPARE(catcher.seen.size(), 1);
        QVERIFY(!w.form->Changed());

        // Back onto the partly read file: that still asks, after the
        // dialog's own "already exists".
        catcher.files << file;
        catcher.answers << QMessageBox::Yes << QMessageBox::No;
        w.button("cmdSaveAs")->click();
        QCOMPARE(catcher.seen.size(), 3);
        QVERIFY(catcher.seen[2].text.startsWith("Only 2 of 4 tasks could be read from"));
        QCOMPARE(readBytes(file), kTrip);
    }

    void aFailedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full disk" << "No space left on device";
        QTest::newRow("read-only folder") << "read-only folder" << "Permission denied";
        QTest::newRow("the file became a named pipe") << "pipe" << "Not a regular file";
        QTest::newRow("the file became a folder") << "folder" << "Is a directory";
    }

    void aFailedSaveSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QString folder = path("lists");
        QVERIFY(QDir().mkpath(folder));
        for (const QString &f : {m_folder->path(), folder})
            QCOMPARE(::chmod(QFile::encodeName(f).constData(), 0777), 0);
        std::optional<FullDisk> disk;
        if (fault == "full disk") {
            disk.emplace(folder);
            if (!disk->Why().isEmpty())
                QSKIP(qPrintable("A full disk needs a file system of its own: " + disk->Why()));
        }
        const QString file = folder + "/week.tcl";
        QVERIFY(writeBytes(file, kWeek));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0666), 0);
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        Window w(file);
        w.tickLast();

        std::optional<ReadOnlyAccess> locked;
        if (fault == "full disk") {
            QVERIFY(disk->Fill());
        } else if (fault == "read-only folder") {
            locked.emplace(QStringList{folder});
            QVERIFY(ReadOnlyAccess::Active());
        } else {
            QVERIFY(QFile::remove(file));
            if (fault == "pipe")
                QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            else
                QVERIFY(QDir().mkdir(file));
        }

        w.button("cmdSave")->click();
        // Closing: "Yes" tries again, fails again, and the window stays.
        catcher.answers << QMessageBox::Yes;
        QVERIFY(!w.form->close());
        locked.reset();

        QCOMPARE(catcher.seen.size(), 3); // the failure, the save prompt, the failure
        for (int i : {0, 2}) {
            const auto &seen = catcher.seen[i];
            QCOMPARE(seen.title, QStringLiteral("Kestrix"));
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QCOMPARE(seen.buttons, QMessageBox::Ok);
            const QString start = "The checklist was not saved.\n\n" + file + ": ";
            QVERIFY2(seen.text.startsWith(start) && seen.text.contains(reason), qPrintable(seen.text));
        }
        QVERIFY(w.form->isVisible());
        QVERIFY(w.form->Changed());
        if (fault == "pipe" || fault == "folder")
            QCOMPARE(QFileInfo(file).isDir(), fault == "folder");
        else
            QCOMPARE(readBytes(file), kWeek);
        // Nothing half written is left behind.
        QStringList left{"week.tcl"};
        if (fault == "full disk")
            left.prepend("filler");
        if (fault == "folder")
            left.clear();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    }

    void dialogsStartWhereTheUserWas_data()
    {
        QTest::addColumn<bool>("chosenBefore"); // a checklist was chosen in "used" before
        QTest::addColumn<bool>("usedGone");
        QTest::addColumn<bool>("ownGone"); // the folder of the window's own file
        QTest::addColumn<QString>("starts");
        QTest::newRow("the folder of the last checklist chosen") << true << false << false << "used";
        QTest::newRow("nothing chosen yet: the file's own folder") << false << false << false << "own";
        QTest::newRow("the last folder gone: the file's own") << true << true << false << "own";
        QTest::newRow("both gone: the documents folder") << true << true << true << "documents";
    }

    void dialogsStartWhereTheUserWas()
    {
        QFETCH(bool, chosenBefore);
        QFETCH(bool, usedGone);
        QFETCH(bool, ownGone);
        QFETCH(QString, starts);
        const QString used = path("used");
        const QString own = path("own");
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        for (const QString &f : {used, own, documents})
            QVERIFY(QDir().mkpath(f));
        QVERIFY(writeBytes(own + "/mine.tcl", kWeek));
        MessageCatcher catcher(MessageCatcher::AllDialogs);
        if (chosenBefore) {
            Window first;
            catcher.files << used + "/first.tcl";
            first.button("cmdSaveAs")->click();
            QCOMPARE(first.form->FileName(), used + "/first.tcl");
        }
        Window w(own + "/mine.tcl");
        if (usedGone)
            QVERIFY(QDir(used).removeRecursively());
        if (ownGone)
            QVERIFY(QDir(own).removeRecursively());
        w.button("cmdSaveAs")->click();
        w.button("cmdOpen")->click();
        const QString expected = starts == "used" ? used : starts == "own" ? own : documents;
        QCOMPARE(catcher.seenFiles.size(), chosenBefore ? 3 : 2);
        for (int i = catcher.seenFiles.size() - 2; i < catcher.seenFiles.size(); ++i)
            QCOMPARE(catcher.seenFiles[i].folder, QDir(expected).absolutePath());
    }

    // A folder is listed from its names and kinds alone: a named pipe, a
    // device or a file that never answers cannot stall the dialog, since no
    // file in the folder is ever opened.
    void aFolderWithAPipeIsListedWithoutOpeningAnyFile()
    {
        const QString folder = path("odd");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/queue").constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", folder + "/zero"));
        QVERIFY(writeBytes(folder + "/notes", "no name says what this is\n"));
        QVERIFY(writeBytes(folder + "/week.tcl", kWeek));
        Window w(folder + "/week.tcl"); // loading it opens it: before the watch

        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                                    IN_OPEN | IN_ACCESS)
                >= 0);

        bool listed = false;
        WindowTesting::whenModal<QFileDialog>([&](QFileDialog *dialog) {
            auto *model = dialog->findChild<QFileSystemModel *>();
            QVERIFY(model);
            // Listed, with the pictures and types of all it holds (the
            // model takes them in on this thread, shown or not).
            QTRY_VERIFY(model->index(folder + "/week.tcl").isValid());
            QTest::qWait(200);
            listed = true;
        });
        w.button("cmdSaveAs")->click();
        QVERIFY(listed);

        QStringList opened;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(watch, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    opened << QString::fromLocal8Bit(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        QCOMPARE(opened, QStringList{});
    }
};

KESTRIX_TEST_MAIN(ChecklistFilesTest);
#include "tst_checklistfiles.moc"
