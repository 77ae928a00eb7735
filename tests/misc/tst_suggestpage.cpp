// The addresses of the suggestion window's two pages.
#include "suggestpage.h"
#include "testmain.h"

#include <QTest>

// Checks how the two addresses of the suggestion page and the notice for a missing page are built
// from plain strings, without opening a window or using the network. The data slot fills rows of a
// typed site and the address expected from it, and the slot of the same name runs once for each
// row. The remaining slots call the local address and the notice directly with folder names.
class SuggestPageTest : public QObject
{
    Q_OBJECT
private slots:
    void remoteAddress_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("page");
        const QString empty;
        QTest::newRow("site") << "https://kestrix.invalid" << "https://kestrix.invalid/kestrix/suggest.asp?c=";
        QTest::newRow("trailing slashes") << "https://kestrix.invalid//" << "https://kestrix.invalid/kestrix/suggest.asp?c=";
        QTest::newRow("port and folder") << "http://example.org:8080/tools/"
                                         << "http://example.org:8080/tools/kestrix/suggest.asp?c=";
        QTest::newRow("query and fragment dropped") << "https://example.org/?a=1#top"
                                                    << "https://example.org/kestrix/suggest.asp?c=";
        QTest::newRow("blanks around") << "  https://example.org  " << "https://example.org/kestrix/suggest.asp?c=";
        QTest::newRow("not a web address") << "file:///etc" << empty;
        QTest::newRow("no host") << "https://" << empty;
        QTest::newRow("nothing") << "" << empty;
        QTest::newRow("no scheme") << "kestrix.invalid" << empty;
    }

    void remoteAddress()
    {
        QFETCH(QString, site);
        QFETCH(QString, page);
        // An invalid or empty QUrl prints as an empty string, so the rows with an empty page check
        // that the site was refused.
        QCOMPARE(SuggestPage::Remote(site).toString(), page);
    }

    void localPageIsTheFileInTheProgramFolder()
    {
        QCOMPARE(SuggestPage::Local("/usr/lib/kestrix"), QUrl("file:///usr/lib/kestrix/suggest.htm"));
        // The folder's own trailing slash must not be doubled, and its blank must survive.
        QCOMPARE(SuggestPage::Local("/opt/my tools/"), QUrl::fromLocalFile("/opt/my tools/suggest.htm"));
    }

    void noticeNamesThePageAndEscapesTheFolder()
    {
        const QString notice = SuggestPage::MissingPageNotice("/opt/<b>&");
        QVERIFY(notice.contains("<title>suggest.htm not found</title>"));
        QVERIFY(notice.contains("/opt/&lt;b&gt;&amp;"));
        QVERIFY(!notice.contains("<b>&"));
    }
};

KESTRIX_TEST_MAIN(SuggestPageTest);
#include "tst_suggestpage.moc"
