#include "programrandom.h"

#include <random>

namespace ProgramRandom {

double Next()
{
    // mt19937 with its standard seed gives the same numbers on every
    // platform; dividing one 32-bit draw by 2^32 keeps that true (the
    // standard distributions are free to differ between libraries).
    static std::mt19937 generator;
    return static_cast<double>(generator()) / 4294967296.0;
}

} // namespace ProgramRandom
