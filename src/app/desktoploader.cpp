#include "desktoploader.h"

#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QString>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

namespace DesktopLoader {

namespace {

// The folder of the running program itself (through the links that lead to it).
std::string programFolder()
{
    char path[PATH_MAX];
    if (!::realpath("/proc/self/exe", path))
        return std::string();
    std::string folder(path);
    const std::string::size_type slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

} // namespace

int Run(int argc, char *argv[])
{
    const std::string file = programFolder() + '/' + ModuleFileName;
    void *module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const QString why = QString::fromLocal8Bit(::dlerror());
        // The message in the desktop's language; no display is needed.
        QCoreApplication core(argc, argv);
        InterfaceLanguage::Install();
        std::fprintf(stderr, "kestrix: %s\n",
                     qPrintable(QCoreApplication::translate("DesktopLoader",
                                                            "The desktop program could not be loaded: %1")
                                    .arg(why)));
        return 1;
    }
    const auto entry = reinterpret_cast<EntryFunction>(::dlsym(module, EntrySymbol));
    if (!entry) {
        QCoreApplication core(argc, argv);
        InterfaceLanguage::Install();
        std::fprintf(stderr, "kestrix: %s\n",
                     qPrintable(QCoreApplication::translate("DesktopLoader", "%1 is not Kestrix's desktop module.")
                                    .arg(QString::fromLocal8Bit(file.c_str()))));
        return 1;
    }
    // The module stays loaded to the end: the desktop's objects outlive main().
    return entry(argc, argv);
}

} // namespace DesktopLoader
