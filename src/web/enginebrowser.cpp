// The web module: the browser of the web part, built on Qt WebEngine. Only
// this file links the engine; the program loads it when it first needs it.
#include "webpart.h"

#include <QCoreApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Lets through web addresses, the one local page, and the text pages that
// the program itself hands over; refuses everything else (other files on
// this computer, unknown schemes).
class GuardedPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    QUrl localPage;
    bool htmlExpected = false;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return true;
        if (url.isLocalFile())
            return !localPage.isEmpty() && url.adjusted(QUrl::RemoveFragment) == localPage;
        if (scheme == QLatin1String("data") && isMainFrame && htmlExpected) {
            htmlExpected = false;
            return true;
        }
        return scheme == QLatin1String("about") && url.path() == QLatin1String("blank");
    }
};

class EngineBrowser : public QWebEngineView, public WebPart::Browser
{
public:
    explicit EngineBrowser(QWidget *parent) : QWebEngineView(parent)
    {
        // The default profile keeps nothing on disk. Remote pages keep the
        // engine's defaults, which deny them any access to local files.
        m_page = new GuardedPage(QWebEngineProfile::defaultProfile(), this);
        // A failed load comes back to the program, which shows its own page.
        m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        setPage(m_page);
        connect(m_page, &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo &info) {
                    if (!onLoadFinished)
                        return;
                    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                        onLoadFinished(info.url(), true);
                    else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                        onLoadFinished(info.url(), false);
                });
        connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                    if (status == QWebEnginePage::NormalTerminationStatus || !onEngineFailed)
                        return;
                    onEngineFailed(QCoreApplication::translate("EngineBrowser", "The web engine's page process ended "
                                                                              "unexpectedly (exit code %1).")
                                       .arg(exitCode));
                });
    }

    QWidget *Widget() override { return this; }
    void SetLocalPage(const QUrl &file) override { m_page->localPage = file; }
    void Navigate(const QUrl &url) override { m_page->load(url); }
    void ShowHtml(const QString &html) override
    {
        m_page->htmlExpected = true;
        m_page->setHtml(html);
    }
    QUrl Url() const override { return m_page->requestedUrl(); }
    QString Title() const override { return m_page->title(); }

protected:
    // A link that asks for a new window opens in this one.
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType) override { return this; }

private:
    GuardedPage *m_page;
};

} // namespace

extern "C" Q_DECL_EXPORT int kestrix_web_interface_version()
{
    return WebPart::InterfaceVersion;
}

extern "C" Q_DECL_EXPORT WebPart::Browser *kestrix_web_create_browser(QWidget *parent)
{
    return new EngineBrowser(parent);
}
