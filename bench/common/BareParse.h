#pragma once

// The measure of the answer benchmarks: the bare parse of an answer text into a Boost.JSON document in one
// arena (what the transport did with every answer before it read answers from their text), timed in the
// same loop as the path it is compared with, so that both see the same load of the machine. Both are timed
// by the thread's CPU clock: on a shared machine the wall clock also counts the time others had the core.

#include <time.h>

#include <stdexcept>
#include <string_view>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <benchmark/benchmark.h>

namespace BenchMeasure {

inline void BareParse(std::string_view Text)
{
    boost::json::monotonic_resource arena(Text.size() + Text.size() / 2 + 1024);
    boost::system::error_code error;
    const boost::json::value value
        = boost::json::parse(boost::json::string_view(Text.data(), Text.size()), error, &arena);
    if (error)
        throw std::runtime_error("the answer text is no JSON");
    benchmark::DoNotOptimize(&value);
}

// Times a path and the bare parse of Text in each round; the benchmark's time is the path's (it is to use
// manual time), and the counters give both and the ratio of the parse to the path (1 is the parse's speed).
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times a path and the bare parse of Text in each round; the benchmark's time is the path's (it is to use
// manual time), and the counters give both and the ratio of the parse to the path (1 is the parse's speed).
template<class TPath>
void CompareWithBareParse(benchmark::State &State, std::string_view Text, TPath Path)
{
    double parse = 0;
    double path = 0;
    for (auto _ : State) {
        const double t0 = ThreadSeconds();
        BareParse(Text);
        const double t1 = ThreadSeconds();
        Path();
        const double t2 = ThreadSeconds();
        parse += t1 - t0;
        path += t2 - t1;
        State.SetIterationTime(t2 - t1);
    }
    const double rounds = double(State.iterations());
    State.counters["bare_parse_ms"] = parse * 1000 / rounds;
    State.counters["path_ms"] = path * 1000 / rounds;
    State.counters["ratio_to_bare_parse"] = path > 0 ? parse / path : 0;
}

} // namespace BenchMeasure
