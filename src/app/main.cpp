// "kestrix run ..." answers with the tools' computations alone, without any
// window; everything else is the desktop program, loaded from its module.
#include "desktoploader.h"
#include "runcommand.h"

int main(int argc, char *argv[])
{
    if (RunCommand::IsRun(argc, argv))
        return RunCommand::Main(argc, argv);
    return DesktopLoader::Run(argc, argv);
}
