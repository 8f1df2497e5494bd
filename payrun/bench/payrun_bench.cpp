// The payroll run over two months of 10,000 employees, headless, on the engine
// CORVALT_TEST_ENGINE names (SQLite by default; "postgres" over loopback with
// CORVALT_TEST_PG). BM_PayRunMonth and its like run the benchmark month on the shared
// fixture (May 2024, the values set by hand, the rules of the database's markers
// off), as they always have, so that their figures compare with earlier ones;
// BM_PayRunUnitMonth and its traced twin run a unit's month as a clerk's database
// holds it (payrun/testing/UnitMonth.h: January 2027, every rule on, 10,003
// employees mixed as an office's), whose values must be those the program's load
// gives for its database, or the case fails. Each gives the total time and its parts
// (the fetch, the computation, the store), the statements per employee (those run
// bound and those sent as text; in the traced run also those the trace holds), the statements prepared, the peak
// memory of the process and, on a PostgreSQL server of this machine, the processor
// time of the run's server session, with the trace off and on. Each run also gives a
// digest of the month's results, every cell of the run's tables: the traced run
// stores employee by employee, the untraced one a group at a time where the engine
// can (PostgreSQL), and a traced digest other than the untraced one fails the case;
// the literal mode (every statement sent as its text, answered as it runs) runs the
// month again, traced and untraced, and must store the same results too.
// groups_redone counts the groups whose statement failed and were stored one
// employee at a time. A smoke run (BenchmarkRun.h) has 100 employees (103 in the
// unit's month).
//
// Beside it, the floor of the run: the same reads and the same writes of the same
// employees with the engine's prepared statements and no computation. The month is
// run once first (not timed) to learn what it writes: for each employee the columns
// of pCorvalt and pExtensii whose values the run changed (and the negotiated salary,
// which the store always writes) with their new values. Then, timed: the run's query
// read to its end in the run's chunks, and for each employee in a savepoint of his
// own the leave profile's update and the two tables' updates of those columns, the
// employees committed 256 at a time, as the run commits them. run / floor says what
// the computation and the run's own handling add.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBBatchDurability.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "payrun/PayRun.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/testing/TraceCount.h"
#include "payrun/testing/UnitMonth.h"
#include "platform/widgets/testing/BenchmarkRun.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/modApp.h"

#ifndef PAYRUN_BENCH_EMPLOYEES
#define PAYRUN_BENCH_EMPLOYEES 10000
#endif

