// The forward reading of a bound query (DBStatement::QueryForward) on the engine of
// the test run: the rows, columns and values Query gives, a chunk held at a time, the
// row count from the start, other work on the session between chunks, and what is
// left on the engine once the reading ends. Each case runs both ways a reading takes:
// its rows held in memory, and a result larger than the memory limit (lowered here to
// a few rows, so that the reading changes way part-way through its rows) read through
// what the engine keeps (a temporary table on SQLite, a cursor on the PostgreSQL server).
#include <gtest/gtest.h>

#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "data/provider/Engine.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;
using rstest::DbTest;
using stravon::DBRecordset;
using stravon::DBStatement;

constexpr int kRows = 23;

enum class Way { InMemory, ThroughTable };

class ForwardReadingTest : public DbTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (throughTable()) {
            // A row of the query held takes some hundred bytes (some fifty as the server's
            // texts): the reading crosses the limit within its first rows and starts again
            // through what the engine keeps.
            stravon::seam::SetForwardMemoryLimit(200);
        }
        exec(QStringLiteral("CREATE TABLE fwd (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                            "Suma NUMERIC(18,4), Data DATE, Nota INTEGER)"));
        DBStatement insert(conn, QStringLiteral("INSERT INTO fwd (Id, Nume, Suma, Data, Nota) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 1; i <= kRows; ++i) {
            insert.Execute({Value(i), i % 5 == 0 ? Value::null() : Value(QStringLiteral("O'Ang %1").arg(i)),
                            i % 7 == 0 ? Value::null() : Value(Currency::fromRaw(int64_t(i) * -12345)),
                            i % 4 == 0 ? Value::null() : Value(Date(Date::fromYmd(2024, 1, 1).serial() + i)),
                            Value(i % 3)});
        }
    }
    void TearDown() override {
        stravon::seam::SetLiteral(false);
        stravon::seam::SetForwardMemoryLimit(stravon::seam::kForwardMemoryLimit);
        DbTest::TearDown();
    }

    static bool throughTable() { return GetParam() == Way::ThroughTable; }
    // What kept() gives while a reading is open: a cursor on the server, a temporary
    // table on SQLite, or nothing for rows held in memory.
    static int keptWhileOpen() { return throughTable() ? 1 : 0; }

    // Rows 3 .. kRows in descending order, with two expressions among the columns.
    static QString query() {
        return QStringLiteral("SELECT Id, Nume, Suma, Data, Nota, Id * 2 AS Dublu, Nume || '!' AS Strigat "
                              "FROM fwd WHERE Id > ? ORDER BY Id DESC");
    }

    // The current record as text, the values with their kinds.
    static std::string rowText(DBRecordset& rs) {
        std::string row;
        for (const auto& f : *rs.Fields()) {
            const Value v = f->Value();
            row += std::string(Value::typeName(v.type())) + ":" + (v.isNull() ? std::string("NULL") : v.toString().toStdString()) + "|";
        }
        return row;
    }

    // Every row from the current record on, as text, the values with their kinds.
    static std::vector<std::string> walk(DBRecordset& rs, int32_t* mostHeld = nullptr) {
        std::vector<std::string> rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (mostHeld) *mostHeld = std::max(*mostHeld, rs.HeldRecCount());
            rows.push_back(rowText(rs));
        }
        return rows;
    }

    // Reads the bound statement forward inside a transaction that writes before and after:
    // on PostgreSQL the reading fails, on SQLite (a division by zero gives NULL) it holds
    // `rows`; nothing of the reading is left and the transaction commits both writes.
    void failInsideTransaction(DBStatement& statement, int rows) {
        conn->BeginTrans();
        exec(QStringLiteral("UPDATE fwd SET Nota = 7 WHERE Id = 1"));
        if (stravon::testing::onPostgres()) {
            EXPECT_THROW(statement.QueryForward(4), corvalt::Error);
        } else {
            auto rs = statement.QueryForward(4);
            ASSERT_TRUE(rs);
            EXPECT_EQ(rs->RecCount(), rows);
        }
        exec(QStringLiteral("UPDATE fwd SET Nota = 8 WHERE Id = 2"));
        conn->CommitTrans();
        EXPECT_EQ(kept(), 0);
        EXPECT_EQ(table(QStringLiteral("SELECT SUM(Nota) FROM fwd WHERE Id <= 2")), "15");  // 7 + 8
    }

    // The results an engine keeps for forward readings of this session (on PostgreSQL its
    // named cursors: the statement asking is one without a name).
    int kept() {
        const QString sql = stravon::testing::onPostgres()
                                ? QStringLiteral("SELECT COUNT(*) FROM pg_cursors WHERE name <> ''")
                                : QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table'");
        return std::stoi(table(sql));
    }
};

