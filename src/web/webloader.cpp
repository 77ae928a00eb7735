#include "webloader.h"

#include "programfolder.h"

#include <QDir>
#include <QLibrary>

namespace WebLoader {

namespace {

Result tryLoad()
{
    Result result;
    QLibrary module(QDir(ProgramFolder::Path()).filePath(QLatin1String(WebPart::ModuleName)));
    if (!module.load()) {
        result.error = module.errorString();
        return result;
    }
    const auto version = reinterpret_cast<WebPart::VersionFunction>(
        module.resolve(WebPart::VersionSymbol));
    const auto create = reinterpret_cast<WebPart::CreateFunction>(
        module.resolve(WebPart::CreateSymbol));
    if (!version || !create) {
        result.error = QStringLiteral("%1 is not Kestrix's web module.").arg(module.fileName());
        return result;
    }
    if (version() != WebPart::InterfaceVersion) {
        result.error = QStringLiteral("%1 belongs to another version of Kestrix.").arg(module.fileName());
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
