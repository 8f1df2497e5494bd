// The recomputation of the pension declaration's employer row on the small month of
// cas_support.h: the row of September 2008 column by column, the split of the
// sick-leave bases by work group, the payment date, the benefit detail chosen by the
// period, the archive, and a failure that leaves the row as it was.
#include "cas_support.h"

#include <QRegularExpression>

#include "data/RoutineRegistry.h"
#include "declarations/modDecCASFunctions.h"
#include "declarations/modDecCASRefresh.h"

namespace corvalt::declarations {

namespace cas_refresh_tests {

using castest::Certificate;
using corvalt::Currency;
using corvalt::Value;

// The columns of the month's employer row, as texts of their numbers.
QString cell(const char* column, int year, int month, const char* table = "pXA12") {
    auto rs = DBConn->Execute(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND AN=%3 AND LN=%4")
                                  .arg(QLatin1String(column), QLatin1String(table))
                                  .arg(year)
                                  .arg(month));
    if (!rs || rs->Eof()) return QStringLiteral("<no row>");
    const Value v = rs->Fields()->Item(0)->Value();
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.isString()) return v.toText();
    return Currency::parse(v.toText()).toString();
}

// Every column of the row, to compare two runs.
QStringList wholeRow(int year, int month) {
    auto rs = DBConn->Execute(
        QStringLiteral("SELECT * FROM pXA12 WHERE Cod_Unit=1 AND AN=%1 AND LN=%2").arg(year).arg(month));
    QStringList out;
    for (int i = 0; rs && !rs->Eof() && i < rs->Fields()->Count(); ++i)
        out << rs->Fields()->Item(i)->Name() + QLatin1Char('=') + rs->Fields()->Item(i)->Value().toText();
    return out;
}

void sentinels(int year, int month, const char* table = "pXA12") {
    castest::exec(QStringLiteral("UPDATE %1 SET NrCazBOALA=777,NrCazAMBP=777,NrCazAD=777,PCAMBP=777,NrCazIT=777,"
                                 "CASS145A=777,TBASS=777,TBASS_S=777,CASAN_CM=777,Contr_CM=777,NRM=777,FS=777,"
                                 "CASAN=777,CAAMBP=777 WHERE Cod_Unit=1 AND AN=%2 AND LN=%3")
                      .arg(QLatin1String(table))
                      .arg(year)
                      .arg(month));
}

class CasRefreshTest : public castest::CasTest {
protected:
    void TearDown() override {
        modDecCASFunctions::RegisterDeclCASFunctions();
        GCf_CuDetFB = 0;
        CasTest::TearDown();
    }
    void month(int year, int m, const char* dczz = "31") {
        castest::StoreMonth(year, m, false, dczz);
        castest::UseMonth(year, m);
    }
};

TEST_F(CasRefreshTest, RecomputesEveryColumnOfTheMonth) {
    month(2008, 9);
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(modDeclaratii::DeclZiNorm, 21);
    const struct {
        const char* column;
        const char* expected;
        const char* how;
    } expected[] = {
        {"TBASS", "750.5", "BASS of every insured row, CM 6 too"},
        // Days: group 1 5 (type 0), group 2 4 (type 4), group 3 3 + 1 (types 9, 0) + the
        // unapproved 6+7+2+5+1+3 (types 2, 3, 5, 10, 17, 18) = 28; N 37.
        {"TBASS_S", "101", "R(750.5 x 5 / 37 = 101.42)"},
        {"TBASS_D", "81", "R(750.5 x 4 / 37 = 81.14)"},
        {"TBASS_N", "568.5", "750.5 - 101 - 81"},
        {"CASAN_CM", "160", "R(101 x 29.5% + 81 x 24.5% + 568.5 x 19.5% = 160.50)"},
        {"DCZZ", "31", "October has 31 days"},
        {"DCLL", "10", ""},
        {"DCAA", "2008", ""},
        {"NRM", "4.05", "85 / 21"},
        {"FS", "10000", ""},
        {"FSN", "4500", ""},
        {"FSD", "2500", ""},
        {"FSS", "3000", ""},
        {"CASS145", "0", "no budget bears a health contribution on a benefit from 2006"},
        {"CASS", "951", ""},
        {"CASAN", "2376", "885 + 613 + 878"},
        {"CAAMBP", "52", "10500 x 0.5% = 52.5, to the even neighbour"},
        {"BASSAsig", "450.5", ""},
        {"AjutDeces", "500", ""},
        {"BASS", "950.5", "450.5 + 500"},
        {"CASVIR", "1585.5", "2376 + 160 - 500 - 450.5 - 0"},
        {"CASTOTAsig", "3325", ""},
        // From 2006-01 the lines L1, L3 to L6, L8 are 0; the death grants from the pay rows.
        {"NrCazBOALA", "0", ""},
        {"SumaSL", "0", ""},
        {"NrZPRM", "0", ""},
        {"NrCazAD", "1", "employee 6"},
        {"SumaAD", "500", ""},
        {"PCAMBP", "0.5", ""},
        {"TPP", "16", ""},
        // Work accidents (types 6 and 15): cases 2, days 3+5+0+2, LBU+LBA 950, LBA 650.
        {"NrCazIT", "2", ""},
        {"NrPPIT", "10", ""},
        {"TSumaIT", "950", ""},
        {"SumaIT", "650", ""},
        {"NrCazTT", "1", "type 18 approved; the unapproved one not"},
        {"SumaTT", "120", ""},
        {"NrCazRT", "1", "type 17 approved"},
        {"NrPPRT", "3", ""},
        {"NrCazCurs", "1", "type 99 approved with a day; the one with nothing is no case"},
        {"NrPPCC", "2", ""},
        {"TSumaCC", "100", ""},
        {"SumaCurs", "0", ""},
        {"CASS145A", "36", "ROUND(650 x 0.055 = 35.75)"},
        {"Contr_CM", "6", "R(650 x 0.85% = 5.525)"},
        {"PFAAMBP", "500", ""},
        {"FAMBPV", "-490", "52 - 500 - 36 - 6"},
        {"TIPD", "", "no rectifying row"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(cell(e.column, 2008, 9), QLatin1String(e.expected)) << e.column << ": " << e.how;
    // The trace shows the statements as the form writes them, with the call in place
    // of its value.
    EXPECT_TRUE(host.exec.contains(
        QStringLiteral("UPDATE pXA12 SET NRM=dbo.FN_GetNrM(1,21,2008,9,0) WHERE Cod_Unit=1 AND AN=2008 AND LN=9")));

    // A second run gives the same row.
    const QStringList first = wholeRow(2008, 9);
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(wholeRow(2008, 9), first);

    // A rectifying insured row makes the declaration rectifying.
    castest::exec(QStringLiteral("UPDATE pXA11 SET TIPD='1' WHERE Marca=5"));
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(cell("TIPD", 2008, 9), QStringLiteral("X"));
}

// A month whose certificates are paid from the health fund with CAS on their base (the
// sick-leave option): the insured rows' BASS holds that base, which TBASS declares, and
// no benefit of the state budget; the employer takes nothing off the CAS it pays over
// for it. Without the option, the same rows are the budget's amounts (the row above).
TEST_F(CasRefreshTest, UnderTheSickLeaveOptionBassIsABaseAndNoBenefit) {
    month(2008, 9);
    castest::exec(QStringLiteral("DELETE FROM pCfgFB WHERE Cod_Unit=1 AND Anul=2008 AND Luna=9"));
    castest::exec(QStringLiteral("INSERT INTO pCfgFB (Cod_Unit, Anul, Luna, FBdAsS) VALUES (1, 2008, 9, 1)"));
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    const struct {
        const char* column;
        const char* expected;
        const char* how;
    } expected[] = {
        {"TBASS", "750.5", "BASS of every insured row, the indemnities' CAS bases"},
        {"TBASS_N", "568.5", "split by the days as without the option"},
        {"BASSAsig", "0", "no certificate paid from the state budget"},
        {"BASS", "500", "0 + the death grants 500"},
        {"CASVIR", "2036", "2376 + 160 - 500 - 0 - 0"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(cell(e.column, 2008, 9), QLatin1String(e.expected)) << e.column << ": " << e.how;
}

TEST_F(CasRefreshTest, SickLeaveBasesAreSplitByTheDaysOfEachWorkGroup) {
    month(2008, 9);
    const auto approved = [](int marca, const char* days) {
        return Certificate{marca, 0, 0, "0", days, "0", "0", nullptr};
    };
    // Employees 1 (group 1), 3 (group 2), 5 (group 3); TBASS 750.5; CASAN_CM at 29.5,
    // 24.5 and 19.5 %.
    const struct {
        const char* what;
        std::vector<Certificate> certificates;
        const char *s, *d, *n, *casanCM;
    } cases[] = {
        {"no days", {}, "0", "0", "0", "0"},
        {"group 1 only: S = R(T), N the remainder", {approved(1, "5")}, "751", "0", "-0.5", "221"},
        {"groups 1 and 2: D takes the rest", {approved(1, "5"), approved(3, "3")}, "469", "281.5", "0", "207"},
        {"groups 1 and 3", {approved(1, "5"), approved(5, "3")}, "469", "0", "281.5", "193"},
        {"groups 2 and 3", {approved(3, "5"), approved(5, "3")}, "0", "469", "281.5", "170"},
        {"group 2 only", {approved(3, "5")}, "0", "750.5", "0", "184"},
        {"group 3 only", {approved(5, "5")}, "0", "0", "750.5", "146"},
        {"an unapproved type 17 of a group 1 employee counts in group 3",
         {Certificate{1, 17, 0, "0", "4", "0", "0", nullptr}}, "0", "0", "750.5", "146"},
        {"the same type approved counts nowhere", {Certificate{1, 17, 1, "0", "4", "0", "0", nullptr}}, "0", "0", "0",
         "0"},
        {"vacant, inactive, contract types 4 and 7 add no days",
         {approved(9001, "5"), approved(10, "5"), approved(8, "5"), approved(9, "5")}, "0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        castest::StoreCertificates(2008, 9, false, c.certificates);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("TBASS", 2008, 9), QStringLiteral("750.5"));
        EXPECT_EQ(cell("TBASS_S", 2008, 9), QLatin1String(c.s));
        EXPECT_EQ(cell("TBASS_D", 2008, 9), QLatin1String(c.d));
        EXPECT_EQ(cell("TBASS_N", 2008, 9), QLatin1String(c.n));
        EXPECT_EQ(cell("CASAN_CM", 2008, 9), QLatin1String(c.casanCM));
    }
}

// With the certificates kept in detail, a work accident (type 6) without the opinion
// is paid and charged CAS as an illness: its base is among TBASS (750.5) and its days
// count in normal conditions, as those of the other unapproved types, whatever the
// employee's group: TBASS_N 750.5, CASAN_CM R(750.5 x 19.5 % = 146.35). With the opinion
// the accident insurance pays it and its days share nothing; so without the detail,
// where the pay leaves the accident out of the CAS base.
TEST_F(CasRefreshTest, AWorkAccidentWithoutTheOpinionSharesTheBasesAsAnIllness) {
    month(2008, 9);
    const struct {
        const char* what;
        int16_t detail;
        int aviz;
        const char *n, *casanCM;
    } cases[] = {
        {"without the opinion, in detail", 1, 0, "750.5", "146"},
        {"with the opinion", 1, 1, "0", "0"},
        {"without the detail", 0, 0, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_CuDetFB = c.detail;
        castest::StoreCertificates(2008, 9, false, {Certificate{1, 6, c.aviz, "0", "4", "0", "400", nullptr}});
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("TBASS", 2008, 9), QStringLiteral("750.5"));
        EXPECT_EQ(cell("TBASS_S", 2008, 9), QStringLiteral("0"));
        EXPECT_EQ(cell("TBASS_D", 2008, 9), QStringLiteral("0"));
        EXPECT_EQ(cell("TBASS_N", 2008, 9), QLatin1String(c.n));
        EXPECT_EQ(cell("CASAN_CM", 2008, 9), QLatin1String(c.casanCM));
    }
}

TEST_F(CasRefreshTest, PaymentDateIsTheDayOfTheNextMonthOrTheTenth) {
    const struct {
        int year, month;
        const char* dczz;
        const char *day, *dcll, *dcaa;
    } cases[] = {
        {2008, 8, "31", "10", "9", "2008"},   // September has 30 days
        {2007, 12, "15", "15", "1", "2008"},  // December: January of the next year
        {2008, 1, "30", "10", "2", "2008"},   // February 2008 has 29 days
        {2008, 1, "29", "29", "2", "2008"},
        {2008, 9, "NULL", "10", "10", "2008"},  // a new row without a day
        {2008, 10, "0", "10", "11", "2008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 day %3").arg(c.year).arg(c.month).arg(QLatin1String(c.dczz)).toStdString());
        castest::exec(QStringLiteral("DELETE FROM pXA12"));
        castest::exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,DCZZ) VALUES (1,%1,%2,%3)")
                          .arg(c.year)
                          .arg(c.month)
                          .arg(QLatin1String(c.dczz)));
        castest::UseMonth(c.year, c.month);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("DCZZ", c.year, c.month), QLatin1String(c.day));
        EXPECT_EQ(cell("DCLL", c.year, c.month), QLatin1String(c.dcll));
        EXPECT_EQ(cell("DCAA", c.year, c.month), QLatin1String(c.dcaa));
    }
}

TEST_F(CasRefreshTest, BenefitDetailAndLawChangesFollowThePeriod) {
    // 777 marks a column the period leaves as it was.
    const struct {
        int year, month;
        const char *boala, *ambp, *pcambp, *nrCazIT, *cass145A, *tbass, *contrCM, *casvir;
    } cases[] = {
        // Before 2004-03 no detail. Before 2006-11 no sick-leave bases, no Contr_CM and
        // CASVIR with CASAN_CM 0; before 2007 the rates lose the health share: CASAN 2290.
        {2004, 2, "777", "777", "777", "777", "777", "777", "777", "1316.5"},
        // 2004-03: the lines from the certificates (L1: 5 cases), L2 0.
        {2004, 3, "5", "0", "777", "777", "777", "777", "777", "1316.5"},
        {2005, 1, "5", "0", "0.5", "777", "777", "777", "777", "1316.5"},
        // Up to 2005-12 CASVIR takes off the health contribution on the 16 benefit days,
        // R(16 x 540 / 21 x 5.5 %) = 23: 2290 - 500 - 450.5 - 23. From 2006-01 none:
        // 2290 - 500 - 450.5. The lines are 0 and L2 is not touched.
        {2005, 12, "5", "0", "0.5", "777", "777", "777", "777", "1316.5"},
        {2006, 1, "0", "777", "0.5", "777", "777", "777", "777", "1339.5"},
        // From 2006-06 the work-accident kinds, CASS145A on TSUMAIT: ROUND(950 x 0.055).
        {2006, 6, "0", "777", "0.5", "2", "52", "777", "777", "1339.5"},
        {2006, 10, "0", "777", "0.5", "2", "52", "777", "777", "1339.5"},
        // From 2006-11: CASAN_CM at 28.65, 23.65, 18.65 % = R(154.12); CASVIR 2290 + 154
        // - 500 - 450.5.
        {2006, 11, "0", "777", "0.5", "2", "52", "750.5", "6", "1493.5"},
        {2007, 6, "0", "777", "0.5", "2", "52", "750.5", "6", "1585.5"},
        // From 2008-08 CASS145A on SUMAIT: ROUND(650 x 0.055 = 35.75).
        {2008, 8, "0", "777", "0.5", "2", "36", "750.5", "6", "1585.5"},
        {2017, 12, "0", "777", "0.5", "2", "36", "750.5", "6", "1585.5"},
        // From 2018-01 no fund bears a health contribution on the work accidents'
        // indemnities: CASS145A 0; CASVIR adds the insured's CASS 951:
        // 2376 + 160 - 500 - 450.5 + 951.
        {2018, 1, "0", "777", "0.5", "2", "0", "750.5", "6", "2536.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        month(c.year, c.month);
        sentinels(c.year, c.month);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("NrCazBOALA", c.year, c.month), QLatin1String(c.boala));
        EXPECT_EQ(cell("NrCazAMBP", c.year, c.month), QLatin1String(c.ambp));
        EXPECT_EQ(cell("PCAMBP", c.year, c.month), QLatin1String(c.pcambp));
        EXPECT_EQ(cell("NrCazIT", c.year, c.month), QLatin1String(c.nrCazIT));
        EXPECT_EQ(cell("CASS145A", c.year, c.month), QLatin1String(c.cass145A));
        EXPECT_EQ(cell("TBASS", c.year, c.month), QLatin1String(c.tbass));
        EXPECT_EQ(cell("Contr_CM", c.year, c.month), QLatin1String(c.contrCM));
        EXPECT_EQ(cell("CASVIR", c.year, c.month), QLatin1String(c.casvir));
    }
}

// From 2018 the employee owes the whole pension contribution of normal conditions:
// the employer's own CAS is the part of a group's rate above the employee's 25 %, 0
// for a normal-conditions rate of 25 % and for one typed 0 (never a negative amount),
// and what it pays over adds the insured's contribution it withheld (CASS, the sum of
// the insured's CASAT: 951). Bases: special 3000, particular 2500, normal 4500; the
// sick-leave bases split 101 / 81 / 568.5 as in September 2008.
TEST_F(CasRefreshTest, From2018TheEmployerPaysOverTheContributionItWithheld) {
    const struct {
        const char* normal;  // the normal-conditions rate typed
        const char* casan;
        const char* casanCM;
    } cases[] = {
        // 3000 x 8 % + 2500 x 4 % + 4500 x 0 %.
        {"25", "340", "11"},  // R(101 x 8 % + 81 x 4 % = 11.32)
        {"0", "340", "11"},
    };
    month(2025, 3);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.normal);
        GCf_C_CASin = castest::money("25");
        GCf_C_CAS1 = castest::money("33");
        GCf_C_CAS2 = castest::money("29");
        GCf_C_CAS3 = castest::money(k.normal);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("CASAN", 2025, 3), QLatin1String(k.casan));
        EXPECT_EQ(cell("CASAN_CM", 2025, 3), QLatin1String(k.casanCM));
        EXPECT_EQ(cell("CASS", 2025, 3), QStringLiteral("951"));
        // 340 + 11 + 951 - 500 (death grant) - 450.5 (benefits); no health contribution
        // on the benefits (CASS145 0) to take off.
        EXPECT_EQ(cell("CASS145", 2025, 3), QStringLiteral("0"));
        EXPECT_EQ(cell("CASVIR", 2025, 3), QStringLiteral("351.5"));
    }
}

