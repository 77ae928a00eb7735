#pragma once
// What a fuzz target asserts about a reader besides surviving the input. A
// broken rule ends the process the way a crash does, so that libFuzzer keeps
// the input and the replay test fails on it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition)                                                         \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: broken rule: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
