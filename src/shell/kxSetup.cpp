#include "kxSetup.h"

#include "catalogue.h"
#include "layoutfile.h"
#include "mdiMain.h"
#include "programfolder.h"
#include "textfile.h"
#include "toolfactory.h"
#include "toolwindow.h"
#include "twips.h"
#include "username.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

kxSetup::kxSetup(mdiMain *main)
{
    const auto user = UserName::Current();
    if (!user)
        return;
    m_path = LayoutFile::PathFor(ProgramFolder::Path(), *user);
    if (!QFileInfo::exists(m_path))
        return;
    const auto text = TextFile::Read(m_path);
    if (!text)
        return;
    const auto content = LayoutFile::Parse(*text);
    if (!content)
        return;
    m_windows = content->records;
    m_sidebarWidth = content->sidebarWidth;
    if (main)
        reopen(main);
}

void kxSetup::reopen(mdiMain *main)
{
    for (const auto &record : std::as_const(m_windows)) {
        const QString windowClass = Catalogue::ClassOf(record->WinType);
        if (windowClass.isEmpty())
            continue;
        ToolWindow *window = ToolFactory::Create(windowClass);
        if (!window)
            continue;
        if (record->WinType == 33)
            window->SetFileName(record->FileName);
        window->SetWindowType(record->WinType);
        QMdiSubWindow *frame = main->AddToolWindow(window);
        frame->setGeometry(Twips::ToPxX(record->Left, frame), Twips::ToPxY(record->Top, frame),
                           Twips::ToPxX(record->Width, frame), Twips::ToPxY(record->Height, frame));
        window->SetInLayout(true);
        window->SetWindow(record);
        frame->show();
    }
}

static qint32 roundTwips(double twips)
{
    return qint32(std::nearbyint(twips)); // halves to even
}

void kxSetup::AddWindow(ToolWindow *window, bool SaveFlag)
{
    auto record = std::make_shared<kxWindow>();
    if (window) {
        record->WinType = window->GetWindowType();
        record->FileName = window->FileName();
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

bool kxSetup::Save()
{
    if (m_path.isEmpty())
        return false;
    return TextFile::Save(m_path, LayoutFile::Format(m_windows, m_sidebarWidth));
}

void kxSetup::Clear() { m_windows.clear(); }