TEST_P(ForwardReadingTest, GivesTheRowsAndColumnsOfTheQueryAChunkAtATime) {
    DBStatement statement(conn, query());
    auto whole = statement.Query({Value(2)});
    ASSERT_TRUE(whole);
    const std::vector<std::string> expected = walk(*whole);
    ASSERT_EQ(expected.size(), size_t(kRows - 2));
    for (const int chunk : {1, 4, 21, 100}) {
        statement.BindAll({Value(2)});
        auto rs = statement.QueryForward(chunk);
        ASSERT_TRUE(rs) << chunk;
        EXPECT_TRUE(rs->ForwardReading());
        EXPECT_EQ(rs->RecCount(), kRows - 2) << chunk;
        EXPECT_EQ(rs->SQLStatement(), whole->SQLStatement());
        ASSERT_EQ(rs->Fields()->Count(), whole->Fields()->Count());
        for (int32_t i = 0; i < rs->Fields()->Count(); ++i) {
            const auto& a = rs->Fields()->Item(i);
            const auto& b = whole->Fields()->Item(i);
            EXPECT_EQ(a->Name(), b->Name()) << i;
            EXPECT_EQ(a->DataType(), b->DataType()) << a->Name().toStdString();
            EXPECT_EQ(a->Size(), b->Size()) << a->Name().toStdString();
            EXPECT_EQ(a->Precision(), b->Precision()) << a->Name().toStdString();
            EXPECT_EQ(a->BaseName(), b->BaseName()) << a->Name().toStdString();
            EXPECT_EQ(a->TableName(), b->TableName()) << a->Name().toStdString();
        }
        int32_t mostHeld = 0;
        EXPECT_EQ(walk(*rs, &mostHeld), expected) << chunk;
        EXPECT_LE(mostHeld, chunk);
        EXPECT_EQ(rs->RecCount(), kRows - 2);
        EXPECT_EQ(kept(), 0) << "the engine still holds the result once it is read";
    }
}

TEST_P(ForwardReadingTest, AnEmptyResult) {
    DBStatement statement(conn, query());
    statement.BindAll({Value(kRows)});
    auto rs = statement.QueryForward(8);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->IsEmpty());
    EXPECT_EQ(rs->RecCount(), 0);
    EXPECT_EQ(rs->Fields()->Count(), 7);
    EXPECT_EQ(kept(), 0);
}

