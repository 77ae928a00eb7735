// Runs Kestrix's real start-up and quits once the main window is shown.
// Optional argument: the folder to take as the program folder (where the
// layout file is read from).
#include "mainwindow.h"
#include "programfolder.h"
#include "startup.h"
#include "startup_quit.h"
#include "toolareas.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1)
        ProgramFolder::SetPath(QString::fromLocal8Bit(argv[1]));
    ToolAreas::RegisterAll();
    auto main = Startup::Start();
    new QuitWhenShown(main.get());
    return app.exec();
}
