// Micro-benchmarks of DBRecordset on the engine that CORVALT_TEST_ENGINE names (SQLite
// by default; "postgres" with CORVALT_TEST_PG set): walking a large result field by
// field beside a raw sqlite3 loop (a raw libpq query on PostgreSQL) keeping the same
// values, and posting a large batch
// of edited records beside its plain alternative, one prepared UPDATE run for each row
// in one transaction. A smoke run (BenchmarkRun.h) walks 1,000 rows and posts 100.
#include <benchmark/benchmark.h>

#include <QString>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/testing/TestDatabase.h"
#include "platform/widgets/testing/BenchmarkRun.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

const int kWalkRows = corvalt::bench::Size(100000, 1000);
const int kPostRows = corvalt::bench::Size(10000, 100);

const bool kOnPostgres = stravon::testing::onPostgres();

QString walkDatabase;  // the connection string of the walk's database

// A database for the whole run, with a table of `rows` rows: integer key, text,
// NUMERIC(18,4) amount and date.
std::shared_ptr<DBConnection> database(const QString& table, int rows) {
    auto conn = DBConnection::create();
    const QString cs = stravon::testing::testConnectionString();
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

// The walk's table: 8 columns (two integers, two texts of 20 characters, two amounts,
// two dates).
std::shared_ptr<DBConnection> walkDatabase8(int rows) {
    auto conn = DBConnection::create();
    walkDatabase = stravon::testing::testConnectionString();
    conn->OpenConnection(walkDatabase);
    conn->Execute(QStringLiteral("CREATE TABLE walk8 (Id INTEGER NOT NULL PRIMARY KEY, Marca INTEGER, "
                                 "Nume VARCHAR(40), Prenume VARCHAR(40), Suma NUMERIC(18,4), "
                                 "Spor NUMERIC(18,4), Data DATE, Sfarsit DATE)"));
    const QString text = kOnPostgres ? QStringLiteral("'%1' || lpad(i::text, 12, '0')")
                                     : QStringLiteral("'%1' || printf('%012d', i)");
    const QString date = kOnPostgres ? QStringLiteral("DATE '%1' + (i % 365)")
                                     : QStringLiteral("date('%1', '+' || (i % 365) || ' days')");
    conn->Execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO walk8 (Id, Marca, Nume, Prenume, Suma, Spor, Data, Sfarsit) "
                       "SELECT i, i * 7, %2, %3, i * 1.25, i * 0.5, %4, %5 FROM n")
            .arg(rows)
            .arg(text.arg(QStringLiteral("Angajat ")), text.arg(QStringLiteral("Prenume ")),
                 date.arg(QStringLiteral("2024-01-01")), date.arg(QStringLiteral("2025-06-30"))));
    return conn;
}

const std::shared_ptr<DBConnection>& walkConnection() {
    static const auto conn = walkDatabase8(kWalkRows);
    return conn;
}

const QString kWalkSql = QStringLiteral("SELECT Id, Marca, Nume, Prenume, Suma, Spor, Data, Sfarsit FROM walk8 ORDER BY Id");

// Bytes the C library holds for the program.
size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The recordset's walk: open, then read every field of every row by position (the
// fields resolved once, as a caller holds them).
int64_t walkRecordset(const std::shared_ptr<DBConnection>& conn, size_t* bytesPerRow = nullptr) {
    const size_t before = bytesPerRow ? heapInUse() : 0;
    auto rs = conn->Execute(kWalkSql);
    const auto& fields = rs->Fields();
    std::vector<std::shared_ptr<DBField>> f;
    for (int i = 0; i < 8; ++i) f.push_back(fields->Item(i));
    int64_t rows = 0;
    while (!rs->Eof()) {
        for (const auto& field : f) benchmark::DoNotOptimize(field->Value());
        ++rows;
        rs->MoveNext();
    }
    if (bytesPerRow && rows > 0) *bytesPerRow = (heapInUse() - before) / size_t(rows);
    return rows;
}

// A row of the walk as the plain loops keep it.
struct Row {
    int32_t id, marca;
    QString nume, prenume;
    corvalt::Currency suma, spor;
    corvalt::Date data, sfarsit;
};

// The plain loops' rows read once more, so that nothing of them is optimised away;
// gives their count.
int64_t keep(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        benchmark::DoNotOptimize(r.id);
        benchmark::DoNotOptimize(r.marca);
        benchmark::DoNotOptimize(r.nume);
        benchmark::DoNotOptimize(r.prenume);
        benchmark::DoNotOptimize(r.suma);
        benchmark::DoNotOptimize(r.spor);
        benchmark::DoNotOptimize(r.data);
        benchmark::DoNotOptimize(r.sfarsit);
    }
    return int64_t(rows.size());
}

