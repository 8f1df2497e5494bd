// The writing of annex a and of the sick-leave annex A2 of the health declarations for
// a month of 10 000 employees (payrun::testing::FillBenchMonth, May 2024): one insured
// row per employee in two health funds, one certificate row per sick-leave certificate
// of the month, and the employer's records; each iteration runs the query and the DBF
// writer, on the engine the run chooses (CORVALT_TEST_ENGINE). A smoke run
// (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_month.h"
#include "declarations/mod_ExpDecAsS.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "shell/modDBF.h"

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    declbench::OpenBenchMonth(kEmployees);
    const QString month = QStringLiteral(" WHERE C.Cod_Unit=1 AND C.Anul=2024 AND C.Luna=5");
    DBConn->Execute(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    DBConn->Execute(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                                   "(1,2024,5,1,'Casa B','B'),(1,2024,5,2,'Casa CJ','CJ')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,SDL,SVL) "
                                   "SELECT C.Cod_Unit,C.Anul,C.Luna,C.Marca,CAST(1800101000000+C.Marca AS VARCHAR(13)),"
                                   "P.Nume,P.Prenume,1+C.Marca%2,1,ROUND(C.Salar*0.055,0),ROUND(C.Salar*0.055,0) FROM "
                                   "pCorvalt C JOIN pPerson P ON P.Cod_Unit=C.Cod_Unit AND P.Marca=C.Marca") +
                    month);
    DBConn->Execute(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,Nr_Crt,Nume_Asig,CNP,Cod_CAsS,Zi_Lucrat,"
                                   "Serie_CCM,Numar_CCM,Zi_Pre,Zi_FN,Cod_Indemn,FN,MZBCI) SELECT C.Cod_Unit,C.Anul,C.Luna,"
                                   "C.Marca,C.Marca,'ASIGURAT','1800101000000',1+C.Marca%2,21,'AB',CAST(C.Marca AS "
                                   "VARCHAR(10)),5,2,'01',150,45.5 FROM pFoiBoala C") +
                    month);
    DBConn->Execute(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,CF,CNPA,Rj,Rn,Ra,NRep,PRep) VALUES "
                                   "(1,2024,5,255,1234567,0,'J12',345,2001,'POPESCU','ION')"));
    DBConn->Execute(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Den_Unit) VALUES (1,2024,5,'SC Exemplu SRL')"));
}

void write(benchmark::State& state, const modDBF::DBFLayout& layout,
           const std::function<std::shared_ptr<stravon::DBRecordset>()>& rows) {
    prepare();
    QTemporaryDir folder;
    for (auto _ : state)
        if (!modDBF::CreaDBF(layout, rows(), folder.path(), QStringLiteral("anexa.DBF")))
            state.SkipWithError("the file was not written");
    state.counters["employees"] = kEmployees;
}

void BM_AnnexA(benchmark::State& state) {
    prepare();
    write(state, mod_ExpDecAsS::GetStruExpDBF_AsS3a(0), [] { return mod_ExpDecAsS::GetRcsExp_AsS3a(255, 0); });
}
BENCHMARK(BM_AnnexA)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

void BM_AnnexA2(benchmark::State& state) {
    prepare();
    write(state, mod_ExpDecAsS::GetStruExpDBF_CMA2(), [] { return mod_ExpDecAsS::GetRcsExp_CMA2(255); });
}
BENCHMARK(BM_AnnexA2)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
