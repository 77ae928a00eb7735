/*
 * Fills the window factory first, then leaves the run and the exit code to basStartup::Main.
 */
#include "basStartup.h"
#include "toolareas.h"

int main(int argc, char *argv[])
{
    ToolAreas::RegisterAll();
    return basStartup::Main(argc, argv);
}