TEST_F(CasRefreshTest, WorkAccidentContributionRoundsHalvesToEven) {
    month(2008, 9);
    // B = 10500: at 0.5 % 52.5 -> 52, at 1.5 % 157.5 -> 158, at 0.51 % 53.55 -> 54.
    for (const auto& [rate, expected] : {std::pair{"0.5", "52"}, {"1.5", "158"}, {"0.51", "54"}}) {
        SCOPED_TRACE(rate);
        GCf_C_CASamBp = castest::money(rate);
        ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
        EXPECT_EQ(cell("CAAMBP", 2008, 9), QLatin1String(expected));
    }
}

TEST_F(CasRefreshTest, WorkAccidentSumsRefuseAnUnknownName) {
    month(2008, 9);
    const modDeclaratii::DeclMonth m = modDeclaratii::DeclMonth::Current();
    EXPECT_EQ(modDeclaratii::GetA12_IT(QStringLiteral("tsumait"), m), Currency::fromInt(950));
    EXPECT_EQ(castest::ErrorNumber([&] { modDeclaratii::GetA12_RT(QStringLiteral("NrCazIT"), m); }), 5);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Eroare nume camp ... GetA12_RT - NRCAZIT"));
    EXPECT_EQ(host.boxes[0].flags, 16);
}

