#pragma once
// The Suggest A Tool window: the local page "suggest.htm", and "Go" to the
// maker's suggestion page on the web. The browser comes from the web module,
// loaded when the first of these windows opens.
#include "toolwindow.h"

#include <QUrl>

class QPushButton;
namespace WebPart {
class Browser;
}

class SuggestWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit SuggestWindow(QWidget *parent = nullptr);

    void SetWindowType(int type) override;
    // The design size. The main window opens the window's frame at it (as
    // the frame's outer size); this hint is what the frame and a free-standing
    // window start from before that.
    QSize sizeHint() const override;

    // The browser; null where the web module or its engine could not be used.
    WebPart::Browser *Browser() const { return m_browser; }

    QUrl LocalPage() const;
    static QUrl SuggestionPage();
    // Points every suggestion window at another site than the build's (tests
    // use a server on this machine); an empty text returns to the build's.
    static void SetSite(const QString &site);

signals:
    // Every load of the browser's main frame, when it ends.
    void LoadFinished(const QUrl &url, bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowLocalPage();
    void Go();
    void LoadEnded(const QUrl &url, bool ok);
    void ShowProblem(const QString &text);
    void LayoutRule();

    QWidget *wb = nullptr; // the browser, or the words that say why there is none
    QPushButton *cmdGo;
    WebPart::Browser *m_browser = nullptr;
    // Set while the window is on its way back to the local page after a
    // failure, so that the failure is reported once.
    bool m_returning = false;
};
