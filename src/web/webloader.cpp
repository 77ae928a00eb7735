#include "webloader.h"

#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <unistd.h>

// Exported by QtGui for the web engine's sake, declared only in its private headers.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace WebLoader {

namespace {

// The engine draws through a graphics context shared with the program's. Qt
// makes one at start-up when asked to (Qt::AA_ShareOpenGLContexts) before the
// application exists, but that costs every start a graphics driver (measured
// here: +90 ms and +58 MiB), so it is made now, before the engine is loaded,
// and kept for the rest of the run. As with Qt's own, it is handed over even
// where it cannot be created (no OpenGL): the engine then draws without it.
void shareGraphicsContexts()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The engine ends the whole program when it finds itself running as root
// with its sandbox on; it is not started then. Turning the sandbox off is
// left to whoever runs it (the engine's own variable or switch).
bool sandboxRefused()
{
    if (::getuid() != 0 && ::geteuid() != 0)
        return false;
    if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    const QString noSandbox = QStringLiteral("--no-sandbox");
    if (QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).split(QLatin1Char(' ')).contains(noSandbox))
        return false;
    return !QCoreApplication::arguments().contains(noSandbox);
}

Result tryLoad()
{
    Result result;
    const QString file = QDir(ProgramFolder::Path()).filePath(QLatin1String(WebPart::ModuleFileName));
    if (!QFileInfo::exists(file)) {
        result.error = QCoreApplication::translate("WebLoader", "The file %1 is missing from %2.")
                           .arg(QLatin1String(WebPart::ModuleFileName),
                                QDir::toNativeSeparators(ProgramFolder::Path()));
        return result;
    }
    if (sandboxRefused()) {
        result.error = QCoreApplication::translate("WebLoader",
                                                  "Its web engine does not run as the administrator (root) "
                                                  "with its sandbox on: start Kestrix as an ordinary user to "
                                                  "see this page.");
        return result;
    }
    shareGraphicsContexts();
    QLibrary module(file);
    if (!module.load()) {
        result.error = module.errorString();
        return result;
    }
    const auto version = reinterpret_cast<WebPart::VersionFunction>(
        module.resolve(WebPart::VersionSymbol));
    const auto create = reinterpret_cast<WebPart::CreateFunction>(
        module.resolve(WebPart::CreateSymbol));
    if (!version || !create) {
        result.error = QCoreApplication::translate("WebLoader", "%1 is not Kestrix's web module.").arg(module.fileName());
        return result;
    }
    if (version() != WebPart::InterfaceVersion) {
        result.error = QCoreApplication::translate("WebLoader", "%1 belongs to another version of Kestrix.").arg(module.fileName());
        return result;
    }
    result.create = create;
    return result;
}

} // namespace

Result Load()
{
    // Once loaded it stays; a failure is tried again at the next request.
    static Result loaded;
    if (loaded.create)
        return loaded;
    Result result = tryLoad();
    if (result.create)
        loaded = result;
    return result;
}

} // namespace WebLoader