// The plain alternative on SQLite: a raw sqlite3 loop over the same rows keeping the same
// values (the integers, the texts, the amounts as Currency, the dates).
int64_t walkRaw(sqlite3* db) {
    auto date = [](sqlite3_stmt* stmt, int col) {
        const auto* d = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return corvalt::Date::fromYmd(std::atoi(d), std::atoi(d + 5), std::atoi(d + 8));
    };
    auto text = [](sqlite3_stmt* stmt, int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                                 sqlite3_column_bytes(stmt, col));
    };
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = kWalkSql.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    std::vector<Row> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), text(stmt, 2), text(stmt, 3),
                        corvalt::Currency::fromDouble(sqlite3_column_double(stmt, 4)),
                        corvalt::Currency::fromDouble(sqlite3_column_double(stmt, 5)), date(stmt, 6),
                        date(stmt, 7)});
    }
    sqlite3_finalize(stmt);
    return keep(rows);
}

// The plain alternative on PostgreSQL: a raw libpq query over the same rows keeping the
// same values, read from the server's texts.
int64_t walkRawPg(PGconn* conn) {
    PGresult* r = PQexec(conn, kWalkSql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        return -1;
    }
    auto date = [r](int row, int col) {
        const char* d = PQgetvalue(r, row, col);
        return corvalt::Date::fromYmd(std::atoi(d), std::atoi(d + 5), std::atoi(d + 8));
    };
    auto text = [r](int row, int col) { return QString::fromUtf8(PQgetvalue(r, row, col), PQgetlength(r, row, col)); };
    auto amount = [r](int row, int col) { return corvalt::Currency::fromDouble(std::strtod(PQgetvalue(r, row, col), nullptr)); };
    std::vector<Row> rows;
    const int n = PQntuples(r);
    for (int i = 0; i < n; ++i) {
        rows.push_back({std::atoi(PQgetvalue(r, i, 0)), std::atoi(PQgetvalue(r, i, 1)), text(i, 2), text(i, 3),
                        amount(i, 4), amount(i, 5), date(i, 6), date(i, 7)});
    }
    PQclear(r);
    return keep(rows);
}

// Each round walks the recordset and runs the raw loop over the same rows:
// the benchmark's time is the walk's, "ratio" the walk's time over the raw loop's,
// "bytes_per_row" the memory the open recordset holds for each row.
void BM_OpenAndWalk(benchmark::State& state) {
    const auto& conn = walkConnection();
    sqlite3* db = nullptr;
    PGconn* pg = nullptr;
    const QString marker = QStringLiteral("Data Source=");
    const QByteArray source = walkDatabase.mid(walkDatabase.indexOf(marker) + marker.size()).toUtf8();
    if (kOnPostgres)
        pg = PQconnectdb(source.constData());
    else
        sqlite3_open_v2(source.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    using Clock = std::chrono::steady_clock;
    double walkSeconds = 0, rawSeconds = 0;
    size_t bytesPerRow = 0;
    walkRecordset(conn, &bytesPerRow);
    int round = 0;
    for (auto _ : state) {
        auto timeWalk = [&] {
            const auto start = Clock::now();
            if (walkRecordset(conn) != kWalkRows) state.SkipWithError("not every row was read");
            const double s = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetIterationTime(s);
            walkSeconds += s;
        };
        auto timeRaw = [&] {
            const auto start = Clock::now();
            if ((db ? walkRaw(db) : walkRawPg(pg)) != kWalkRows) state.SkipWithError("not every row was read");
            rawSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        if (++round % 2) {
            timeWalk();
            timeRaw();
        } else {
            timeRaw();
            timeWalk();
        }
    }
    if (db) sqlite3_close(db);
    if (pg) PQfinish(pg);
    state.SetItemsProcessed(state.iterations() * kWalkRows);
    state.counters["bytes_per_row"] = double(bytesPerRow);
    if (rawSeconds > 0) {
        state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = walkSeconds / rawSeconds;
    }
    state.SetLabel(kOnPostgres ? "PostgreSQL" : "SQLite");
}
BENCHMARK(BM_OpenAndWalk)->Unit(benchmark::kMillisecond)->UseManualTime();

// Reading the 8 fields of one record by position, over and over: the cost of a field
// read alone.
void BM_FieldReadByPosition(benchmark::State& state) {
    auto rs = walkConnection()->Execute(kWalkSql);
    std::vector<std::shared_ptr<DBField>> f;
    for (int i = 0; i < 8; ++i) f.push_back(rs->Fields()->Item(i));
    for (auto _ : state) {
        for (const auto& field : f) benchmark::DoNotOptimize(field->Value());
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_FieldReadByPosition);

// The same walk reading each field by its name on every row.
void BM_WalkByName(benchmark::State& state) {
    const auto& conn = walkConnection();
    for (auto _ : state) {
        auto rs = conn->Execute(QStringLiteral("SELECT Id, Nume, Suma, Data FROM walk8 ORDER BY Id"));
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
BENCHMARK(BM_WalkByName)->Unit(benchmark::kMillisecond);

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

}  // namespace stravon

CORVALT_BENCHMARK_MAIN()