namespace corvalt::payrun {

namespace {

const int kEmployees = corvalt::bench::Size(PAYRUN_BENCH_EMPLOYEES, 100);

// The two months: the shared fixture's May 2024 with the bench's employees and its
// values set by hand (the rules of the database's markers off), and a unit's month
// as a clerk's database holds it (January 2027, every rule on, its values the
// program's load), of as many employees with the fixture's three.
enum class Month { Fixture, Unit };

// The month's database, the program's connection; false (the case skipped with why)
// when the values the unit's month runs with are not those the program's load gives.
bool prepare(benchmark::State& state, Month month = Month::Fixture) {
    DBConn.reset();
    ResetUnitConfiguration();
    ForgetLoadedConfiguration();
    TestMode = false;
    if (month == Month::Unit) {
        payrun::testing::OpenUnitMonth({kEmployees + 3, 1});
        const QStringList drift = payrun::testing::UnitMonthDrift();
        if (!drift.isEmpty()) {
            const std::string why = "the values the month runs with are not the load's: " +
                                    drift.join(QStringLiteral(", ")).toStdString();
            state.SkipWithError(why.c_str());
            DBConn.reset();
            return false;
        }
        return true;
    }
    DBConn = corvalt::fixture::CreateFixtureDatabase();
    payrun::testing::FillBenchMonth(*DBConn, {kEmployees, 1000});
    payrun::testing::ApplyBenchConfiguration();
    return true;
}

// The processor time the server's session has used so far, in ms, when the server
// runs on this machine; -1 elsewhere (SQLite, a remote server, /proc not readable).
double serverCpuMs() {
    if (qgetenv("CORVALT_TEST_ENGINE") != "postgres") return -1;
    try {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT pg_backend_pid()"));
        if (!rs || rs->Eof()) return -1;
        QFile f(QStringLiteral("/proc/%1/stat").arg(rs->Fields()->Item(0)->Value().toInt32()));
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray stat = f.readAll();
        // A process of that number on this machine that is no server's is not it.
        if (!stat.contains("(postgres)")) return -1;
        // The fields after the command's name: state is the first, utime the 12th, stime the 13th.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return -1;
        return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    } catch (...) {
        return -1;
    }
}

// One table's rows of the month, by employee: every column's value but the keys.
struct MonthRows {
    QStringList columns;
    std::map<int32_t, std::vector<corvalt::Value>> rows;
};

MonthRows monthRows(const QString& table) {
    MonthRows m;
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4 ORDER BY Marca")
                                        .arg(table)
                                        .arg(CCod_Unit)
                                        .arg(GCf_A_s)
                                        .arg(GCf_L_s));
    int marcaAt = -1;
    std::vector<int> kept;
    for (int i = 0; i < rs->Fields()->Count(); ++i) {
        const QString name = rs->Fields()->Item(i)->Name();
        if (name.compare(QLatin1String("Marca"), Qt::CaseInsensitive) == 0) marcaAt = i;
        bool key = false;
        for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"})
            if (name.compare(QLatin1String(k), Qt::CaseInsensitive) == 0) key = true;
        if (key) continue;
        kept.push_back(i);
        m.columns << name;
    }
    for (; !rs->Eof(); rs->MoveNext()) {
        std::vector<corvalt::Value> values;
        values.reserve(kept.size());
        for (const int i : kept) values.push_back(rs->Fields()->Item(i)->Value());
        m.rows[rs->Fields()->Item(marcaAt)->Value().toInt32()] = std::move(values);
    }
    return m;
}

// A digest of the month's results as the run left them, every cell of the run's
// tables; 52 bits, so that a counter holds it exactly.
double resultsDigest() {
    // Read a chunk at a time into the hash, so that the digest adds nothing to the peak
    // memory the next case reports.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* table : {"pCorvalt", "pExtensii", "pConcStat"}) {
        stravon::DBStatement read(DBConn, QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=? AND Anul=? AND Luna=? ORDER BY Marca")
                                              .arg(QLatin1String(table)));
        read.BindAll({corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s)});
        const auto rs = read.QueryForward(256);
        const int columns = rs->Fields()->Count();
        for (int i = 0; i < columns; ++i) hash.addData(rs->Fields()->Item(i)->Name().toLower().toUtf8() + ',');
        for (; !rs->Eof(); rs->MoveNext()) {
            for (int i = 0; i < columns; ++i) hash.addData('|' + rs->Fields()->Item(i)->Value().toInvariantString().toUtf8());
            hash.addData("\n");
        }
    }
    const QByteArray d = hash.result();
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | uint8_t(d[i]);
    return double(v & ((uint64_t(1) << 52) - 1));
}

