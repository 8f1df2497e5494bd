// The payroll run when the store of some employees fails, on both engines: on
// PostgreSQL a store is answered after the employee's unit is released (at the next
// employee's first command, at the group's commit, or at the end of the loop in the
// caller's transaction), on SQLite at once; the traced run answers every statement as
// it runs. Whichever way, the refused employees keep their rows, each is listed once
// in employee order, and nothing the run left behind is heard after it ended.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "data/ExecutionSeam.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunTestSupport.h"
#include "shell/modApp.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

using corvalt::Value;
using payrun::PayRun;
using payrun::RunEnd;

namespace {

// The run's employees: the fixture's three and six more, in groups of three.
const QList<int> kEmployees{1, 2, 3, 11, 12, 13, 14, 15, 16};
constexpr int kGroup = 3;

// The columns compared employee by employee, each in the table that has it: the
// store's two tables and the leave profile, which the computation writes.
const char* const kColumns[] = {"Norma", "OreEfLuc", "Brut", "CastigBrut", "RestPlata", "Pr_SalBz0", "PrAva", "CoEf"};
constexpr int kLeaveProfile = 7;

// Raises an error that none of the run's steps catches at the employee's first
// call, so that it leaves the run.
class ThrowingPlugin : public RecordingPlugin {
public:
    int32_t throwAt = 0;
    void xReCalc() override {
        if (rows()->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() == throwAt)
            throw std::runtime_error("the rule plug-in failed");
    }
};

class RunStoreFailureTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        for (int m : kEmployees)
            if (m > 3) addEmployee(m, 2000 + 100 * m);
        GCf_Vacant = Value(int32_t(1));  // the vacant posts' hours are written first
        for (int m : kEmployees) put(QStringLiteral("OreEfLuc=100, Norma=0.33"), m);
        PayRun::SetGroupEmployees(kGroup);
        // The first two of a group go to the server as soon as they are stored, while the
        // third is computed: each failure below is also met by a wait of a later member
        // or of the group's end.
        PayRun::SetSliceEmployees(2);
        // Time stands still: a group ends only when it is full.
        PayRun::SetRepaintClock([] { return int64_t(1'000'000); });
    }
    void TearDown() override {
        PayRun::SetGroupEmployees(0);
        PayRun::SetSliceEmployees(0);
        PayRun::SetRepaintClock(nullptr);
        modApp::FlushExecLog();
        TraceFile.clear();
        RunTest::TearDown();
    }

    // What the host heard, level, text and context a line each; the groups' figures
    // (milliseconds, which no two runs share) left out.
    QStringList heardLogs() const {
        QStringList logs;
        for (const auto& l : host.logs)
            if (l.context != QLatin1String("PayRun::RunGroup"))
                logs << QStringLiteral("%1 %2 %3").arg(l.level).arg(l.message, l.context);
        return logs;
    }

    // Every employee owes an instalment of a tenth of his gross, at most 50 lei: the run,
    // with the program's deduction routines, plans it (Rata_Plan) and pays it
    // (Rata_Plat), two updates of his pDatorii row.
    void oweInstalments() const {
        useProgramDeductionSteps();
        exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                            "(1,2024,5,91,'Cod 91',0)"));
        for (int m : kEmployees)
            exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Cod_Bene,Tip_Dato,"
                                "Mod_Calc,Proc_Dato,Rata_Plan,Rata_Max,Tot_Dato,Tot_Plat) VALUES "
                                "(1,2024,5,%1,91,0,0,0,3,10,0,50,0,0)")
                     .arg(m));
    }

    // The waits of a run over the fixture's employees and `employees` of the benchmark
    // month after them (their certificates taken away, their debts paid by the program's
    // deduction routines), in groups of 20; every one of them stored.
    int64_t benchMonthWaits(int employees) {
        TearDown();
        SetUp();
        payrun::testing::FillBenchMonth(*DBConn, {employees, 1000});
        payrun::testing::ApplyBenchConfiguration();
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca>=1000"));
        useProgramDeductionSteps();
        PayRun::SetGroupEmployees(20);
        PayRun run;
        stravon::seam::Reset();
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        const int64_t n = stravon::seam::Read().waits;
        EXPECT_TRUE(run.Failures().empty());
        EXPECT_EQ(run.timing().employees, kEmployees.size() + employees);
        EXPECT_EQ(run.timing().stored, kEmployees.size() + employees);
        return n;
    }

    // Every update of these employees' extension rows is refused ("refuzat").
    static void refuse(const QList<int>& marci) { refuse(QStringLiteral("pExtensii"), marci); }
    // The same for the rows of `table`.
    static void refuse(const QString& table, const QList<int>& marci) {
        if (marci.isEmpty()) return;
        QStringList in;
        for (int m : marci) in << QString::number(m);
        const QString list = in.join(QLatin1Char(','));
        if (stravon::testing::onPostgres()) {
            exec(QStringLiteral("CREATE FUNCTION t_refuz_ext() RETURNS trigger AS $$ BEGIN IF NEW.Marca IN (%1) THEN "
                                "RAISE EXCEPTION 'refuzat'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                     .arg(list));
            exec(QStringLiteral("CREATE TRIGGER t_refuz_ext BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                "t_refuz_ext()")
                     .arg(table));
        } else {
            exec(QStringLiteral("CREATE TRIGGER t_refuz_ext BEFORE UPDATE ON %2 WHEN NEW.Marca IN (%1) BEGIN "
                                "SELECT RAISE(ABORT, 'refuzat'); END")
                     .arg(list, table));
        }
    }

    // The compared columns of every employee.
    using Rows = std::map<int, QStringList>;
    static Rows storedRows(const QList<int>& employees = kEmployees) {
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        Rows rows;
        for (int m : employees) {
            QStringList v;
            for (const char* c : kColumns) {
                const char* table = cat->ColumnExists(QStringLiteral("pCorvalt"), QLatin1String(c))    ? "pCorvalt"
                                    : cat->ColumnExists(QStringLiteral("pExtensii"), QLatin1String(c)) ? "pExtensii"
                                                                                                        : "pConcStat";
                v << stored(table, c, m).toInvariantString();
            }
            rows[m] = v;
        }
        return rows;
    }

    enum class Way { Own, CallersTransaction, Traced, TracedInCallersTransaction };
    struct Outcome {
        Rows rows;
        QStringList failures;  // "<marca> <step> stored|unstored"
        Rows before;           // as the run found them
        int stored = 0;
        int groupsRedone = 0;
        std::vector<int> groups;  // the employees of each group committed, in order
        QStringList trace;
        bool threw = false;
    };
    // A run over a fresh copy of the database with `refused` refused (their rows of
    // `table`), after `configure`; it must end as `end` says.
    Outcome runWith(const QList<int>& refused, Way way, ThrowingPlugin* plugin = nullptr,
                    const QString& table = QStringLiteral("pExtensii"), const std::function<void()>& configure = {},
                    RunEnd end = RunEnd::Finished) {
        TearDown();
        SetUp();
        if (configure) configure();
        refuse(table, refused);
        host.clear();
        Outcome out;
        out.before = storedRows();
        QTemporaryDir dir;
        const bool traced = way == Way::Traced || way == Way::TracedInCallersTransaction;
        const bool callers = way == Way::CallersTransaction || way == Way::TracedInCallersTransaction;
        if (traced) TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        {
            PayRun run;
            if (plugin) {
                plugin->rows = [&run] { return run.rcsCalcSal; };
                run.setPlugin(plugin);
            }
            if (callers) DBConn->BeginTrans();
            try {
                EXPECT_EQ(run.Run(), end);
            } catch (const std::runtime_error&) {
                out.threw = true;
            }
            if (callers) DBConn->CommitTrans();
            for (const payrun::RunFailure& f : run.Failures())
                out.failures << QStringLiteral("%1 %2 %3").arg(f.marca).arg(f.step, f.stored ? "stored" : "unstored");
            out.stored = run.timing().stored;
            out.groupsRedone = run.timing().groupsRedone;
            for (const PayRun::Timing::Group& g : run.timing().groups) out.groups.push_back(g.employees);
            for (const payrun::RunFailure& f : run.Failures())
                if (f.step == QLatin1String("UpdCalcBrut")) {
                    EXPECT_TRUE(f.text.contains(QStringLiteral("refuzat")));
                }
        }
        // The run has ended: a command on the session reaches nothing of it.
        EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), kEmployees.size());
        if (traced) {
            modApp::FlushExecLog();
            TraceFile.clear();
            QFile f(dir.filePath(QStringLiteral("trace.sql")));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            out.trace = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        }
        out.rows = storedRows();
        return out;
    }
};

