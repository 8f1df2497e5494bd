// The payroll run in child processes (this program again, on the same database),
// killed with SIGKILL at a named point of its way: inside a store, between the two
// tables' statements; between an employee's computation and his store; between a
// group's stores and its commit, and just after it; while a member of a group is
// computed again after a refused statement of his; and in a traced run. After each,
// every employee is either as he was before the run or wholly computed, his rows of
// every table as an uninterrupted run leaves them, the database is whole, and a run
// after it stores what an uninterrupted run stores.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/testing/TestDatabase.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunModesSupport.h"
#include "payrun/tests/RunTestSupport.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

using payrun::PayRun;
using payrun::RunEnd;
using runmodes::DatabaseRows;

namespace {

// "run" (the whole run), or "<point>,<from>,<traced>": the child kills itself at the
// first passage of the point while the run is at an employee numbered `from` or more,
// traced when the last field is 1.
const char* const kModeVar = "CORVALT_TEST_RUN_KILL";
const char* const kDatabaseVar = "CORVALT_TEST_RUN_KILL_DATABASE";
// How long the parent waits for a child to end, and for the server to see it gone.
constexpr int kChildWaitMs = 240000;

// The fixture's employees and twelve of the benchmark month (1000-1011), three a group:
// the fixture's come first, then 1000-1002, 1003-1005 and so on.
constexpr int kBenchEmployees = 12;
constexpr int kGroup = 3;

class RunKillTest : public RunTest {
protected:
    // What the child needs as much as the parent: the month's configuration and the
    // groups of three, which the run keeps in memory.
    void SetUp() override {
        RunTest::SetUp();
        payrun::testing::ApplyBenchConfiguration();
        useProgramDeductionSteps();
        PayRun::SetGroupEmployees(kGroup);
        // Time stands still: a group ends only when it is full.
        PayRun::SetRepaintClock([] { return int64_t(1'000'000); });
    }
    void TearDown() override {
        staff::SetRunCheckpoint({});
        PayRun::SetGroupEmployees(0);
        PayRun::SetRepaintClock(nullptr);
        modApp::FlushExecLog();
        TraceFile.clear();
        RunTest::TearDown();
    }
};

// The child's side: skipped unless the parent started it. It runs the month on the
// parent's database and prints how the run ended; killed, it prints nothing.
class RunKillChild : public RunKillTest {};

TEST_F(RunKillChild, RunsThePayrollUntilItsPoint) {
    const QString mode = qEnvironmentVariable(kModeVar);
    if (mode.isEmpty()) GTEST_SKIP() << "run by RunKillTest only";
    // The database the set-up made goes at once: a child killed leaves none behind.
    const QString own = stravon::testing::onPostgres()
                            ? scalar(QStringLiteral("SELECT current_database()")).toText()
                            : QString();
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kDatabaseVar));
    if (!own.isEmpty()) exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(own));
    corvalt::schema::PrepareDatabase(*DBConn);
    const QStringList point = mode == QLatin1String("run") ? QStringList() : mode.split(QLatin1Char(','));
    ASSERT_TRUE(point.isEmpty() || point.size() == 3) << mode.toStdString();
    QTemporaryDir dir;
    if (!point.isEmpty() && point[2] == QLatin1String("1"))
        TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    PayRun run;
    if (!point.isEmpty())
        staff::SetRunCheckpoint([&](const char* at) {
            if (point[0] != QLatin1String(at)) return;
            const auto& rs = run.rcsCalcSal;
            if (rs && !rs->Eof() &&
                rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() >= point[1].toInt())
                ::kill(::getpid(), SIGKILL);
        });
    const RunEnd end = run.Run();
    std::printf("RESULT %s stored %d\n", end == RunEnd::Finished ? "finished" : "not finished",
                run.timing().stored);
    for (const payrun::RunFailure& f : run.Failures())
        std::printf("FAILURE %d %s\n", f.marca, qPrintable(f.step));
    std::fflush(stdout);
    if (!point.isEmpty()) ADD_FAILURE() << "the run went past " << mode.toStdString();
}

// An employee's rows of every table that has the employee's number, by table.
using EmployeeRows = std::map<QString, std::map<QString, QStringList>>;

// A reading of the database split in the rows of each of the run's employees and the
// others (those of the tables without an employee's number, and of the employees
// outside the run).
struct Split {
    std::map<int, EmployeeRows> employees;
    DatabaseRows others;
};

