#include "interfacelanguage.h"

#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {

// "de_DE.UTF-8@euro" names the language "de_DE".
QString languageOf(const QString &locale)
{
    QString name = locale.trimmed();
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Letters, digits and "_" only: a name that is part of a file name and
// cannot lead out of the folder.
bool isLanguageName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

bool isPlainLocale(const QString &name) { return name == QLatin1String("C") || name == QLatin1String("POSIX"); }

// The installed translators belong to the application and go with it.
QPointer<QTranslator> g_own;
QPointer<QTranslator> g_qt;

QString qmFile(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(QStringLiteral("kestrix_%1.qm").arg(language));
}

} // namespace

Environment FromProcess()
{
    return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"),
            qEnvironmentVariable("LANGUAGE")};
}

QString Choose(const Environment &environment, const std::function<bool(const QString &)> &available)
{
    QString locale;
    for (const QString *variable : {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!variable->isEmpty()) {
            locale = languageOf(*variable);
            break;
        }
    }
    if (locale.isEmpty() || isPlainLocale(locale))
        return QString();

    QStringList wanted = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << locale;
    for (const QString &entry : std::as_const(wanted)) {
        const QString name = languageOf(entry);
        if (!isLanguageName(name))
            continue;
        if (isPlainLocale(name))
            return QString();
        const QString bare = name.section(QLatin1Char('_'), 0, 0);
        if (bare == QLatin1String("en"))
            return QString();
        if (available(name))
            return name;
        if (bare != name && available(bare))
            return bare;
    }
    return QString();
}

QString Folder() { return QDir(ProgramFolder::Path()).filePath(QStringLiteral("translations")); }

QString Install(const QString &folder) { return Install(FromProcess(), folder); }

QString Install(const Environment &environment, const QString &folder)
{
    for (QPointer<QTranslator> *installed : {&g_own, &g_qt}) {
        delete installed->data(); // which takes it out of the application
        *installed = nullptr;
    }
    const QString language = Choose(environment, [&folder](const QString &name) {
        return QFileInfo(qmFile(folder, name)).isFile();
    });
    if (language.isEmpty())
        return QString();

    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(qmFile(folder, language))) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    g_own = own;

    // Qt's texts (the buttons of message boxes, the file dialogs) in the same
    // language, where the system has them.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), qtFolder)
        || qt->load(QStringLiteral("qtbase_%1").arg(language.section(QLatin1Char('_'), 0, 0)), qtFolder)) {
        QCoreApplication::installTranslator(qt);
        g_qt = qt;
    } else {
        delete qt;
    }
    return language;
}

} // namespace InterfaceLanguage
