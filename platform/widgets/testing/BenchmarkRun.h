// How a benchmark runs: at its full size, as `make bench` measures it, or on a
// smoke-sized fixture with one iteration a case, as CI runs it to prove that it
// still runs (CORVALT_BENCH_SMOKE set to anything but empty or 0; what
// tools/run-bench.sh --short sets). Smoke figures mean nothing.
//
//     const int kEmployees = corvalt::bench::Size(10000, 100);
//     BENCHMARK(BM_Close)->Arg(kEmployees)->Iterations(corvalt::bench::Iterations(3));
//
// The sizes are read while the cases register, before main runs.
//
// A benchmark's main runs its cases through a Reporter (or corvalt::bench::Main,
// or CORVALT_BENCHMARK_MAIN) and returns its exit status: 1 when a case failed
// (SkipWithError), so that a broken benchmark fails the run that proves it. A case
// that does not apply to this run (a PostgreSQL case on SQLite) says so with
// NotApplicable and does not fail it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace corvalt::bench {

inline bool Smoke() {
    static const bool smoke = [] {
        const char* v = std::getenv("CORVALT_BENCH_SMOKE");
        return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
    }();
    return smoke;
}

// The full size, or the smoke size in a smoke run.
template <class T>
T Size(T full, T smoke) {
    return Smoke() ? smoke : full;
}

// A case's fixed iterations: one in a smoke run.
inline benchmark::IterationCount Iterations(benchmark::IterationCount full) {
    return Smoke() ? 1 : full;
}

// The part of a case's name that its fixed iterations give it: "/iterations:3".
inline std::string IterationsName(benchmark::IterationCount full) {
    return "/iterations:" + std::to_string(Iterations(full));
}

inline constexpr const char* kNotApplicable = "not applicable: ";

// Ends a case that has nothing to measure in this run; it does not count as failed.
inline void NotApplicable(benchmark::State& state, const std::string& why) {
    state.SkipWithError((kNotApplicable + why).c_str());
}

// The cases that failed among the runs reported.
class FailedCases {
public:
    void note(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
        for (const auto& run : runs) {
            if (!run.error_occurred) continue;
            if (run.error_message.rfind(kNotApplicable, 0) == 0) continue;
            failed_.push_back(run.benchmark_name() + ": " + run.error_message);
        }
    }

    // 0, or 1 after naming the failed cases on the error stream.
    int exitStatus() const {
        for (const std::string& f : failed_) std::fprintf(stderr, "FAILED %s\n", f.c_str());
        return failed_.empty() ? 0 : 1;
    }

private:
    std::vector<std::string> failed_;
};

// The display the command line chooses (--benchmark_format, --benchmark_color),
// noting the cases that failed.
class Reporter : public benchmark::BenchmarkReporter {
public:
    Reporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override {
        display_->SetOutputStream(&GetOutputStream());
        display_->SetErrorStream(&GetErrorStream());
        return display_->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        failed_.note(runs);
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    int exitStatus() const { return failed_.exitStatus(); }

private:
    benchmark::BenchmarkReporter* display_;  // the library's own, kept for the process
    FailedCases failed_;
};

// What BENCHMARK_MAIN does, with the exit status of the cases.
inline int Main(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitStatus();
}

}  // namespace corvalt::bench

#define CORVALT_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv) {            \
        return corvalt::bench::Main(argc, argv); \
    }
