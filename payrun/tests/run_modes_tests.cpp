// The payroll run's quick way against its literal one: the same stored rows in every
// table and the same trace lines, with the trace on and off, on the shared test
// database and on a generated month; what the quick way sends and composes; an
// object installed between two runs; the trace at a failure; and the progress shown
// at most every 100 ms.
#include <QTemporaryDir>

#include <iostream>
#include <stdexcept>

#include "data/ExecutionSeam.h"
#include "data/RoutineRegistry.h"
#include "payrun/NetStages.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunModesSupport.h"
#include "payrun/tests/RunTestSupport.h"
#include "platform/host/ZorvexHost.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::payrun {

using corvalt::Value;
using payrun::PayRun;
using payrun::RunEnd;

namespace {

struct Mode {
    const char* name;
    bool literal;
    bool trace;
};
const Mode kQuick{"quick", false, false};
const Mode kQuickTraced{"quick, traced", false, true};
const Mode kLiteral{"literal", true, false};
const Mode kLiteralTraced{"literal, traced", true, true};

// Raises an error that is none of the run's own at an employee's first call, so
// that it passes out of the run.
class FailingPlugin : public RecordingPlugin {
public:
    int32_t failAt = 0;
    void xReCalc() override {
        if (rows()->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() == failAt)
            throw std::runtime_error("the rule plug-in failed");
    }
};

class RunModesTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        myModSF::RegisterNetStages();
        ASSERT_TRUE(traceDir_.isValid());
    }
    void TearDown() override {
        PayRun::SetLiteralMode(false);
        modApp::FlushExecLog();
        TraceFile.clear();
        if (own_) DBConn = own_;
        own_.reset();
        RunTest::TearDown();
    }

    // What a run in a mode left.
    struct Outcome {
        RunEnd end = RunEnd::Finished;
        QString failures;
        runmodes::DatabaseRows before, after;
        QStringList trace;
    };
    // A new test database with RunTest's neutral rows, then `prepare`'s, run in the mode.
    Outcome runIn(const Mode& mode, const std::function<void(stravon::DBConnection&)>& prepare) {
        if (!own_) own_ = DBConn;
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        corvalt::fixture::Exec(*conn, QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1"));
        corvalt::fixture::Exec(*conn, QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1"));
        if (prepare) prepare(*conn);
        DBConn = conn;
        Outcome out;
        out.before = runmodes::ReadAll(*conn);
        const QString file = traceDir_.filePath(QStringLiteral("%1.log").arg(++runs_));
        TraceFile = mode.trace ? file : QString();
        PayRun::SetLiteralMode(mode.literal);
        PayRun run;
        out.end = run.Run();
        PayRun::SetLiteralMode(false);
        TraceFile.clear();
        QStringList l;
        for (const payrun::RunFailure& f : run.Failures())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(f.marca).arg(f.stage).arg(f.step).arg(f.number).arg(f.text).arg(f.stored);
        out.failures = l.join(QLatin1Char('\n'));
        out.after = runmodes::ReadAll(*conn);
        if (mode.trace) out.trace = runmodes::ReadTrace(file).lines;
        DBConn = own_;
        return out;
    }

    // The four ways give the same stored rows, the same failures and, traced, the same
    // trace lines; the tables the run changed.
    QStringList compareModes(const std::function<void(stravon::DBConnection&)>& prepare) {
        const Outcome reference = runIn(kQuick, prepare);
        EXPECT_EQ(reference.end, RunEnd::Finished);
        const QStringList changed = runmodes::ChangedTables(reference.before, reference.after);
        std::vector<std::pair<Mode, Outcome>> others;
        for (const Mode& m : {kQuickTraced, kLiteral, kLiteralTraced}) others.emplace_back(m, runIn(m, prepare));
        for (const auto& [mode, out] : others) {
            SCOPED_TRACE(mode.name);
            EXPECT_EQ(runmodes::FirstDifference(reference.before, out.before, QStringLiteral("quick"),
                                                QLatin1String(mode.name)),
                      QString());
            EXPECT_EQ(out.end, reference.end);
            EXPECT_EQ(out.failures, reference.failures);
            EXPECT_EQ(runmodes::FirstDifference(reference.after, out.after, QStringLiteral("quick"),
                                                QLatin1String(mode.name)),
                      QString());
        }
        const QStringList& quick = others[0].second.trace;
        const QStringList& literal = others[2].second.trace;
        EXPECT_FALSE(quick.isEmpty());
        EXPECT_EQ(runmodes::FirstLineDifference(quick, literal, QStringLiteral("quick"), QStringLiteral("literal")),
                  QString());
        return changed;
    }

    // compareModes over the benchmark month of 60 employees (and what `more` adds), the
    // employees' rows of debts, certificates and children read two employees at a time,
    // the certificates computed one by one or not (`detailed`).
    QStringList compareInStretchesOfTwo(int16_t detailed, const std::function<void(stravon::DBConnection&)>& more);

    // The run's employees of the month.
    static int employees() { return count(QStringLiteral("pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")); }

    QTemporaryDir traceDir_;
    std::shared_ptr<stravon::DBConnection> own_;
    int runs_ = 0;
};

void benchMonth(stravon::DBConnection& conn, int count) {
    payrun::testing::FillBenchMonth(conn, {count, 1000});
}

// ---- the same results both ways ----

TEST_F(RunModesTest, BothWaysStoreTheSameRowsOnTheSharedDatabase) {
    // Rows the run recomputes: the norm comes back to 1.
    const QStringList changed = compareModes([](stravon::DBConnection& c) {
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pCorvalt SET Norma=0.33 WHERE Cod_Unit=1"));
    });
    // The comparison is worth something only if the run wrote.
    EXPECT_TRUE(changed.contains(QStringLiteral("pcorvalt"))) << changed.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(changed.contains(QStringLiteral("pextensii"))) << changed.join(QLatin1Char(',')).toStdString();
    RecordProperty("changed", changed.join(QLatin1Char(',')).toStdString());
}

TEST_F(RunModesTest, BothWaysStoreTheSameRowsOnAGeneratedMonth) {
    payrun::testing::ApplyBenchConfiguration();
    // The certificates computed one by one, so that the run writes them.
    const int16_t detailed = GCf_CuDetFB;
    GCf_CuDetFB = 1;
    const QStringList changed = compareModes([](stravon::DBConnection& c) {
        benchMonth(c, 300);
        // Amounts the run recomputes on the certificates.
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pFoiBoala SET LBU=-1, LBA=-1 WHERE Cod_Unit=1"));
    });
    for (const char* t : {"pcorvalt", "pextensii", "pconcstat", "pdatorii", "pfoiboala"})
        EXPECT_TRUE(changed.contains(QLatin1String(t))) << t << " not written; written: "
                                                        << changed.join(QLatin1Char(',')).toStdString();
    GCf_CuDetFB = detailed;
    RecordProperty("changed", changed.join(QLatin1Char(',')).toStdString());
}

// A month the quick way computed before, some of its rows changed since: its store
// writes only the columns an employee's computation changed (of some employees none),
// the literal way every column, and the rows are the same.
TEST_F(RunModesTest, BothWaysStoreTheSameRowsOverAMonthComputedBefore) {
    payrun::testing::ApplyBenchConfiguration();
    compareModes([](stravon::DBConnection& c) {
        benchMonth(c, 60);
        const std::shared_ptr<stravon::DBConnection> own = DBConn;
        DBConn = c.shared_from_this();
        PayRun first;
        EXPECT_EQ(first.Run(), RunEnd::Finished);
        DBConn = own;
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pCorvalt SET Norma=0.33 WHERE Cod_Unit=1 AND Marca % 3 = 0"));
    });
}

QStringList RunModesTest::compareInStretchesOfTwo(int16_t detailed,
                                                 const std::function<void(stravon::DBConnection&)>& more) {
    payrun::testing::ApplyBenchConfiguration();
    const int16_t before = GCf_CuDetFB;
    GCf_CuDetFB = detailed;
    PayRun::SetEmployeeRowsStretch(2);
    const QStringList changed = compareModes([&more](stravon::DBConnection& c) {
        benchMonth(c, 60);
        more(c);
    });
    PayRun::SetEmployeeRowsStretch(0);
    GCf_CuDetFB = before;
    return changed;
}

TEST_F(RunModesTest, BothWaysStoreTheSameRowsWhenTheEmployeesWithRowsAreReadAFewAtATime) {
    // Stretches of two employees with debts, certificates or children: many ends of a
    // stretch fall inside the month, each on an employee with rows.
    const QStringList changed = compareInStretchesOfTwo(1, [](stravon::DBConnection& c) {
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pFoiBoala SET LBU=-1, LBA=-1 WHERE Cod_Unit=1"));
        // Children of a few employees, for the supplementary deduction.
        for (const int marca : {1002, 1003, 1017, 1040, 1041, 1059})
            corvalt::fixture::Exec(c, QStringLiteral("INSERT INTO pPersIn (Cod_Unit,Anul,Luna,Marca,InFisFis,PtDedPersSupli,"
                                                     "DataNastere_PersIn) VALUES (1,2024,5,%1,1,1,'2015-06-01')")
                                          .arg(marca));
    });
    for (const char* t : {"pcorvalt", "pdatorii", "pfoiboala"})
        EXPECT_TRUE(changed.contains(QLatin1String(t))) << t << " not written; written: "
                                                        << changed.join(QLatin1Char(',')).toStdString();
}

// The month's sums of an employee's certificates, which the quick way reads for a
// stretch of employees in one statement where the run writes no certificate (outside
// the detailed mode), the literal way by each employee's own statements: two
// employees a stretch; employees with one certificate, with a second one of their own
// kind, with one of child care besides, with child care alone, next to employees with
// none. Both ways store the same rows.
TEST_F(RunModesTest, BothWaysStoreTheSameSickLeaveSumsReadAFewEmployeesAtATime) {
    const QStringList changed = compareInStretchesOfTwo(0, [](stravon::DBConnection& c) {
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pFoiBoala SET LBU=100+Marca, LBA=40 WHERE Cod_Unit=1"));
        // A second certificate for every third employee with one: of child care for the
        // even ones, of his own kind for the odd ones.
        corvalt::fixture::Exec(
            c, QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,Nr_CCM,zBCal,zBu,"
                              "zBa,PrClcFB,ZBCalTotale,LBU,LBA) SELECT Cod_Unit,Anul,Luna,Marca,CASE WHEN Marca % 2 = 0 "
                              "THEN 1 ELSE CodBoala END,CodIAS,Se_CCM,Nr_CCM,2,1,1,PrClcFB,ZBCalTotale,70,30 FROM "
                              "pFoiBoala WHERE Cod_Unit=1 AND Marca % 3 = 0"));
        // Child care alone for the first employee with a certificate.
        corvalt::fixture::Exec(c, QStringLiteral("UPDATE pFoiBoala SET CodBoala=1 WHERE Cod_Unit=1 AND Marca=(SELECT "
                                                 "MIN(Marca) FROM pFoiBoala WHERE Cod_Unit=1 AND Marca % 3 <> 0)"));
    });
    EXPECT_TRUE(changed.contains(QStringLiteral("pcorvalt"))) << changed.join(QLatin1Char(',')).toStdString();
}

