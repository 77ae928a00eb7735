#include "basStartup.h"

#include "catalogue.h"
#include "icons.h"
#include "kxSetup.h"
#include "lazyiconstyle.h"
#include "mdiMain.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace basStartup {

std::unique_ptr<mdiMain> Start()
{
    Catalogue::FillDefaultSizes();
    LazyIconStyle::Install();
    // Every child frame shows the application's icon; without one, each frame
    // would draw the style's own picture for its menu label at creation.
    QApplication::setWindowIcon(Icons::Get(QStringLiteral("kestrix")));
    auto main = std::make_unique<mdiMain>();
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(KESTRIX_VERSION_MAJOR)
                                            .arg(KESTRIX_VERSION_MINOR)
                                            .arg(KESTRIX_VERSION_PATCH));
    auto main = Start();
    return app.exec();
}

} // namespace basStartup
