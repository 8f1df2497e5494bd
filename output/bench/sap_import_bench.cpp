// Importing a piece-work file of 10,000 lines of the outside ERP in one run: every
// line read, checked against the month's catalogues and written as an output
// record, inside one transaction that is rolled back after each iteration. On the
// engine that CORVALT_TEST_ENGINE names (SQLite by default). A smoke run
// (BenchmarkRun.h) imports 100 lines of 20 employees.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "data/DBConnection.h"
#include "output/SapOutputFiles.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::output {

namespace {

const int kLines = corvalt::bench::Size(10000, 100);
// Lines are dealt out in turn, so an employee gets 50 lines in a full run and 5 in a smoke run.
const int kEmployees = corvalt::bench::Size(200, 20);

// Builds the database and the input file once per benchmark call. The temporary folder is deleted
// together with this object, so it must live as long as the file is read.
struct Setup {
    Setup() {
        conn = corvalt::fixture::CreateFixtureDatabase();
        DBConn = conn;
        CCod_Unit = 1;
        GCf_A_s = 2024;
        GCf_L_s = 5;
        InArh = false;
        GCf_InRon = 1;
        GCf_CuSalVal = 0;
        GCf_MkTEch = 0;
        // Counts from 100 to 99 + kEmployees, the same numbers the file lines use, so CheckMarca
        // finds each employee.
        const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                              .arg(99 + kEmployees);
        DBConn->Execute(n + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) "
                                           "SELECT 1, 2024, 5, i, 'Angajat ' || i FROM n"));
        DBConn->Execute(n + QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CuReal) "
                                           "SELECT 1, 2024, 5, i, 1 FROM n"));
        DBConn->Execute(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES "
                                       "(1, 2024, 5, 'P1', 'Produs')"));
        DBConn->Execute(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, "
                                       "Deco_Faza, Buc_Norm, Timp_Norm, CentCost) VALUES (1, 2024, 5, 'P1', 1, 'Taiere', "
                                       "2.5, 2, '01:00', 'C1'), (1, 2024, 5, 'P1', 2, 'Lipire', 1.25, 4, '00:30', 'C2')"));
        QByteArray text;
        for (int i = 0; i < kLines; ++i) {
            const int marca = 100 + i % kEmployees;
            const int faza = 1 + i % 2;
            const int h = 6 + i % 12;
            text += QStringLiteral("%1,P1             ,%2,2024-05-10,%3,00,%4,30,%5\r\n")
                        .arg(marca, 5)
                        .arg(faza, 4)
                        .arg(h, 2, 10, QLatin1Char('0'))
                        .arg(h + 1, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 9, 4)
                        .toLatin1();
        }
        path = dir.filePath(QStringLiteral("FM_20240510.txt"));
        // Closed, and so flushed, when the constructor ends, before anything reads the path.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    std::shared_ptr<stravon::DBConnection> conn;
    QTemporaryDir dir;
    QString path;
};

std::unique_ptr<Setup> gSetup;

void BM_ImportPieceWorkFile(benchmark::State& state) {
    if (!gSetup) gSetup = std::make_unique<Setup>();
    DBConn = gSetup->conn;
    for (auto _ : state) {
        DBConn->BeginTrans();
        // A new object per iteration starts with empty caches and no statements, so each pass pays
        // for its own lookups: 203 queries in a full run, for 200 employees, one model and two
        // phases.
        output::SapOutputFiles files(DBConn, output::SapContext::Current(QStringLiteral("2024-05-10")));
        int passed = 0;
        for (const QString& line : output::SapOutputFiles::ReadLines(gSetup->path)) {
            output::SapFmRecord r;
            if (files.CheckFmLine(line, r).isEmpty()) {
                files.InsertFm(r);
                ++passed;
            }
        }
        // Removes the inserted rows, so the next iteration starts from the same table.
        DBConn->RollbackTrans();
        // A rejected line skips its insert, and the time measured would then be for less work than
        // reported.
        if (passed != kLines) state.SkipWithError("a line of the file was rejected");
    }
    // Lets the library report lines per second.
    state.SetItemsProcessed(state.iterations() * kLines);
    // Both the global and the setup hold the connection, so both have to let go before it can
    // close.
    DBConn.reset();
    gSetup.reset();
}
BENCHMARK(BM_ImportPieceWorkFile)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace corvalt::output

