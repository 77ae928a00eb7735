#include "suggestwindow.h"

#include "programfolder.h"
#include "suggestpage.h"
#include "toolui.h"
#include "twips.h"
#include "webloader.h"
#include "webpart.h"
#include "windowfit.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int TypeSuggest = 34;
// The design size in twips, for both the shell and the size hint.
constexpr double DesignWidth = 6624;
constexpr double DesignHeight = 4704;
QString g_site; // empty: the build's
QString site() { return g_site.isEmpty() ? QStringLiteral(KESTRIX_HOMEPAGE_URL) : g_site; }
} // namespace

SuggestWindow::SuggestWindow(QWidget *parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("frmSuggest"));
    setWindowTitle(tr("Suggest A Tool"));

    cmdGo = new QPushButton(tr("Go"), this);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    Twips::Place(cmdGo, 60, 4260, 1032, 372);
    connect(cmdGo, &QPushButton::clicked, this, &SuggestWindow::Go);

    const WebLoader::Result module = WebLoader::Load();
    if (module.create)
        m_browser = module.create(this);
    if (m_browser) {
        wb = m_browser->Widget();
        wb->setObjectName(QStringLiteral("wb"));
        Twips::Place(wb, 60, 60, 6312, 4092);
        // A page scrolls in a small browser.
        WindowFit::SetUsableSize(wb, 3000, 1800);
        m_browser->SetLocalPage(LocalPage());
        m_browser->onLoadFinished = [this](const QUrl &url, bool ok) { LoadEnded(url, ok); };
        // Until the dropped browser is gone, what it still reports is ignored.
        m_browser->onEngineFailed = [this](const QString &why) {
            if (m_browser)
                ShowProblem(tr("The suggestion page cannot be shown: the web "
                               "engine stopped working.\n\n%1").arg(why));
        };
        setTabOrder(wb, cmdGo);
    } else {
        ShowProblem(tr("The suggestion page cannot be shown here, because the web "
                       "part of Kestrix could not be loaded.\n\n%1").arg(module.error));
    }

    resize(sizeHint());
    SetDesignSize(DesignWidth, DesignHeight);
    if (m_browser)
        ShowLocalPage();
}

void SuggestWindow::SetWindowType(int type)
{
    ToolWindow::SetWindowType(type);
    if (type == TypeSuggest)
        setWindowTitle(tr("Suggest A Tool"));
}

QSize SuggestWindow::sizeHint() const
{
    return {Twips::ToPxX(DesignWidth, this), Twips::ToPxY(DesignHeight, this)};
}

QUrl SuggestWindow::LocalPage() const { return SuggestPage::Local(ProgramFolder::Path()); }

QUrl SuggestWindow::SuggestionPage() { return SuggestPage::Remote(site()); }

void SuggestWindow::SetSite(const QString &site) { g_site = site; }

// The local page, or a notice where it cannot be read: never a navigation
// that is bound to fail, so a missing page cannot start a loop.
void SuggestWindow::ShowLocalPage()
{
    if (!m_browser)
        return;
    const QFileInfo file(LocalPage().toLocalFile());
    if (file.isFile() && file.isReadable())
        m_browser->Navigate(LocalPage());
    else
        m_browser->ShowHtml(SuggestPage::MissingPageNotice(ProgramFolder::Path()));
}

void SuggestWindow::Go()
{
    if (!m_browser)
        return;
    m_returning = false;
    const QUrl page = SuggestionPage();
    cmdGo->hide();
    LayoutRule();
    if (page.isEmpty())
        LoadEnded(QUrl(site()), false);
    else
        m_browser->Navigate(page);
}

void SuggestWindow::LoadEnded(const QUrl &url, bool ok)
{
    emit LoadFinished(url, ok);
    if (!m_browser)
        return;
    if (ok) {
        m_returning = false;
        return;
    }
    if (url.adjusted(QUrl::RemoveFragment) == LocalPage()) {
        // The local page failed although it was there: show the notice.
        m_browser->ShowHtml(SuggestPage::MissingPageNotice(ProgramFolder::Path()));
        return;
    }
    if (m_returning)
        return;
    m_returning = true;
    ShowLocalPage();
    cmdGo->show();
    LayoutRule();
    ToolUi::ShowMessage(this,
                        tr("An error occurred while connecting to the site.  "
                           "Please be sure you are connected to the internet."),
                        QMessageBox::Warning, QMessageBox::Ok);
}

// Puts plain words where the browser would be, and drops the browser.
void SuggestWindow::ShowProblem(const QString &text)
{
    auto *words = new QPlainTextEdit(this); // scrolls in a small window; can be copied
    words->setObjectName(QStringLiteral("wb"));
    words->setPlainText(text);
    ToolUi::StyleResultBox(words);
    words->setTabChangesFocus(true);
    if (wb) {
        words->setGeometry(wb->geometry());
        wb->hide();
        wb->setObjectName(QString());
        wb->deleteLater(); // it may be reporting right now
    } else {
        Twips::Place(words, 60, 60, 6312, 4092);
    }
    m_browser = nullptr;
    wb = words;
    words->show();
    cmdGo->hide();
    LayoutRule();
}

void SuggestWindow::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    LayoutRule();
}

void SuggestWindow::LayoutRule()
{
    if (!wb)
        return;
    const double innerWidth = InnerWidth();
    const double innerHeight = InnerHeight();
    const double left = Twips::Left(wb);
    const double top = Twips::Top(wb);
    const double goHeight = Twips::Height(cmdGo);
    Twips::SetWidth(wb, innerWidth - 2 * left);
    if (cmdGo->isVisibleTo(this))
        Twips::SetHeight(wb, innerHeight - 3 * top - goHeight);
    else
        Twips::SetHeight(wb, innerHeight - 2 * top);
    Twips::SetTop(cmdGo, innerHeight - top - goHeight);
}
