#include "userlayout.h"

#include "contentsfile.h"
#include "layoutfile.h"
#include "layoutfolders.h"
#include "textfile.h"
#include "toolwindow.h"
#include "twips.h"
#include "username.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <cmath>
#include <cstdio>

UserLayout::UserLayout(const Reopen &reopen)
{
    const auto user = UserName::Current();
    if (!user)
        return;
    m_places = LayoutFolders::For(LayoutFile::FileNameFor(*user));
    m_path = LayoutFolders::ToRead(m_places);
    if (m_path.isEmpty())
        return;
    const auto text = TextFile::Read(m_path, LayoutFile::MaxBytes);
    if (!text)
        return;
    const auto content = LayoutFile::Parse(*text);
    if (!content)
        return;
    m_windows = content->records;
    m_sidebarWidth = content->sidebarWidth;
    readContents(*text);
    if (!reopen)
        return;
    for (const auto &record : std::as_const(m_windows))
        reopen(record);
}

// What the windows held comes from the contents file beside the layout file
// that was read, never from the other folder. A missing, older or damaged
// one, or one written with another layout, leaves every window empty; one
// line on standard error says why.
void UserLayout::readContents(const QString &layoutText)
{
    if (m_windows.isEmpty())
        return;
    const QString path = ContentsFile::PathFor(m_path);
    QString problem;
    if (const auto text = TextFile::Read(path, ContentsFile::MaxBytes, &problem,
                                         TextFile::Links::Refuse))
        problem = ContentsFile::Restore(*text, layoutText, m_windows);
    if (problem.isEmpty())
        return;
    m_contentsProblem = QCoreApplication::translate("UserLayout",
                                                    "The windows open empty: %1: %2")
                            .arg(QDir::toNativeSeparators(path), problem);
    std::fputs(("kestrix: " + m_contentsProblem + u'\n').toLocal8Bit().constData(), stderr);
}

static qint32 roundTwips(double twips)
{
    return qint32(std::nearbyint(twips)); // halves to even
}

void UserLayout::AddWindow(ToolWindow *window, bool SaveFlag)
{
    auto record = std::make_shared<LayoutRecord>();
    if (window) {
        record->WinType = window->GetWindowType();
        record->FileName = window->FileName();
        record->Contents = window->GiveContents();
        const QWidget *frame = window->SubWindow() ? static_cast<QWidget *>(window->SubWindow())
                                                   : window;
        const QRect g = frame->geometry();
        record->Left = roundTwips(Twips::FromPxX(g.x(), frame));
        record->Top = roundTwips(Twips::FromPxY(g.y(), frame));
        record->Width = roundTwips(Twips::FromPxX(g.width(), frame));
        record->Height = roundTwips(Twips::FromPxY(g.height(), frame));
        window->SetWindow(record);
        window->SetInLayout(true);
    }
    m_windows.append(record);
    if (SaveFlag)
        Save();
}

bool UserLayout::Save(QString *error, QString *contentsError)
{
    if (m_places.beside.isEmpty())
        return false;
    const QString text = LayoutFile::Format(m_windows, m_sidebarWidth);
    const QString written = LayoutFolders::Save(m_places, text, error);
    if (written.isEmpty())
        return false;
    saveContents(written, text, contentsError);
    return true;
}

// The contents go beside the layout file just written, so that the two are
// always read from one folder. They hold whatever the user typed: the file is
// the owner's alone.
bool UserLayout::saveContents(const QString &layoutPath, const QString &layoutText,
                              QString *error)
{
    const QString path = ContentsFile::PathFor(layoutPath);
    const TextFile::SaveRules rules{true, TextFile::Links::Refuse, ContentsFile::MaxBytes};
    QString why;
    if (TextFile::Save(path, ContentsFile::Format(layoutText, m_windows), &why, rules))
        return true;
    if (error)
        *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
    return false;
}

void UserLayout::Clear() { m_windows.clear(); }