TEST_F(RunModesTest, BothWaysStoreTheSameDebtsOfEveryKind) {
    // Instalments of every kind the run reads from its copy of the employee's debts:
    // planned by a fixed amount and by a percentage, capped by a ceiling, a loan's
    // last instalment, the dues and pension kinds, a negative mode, a code the month
    // does not have, several sequences and beneficiaries, more than the amount
    // available for the second employee.
    const QStringList changed = compareModes([](stravon::DBConnection& c) {
        const int kinds[][2] = {{91, 0}, {92, 1}, {93, 2}, {94, 3}, {95, 4}};
        for (const auto& [code, kind] : kinds)
            corvalt::fixture::Exec(c, QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) "
                                                     "VALUES (1,2024,5,%1,'Cod %1',%2)")
                                          .arg(code)
                                          .arg(kind));
        struct Debt {
            int marca, code, secv, bene, type, mode;
            double proc, plan, max, total, paidBefore;
        };
        const Debt debts[] = {
            {1, 91, 0, 0, 0, 0, 0, 100.4, 0, 0, 0},     // fixed, rounded
            {1, 91, 1, 2, 0, 3, 10, 0, 50, 0, 0},       // a tenth of the gross, at most 50
            {1, 91, 0, 1, 2, 0, 0, 400, 0, 1000, 900},  // a loan: 100 still open
            {1, 92, 2, 0, 0, 0, 0, 20, 0, 0, 0},        // union dues
            {1, 93, 2, 0, 0, 4, 1, 0, 0, 0, 0},         // association dues, by a percentage
            {1, 94, 1, 0, 0, -1, 0, 7, 0, 0, 0},        // pension, not planned
            {1, 95, 3, 0, 0, 0, 0, 12.5, 10, 0, 0},     // premium, capped
            {1, 99, 0, 0, 0, 0, 0, 30, 0, 0, 0},        // a code the month does not have
            {2, 91, 0, 0, 0, 0, 0, 90000, 0, 0, 0},     // more than the net
            {2, 91, 1, 0, 0, 0, 0, 15, 0, 0, 0},
            {2, 92, 0, 3, 0, 0, 0, 5, 0, 0, 0},
        };
        for (const Debt& d : debts)
            corvalt::fixture::Exec(
                c, QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Cod_Bene,Tip_Dato,"
                                  "Mod_Calc,Proc_Dato,Rata_Plan,Rata_Max,Tot_Dato,Tot_Plat) VALUES "
                                  "(1,2024,5,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10,%11)")
                       .arg(d.marca)
                       .arg(d.code)
                       .arg(d.secv)
                       .arg(d.bene)
                       .arg(d.type)
                       .arg(d.mode)
                       .arg(d.proc)
                       .arg(d.plan)
                       .arg(d.max)
                       .arg(d.total)
                       .arg(d.paidBefore));
    });
    EXPECT_TRUE(changed.contains(QStringLiteral("pdatorii"))) << changed.join(QLatin1Char(',')).toStdString();
}

