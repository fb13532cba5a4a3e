// Shared by the benchmarks: times one unit of work per iteration with a steady clock and
// returns the mean in seconds, for ratios and shares printed after the run.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

template <typename F>
double meanSecondsPerIteration(benchmark::State& state, F work) {
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    return n > 0 ? total / n : 0.0;
}

inline double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The process's peak resident memory so far, in kB.
inline long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
