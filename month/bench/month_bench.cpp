// The month closing's engines on a generated month of 10,000 employees: the sixty
// archive copies, the month initialisation, and the histories the next-month
// preparation moves on (contribution bases; annual-leave state; debts, seniority and
// totals), each run inside a transaction that is rolled back afterwards; and the
// export and the import of a work place of 1,000 of them; and the whole closing run,
// committed, with its windows answered at once; on the engine that CORVALT_TEST_ENGINE
// names (SQLite by default). The month has a pay row, an extension row, leave and sick-leave bases
// and a daily timesheet row per employee, plus the fixture's configuration rows.
// A smoke run (BenchmarkRun.h) has 100 employees, 50 of them at the work place.
#include <benchmark/benchmark.h>

#ifndef MONTH_BENCH_EMPLOYEES
#define MONTH_BENCH_EMPLOYEES 10000
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "month/WorkPlaceScript.h"
#include "month/modArhivare.h"
#include "month/modImpEx.h"
#include "month/tests/month_tables.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::month {

namespace {

const int kEmployees = corvalt::bench::Size(MONTH_BENCH_EMPLOYEES, 100);
constexpr int kFirst = 1000;

int32_t fixtureUnit() {
    return corvalt::fixture::kUnit;
}

// A smoke run on SQLite makes the month once and gives each case a copy of its file:
// making it (each column the closing adds to the schema is an ALTER TABLE) would be
// most of the run's time. `make bench` makes it for every case.
bool copiesTheMonth() {
    return corvalt::bench::Smoke() && !stravon::testing::onPostgres();
}

QString smokeMonthFile() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("month.sqlite"));
}

void prepare() {
    namespace fixture = corvalt::fixture;
    static int copies = 0;  // of the smoke month
    const bool copy = copiesTheMonth() && copies > 0;
    if (copy) {
        const QString file = QStringLiteral("%1.%2").arg(smokeMonthFile()).arg(copies++);
        if (!QFile::copy(smokeMonthFile(), file)) throw std::runtime_error("cannot copy the smoke month");
        DBConn = stravon::DBConnection::create();
        DBConn->OpenConnection(QStringLiteral("Provider=SQLite;Data Source=") + file);
        corvalt::schema::PrepareDatabase(*DBConn);
    } else {
        DBConn = fixture::CreateFixtureDatabase();
    }
    CCod_Unit = fixture::kUnit;
    GCf_A_s = fixture::kYear;
    GCf_L_s = fixture::kMonth;
    InArh = false;
    CurrentUser = UserRecord{fixture::kUser, QString(), QString(), QString()};
    GCf_ZiNorm = 21;
    GCf_CuTicMasa = 1;
    GCf_IndemnLunaraHrana = corvalt::Currency::fromInt(200);
    GCf_CuAcoReg = corvalt::Value(int16_t(1));
    for (int i = 0; i < 30; ++i) GCf_Sp(19, i) = corvalt::Value(QStringLiteral("0"));
    if (copy) {
        monthtest::RefreshCatalogue();
        return;
    }
    monthtest::Ensure(monthtest::ThisRoundTables());
    monthtest::Ensure(monthtest::LaterRoundTables());
    const QString numbers = QStringLiteral("WITH RECURSIVE n(m) AS (SELECT %1 UNION ALL SELECT m+1 FROM n WHERE m<%2) ")
                                .arg(kFirst)
                                .arg(kFirst + kEmployees - 1);
    DBConn->BeginTrans();
    for (const char* table : {"pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pPontZi"})
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca) ").arg(QLatin1String(table)) + numbers +
                        QStringLiteral("SELECT 1,2024,5,m FROM n"));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8 WHERE Marca>=%1").arg(kFirst));
    DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,DataUnit) ") + numbers +
                    QStringLiteral("SELECT 1,m,'2020-01-01' FROM n"));
    DBConn->CommitTrans();
    // The statistics an office database keeps of its tables (the pay run's benchmark
    // month has them too), so that the server plans the closing's statements over the
    // month as it would there.
    DBConn->Execute(QStringLiteral("ANALYZE"));
    if (copiesTheMonth()) {
        DBConn->Execute(QStringLiteral("VACUUM INTO '%1'").arg(smokeMonthFile()));
        copies = 1;
    }
    monthtest::RefreshCatalogue();
}