TEST_F(CasRefreshTest, ArchivedMonthChangesOnlyTheArchiveAndPassesTheFlag) {
    castest::StoreMonth(2008, 9, false);
    castest::StoreMonth(2008, 9, true);
    sentinels(2008, 9);
    castest::UseMonth(2008, 9, true);
    castest::exec(QStringLiteral("UPDATE pArhXA11 SET BASS=BASS*2"));
    host.exec.clear();
    ASSERT_TRUE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(cell("BASSAsig", 2008, 9, "pArhXA12"), QStringLiteral("901"));
    EXPECT_EQ(cell("NRM", 2008, 9, "pArhXA12"), QStringLiteral("4.05"));
    EXPECT_EQ(cell("NrCazIT", 2008, 9, "pArhXA12"), QStringLiteral("2"));
    for (const char* c : {"NRM", "TBASS", "CAAMBP", "NrCazIT"}) EXPECT_EQ(cell(c, 2008, 9), QStringLiteral("777")) << c;

    // The archive flag: last of the month tail, or the argument after it.
    static const QRegularExpression called(QStringLiteral("dbo\\.(FN_\\w+)\\(([^)]*)\\)"));
    int calls = 0;
    for (const QString& line : host.exec) {
        EXPECT_FALSE(line.contains(QLatin1String(" pXA")) || line.contains(QLatin1String(" pCorvalt")) ||
                     line.contains(QLatin1String(" pFoiBoala")))
            << line.toStdString();
        for (auto it = called.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            const QStringList args = m.captured(2).split(QLatin1Char(','));
            const qsizetype flag = m.captured(1) == QLatin1String("FN_GetCAAMBP") ? 3 : args.size() - 1;
            EXPECT_EQ(args.value(flag), QStringLiteral("1")) << line.toStdString();
            ++calls;
        }
    }
    EXPECT_GT(calls, 10);
}