// The employees refused: the first of a group (and of the run), the middle and the
// last of one, the last of the run, and all of a group.
TEST_F(RunStoreFailureTest, TheRefusedEmployeesKeepTheirRowsAndAreListedOnceWhicheverWayTheStoreIsAnswered) {
    const Outcome reference = runWith({}, Way::Own);
    ASSERT_TRUE(reference.failures.isEmpty()) << reference.failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(reference.stored, kEmployees.size());
    const Rows& before = reference.before;
    ASSERT_NE(before, reference.rows) << "the run must change the compared columns";

    struct Case {
        const char* name;
        QList<int> refused;
    };
    const Case cases[] = {
        {"the first of the run and of a group, the middle and the last of a group, the last of the run", {1, 12, 13, 16}},
        {"a whole group", {11, 12, 13}},
    };
    const std::pair<const char*, Way> ways[] = {
        {"the run's own groups", Way::Own},
        {"in the caller's transaction", Way::CallersTransaction},
        {"traced", Way::Traced},
    };
    for (const Case& c : cases) {
        for (const auto& [wayName, way] : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + wayName);
            const Outcome out = runWith(c.refused, way);
            EXPECT_FALSE(out.threw);
            QStringList expected;
            for (int m : c.refused) expected << QStringLiteral("%1 UpdCalcBrut unstored").arg(m);
            EXPECT_EQ(out.failures, expected);
            EXPECT_EQ(out.stored, kEmployees.size() - c.refused.size());
            for (int m : kEmployees) {
                const bool refused = c.refused.contains(m);
                EXPECT_EQ(out.rows.at(m), refused ? before.at(m) : reference.rows.at(m))
                    << m << (refused ? " kept" : " stored");
                EXPECT_EQ(host.boxed(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:%1 ")
                                         .arg(m)),
                          refused)
                    << m;
                EXPECT_EQ(host.logged(HostServices::LogWarn, QStringLiteral("Recalcul - Marca %1:").arg(m)), refused)
                    << m;
            }
            if (way != Way::Traced) continue;
            // The trace holds each employee's store up to the statement that failed.
            for (int m : kEmployees) {
                const QRegularExpression own(QStringLiteral("\\bMarca\\s*=\\s*%1\\b").arg(m));
                bool slotsWritten = false, extensions = false;
                for (const QString& line : out.trace) {
                    if (!own.match(line).hasMatch()) continue;
                    slotsWritten = slotsWritten || line.startsWith(QStringLiteral("UPDATE pExtensii SET Pr_SalBz0="));
                    extensions = extensions || line.startsWith(QStringLiteral("UPDATE pExtensii SET PrAva="));
                }
                EXPECT_TRUE(slotsWritten) << m;
                EXPECT_EQ(extensions, !c.refused.contains(m)) << m;
            }
        }
    }
}

// One employee refused in the middle of a group. On PostgreSQL the stores of a group
// run as one statement per table, which fails: the group is done again employee by
// employee. The traced run takes the same way, its trace's records held by employee
// until his group is answered. Whichever way, the refused
// employee keeps every row he had, his leave profile too (the computation's write goes
// with his store), is listed and reported once, and the others of his group and of the
// run are stored as without him.
TEST_F(RunStoreFailureTest, ARefusedEmployeeOfAGroupKeepsHisWholeMonthAndTheOthersAreStored) {
    const Outcome reference = runWith({}, Way::Own);
    ASSERT_TRUE(reference.failures.isEmpty()) << reference.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reference.groupsRedone, 0);
    // Time standing still, each group is committed full: 9 employees, 3 a group. Each
    // group's figures are logged at debug level as it commits.
    EXPECT_EQ(reference.groups, (std::vector<int>{3, 3, 3}));
    for (int g = 1; g <= 3; ++g)
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Grupul %1: 3 salariati in ").arg(g))) << g;
    ASSERT_NE(reference.before.at(12)[kLeaveProfile], reference.rows.at(12)[kLeaveProfile])
        << "the run must write the refused employee's leave profile";
    struct WayCase {
        const char* name;
        Way way;
        bool grouped;  // on PostgreSQL, the group's stores as one statement per table
    };
    for (const WayCase& w :
         {WayCase{"the run's own groups", Way::Own, true},
          WayCase{"in the caller's transaction", Way::CallersTransaction, true},
          WayCase{"traced", Way::Traced, true},
          WayCase{"traced, in the caller's transaction", Way::TracedInCallersTransaction, true}}) {
        SCOPED_TRACE(w.name);
        const Outcome out = runWith({12}, w.way);
        EXPECT_EQ(out.failures, QStringList{QStringLiteral("12 UpdCalcBrut unstored")});
        EXPECT_EQ(out.stored, kEmployees.size() - 1);
        // Done again one by one: the refused employee's group alone.
        EXPECT_EQ(out.groupsRedone, w.grouped && stravon::testing::onPostgres() ? 1 : 0);
        // A group committed by the caller's transaction is not the run's: none is counted.
        const bool callers = w.way == Way::CallersTransaction || w.way == Way::TracedInCallersTransaction;
        EXPECT_EQ(out.groups, callers ? std::vector<int>{} : (std::vector<int>{3, 3, 2})) << "the refused one is not stored";
        for (int m : kEmployees)
            EXPECT_EQ(out.rows.at(m), m == 12 ? reference.before.at(m) : reference.rows.at(m)) << m;
        EXPECT_EQ(host.boxes.size(), size_t(1));
        EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:12 ")));
    }
}

