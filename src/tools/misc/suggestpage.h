#pragma once
// The two pages of the suggestion window: the one that ships beside the
// program, and the maker's suggestion page on the web.
#include <QString>
#include <QUrl>

namespace SuggestPage {

// The file name of the local page in the program folder.
inline constexpr char LocalFileName[] = "suggest.htm";

// "suggest.htm" in the given folder, as a file address.
QUrl Local(const QString &programFolder);

// The maker's suggestion page on the site with this base address: the path
// "/kestrix/suggest.asp" and the query "c=" with an empty value. Nothing
// (an empty address) when the site is not an http or https address.
QUrl Remote(const QString &site);

// The page shown when the local page is missing or cannot be read.
QString MissingPageNotice(const QString &programFolder);

} // namespace SuggestPage
