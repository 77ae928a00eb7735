#include "startup.h"
#include "toolareas.h"

int main(int argc, char *argv[])
{
    ToolAreas::RegisterAll();
    return Startup::Main(argc, argv);
}
