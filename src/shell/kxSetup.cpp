#include "kxSetup.h"

#include "layoutfile.h"
#include "programfolder.h"
#include "textfile.h"
#include "toolwindow.h"
#include "twips.h"
#include "username.h"

#include <QMdiSubWindow>
#include <cmath>

kxSetup::kxSetup(const Reopen &reopen)
{
    const auto user = UserName::Current();
    if (!user)
        return;
    m_path = LayoutFile::PathFor(ProgramFolder::Path(), *user);
    // A missing file, and anything that is not a regular file of a sane size,
    // leaves the layout empty.
    const auto text = TextFile::Read(m_path, LayoutFile::MaxBytes);
    if (!text)
        return;
    const auto content = LayoutFile::Parse(*text);
    if (!content)
        return;
    m_windows = content->records;
    m_sidebarWidth = content->sidebarWidth;
    if (!reopen)
        return;
    for (const auto &record : std::as_const(m_windows))
        reopen(record);
}

static qint32 roundTwips(double twips)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return qint32(std::nearbyint(twips)); // halves to even
}

void kxSetup::AddWindow(ToolWindow *window, bool SaveFlag)
{
    auto record = std::make_shared<kxWindow>();
    if (window) {
        record->WinType = window->GetWindowType();
        record->FileName = window->FileName();
        // The outer frame is measured because reopening sets the stored geometry on the frame; the
        // inner window's size would lose the border with each save and reload.
        const QWidget *frame = window->SubWindow() ? static_cast<QWidget *>(window->SubWindow())
                                                   : window;
        const QRect g = frame->geometry();
        record->Left = roundTwips(Twips::FromPxX(g.x(), frame));
        record->Top = roundTwips(Twips::FromPxY(g.y(), frame));
        record->Width = roundTwips(Twips::FromPxX(g.width(), frame));
        record->Height = roundTwips(Twips::FromPxY(g.height(), frame));
        // The window and the list now share this one record.
        window->SetWindow(record);
        window->SetInLayout(true);
    }
    m_windows.append(record);
    if (SaveFlag)
        Save();
}

bool kxSetup::Save()
{
    if (m_path.isEmpty())
        return false;
    return TextFile::Save(m_path, LayoutFile::Format(m_windows, m_sidebarWidth));
}

void kxSetup::Clear() { m_windows.clear(); }