// Between chunks the session writes the rows still to come, commits, rolls back to a
// savepoint and starts again, and another session writes the same table: the reading
// gives the rows as they were when it started, and none of that work is refused.
TEST_P(ForwardReadingTest, OtherWorkBetweenChunksLeavesTheRowsAsTheyWere) {
    DBStatement statement(conn, query());
    auto expectedRs = statement.Query({Value(0)});
    const std::vector<std::string> expected = walk(*expectedRs);

    auto other = stravon::DBConnection::create();
    other->OpenConnection(conn->ConnectionString());
    statement.BindAll({Value(0)});
    auto rs = statement.QueryForward(3);
    ASSERT_TRUE(rs);
    std::vector<std::string> seen;
    int step = 0;
    DBStatement update(conn, QStringLiteral("UPDATE fwd SET Nume = ?, Suma = Suma + 1 WHERE Id = ?"));
    // Walk by hand, working between the records.
    for (; !rs->Eof(); rs->MoveNext(), ++step) {
        seen.push_back(rowText(*rs));
        const int32_t id = rs->Fields()->Item("Id")->Value().toInt32();
        conn->BeginTrans();
        update.Execute({Value(QStringLiteral("changed")), Value(id)});      // the current row
        update.Execute({Value(QStringLiteral("changed")), Value(id - 1)});  // a row still to come
        if (step % 3 == 1) {
            stravon::DBSavepoint unit(*conn);
            update.Execute({Value(QStringLiteral("undone")), Value(id - 2)});
            unit.Rollback();
        }
        if (step % 4 == 2)
            conn->RollbackTrans();
        else
            conn->CommitTrans();
        other->Execute(QStringLiteral("UPDATE fwd SET Nota = Nota + 10 WHERE Id = %1").arg(id - 3));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(kept(), 0);
    other->CloseConnection();
}

TEST_P(ForwardReadingTest, ClosingBeforeTheEndLetsTheEngineGoOfTheResult) {
    DBStatement statement(conn, query());
    statement.BindAll({Value(0)});
    auto rs = statement.QueryForward(5);
    ASSERT_TRUE(rs);
    rs->MoveNext();
    EXPECT_EQ(kept(), keptWhileOpen());
    rs->CloseRecordset();
    EXPECT_EQ(kept(), 0);

    // Let go of without closing, inside a transaction.
    conn->BeginTrans();
    statement.BindAll({Value(0)});
    rs = statement.QueryForward(5);
    EXPECT_EQ(kept(), keptWhileOpen());
    rs.reset();
    conn->CommitTrans();
    EXPECT_EQ(kept(), 0);
}

TEST_P(ForwardReadingTest, AStatementTheEngineRefusesRaises) {
    DBStatement statement(conn, QStringLiteral("SELECT Id, 1 / (Id - Id) AS Zero FROM fwd WHERE Id > ?"));
    statement.BindAll({Value(0)});
    if (stravon::testing::onPostgres()) {
        EXPECT_THROW(statement.QueryForward(4), corvalt::Error);  // division by zero
    } else {
        auto rs = statement.QueryForward(4);  // SQLite divides by zero into NULL
        ASSERT_TRUE(rs);
        EXPECT_TRUE(rs->Fields()->Item("Zero")->Value().isNull());
    }
    EXPECT_EQ(kept(), 0);
    // The session goes on.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM fwd")), std::to_string(kRows));
}

TEST_P(ForwardReadingTest, TheLiteralModeHoldsEveryRow) {
    stravon::seam::SetLiteral(true);
    DBStatement statement(conn, query());
    statement.BindAll({Value(2)});
    auto rs = statement.QueryForward(4);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecCount(), kRows - 2);
    EXPECT_EQ(rs->HeldRecCount(), kRows - 2);
}

