#include "testmain.h"

#include "interfacelanguage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace TestMain {

namespace {

struct Entry
{
    Run run;
    Prepare prepare;
};

std::map<std::string, Entry> &registry()
{
    static std::map<std::string, Entry> classes;
    return classes;
}

} // namespace

bool Add(const char *className, Run run, Prepare prepare)
{
    registry()[className] = {std::move(run), std::move(prepare)};
    return true;
}

} // namespace TestMain

int main(int argc, char *argv[])
{
    const auto &classes = TestMain::registry();
    const auto found = argc >= 2 ? classes.find(argv[1]) : classes.end();
    if (found == classes.end()) {
        std::fprintf(stderr, "usage: %s TESTCLASS [Qt Test options]\ntest classes:\n", argv[0]);
        for (const auto &[name, entry] : classes)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The user's settings of every test run start empty and stay out of the
    // real user's (the recently opened tools live there).
    QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // The class name stands in for the program's name: Qt Test reports it.
    std::vector<char *> arguments(argv + 1, argv + argc);
    if (found->second.prepare)
        found->second.prepare(arguments);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QApplication app(count, arguments.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The language follows the environment, as in the program (CTest runs
    // the tests under C.UTF-8, some under other locales on purpose).
    InterfaceLanguage::Install(QStringLiteral(KESTRIX_TRANSLATIONS_DIR));
    return found->second.run(argc - 1, argv + 1);
}
