// Stored procedures and functions as registered C++ routines: one call on the
// open connection, inside the caller's transaction or in one of their own.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using stravon::RoutineArgs;
namespace fixture = corvalt::fixture;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn_ = fixture::CreateEmptyDatabase();
        // The procedure below counts the parameter rows: start from none (a new database
        // carries its standard rows).
        conn_->Execute(QStringLiteral("DELETE FROM resParam"));
        // Inserts a parameter row named by the first argument; a second argument "fail"
        // makes it fail after the insert; the new row count comes back in the third.
        stravon::RoutineRegistry::instance().AddProcedure(
            QStringLiteral("SP_Proba"), [](stravon::DBConnection& conn, RoutineArgs& args) {
                conn.Execute(QStringLiteral("INSERT INTO resParam (ResID) VALUES ('") + args.at(0).toText() +
                             QStringLiteral("')"));
                if (args.size() > 1 && args[1].toText() == QLatin1String("fail"))
                    throw corvalt::Error(1234, QStringLiteral("SP_Proba"), QStringLiteral("esuat"));
                if (args.size() > 2)
                    args[2] = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM resParam"))
                                  ->Fields()
                                  ->Item(0)
                                  ->Value();
                return conn.Execute(QStringLiteral("SELECT ResID FROM resParam ORDER BY ID"));
            });
    }
    void TearDown() override {
        stravon::RoutineRegistry::instance().Remove(QStringLiteral("SP_Proba"));
        conn_.reset();
    }

    int rows() {
        return conn_->Execute(QStringLiteral("SELECT COUNT(*) FROM resParam"))
            ->Fields()
            ->Item(0)
            ->Value()
            .toInt32();
    }

    std::shared_ptr<stravon::DBConnection> conn_;
};

TEST_F(RoutineTest, ReturnsRowsAndOutputArguments) {
    RoutineArgs args = {Value("Proba.A"), Value(""), Value()};
    auto rs = stravon::CallProcedure(conn_, QStringLiteral("sp_proba"), args);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields()->Item("ResID")->Value().toText(), QStringLiteral("Proba.A"));
    EXPECT_EQ(args[2].toInt32(), 1);
}

TEST_F(RoutineTest, RunsInsideTheCallersTransaction) {
    conn_->BeginTrans();
    RoutineArgs args = {Value("Proba.B")};
    stravon::CallProcedure(conn_, QStringLiteral("SP_Proba"), args);
    EXPECT_EQ(rows(), 1);
    conn_->RollbackTrans();
    EXPECT_EQ(rows(), 0);
}

TEST_F(RoutineTest, FailureWithoutCallerTransactionLeavesNothingAndKeepsTheError) {
    RoutineArgs args = {Value("Proba.C"), Value("fail")};
    try {
        stravon::CallProcedure(conn_, QStringLiteral("SP_Proba"), args);
        FAIL() << "the failing procedure did not raise";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 1234);
    }
    EXPECT_EQ(rows(), 0);
    // The connection is usable again, outside any transaction.
    RoutineArgs ok = {Value("Proba.D")};
    stravon::CallProcedure(conn_, QStringLiteral("SP_Proba"), ok);
    EXPECT_EQ(rows(), 1);
}

TEST_F(RoutineTest, UnknownRoutineOrClosedConnectionRaise) {
    EXPECT_THROW(stravon::CallProcedure(conn_, QStringLiteral("SP_Lipsa")), corvalt::Error);
    auto closed = stravon::DBConnection::create();
    EXPECT_THROW(stravon::CallProcedure(closed, QStringLiteral("SP_Proba")), corvalt::Error);
}

TEST_F(RoutineTest, FunctionsAreOursFirstThenTheDatabases) {
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("F_Dublu"),
        [](stravon::DBConnection&, const RoutineArgs& args) { return Value(args.at(0).toInt32() * 2); });
    EXPECT_EQ(stravon::CallFunction(conn_, QStringLiteral("f_dublu"), {Value(int32_t(21))}).toInt32(), 42);
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("F_Dublu"));

    // The database's own functions, with arguments written as literals.
    EXPECT_EQ(stravon::CallFunction(conn_, QStringLiteral("abs"), {Value(int32_t(-3))}).toInt32(), 3);
    EXPECT_EQ(stravon::CallFunction(conn_, QStringLiteral("upper"), {Value("o'neil")}).toText(),
              QStringLiteral("O'NEIL"));
    EXPECT_THROW(stravon::CallFunction(conn_, QStringLiteral("abs(1); DROP TABLE resParam; --"), {}),
                 corvalt::Error);
}

}  // namespace

}  // namespace corvalt::schema
