#pragma once

// The fixed iteration count of a benchmark, or one iteration when Q27_BENCH_ONCE is set: the sanitizer
// build runs every benchmark once among its tests, to catch undefined behaviour, not to time it.

#include <cstdlib>

namespace q27bench {

inline int Gentagelser(int Antal)
{
    return std::getenv("Q27_BENCH_ONCE") ? 1 : Antal;
}

} // namespace q27bench
