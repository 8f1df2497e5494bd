// Micro-benchmarks of DBRecordset on the engine that CORVALT_TEST_ENGINE names (SQLite
// by default; "postgres" with CORVALT_TEST_PG set): walking a large result field by
// field, and posting a large batch of edited records beside its plain alternative, one
// prepared UPDATE run for each row in one transaction.
#include <benchmark/benchmark.h>

#include <QString>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/testing/TestDatabase.h"

using namespace stravon;
using corvalt::Value;

namespace {

constexpr int kWalkRows = 100000;
constexpr int kPostRows = 10000;

const bool kOnPostgres = stravon::testing::onPostgres();

QString walkDatabase;  // the connection string of the walk's database

// A database for the whole run, with a table of `rows` rows: integer key, text,
// NUMERIC(18,4) amount and date.
std::shared_ptr<DBConnection> database(const QString& table, int rows) {
    auto conn = DBConnection::create();
    const QString cs = stravon::testing::testConnectionString();
    if (table == QLatin1String("walk")) walkDatabase = cs;
    conn->OpenConnection(cs);
    conn->Execute(QStringLiteral("CREATE TABLE %1 (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                                 "Suma NUMERIC(18,4), Data DATE)")
                      .arg(table));
    conn->Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                       "INSERT INTO %1 (Id, Nume, Suma, Data) "
                       "SELECT i, 'Angajat ' || i, i * 1.25, %3 FROM n")
            .arg(table)
            .arg(rows)
            .arg(kOnPostgres ? QStringLiteral("DATE '2024-01-01' + (i % 365)")
                             : QStringLiteral("date('2024-01-01', '+' || (i % 365) || ' days')")));
    return conn;
}

void BM_OpenAndWalk(benchmark::State& state) {
    static const auto conn = database(QStringLiteral("walk"), kWalkRows);
    for (auto _ : state) {
        auto rs = conn->Execute(QStringLiteral("SELECT Id, Nume, Suma, Data FROM walk ORDER BY Id"));
        const auto& fields = rs->Fields();
        int64_t rows = 0;
        while (!rs->Eof()) {
            benchmark::DoNotOptimize(fields->Item(QStringLiteral("Id"))->Value());
            benchmark::DoNotOptimize(fields->Item(QStringLiteral("Nume"))->Value());
            benchmark::DoNotOptimize(fields->Item(QStringLiteral("Suma"))->Value());
            benchmark::DoNotOptimize(fields->Item(QStringLiteral("Data"))->Value());
            ++rows;
            rs->MoveNext();
        }
        if (rows != kWalkRows) state.SkipWithError("not every row was read");
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}
BENCHMARK(BM_OpenAndWalk)->Unit(benchmark::kMillisecond);

// The plain alternative of the walk on SQLite: a raw sqlite3 loop over the same rows
// keeping the same values (the key, the text, the amount as Currency, the date).
void BM_WalkRawSqlite(benchmark::State& state) {
    if (kOnPostgres) {
        state.SkipWithError("SQLite only");
        return;
    }
    static const auto conn = database(QStringLiteral("walk"), kWalkRows);
    const QString marker = QStringLiteral("Data Source=");
    const QByteArray file = walkDatabase.mid(walkDatabase.indexOf(marker) + marker.size()).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    struct Row {
        int32_t id;
        QString nume;
        corvalt::Currency suma;
        corvalt::Date data;
    };
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT Id, Nume, Suma, Data FROM walk ORDER BY Id", -1, &stmt, nullptr);
        std::vector<Row> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            const auto* date = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
            rows.push_back({sqlite3_column_int(stmt, 0), QString::fromUtf8(text, sqlite3_column_bytes(stmt, 1)),
                            corvalt::Currency::fromDouble(sqlite3_column_double(stmt, 2)),
                            corvalt::Date::fromYmd(std::atoi(date), std::atoi(date + 5), std::atoi(date + 8))});
        }
        sqlite3_finalize(stmt);
        for (const Row& r : rows) {
            benchmark::DoNotOptimize(r.id);
            benchmark::DoNotOptimize(r.nume);
            benchmark::DoNotOptimize(r.suma);
            benchmark::DoNotOptimize(r.data);
        }
        if (rows.size() != size_t(kWalkRows)) state.SkipWithError("not every row was read");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}
BENCHMARK(BM_WalkRawSqlite)->Unit(benchmark::kMillisecond);

// Each round posts the batch and runs the plain alternative on the same rows, timing
// both: the benchmark's time is the post's, "ratio" the post's time over the
// alternative's.
void BM_PostEditedBatch(benchmark::State& state) {
    static const auto conn = database(QStringLiteral("post"), kPostRows);
    using Clock = std::chrono::steady_clock;
    int round = 0;
    double postSeconds = 0, preparedSeconds = 0;
    for (auto _ : state) {
        ++round;
        auto rs = conn->Execute(QStringLiteral("SELECT Id, Nume, Suma, Data FROM post ORDER BY Id"));
        rs->setCacheUpdate(true);
        const auto& suma = rs->Fields()->Item(QStringLiteral("Suma"));
        while (!rs->Eof()) {
            rs->Edit();
            suma->setValue(Value(corvalt::Currency::fromInt(round)));
            rs->Update();
            rs->MoveNext();
        }
        double post = 0;
        auto runPost = [&] {
            const auto start = Clock::now();
            rs->Post();
            post = std::chrono::duration<double>(Clock::now() - start).count();
            if (rs->UpdatePending()) state.SkipWithError("the batch did not pass");
        };

        double prepared = 0;
        auto runPrepared = [&] {
            ++round;
            const auto startPrepared = Clock::now();
            {
                DBStatement update(conn, QStringLiteral("UPDATE post SET Suma=? WHERE Id=?"));
                conn->BeginTrans();
                for (int id = 1; id <= kPostRows; ++id)
                    update.Execute({Value(corvalt::Currency::fromInt(round)), Value(id)});
                conn->CommitTrans();
            }
            prepared = std::chrono::duration<double>(Clock::now() - startPrepared).count();
        };
        // Each goes first every other round, so that neither pays alone for what the
        // server does after the other's changes.
        if (round % 4 == 1) {
            runPost();
            runPrepared();
        } else {
            runPrepared();
            runPost();
        }
        state.SetIterationTime(post);
        postSeconds += post;
        preparedSeconds += prepared;
    }
    state.SetItemsProcessed(state.iterations() * kPostRows);
    state.counters["prepared_ms"] =
        benchmark::Counter(preparedSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = preparedSeconds > 0 ? postSeconds / preparedSeconds : 0;
    state.SetLabel(kOnPostgres ? "PostgreSQL" : "SQLite");
}
BENCHMARK(BM_PostEditedBatch)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EditBatch(benchmark::State& state) {
    static const auto conn = database(QStringLiteral("edit"), kPostRows);
    auto rs = conn->Execute(QStringLiteral("SELECT Id, Nume, Suma, Data FROM edit ORDER BY Id"));
    rs->MoveLast();
    rs->setCacheUpdate(true);
    const auto& suma = rs->Fields()->Item(QStringLiteral("Suma"));
    int round = 0;
    for (auto _ : state) {
        ++round;
        rs->MoveFirst();
        while (!rs->Eof()) {
            rs->Edit();
            suma->setValue(Value(corvalt::Currency::fromInt(round)));
            rs->Update();
            rs->MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPostRows);
}
BENCHMARK(BM_EditBatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
