// The writing of CAP1.dbf of a 10 000-row month of the unemployment declaration (July
// 2010 format: the rectification count, the query and the writer), on the engine the
// run chooses (CORVALT_TEST_ENGINE). A smoke run (BenchmarkRun.h) has 100 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "declarations/modDecSomExport.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace {

// The month is written once, row by row, by prepare() through the global DBConn, and BM_Cap1File
// then times the query and the file together. The export functions take no month argument here, so
// the unit, year and month globals set in prepare() must agree with the literal 1, 2010 and 7 in
// the inserted rows.
const int kRows = corvalt::bench::Size(10000, 100);

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = 2010;
    GCf_L_s = 7;
    InArh = false;
    // One transaction around the whole loop spares a commit for each of the rows.
    DBConn->BeginTrans();
    // With 10000 rows, i=0 gives number 1 the name ASIGURAT 10000 and i=1 gives number 2 the name
    // ASIGURAT 09999. Names therefore run against the numbers, and the zero padding makes their
    // text order equal their numeric order.
    for (int i = 0; i < kRows; ++i)
        DBConn->Execute(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,CF,CNPA,Nume,CNP,CNPAnt,TC,NOL,NOEL,NOS,"
                                       "BC,CID,TA,REC,NOSST,NZSST,SB,TASCA) VALUES (1,2010,7,%1,1234567,0,"
                                       "'ASIGURAT %2',%3,0,'N',168,0,0,%4,%5,1,' ',0,0,0,1)")
                            .arg(i + 1)
                            .arg(kRows - i, 5, 10, QLatin1Char('0'))
                            .arg(1800101000000LL + i)
                            .arg(1500 + i % 1000)
                            .arg(8 + i % 10));
    DBConn->CommitTrans();
}

void BM_Cap1File(benchmark::State& state) {
    prepare();
    // Local to the call, so the folder and its CAP1.dbf are deleted when the function returns.
    QTemporaryDir folder;
    for (auto _ : state) {
        // GetRcsDecSom_1 is called anew in each pass, which keeps the reading of the rows within
        // the measured time.
        if (!modDBF::CreaDBF(modDecSom::GetStruDecSom_1(), modDecSom::GetRcsDecSom_1(), folder.path(),
                             QStringLiteral("CAP1.dbf")))
            state.SkipWithError("CAP1.dbf not written");
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_Cap1File)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(10))->UseRealTime();

}  // namespace

}  // namespace corvalt::declarations

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
