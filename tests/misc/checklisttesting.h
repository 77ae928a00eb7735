#pragma once
// What the checklist window tests share: reading and writing a file's bytes,
// a sample checklist, and one checklist window shown and activated as the
// main window would.
#include "checklistwindow.h"
#include "filebytes.h"

#include <QByteArray>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace ChecklistTesting {

using FileBytes::readBytes;
using FileBytes::writeBytes;

inline const QByteArray kWeek("3\r\n"
                              "\"K0\",\"Week\",\"Part\",\"\",#TRUE#\r\n"
                              "\"K1\",\"Shop\",\"True\",\"K0\",#FALSE#\r\n"
                              "\"K2\",\"Cook\",\"False\",\"K0\",#FALSE#\r\n");

// One checklist window on a file, shown and activated as the main window
// would; the first activation loads the file. With `untilLoaded` it returns
// only once the load has finished.
struct Window
{
    explicit Window(const QString &fileName = QString(), bool untilLoaded = false)
    {
        if (!fileName.isEmpty())
            form->SetFileName(fileName);
        form->SetWindowType(33);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Activated();
        tree = form->findChild<QTreeWidget *>(QStringLiteral("tvwTasks"));
        if (untilLoaded)
            QTRY_VERIFY(form->Initialised());
    }

    QPushButton *button(const char *name) const
    {
        return form->findChild<QPushButton *>(QLatin1String(name));
    }

    QTreeWidgetItem *task(const QString &text) const
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Ticks a task from the keyboard.
    void tick(QTreeWidgetItem *item) const
    {
        tree->setCurrentItem(item);
        QTest::keyClick(tree, Qt::Key_Space);
    }

    std::unique_ptr<ChecklistWindow> form = std::make_unique<ChecklistWindow>();
    QTreeWidget *tree = nullptr;
};

} // namespace ChecklistTesting
