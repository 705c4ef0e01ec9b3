#pragma once

// Every benchmark program compiles with this header first (bench/CMakeLists.txt): a benchmark whose body
// raises, a refused or lost server call say, reports the exception as its error and the program goes on to
// the next one, instead of ending without freeing the environments the benchmarks share.

#include <exception>

#include <benchmark/benchmark.h>

namespace StandinBench {

template<class TKoersel>
void UdenUndtagelser(benchmark::State &State, TKoersel &&Koersel)
{
    try {
        Koersel();
    } catch (const std::exception &E) {
        State.SkipWithError(E.what());
    } catch (...) {
        State.SkipWithError("an exception of an unknown type");
    }
}

} // namespace StandinBench

#undef BENCHMARK
#define BENCHMARK(...)                                                                                                 \
    BENCHMARK_PRIVATE_DECLARE(_benchmark_)                                                                             \
        = (::benchmark::internal::RegisterBenchmarkInternal(new ::benchmark::internal::FunctionBenchmark(#__VA_ARGS__, \
            [](::benchmark::State &St) { StandinBench::UdenUndtagelser(St, [&St] { __VA_ARGS__(St); }); })))

#undef BENCHMARK_CAPTURE
#define BENCHMARK_CAPTURE(Func, TestCaseName, ...)                                                                     \
    BENCHMARK_PRIVATE_DECLARE(Func) = (::benchmark::internal::RegisterBenchmarkInternal(                               \
        new ::benchmark::internal::FunctionBenchmark(#Func "/" #TestCaseName,                                          \
            [](::benchmark::State &St) { StandinBench::UdenUndtagelser(St, [&St] { Func(St, __VA_ARGS__); }); })))
