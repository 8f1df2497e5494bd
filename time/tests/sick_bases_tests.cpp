// The sick-leave bases row: the twelve months of each of its five kinds and the
// account of the last save, in the working table and in its archive twin.
#include "data/Dialect.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

using SickBasesSchemaTest = sicktest::SickTest;

// Each column name is built from a stem and a month, so a missing column is reported by table and
// name. That makes 2 tables x 5 stems x 12 months = 120 checks, plus Oper once per table.
TEST_F(SickBasesSchemaTest, TwelveMonthsOfEveryKindInBothTables) {
    for (const char* table : {"pBazeCAS", "pArhBazeCAS"}) {
        for (const char* stem : {"Z_Con", "Z_CAS", "Bz_CAS", "Z_PSan", "Bz_PSan"})
            for (int i = 1; i <= 12; ++i) {
                // The month is padded to two digits: Bz_CAS and 3 give Bz_CAS03. Unpadded, months
                // 1 to 9 would ask for names such as Bz_CAS3.
                const QString c = QLatin1String(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), c)) << table << " " << c.toStdString();
            }
        EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), QStringLiteral("Oper"))) << table;
    }
    // A new row starts with zeros and keeps the cents of an amount.
    exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=1"));
    // Only one month column is given a value, so the Z_Con01 read below comes from the table's own
    // default.
    exec(QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca,Bz_PSan12) VALUES (1,2024,5,1,1234.56)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Z_Con01 FROM pBazeCAS WHERE Marca=1")).toDouble(), 0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Bz_PSan12 FROM pBazeCAS WHERE Marca=1")).toDouble(), 1234.56);
}

}  // namespace

}  // namespace corvalt::time

#include "time/sickleave/frmC_BzCAS.h"

namespace corvalt::time {

namespace {

// The rows sit on both sides of two changes. For type 0, the amount column moves to Bz_PSan in
// December 2006 and the days column to Z_PSan in September 2007. Types 6, 11 and 16 stay on the
// CAS pair, while 17 and 18 follow the opinion: 0 gives the PSan pair, 1 the CAS pair.
TEST(SickBasesColumns, ByPeriodTypeAndOpinion) {
    struct Case {
        int year, month, type, aviz;
        const char* zile;
        const char* sume;
        bool saved;
    } cases[] = {
        {2006, 11, 0, 0, "Z_CAS", "Bz_CAS", false}, {2006, 11, 6, 0, "Z_CAS", "Bz_CAS", false},
        {2006, 12, 0, 0, "Z_CAS", "Bz_PSan", true}, {2006, 12, 6, 0, "Z_CAS", "Bz_CAS", true},
        {2007, 8, 0, 0, "Z_CAS", "Bz_PSan", true},  {2007, 8, 16, 0, "Z_CAS", "Bz_CAS", true},
        {2007, 9, 0, 0, "Z_PSan", "Bz_PSan", true}, {2007, 9, 11, 0, "Z_CAS", "Bz_CAS", true},
        {2024, 5, 17, 0, "Z_PSan", "Bz_PSan", true}, {2024, 5, 17, 1, "Z_CAS", "Bz_CAS", true},
        {2024, 5, 18, 0, "Z_PSan", "Bz_PSan", true}, {2024, 5, 18, 1, "Z_CAS", "Bz_CAS", true},
        {2024, 5, 1, 1, "Z_PSan", "Bz_PSan", true},  // the opinion counts for 17 and 18 only
    };
    for (const Case& c : cases) {
        // Year x 12 + month numbers the months without a gap at the year's end: 2006-12 is 24084
        // and 2007-1 is 24085, so periods compare as plain integers.
        const auto r = timesick::ColoaneBazeFB(c.year * 12 + c.month, int16_t(c.type), int16_t(c.aviz));
        const std::string what = std::to_string(c.year) + "-" + std::to_string(c.month) + " type " +
                                 std::to_string(c.type) + " aviz " + std::to_string(c.aviz);
        EXPECT_EQ(r.zile, QLatin1String(c.zile)) << what;
        EXPECT_EQ(r.sume, QLatin1String(c.sume)) << what;
        // The flag needs its own check: type 6 has the same two columns in November and December
        // 2006, yet the flag goes from false to true.
        EXPECT_EQ(r.zileSalvate, c.saved) << what;
    }
}

// The four settings yield different numbers (6, 5, 10, 9), so a nonzero result shows which one was
// used. Type 7, for instance, gives 5 at level 1 and 6 at level 0.
TEST(SickBasesColumns, MonthsByTypeAndLevel) {
    GCf_NrLuniBoOb = corvalt::Value();  // 6
    GCf_NrLuniBoSp = corvalt::Value(int32_t(5));
    GCf_NrLuniBoIc = corvalt::Value();  // 10
    GCf_NrLuniBoRm = corvalt::Value(int32_t(9));
    const std::tuple<int, int, int> cases[] = {// type, level 1, level 0
                                               {0, 6, 6},  {1, 10, 10}, {4, 5, 5},  {7, 5, 6},  {10, 9, 9},
                                               {12, 5, 0}, {13, 6, 0},  {23, 6, 0}, {24, 0, 0}, {-1, 0, 0}};
    for (const auto& [type, one, zero] : cases) {
        GCf_CuDetFB = 1;
        EXPECT_EQ(timesick::NrLuniFB(int16_t(type)), one) << type;
        GCf_CuDetFB = 0;
        EXPECT_EQ(timesick::NrLuniFB(int16_t(type)), zero) << type;
    }
    // Type 0 gives 6 at levels 0 and 1, but a level outside those two gives no months.
    GCf_CuDetFB = 2;
    EXPECT_EQ(timesick::NrLuniFB(0), 0);
    // These are globals that outlive the test, so the level is left at 1 and the two filled
    // settings are emptied. A failed EXPECT does not leave the function, so this still runs after
    // a mismatch.
    GCf_CuDetFB = 1;
    GCf_NrLuniBoSp = corvalt::Value();
    GCf_NrLuniBoRm = corvalt::Value();
}

}  // namespace

}  // namespace corvalt::time
