// The configuration statements' unit of work (ModSQLs::ExecuteInTransaction) inside
// and outside the caller's transaction, and the column defaults of the fixture's
// month tables as a new record takes them.
#include "staff/modUpdCfg.h"

#include "data/DBSavepoint.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::staff {

using corvalt::Value;
namespace fixture = corvalt::fixture;

namespace {

class UnitOfWorkTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        exec(QStringLiteral("CREATE TABLE uow_rows (Id INTEGER NOT NULL PRIMARY KEY)"));
    }
    static QString insert(int id) { return QStringLiteral("INSERT INTO uow_rows (Id) VALUES (%1)").arg(id); }
    static QString ids() {
        QStringList out;
        auto rs = DBConn->Execute(QStringLiteral("SELECT Id FROM uow_rows ORDER BY Id"));
        for (; rs && !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(0)->Value().toInvariantString();
        return out.join(QLatin1Char(','));
    }
};

TEST_F(UnitOfWorkTest, InsideAnOpenTransactionItIsKeptOrUndoneWithIt) {
    const struct {
        const char* name;
        bool commit;
        const char* expected;
    } cases[] = {{"caller commits", true, "1,2,3"}, {"caller rolls back", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM uow_rows"));
        DBConn->BeginTrans();
        exec(insert(1));
        QString error;
        EXPECT_TRUE(ModSQLs::ExecuteInTransaction(*DBConn, {insert(2), insert(3)}, &error))
            << error.toStdString();
        EXPECT_TRUE(DBConn->InTransaction());
        if (c.commit)
            DBConn->CommitTrans();
        else
            DBConn->RollbackTrans();
        EXPECT_EQ(ids().toStdString(), c.expected);
    }
}

// A failure undoes the statements of the call only; the caller's transaction goes on
// and commits its own work, on PostgreSQL as well.
TEST_F(UnitOfWorkTest, AFailureInsideAnOpenTransactionUndoesOnlyTheCall) {
    DBConn->BeginTrans();
    exec(insert(1));
    QString error;
    EXPECT_FALSE(ModSQLs::ExecuteInTransaction(*DBConn, {insert(2), insert(1)}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(DBConn->InTransaction());
    exec(insert(4));
    DBConn->CommitTrans();
    EXPECT_EQ(ids(), QStringLiteral("1,4"));
}

TEST_F(UnitOfWorkTest, WithoutATransactionItCommitsOrRollsBackItsOwn) {
    EXPECT_TRUE(ModSQLs::ExecuteInTransaction(*DBConn, {insert(1), insert(2)}));
    EXPECT_FALSE(ModSQLs::ExecuteInTransaction(*DBConn, {insert(3), QString()}));
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_EQ(ids(), QStringLiteral("1,2"));
}

// The month parameters' DEFAULT '' texts start a new month empty, not as the two
// characters '' of the catalogue's text.
TEST_F(UnitOfWorkTest, ANewMonthRowTakesTheTableDefaults) {
    auto rs = DBConn->Execute(QStringLiteral(
        "SELECT Cod_Unit, Anul, Luna, OrdineaAlteDed, AlteDedInNumerar, AlteDedInAvans, InRON, ZiNorm "
        "FROM pCfgLuna WHERE Cod_Unit = %1")
                                  .arg(fixture::kUnit));
    ASSERT_TRUE(rs);
    for (const char* f : {"OrdineaAlteDed", "AlteDedInNumerar", "AlteDedInAvans"}) {
        const Value d = rs->Fields()->Item(f)->DefaultValue();
        EXPECT_TRUE(d.isString()) << f;
        EXPECT_EQ(d.toText().toStdString(), "") << f;
    }
    EXPECT_EQ(rs->Fields()->Item("InRON")->DefaultValue().toInt32(), 1);
    rs->AddNew();
    rs->Fields()->Item("Cod_Unit")->setValue(Value(fixture::kUnit));
    rs->Fields()->Item("Anul")->setValue(Value(2030));
    rs->Fields()->Item("Luna")->setValue(Value(1));
    rs->Update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT OrdineaAlteDed || '|' || AlteDedInNumerar || '|' || AlteDedInAvans "
                                    "|| '|' || InRON || '|' || ZiNorm FROM pCfgLuna WHERE Anul = 2030"))
                  .toText()
                  .toStdString(),
              "|||1|0");
}

}  // namespace

}  // namespace corvalt::staff
