#pragma once
// Page faults counted around a benchmark's timed loop, reported per call: a steady call that
// reuses its memory faults in nothing, one that gets fresh pages from the kernel faults them in.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>

namespace qorsdk::bench {

class PageFaults {
public:
    PageFaults() : thread_(count(RUSAGE_THREAD)), process_(count(RUSAGE_SELF)) {}

    /// Sets the counters "faults_per_call" (the benchmark's own thread, where the library's work
    /// runs) and "process_faults_per_call" (the loopback service's thread too).
    void report(benchmark::State& state) const {
        const auto calls = static_cast<double>(state.iterations());
        if (calls == 0) return;
        state.counters["faults_per_call"] = static_cast<double>(count(RUSAGE_THREAD) - thread_) / calls;
        state.counters["process_faults_per_call"] = static_cast<double>(count(RUSAGE_SELF) - process_) / calls;
    }

private:
    static std::int64_t count(int who) {
        rusage usage{};
        ::getrusage(who, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }
    std::int64_t thread_;
    std::int64_t process_;
};

}  // namespace qorsdk::bench
