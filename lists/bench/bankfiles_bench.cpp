// The BRD CSV bank file (every employee paid through BRD) over the benchmark month of
// 10,000 employees computed by the payroll run, on the engine CORVALT_TEST_ENGINE
// names: from the payer and payment statements to the file saved whole in a folder
// of its own. A smoke run has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>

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

void BM_BrdCsvFile(benchmark::State& state) {
    DBConn = liststesting::CreateBenchListDatabase(kEmployees);
    payrun::testing::ApplyBenchConfiguration();
    TestMode = false;
    // Everyone is paid through BRD, to an account of the bank's form, under a name
    // and a personal code.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=8, ContPers='RO49BRDE1B3100759384' || Marca, "
                                   "CNP=COALESCE(CNP, '1900101' || Marca) WHERE Cod_Unit=%1")
                        .arg(CCod_Unit));
    DBConn->Execute(QStringLiteral("UPDATE %1 SET Nume_Pren=COALESCE(Nume_Pren, 'Angajat ' || Marca) WHERE Cod_Unit=%2")
                        .arg(DBUtils::MonthTable(QStringLiteral("Corvalt")))
                        .arg(CCod_Unit));
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Banca='BRD', ContBancar='RO01BRDE0001', DenUnit='SC Banc SRL' "
                                   "WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s));
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray file = modExBanci::BrdCsvFile(QStringLiteral("Ps.RestPlata"), QString(), 0, QString(), QString());
        QSaveFile out(dir.filePath(QStringLiteral("Salarii BRD.csv")));
        out.open(QIODevice::WriteOnly);
        out.write(file);
        out.commit();
        bytes = file.size();
    }
    state.counters["bytes"] = double(bytes);
    DBConn.reset();
}
BENCHMARK(BM_BrdCsvFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace corvalt::lists

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
