// A transaction that only reads (DBConnection::BeginReadTrans), on the engine the test
// run chooses: it reads the database as of its first statement to its end, while
// another session writes and commits meanwhile without waiting for it.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"

namespace stravon {

namespace {

int rowsOf(DBConnection& conn) {
    auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM moment"));
    return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : -1;
}

TEST(ReadTransaction, KeepsItsMomentWhileAnotherSessionWritesAtOnce) {
    auto reader = DBConnection::create();
    reader->OpenConnection(testing::testConnectionString());
    reader->Execute(QStringLiteral("CREATE TABLE moment (Id INTEGER NOT NULL PRIMARY KEY)"));
    reader->Execute(QStringLiteral("INSERT INTO moment (Id) VALUES (1)"));
    reader->Execute(QStringLiteral("INSERT INTO moment (Id) VALUES (2)"));
    auto writer = DBConnection::create();
    writer->OpenConnection(reader->ConnectionString());

    reader->BeginReadTrans();
    ASSERT_TRUE(reader->InTransaction());
    // The first read takes the moment: two rows.
    EXPECT_EQ(rowsOf(*reader), 2);
    // The other session's transaction begins and commits while the reading is open:
    // a write lock the reading held would keep it waiting until "database is locked".
    writer->BeginTrans();
    writer->Execute(QStringLiteral("INSERT INTO moment (Id) VALUES (3)"));
    writer->CommitTrans();
    EXPECT_EQ(rowsOf(*writer), 3);
    // Still the reading's moment, to its end; then the database as it is.
    EXPECT_EQ(rowsOf(*reader), 2);
    reader->CommitTrans();
    EXPECT_FALSE(reader->InTransaction());
    EXPECT_EQ(rowsOf(*reader), 3);
    // Ended by a rollback too, and refused inside an open transaction.
    reader->BeginReadTrans();
    EXPECT_EQ(rowsOf(*reader), 3);
    EXPECT_ANY_THROW(reader->BeginReadTrans());
    reader->RollbackTrans();
    EXPECT_FALSE(reader->InTransaction());
    writer->CloseConnection();
    reader->CloseConnection();
}

}  // namespace

}  // namespace stravon