// ---- what the quick way sends ----

TEST_F(RunModesTest, TheQuickWaySendsNoProbeAndComposesNoTextTheLiteralOneDoes) {
    payrun::testing::ApplyBenchConfiguration();
    benchMonth(*DBConn, 40);
    const int n = employees();
    struct Case {
        const Mode& mode;
        bool probesPerEmployee;
    };
    for (const Case& c : {Case{kQuick, false}, Case{kLiteral, true}}) {
        SCOPED_TRACE(c.mode.name);
        PayRun::SetLiteralMode(c.mode.literal);
        PayRun run;
        stravon::seam::Reset();
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        const stravon::seam::Counts counts = stravon::seam::Read();
        PayRun::SetLiteralMode(false);
        EXPECT_EQ(run.timing().stored, n);
        if (c.probesPerEmployee) {
            // The leave days ask for the server's procedure for every employee.
            EXPECT_GE(counts.probes, n);
            EXPECT_GE(counts.composedTexts, n);
        } else {
            EXPECT_EQ(counts.probes, 0);
            EXPECT_EQ(counts.composedTexts, 0);
            // Each employee's statements bound; on PostgreSQL a group's members' stores,
            // leave profiles, debts' and dependants' updates go in a few statements of the
            // group's own, fewer than its members.
            if (stravon::testing::onPostgres())
                EXPECT_GT(counts.executions, 0);
            else
                EXPECT_GT(counts.executions, n);
        }
        std::cout << c.mode.name << ": probes " << counts.probes << ", texts " << counts.textStatements
                  << ", composed " << counts.composedTexts << ", prepares " << counts.prepares << ", executions "
                  << counts.executions << " for " << n << " employees\n";
    }
}