// The rows still to come deleted, new rows inserted and the read table emptied, inside
// a transaction begun before the reading and in units of their own that commit: the
// reading neither loses a row nor gains one, and each row has its values of the start.
TEST_P(ForwardReadingTest, RowsDeletedAndInsertedDuringTheReadingNeitherGoNorCome) {
    DBStatement statement(conn, query());
    auto expectedRs = statement.Query({Value(0)});
    const std::vector<std::string> expected = walk(*expectedRs);
    ASSERT_EQ(expected.size(), size_t(kRows));

    conn->BeginTrans();
    statement.BindAll({Value(0)});
    auto rs = statement.QueryForward(2);
    ASSERT_TRUE(rs);
    DBStatement remove(conn, QStringLiteral("DELETE FROM fwd WHERE Id = ?"));
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwd (Id, Nume, Suma, Data, Nota) VALUES (?, 'nou', 1, NULL, 0)"));
    std::vector<std::string> seen;
    for (int step = 0; !rs->Eof(); rs->MoveNext(), ++step) {
        seen.push_back(rowText(*rs));
        const int32_t id = rs->Fields()->Item("Id")->Value().toInt32();
        stravon::DBSavepoint unit(*conn);
        remove.Execute({Value(id - 1)});           // the next row to come
        insert.Execute({Value(1000 + step)});      // a row the query would give first
        if (step == 5) exec(QStringLiteral("DELETE FROM fwd"));
        unit.Release();
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(rs->RecCount(), kRows);
    conn->CommitTrans();
    // The writes were made: what is left are the rows inserted after the table was emptied.
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM fwd WHERE Id < 1000")), "0");
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM fwd")), std::to_string(kRows - 6));
    EXPECT_EQ(kept(), 0);
}

// Two readings of the same statement open at once, the first closed half-way: each
// gives its own rows, and nothing of either is left.
TEST_P(ForwardReadingTest, TwoReadingsOfOneStatementAtOnce) {
    DBStatement statement(conn, query());
    auto all = statement.Query({Value(0)});
    const std::vector<std::string> expected = walk(*all);
    statement.BindAll({Value(0)});
    auto first = statement.QueryForward(4);
    ASSERT_TRUE(first);
    for (int i = 0; i < 10; ++i) first->MoveNext();
    statement.BindAll({Value(20)});
    auto second = statement.QueryForward(4);
    ASSERT_TRUE(second);
    EXPECT_EQ(walk(*second), std::vector<std::string>(expected.begin(), expected.begin() + (kRows - 20)));
    EXPECT_EQ(walk(*first), std::vector<std::string>(expected.begin() + 10, expected.end()));
    first.reset();
    second.reset();
    EXPECT_EQ(kept(), 0);
}

// Every form a value takes while the rows are held comes back as it went in, each row
// read a chunk at a time: Null in every column; a SMALLINT (an Integer, held as a Value
// beside the rows); a BIGINT beyond 32 bits (a Double) and inside them (a Long); a
// Double of either sign; amounts of 1500.5 (15005000 units of a ten-thousandth), zero
// (the one-byte form), -0.0001 (-1 unit); dates (serials from 1899-12-30: 2020-01-01 is
// 43831, so 2020-01-15 is 43845; 1900-01-01 is 2, 31 days of January and 28 of February
// after it give 1900-03-01 = 61); texts, the empty one among them; and a Long in the last
// column, the last figure of the rows.
TEST_P(ForwardReadingTest, EveryFormOfAHeldValueComesBackAsItWent) {
    exec(QStringLiteral("CREATE TABLE forms (Id INTEGER NOT NULL PRIMARY KEY, Mic SMALLINT, Mare BIGINT, "
                        "Real DOUBLE PRECISION, Suma NUMERIC(18,4), Data DATE, Nume VARCHAR(20), Nota INTEGER)"));
    const char* const patterns[] = {
        "-32768, 4294967296, 0.5, 1500.5, '2020-01-15', 'Ţară', 7",
        "NULL, NULL, NULL, NULL, NULL, NULL, -1",
        "0, -5, -0.25, 0, '1900-03-01', '', 2147483647",
        "3, 2147483647, -1e300, -0.0001, '2020-01-01', 'Pop', -2147483648",
    };
    const std::vector<Value> expected[] = {
        {Value(int16_t(-32768)), Value(4294967296.0), Value(0.5), Value(Currency::fromRaw(15005000)),
         Value(Date(43845.0)), Value(QStringLiteral("Ţară")), Value(int32_t(7))},
        {Value::null(), Value::null(), Value::null(), Value::null(), Value::null(), Value::null(),
         Value(int32_t(-1))},
        {Value(int16_t(0)), Value(int32_t(-5)), Value(-0.25), Value(Currency::fromRaw(0)), Value(Date(61.0)),
         Value(QString()), Value(int32_t(2147483647))},
        {Value(int16_t(3)), Value(int32_t(2147483647)), Value(-1e300), Value(Currency::fromRaw(-1)),
         Value(Date(43831.0)), Value(QStringLiteral("Pop")), Value(int32_t(-2147483648))},
    };
    // Twelve rows, the patterns in turn: enough to cross the lowered memory limit.
    constexpr int kFormRows = 12;
    for (int id = 1; id <= kFormRows; ++id)
        exec(QStringLiteral("INSERT INTO forms VALUES (%1, %2)").arg(id).arg(QString::fromUtf8(patterns[(id - 1) % 4])));
    for (const int chunk : {1, 5, 100}) {
        SCOPED_TRACE(chunk);
        DBStatement statement(conn, QStringLiteral("SELECT Mic, Mare, Real, Suma, Data, Nume, Nota FROM forms "
                                                   "WHERE Id > ? ORDER BY Id"));
        statement.BindAll({Value(0)});
        auto rs = statement.QueryForward(chunk);
        ASSERT_TRUE(rs);
        int id = 1;
        for (; !rs->Eof(); rs->MoveNext(), ++id) {
            const std::vector<Value>& want = expected[(id - 1) % 4];
            ASSERT_EQ(rs->Fields()->Count(), int32_t(want.size()));
            for (int32_t c = 0; c < rs->Fields()->Count(); ++c) {
                const Value got = rs->Fields()->Item(c)->Value();
                SCOPED_TRACE("row " + std::to_string(id) + " column " + std::to_string(c));
                ASSERT_EQ(got.type(), want[size_t(c)].type());
                if (!got.isNull()) {
                    EXPECT_EQ(got, want[size_t(c)]);
                }
            }
        }
        EXPECT_EQ(id, kFormRows + 1);
    }
    // The engine's own cursor, its rows taken as values (no room of a matrix to write
    // them in): the same values, a chunk at a time.
    auto prepared = conn->engine()->prepare(QStringLiteral("SELECT Mic, Mare, Real, Suma, Data, Nume, Nota "
                                                           "FROM forms WHERE Id > ? ORDER BY Id"));
    auto cursor = prepared->executeForward({Value(0)}, 5);
    ASSERT_TRUE(cursor);
    std::vector<Value> values;
    int rows = 0;
    while (!cursor->atEnd()) {
        const int n = cursor->fetch(5, values);
        ASSERT_GT(n, 0);
        rows += n;
    }
    cursor->close();
    ASSERT_EQ(rows, kFormRows);
    ASSERT_EQ(values.size(), size_t(kFormRows) * 7);
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& want = expected[(i / 7) % 4][i % 7];
        SCOPED_TRACE("value " + std::to_string(i));
        ASSERT_EQ(values[i].type(), want.type());
        if (!want.isNull()) {
            EXPECT_EQ(values[i], want);
        }
    }
}

