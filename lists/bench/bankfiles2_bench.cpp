// The dBASE bank files over the benchmark month, on the engine CORVALT_TEST_ENGINE
// names: Raiffeisen's "CARD.dbf" for 998 employees (with the total's record, the most
// its three-digit record number allows) and BRD's "Agent.dbf" for the month of
// 10,000 employees, from the statement to the table saved whole in a folder of its
// own. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "data/DBConnection.h"
#include "lists/bank/modExBanci.h"
#include "lists/testing/ListFixture.h"
#include "payrun/testing/BenchMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::lists {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

// Everyone is paid through `bank`, under a name, a personal code and an account;
// only the first `paid` employees have an amount to pay.
void payThrough(int bank) {
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=%1, ContPers='RO49BANK1B3100759384' || Marca, "
                                   "CNP=COALESCE(CNP, '1900101' || Marca) WHERE Cod_Unit=%2")
                        .arg(bank)
                        .arg(CCod_Unit));
    DBConn->Execute(QStringLiteral("UPDATE %1 SET Nume_Pren=COALESCE(Nume_Pren, 'Angajat ' || Marca) WHERE Cod_Unit=%2")
                        .arg(DBUtils::MonthTable(QStringLiteral("Corvalt")))
                        .arg(CCod_Unit));
}

void run(benchmark::State& state, int bank, const std::function<QString()>& condition,
         bool (*write)(const QString&, const QString&, const QString&), const char* file) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    payThrough(bank);
    QTemporaryDir dir;
    for (auto _ : state)
        if (!write(QStringLiteral("Ps.RestPlata"), condition(), dir.path())) state.SkipWithError("not written");
    state.counters["bytes"] = double(QFileInfo(dir.filePath(QLatin1String(file))).size());
    DBConn.reset();
}

void BM_CardDbf(benchmark::State& state) {
    // The 998 first employee numbers of the month.
    run(
        state, 3,
        [] {
            return QStringLiteral(" AND Ps.Marca IN (SELECT Marca FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4 "
                                  "AND InAct=0 AND RestPlata>0 ORDER BY Marca LIMIT %5)")
                .arg(DBUtils::MonthTable(QStringLiteral("Corvalt")))
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(modExBanci::kCardRecords - 1);
        },
        modExBanci::ReifTable, "CARD.dbf");
}

void BM_AgentDbf(benchmark::State& state) {
    run(state, 8, [] { return QString(); }, modExBanci::BrdTable, "Agent.dbf");
}

BENCHMARK(BM_CardDbf)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3));
BENCHMARK(BM_AgentDbf)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3));

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
