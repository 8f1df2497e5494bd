// A forward reading done on a session of its own beside the connection's work
// (AsideReader, DBStatement::QueryForwardAside), on the engine of the test run: the
// rows, columns and count its own session's reading gives, the database as it was
// committed when the reading began, the connection's own session where a transaction
// of it is open, a reading closed early, a statement refused, a reader never asked.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/DBAsideRead.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;
using rstest::DbTest;

// More rows than the other session reads ahead (four fetches of 512 rows): it waits for
// the caller to take them, and a reading closed early ends while it waits.
constexpr int kRows = 3500;

// The rows above a number, in rising order, with an expression among the columns; and
// their count.
const QString kQuery =
    QStringLiteral("SELECT Id, Nume, Suma, Data, Nota, Id * 2 AS Dublu FROM aside WHERE Id > ? ORDER BY Id");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM aside WHERE Id > ?");

class AsideReadingTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE aside (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                            "Suma NUMERIC(18,4), Data DATE, Nota INTEGER)"));
        conn->BeginTrans();
        DBStatement insert(conn,
                           QStringLiteral("INSERT INTO aside (Id, Nume, Suma, Data, Nota) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 1; i <= kRows; ++i)
            insert.Execute({Value(i), i % 5 == 0 ? Value::null() : Value(QStringLiteral("O'Ang %1").arg(i)),
                            i % 7 == 0 ? Value::null() : Value(Currency::fromRaw(int64_t(i) * -12345)),
                            i % 4 == 0 ? Value::null() : Value(Date(Date::fromYmd(2024, 1, 1).serial() + i)),
                            Value(i % 3)});
        conn->CommitTrans();
    }

    std::unique_ptr<DBStatement> query(int from) {
        auto st = std::make_unique<DBStatement>(conn, kQuery);
        st->BindAll({Value(from)});
        return st;
    }

    // The columns, then every row from the current record on, as text: the values with
    // their kinds.
    static std::vector<std::string> walk(DBRecordset& rs) {
        std::vector<std::string> rows;
        std::string columns;
        for (const auto& f : *rs.Fields())
            columns += f->Name().toStdString() + ":" + std::to_string(f->DataType()) + ":" +
                       std::to_string(f->Size()) + ":" + std::to_string(f->Precision()) + ":" +
                       f->BaseName().toStdString() + "|";
        rows.push_back(columns);
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string row;
            for (const auto& f : *rs.Fields()) {
                const Value v = f->Value();
                row += std::string(Value::typeName(v.type())) + ":" +
                       (v.isNull() ? std::string("NULL") : v.toString().toStdString()) + "|";
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::string value(const QString& sql) {
        auto rs = open(sql);
        return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toString().toStdString() : std::string();
    }
};

TEST_F(AsideReadingTest, GivesTheRowsColumnsAndCountOfItsOwnSessionsReading) {
    for (const int from : {0, kRows - 3, kRows}) {
        SCOPED_TRACE(from);
        auto expected = query(from)->QueryForward(64);
        ASSERT_TRUE(expected);
        const int32_t rows = expected->RecCount();
        const std::vector<std::string> want = walk(*expected);

        // On a session of its own: the reader gives a cursor.
        AsideReader direct(conn->SiblingOpener());
        auto cursor = direct.read(kQuery, kCount, {Value(from)}, 64);
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->knownRows(), kRows - from);
        cursor->close();

        AsideReader reader(conn->SiblingOpener());
        auto rs = query(from)->QueryForwardAside(64, reader, kCount);
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->RecCount(), rows);
        EXPECT_EQ(rows, kRows - from);
        EXPECT_EQ(walk(*rs), want);

        // The count asked only once every row was walked (the server counts after
        // handing over the first rows): the same.
        AsideReader later(conn->SiblingOpener());
        auto walked = query(from)->QueryForwardAside(64, later, kCount);
        ASSERT_TRUE(walked);
        EXPECT_EQ(walk(*walked), want);
        EXPECT_EQ(walked->RecCount(), rows);
    }
}

TEST_F(AsideReadingTest, ReadsTheDatabaseAsCommittedWhenItBegan) {
    AsideReader reader(conn->SiblingOpener());
    auto rs = query(0)->QueryForwardAside(16, reader, kCount);
    ASSERT_TRUE(rs);
    // The connection's work meanwhile, committed while the later rows are still to come.
    conn->BeginTrans();
    exec(QStringLiteral("UPDATE aside SET Nota = 9 WHERE Id = %1").arg(kRows));
    exec(QStringLiteral("DELETE FROM aside WHERE Id = %1").arg(kRows - 1));
    exec(QStringLiteral("INSERT INTO aside (Id, Nume, Suma, Data, Nota) VALUES (%1, 'nou', 1, NULL, 5)").arg(kRows + 1));
    conn->CommitTrans();
    EXPECT_EQ(rs->RecCount(), kRows);
    int seen = 0;
    int last = 0;
    int lastNota = -1;
    bool sawDeleted = false;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++seen;
        last = rs->Fields()->Item(0)->Value().toInt32();
        lastNota = rs->Fields()->Item(4)->Value().toInt32();
        if (last == kRows - 1) sawDeleted = true;
    }
    EXPECT_EQ(seen, kRows);
    EXPECT_EQ(last, kRows);
    EXPECT_EQ(lastNota, kRows % 3);  // as it was: 3500 % 3 = 2, not the 9 written since
    EXPECT_TRUE(sawDeleted);
    // The connection's own work stands.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM aside")), std::to_string(kRows));  // one gone, one new
    EXPECT_EQ(value(QStringLiteral("SELECT Nota FROM aside WHERE Id = %1").arg(kRows)), "9");
}