// A result read in several fetches: the rows of each follow the last, whatever fetch a
// reading's row count ends at. The table gets the ids kRows + 1 .. 130 besides its own;
// the query gives the ids up to the limit given, so 63, 64 and 65 rows sit about the
// first fetch's 64 rows on PostgreSQL, 130 takes a second full fetch.
TEST_P(ForwardReadingTest, ResultsOfSeveralFetchesComeWhole) {
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwd (Id, Nume, Suma, Data, Nota) VALUES (?, ?, ?, NULL, 0)"));
    for (int i = kRows + 1; i <= 130; ++i)
        insert.Execute({Value(i), Value(QStringLiteral("r%1").arg(i)), Value(Currency::fromRaw(int64_t(i) * 10000))});
    DBStatement statement(conn, QStringLiteral("SELECT Id, Nume, Suma FROM fwd WHERE Id <= ? ORDER BY Id"));
    for (const int upTo : {63, 64, 65, 130}) {
        auto whole = statement.Query({Value(upTo)});
        const std::vector<std::string> expected = walk(*whole);
        ASSERT_EQ(expected.size(), size_t(upTo));
        statement.BindAll({Value(upTo)});
        auto rs = statement.QueryForward(10);
        ASSERT_TRUE(rs) << upTo;
        EXPECT_EQ(rs->RecCount(), upTo);
        EXPECT_EQ(walk(*rs), expected) << upTo;
        EXPECT_EQ(kept(), 0) << upTo;
    }
}

