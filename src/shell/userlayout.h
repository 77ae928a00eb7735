#pragma once
// The layout of one user: the records of the tool windows and the sidebar
// width, read from and written to the user's layout file.
#include "layoutfolders.h"
#include "layoutrecord.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ToolWindow;

class UserLayout
{
public:
    // Reopens the window of one record; whoever creates the layout supplies it.
    using Reopen = std::function<void(const std::shared_ptr<LayoutRecord> &record)>;

    // Finds the user's layout file (the newer of the copies beside the
    // program and in the user's data folder), reads it and the contents file
    // beside it and hands each record, in file order, to `reopen` (nothing is
    // reopened when it is empty).
    explicit UserLayout(const Reopen &reopen = {});

    // Records one open tool window; SaveFlag writes the file at once.
    void AddWindow(ToolWindow *window, bool SaveFlag);
    // Replaces the layout file with the current layout: beside the program
    // where that works, else in the user's data folder (created when
    // missing); either way the next reading takes this copy. False when
    // neither could be written; the
    // earlier files then stay as they were, and `error` says, one line per
    // place, where and why it failed. The windows' contents go to the
    // contents file beside the layout file written; when that fails the
    // earlier contents file stays and `contentsError` says where and why.
    bool Save(QString *error = nullptr, QString *contentsError = nullptr);
    void Clear();

    qint16 SidebarWidth() const { return m_sidebarWidth; }
    void SetSidebarWidth(qint16 width) { m_sidebarWidth = width; }

    // The file that was read; empty when there was none (a folder, pipe or
    // device is none), or no user name could be had (nothing is read or
    // written then).
    QString Path() const { return m_path; }
    const QList<std::shared_ptr<LayoutRecord>> &Windows() const { return m_windows; }
    // Why the windows reopened without what they held (the line written to
    // standard error); empty when the contents were restored, or there were
    // no windows to restore.
    QString ContentsProblem() const { return m_contentsProblem; }

private:
    void readContents(const QString &layoutText);
    bool saveContents(const QString &layoutPath, const QString &layoutText, QString *error);

    QList<std::shared_ptr<LayoutRecord>> m_windows;
    qint16 m_sidebarWidth = 0;
    QString m_path;
    LayoutFolders::Places m_places;
    QString m_contentsProblem;
};