TEST_F(AsideReadingTest, InsideATransactionTheConnectionReadsItsOwnWork) {
    AsideReader reader(conn->SiblingOpener());
    conn->BeginTrans();
    exec(QStringLiteral("INSERT INTO aside (Id, Nume, Suma, Data, Nota) VALUES (%1, 'nou', 1, NULL, 5)").arg(kRows + 1));
    auto rs = query(kRows - 1)->QueryForwardAside(16, reader, kCount);
    ASSERT_TRUE(rs);
    std::vector<int> ids;
    for (; !rs->Eof(); rs->MoveNext()) ids.push_back(rs->Fields()->Item(0)->Value().toInt32());
    EXPECT_EQ(ids, (std::vector<int>{kRows, kRows + 1}));
    conn->RollbackTrans();
}

TEST_F(AsideReadingTest, ClosedEarlyTheReadingStopsAndTheDatabaseStaysUsable) {
    {
        const int64_t fullBefore = seam::Read().readAheadFull;
        AsideReader reader(conn->SiblingOpener());
        auto rs = query(0)->QueryForwardAside(16, reader, kCount);
        ASSERT_TRUE(rs);
        for (int i = 0; i < 3; ++i) rs->MoveNext();
        EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), 4);
        // Closed while the other session waits for the rows it read ahead to be taken.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (seam::Read().readAheadFull == fullBefore && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        EXPECT_GT(seam::Read().readAheadFull, fullBefore);
        rs->CloseRecordset();
    }
    conn->BeginTrans();
    exec(QStringLiteral("UPDATE aside SET Nota = 9"));
    conn->CommitTrans();
    AsideReader reader(conn->SiblingOpener());
    auto rs = query(kRows - 2)->QueryForwardAside(16, reader, kCount);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecCount(), 2);
    EXPECT_EQ(rs->Fields()->Item(4)->Value().toInt32(), 9);
}

// A statement that fails as it runs (a division by zero on PostgreSQL; SQLite gives
// NULL for it) fails the same way read aside as read on the connection itself.
TEST_F(AsideReadingTest, AStatementThatFailsAsItRunsFailsAsOnTheConnectionItself) {
    const QString sql = QStringLiteral("SELECT Id, 10 / (Id - 700) AS Cat FROM aside WHERE Id > ? ORDER BY Id");
    auto read = [&](bool aside) {
        DBStatement st(conn, sql);
        st.BindAll({Value(0)});
        std::vector<std::string> rows;
        try {
            AsideReader reader(conn->SiblingOpener());
            auto rs = aside ? st.QueryForwardAside(16, reader, kCount) : st.QueryForward(16);
            rows = walk(*rs);
        } catch (const corvalt::Error& e) {
            rows.push_back("failed " + std::to_string(e.number()));
        }
        return rows;
    };
    const std::vector<std::string> plain = read(false);
    EXPECT_EQ(read(true), plain);
    if (stravon::testing::onPostgres()) {
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(plain.front().rfind("failed", 0), 0u);
    } else {
        EXPECT_EQ(plain.size(), size_t(kRows) + 1);
    }
    // The connection goes on.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM aside")), std::to_string(kRows));
}

// A connection that took over another's session (a module's, on the workspace's) reads
// aside on a session opened as the lender's was; let go of it, it has none to open.
TEST_F(AsideReadingTest, AConnectionOnAnothersSessionReadsAsideAsThatOneWould) {
    auto attached = stravon::DBConnection::create();
    attached->AttachDBHandle(conn);
    ASSERT_TRUE(attached->SiblingOpener());
    AsideReader reader(attached->SiblingOpener());
    DBStatement st(attached, kQuery);
    st.BindAll({Value(kRows - 2)});
    auto rs = st.QueryForwardAside(16, reader, kCount);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecCount(), 2);
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), kRows - 1);
    rs->CloseRecordset();
    attached->DetachDBHandle();
    EXPECT_FALSE(attached->SiblingOpener());
}

TEST_F(AsideReadingTest, AReaderNeverAskedEndsQuietly) {
    { AsideReader reader(conn->SiblingOpener()); }
    // Nor does a connection without another session to open (a closed one) ask for one.
    auto closed = stravon::DBConnection::create();
    EXPECT_FALSE(closed->SiblingOpener());
}

}  // namespace

}  // namespace stravon
