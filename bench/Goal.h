#pragma once

#include <cstdio>

namespace bench {

// The figure a benchmark is held to, printed first so that every run shows what it is measured
// against: `const bench::Goal goal{"..."};` at namespace scope of the benchmark program.
struct Goal {
    explicit Goal(const char* text) {
        std::printf("goal: %s\n", text);
        std::fflush(stdout);
    }
};

}  // namespace bench
