// The floor for start-up: what plain Qt costs to show the same structure as
// Kestrix's main window (the same menus, a sidebar with a 38-leaf tree, and
// an area for child windows), without pictures and without a layout. Kestrix
// showing its pictures and restoring its layout is measured against it.
// With the argument "frames", the area also shows ten empty child frames with
// the captions, places and sizes of the ten-window layout that the start-up
// benchmark restores: what Qt's frames alone cost.
#include "startup_quit.h"

#include <QMdiSubWindow>
#include <cstring>

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QTreeWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Close"));
    QMenu *layout = window.menuBar()->addMenu(QStringLiteral("&Layout"));
    layout->addAction(QStringLiteral("Save Layout"));
    layout->addAction(QStringLiteral("Reload layout"));
    QMenu *windows = window.menuBar()->addMenu(QStringLiteral("&Windows"));
    for (const char *item : {"Cascade", "Tile Horizontal", "Tile Vertical", "Arrange Icons"})
        windows->addAction(QString::fromLatin1(item));
    windows->addSeparator();
    windows->addAction(QStringLiteral("Close All"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Visit the Kestrix Homepage"));
    help->addAction(QStringLiteral("About"));

    auto *central = new QWidget(&window);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *sidebar = new QWidget(central);
    sidebar->setFixedWidth(164);
    auto *tree = new QTreeWidget(sidebar);
    tree->setHeaderHidden(true);
    tree->setGeometry(4, 4, 153, 373);
    const int leaves[] = {6, 6, 8, 4, 7, 5, 2}; // 38 tools in 7 categories
    for (int c = 0; c < 7; ++c) {
        auto *node = new QTreeWidgetItem(tree, {QStringLiteral("Category %1").arg(c + 1)});
        for (int i = 0; i < leaves[c]; ++i)
            new QTreeWidgetItem(node, {QStringLiteral("Tool %1").arg(i + 1)});
    }
    auto *area = new QMdiArea(central);
    row->addWidget(sidebar);
    row->addWidget(area, 1);
    window.setCentralWidget(central);

    if (argc > 1 && std::strcmp(argv[1], "frames") == 0) {
        const char *captions[] = {"Convert to Upper Case", "Convert to Lower Case",
                                  "Text Statistics",       "ASCII Converter",
                                  "Speed Converter",       "Distance Converter",
                                  "Component Calculator",  "Least Common Multiple",
                                  "Prime Factors",         "Base Converter"};
        const int types[] = {0, 1, 5, 13, 17, 18, 22, 23, 25, 26};
        for (int i = 0; i < 10; ++i) {
            auto *content = new QWidget;
            content->setWindowTitle(QString::fromLatin1(captions[i]));
            QMdiSubWindow *frame = area->addSubWindow(content);
            // 15 twips to the pixel, as in the layout file the benchmark writes.
            frame->setGeometry(types[i] * 10, types[i] * 8, 367, 278);
            frame->show();
        }
    }

    window.showMaximized();
    new QuitWhenShown(&window);
    return app.exec();
}
