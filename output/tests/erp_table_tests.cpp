// The outside ERP's table of units of measure as the connection reaches it: an
// attached database file on SQLite, a schema on PostgreSQL; nothing when the
// setting, the file, the schema or the table is missing.
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "output/tests/output_support.h"

namespace corvalt::output::outputtest {
namespace {

using stravon::Dialect::OutsideErpTable;

// Asks for the name under which the units table can be queried, then selects through that name, so
// both its spelling and its use in a FROM clause are tested. The engine decides which half of the
// first test runs. The helper files live in a temporary directory that disappears with the fixture
// object, so each test builds its own.
class ErpTableTest : public OutputTest {
protected:
    // An ERP database file, with its table of units when asked.
    QString erpFile(bool withUnits) {
        // The two variants have different file names, so one never stands in for the other. A
        // second call with the same argument returns the same path without rewriting the file,
        // which the "attached once" check relies on.
        const QString path = dir.filePath(withUnits ? QStringLiteral("erp.db") : QStringLiteral("gol.db"));
        if (!QFileInfo::exists(path)) WriteErpFile(path, withUnits);
        return path;
    }
    QStringList units(const QString& name) {
        // The name goes into the query unquoted because it already carries its quotes and its
        // schema prefix.
        return rows(QStringLiteral("SELECT Denumire FROM ") + name + QStringLiteral(" ORDER BY Denumire"));
    }
    QTemporaryDir dir;
};

TEST_F(ErpTableTest, TheUnitsTableIsReachedThroughTheSetting) {
    const QStringList expected{QStringLiteral("buc"), QStringLiteral("kg"), QStringLiteral("necunoscut")};
    if (stravon::testing::onPostgres()) {
        // Has to run before the schema is created, as it covers the missing-schema case.
        EXPECT_EQ(OutsideErpTable(*DBConn, QStringLiteral("erp"), QStringLiteral("UM")), QString());
        exec(QStringLiteral("CREATE SCHEMA erp"));
        exec(QStringLiteral("CREATE TABLE erp.um (Denumire TEXT)"));
        exec(QStringLiteral("INSERT INTO erp.um (Denumire) VALUES ('buc'), ('kg'), ('necunoscut')"));
        // PostgreSQL folds the unquoted names above to lower case. Asking for ERP and UM must
        // therefore return the stored spelling, "erp"."um", since quoted upper-case names would
        // not match.
        const QString name = OutsideErpTable(*DBConn, QStringLiteral("ERP"), QStringLiteral("UM"));
        EXPECT_EQ(name, QStringLiteral("\"erp\".\"um\""));
        EXPECT_EQ(units(name), expected);
        EXPECT_EQ(OutsideErpTable(*DBConn, QStringLiteral("erp"), QStringLiteral("Lipsa")), QString());
        exec(QStringLiteral("DROP SCHEMA erp CASCADE"));
    } else {
        const QString missing = dir.filePath(QStringLiteral("lipsa.db"));
        EXPECT_EQ(OutsideErpTable(*DBConn, missing, QStringLiteral("UM")), QString());
        // SQLite can create an empty database when it opens an unknown path, so the lookup must
        // leave no file behind.
        EXPECT_FALSE(QFileInfo::exists(missing)) << "a missing file is not created";
        const QString name = OutsideErpTable(*DBConn, erpFile(true), QStringLiteral("um"));
        EXPECT_EQ(name, QStringLiteral("ERP.\"UM\""));
        EXPECT_EQ(units(name), expected);
        EXPECT_EQ(OutsideErpTable(*DBConn, erpFile(true), QStringLiteral("UM")), name) << "attached once";
        EXPECT_EQ(OutsideErpTable(*DBConn, erpFile(true), QStringLiteral("Lipsa")), QString());
    }
    EXPECT_EQ(OutsideErpTable(*DBConn, QStringLiteral("  "), QStringLiteral("UM")), QString());
}

TEST_F(ErpTableTest, AnErpDatabaseWithoutTheTableGivesNoName) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "the schema case is in the test above";
    EXPECT_EQ(OutsideErpTable(*DBConn, erpFile(false), QStringLiteral("UM")), QString());
}

}  // namespace
}  // namespace corvalt::output::outputtest