Split split(const DatabaseRows& db, const QList<int>& employees) {
    Split out;
    for (int m : employees) out.employees[m];
    out.others = db;
    for (auto& [table, t] : out.others) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < t.columns.size(); ++i)
            if (t.columns[i].compare(QLatin1String("Marca"), Qt::CaseInsensitive) == 0) at = i;
        if (at < 0) continue;
        for (auto it = t.rows.begin(); it != t.rows.end();) {
            const auto own = out.employees.find(it->second[at].toInt());
            if (own == out.employees.end()) {
                ++it;
                continue;
            }
            own->second[table].insert(*it);
            it = t.rows.erase(it);
        }
    }
    return out;
}

// The first difference between two employees' rows of readings split as `shape`, for
// a failure's message.
std::string firstDifference(const EmployeeRows& a, const EmployeeRows& b, const Split& shape,
                            const char* nameA, const char* nameB) {
    DatabaseRows x, y;
    for (const auto& [table, rows] : a) x[table] = {shape.others.at(table).columns, {}, rows};
    for (const auto& [table, rows] : b) y[table] = {shape.others.at(table).columns, {}, rows};
    return runmodes::FirstDifference(x, y, QLatin1String(nameA), QLatin1String(nameB)).toStdString();
}

// This program again, as a child running the month on a database of the parent. The
// children of a test share the templates their set-ups copy: those of the test pass, or
// a folder of the test's own, whose server templates go when the test ends.
class Children {
public:
    Children() {
        if (!qEnvironmentVariableIsEmpty("CORVALT_TEST_TEMPLATES")) return;
        own_.emplace();
        folder_ = own_->path();
    }
    ~Children() {
        for (const auto& p : running_)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(kChildWaitMs);
            }
        if (!own_ || !stravon::testing::onPostgres() || !DBConn) return;
        for (const QString& record : QDir(folder_).entryList({QStringLiteral("*.pg")}, QDir::Files)) {
            QFile f(QDir(folder_).filePath(record));
            if (f.open(QIODevice::ReadOnly))
                DBConn->Execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                    .arg(QString::fromLatin1(f.readAll().trimmed())));
        }
    }
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;

    // Starts a child on `database` in `mode`; they run side by side.
    QProcess& start(stravon::DBConnection& database, const QString& mode) {
        QProcess* child = running_.emplace_back(std::make_unique<QProcess>()).get();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kModeVar), mode);
        // The child runs its one test whole, not the share of the suite this process runs.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        env.insert(QLatin1String(kDatabaseVar), database.ConnectionString());
        if (own_) env.insert(QStringLiteral("CORVALT_TEST_TEMPLATES"), folder_);
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=RunKillChild.RunsThePayrollUntilItsPoint")});
        return *child;
    }
    // What the child printed once it ended as `expected` says (0 from a child that ran to
    // its end).
    static QString end(QProcess& child, QProcess::ExitStatus expected) {
        const bool ended = child.waitForFinished(kChildWaitMs);
        const QString out = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(ended) << out.toStdString();
        EXPECT_EQ(child.exitStatus(), expected) << out.toStdString();
        if (expected == QProcess::NormalExit) {
            EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        }
        return out;
    }

private:
    std::optional<QTemporaryDir> own_;
    QString folder_;
    std::vector<std::unique_ptr<QProcess>> running_;
};

class RunKillParent : public RunKillTest {
protected:
    // A new database holding the month of the cases, the leave profile of `refused` (0:
    // none) refused: the fixture as RunTest's set-up leaves it (days of 8 hours) and the
    // benchmark month's employees, copied from a template made once.
    static std::shared_ptr<stravon::DBConnection> caseMonth(int refused) {
        const QString cs = stravon::testing::testConnectionStringFromTemplate(
            corvalt::fixture::TemplateKey(QStringLiteral("payrun-kill-%1").arg(kBenchEmployees)),
            [](const QString& source) {
                auto conn = stravon::DBConnection::create();
                conn->OpenConnection(source);
                corvalt::schema::PrepareDatabase(*conn);
                for (const char* table : {"pCorvalt", "pArhCorvalt"})
                    corvalt::fixture::Exec(
                        *conn, QStringLiteral("UPDATE %1 SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1")
                                   .arg(QLatin1String(table)));
                payrun::testing::FillBenchMonth(*conn, {kBenchEmployees, 1000});
                conn->CloseConnection();
            },
            corvalt::fixture::TemplateKey(QStringLiteral("fixture")));
        DBConn = stravon::DBConnection::create();
        DBConn->OpenConnection(cs);
        corvalt::schema::PrepareDatabase(*DBConn);
        if (refused) refuseUpdates("pConcStat", refused);
        return DBConn;
    }

