#pragma once
#include <cstdio>
#include <cstdlib>

// A broken promise is a finding: say which one, then abort so that libFuzzer keeps the input.
// Not assert(): release flags define NDEBUG, and these checks are the point of the targets.
#define FUZZ_CHECK(condition, what)                                                          \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: %s (failed: %s)\n", __FILE__, __LINE__, what, #condition); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)
