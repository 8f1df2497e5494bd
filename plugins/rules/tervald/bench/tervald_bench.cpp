// The payroll run over the benchmark month of 10,000 employees with and without the
// manufacturing client's rule of the run (called before and after each employee's
// gross computation), on the engine CORVALT_TEST_ENGINE names (SQLite by default;
// "postgres" over loopback with CORVALT_TEST_PG). The counters give the run's parts
// and the time per employee; the difference of the two cases is what the rule adds,
// and a third case times the rule alone over the same rows.
// A smoke run (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <QElapsedTimer>

#include <cstdio>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "payrun/PayRun.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/host/IWrkSpace.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "plugins/tests/TestHosts.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IRuleControls.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"

namespace corvalt::plugins {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

// The run's window as the rule sees it: the run's rows and the month's values.
class RunHost : public QWidget, public corvalt::host::IHostVars, public corvalt::plugins::IProgBarHost {
public:
    explicit RunHost(payrun::PayRun& run) : run_(run) {}
    std::shared_ptr<stravon::DBRecordset> rcsCalcSal() override { return run_.rcsCalcSal; }
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& name) override {
        if (name == QLatin1String("GCf_ZiNorm")) return corvalt::Value(GCf_ZiNorm);
        if (name == QLatin1String("GCf_NMZL")) return corvalt::Value(GCf_NMZL);
        if (name == QLatin1String("GCf_CursRef")) return corvalt::Value(GCf_CursRef);
        if (name == QLatin1String("GCf_CursSch")) return corvalt::Value(GCf_CursSch);
        return corvalt::Value();
    }
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

private:
    payrun::PayRun& run_;
};

void prepare() {
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    payrun::testing::FillBenchMonth(*DBConn, {kEmployees, 1000});
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
}

// The rule as the run's window adds and initialises it.
corvalt::plugins::IParticCalcBrut* addRule(RunHost& host, TestWorkspace& workspace) {
    auto* rule = PluginLoader::program().createParticCalcBrut(QStringLiteral("Tervald.ParticCalcBrut"), &host,
                                                             QStringLiteral("xParticCalcBrut"));
    corvalt::host::IWrkSpace* ws = &workspace;
    corvalt::Value unit(CCod_Unit);
    bool inArh = InArh;
    int16_t year = GCf_A_s, month = GCf_L_s;
    corvalt::host::IHostVars* vars = &host;
    rule->Init(ws, unit, inArh, year, month, vars);
    return rule;
}

void runMonth(benchmark::State& state, bool withRule) {
    prepare();
    payrun::PayRun::Timing timing;
    TestWorkspace workspace(DBConn);
    for (auto _ : state) {
        payrun::PayRun run;
        RunHost host(run);
        if (withRule) run.setPlugin(addRule(host, workspace));
        const payrun::RunEnd end = run.Run();
        timing = run.timing();
        if (end != payrun::RunEnd::Finished || !run.Failures().empty()) {
            for (size_t i = 0; i < run.Failures().size() && i < 3; ++i) {
                const payrun::RunFailure& f = run.Failures()[i];
                fprintf(stderr, "Marca %d, %s: [%d] %s\n", f.marca, qPrintable(f.step), f.number, qPrintable(f.text));
            }
            state.SkipWithError("the month did not run cleanly");
        }
    }
    state.counters["employees"] = double(timing.employees);
    state.counters["compute_ms"] = timing.computeMs;
    state.counters["store_ms"] = timing.storeMs;
    if (timing.employees > 0)
        state.counters["us_per_employee"] =
            (timing.fetchMs + timing.computeMs + timing.storeMs) * 1000.0 / double(timing.employees);
    DBConn.reset();
}

void BM_PayRunWithoutRule(benchmark::State& state) {
    runMonth(state, false);
}
void BM_PayRunWithTervald(benchmark::State& state) {
    runMonth(state, true);
}
// The rule alone, twice per employee as the run calls it, over the run's rows, in a
// transaction rolled back afterwards: what it adds to each employee.
void BM_TervaldRecalcAlone(benchmark::State& state) {
    prepare();
    TestWorkspace workspace(DBConn);
    payrun::PayRun run;
    RunHost host(run);
    auto* rule = addRule(host, workspace);
    stravon::DBStatement query(DBConn, payrun::PayRun::QueryText(rule));
    run.rcsCalcSal = query.Query({corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s)});
    double ms = 0;
    int employees = 0;
    for (auto _ : state) {
        DBConn->BeginTrans();
        QElapsedTimer clock;
        clock.start();
        employees = 0;
        for (run.rcsCalcSal->MoveFirst(); !run.rcsCalcSal->Eof(); run.rcsCalcSal->MoveNext(), ++employees) {
            rule->xReCalc();
            rule->xReCalc();
        }
        ms = double(clock.nsecsElapsed()) / 1e6;
        DBConn->RollbackTrans();
    }
    state.counters["employees"] = employees;
    if (employees > 0) state.counters["us_per_employee"] = ms * 1000.0 / employees;
    run.rcsCalcSal.reset();
    DBConn.reset();
}

BENCHMARK(BM_PayRunWithoutRule)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunWithTervald)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TervaldRecalcAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::plugins

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
