// The SQL text helpers and the month context's table names.
#include "shell/DBUtils.h"

#include "data/DBProperties.h"
#include "shell/tests/ShellTestSupport.h"

using corvalt::Value;

namespace {

TEST(DBUtilsTest, QuoteSqlDoublesEveryApostrophe) {
    const char* const cases[][2] = {
        {"Popescu", "Popescu"}, {"O'Brien", "O''Brien"}, {"'''", "''''''"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(DBUtils::QuoteSql(QString::fromLatin1(c[0])), QLatin1String(c[1]));
}

TEST(DBUtilsTest, PropertyValueByExactNameOrTheDefault) {
    auto props = stravon::DBProperties::create();
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("FrmCaption"), Value("Selectie rezumat")),
              Value("Selectie rezumat"));
    props->Add(QStringLiteral("FrmCaption"), Value("Angajati"));
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("FrmCaption"), Value("x")), Value("Angajati"));
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("frmcaption"), Value("x")), Value("x"));
    EXPECT_THROW(DBUtils::GetPropValue(nullptr, QStringLiteral("FrmCaption"), Value()), corvalt::Error);
}

TEST(DBUtilsTest, MonthTablesFollowTheArchiveFlag) {
    InArh = true;
    EXPECT_EQ(DBUtils::MonthTable(QStringLiteral("Extensii")), QStringLiteral("pArhExtensii"));
    EXPECT_EQ(DBUtils::UnitTable(), QStringLiteral("ArhCFGCorvalt"));
    InArh = false;
    EXPECT_EQ(DBUtils::MonthTable(QStringLiteral("Extensii")), QStringLiteral("pExtensii"));
    EXPECT_EQ(DBUtils::UnitTable(), QStringLiteral("CFGCorvalt"));

    CCod_Unit = 12;
    GCf_A_s = 2024;
    GCf_L_s = 5;
    EXPECT_EQ(DBUtils::MonthWhere(), QStringLiteral(" WHERE Cod_Unit=12 AND Anul=2024 AND Luna=5"));
}

TEST(DBUtilsTest, SupportInterfaceOfARecordset) {
    auto rs = stravon::DBRecordset::create();
    EXPECT_TRUE(DBUtils::GetRstSupport(rs));
    EXPECT_THROW(DBUtils::GetRstSupport(nullptr), corvalt::Error);
}

}  // namespace