// ---- an object installed between two runs ----

TEST_F(RunModesTest, TheLeaveProcedureInstalledBetweenTwoRunsCountsFromTheNextRun) {
    // Without the procedure the leave days come from the seniority table (21); with
    // it, the server keeps them and the run leaves the stored 5.
    GCf_CuVechSpor = Value(int16_t(1));
    GCf_NrTConc = Value(int16_t(1));
    GCf_TranseC = {tranches({{0, 100, 21}})};
    const QString procedure = QStringLiteral("SP_CalculConcediuAnual");
    auto& registry = stravon::RoutineRegistry::instance();
    struct Removal {
        QString name;
        ~Removal() { stravon::RoutineRegistry::instance().Remove(name); }
    } removal{procedure};
    for (const Mode& mode : {kQuick, kLiteral}) {
        SCOPED_TRACE(mode.name);
        PayRun::SetLiteralMode(mode.literal);
        const auto runWith = [&](bool installed) {
            for (int m : {1, 2, 3}) put(QStringLiteral("zCon_NTot=5"), m);
            PayRun run;
            EXPECT_EQ(run.Run(), RunEnd::Finished);
            QList<int> days;
            for (int m : {1, 2, 3}) days << stored("pCorvalt", "zCon_NTot", m).toInt32();
            // Installed or removed after this run: its rows stay as they are.
            if (installed)
                registry.Remove(procedure);
            else
                registry.AddProcedure(procedure, [](stravon::DBConnection&, stravon::RoutineArgs&) { return nullptr; });
            QList<int> again;
            for (int m : {1, 2, 3}) again << stored("pCorvalt", "zCon_NTot", m).toInt32();
            EXPECT_EQ(again, days);
            return days;
        };
        EXPECT_EQ(runWith(false), QList<int>({21, 21, 21}));
        EXPECT_EQ(runWith(true), QList<int>({5, 5, 5}));
        EXPECT_EQ(runWith(false), QList<int>({21, 21, 21}));
        registry.Remove(procedure);
        PayRun::SetLiteralMode(false);
    }
}

