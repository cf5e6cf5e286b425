#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise in a fuzz target: say which and stop, so the fuzzer keeps the input (and a
// replay in ctest fails with it).
#define FUZZ_CHECK(cond)                                                            \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                           \
        }                                                                           \
    } while (false)