void runMonth(benchmark::State& state, bool traced, bool literal = false, Month month = Month::Fixture) {
    if (!prepare(state, month)) return;
    payrun::PayRun::SetLiteralMode(literal);
    QTemporaryDir dir;
    TraceFile = traced ? dir.filePath(QStringLiteral("trace.sql")) : QString();
    // The trace of a month of thousands is longer than the file's bound: here it holds
    // the whole run, every record of it counted.
    modApp::SetTraceFileLimit(0);
    payrun::PayRun::Timing timing;
    stravon::seam::Counts sent;
    double serverMs = -1;
    for (auto _ : state) {
        payrun::PayRun run;
        const double serverBefore = serverCpuMs();
        stravon::seam::Reset();
        const payrun::RunEnd end = run.Run();
        modApp::FlushExecLog();
        sent = stravon::seam::Read();
        const double serverAfter = serverCpuMs();
        serverMs = serverBefore < 0 || serverAfter < 0 ? -1 : serverAfter - serverBefore;
        timing = run.timing();
        if (end != payrun::RunEnd::Finished || !run.Failures().empty()) {
            for (size_t i = 0; i < run.Failures().size() && i < 3; ++i) {
                const payrun::RunFailure& f = run.Failures()[i];
                fprintf(stderr, "Marca %d, etapa %d, %s: [%d] %s\n", f.marca, f.stage, qPrintable(f.step), f.number,
                        qPrintable(f.text));
            }
            state.SkipWithError("the month did not run cleanly");
        }
    }
    const double employees = double(timing.employees);
    state.counters["employees"] = employees;
    state.counters["stored"] = double(timing.stored);
    state.counters["fetch_ms"] = timing.fetchMs;
    state.counters["compute_ms"] = timing.computeMs;
    state.counters["store_ms"] = timing.storeMs;
    // A group whose statement failed is stored one employee at a time: none should be.
    state.counters["groups_redone"] = double(timing.groupsRedone);
    // On PostgreSQL, the groups' own statements (their stores at once, and the wait
    // for the answers of what their members sent), mostly outside fetch, compute and store.
    state.counters["group_stores_ms"] = timing.groupStoresMs;
    if (serverMs >= 0) state.counters["server_cpu_ms"] = serverMs;
    // The peak of the run, before the trace is read back.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    // The traced run stores employee by employee, the untraced one its groups at once
    // where the engine can, the literal mode every statement as its text: the results
    // are the same, cell by cell, as the untraced run's.
    static std::map<Month, double> untracedDigests;
    const double digest = resultsDigest();
    state.counters["results_digest"] = digest;
    if (!traced && !literal) untracedDigests[month] = digest;
    const auto untraced = untracedDigests.find(month);
    if ((traced || literal) && untraced != untracedDigests.end() && digest != untraced->second)
        state.SkipWithError(traced ? "the traced run stored other results than the untraced one"
                                   : "the literal mode stored other results than the untraced run");
    if (employees > 0) {
        state.counters["statements_per_employee"] = double(sent.executions + sent.textStatements) / employees;
        // The run's waits for the server's answers (none on SQLite, which answers in place).
        state.counters["waits_per_employee"] = double(sent.waits) / employees;
        state.counters["prepares"] = double(sent.prepares);
        // Statements written out with their values: the trace's, and none untraced.
        state.counters["composed_texts_per_employee"] = double(sent.composedTexts) / employees;
        if (traced) {
            const payrun::testing::TraceCount trace = payrun::testing::CountTrace(TraceFile);
            state.counters["traced_statements_per_employee"] = double(trace.statements) / employees;
            state.counters["trace_MB"] = double(trace.bytes) / (1024.0 * 1024.0);
        }
    }
    TraceFile.clear();
    modApp::SetTraceFileLimit(modApp::kTraceFileLimit);
    payrun::PayRun::SetLiteralMode(false);
    DBConn.reset();
}

void BM_PayRunMonth(benchmark::State& state) {
    runMonth(state, false);
}
void BM_PayRunMonthTraced(benchmark::State& state) {
    runMonth(state, true);
}
void BM_PayRunMonthLiteral(benchmark::State& state) {
    runMonth(state, false, true);
}
void BM_PayRunMonthLiteralTraced(benchmark::State& state) {
    runMonth(state, true, true);
}
void BM_PayRunUnitMonth(benchmark::State& state) {
    runMonth(state, false, false, Month::Unit);
}
void BM_PayRunUnitMonthTraced(benchmark::State& state) {
    runMonth(state, true, false, Month::Unit);
}
BENCHMARK(BM_PayRunMonth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunMonthTraced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunUnitMonth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunUnitMonthTraced)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunMonthLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PayRunMonthLiteralTraced)->Unit(benchmark::kMillisecond)->Iterations(1);

// One employee's write of one table: the columns that changed and their values.
struct Write {
    QString sql;
    std::vector<corvalt::Value> values;
};

std::map<int32_t, Write> changedWrites(const QString& table, const MonthRows& before, const MonthRows& after) {
    std::map<int32_t, Write> writes;
    for (const auto& [marca, now] : after.rows) {
        const auto was = before.rows.find(marca);
        QStringList sets;
        Write w;
        for (int c = 0; c < after.columns.size(); ++c) {
            const corvalt::Value& v = now[size_t(c)];
            const bool same = was != before.rows.end() && was->second[size_t(c)].type() == v.type() &&
                              was->second[size_t(c)] == v;
            if (same && after.columns[c].compare(QLatin1String("SalNeg"), Qt::CaseInsensitive) != 0) continue;
            sets << after.columns[c] + QStringLiteral("=?");
            w.values.push_back(v);
        }
        if (sets.isEmpty()) continue;
        w.sql = QStringLiteral("UPDATE %1 SET %2 WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?")
                    .arg(table, sets.join(QLatin1Char(',')));
        for (const corvalt::Value& k : {corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s),
                                        corvalt::Value(marca)})
            w.values.push_back(k);
        writes[marca] = std::move(w);
    }
    return writes;
}