void BM_SixtyArchiveCopies10000Employees(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        DBConn->BeginTrans();
        if (!modArhivare::RunArchiveSteps()) state.SkipWithError("an archive step failed");
        DBConn->RollbackTrans();
    }
    DBConn.reset();
}
BENCHMARK(BM_SixtyArchiveCopies10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

void BM_InitializareLuna10000Employees(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        DBConn->BeginTrans();
        int16_t an = 2024, ln = 5;
        if (!modArhivare::InitializareLuna(an, ln)) state.SkipWithError("the initialisation failed");
        DBConn->RollbackTrans();
    }
    state.counters["employees"] = kEmployees;
    DBConn.reset();
}
BENCHMARK(BM_InitializareLuna10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

// The month as the preparation's sections find it: the sick-leave fund on with the
// premiums switch and both caps, one debt of kind 2 per employee.
modArhivare::LunaInchisa prepareHistories() {
    prepare();
    // Every active employee needs his normal daily hours, the fixture's too.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8"));
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Brut=4000, LB_CAS=100, OreNemot=4 WHERE Marca>=%1").arg(kFirst));
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET zConc=2 WHERE Marca>=%1").arg(kFirst));
    DBConn->Execute(QStringLiteral("WITH RECURSIVE n(m) AS (SELECT %1 UNION ALL SELECT m+1 FROM n WHERE m<%2) "
                                   "INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Tip_Dato,Tot_Dato,"
                                   "Tot_Plat,Rata_Plan,Rata_Plat) SELECT m,1,2024,5,m,1,2,1000,100,100,100 FROM n")
                        .arg(kFirst)
                        .arg(kFirst + kEmployees - 1));
    GCf_FBdAsS = 1;
    GCf_BzFBPrest = corvalt::Value(int16_t(1));
    GCf_BzFBPlaf = corvalt::Value(int16_t(1));
    GCf_CASplaf = corvalt::Value(int16_t(1));
    GCf_BzPSPlaf = corvalt::Value(int16_t(1));
    GCf_SalMed = corvalt::Value(corvalt::Currency::fromInt(5000));
    GCf_NrSMed = corvalt::Value(int16_t(5));
    GCf_SalMin = corvalt::Value(corvalt::Currency::fromInt(3700));
    GCf_NrSMin = corvalt::Value(int16_t(12));
    GCf_Vacant = corvalt::Value(int32_t(999999));
    return {fixtureUnit(), int16_t(2024), int16_t(5)};
}

template <class Run>
void runHistories(benchmark::State& state, Run run) {
    const modArhivare::LunaInchisa month = prepareHistories();
    for (auto _ : state) {
        DBConn->BeginTrans();
        if (!run(month)) state.SkipWithError("a section failed");
        DBConn->RollbackTrans();
    }
    state.counters["employees"] = kEmployees;
    DBConn.reset();
}

void BM_ContributionBasesRoll10000Employees(benchmark::State& state) {
    runHistories(state, [](const modArhivare::LunaInchisa& l) {
        modArhivare::PreluareBazeFNUASS(l);
        return modArhivare::IncrementareBazeCAS(l, 21);
    });
}
BENCHMARK(BM_ContributionBasesRoll10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

void BM_AnnualLeaveStateRoll10000Employees(benchmark::State& state) {
    runHistories(state, [](const modArhivare::LunaInchisa& l) { return modArhivare::IncrementareConcStat(l); });
}
BENCHMARK(BM_AnnualLeaveStateRoll10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

void BM_DebtsSeniorityAndTotals10000Employees(benchmark::State& state) {
    runHistories(state, [](const modArhivare::LunaInchisa& l) {
        return modArhivare::PreluareDatorii(l) && modArhivare::InitializareVechimi(l, 21) &&
               modArhivare::InitializareZileCompensate(l) && modArhivare::InitializareAlteDeduceri(l);
    });
}
BENCHMARK(BM_DebtsSeniorityAndTotals10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

// ---- One work place's month as a script file ----

constexpr int kPlace = 5;
const int kPlaceEmployees = corvalt::bench::Size(1000, 50);

// The first 1,000 generated employees (50 in a smoke run) work at the work place; the boxes answer Yes
// and show nothing.
void preparePlace(QTemporaryDir& dir) {
    prepare();
    monthtest::Ensure(monthtest::ScriptTables());
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=%1 WHERE Marca>=%2 AND Marca<%3")
                        .arg(kPlace)
                        .arg(kFirst)
                        .arg(kFirst + kPlaceEmployees));
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET Nume='Nume', Prenume='Prenume', CNP='1900101000000'"));
    modArhivare::SetMessageBox([](const QString&, const QString&, int32_t, const QString&) { return int16_t(6); });
    modImpEx::SetWorkingFolder(dir.path());
}

void BM_ExportWorkPlace1000Employees(benchmark::State& state) {
    QTemporaryDir dir;
    preparePlace(dir);
    for (auto _ : state)
        if (modImpEx::WriteScript(dir.path(), kPlace) != modImpEx::kExportWritten) state.SkipWithError("export failed");
    state.counters["employees"] = kPlaceEmployees;
    modArhivare::SetMessageBox({});
    DBConn.reset();
}
BENCHMARK(BM_ExportWorkPlace1000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

void BM_ImportWorkPlace1000Employees(benchmark::State& state) {
    QTemporaryDir dir;
    preparePlace(dir);
    if (modImpEx::WriteScript(dir.path(), kPlace) != modImpEx::kExportWritten) state.SkipWithError("export failed");
    const QString file = QDir(dir.path()).filePath(WorkPlaceScript::FileName(2024, 5, kPlace));
    for (auto _ : state)
        if (!modImpEx::ReadScript(file, kPlace)) state.SkipWithError("import failed");
    state.counters["employees"] = kPlaceEmployees;
    modArhivare::SetMessageBox({});
    DBConn.reset();
}
BENCHMARK(BM_ImportWorkPlace1000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(corvalt::bench::Iterations(3));

// ---- The whole closing ----

// Every modal window that comes up gets F9 at once (the calendar: "Confirm").
void answerWindows(QTimer& timer) {
    QObject::connect(&timer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
        QWidget* target = QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())
                              ? QApplication::focusWidget()
                              : w;
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    });
    timer.start(5);
}

void BM_WholeClosing10000Employees(benchmark::State& state) {
    Host().onMessageBox = [](const QString&, const QString&, int) { return 6; };
    QTimer timer;
    answerWindows(timer);
    for (auto _ : state) {
        state.PauseTiming();
        prepareHistories();
        HostUnitName = QStringLiteral("Unitatea 1");
        GCf_CuPontZi = 0;
        GCf_ZiNorm = 21;
        state.ResumeTiming();
        if (!modArhivare::ArhivareLuna()) state.SkipWithError("the closing failed");
        state.PauseTiming();
        DBConn.reset();
        state.ResumeTiming();
    }
    state.counters["employees"] = kEmployees;
    Host() = HostServices();
}
BENCHMARK(BM_WholeClosing10000Employees)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::month

// The closing shows windows: the benchmarks run under an offscreen application.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return corvalt::bench::Main(argc, argv);
}
