// What the program loads to show its first window. Kept apart from the other
// shell tests so that nothing else in the same process has loaded anything.
#include "mainwindow.h"
#include "programfolder.h"
#include "startup.h"
#include "testmain.h"
#include "toolareas.h"
#include "toolwindow.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

class StartupTest : public QObject
{
    Q_OBJECT

    static QStringList loadedLibraries()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return {};
        QStringList paths;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int slash = line.indexOf('/');
            if (slash >= 0 && !paths.contains(QString::fromLocal8Bit(line.mid(slash))))
                paths << QString::fromLocal8Bit(line.mid(slash));
        }
        return paths;
    }

private slots:
    void showingTheMainWindowAndToolsLoadsNoImagePlugin()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ProgramFolder::SetPath(folder.path()); // no layout file there
        ToolAreas::RegisterAll();

        auto main = Startup::Start();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->OpenTool(QStringLiteral("text-upper"));
        main->OpenTool(QStringLiteral("sci-speed"));
        QTest::qWait(50); // let both frames paint
        QVERIFY(!loadedLibraries().isEmpty());
        for (const QString &path : loadedLibraries())
            QVERIFY2(!path.contains(QLatin1String("/imageformats/")), qPrintable(path));

        // The deferred pictures are still there when they are asked for.
        QMdiSubWindow *frame = main->MdiArea()->subWindowList().first();
        QVERIFY(!frame->windowIcon().pixmap(16, 16).isNull());
        const QIcon close = frame->style()->standardIcon(QStyle::SP_TitleBarCloseButton);
        QVERIFY(!close.pixmap(16, 16).isNull());
    }
};

KESTRIX_TEST_MAIN(StartupTest);
#include "tst_startup.moc"
