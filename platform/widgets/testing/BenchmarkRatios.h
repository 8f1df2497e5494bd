// Benchmarks that pair an operation with its plain alternative print, after the
// usual table, the ratio of the two times measured in the same run:
//
//     corvalt::testing::RatioReporter reporter;
//     benchmark::RunSpecifiedBenchmarks(&reporter);
//     reporter.printRatio("grid to the last row", "BM_Grid/100000", "BM_View/100000", 2.0);
//     reporter.printTime("PDF of 1000 pages", "BM_Pdf/1000", 4.0);
//     return reporter.exitStatus();
//
// A pair of which one side did not run (filtered out, or failed) prints nothing. In a
// smoke run (BenchmarkRun.h) the names are those of the smoke cases and the lines
// say "smoke", without their limit: their figures mean nothing. No figure fails the
// run; a failed case does (exitStatus).
#pragma once

#include <benchmark/benchmark.h>

#include "platform/widgets/testing/BenchmarkRun.h"

#include <unistd.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace corvalt::testing {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a captured run reads plainly.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        failed_.note(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            seconds_[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // The real time of a run in seconds, or a negative number when it did not run.
    double seconds(const std::string& name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? -1 : it->second;
    }

    // Prints "label: <a> / <b> = ratio (at most limit)" and returns the ratio (negative when
    // a side is missing).
    double printRatio(const std::string& label, const std::string& a, const std::string& b, double limit) {
        const double ta = seconds(a);
        const double tb = seconds(b);
        if (ta < 0 || tb <= 0) return -1;
        const double ratio = ta / tb;
        if (corvalt::bench::Smoke())
            std::printf("smoke ratio %s: %s / %s = %.2f\n", label.c_str(), a.c_str(), b.c_str(), ratio);
        else
            std::printf("ratio %s: %s / %s = %.2f (at most %.2f)%s\n", label.c_str(), a.c_str(), b.c_str(),
                        ratio, limit, ratio <= limit ? "" : "  OVER");
        std::fflush(stdout);
        return ratio;
    }

    // Prints "label: <a> = seconds (under limit)".
    double printTime(const std::string& label, const std::string& a, double limitSeconds) {
        const double ta = seconds(a);
        if (ta < 0) return -1;
        if (corvalt::bench::Smoke())
            std::printf("smoke time %s: %s = %.3f s\n", label.c_str(), a.c_str(), ta);
        else
            std::printf("time %s: %s = %.3f s (under %.2f s)%s\n", label.c_str(), a.c_str(), ta, limitSeconds,
                        ta < limitSeconds ? "" : "  OVER");
        std::fflush(stdout);
        return ta;
    }

    // main's exit status: 1 when a case failed (named on the error stream).
    int exitStatus() const { return failed_.exitStatus(); }

private:
    std::map<std::string, double> seconds_;
    corvalt::bench::FailedCases failed_;
};

}  // namespace corvalt::testing
