// The suggestion window with the real web module and engine: the local page,
// "Go" without a network, the margins, a missing page and a missing module.
#include "messagecatcher.h"
#include "programfolder.h"
#include "suggestwindow.h"
#include "testmain.h"
#include "twips.h"
#include "webpart.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include <csignal>
#include <unistd.h>

namespace {

const QString kConnectError = QStringLiteral(
    "An error occurred while connecting to the site.  Please be sure you are connected to the internet.");

int px(double twips) { return Twips::ToPxX(twips); }

// Notes every finished load of one window.
struct Loads
{
    QList<QPair<QUrl, bool>> seen;
    explicit Loads(SuggestWindow &w)
    {
        QObject::connect(&w, &SuggestWindow::LoadFinished, &w,
                         [this](const QUrl &url, bool ok) { seen.append({url, ok}); });
    }
    int Failures() const
    {
        return int(std::count_if(seen.begin(), seen.end(), [](const auto &l) { return !l.second; }));
    }
};

// A web site on this machine: the suggestion page, with a link to a page
// that is there and one to an address where nothing answers; anything else
// is an HTTP 404.
class LocalSite : public QObject
{
public:
    LocalSite()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = m_server.nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, peer, [peer] { answer(peer); });
                connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
            }
        });
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on the loopback address");
        // A port that was open a moment ago and is closed now: nothing answers there.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        m_closedPort = gone.serverPort();
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 ClosedPort() const { return m_closedPort; }

private:
    static void answer(QTcpSocket *peer)
    {
        const QByteArray request = peer->readAll();
        const QByteArray path = request.mid(4, request.indexOf(' ', 4) - 4);
        QByteArray status = "200 OK";
        QByteArray body;
        if (path == "/kestrix/suggest.asp?c=")
            body = "<html><head><title>Suggestions</title></head><body><a href=\"/thanks\">Thanks</a></body></html>";
        else if (path == "/thanks")
            body = "<html><head><title>Thanks</title></head><body>Thank you.</body></html>";
        else
            status = "404 Not Found", body = "<html><body>Not here.</body></html>";
        peer->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        peer->disconnectFromHost();
    }

    QTcpServer m_server;
    quint16 m_closedPort = 0;
};

// The page processes of the engine that this test started, never another
// program's: they are forked by the engine's zygote processes, which are this
// process's children, so they are its grandchildren.
QList<pid_t> ownRenderers()
{
    auto parentOf = [](pid_t pid) -> pid_t {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 1 ? pid_t(fields[1].toInt()) : 0;
    };
    QList<pid_t> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains("QtWebEngineProcess"))
            continue;
        const pid_t parent = parentOf(pid);
        if (parent != ::getpid() && parentOf(parent) == ::getpid())
            found << pid;
    }
    return found;
}

} // namespace

class SuggestWindowTest : public QObject
{
    Q_OBJECT

    const QString m_programFolder = QStringLiteral(KESTRIX_PROGRAM_DIR);

    static QPushButton *go(SuggestWindow &w) { return w.findChild<QPushButton *>("cmdGo"); }
    static QWidget *wb(SuggestWindow &w) { return w.findChild<QWidget *>("wb"); }

    // Opens a window the way the shell does and waits until its first page
    // has finished loading (its title comes earlier).
    static void open(SuggestWindow &w, const QString &title)
    {
        QSignalSpy loaded(&w, &SuggestWindow::LoadFinished);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.Browser());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
        QCOMPARE(loaded[0][1].toBool(), true);
        QCOMPARE(w.Browser()->Title(), title);
    }

