#include "basStartup.h"

#include "catalogue.h"
#include "icons.h"
#include "kxSetup.h"
#include "lazyiconstyle.h"
#include "mdiMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>

#include <cstdio>

namespace basStartup {

namespace {

QString version()
{
    return QStringLiteral("%1.%2.%3")
        .arg(KESTRIX_VERSION_MAJOR)
        .arg(KESTRIX_VERSION_MINOR)
        .arg(KESTRIX_VERSION_PATCH);
}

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
        QStringLiteral("Kestrix: small everyday tools for writing, calculating and programming.\n"
                       "Qt's own options (-platform, -style, ...) work as in every Qt program,\n"
                       "and what follows --webEngineArgs goes to the web engine."));
    // One option a line: name(s), value name if it takes one, and its help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Shows the version and ends."));
    const QCommandLineOption tool(
        QStringLiteral("tool"),
        QStringLiteral("Opens the tool with this caption in the tool tree once the layout\n"
                       "is restored (\"Temperature\", \"Upper Case\"). May be repeated."),
        QStringLiteral("caption"));
    parser.addOptions({help, versionOption, tool});
    addQtOptions(parser);

    CommandLine line;
    auto fail = [&](const QString &why) {
        line.run = false;
        line.exitCode = 2;
        line.error = QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, why);
        return line;
    };
    // What follows --webEngineArgs is for the web engine (Qt's convention).
    QStringList ours = arguments;
    if (const qsizetype engine = ours.indexOf(QStringLiteral("--webEngineArgs")); engine > 0)
        ours.resize(engine);
    if (!parser.parse(ours))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        // Qt names the program by its full path, or not at all before the
        // application exists: the usage line names it as it is typed.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text.replace(0, end, QStringLiteral("Usage: %1 [options]").arg(program));
        line.run = false;
        line.output = text;
        return line;
    }
    if (parser.isSet(versionOption)) {
        line.run = false;
        line.output = QStringLiteral("Kestrix %1\n").arg(version());
        return line;
    }
    line.tools = parser.values(tool);
    return line;
}

QString OpenTools(mdiMain &main, const QStringList &captions)
{
    QString errors;
    for (const QString &caption : captions) {
        const auto key = Catalogue::KeyOfCaption(caption);
        if (key)
            main.OpenTool(*key);
        else
            errors += QStringLiteral("kestrix: No tool is called '%1'.\n").arg(caption);
    }
    return errors;
}

std::unique_ptr<mdiMain> Start()
{
    Catalogue::FillDefaultSizes();
    LazyIconStyle::Install();
    // Every child frame shows the application's icon; without one, each frame
    // would draw the style's own picture for its menu label at creation.
    QApplication::setWindowIcon(Icons::Get(QStringLiteral("kestrix")));
    auto main = std::make_unique<mdiMain>();
    main->SetSetup(main->ReadLayout());
    if (main->Setup()->SidebarWidth() != 0)
        main->SetSidebarWidth(main->Setup()->SidebarWidth());
    // Without a window manager (a bare X server) maximising does nothing: fill
    // the screen first so the window is as large either way.
    if (const QScreen *screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    return main;
}

int Main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(arguments);
    if (!line.run) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.error.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrix"));
    QApplication::setApplicationVersion(version());
    // Ties the windows to the desktop entry (its name and icon in task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral(KESTRIX_APP_ID));
    auto main = Start();
    if (const QString errors = OpenTools(*main, line.tools); !errors.isEmpty())
        std::fputs(errors.toLocal8Bit().constData(), stderr);
    return app.exec();
}

} // namespace basStartup