    // The sessions of this database other than this process's own.
    static int otherSessions() {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                           "current_database() AND pid <> pg_backend_pid()"));
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : -1;
    }

    // The database whole after a child was killed on it: on the server, once the server
    // has seen the child's session end (its transaction then rolled back), no session
    // is left; SQLite's own check finds nothing wrong (what the child wrote to the
    // write-ahead log after its last commit is never read).
    static void expectWhole() {
        if (stravon::testing::onPostgres()) {
            EXPECT_TRUE(QTest::qWaitFor([] { return otherSessions() == 0; }, kChildWaitMs))
                << otherSessions() << " sessions left";
            return;
        }
        QStringList found;
        for (auto rs = DBConn->Execute(QStringLiteral("PRAGMA integrity_check")); rs && !rs->Eof();
             rs->MoveNext())
            found << rs->Fields()->Item(0)->Value().toText();
        EXPECT_EQ(found, QStringList{QStringLiteral("ok")});
    }
};

// The groups are 1-3 (the fixture's), 1000-1002, 1003-1005, ... Each point is passed in
// the third group (1003-1005): the run is killed there, with two groups committed (six
// employees), or three when killed just after the third's commit. On PostgreSQL a
// group's stores run together before its commit (one statement a table), on SQLite
// each employee's as he is done: the point inside a store is met at the group's end on
// the server, at 1004's store on SQLite. Computed again: the leave profile of 1004 is
// refused, which the server answers with the group's stores; 1004 and 1005 are then
// computed again one by one (SQLite refuses it at once, and computes nobody again), the
// run killed once 1005 is computed again, before his store.
//
// The benchmark month has debts: union dues, deductible, and a debt that is not. A run
// computed again over the month it stored gives it again to the leu (the dues are
// the month's instalments, not what the previous run paid), so the run after the kill
// stores what one uninterrupted run stores, for every employee.
TEST_F(RunKillParent, ARunKilledAtAnyPointKeepsEveryEmployeeWholeAndRunsAgainToTheSameRows) {
    struct Case {
        const char* name;
        const char* point;
        int from;  // killed at the point's first passage from this employee on
        bool traced;
        int refused;     // his leave profile refused, 0 none
        int groupsKept;  // committed before the kill
        bool serverOnly;
    };
    const Case cases[] = {
        {"inside a store, between its two tables", "store:tables", 1004, false, 0, 2, false},
        {"between an employee's computation and his store", "computed", 1004, false, 0, 2, false},
        {"between a group's stores and its commit", "group:stored", 1003, false, 0, 2, false},
        {"just after a group's commit", "group:committed", 1003, false, 0, 3, false},
        {"while a member after a refused one is computed again", "redo:computed", 1005, false, 1004, 2, true},
        {"traced, inside a store, between its two tables", "store:tables", 1004, true, 0, 2, false},
        {"traced, between an employee's computation and his store", "computed", 1004, true, 0, 2, false},
        {"traced, between a group's stores and its commit", "group:stored", 1003, true, 0, 2, false},
    };
    std::vector<const Case*> run;
    for (const Case& c : cases)
        if (!c.serverOnly || stravon::testing::onPostgres()) run.push_back(&c);

    // The month uninterrupted, once and twice, for each refused leave profile of the
    // cases; and each case's month killed at its point. The children run side by side.
    struct Month {
        std::shared_ptr<stravon::DBConnection> conn;
        Split before, once, twice;
        QProcess* child = nullptr;
    };
    // The fixture's employees of the run (1, 2 and 3), then the benchmark month's.
    QList<int> employees = runEmployees();
    ASSERT_EQ(employees, (QList<int>{1, 2, 3}));
    for (int m = 1000; m < 1000 + kBenchEmployees; ++m) employees << m;
    // `found`, employee by employee: those of the groups the killed run committed as
    // `kept` holds them, the others as `rest` does; the rows of no employee of the run as
    // `rest` holds them.
    struct Expected {
        const Split* rows;
        const char* name;
    };
    const auto expectMonth = [&employees](const Case& c, const Split& found, const char* foundName,
                                          const Expected& kept, const Expected& rest) {
        for (int e = 0; e < employees.size(); ++e) {
            const int marca = employees[e];
            const Expected& x = e < c.groupsKept * kGroup ? kept : rest;
            const EmployeeRows& expected = x.rows->employees.at(marca);
            const EmployeeRows& own = found.employees.at(marca);
            EXPECT_EQ(own, expected) << marca << " " << x.name << ": "
                                     << firstDifference(own, expected, found, foundName, x.name);
        }
        const QString others = runmodes::FirstDifference(found.others, rest.rows->others,
                                                         QLatin1String(foundName), QLatin1String(rest.name));
        EXPECT_TRUE(others.isEmpty()) << others.toStdString();
    };
    Children children;
    std::map<int, Month> references;
    std::vector<Month> killed(run.size());
    for (size_t k = 0; k < run.size(); ++k) {
        const Case& c = *run[k];
        if (!references.count(c.refused)) {
            Month& r = references[c.refused];
            r.conn = caseMonth(c.refused);
            r.before = split(runmodes::ReadAll(*r.conn), employees);
            r.child = &children.start(*r.conn, QStringLiteral("run"));
        }
        Month& m = killed[k];
        // A copy of the same month as the reference's.
        m.conn = caseMonth(c.refused);
        m.child = &children.start(
            *m.conn,
            QStringLiteral("%1,%2,%3").arg(QLatin1String(c.point)).arg(c.from).arg(c.traced ? 1 : 0));
    }
    for (auto& [refused, r] : references) {
        SCOPED_TRACE(refused);
        DBConn = r.conn;
        const QString told = Children::end(*r.child, QProcess::NormalExit);
        ASSERT_TRUE(told.contains(QStringLiteral("RESULT finished stored %1\n").arg(employees.size())))
            << told.toStdString();
        if (refused) {
            ASSERT_TRUE(told.contains(QStringLiteral("FAILURE %1 UpdConcEf_12\n").arg(refused)))
                << told.toStdString();
        }
        r.once = split(runmodes::ReadAll(*r.conn), employees);
        // Every employee's month is computed and stored; the refused one's leave profile
        // kept.
        for (int m : employees)
            ASSERT_NE(r.once.employees.at(m), r.before.employees.at(m)) << m << " must be computed";
        r.child = &children.start(*r.conn, QStringLiteral("run"));
    }

    // Each case with its month and the reference's, on its database.
    const auto eachCase = [&](const std::function<void(const Case&, Month&, const Month&)>& body) {
        for (size_t k = 0; k < run.size(); ++k) {
            SCOPED_TRACE(run[k]->name);
            DBConn = killed[k].conn;
            body(*run[k], killed[k], references.at(run[k]->refused));
        }
    };
    eachCase([&](const Case& c, Month& m, const Month& ref) {
        Children::end(*m.child, QProcess::CrashExit);
        expectWhole();
        // The groups committed hold their employees' whole months, the others none of it.
        expectMonth(c, split(runmodes::ReadAll(*m.conn), employees), "after the kill",
                    {&ref.once, "computed"}, {&ref.before, "as before"});
        m.child = &children.start(*m.conn, QStringLiteral("run"));
    });

    // The month run twice is the month run once, every cell of every table.
    for (auto& [refused, r] : references) {
        SCOPED_TRACE(refused);
        DBConn = r.conn;
        Children::end(*r.child, QProcess::NormalExit);
        r.twice = split(runmodes::ReadAll(*r.conn), employees);
        for (int m : employees)
            EXPECT_EQ(r.twice.employees.at(m), r.once.employees.at(m))
                << m << ": " << firstDifference(r.twice.employees.at(m), r.once.employees.at(m), r.once, "run twice",
                                                "run once");
        const QString others =
            runmodes::FirstDifference(r.twice.others, r.once.others, QLatin1String("run twice"), QLatin1String("run once"));
        EXPECT_TRUE(others.isEmpty()) << others.toStdString();
    }
    // Run again, each employee's month is an uninterrupted run's.
    eachCase([&](const Case& c, Month& m, const Month& ref) {
        const QString told = Children::end(*m.child, QProcess::NormalExit);
        EXPECT_TRUE(told.contains(QStringLiteral("RESULT finished stored %1\n").arg(employees.size())))
            << told.toStdString();
        expectMonth(c, split(runmodes::ReadAll(*m.conn), employees), "run again", {&ref.once, "run once"},
                    {&ref.once, "run once"});
    });
}

}  // namespace

}  // namespace corvalt::payrun
