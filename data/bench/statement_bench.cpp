// 10,000 INSERTs of one statement, bound and prepared once against composed as text
// for each row, on the engine that CORVALT_TEST_ENGINE names (SQLite by default;
// "postgres" with CORVALT_TEST_PG set), inside one transaction per round (100 in a
// smoke run, BenchmarkRun.h).
#include <benchmark/benchmark.h>

#include <QString>

#include <libpq-fe.h>

#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"
#include "platform/widgets/testing/BenchmarkRun.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

const int kRuns = corvalt::bench::Size(10000, 100);

// Read before any benchmark runs (another one sets the variable to its engine).
const bool kOnPostgres = stravon::testing::onPostgres();

const QString kInsert = QStringLiteral("INSERT INTO runs (Id, Nume, Suma, Data) VALUES (?, ?, ?, ?)");

std::shared_ptr<DBConnection> database() {
    static const std::shared_ptr<DBConnection> conn = [] {
        auto c = DBConnection::create();
        c->OpenConnection(stravon::testing::testConnectionString());
        c->Execute(QStringLiteral(
            "CREATE TABLE runs (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), Suma NUMERIC(18,4), Data DATE)"));
        return c;
    }();
    return conn;
}

std::vector<Value> row(int i) {
    return {Value(i), Value(QStringLiteral("Angajat %1").arg(i)), Value(corvalt::Currency::fromRaw(int64_t(i) * 12345)),
            Value(corvalt::Date(corvalt::Date::fromYmd(2024, 1, 1).serial() + i % 365))};
}

// The statement as the text builders compose it.
QString composed(const std::vector<Value>& v) {
    return QStringLiteral("INSERT INTO runs (Id, Nume, Suma, Data) VALUES (%1, %2, %3, %4)")
        .arg(SqlLiteral(v[0]), SqlLiteral(v[1]), SqlLiteral(v[2]), SqlLiteral(v[3]));
}

template <class Insert>
void rounds(benchmark::State& state, Insert&& insert) {
    const auto conn = database();
    for (auto _ : state) {
        state.PauseTiming();
        conn->Execute(QStringLiteral("DELETE FROM runs"));
        state.ResumeTiming();
        conn->BeginTrans();
        for (int i = 1; i <= kRuns; ++i) insert(*conn, row(i));
        conn->CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
    state.SetLabel(kOnPostgres ? "PostgreSQL" : "SQLite");
}

void BM_Insert10000Bound(benchmark::State& state) {
    DBStatement statement(database(), kInsert);
    rounds(state, [&](DBConnection&, const std::vector<Value>& v) { statement.Execute(v); });
}
BENCHMARK(BM_Insert10000Bound)->Unit(benchmark::kMillisecond);

void BM_Insert10000Text(benchmark::State& state) {
    rounds(state, [](DBConnection& conn, const std::vector<Value>& v) { conn.Execute(composed(v)); });
}
BENCHMARK(BM_Insert10000Text)->Unit(benchmark::kMillisecond);

// The cost of statement-level atomicity on PostgreSQL: the same 10,000 INSERT texts in
// one transaction through the engine (each under a savepoint of its own, sent with it)
// and through a bare libpq session on the same database (no savepoint).
void pgRounds(benchmark::State& state, bool guarded) {
    if (!kOnPostgres) {
        corvalt::bench::NotApplicable(state, "PostgreSQL only (CORVALT_TEST_ENGINE=postgres)");
        return;
    }
    const QString cs = stravon::testing::testConnectionString();
    const QString marker = QStringLiteral("Data Source=");
    const QByteArray conninfo = cs.mid(cs.indexOf(marker) + marker.size()).toUtf8();
    auto engine = engine::openEngine(QStringLiteral("PostgreSQL"), QString::fromUtf8(conninfo), {}, {}, 0);
    engine->execute(QStringLiteral("CREATE TABLE bare (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40))"));
    PGconn* bare = PQconnectdb(conninfo.constData());
    for (auto _ : state) {
        engine->execute(QStringLiteral("DELETE FROM bare"));
        if (guarded) {
            engine->beginTransaction();
            for (int i = 1; i <= kRuns; ++i)
                engine->execute(QStringLiteral("INSERT INTO bare (Id, Nume) VALUES (%1, 'Angajat %1')").arg(i));
            engine->commit();
        } else {
            PQclear(PQexec(bare, "BEGIN"));
            for (int i = 1; i <= kRuns; ++i)
                PQclear(PQexec(bare, QStringLiteral("INSERT INTO bare (Id, Nume) VALUES (%1, 'Angajat %1')")
                                         .arg(i)
                                         .toUtf8()
                                         .constData()));
            PQclear(PQexec(bare, "COMMIT"));
        }
    }
    PQfinish(bare);
    state.SetItemsProcessed(state.iterations() * kRuns);
}

void BM_PgStatementsInTransactionGuarded(benchmark::State& state) { pgRounds(state, true); }
BENCHMARK(BM_PgStatementsInTransactionGuarded)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PgStatementsInTransactionBare(benchmark::State& state) { pgRounds(state, false); }
BENCHMARK(BM_PgStatementsInTransactionBare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace stravon