// A group is committed when it is full, however fast the run's clock goes by: a busy
// machine makes no more groups than an idle one. The clock here moves on by a fixed
// stretch at each reading; the run reads it a few times an employee (the status's and
// the bar's repaints, the group's opening and its check after him). At 30 ms a reading
// a group of three is read some 10-15 times, 300-450 ms, under the 1,000 ms a group may
// last: 9 employees make three full groups (paced by the repaints' 100 ms they came to
// one or two employees each). At 1,200 ms a reading the group's first check after its
// opening is 1,200 ms or more on, past those 1,000 ms: each employee is a group of his
// own, so that a machine that slow holds the other clerks' writes no longer than that.
// Either way every employee is stored as in the run with time standing still.
TEST_F(RunStoreFailureTest, AGroupIsCommittedFullWhateverThePaceOfTheRunsClock) {
    const Outcome reference = runWith({}, Way::Own);
    ASSERT_EQ(reference.groups, (std::vector<int>{3, 3, 3}));
    struct PaceCase {
        int64_t msAReading;
        std::vector<int> groups;
    };
    for (const PaceCase& c : {PaceCase{30, {3, 3, 3}}, PaceCase{1200, {1, 1, 1, 1, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.msAReading);
        const Outcome out = runWith({}, Way::Own, nullptr, QStringLiteral("pExtensii"), [&c] {
            PayRun::SetRepaintClock([step = c.msAReading, now = int64_t(0)]() mutable { return now += step; });
        });
        EXPECT_TRUE(out.failures.isEmpty()) << out.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(out.groups, c.groups);
        EXPECT_EQ(out.stored, kEmployees.size());
        EXPECT_EQ(out.rows, reference.rows);
    }
}

// An error that leaves the run just after a refused store: the refused employee is
// heard and listed, the rest of his group goes with the group's rollback and is
// listed as not stored, the groups committed before keep their rows.
TEST_F(RunStoreFailureTest, AnErrorOutOfTheRunAfterARefusedStoreListsEveryEmployeeItUndid) {
    const Outcome reference = runWith({}, Way::Own);
    const Rows& before = reference.before;
    ThrowingPlugin plugin;
    plugin.throwAt = 13;
    const Outcome out = runWith({12}, Way::Own, &plugin);
    EXPECT_TRUE(out.threw);
    EXPECT_EQ(out.failures, (QStringList{QStringLiteral("12 UpdCalcBrut unstored"), QStringLiteral("11 ROLLBACK unstored")}));
    EXPECT_EQ(out.stored, 3);
    for (int m : kEmployees) {
        const bool first = m <= 3;
        // The plug-in writes nothing of its own: the first group's rows are the run's.
        EXPECT_EQ(out.rows.at(m), first ? reference.rows.at(m) : before.at(m)) << m;
    }
}

// A statement of the computation refused, not the store: the untraced run (whose
// employees run their statements bare first on PostgreSQL, and again guarded when one
// of them failed) lists, stores and tells the host exactly what the traced run does,
// each employee's computation once.
TEST_F(RunStoreFailureTest, ARefusedStatementOfTheComputationEndsAsInTheTracedRun) {
    const QList<int> refused{1, 12, 16};
    const Outcome traced = runWith(refused, Way::Traced, nullptr, QStringLiteral("pConcStat"));
    const QStringList expectedLogs = heardLogs();
    const std::vector<HostRecorder::Box> tracedBoxes = host.boxes;
    ASSERT_FALSE(traced.failures.isEmpty());
    for (int m : refused)
        EXPECT_TRUE(host.boxed(QStringLiteral("Marca=%1").arg(m))) << m;
    for (const auto& [wayName, way] : {std::pair{"the run's own groups", Way::Own},
                                       std::pair{"in the caller's transaction", Way::CallersTransaction}}) {
        SCOPED_TRACE(wayName);
        const Outcome out = runWith(refused, way, nullptr, QStringLiteral("pConcStat"));
        EXPECT_FALSE(out.threw);
        EXPECT_EQ(out.failures, traced.failures);
        EXPECT_EQ(out.stored, traced.stored);
        EXPECT_EQ(out.rows, traced.rows);
        QStringList logs, boxes, expectedBoxes;
        logs << heardLogs();
        for (const auto& b : host.boxes) boxes << b.text;
        for (const auto& b : tracedBoxes) expectedBoxes << b.text;
        EXPECT_EQ(logs, expectedLogs);
        EXPECT_EQ(boxes, expectedBoxes);
    }
}

// The same on the benchmark month, where most employees run no statement after the
// leave profile's update but the store (no debts, no certificate, the rows known for
// many at a time): a refused update ends as in the traced run, not as a refused
// store of his nor as a failure of the next employee.
TEST_F(RunStoreFailureTest, ARefusedLeaveProfileOnTheBenchmarkMonthEndsAsInTheTracedRun) {
    struct Heard {
        QStringList failures, logs, boxes;
        int stored = 0;
    };
    QList<int> refused;
    for (int m = 1000; m < 1040; m += 3) refused << m;
    auto runOnce = [&](bool traced) {
        TearDown();
        SetUp();
        payrun::testing::FillBenchMonth(*DBConn, {40, 1000});
        payrun::testing::ApplyBenchConfiguration();
        refuse(QStringLiteral("pConcStat"), refused);
        host.clear();
        QTemporaryDir dir;
        if (traced) TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        Heard h;
        {
            PayRun run;
            EXPECT_EQ(run.Run(), RunEnd::Finished);
            for (const payrun::RunFailure& f : run.Failures())
                h.failures << QStringLiteral("%1 %2 %3").arg(f.marca).arg(f.step, f.stored ? "stored" : "unstored");
            h.stored = run.timing().stored;
        }
        modApp::FlushExecLog();
        TraceFile.clear();
        h.logs << heardLogs();
        for (const auto& b : host.boxes) h.boxes << b.text;
        return h;
    };
    const Heard traced = runOnce(true);
    ASSERT_EQ(traced.failures.filter(QStringLiteral("UpdConcEf_12")).size(), refused.size());
    const Heard untraced = runOnce(false);
    EXPECT_EQ(untraced.failures, traced.failures);
    EXPECT_EQ(untraced.stored, traced.stored);
    EXPECT_EQ(untraced.logs, traced.logs);
    EXPECT_EQ(untraced.boxes, traced.boxes);
}

// A refused leave-profile update on the benchmark month, where the update is most
// employees' only statement before the store: on PostgreSQL it goes without waiting
// and is answered at the end of his computation, which went on meanwhile. The refused
// employee in the middle of a group, the last of a group, the last of the run, and the
// three together, in the run's own transaction and in the caller's: each run ends as
// the traced run (which answers every statement as it runs) ends, the refused
// employee's leave profile as it was, his failure listed and told once, every row of
// every employee as there.
TEST_F(RunStoreFailureTest, ARefusedLeaveProfileAnsweredAfterTheComputationWentOnEndsAsInTheTracedRun) {
    QList<int> employees;
    for (int m = 1000; m < 1040; ++m) employees << m;
    struct Heard {
        QStringList failures, logs, boxes;
        int stored = 0;
        Rows before, rows;
    };
    auto runOnce = [&](const QList<int>& refused, Way way, const std::function<void()>& configure) {
        TearDown();
        SetUp();
        payrun::testing::FillBenchMonth(*DBConn, {int(employees.size()), 1000});
        payrun::testing::ApplyBenchConfiguration();
        if (configure) configure();
        refuse(QStringLiteral("pConcStat"), refused);
        host.clear();
        Heard h;
        h.before = storedRows(employees);
        QTemporaryDir dir;
        if (way == Way::Traced) TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        {
            PayRun run;
            if (way == Way::CallersTransaction) DBConn->BeginTrans();
            EXPECT_EQ(run.Run(), RunEnd::Finished);
            if (way == Way::CallersTransaction) DBConn->CommitTrans();
            for (const payrun::RunFailure& f : run.Failures())
                h.failures << QStringLiteral("%1 %2 %3").arg(f.marca).arg(f.step, f.stored ? "stored" : "unstored");
            h.stored = run.timing().stored;
        }
        modApp::FlushExecLog();
        TraceFile.clear();
        h.rows = storedRows(employees);
        h.logs << heardLogs();
        for (const auto& b : host.boxes) h.boxes << b.text;
        return h;
    };
    struct Case {
        const char* name;
        QList<int> refused;
        std::function<void()> configure;
        QString boxedAfter;  // told by every employee after the update, when not empty
    };
    // The fixture's nine employees come first; then the groups of three are 1000-1002,
    // 1003-1005 and so on. Without the deductions' table every employee logs an error
    // and shows a message box after his update, with no statement between.
    const Case cases[] = {
        {"the middle of a group", {1001}, {}, {}},
        {"the last of a group", {1005}, {}, {}},
        {"the last of the run", {1039}, {}, {}},
        {"all three", {1001, 1005, 1039}, {}, {}},
        {"the middle of a group, heard after the update", {1001}, [] { GCf_Deduceri = ValueMatrix(); },
         QStringLiteral("Eroare la calculul deducerii maxime")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Heard traced = runOnce(c.refused, Way::Traced, c.configure);
        if (!c.boxedAfter.isEmpty()) {
            ASSERT_GE(traced.boxes.filter(c.boxedAfter).size(), employees.size()) << "the case must tell the host";
        }
        ASSERT_EQ(traced.failures.filter(QStringLiteral("UpdConcEf_12")).size(), c.refused.size());
        // The refused employee keeps his leave profile; the run writes the others'.
        EXPECT_NE(traced.rows.at(1000)[kLeaveProfile], traced.before.at(1000)[kLeaveProfile]);
        for (int m : c.refused) {
            EXPECT_EQ(traced.rows.at(m)[kLeaveProfile], traced.before.at(m)[kLeaveProfile]) << m;
            EXPECT_EQ(traced.boxes.filter(QStringLiteral("Marca=%1").arg(m)).size(), 1) << m;
        }
        for (const auto& [wayName, way] : {std::pair{"the run's own groups", Way::Own},
                                           std::pair{"in the caller's transaction", Way::CallersTransaction}}) {
            SCOPED_TRACE(wayName);
            const Heard out = runOnce(c.refused, way, c.configure);
            EXPECT_EQ(out.failures, traced.failures);
            EXPECT_EQ(out.stored, traced.stored);
            EXPECT_EQ(out.rows, traced.rows);
            EXPECT_EQ(out.logs, traced.logs);
            EXPECT_EQ(out.boxes, traced.boxes);
        }
    }
}

// An employee whose unit is undone after several members of his group had their
// stores staged: a statement of his computation refused (done again guarded), his
// month left incomplete before his first write (CalcBrut's early stages) and after
// his leave profile was written (a deduction step), the run stopped at him, an error
// out of the run at him; in the middle of a group and as its last, the groups of six
// here (1, 2, 3, 11, 12, 13 and 14, 15, 16). On PostgreSQL his unit is his group's (no
// savepoint of his own): undoing him must undo his writes alone and keep those of the
// members before him, to be stored with the group. Once one was undone, the next
// employees of his group have savepoints of their own: two undone in one group, and
// in two groups. In the run's own transaction and in the caller's, each run ends as
// the traced run in the same transaction ends: every row of every employee, the list,
// the stored count, the logs and the boxes.
TEST_F(RunStoreFailureTest, AnEmployeeUndoneAfterStagedMembersOfHisGroupEndsAsInTheTracedRun) {
    struct Case {
        const char* name;
        QList<int> at;
        bool refusedLeaveProfile;
        std::function<void(int32_t marca)> configure;
        const char* listed;  // the failure listed for each: the step, and whether he is stored
        RunEnd end;
        bool throws = false;  // an error none of the run's steps catches leaves the run at him
    };
    const auto incomplete = [](int32_t marca) { put(QStringLiteral("Ore_Normat=0"), marca); };
    const auto stop = [](int32_t marca) {
        // Two leave tables and none chosen for him: CalcBrut stops the run.
        GCf_CuVechSpor = Value(int16_t(1));
        GCf_NrTConc = Value(int16_t(2));
        GCf_TranseC = {tranches({{0, 100, 21}}), tranches({{0, 100, 25}})};
        exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=1 WHERE Cod_Unit=1"));
        exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=0 WHERE Cod_Unit=1 AND Marca=%1").arg(marca));
    };
    const auto deductionFails = [](int32_t marca) {
        const auto others = myModSF::DeductionSteps().CalcRestPl;
        myModSF::DeductionSteps().CalcRestPl = [others, marca](const MonthParams& p,
                                                               const myModSF::PayRecord& rcs) {
            if (rcs.get(myModSF::FieldName("Marca")).toInt32() == marca)
                throw corvalt::Error(5, QStringLiteral("CalcRestPl"), QStringLiteral("retinere"));
            if (others) others(p, rcs);
        };
    };
    const auto errorOut = [](int32_t marca) {
        myModSF::DeductionSteps().CalcRestPl = [marca](const MonthParams&, const myModSF::PayRecord& rcs) {
            if (rcs.get(myModSF::FieldName("Marca")).toInt32() == marca)
                throw std::runtime_error("the deduction failed");
        };
    };
    const char* const refusedProfile = "UpdConcEf_12 stored";
    const Case cases[] = {
        {"a refused leave profile in the middle of a group", {12}, true, {}, refusedProfile, RunEnd::Finished},
        {"a refused leave profile, the last of a group", {13}, true, {}, refusedProfile, RunEnd::Finished},
        {"refused leave profiles, two in a group", {2, 12}, true, {}, refusedProfile, RunEnd::Finished},
        {"an incomplete month in the middle of a group", {12}, false, incomplete, "Norma unstored", RunEnd::Finished},
        {"an incomplete month, the last of a group", {13}, false, incomplete, "Norma unstored", RunEnd::Finished},
        {"incomplete months, two in a group and one in the next", {2, 12, 15}, false, incomplete, "Norma unstored",
         RunEnd::Finished},
        {"a failing deduction in the middle of a group", {12}, false, deductionFails, "CalcRestPl unstored",
         RunEnd::Finished},
        {"a failing deduction, the last of a group", {13}, false, deductionFails, "CalcRestPl unstored",
         RunEnd::Finished},
        {"failing deductions, two in a group and one in the next", {2, 12, 15}, false, deductionFails,
         "CalcRestPl unstored", RunEnd::Finished},
        {"the run stopped in the middle of a group", {12}, false, stop, "kZileConc unstored", RunEnd::Stopped},
        {"the run stopped at the last of a group", {13}, false, stop, "kZileConc unstored", RunEnd::Stopped},
        {"an error out of the run in the middle of a group", {12}, false, errorOut, nullptr, RunEnd::Finished, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto configure = [&c] {
            PayRun::SetGroupEmployees(6);
            if (c.configure)
                for (int m : c.at) c.configure(m);
        };
        const QList<int> refused = c.refusedLeaveProfile ? c.at : QList<int>{};
        auto heard = [this] {
            QStringList logs, boxes;
            logs << heardLogs();
            for (const auto& b : host.boxes) boxes << b.text;
            return std::pair{logs, boxes};
        };
        // Each way against the traced run in the same transaction.
        for (const auto& [wayName, way, reference] :
             {std::tuple{"the run's own groups", Way::Own, Way::Traced},
              std::tuple{"in the caller's transaction", Way::CallersTransaction, Way::TracedInCallersTransaction}}) {
            SCOPED_TRACE(wayName);
            const Outcome traced = runWith(refused, reference, nullptr, QStringLiteral("pConcStat"), configure, c.end);
            const auto tracedHeard = heard();
            ASSERT_EQ(traced.threw, c.throws);
            for (int m : c.listed ? c.at : QList<int>{})
                ASSERT_TRUE(traced.failures.contains(QStringLiteral("%1 %2").arg(m).arg(QLatin1String(c.listed))))
                    << m << "\n" << traced.failures.join(QLatin1Char('\n')).toStdString();
            // The members before him are stored, their leave profiles written; he keeps
            // his rows, or his leave profile only when he is stored all the same.
            for (int m : kEmployees) {
                if (c.at.contains(m) && c.refusedLeaveProfile) {
                    EXPECT_NE(traced.rows.at(m), traced.before.at(m)) << m;
                    EXPECT_EQ(traced.rows.at(m)[kLeaveProfile], traced.before.at(m)[kLeaveProfile]) << m;
                } else if (c.at.contains(m)) {
                    EXPECT_EQ(traced.rows.at(m), traced.before.at(m)) << m;
                } else if ((m < c.at.front() && (!c.throws || way == Way::CallersTransaction)) ||
                           (c.end != RunEnd::Stopped && !c.throws)) {
                    EXPECT_NE(traced.rows.at(m), traced.before.at(m)) << m;
                    EXPECT_NE(traced.rows.at(m)[kLeaveProfile], traced.before.at(m)[kLeaveProfile]) << m;
                }
            }
            const Outcome out = runWith(refused, way, nullptr, QStringLiteral("pConcStat"), configure, c.end);
            EXPECT_EQ(out.threw, c.throws);
            EXPECT_EQ(out.failures, traced.failures);
            EXPECT_EQ(out.stored, traced.stored);
            EXPECT_EQ(out.groupsRedone, 0);
            for (int m : kEmployees) EXPECT_EQ(out.rows.at(m), traced.rows.at(m)) << m;
            EXPECT_EQ(heard(), tracedHeard);
        }
    }
}

// A member refused at the answer of a statement his computation sent without waiting
// (his leave profile's update, his dependants' count, his debts' updates), the answers of his group's
// members read together at its end: the members before him are stored, he is computed
// again from his record as read, in a unit of his own, and so is every member after
// him in the group, whose computations went on meanwhile in the failed transaction.
// Groups of three here (1, 2, 3 | 11, 12, 13 | 14, 15, 16). In the run's own
// transaction and in the caller's, each run ends as the traced run (which answers each
// member at his end) ends: every row, the list, the stored count, the logs and the
// boxes; no group is stored one by one for it.
TEST_F(RunStoreFailureTest, AMemberRefusedAtHisGroupsAnswersEndsAsInTheTracedRun) {
    // His dependants counted again (no row of pPersIn: 0) differ from those stored (5):
    // the count's update goes out with his computation, and every update of his pCorvalt
    // row is refused.
    const auto dependants = [](int32_t marca) {
        put(QStringLiteral("DedDinPIn=1, CuDeduceri=1, NrPrsIntr=5"), marca);
    };
    // Every employee owes an instalment of a tenth of his gross, at most 50 lei: the run,
    // with the program's deduction routines, plans it (Rata_Plan) and pays it
    // (Rata_Plat), two updates of his pDatorii row; the refused member's are refused.
    const auto debts = [this](int32_t) { oweInstalments(); };
    struct Case {
        const char* name;
        QList<int> at;
        QString table;
        std::function<void(int32_t marca)> configure;
    };
    const Case cases[] = {
        {"his leave profile, the middle of a group", {12}, QStringLiteral("pConcStat"), {}},
        {"his leave profile, the first of a group", {11}, QStringLiteral("pConcStat"), {}},
        {"his leave profile, the first of the run", {1}, QStringLiteral("pConcStat"), {}},
        {"two leave profiles, the first and the last of a group", {11, 13}, QStringLiteral("pConcStat"), {}},
        {"his dependants' count, the middle of a group", {12}, QStringLiteral("pCorvalt"), dependants},
        {"his dependants' count, the first of a group", {14}, QStringLiteral("pCorvalt"), dependants},
        {"his debts' updates, the middle of a group", {12}, QStringLiteral("pDatorii"), debts},
        {"his debts' updates, the first of a group", {14}, QStringLiteral("pDatorii"), debts},
    };
    // The instalments planned and paid, of every employee.
    const auto instalments = [] {
        QStringList paid;
        for (int m : kEmployees)
            paid << QStringLiteral("%1 %2 %3")
                        .arg(m)
                        .arg(stored("pDatorii", "Rata_Plan", m).toInvariantString(),
                             stored("pDatorii", "Rata_Plat", m).toInvariantString());
        return paid;
    };
    auto heard = [this] {
        QStringList logs, boxes;
        logs << heardLogs();
        for (const auto& b : host.boxes) boxes << b.text;
        return std::pair{logs, boxes};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto configure = [&c] {
            if (c.configure)
                for (int m : c.at) c.configure(m);
        };
        for (const auto& [wayName, way, reference] :
             {std::tuple{"the run's own groups", Way::Own, Way::Traced},
              std::tuple{"in the caller's transaction", Way::CallersTransaction, Way::TracedInCallersTransaction}}) {
            SCOPED_TRACE(wayName);
            const Outcome traced = runWith(c.at, reference, nullptr, c.table, configure);
            const auto tracedHeard = heard();
            const bool owing = c.table == QLatin1String("pDatorii");
            const QStringList tracedInstalments = owing ? instalments() : QStringList();
            // The reference itself: each refused member listed, his refused row as it was
            // (a refused leave profile told in a box of his, once), every other member
            // stored.
            for (int m : c.at) {
                EXPECT_FALSE(traced.failures.filter(QRegularExpression(QStringLiteral("^%1 ").arg(m))).isEmpty())
                    << m << "\n" << traced.failures.join(QLatin1Char('\n')).toStdString();
                if (c.table == QLatin1String("pConcStat")) {
                    EXPECT_EQ(tracedHeard.second.filter(QStringLiteral("Marca=%1").arg(m)).size(), 1) << m;
                    EXPECT_EQ(traced.rows.at(m)[kLeaveProfile], traced.before.at(m)[kLeaveProfile]) << m;
                } else if (owing) {
                    // His instalment neither planned nor paid; the others' both.
                    EXPECT_TRUE(tracedInstalments.contains(QStringLiteral("%1 0 0").arg(m)))
                        << m << "\n" << tracedInstalments.join(QLatin1Char('\n')).toStdString();
                } else {
                    EXPECT_EQ(stored("pCorvalt", "NrPrsIntr", m).toDouble(), 5) << m;
                }
            }
            for (int m : kEmployees)
                if (!c.at.contains(m)) {
                    EXPECT_NE(traced.rows.at(m), traced.before.at(m)) << m;
                }
            if (owing) {
                // The others with a gross of their own (those added here), planned and paid.
                for (const QString& line : tracedInstalments) {
                    const QStringList v = line.split(QLatin1Char(' '));
                    if (v[0].toInt() < 10 || c.at.contains(v[0].toInt())) continue;
                    EXPECT_NE(v[1].toDouble(), 0) << line.toStdString();
                    EXPECT_NE(v[2].toDouble(), 0) << line.toStdString();
                }
            }

            const Outcome out = runWith(c.at, way, nullptr, c.table, configure);
            EXPECT_FALSE(out.threw);
            EXPECT_EQ(out.failures, traced.failures);
            EXPECT_EQ(out.stored, traced.stored);
            EXPECT_EQ(out.groupsRedone, 0);
            for (int m : kEmployees) EXPECT_EQ(out.rows.at(m), traced.rows.at(m)) << m;
            if (c.table == QLatin1String("pCorvalt")) {
                for (int m : c.at) EXPECT_EQ(stored("pCorvalt", "NrPrsIntr", m).toDouble(), 5) << m;
            }
            if (owing) {
                EXPECT_EQ(instalments(), tracedInstalments);
            }
            EXPECT_EQ(heard(), tracedHeard);
        }
    }
}

// Traced, a member refused at the answer of a statement his computation sent without
// waiting (his leave profile's update, his debts' updates), read with his group's, is
// computed again, and so are the members after him: the trace holds each employee
// once, in employee order, his lines those of his computation done again, line for
// line as the literal mode writes it (which answers every statement as it runs and
// computes each employee once). Groups of three (1, 2, 3 | 11, 12, 13 | 14, 15, 16);
// the time stamps left out.
TEST_F(RunStoreFailureTest, AMemberRefusedAtHisGroupsAnswersIsTracedOnceInEmployeeOrder) {
    static const QRegularExpression stamp(QStringLiteral("^/\\*[-0-9: ]+\\*/$"));
    // The debts' updates, each traced with the routine's lines.
    const auto debts = [this] { oweInstalments(); };
    struct Case {
        QList<int> refused;
        QString table;
        std::function<void()> configure;
        const char* listed;  // the step each refused employee is listed with
    };
    const Case cases[] = {
        {{12}, QStringLiteral("pConcStat"), {}, "UpdConcEf_12"},
        {{1}, QStringLiteral("pConcStat"), {}, "UpdConcEf_12"},
        {{11, 13}, QStringLiteral("pConcStat"), {}, "UpdConcEf_12"},
        {{3, 11}, QStringLiteral("pConcStat"), {}, "UpdConcEf_12"},
        {{12}, QStringLiteral("pDatorii"), debts, nullptr},
        {{11, 13}, QStringLiteral("pConcStat"), debts, "UpdConcEf_12"},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (int m : c.refused) names << QString::number(m);
        SCOPED_TRACE(("refused " + names.join(QLatin1Char(',')) + QStringLiteral(" of ") + c.table).toStdString());
        auto traceOf = [&](bool literal) {
            const Outcome out = runWith(c.refused, Way::Traced, nullptr, c.table, [&] {
                if (c.configure) c.configure();
                PayRun::SetLiteralMode(literal);
            });
            PayRun::SetLiteralMode(false);
            QStringList lines;
            for (const QString& l : out.trace)
                if (!stamp.match(l).hasMatch()) lines << l;
            return std::pair{lines, out.failures};
        };
        const auto [literal, literalFailures] = traceOf(true);
        for (int m : c.refused)
            ASSERT_FALSE(literalFailures.filter(QRegularExpression(QStringLiteral("^%1 %2").arg(m).arg(
                                                    QLatin1String(c.listed ? c.listed : ""))))
                             .isEmpty())
                << m;
        const auto [quick, quickFailures] = traceOf(false);
        EXPECT_EQ(quickFailures, literalFailures);
        ASSERT_FALSE(quick.isEmpty());
        for (int i = 0; i < int(std::min(quick.size(), literal.size())); ++i)
            ASSERT_EQ(quick[i].toStdString(), literal[i].toStdString()) << "line " << i + 1;
        EXPECT_EQ(quick.size(), literal.size());
    }
}

// A group's members cost one wait for the server's answers together, not one each.
// The benchmark month's employees, their certificates taken away, run no statement
// that waits (their rows known for many at a time): their debts' instalments, paid by
// the program's deduction routines, go without waiting, and only their group's stores
// and its transaction wait. The same run over 40 and over 80 of them (after the
// fixture's 9), in groups of 20: 49 employees make the groups 20, 20, 9; 89 make 20,
// 20, 20, 20, 9. The month's chunk (256 employees) and the rows' stretches (1,024) are read
// once either way, so the 40 employees more cost their two groups more: each its
// BEGIN, its stores with its members' answers, the answer of its savepoint's release
// read before its COMMIT, and the COMMIT, 4 waits, 8 in all, under 40 / 2 = 20. A run
// that waited at each member's end would wait 40 times more at least; one that waited
// for each owing member's paid instalments waits 24 more here. SQLite answers in place
// and is not counted.
TEST_F(RunStoreFailureTest, AGroupsMembersWaitForTheServerTogether) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "SQLite answers every statement as it runs";
    const int64_t fewer = benchMonthWaits(40);
    const int64_t more = benchMonthWaits(80);
    EXPECT_GT(more, fewer);
    EXPECT_LE(more - fewer, 20) << fewer << " waits for 40 employees, " << more << " for 80";
}

// A group's stores and what its members held of their updates (each member's leave
// profile, and the dependants' counts and debts' instalments of those who have them) are
// answered by one wait, together with the members' own statements. The same runs as
// above: the 40 employees more make two groups more, each with its BEGIN, its stores
// with its held updates and its members' answers, the answer of its savepoint's release
// read before its COMMIT, and the COMMIT: 4 waits, 8 in all. A run that waited for the
// held updates apart from the stores waits 5 a group, 10 in all.
TEST_F(RunStoreFailureTest, AGroupsStoresAndHeldUpdatesWaitOnce) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "SQLite answers every statement as it runs";
    const int64_t fewer = benchMonthWaits(40);
    const int64_t more = benchMonthWaits(80);
    EXPECT_EQ(more - fewer, 8) << fewer << " waits for 40 employees, " << more << " for 80";
}

// An employee's row of the month gone while the run computes him (another program
// deleted it): his store changes no row, which is a failed store, listed with the
// table it missed, not a success; the others of his group are stored.
TEST_F(RunStoreFailureTest, AStoreThatChangesNoRowIsAFailure) {
    // On the server the other program deletes it on its session of its own, committed at
    // once; on SQLite, where the run holds the write lock, within the run's transaction.
    std::shared_ptr<stravon::DBConnection> other = DBConn;
    if (stravon::testing::onPostgres()) {
        other = stravon::DBConnection::create();
        other->OpenConnection(DBConn->ConnectionString());
    }
    bool gone = false;
    PayRun run;
    staff::SetRunCheckpoint([&](const char* at) {
        if (gone || QByteArray(at) != "computed" || !run.rcsCalcSal ||
            run.rcsCalcSal->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() != 12)
            return;
        gone = true;
        other->Execute(QStringLiteral("DELETE FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=12"));
    });
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    staff::SetRunCheckpoint({});
    ASSERT_TRUE(gone);
    QStringList failures;
    for (const RunFailure& f : run.Failures())
        if (!f.stored) failures << QStringLiteral("%1 %2 [%3] %4").arg(f.marca).arg(f.step).arg(f.number).arg(f.text);
    EXPECT_EQ(failures, QStringList{QStringLiteral("12 UpdCalcBrut [3021] Randul lunii 05.2024 al marcii 12 lipseste din "
                                                   "pExtensii, nu s-a salvat nimic")});
    // The fixture's three and six more, less the one whose row went.
    EXPECT_EQ(run.timing().stored, int(kEmployees.size()) - 1);
    if (other != DBConn) other->CloseConnection();
}

// The same with the unit's rule plug-in, whose runs store each employee alone: on the
// server his store is sent and answered at the next employee's first command, traced
// at the release of his store's own unit, in the literal mode at once; on SQLite it
// runs at once whichever way. Employee 12's row of one of the store's tables goes
// after the month was read, while the run computes the employee before him: his store
// changes no row, his month stays as it was in the other tables, he is listed and
// shown once with the table his store missed, and the others, each computed with the
// plug-in, are stored.
TEST_F(RunStoreFailureTest, AStoreThatChangesNoRowIsAFailureWithTheRulePlugin) {
    enum class Mode { Untraced, Traced, Literal };
    struct Case {
        const char* name;
        Mode mode;
        QString table;  // where employee 12's row goes
    };
    const Case cases[] = {
        {"untraced", Mode::Untraced, QStringLiteral("pExtensii")},
        {"untraced", Mode::Untraced, QStringLiteral("pCorvalt")},
        {"traced", Mode::Traced, QStringLiteral("pExtensii")},
        {"traced", Mode::Traced, QStringLiteral("pCorvalt")},
        {"literal", Mode::Literal, QStringLiteral("pExtensii")},
    };
    // The compared columns held by `table`.
    auto columnsOf = [](const QString& table) {
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        std::vector<size_t> held;
        for (size_t i = 0; i < std::size(kColumns); ++i)
            if (cat->ColumnExists(table, QLatin1String(kColumns[i]))) held.push_back(i);
        return held;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", the row of " + c.table.toStdString());
        TearDown();
        SetUp();
        host.clear();
        const Rows before = storedRows();
        // Another program deletes it: on the server on a session of its own, committed at
        // once (a row the run holds would make it wait: the bound fails it instead); on
        // SQLite, where the run holds the write lock, within the run's transaction.
        std::shared_ptr<stravon::DBConnection> other = DBConn;
        if (stravon::testing::onPostgres()) {
            other = stravon::DBConnection::create();
            other->OpenConnection(DBConn->ConnectionString());
            other->Execute(QStringLiteral("SET lock_timeout TO '60s'"));
        }
        QTemporaryDir dir;
        if (c.mode == Mode::Traced) TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        PayRun::SetLiteralMode(c.mode == Mode::Literal);
        RecordingPlugin plugin;
        QStringList failures;
        int storedEmployees = 0;
        bool gone = false;
        {
            PayRun run;
            plugin.rows = [&run] { return run.rcsCalcSal; };
            run.setPlugin(&plugin);
            staff::SetRunCheckpoint([&](const char* at) {
                if (gone || QByteArray(at) != "computed" || !run.rcsCalcSal ||
                    run.rcsCalcSal->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() != 11)
                    return;
                gone = true;
                other->Execute(QStringLiteral("DELETE FROM ") + c.table +
                               QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=12"));
            });
            EXPECT_EQ(run.Run(), RunEnd::Finished);
            staff::SetRunCheckpoint({});
            for (const RunFailure& f : run.Failures())
                if (!f.stored)
                    failures << QStringLiteral("%1 %2 [%3] %4").arg(f.marca).arg(f.step).arg(f.number).arg(f.text);
            storedEmployees = run.timing().stored;
        }
        PayRun::SetLiteralMode(false);
        modApp::FlushExecLog();
        TraceFile.clear();
        if (other != DBConn) other->CloseConnection();
        ASSERT_TRUE(gone);
        const QString missed = QStringLiteral("12 UpdCalcBrut [3021] Randul lunii 05.2024 al marcii 12 lipseste din ") +
                               c.table + QStringLiteral(", nu s-a salvat nimic");
        EXPECT_EQ(failures, QStringList{missed});
        int shown = 0;
        for (const auto& b : host.boxes) shown += b.text.contains(QStringLiteral("Marca:12 ")) ? 1 : 0;
        EXPECT_EQ(shown, 1);
        // The fixture's three and six more, less the one whose row went.
        EXPECT_EQ(storedEmployees, int(kEmployees.size()) - 1);
        const Rows after = storedRows();
        for (int m : kEmployees) {
            EXPECT_FALSE(plugin.calls.filter(QRegularExpression(QStringLiteral("^%1:").arg(m))).isEmpty()) << m;
            if (m != 12) {
                EXPECT_NE(after.at(m), before.at(m)) << m;
            }
        }
        // His rows of the other tables as they were, his leave profile too.
        const bool corvaltGone = c.table == QLatin1String("pCorvalt");
        std::vector<size_t> unchanged = columnsOf(corvaltGone ? QStringLiteral("pExtensii") : QStringLiteral("pCorvalt"));
        unchanged.push_back(kLeaveProfile);
        for (size_t i : unchanged) {
            EXPECT_EQ(after.at(12)[qsizetype(i)], before.at(12)[qsizetype(i)]) << kColumns[i];
        }
    }
}

// A group whose commit fails (the second: 11, 12, 13; the server ends the transaction
// of a COMMIT that fails, as the rollback here does) keeps its employees' rows and
// lists them; its timing, and its line at debug level, say that it was not stored,
// and the groups before and after it are timed as stored: 3 + 3 = 6 of 9 stored.
TEST_F(RunStoreFailureTest, AGroupWhoseCommitFailedIsTimedAsNotStored) {
    const Rows before = storedRows();
    host.clear();
    int commits = 0;
    PayRun run;
    staff::SetRunCheckpoint([&](const char* at) {
        if (QByteArray(at) != "group:stored" || ++commits != 2) return;
        DBConn->RollbackTrans();
        throw corvalt::Error(3050, QStringLiteral("DBConnection::CommitTrans"), QStringLiteral("commit refuzat"));
    });
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    staff::SetRunCheckpoint({});
    QStringList failures;
    for (const RunFailure& f : run.Failures())
        failures << QStringLiteral("%1 %2 %3").arg(f.marca).arg(f.step, f.stored ? "stored" : "unstored");
    EXPECT_EQ(failures, (QStringList{"11 COMMIT unstored", "12 COMMIT unstored", "13 COMMIT unstored"}));
    EXPECT_EQ(run.timing().stored, 6);
    std::vector<std::pair<int, bool>> groups;  // employees, stored
    for (const PayRun::Timing::Group& g : run.timing().groups) groups.emplace_back(g.employees, g.stored);
    EXPECT_EQ(groups, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}, {3, true}}));
    const std::pair<int, const char*> lines[] = {
        {1, "Grupul 1: 3 salariati in "}, {2, "Grupul 2: 3 salariati nesalvati in "}, {3, "Grupul 3: 3 salariati in "}};
    for (const auto& [g, text] : lines) {
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QString::fromLatin1(text))) << g;
    }
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("ms): 3050 - commit refuzat")));
    EXPECT_FALSE(host.logged(HostServices::LogDebug, QStringLiteral("Grupul 2: 3 salariati in ")));
    const Rows after = storedRows();
    for (int m : {11, 12, 13}) EXPECT_EQ(after.at(m), before.at(m)) << m;
    for (int m : {1, 2, 3, 14, 15, 16}) EXPECT_NE(after.at(m), before.at(m)) << m;
}

}  // namespace