// Texts about the lengths a held value is written with (one byte of length below 253,
// four above), each also repeated in the next row, after a NULL and after another value,
// and the empty text: the reading gives each as the query does.
TEST_P(ForwardReadingTest, TextsOfEveryLengthAndTheirRepeatsComeAsTheyAre) {
    exec(QStringLiteral("CREATE TABLE fwdtext (Id INTEGER NOT NULL PRIMARY KEY, T VARCHAR(2000), N INTEGER)"));
    const QString texts[] = {QString(252, QLatin1Char('a')), QString(253, QLatin1Char('b')),
                             QString(254, QLatin1Char('c')), QString(1500, QLatin1Char('d')), QString()};
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwdtext (Id, T, N) VALUES (?, ?, ?)"));
    int id = 0;
    for (const QString& t : texts) {
        const Value v = t.isNull() ? Value(QStringLiteral("")) : Value(t);
        insert.Execute({Value(++id), v, Value(7)});            // the text
        insert.Execute({Value(++id), v, Value(7)});            // again
        insert.Execute({Value(++id), Value::null(), Value(8)});  // a NULL
        insert.Execute({Value(++id), v, Value(7)});            // again after the NULL
        insert.Execute({Value(++id), Value(QStringLiteral("x")), Value(7)});
    }
    DBStatement statement(conn, QStringLiteral("SELECT Id, T, N FROM fwdtext WHERE Id > ? ORDER BY Id"));
    auto whole = statement.Query({Value(0)});
    const std::vector<std::string> expected = walk(*whole);
    ASSERT_EQ(expected.size(), size_t(id));
    statement.BindAll({Value(0)});
    auto rs = statement.QueryForward(3);
    ASSERT_TRUE(rs);
    EXPECT_EQ(walk(*rs), expected);
}

// The values of a column as they follow one another in a result: a text repeated in the
// next row, another of the same length, a text again after a NULL, the empty text, an
// earlier text again and two-byte letters; beside them an amount repeated, changed, again
// after a NULL and of the other sign. Read whole and forward three rows a fetch (row 4
// repeats row 3 across a fetch's end), each row holds its own values as they were stored.
// A text changed in one row leaves the same text of the next row as it was.
TEST_P(ForwardReadingTest, RepeatedValuesComeEachAsItWasStored) {
    exec(QStringLiteral("CREATE TABLE fwdrep (Id INTEGER NOT NULL PRIMARY KEY, T VARCHAR(10), A NUMERIC(18,4))"));
    struct Row {
        const char* text;  // null: NULL
        const char* amount;
    };
    // The amounts' raw figures are their ten-thousandths: 1.5 is 15000.
    const std::vector<Row> rows = {{"ab", "0"},       {"ab", "0"},   {"ac", "15000"}, {"ac", "15000"},
                                   {nullptr, nullptr}, {"ac", "15000"}, {"", "-15000"}, {"", "-15000"},
                                   {"ab", "0"},       {"ăb", "1"},   {"ăb", "1"}};
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwdrep (Id, T, A) VALUES (?, ?, ?)"));
    std::vector<std::string> stored;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        insert.Execute({Value(int32_t(i + 1)), r.text ? Value(QString::fromUtf8(r.text)) : Value::null(),
                        r.amount ? Value(Currency::fromRaw(std::stoll(r.amount))) : Value::null()});
        stored.push_back(std::string(r.text ? r.text : "NULL") + "|" + (r.amount ? r.amount : "NULL"));
    }
    auto values = [](DBRecordset& rs) {
        std::vector<std::string> out;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Value t = rs.Fields()->Item(QStringLiteral("T"))->Value();
            const Value a = rs.Fields()->Item(QStringLiteral("A"))->Value();
            out.push_back((t.isNull() ? std::string("NULL") : t.toString().toStdString()) + "|" +
                          (a.isNull() ? std::string("NULL") : std::to_string(a.toCurrency().raw())));
        }
        return out;
    };
    DBStatement statement(conn, QStringLiteral("SELECT Id, T, A FROM fwdrep WHERE Id > ? ORDER BY Id"));
    auto whole = statement.Query({Value(0)});
    ASSERT_TRUE(whole);
    EXPECT_EQ(values(*whole), stored);
    statement.BindAll({Value(0)});
    auto forward = statement.QueryForward(3);
    ASSERT_TRUE(forward);
    EXPECT_EQ(values(*forward), stored);

    auto rs = open(QStringLiteral("SELECT Id, T FROM fwdrep ORDER BY Id"));
    ASSERT_TRUE(rs);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("T"), QStringLiteral("zz"));
    rs->Update();
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("T"))->Value().toString(), QStringLiteral("ab"));
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("T"))->Value().toString(), QStringLiteral("zz"));
}

