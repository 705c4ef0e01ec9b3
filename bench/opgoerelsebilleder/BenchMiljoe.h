#pragma once

// The stand-in server of the statement-pictures benchmarks, with 100,000 generated cash-book postings of
// Østergård (property 10001, system number 5001), and a session of the demo consultant on it.

#include "../common/BenchSession.h"

namespace OpgoerelseBillederBench {

constexpr int kOestergaard = 5001;

// The server and a logged-on session, shared by the benchmarks of the program.
using TMiljoe = StandinBench::TSession;

} // namespace OpgoerelseBillederBench
