#pragma once
// The language the interface speaks: the desktop's, read from the environment
// the way the C library's message catalogues read it, and the translators
// (Kestrix's own and Qt's) that carry it.
#include <QString>
#include <QStringList>

#include <functional>

namespace InterfaceLanguage {

// The variables that name the language of messages.
struct Environment
{
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
    QString language;   // LANGUAGE: a list of languages separated by colons
};

Environment FromProcess();

// The translation to load: the first of LANGUAGE's languages, then the
// locale's (the first of LC_ALL, LC_MESSAGES and LANG that is set), for
// which `available` says there is a translation, each name tried as it is
// (de_AT) and then without its country (de). English, and a locale of C or
// POSIX (whatever LANGUAGE says), mean no translation; so does a language
// without one before any with one. Empty for English.
QString Choose(const Environment &environment, const std::function<bool(const QString &)> &available);

// Kestrix's translations: the "translations" folder beside the program.
QString Folder();

// Installs, for the language the environment chooses among the files
// kestrix_*.qm in `folder`, Kestrix's translator and Qt's own (qtbase) into
// the application, which must exist. Returns the language, empty for English
// (nothing installed). A second call replaces what the first installed.
QString Install(const QString &folder = Folder());
QString Install(const Environment &environment, const QString &folder = Folder());

} // namespace InterfaceLanguage