// A row past the first fetch that the server cannot give (a division by zero at id 100,
// the 99th or 100th row of the table as it is read, without an order that would have the
// server compute every row first) fails the reading inside a transaction: the failure
// raises, nothing of the reading is left, and the transaction goes on and commits.
TEST_P(ForwardReadingTest, AFailureInALaterFetchLeavesTheTransactionUsable) {
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwd (Id, Nume, Suma, Data, Nota) VALUES (?, 'x', 0, NULL, 0)"));
    for (int i = kRows + 1; i <= 130; ++i) insert.Execute({Value(i)});
    DBStatement statement(conn, QStringLiteral("SELECT Id, 1 / (Id - 100) AS Zero FROM fwd WHERE Id > ?"));
    statement.BindAll({Value(0)});
    failInsideTransaction(statement, 130);
}

// A reading of rows as wide as a table's can be comes in several fetches of a few rows
// each (on PostgreSQL 64, then 262144 / 1600 = 163 at a time, the next asked before the
// last is taken in: rows 64, 227, 390, 553 end a fetch). Each row keeps its place and
// values whether the result ends at the end of a fetch, past it or within the first;
// a row that fails (a division by zero at id 450, in the fourth fetch, with the fifth
// already asked for) fails the reading inside a transaction and leaves it usable.
TEST_P(ForwardReadingTest, WideRowsInManyFetches) {
    constexpr int kWidth = 1600;
    conn->BeginTrans();
    DBStatement insert(conn, QStringLiteral("INSERT INTO fwd (Id, Nume, Suma, Data, Nota) VALUES (?, NULL, 0, NULL, 0)"));
    for (int i = kRows + 1; i <= 560; ++i) insert.Execute({Value(i)});
    conn->CommitTrans();
    // Id, then Id + 1 .. Id + kWidth - 2, then a last column of its own.
    auto wide = [&](const QString& last) {
        QString sql = QStringLiteral("SELECT Id");
        for (int k = 1; k < kWidth - 1; ++k) sql += QStringLiteral(", Id + %1 AS c%1").arg(k);
        return sql + QStringLiteral(", %1 AS z FROM fwd WHERE Id <= ? ORDER BY Id").arg(last);
    };
    DBStatement statement(conn, wide(QStringLiteral("Id * 3")));
    for (const int upTo : {40, 64, 227, 228, 390, 560}) {
        statement.BindAll({Value(upTo)});
        auto rs = statement.QueryForward(100);
        ASSERT_TRUE(rs) << upTo;
        EXPECT_EQ(rs->RecCount(), upTo);
        ASSERT_EQ(rs->Fields()->Count(), kWidth);
        int id = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            ++id;
            const auto& fields = *rs->Fields();
            ASSERT_EQ(fields[0]->Value().toInt64(), id) << upTo;
            ASSERT_EQ(fields[kWidth / 2]->Value().toInt64(), id + kWidth / 2) << upTo;
            ASSERT_EQ(fields[kWidth - 1]->Value().toInt64(), id * 3) << upTo;
        }
        EXPECT_EQ(id, upTo);
        EXPECT_EQ(kept(), 0) << upTo;
    }

    DBStatement failing(conn, wide(QStringLiteral("1 / (Id - 450)")));
    failing.BindAll({Value(500)});
    failInsideTransaction(failing, 500);
}

