#include "startup.h"

#include "catalogue.h"
#include "commandline.h"
#include "focusring.h"
#include "icons.h"
#include "interfacelanguage.h"
#include "lazyiconstyle.h"
#include "mainwindow.h"
#include "userlayout.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <csignal>
#include <cstdio>

namespace Startup {

QString OpenTools(MainWindow &main, const QStringList &captions)
{
    QString errors;
    for (const QString &caption : captions) {
        const auto key = Catalogue::KeyOfCaption(caption);
        if (key)
            main.OpenTool(*key);
        else
            errors += QStringLiteral("kestrix: ")
                      + QCoreApplication::translate("Startup", "No tool is called '%1'.").arg(caption)
                      + QLatin1Char('\n');
    }
    return errors;
}

// A file-size limit (ulimit -f) would end the program at the first write
// past it, and the unsaved work of every window with it. Ignored, the signal
// leaves the write failing as "File too large", which every save reports.
static void survivesFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::unique_ptr<MainWindow> Start()
{
    survivesFileSizeLimit();
    Catalogue::FillDefaultSizes();
    LazyIconStyle::Install();
    FocusRing::Install();
    // Every child frame shows the application's icon; without one, each frame
    // would draw the style's own picture for its menu label at creation.
    QApplication::setWindowIcon(Icons::Get(QStringLiteral("kestrix")));
    auto main = std::make_unique<MainWindow>();
    main->SetSetup(main->ReadLayout());
    if (main->Setup()->SidebarWidth() != 0)
        main->SetSidebarWidth(main->Setup()->SidebarWidth());
    // Without a window manager (a bare X server) maximising does nothing: fill
    // the screen first so the window is as large either way.
    if (const QScreen *screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    return main;
}

int Main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line = ReadCommandLine(arguments);
    if (!line.run) {
        // Help and errors in the desktop's language; no display is needed.
        QCoreApplication core(argc, argv);
        InterfaceLanguage::Install();
        line = ReadCommandLine(arguments);
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.error.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }

    // The toolkit may write to the error stream, a file past the limit,
    // while the application is made.
    survivesFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    QApplication::setApplicationVersion(Version());
    InterfaceLanguage::Install();
    // Ties the windows to the desktop entry (its name and icon in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRIX_APP_ID));
    auto main = Start();
    if (const QString errors = OpenTools(*main, line.tools); !errors.isEmpty())
        std::fputs(errors.toLocal8Bit().constData(), stderr);
    return app.exec();
}

} // namespace Startup
