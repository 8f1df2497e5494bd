// The cost-centre distribution of the benchmark month's 10,000 employees (20 days
// of output each) over 40 cost centres and 60 accounts of every kind (realisation,
// direct earnings, per-cost-centre contributions, both stored-statement modes), on
// the engine that CORVALT_TEST_ENGINE names: from the cost centres to both files;
// BM_CostDistributionUnitMonth the same on a real unit's month of as many employees
// (January 2027, every rule on). A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/testing/UnitMonth.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/production/CostDistribution.h"
#include "plugins/lists/production/ListPart.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/tests/BenchHost.h"
#include "plugins/tests/TestHosts.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;

const int kEmployees = corvalt::bench::Size(10000, 100);
constexpr int kDays = 20;
constexpr int kCentres = 40;
constexpr int kAccounts = 60;

void DistributionMonth(stravon::DBConnection& conn) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    const QString values = QStringLiteral("%1, %2, %3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    conn.Execute(QStringLiteral("DELETE FROM pRealizat") + key);
    conn.Execute(QStringLiteral("DELETE FROM pTervaldCCost") + key);
    conn.Execute(QStringLiteral("DELETE FROM pTervaldCont") + key);
    conn.Execute(QStringLiteral("UPDATE pExtensii SET CuReal=1, ProcReal=110, CentCost='C' || CAST(Marca % 40 AS "
                                "VARCHAR(3))") + key);
    conn.Execute(QStringLiteral("CREATE TEMP TABLE bench_days (n INTEGER, d DATE)"));
    for (int i = 1; i <= kDays; ++i)
        conn.Execute(QStringLiteral("INSERT INTO bench_days (n, d) VALUES (%1, '%2-%3-%4')")
                         .arg(i)
                         .arg(GCf_A_s)
                         .arg(GCf_L_s, 2, 10, QLatin1Char('0'))
                         .arg(i, 2, 10, QLatin1Char('0')));
    conn.Execute(QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, "
                                "LeiRz_Faza, CentCost, Cont, Min_Noap) SELECT Ps.Cod_Unit, Ps.Anul, Ps.Luna, Ps.Marca, "
                                "CASE WHEN D.n % 4 = 0 THEN NULL ELSE 'M1' END, 1, CASE WHEN D.n % 4 = 0 THEN 'T1' ELSE "
                                "NULL END, D.d, 12.25, 'C' || CAST(Ps.Marca % 40 AS VARCHAR(3)), '64' || CAST(D.n % 6 AS "
                                "VARCHAR(2)), 30 FROM pCorvalt Ps, bench_days D") +
                 key.mid(0).replace(QStringLiteral("Cod_Unit"), QStringLiteral("Ps.Cod_Unit"))
                     .replace(QStringLiteral(" Anul"), QStringLiteral(" Ps.Anul"))
                     .replace(QStringLiteral(" Luna"), QStringLiteral(" Ps.Luna")));
    for (int c = 0; c < kCentres; ++c)
        conn.Execute(QStringLiteral("INSERT INTO pTervaldCCost (Cod_Unit, Anul, Luna, CentCost, ModCalc, CentCostSAP) "
                                    "VALUES (%1, 'C%2', 0, 'S%2')")
                         .arg(values)
                         .arg(c));
    const char* const rules[] = {"RkCoCCInd", "RkCoCCDir", "ReDisSOMuCC", "ReDisAsSuCC", "ReDisSOMu", nullptr};
    for (int a = 1; a <= kAccounts; ++a) {
        const char* rule = rules[a % 6];
        const int mode = rule ? 0 : 1 + a % 2;
        const QString reg = rule ? QLatin1String(rule)
                                 : QStringLiteral("SELECT SUM(Ex.LeiNoapte) AS Rezultat FROM p{Arh}Extensii Ex WHERE "
                                                  "Ex.Cod_Unit={Cod_Unit} AND Ex.Anul={Anul} AND Ex.Luna={Luna}");
        conn.Execute(QStringLiteral("INSERT INTO pTervaldCont (Cod_Unit, Anul, Luna, IDCont, Cont, Den_Cont, GLdebit, "
                                    "GLcredit, apare, ModCalc, RegCalc1, Conditia1) VALUES (%1, %2, '64%3', 'Cont %2', "
                                    "'641', '421', 1, %4, '%5', '')")
                         .arg(values)
                         .arg(a)
                         .arg(a % 6)
                         .arg(mode)
                         .arg(QString(reg).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }
    // The statistics of a month whose employees have their cost centres, as the
    // server's own analysis would have them after the clerk set the centres (the
    // month's template was analysed when nobody had a centre yet).
    conn.Execute(QStringLiteral("ANALYZE"));
}

// The distribution of the month open on `conn`, its output and centres made first.
void distribution(benchmark::State& state, const std::shared_ptr<stravon::DBConnection>& conn) {
    DistributionMonth(*conn);
    TestWorkspace ws(conn);
    corvalt::plugins::plugintesting::BenchHostVars vars;
    corvalt::plugins::listcore::Library().clear();
    quillar929::Month().clear();
    quillar929::ListPart part(nullptr);
    if (!corvalt::plugins::plugintesting::InitOnBenchMonth(part, ws, vars)) {
        state.SkipWithError("Init refused the benchmark month");
        return;
    }
    QTemporaryDir files;
    quillar929::SetDistributionFolder(files.path());
    // Each run takes a stamp of its own.
    int second = 0;
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2030, 1, 1, 10, 0, 0));
    for (auto _ : state) {
        // Each run writes the month's files anew: those of the run before go first, so
        // that the distribution does not stop to ask whether to replace them.
        state.PauseTiming();
        for (const char* name : {"CentCost.csv", "CentCostSAP.csv"})
            QFile::remove(QDir(files.path()).filePath(QLatin1String(name)));
        state.ResumeTiming();
        clock.set(corvalt::Date::fromYmdHms(2030, 1, 1, 10, second / 60, second % 60));
        ++second;
        quillar929::RunCostDistribution(part);
    }
    if (ws.TextLCD() != QStringLiteral("S-a generat fisierul cu distributia pe centre de cost..."))
        state.SkipWithError("the distribution did not finish");
    quillar929::SetDistributionFolder(QString());
    state.counters["centres"] = kCentres;
    state.counters["accounts"] = kAccounts;
}

void BM_CostDistribution(benchmark::State& state) {
    auto conn = lists::liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    distribution(state, conn);
}
BENCHMARK(BM_CostDistribution)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same distribution on a real unit's month (payrun/testing/UnitMonth.h: January
// 2027, every rule on, its values the program's load), computed by the payroll run.
void BM_CostDistributionUnitMonth(benchmark::State& state) {
    distribution(state, payrun::testing::OpenComputedUnitMonth({kEmployees + 3, 1}));
    DBConn.reset();
}
BENCHMARK(BM_CostDistributionUnitMonth)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace corvalt::plugins

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