private slots:
    // Runs first, before anything has loaded the module in this process.
    void withoutTheModuleTheWindowSaysSoInPlainWords()
    {
        QTemporaryDir empty;
        ProgramFolder::SetPath(empty.path());
        SuggestWindow w;
        w.show();
        QVERIFY(!w.Browser());
        auto *words = qobject_cast<QPlainTextEdit *>(wb(w));
        QVERIFY(words);
        QCOMPARE(words->toPlainText(),
                 "The suggestion page cannot be shown here, because the web part of Kestrix could not be loaded.\n\n"
                 "The file kestrix_web.so is missing from " + empty.path() + ".");
        QVERIFY(!go(w)->isVisible());
        QCOMPARE(words->geometry(), QRect(px(60), px(60), w.width() - 2 * px(60), w.height() - 2 * px(60)));
        ProgramFolder::SetPath(QString());
    }

    // Also before the module is loaded: as root, the engine would end the
    // program rather than run with its sandbox on, so it is not started.
    void asRootWithTheSandboxOnTheWindowSaysSo()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        const QByteArray off = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        ProgramFolder::SetPath(m_programFolder);
        {
            SuggestWindow w;
            w.show();
            QVERIFY(!w.Browser());
            auto *words = qobject_cast<QPlainTextEdit *>(wb(w));
            QVERIFY(words);
            QVERIFY2(words->toPlainText().endsWith("start Kestrix as an ordinary user to see this page."),
                     qPrintable(words->toPlainText()));
            QVERIFY(!go(w)->isVisible());
        }
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", off);
        ProgramFolder::SetPath(QString());
    }

    void init() { ProgramFolder::SetPath(m_programFolder); }
    void cleanup() { ProgramFolder::SetPath(QString()); }

    void opensOnTheLocalPageWithGoShown()
    {
        SuggestWindow w;
        w.SetWindowType(34);
        Loads loads(w);
        open(w, "Suggest a tool");
        QCOMPARE(w.windowTitle(), QStringLiteral("Suggest A Tool"));
        QCOMPARE(w.Browser()->Url(), QUrl::fromLocalFile(m_programFolder + "/suggest.htm"));
        QCOMPARE(loads.seen, (QList<QPair<QUrl, bool>>{{w.Browser()->Url(), true}}));
        QVERIFY(go(w)->isVisible());
        QCOMPARE(go(w)->text(), QStringLiteral("Go"));
        QCOMPARE(w.size(), QSize(px(6624), px(4704)));
    }

    void goWithoutANetworkComesBackToTheLocalPageOnce()
    {
        SuggestWindow w;
        Loads loads(w);
        open(w, "Suggest a tool");
        MessageCatcher catcher;
        QTest::mouseClick(go(w), Qt::LeftButton);
        QVERIFY(!go(w)->isVisible());
        QCOMPARE(w.Browser()->Url(), QUrl("https://kestrix.invalid/kestrix/suggest.asp?c="));
        QCOMPARE(SuggestWindow::SuggestionPage(), QUrl(QStringLiteral(KESTRIX_HOMEPAGE_URL) + "/kestrix/suggest.asp?c="));

        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 20000);
        QCOMPARE(catcher.seen[0].text, kConnectError);
        QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.seen[0].title, QStringLiteral("Kestrix"));
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 3, 20000); // local, failed site, local again
        QCOMPARE(loads.seen[1].first.host(), QStringLiteral("kestrix.invalid"));
        QCOMPARE(loads.seen[1].second, false);
        QCOMPARE(loads.seen[2], loads.seen[0]);
        QCOMPARE(w.Browser()->Title(), QStringLiteral("Suggest a tool"));
        QVERIFY(go(w)->isVisible());

        // Going again fails again, and says so again: once.
        QTest::mouseClick(go(w), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 5, 20000);
        QTest::qWait(500);
        QCOMPARE(catcher.seen.size(), 2);
        QCOMPARE(loads.Failures(), 2);
        QVERIFY(go(w)->isVisible());
    }

    // The maker's site reachable: its page replaces the local one and "Go"
    // stays hidden; a page reached from it that cannot be had leads back.
    void goWithASiteShowsItsPageAndComesBackWhenAPageFromItFails_data()
    {
        QTest::addColumn<QString>("next"); // after the site's own pages
        QTest::newRow("nothing answers") << "closed port";
        QTest::newRow("HTTP error") << "/missing";
    }

    void goWithASiteShowsItsPageAndComesBackWhenAPageFromItFails()
    {
        QFETCH(QString, next);
        LocalSite site;
        SuggestWindow::SetSite(site.Address());
        const auto buildsSite = qScopeGuard([] { SuggestWindow::SetSite(QString()); });
        SuggestWindow w;
        Loads loads(w);
        open(w, "Suggest a tool");
        MessageCatcher catcher;
        QTest::mouseClick(go(w), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 2, 30000);
        QCOMPARE(loads.seen[1], qMakePair(QUrl(site.Address() + "/kestrix/suggest.asp?c="), true));
        QCOMPARE(w.Browser()->Title(), QStringLiteral("Suggestions"));
        QVERIFY(!go(w)->isVisible());

        w.Browser()->Navigate(QUrl(site.Address() + "/thanks"));
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 3, 30000);
        QCOMPARE(w.Browser()->Title(), QStringLiteral("Thanks"));
        QVERIFY(!go(w)->isVisible());
        QCOMPARE(catcher.seen.size(), 0);

        const QUrl failing = next == "closed port"
            ? QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(site.ClosedPort()))
            : QUrl(site.Address() + next);
        w.Browser()->Navigate(failing);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 30000);
        QCOMPARE(catcher.seen[0].text, kConnectError);
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 5, 30000);
        QCOMPARE(loads.seen[3], qMakePair(failing, false));
        QCOMPARE(loads.seen[4], loads.seen[0]);
        QVERIFY(go(w)->isVisible());
    }

    // An early click, while the local page is still loading.
    void goAtOnceStillComesBack()
    {
        SuggestWindow w;
        Loads loads(w);
        MessageCatcher catcher;
        w.show();
        QTest::mouseClick(go(w), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!loads.seen.isEmpty() && loads.seen.last().second, 30000);
        QCOMPARE(w.Browser()->Title(), QStringLiteral("Suggest a tool"));
        QCOMPARE(catcher.seen.size(), 1);
        QVERIFY(go(w)->isVisible());
    }

    void resizingKeepsTheMargins_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(px(6624), px(4704));
        QTest::newRow("large") << QSize(900, 700);
        QTest::newRow("small") << QSize(220, 160);
    }

    void resizingKeepsTheMargins()
    {
        QFETCH(QSize, size);
        SuggestWindow w;
        open(w, "Suggest a tool");
        const int m = px(60);
        const int goHeight = px(372);
        w.resize(size);
        // With "Go": the browser, then the button, with equal margins.
        QCOMPARE(wb(w)->geometry(), QRect(m, m, size.width() - 2 * m, size.height() - 3 * m - goHeight));
        QCOMPARE(go(w)->geometry(), QRect(m, size.height() - m - goHeight, px(1032), goHeight));

        // Without it (on the way to the site) the browser takes the height too.
        MessageCatcher catcher;
        QTest::mouseClick(go(w), Qt::LeftButton);
        w.resize(size + QSize(10, 10));
        QCOMPARE(wb(w)->geometry(), QRect(m, m, size.width() + 10 - 2 * m, size.height() + 10 - 2 * m));
        QCOMPARE(go(w)->y(), size.height() + 10 - m - goHeight);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 20000);
        QCOMPARE(wb(w)->height(), size.height() + 10 - 3 * m - goHeight);
    }

    void aMissingLocalPageShowsANoticeWithoutLooping()
    {
        QTemporaryDir folder;
        QVERIFY(QFile::link(m_programFolder + "/kestrix_web.so", folder.filePath("kestrix_web.so")));
        ProgramFolder::SetPath(folder.path());
        SuggestWindow w;
        Loads loads(w);
        MessageCatcher catcher;
        open(w, "suggest.htm not found");
        QVERIFY(go(w)->isVisible());

        QTest::mouseClick(go(w), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.seen.size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(loads.seen.size(), 3, 20000); // notice, failed site, notice
        QTest::qWait(1000);
        QCOMPARE(loads.seen.size(), 3);
        QCOMPARE(loads.Failures(), 1);
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(w.Browser()->Title(), QStringLiteral("suggest.htm not found"));
        QVERIFY(go(w)->isVisible());
    }

    // The engine's page process ends under it: plain words, no crash.
    void aFailingEngineIsReportedInPlainWords()
    {
        SuggestWindow w;
        open(w, "Suggest a tool");
        const QList<pid_t> renderers = ownRenderers();
        QVERIFY(!renderers.isEmpty());
        for (pid_t pid : renderers)
            ::kill(pid, SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPlainTextEdit *>(wb(w)), 30000);
        const QString text = qobject_cast<QPlainTextEdit *>(wb(w))->toPlainText();
        QVERIFY2(text.startsWith("The suggestion page cannot be shown: the web engine stopped working."),
                 qPrintable(text));
        QVERIFY(!w.Browser());
        QVERIFY(!go(w)->isVisible());
        QCOMPARE(wb(w)->geometry(), QRect(px(60), px(60), w.width() - 2 * px(60), w.height() - 2 * px(60)));
    }

    // Only "suggest.htm" of the program folder may be shown of this computer's files.
    void noOtherLocalFileIsShown()
    {
        QTemporaryDir folder;
        const QString other = folder.filePath("other.htm");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><head><title>other</title></head><body>other</body></html>");
        f.close();
        SuggestWindow w;
        Loads loads(w);
        open(w, "Suggest a tool");
        w.Browser()->Navigate(QUrl::fromLocalFile(other));
        QTest::qWait(1500);
        QCOMPARE(w.Browser()->Title(), QStringLiteral("Suggest a tool"));
        for (const auto &load : std::as_const(loads.seen))
            QVERIFY(load.first != QUrl::fromLocalFile(other));
    }
};

// The engine takes its switches from the application's arguments: every host
// name fails to resolve here, so nothing leaves the machine, whatever the
// build's site.
KESTRIX_TEST_MAIN_PREPARED(SuggestWindowTest, [](std::vector<char *> &arguments) {
    static char rules[] = "--host-resolver-rules=MAP * ~NOTFOUND";
    arguments.push_back(rules);
});

#include "tst_suggestwindow.moc"
