#include "basStartup.h"

#include "catalogue.h"
#include "kxSetup.h"
#include "mdiMain.h"

#include <QApplication>
#include <QIcon>

namespace basStartup {

std::unique_ptr<mdiMain> Start()
{
    Catalogue::FillDefaultSizes();
    auto main = std::make_unique<mdiMain>();
    main->SetSetup(std::make_unique<kxSetup>(main.get()));
    if (main->Setup()->SidebarWidth() != 0)
        main->SetSidebarWidth(main->Setup()->SidebarWidth());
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrix.svg")));
    auto main = Start();
    return app.exec();
}

} // namespace basStartup
