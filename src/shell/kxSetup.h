#pragma once
// The layout of one user: the records of the tool windows and the sidebar
// width, read from and written to the user's layout file.
#include "kxWindow.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ToolWindow;

class kxSetup
{
public:
    // Reopens the window of one record; whoever creates the layout supplies it.
    using Reopen = std::function<void(const std::shared_ptr<kxWindow> &record)>;

    // Builds the path, reads the file and hands each record, in file order,
    // to `reopen` (nothing is reopened when it is empty).
    explicit kxSetup(const Reopen &reopen = {});

    // Records one open tool window; SaveFlag writes the file at once.
    void AddWindow(ToolWindow *window, bool SaveFlag);
    // Replaces the layout file with the current layout. False when it could
    // not be written; the earlier file then stays as it was.
    bool Save();
    void Clear();

    qint16 SidebarWidth() const { return m_sidebarWidth; }
    void SetSidebarWidth(qint16 width) { m_sidebarWidth = width; }

    // Empty when no user name could be had: nothing is read or written then.
    QString Path() const { return m_path; }
    const QList<std::shared_ptr<kxWindow>> &Windows() const { return m_windows; }

private:
    QList<std::shared_ptr<kxWindow>> m_windows;
    qint16 m_sidebarWidth = 0;
    QString m_path;
};
