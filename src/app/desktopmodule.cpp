// The desktop program as a module: the program loads it for everything but
// "kestrix run" (see desktoploader.h).
#include "desktoploader.h"
#include "startup.h"
#include "toolareas.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int kestrix_desktop_main(int argc, char *argv[])
{
    ToolAreas::RegisterAll();
    return Startup::Main(argc, argv);
}

// The entry point keeps the type that the loader calls it by.
static_assert(std::is_same_v<decltype(&kestrix_desktop_main), DesktopLoader::EntryFunction>);
