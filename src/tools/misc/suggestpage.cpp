/*
 * Builds the addresses of the local and the web suggestion page, and the HTML notice that stands
 * in for the local one. Nothing here opens a page or checks that the file exists; the functions
 * only turn their arguments into addresses or text.
 */
#include "suggestpage.h"

#include <QCoreApplication>
#include <QDir>

namespace SuggestPage {

QUrl Local(const QString &programFolder)
{
    return QUrl::fromLocalFile(QDir(programFolder).absoluteFilePath(QLatin1String(LocalFileName)));
}

QUrl Remote(const QString &site)
{
    QUrl url(site.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    // Trailing slashes go first so that the join has exactly one: "/tools//" becomes "/tools", and
    // a bare "/" becomes empty.
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/kestrix/suggest.asp"));
    // Replaces any query the site address carried, as the next line drops its fragment.
    url.setQuery(QStringLiteral("c="));
    url.setFragment(QString());
    return url;
}

QString MissingPageNotice(const QString &programFolder)
{
    // Escaped because a folder name may hold characters such as "&" or "<" that HTML would read as
    // markup.
    const QString where = QDir::toNativeSeparators(QDir(programFolder).absolutePath()).toHtmlEscaped();
    auto shown = [](const char *text) { return QCoreApplication::translate("SuggestPage", text); };
    const QString file = QLatin1String(LocalFileName);
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family: sans-serif; font-size: 10pt; margin: 1.2em 1.5em;\">"
                          "<h1 style=\"font-size: 15pt;\">%2</h1>"
                          "<p>%3</p>"
                          "<p>%4</p>"
                          "</body></html>")
        .arg(shown(QT_TRANSLATE_NOOP("SuggestPage", "%1 not found")).arg(file),
             shown(QT_TRANSLATE_NOOP("SuggestPage", "Suggest a tool")),
             shown(QT_TRANSLATE_NOOP("SuggestPage", "The page that comes with Kestrix, <b>%1</b>, was not found in %2."))
                 .arg(file, where),
             shown(QT_TRANSLATE_NOOP("SuggestPage", "Press <b>Go</b> to open the suggestion page on the web.")));
}

} // namespace SuggestPage