// ---- the trace ----

TEST_F(RunModesTest, WithoutATraceFileNothingIsComposedForIt) {
    payrun::testing::ApplyBenchConfiguration();
    benchMonth(*DBConn, 20);
    for (const Mode& mode : {kQuick, kLiteral}) {
        SCOPED_TRACE(mode.name);
        PayRun::SetLiteralMode(mode.literal);
        const int64_t before = modApp::ExecLogComposed();
        PayRun run;
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        EXPECT_EQ(modApp::ExecLogComposed(), before);
        PayRun::SetLiteralMode(false);
    }
}

TEST_F(RunModesTest, AFailureInTheMiddleOfTheMonthLeavesEveryTracedLineInTheFile) {
    constexpr int kFailAt = 1060;  // of 1000..1119
    struct Case {
        const char* name;
        bool stop;  // else an error passes out of the run
    };
    for (const Case& c : {Case{"stop signal", true}, Case{"error out of the run", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        payrun::testing::ApplyBenchConfiguration();
        benchMonth(*DBConn, 120);
        FailingPlugin plugin;
        PayRun run;
        plugin.rows = [&run] { return run.rcsCalcSal; };
        if (c.stop) {
            // Two leave tables and none chosen for the employee: CalcBrut stops the run.
            GCf_CuVechSpor = Value(int16_t(1));
            GCf_NrTConc = Value(int16_t(2));
            GCf_TranseC = {tranches({{0, 100, 21}}), tranches({{0, 100, 25}})};
            exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=1 WHERE Cod_Unit=1"));
            exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=0 WHERE Cod_Unit=1 AND Marca=%1").arg(kFailAt));
        } else {
            plugin.failAt = kFailAt;
            run.setPlugin(&plugin);
        }
        TraceFile = traceDir_.filePath(QStringLiteral("failure.log"));
        QFile::remove(TraceFile);
        const int64_t before = modApp::ExecLogComposed();
        if (c.stop) {
            EXPECT_EQ(run.Run(), RunEnd::Stopped);
        } else {
            EXPECT_THROW(run.Run(), std::runtime_error);
        }
        const int64_t composed = modApp::ExecLogComposed() - before;
        // Read at once, as the run left it.
        const runmodes::TraceFileLines file = runmodes::ReadTrace(TraceFile);
        TraceFile.clear();
        EXPECT_GT(composed, 60);
        EXPECT_EQ(file.records, composed);
        // The store of the last employee before the failure is in the file.
        const QRegularExpression store(
            QStringLiteral("^UPDATE pCorvalt SET .*\\bMarca\\s*=\\s*%1\\b").arg(kFailAt - 1));
        EXPECT_FALSE(file.lines.filter(store).isEmpty());
    }
}

// ---- the progress ----

// The repaints' clock of a test, moved only by the rule plug-in's calls (two an
// employee): the run sees exactly the time the test chose. The steady clock is back
// when the scope ends.
class StepClock {
public:
    explicit StepClock(int64_t stepMs) : step_(stepMs) {
        PayRun::SetRepaintClock([this] { return now_; });
    }
    ~StepClock() { PayRun::SetRepaintClock(nullptr); }
    int64_t now() const { return now_; }
    void advance() { now_ += step_; }

private:
    int64_t step_;
    int64_t now_ = 1'000'000;  // any start: the run counts from its own first reading
};

// Reads the status text at each of its calls and keeps every change with the time of
// the call that saw it, then moves the clock on. The clock moves only here, so a text
// the run set between two calls was set at the time the second one sees.
class StatusSampler : public RecordingPlugin {
public:
    explicit StatusSampler(StepClock& clock) : clock_(clock) {}
    struct Change {
        int64_t at;
        QString text;
    };
    std::vector<Change> changes;
    void xReCalc() override {
        const QString text = wfZorvexInterface::GetTextLCD();
        if (changes.empty() || changes.back().text != text) changes.push_back({clock_.now(), text});
        clock_.advance();
    }

private:
    StepClock& clock_;
};

TEST_F(RunModesTest, TheProgressIsRepaintedAtMostEveryHundredMilliseconds) {
    constexpr int kGenerated = 60;
    // Two plug-in calls an employee: 30 ms each, several employees to a repaint.
    constexpr int64_t kStepMs = 15;
    constexpr int64_t kEmployeeMs = 2 * kStepMs;
    constexpr int64_t kRepaintMs = 100;
    payrun::testing::ApplyBenchConfiguration();
    benchMonth(*DBConn, kGenerated);
    const int n = employees();
    QTemporaryDir hostFolder;
    corvalt::host::HostOptions options;
    options.hostFolder = hostFolder.path();
    corvalt::host::ZorvexHost zhost(options);

    StepClock clock(kStepMs);
    const int64_t start = clock.now();
    StatusSampler status(clock);
    std::vector<std::pair<int64_t, float>> bar;
    QStringList lines[2];
    PayRun run;
    run.setPlugin(&status);
    run.onProgress = [&](float p) { bar.emplace_back(clock.now(), p); };
    run.onExpl = [&](int line, const QString& t) { lines[line] << t; };
    ASSERT_EQ(run.Run(), RunEnd::Finished);
    const int64_t took = clock.now() - start;
    EXPECT_EQ(run.timing().stored, n);
    EXPECT_EQ(took, n * kEmployeeMs);

    // The employees' numbers, as the loop shows them.
    std::vector<StatusSampler::Change> shown;
    for (const auto& change : status.changes)
        if (change.text.startsWith(QLatin1String("Marca - "))) shown.push_back(change);
    ASSERT_GE(bar.size(), 2u);
    ASSERT_GE(shown.size(), 2u);
    // At least 100 ms apart, and no later than the first check after them: the loop
    // looks at each employee's start and end. The last bar value is the one shown
    // when the loop ends, at once.
    for (size_t i = 1; i + 1 < bar.size(); ++i) {
        EXPECT_GE(bar[i].first - bar[i - 1].first, kRepaintMs) << "bar " << i;
        EXPECT_LT(bar[i].first - bar[i - 1].first, kRepaintMs + kEmployeeMs) << "bar " << i;
    }
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].at - shown[i - 1].at, kRepaintMs) << "status " << i;
        EXPECT_LT(shown[i].at - shown[i - 1].at, kRepaintMs + kEmployeeMs) << "status " << i;
    }
    // No more repaints than the time allows, and far fewer than employees.
    EXPECT_LE(int64_t(bar.size()), took / kRepaintMs + 2);
    EXPECT_LT(int(bar.size()), n / 2);

    // The last values are those of the loop's last employee and its end.
    EXPECT_FLOAT_EQ(bar.back().second, float(double(n - 1) / double(n) * 100.0));
    // Each text shown is the number of the employee the loop came to: the numbers rise.
    std::vector<int> numbers;
    for (const auto& change : shown) numbers.push_back(change.text.section(QLatin1Char(' '), 2, 2).toInt());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()) &&
                std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());
    EXPECT_EQ(zhost.statusText(), QStringLiteral("Calcul finalizat"));
    EXPECT_EQ(lines[0], QStringList({QStringLiteral("Se recalculeaza salariile...")}));
    EXPECT_EQ(lines[1],
              QStringList({QStringLiteral("Va rugam sa asteptati..."), QStringLiteral("Calcul finalizat")}));
}

}  // namespace

}  // namespace corvalt::payrun
