#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace Startup {

QString Version()
{
    return QStringLiteral("%1.%2.%3")
        .arg(KESTRIX_VERSION_MAJOR)
        .arg(KESTRIX_VERSION_MINOR)
        .arg(KESTRIX_VERSION_PATCH);
}

namespace {

// Its texts, in the context the translations file them under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt reads these from the command line itself; they are accepted here so that
// Kestrix runs with them as every Qt program does, and are not listed in --help.
void addQtOptions(QCommandLineParser &parser)
{
    static const char *const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "style", "stylesheet",
        "session", "display", "name", "qmljsdebugger"};
    static const char *const plain[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : plain) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine ReadCommandLine(const QStringList &arguments)
{
    const QString program = arguments.isEmpty() || arguments.first().isEmpty()
        ? QStringLiteral("kestrix")
        : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform); so are ours then (-help).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Texts::tr("Kestrix: small everyday tools for writing, calculating and programming.\n"
                       "Qt's own options (-platform, -style, ...) work as in every Qt program,\n"
                       "and what follows --webEngineArgs goes to the web engine.\n"
                       "'kestrix run --help' explains how to run one tool without a window."));
    // One option a line: name(s), value name if it takes one, and its help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Shows this help and ends."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           Texts::tr("Shows the version and ends."));
    const QCommandLineOption tool(
        QStringLiteral("tool"),
        Texts::tr("Opens the tool with this caption in the tool tree once the layout\n"
                       "is restored (\"Temperature\", \"Upper Case\"). May be repeated."),
        Texts::tr("caption"));
    parser.addOptions({help, versionOption, tool});
    addQtOptions(parser);

    CommandLine line;
    auto fail = [&](const QString &why) {
        line.run = false;
        line.exitCode = 2;
        line.error = QStringLiteral("%1: %2 ").arg(program, why) + Texts::tr("Try '%1 --help'.").arg(program)
                     + QLatin1Char('\n');
        return line;
    };
    // What follows --webEngineArgs is for the web engine (Qt's convention).
    QStringList ours = arguments;
    if (const qsizetype engine = ours.indexOf(QStringLiteral("--webEngineArgs")); engine > 0)
        ours.resize(engine);
    if (!parser.parse(ours))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(Texts::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        // Qt names the program by its full path, or not at all before the
        // application exists: the usage line names it as it is typed.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text.replace(0, end, Texts::tr("Usage: %1 [options]").arg(program));
        line.run = false;
        line.output = text;
        return line;
    }
    if (parser.isSet(versionOption)) {
        line.run = false;
        line.output = QStringLiteral("Kestrix %1\n").arg(Version());
        return line;
    }
    line.tools = parser.values(tool);
    return line;
}

} // namespace Startup