void BM_PayRunFloor(benchmark::State& state) {
    prepare(state);
    const QStringList tables = {QStringLiteral("pCorvalt"), QStringLiteral("pExtensii")};
    std::vector<MonthRows> before;
    for (const QString& t : tables) before.push_back(monthRows(t));
    {
        payrun::PayRun run;
        if (run.Run() != payrun::RunEnd::Finished || !run.Failures().empty()) {
            state.SkipWithError("the month did not run cleanly");
            DBConn.reset();
            return;
        }
    }
    std::vector<std::map<int32_t, Write>> writes;
    for (qsizetype t = 0; t < tables.size(); ++t)
        writes.push_back(changedWrites(tables[t], before[t], monthRows(tables[t])));
    const auto coEf = monthRows(QStringLiteral("pConcStat"));
    int coEfAt = -1;
    for (int c = 0; c < coEf.columns.size(); ++c)
        if (coEf.columns[c].compare(QLatin1String("CoEf"), Qt::CaseInsensitive) == 0) coEfAt = c;
    // The statements prepared once for each set of columns, as the store keeps them.
    std::map<QString, std::unique_ptr<stravon::DBStatement>> prepared;
    auto statement = [&](const QString& sql) -> stravon::DBStatement& {
        auto& st = prepared[sql];
        if (!st) st = std::make_unique<stravon::DBStatement>(DBConn, sql);
        return *st;
    };
    const QString leave = QStringLiteral("UPDATE pConcStat SET CoEf=? WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca = ?");
    int employees = 0;
    stravon::seam::Counts sent;
    double serverMs = -1;
    for (auto _ : state) {
        employees = 0;
        const double serverBefore = serverCpuMs();
        stravon::seam::Reset();
        stravon::DBStatement query(DBConn, payrun::PayRun::QueryText());
        query.BindAll({corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s)});
        const auto rs = query.QueryForward(256);
        const int columns = rs->Fields()->Count();
        const auto marcaField = rs->Fields()->Item(QStringLiteral("Marca"));
        stravon::DBBatchDurability batch(*DBConn);
        int inGroup = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            // Every value of the record read, as the run's record copy reads it.
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(rs->Fields()->Item(c)->Value());
            const int32_t marca = marcaField->Value().toInt32();
            if (inGroup == 0) DBConn->BeginTrans();
            stravon::DBSavepoint unit(*DBConn);
            const auto ce = coEf.rows.find(marca);
            statement(leave).Execute({ce == coEf.rows.end() || coEfAt < 0 ? corvalt::Value(0.0) : ce->second[size_t(coEfAt)],
                                      corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s),
                                      corvalt::Value(marca)});
            for (const auto& table : writes) {
                const auto w = table.find(marca);
                if (w == table.end()) continue;
                stravon::DBStatement& st = statement(w->second.sql);
                st.BindAll(w->second.values);
                st.Send();
            }
            unit.Release();
            ++employees;
            if (++inGroup == 256) {
                DBConn->CommitTrans();
                inGroup = 0;
            }
        }
        if (inGroup > 0) DBConn->CommitTrans();
        rs->CloseRecordset();
        sent = stravon::seam::Read();
        const double serverAfter = serverCpuMs();
        serverMs = serverBefore < 0 || serverAfter < 0 ? -1 : serverAfter - serverBefore;
    }
    state.counters["employees"] = employees;
    if (serverMs >= 0) state.counters["server_cpu_ms"] = serverMs;
    if (employees > 0) {
        state.counters["statements_per_employee"] = double(sent.executions + sent.textStatements) / employees;
        state.counters["waits_per_employee"] = double(sent.waits) / employees;
        state.counters["prepares"] = double(sent.prepares);
    }
    prepared.clear();
    DBConn.reset();
}
BENCHMARK(BM_PayRunFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace corvalt::payrun

CORVALT_BENCHMARK_MAIN()