TEST_F(CasRefreshTest, FailureLeavesTheRowAsItWasAndAnswersFalse) {
    month(2008, 9);
    sentinels(2008, 9);
    const QStringList before = wholeRow(2008, 9);
    stravon::RoutineRegistry::instance().AddFunction(
        QLatin1String(modDecCASFunctions::kGetBASSAsig), [](stravon::DBConnection&, const stravon::RoutineArgs&) -> Value {
            throw corvalt::Error(5, QStringLiteral("FN_GetBASSAsig"), QStringLiteral("Invalid procedure call or argument"));
        });
    host.clear();
    EXPECT_FALSE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_EQ(wholeRow(2008, 9), before);
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare : 5 - Invalid procedure call or argument [FN_GetBASSAsig] o-> "
                                              "modDeclaratii::Refresh_DeclCASAngajator()]")));
    EXPECT_TRUE(host.logged(3, QStringLiteral("SELECT dbo.FN_GetBASSAsig(1,2008,9,0)")));
    EXPECT_TRUE(host.boxes.empty());

    // A month without its employer row fails at the payment date, changing nothing.
    modDecCASFunctions::RegisterDeclCASFunctions();
    castest::exec(QStringLiteral("DELETE FROM pXA12"));
    EXPECT_FALSE(modDeclaratii::Refresh_DeclCASAngajator());
    EXPECT_TRUE(host.logged(3, QStringLiteral("SELECT DCZZ FROM pXA12 WHERE Cod_Unit=1 AND AN=2008 AND LN=9")));
}

}  // namespace cas_refresh_tests

}  // namespace corvalt::declarations
