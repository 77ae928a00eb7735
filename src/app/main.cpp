#include "basStartup.h"

int main(int argc, char *argv[])
{
    return basStartup::Main(argc, argv);
}
