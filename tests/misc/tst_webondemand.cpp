// Kestrix's start-up loads no part of the web engine; the first suggestion
// window does. Seen in the libraries mapped into the process.
#include "mainwindow.h"
#include "programfolder.h"
#include "startup.h"
#include "suggestwindow.h"
#include "testmain.h"
#include "toolareas.h"
#include "twips.h"
#include "webpart.h"

#include <QMdiSubWindow>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// The file names of the shared objects this process has mapped that match.
QStringList mapped(const QString &pattern)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/maps");
    const QRegularExpression match(pattern);
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        const QString name = file.mid(file.lastIndexOf('/') + 1);
        if (match.match(name).hasMatch() && !found.contains(name))
            found << name;
    }
    return found;
}

const QString kEngine = QStringLiteral("^(libQt6WebEngine|kestrix_web)");

} // namespace

class WebOnDemandTest : public QObject
{
    Q_OBJECT
private slots:
    // Opened from the tree, as a user does, it also comes at its design size.
    void startUpLeavesTheEngineOutUntilASuggestionWindowOpens()
    {
        // The build's program folder, without any layout file of the user's.
        QTemporaryDir folder;
        QTemporaryDir data;
        for (const char *file : {"kestrix_web.so", "suggest.htm"})
            QVERIFY(QFile::link(QStringLiteral(KESTRIX_PROGRAM_DIR "/") + file, folder.filePath(file)));
        ProgramFolder::SetPath(folder.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        ToolAreas::RegisterAll();
        auto main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        QVERIFY(!mapped("^libQt6Widgets").isEmpty()); // the check does see libraries
        QCOMPARE(mapped(kEngine).join(" "), QString());

        ToolWindow *window = main->OpenTool(QStringLiteral("misc-suggest"));
        auto *suggest = qobject_cast<SuggestWindow *>(window);
        QVERIFY(suggest);
        QVERIFY(suggest->Browser());
        QSignalSpy loaded(suggest, &SuggestWindow::LoadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
        const QStringList engine = mapped(kEngine);
        QVERIFY2(engine.contains("kestrix_web.so"), qPrintable(engine.join(' ')));
        QVERIFY2(!engine.filter(QStringLiteral("libQt6WebEngineCore")).isEmpty(), qPrintable(engine.join(' ')));
        // It has no default size: it opens at its design size (the frame's).
        QCOMPARE(suggest->SubWindow()->size(), QSize(Twips::ToPxX(6624), Twips::ToPxY(4704)));
        ProgramFolder::SetPath(QString());
    }
};

KESTRIX_TEST_MAIN(WebOnDemandTest);

#include "tst_webondemand.moc"
