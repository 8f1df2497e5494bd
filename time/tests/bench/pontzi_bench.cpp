// The generation of the month's daily timesheet for every employee (GenPontZiAll)
// over 10 000 employees of the working month, with the calendars of the working
// month (May 2024) and of the next one, on the engine the run chooses
// (CORVALT_TEST_ENGINE). One employee in ten is hired on the 10th of May, so that
// his days before it are marked too. Each run starts without daily rows. A smoke run
// (BenchmarkRun.h) has 100 employees.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include "data/DBConnection.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::time {

namespace {

const int kEmployees = corvalt::bench::Size(10000, 100);
constexpr int kFirst = 1000;  // above the fixture's own employees

void calendar(stravon::DBConnection& conn, int month) {
    const QDate first(2024, month, 1);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        conn.Execute(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiLbP) VALUES (1, 2024, %1, %2, "
                                    "%3, 0)")
                         .arg(month)
                         .arg(d)
                         .arg(QDate(2024, month, d).dayOfWeek() >= 6 ? 0 : 1));
}

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    InArh = false;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) ")
                                .arg(kFirst)
                                .arg(kFirst + kEmployees - 1);
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) SELECT 1, i FROM n"));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit='2020-01-15' WHERE Marca>=%1").arg(kFirst));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit='2024-05-10' WHERE Marca>=%1 AND Marca % 10 = 0")
                        .arg(kFirst));
    DBConn->Execute(numbers + QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Ore_Zi) SELECT "
                                             "1, 2024, 5, i, 'Angajat ' || CAST(i AS VARCHAR(10)), 8 FROM n"));
    calendar(*DBConn, 5);
    calendar(*DBConn, 6);
}

void BM_GenPontZiAll(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        state.PauseTiming();
        DBConn->Execute(QStringLiteral("DELETE FROM pPontZi"));
        state.ResumeTiming();
        if (!mod_PontZi::GenPontZiAll()) state.SkipWithError("GenPontZiAll failed");
    }
    state.counters["employees"] = kEmployees;
    state.counters["per_employee_ms"] =
        benchmark::Counter(double(kEmployees), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenPontZiAll)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace corvalt::time

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