// Each value of a reading held here comes as the same value, of the same kind, as from a
// plain query, in the first fetch and in those after it. After 64 plain rows (the first
// fetch on PostgreSQL), rows at the edges of each type: the least and the
// most of the integers, the amounts of Currency's range and just past it (served as a
// double), more decimals than four (rounded as the text is), NaN and infinities,
// numbers with groups of zero digits inside, before and after the point, texts outside
// ASCII and empty, dates before year 1 and infinite ones, times before 2000 with a
// fraction of a second; and a row of NULLs.
TEST_P(ForwardReadingTest, ValuesOfEveryTypeComeAsFromAPlainQuery) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "the server's types and forms";
    exec(QStringLiteral("CREATE TABLE fwdtypes (Id INTEGER NOT NULL PRIMARY KEY, B BOOLEAN, S SMALLINT, I INTEGER, "
                        "L BIGINT, R REAL, D DOUBLE PRECISION, N2 NUMERIC(12,2), N4 NUMERIC(18,4), "
                        "N6 NUMERIC(24,6), NU NUMERIC, T TEXT, V VARCHAR(10), C CHAR(5), DT DATE, TS TIMESTAMP)"));
    exec(QStringLiteral("INSERT INTO fwdtypes SELECT g, g % 2 = 0, g, g * 1000, g * 100000, g / 4.0, g / 3.0, "
                        "g * 1.25, g * 2.5, g / 7.0, g, 't' || g, 'v' || g, 'c', DATE '2024-01-01' + g, "
                        "TIMESTAMP '2024-01-01 08:00' + g * INTERVAL '1 minute' FROM generate_series(1, 64) g"));
    exec(QStringLiteral(
        "INSERT INTO fwdtypes VALUES "
        "(65, false, -32768, -2147483648, -9223372036854775808, -1.5e-30, -1e308, -9999999999.99, "
        "-99999999999999.9999, -123456789012345678.123456, -0.00001, 'ă ș ț î â', '', 'ab', '0044-03-15 BC', "
        "'1999-12-31 23:59:59.999999'), "
        "(66, true, 32767, 2147483647, 9223372036854775807, 'NaN', 'Infinity', 0, 0.0001, 'NaN', "
        "922337203685477.5807, repeat('x', 300), 'vvvvvvvvvv', 'abcde', 'infinity', '-infinity'), "
        "(67, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
        "(68, true, 0, 0, 0, '-Infinity', 5e-324, 0.01, 10000.0001, 0.000001, -922337203685477.5808, "
        "'x', 'y', '', '2024-02-29', '2000-01-01 00:00:00'), "
        "(69, false, 1, 1, 1, 3.4e38, 0.1, 100000000, 1.0000, 100000000.000100, 922337203685477.5808, "
        "'z', 'z', 'z', '1970-01-01', '1970-01-01 12:34:56.5'), "
        "(70, false, 2, 2, 2, 0, 0, -0.05, -1, 1.5, 1.00005, 'z', 'z', 'z', '0001-01-01', "
        "'0010-06-01 10:00:00.25 BC'), "
        "(71, false, 3, 3, 3, 1, 1, 5, 5, 5, 1.00015, 'z', 'z', 'z', '9999-12-31', '1999-12-31 23:59:59.5'), "
        "(72, false, 4, 4, 4, 2, 2, 6, 6, 6, 123456789012345678901234567890.5, 'z', 'z', 'z', "
        "'1900-03-01', '2100-02-28 23:00:00'), "
        "(73, false, 5, 5, 5, 3, 3, 7, 7, 7, 'NaN', 'z', 'z', 'z', '2000-01-01', '-infinity'), "
        "(74, false, 6, 6, 6, 4, 4, 8, 8, 8, 'Infinity', 'z', 'z', 'z', '-infinity', 'infinity'), "
        "(75, false, 7, 7, 7, 5, 5, 9, 9, 9, '-Infinity', 'z', 'z', 'z', '1999-12-31', '1999-12-31 00:00:00')"));
    DBStatement statement(conn, QStringLiteral("SELECT * FROM fwdtypes WHERE Id > ? ORDER BY Id"));
    auto whole = statement.Query({Value(0)});
    const std::vector<std::string> expected = walk(*whole);
    ASSERT_EQ(expected.size(), 75u);
    statement.BindAll({Value(0)});
    auto rs = statement.QueryForward(10);
    ASSERT_TRUE(rs);
    const std::vector<std::string> rows = walk(*rs);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Ways, ForwardReadingTest, ::testing::Values(Way::InMemory, Way::ThroughTable),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param == Way::InMemory ? std::string("InMemory")
                                                                : std::string("ThroughTable");
                         });

}  // namespace

}  // namespace stravon
