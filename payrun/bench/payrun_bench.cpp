// The payroll run over the benchmark month of 10,000 employees, headless, on the
// engine CORVALT_TEST_ENGINE names (SQLite by default; "postgres" over loopback with
// CORVALT_TEST_PG): the total time and its parts (the fetch, the computation, the
// store), the statements per employee (those run bound and those sent as text; in
// the traced run also those the trace holds), the statements prepared, the peak
// memory of the process and, on a PostgreSQL server of this machine, the processor
// time of the run's server session, with the trace off and on. A smoke run
// (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/ExecutionSeam.h"
#include "payrun/PayRun.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"

#ifndef PAYRUN_BENCH_EMPLOYEES
#define PAYRUN_BENCH_EMPLOYEES 10000
#endif

namespace {

const int kEmployees = corvalt::bench::Size(PAYRUN_BENCH_EMPLOYEES, 100);

void prepare() {
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    payrun::testing::FillBenchMonth(*DBConn, {kEmployees, 1000});
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
}

// The processor time the server's session has used so far, in ms, when the server
// runs on this machine; -1 elsewhere (SQLite, a remote server, /proc not readable).
double serverCpuMs() {
    if (qgetenv("CORVALT_TEST_ENGINE") != "postgres") return -1;
    try {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT pg_backend_pid()"));
        if (!rs || rs->Eof()) return -1;
        QFile f(QStringLiteral("/proc/%1/stat").arg(rs->Fields()->Item(0)->Value().toInt32()));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray stat = f.readAll();
        // A process of that number on this machine that is no server's is not it.
        if (!stat.contains("(postgres)")) return -1;
        // The fields after the command's name: state is the first, utime the 12th, stime the 13th.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return -1;
        return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    } catch (...) {
        return -1;
    }
}

// The statements among the trace's records.
int statementsIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray t = f.readLine().trimmed().left(6).toUpper();
        if (t.startsWith("SELECT") || t.startsWith("UPDATE") || t.startsWith("INSERT") || t.startsWith("DELETE"))
            ++n;
    }
    return n;
}

void runMonth(benchmark::State& state, bool traced) {
    prepare();
    QTemporaryDir dir;
    TraceFile = traced ? dir.filePath(QStringLiteral("trace.sql")) : QString();
    payrun::PayRun::Timing timing;
    stravon::seam::Counts sent;
    double serverMs = -1;
    for (auto _ : state) {
        payrun::PayRun run;
        const double serverBefore = serverCpuMs();
        stravon::seam::Reset();
        const payrun::RunEnd end = run.Run();
        modApp::FlushExecLog();
        sent = stravon::seam::Read();
        const double serverAfter = serverCpuMs();
        serverMs = serverBefore < 0 || serverAfter < 0 ? -1 : serverAfter - serverBefore;
        timing = run.timing();
        if (end != payrun::RunEnd::Finished || !run.Failures().empty()) {
            for (size_t i = 0; i < run.Failures().size() && i < 3; ++i) {
                const payrun::RunFailure& f = run.Failures()[i];
                fprintf(stderr, "Marca %d, etapa %d, %s: [%d] %s\n", f.marca, f.stage, qPrintable(f.step), f.number,
                        qPrintable(f.text));
            }
            state.SkipWithError("the month did not run cleanly");
        }
    }
    const double employees = double(timing.employees);
    state.counters["employees"] = employees;
    state.counters["stored"] = double(timing.stored);
    state.counters["fetch_ms"] = timing.fetchMs;
    state.counters["compute_ms"] = timing.computeMs;
    state.counters["store_ms"] = timing.storeMs;
    if (serverMs >= 0) state.counters["server_cpu_ms"] = serverMs;
    // The peak of the run, before the trace is read back.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    if (employees > 0) {
        state.counters["statements_per_employee"] = double(sent.executions + sent.textStatements) / employees;
        state.counters["prepares"] = double(sent.prepares);
        if (traced) state.counters["traced_statements_per_employee"] = double(statementsIn(TraceFile)) / employees;
    }
    TraceFile.clear();
    DBConn.reset();
}

void BM_PayRunMonth(benchmark::State& state) {
    runMonth(state, false);
}
void BM_PayRunMonthTraced(benchmark::State& state) {
    runMonth(state, true);
}
BENCHMARK(BM_PayRunMonth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunMonthTraced)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

CORVALT_BENCHMARK_MAIN()
