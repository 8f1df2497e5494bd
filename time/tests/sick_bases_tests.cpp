// The sick-leave bases row: the twelve months of each of its five kinds and the
// account of the last save, in the working table and in its archive twin.
#include "data/Dialect.h"
#include "time/tests/sick_support.h"

namespace {

using SickBasesSchemaTest = sicktest::SickTest;

TEST_F(SickBasesSchemaTest, TwelveMonthsOfEveryKindInBothTables) {
    for (const char* table : {"pBazeCAS", "pArhBazeCAS"}) {
        for (const char* stem : {"Z_Con", "Z_CAS", "Bz_CAS", "Z_PSan", "Bz_PSan"})
            for (int i = 1; i <= 12; ++i) {
                const QString c = QLatin1String(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), c)) << table << " " << c.toStdString();
            }
        EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), QStringLiteral("Oper"))) << table;
    }
    // A new row starts with zeros and keeps the cents of an amount.
    exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=1"));
    exec(QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca,Bz_PSan12) VALUES (1,2024,5,1,1234.56)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Z_Con01 FROM pBazeCAS WHERE Marca=1")).toDouble(), 0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Bz_PSan12 FROM pBazeCAS WHERE Marca=1")).toDouble(), 1234.56);
}

}  // namespace