// The notices of the computation (here every employee's box for the maximum deduction,
// the deductions' table gone) are shown by the run once his group is answered, each
// once, in employee order, with the texts, titles and icons of the literal mode, which
// answers every statement as it runs and shows each notice at its employee's end. The
// leave profile of 1001, in the middle of the group 1000-1002, is refused: he is
// computed again, and his notices (the refused update's box and his deduction's) are
// those of the second computation. On PostgreSQL a member's notices wait for his
// group. Untraced, a member's statements are answered with his group's, at its end
// (after 1002): 1000's are shown there, before 1001 and then 1002 are computed again
// from their records (1001 refused, 1002 after him), each's at his own end, with the
// month read back at his record while he is; 1003's and 1004's with 1005's at the end of
// theirs. Traced, the members wait for their group's answers alike, their trace's records
// held with them. On SQLite the untraced run's group holds its members' notices too,
// until its statements ran; traced, each employee's at his own end.
TEST_F(RunStoreFailureTest, TheComputationsNoticesAreShownOnceEachAfterHisGroupIsAnswered) {
    struct Shown {
        QString text, title;
        int flags;
        int at;  // the employee the run was at, -1 past the last
    };
    const QString deduction = QStringLiteral("Eroare la calculul deducerii maxime");
    auto runOnce = [&](Way way, bool literal) {
        TearDown();
        SetUp();
        payrun::testing::FillBenchMonth(*DBConn, {6, 1000});
        payrun::testing::ApplyBenchConfiguration();
        GCf_Deduceri = ValueMatrix();
        refuse(QStringLiteral("pConcStat"), {1001});
        host.clear();
        std::vector<Shown> shown;
        QTemporaryDir dir;
        if (way == Way::Traced) TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        PayRun::SetLiteralMode(literal);
        {
            PayRun run;
            const auto recorded = Host().onMessageBox;
            Host().onMessageBox = [&](const QString& text, const QString& title, int flags) {
                const auto& rs = run.rcsCalcSal;
                const int at =
                    rs && !rs->Eof() ? rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() : -1;
                shown.push_back(Shown{text, title, flags, at});
                return recorded(text, title, flags);
            };
            EXPECT_EQ(run.Run(), RunEnd::Finished);
            Host().onMessageBox = recorded;
        }
        PayRun::SetLiteralMode(false);
        modApp::FlushExecLog();
        TraceFile.clear();
        return shown;
    };
    auto texts = [](const std::vector<Shown>& shown) {
        QStringList t;
        for (const Shown& s : shown) t << QStringLiteral("%1 | %2 | %3").arg(s.text, s.title).arg(s.flags);
        return t;
    };
    // The last six deduction boxes are those of 1000 to 1005; the refused update's box
    // names 1001.
    auto lastDeductions = [&](const std::vector<Shown>& shown) {
        std::vector<Shown> d;
        for (const Shown& s : shown)
            if (s.text.contains(deduction)) d.push_back(s);
        if (d.size() > 6) d.erase(d.begin(), d.end() - 6);
        return d;
    };
    const std::vector<Shown> literal = runOnce(Way::Own, true);
    const std::vector<Shown> literalOwn = lastDeductions(literal);
    ASSERT_EQ(literalOwn.size(), size_t(6));
    for (size_t k = 0; k < literalOwn.size(); ++k) EXPECT_EQ(literalOwn[k].at, 1000 + int(k)) << k;
    int refusedBoxes = 0;
    for (const Shown& s : literal) refusedBoxes += s.text.contains(QStringLiteral("Marca=1001")) ? 1 : 0;
    ASSERT_EQ(refusedBoxes, 1);

    // Groups of three: 1000-1002 and 1003-1005 after the fixture's nine. On PostgreSQL,
    // traced or not, the stores of a group's first two and then their leave profiles go
    // to the server once 1001 is stored (the fixture's slices of two), the profiles'
    // second statement waiting for the first: 1000 is answered there, at 1001, where
    // 1001's refusal has him computed again; 1002 is answered with his group at its end,
    // as the next group's three are at 1005. On SQLite the group holds its members' updates as well: at 1002
    // its statement is refused, and all three are computed again, each telling his own
    // at his row; the next group tells its three at its end, 1005.
    const std::vector<int> sliceAnswered{1001, 1001, 1002, 1005, 1005, 1005};
    const std::vector<int> groupAgain{1000, 1001, 1002, 1005, 1005, 1005};
    // Traced, nothing is held on SQLite: each tells his own at his end.
    const std::vector<int> alone{1000, 1001, 1002, 1003, 1004, 1005};
    for (const auto& [wayName, way] : {std::pair{"untraced", Way::Own}, std::pair{"traced", Way::Traced}}) {
        SCOPED_TRACE(wayName);
        const std::vector<Shown> out = runOnce(way, false);
        EXPECT_EQ(texts(out), texts(literal));
        const std::vector<Shown> own = lastDeductions(out);
        ASSERT_EQ(own.size(), size_t(6));
        const std::vector<int>& expected =
            stravon::testing::onPostgres() ? sliceAnswered
            : way == Way::Own              ? groupAgain
                                           : alone;
        for (size_t k = 0; k < own.size(); ++k) EXPECT_EQ(own[k].at, expected[k]) << 1000 + k;
    }
}

}  // namespace corvalt::payrun
