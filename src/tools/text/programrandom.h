#pragma once
// The program's one uniform random source. It is never seeded from the clock:
// every run of the program draws the same sequence from its start.

namespace ProgramRandom {

// The next number of the sequence, uniform in [0, 1).
double Next();

} // namespace ProgramRandom
