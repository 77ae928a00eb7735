// The yardstick for start-up: a bare QMainWindow, shown maximised, quitting
// once it is shown.
#include "startup_quit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.showMaximized();
    new QuitWhenShown(&window);
    return app.exec();
}
