// The general take-over of the pension declaration's insured rows on the small pay
// month of cas_insured_support.h. The expected rows are worked out by hand from the template's
// column sources (schema/StepsDeclarationsPension.cpp).
#include "cas_insured_support.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDecCASPrel.h"
#include "platform/host/HalmereMessageBox.h"

namespace corvalt::declarations {

namespace cas_insured_takeover_tests {

using castest::exec;
using corvalt::Value;

// The rows the take-over must leave, by employee number (the merged person under the
// lower number, as its row is inserted first).
struct Expected {
    int marca, nn, dd, ss, pp, ppd, pps, ppbass, ppfaambp, cfp, tt, cv;
    const char *tvn, *tvd, *tvs, *casat, *castot, *bass, *faambp;
};
// clang-format off
const Expected kExpected[] = {
    // marca NN DD SS PP PPD PPS PPBASS PPFAAMBP NrZ_CFP TT CV TVN TVD TVS CASAT CASTOT BASS FAAMBP
    {1,  21, 0,  0,  0, 0, 0, 0, 0, 0, 21, 0, "3000", "0",    "0",    "285", "285", "0",   "0"},
    // CASTOT 238 + 200 x 9.5 / 100 = 257
    {2,  0,  18, 0,  0, 3, 0, 3, 0, 0, 21, 0, "0",    "2500", "0",    "238", "257", "180", "0"},
    // certificates 2+4 (accident) and 1: PPS 7, BASS days 1, accident days 4
    {3,  0,  0,  15, 0, 0, 7, 1, 4, 0, 22, 0, "0",    "0",    "2000", "190", "190", "50",  "300"},
    {4,  20, 0,  0,  0, 0, 0, 0, 0, 0, 20, 4, "1000", "0",    "0",    "95",  "95",  "0",   "0"},
    {7,  10, 0,  0,  0, 0, 0, 0, 0, 0, 10, 0, "500",  "0",    "0",    "47",  "47",  "0",   "0"},
    // 9 and 10 summed: days 10+5, certificate 1+2 of 9
    {9,  15, 0,  0,  3, 0, 0, 2, 0, 0, 18, 0, "1600", "0",    "0",    "152", "152", "40",  "0"},
    {11, 21, 0,  0,  0, 0, 0, 0, 0, 0, 21, 0, "1200", "0",    "0",    "114", "114", "0",   "0"},
    {12, 0,  12, 0,  0, 0, 0, 0, 0, 3, 15, 0, "0",    "1500", "0",    "142", "142", "0",   "0"},
};
// clang-format on

class CasTakeOverTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        castest::UseMonth(2024, 5);
        GCf_FBdAsS = 0;
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        castest::StorePayMonth();
        exec(QStringLiteral("DELETE FROM pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
        boxes_ = std::make_unique<decltest::Boxes>();
    }
    void TearDown() override {
        boxes_.reset();
        modDecCAS::BeforeTakeOverCommit = nullptr;
        GCf_FBdAsS = 0;
        CasTest::TearDown();
    }
    static QString text(const QString& sql) {
        const Value v = scalar(sql);
        return v.isNull() ? QStringLiteral("NULL") : corvalt::Currency::parse(v.toText()).toString();
    }
    static QString column(int marca, const char* name) {
        return text(QStringLiteral("SELECT %1 FROM pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND Marca=%2")
                        .arg(QLatin1String(name))
                        .arg(marca));
    }
    static int monthRows() { return count(QStringLiteral("pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")); }
    // Every box of the program answered and kept; a test that watches a box itself
    // drops it first.
    std::unique_ptr<decltest::Boxes> boxes_;
};

TEST_F(CasTakeOverTest, TheMonthsRowsAreWorkedOutFromThePayData) {
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done)
        << (boxes_->shown.empty() ? std::string() : boxes_->shown.front().detail.toStdString());
    EXPECT_TRUE(boxes_->shown.empty());
    // No row for the vacant post, the inactive employee, the empty row and the second
    // number of the merged person.
    EXPECT_EQ(monthRows(), int(std::size(kExpected)));
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.marca);
        const std::pair<const char*, QString> cells[] = {
            {"NN", QString::number(e.nn)},
            {"DD", QString::number(e.dd)},
            {"SS", QString::number(e.ss)},
            {"PP", QString::number(e.pp)},
            {"PPD", QString::number(e.ppd)},
            {"PPS", QString::number(e.pps)},
            {"PPT", QString::number(e.pp + e.ppd + e.pps)},
            {"PPBASS", QString::number(e.ppbass)},
            {"PPCAS", QStringLiteral("0")},
            {"PPFAAMBP", QString::number(e.ppfaambp)},
            {"NrZ_CFP", QString::number(e.cfp)},
            {"TT", QString::number(e.tt)},
            {"CV", QString::number(e.cv)},
            {"TVN", QLatin1String(e.tvn)},
            {"TVD", QLatin1String(e.tvd)},
            {"TVS", QLatin1String(e.tvs)},
            {"CASAT", QLatin1String(e.casat)},
            {"CASTOT", QLatin1String(e.castot)},
            {"BASS", QLatin1String(e.bass)},
            {"FAAMBP", QLatin1String(e.faambp)},
            {"Norma", QStringLiteral("8")},
            {"CM", QStringLiteral("1")},
            {"CF", QStringLiteral("1234567")},
            {"RN", QStringLiteral("123")},
            {"RA", QStringLiteral("2005")},
        };
        for (const auto& [name, expected] : cells) EXPECT_EQ(column(e.marca, name), expected) << name;
        EXPECT_EQ(column(e.marca, "TV"), corvalt::Currency::parse(QLatin1String(e.tvn))
                                             .
                                             operator+(corvalt::Currency::parse(QLatin1String(e.tvd)))
                                             .
                                             operator+(corvalt::Currency::parse(QLatin1String(e.tvs)))
                                             .toString());
    }
    // The name as the person picker forms it; a long one keeps its first 29 characters,
    // an apostrophe stays.
    const auto name = [](int marca) {
        return scalar(
                   QStringLiteral("SELECT Nume FROM pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND Marca=%1")
                       .arg(marca))
            .toText();
    };
    EXPECT_EQ(name(1), QStringLiteral("POPESCU ION"));
    EXPECT_EQ(name(11), QStringLiteral("ABCDEFGHIJKLMNOPQR STUVWXYZAB"));
    EXPECT_EQ(name(12), QStringLiteral("D'ANGELO MARIA"));
    EXPECT_EQ(column(9, "CNP"), QStringLiteral("1800101400019"));
}

// The days of an employee whichever way his timesheet is kept: the day box where it is
// filled, else the hours worked over the hours a day (half a day and more counts a
// day), with the paid leave of the month; an archived month reads the archive's leave.
TEST_F(CasTakeOverTest, TheDaysWorkedComeFromTheDayBoxOrTheHoursWithThePaidLeave) {
    struct Case {
        const char* what;
        const char *hours, *dayBox, *hoursADay;
        int leave, familyEvent, nn;
    };
    // clang-format off
    const Case cases[] = {
        {"kept in hours, 2 days of leave",       "152", "0",  "8", 2, 0, 21},
        {"kept in hours, part time",             "84",  "0",  "4", 0, 0, 21},
        {"kept in hours, no hours a day given",  "160", "0",  "0", 0, 1, 21},
        {"18.75 days of hours",                  "150", "0",  "8", 0, 0, 19},
        {"18.25 days of hours",                  "146", "0",  "8", 0, 0, 18},
        {"kept in days, the hours box empty",    "0",   "19", "8", 2, 0, 21},
        {"the day box wins over the hours",      "168", "15", "8", 0, 0, 15},
        {"nothing worked, all leave",            "0",   "0",  "8", 21, 0, 21},
    };
    // clang-format on
    const QString pay = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=%1, ZileEfLuc=%2, Ore_Zi=%3")
                 .arg(QLatin1String(c.hours), QLatin1String(c.dayBox), QLatin1String(c.hoursADay)) +
             pay);
        exec(QStringLiteral("DELETE FROM pExtensii") + pay);
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, ZConc, ZEvFam) VALUES "
                            "(1, 2024, 5, 1, %1, %2)")
                 .arg(c.leave)
                 .arg(c.familyEvent));
        ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done)
            << (boxes_->shown.empty() ? std::string() : boxes_->shown.front().detail.toStdString());
        EXPECT_EQ(column(1, "NN"), QString::number(c.nn));
        // Marca 1 has no certificate: his total is his days.
        EXPECT_EQ(column(1, "TT"), QString::number(c.nn));
    }
}

// An employee on sick leave stays insured on every day of his certificate: the unpaid
// first day (zBLNp) counts among his benefit days with the days the employer (zBu) and
// the fund (zBa) pay, so that his days add up to the month's. Marca 1: 11 days worked
// (the day box) and a certificate of 1 unpaid + 5 + 4 days: PP = PPT = 10, TT 21; the
// fund's days PPBASS 4. Without the unpaid day TT was 20 of 21.
TEST_F(CasTakeOverTest, TheUnpaidFirstDayOfACertificateIsABenefitDay) {
    exec(QStringLiteral("UPDATE pCorvalt SET ZileEfLuc=11 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,zBu,zBa,zBLNp,LBu,LBa) VALUES "
                        "(1,2024,5,1,0,5,4,1,500,400)"));
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done);
    EXPECT_EQ(column(1, "NN"), QStringLiteral("11"));
    EXPECT_EQ(column(1, "PP"), QStringLiteral("10"));
    EXPECT_EQ(column(1, "PPT"), QStringLiteral("10"));
    EXPECT_EQ(column(1, "TT"), QStringLiteral("21"));
    EXPECT_EQ(column(1, "PPBASS"), QStringLiteral("4"));
}

// A pay month computed before a law step changed its values (its mark as the step
// leaves it): the take-over takes its rows over as they are and then tells the clerk
// whose figures they are, in one box of information; the rows are those of a month
// without the mark.
TEST_F(CasTakeOverTest, AMonthComputedBeforeALawStepIsToldAfterItsTakeOver) {
    exec(QStringLiteral("INSERT INTO LuniDeRecalculat (Cod_Unit, Anul, Luna, Valori) VALUES (1, 2024, 5, "
                        "'CfgLuna.SalMin: 3300 -> 3500, CfgLuna.pCAsM: 2.25 -> 2.5')"));
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done);
    EXPECT_EQ(boxes_->texts(),
              QStringList{QStringLiteral("Informare: Luna 05.2024 a fost calculata inainte de actualizarea legii "
                                         "(CfgLuna.SalMin: 3300 -> 3500, CfgLuna.pCAsM: 2.25 -> 2.5); declaratia a "
                                         "preluat sumele acelui calcul; recalculati salariile lunii si preluati din "
                                         "nou.")});
    EXPECT_EQ(monthRows(), int(std::size(kExpected)));
    EXPECT_EQ(column(1, "TVN"), QStringLiteral("3000"));
}

TEST_F(CasTakeOverTest, TheSickLeaveOptionChoosesTheBenefitDayColumn) {
    GCf_FBdAsS = 1;
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done);
    EXPECT_EQ(column(2, "PPCAS"), QStringLiteral("3"));
    EXPECT_EQ(column(2, "PPBASS"), QStringLiteral("0"));
}

// CASTOT is the insured's contribution with the one on the sick-leave base
// (Bc_CiCASFB at the individual rate, 9.5 % in the fixture), counted once. With the
// sick leave paid from the health fund the pay run works CiCAS out on
// Baza_CiCAS + Bc_CiCASFB, so CiCAS holds it already; without the option the pay run
// keeps Bc_CiCASFB out of CiCAS (and at 0), and it is added.
TEST_F(CasTakeOverTest, TheTotalCountsTheSickLeaveContributionOnce) {
    struct Case {
        const char* what;
        int16_t option;
        const char *cicas, *bcFB, *castot;
    };
    // clang-format off
    const Case cases[] = {
        // The pay run's figures of marca 2 (Baza_CiCAS 2500):
        // no option, no sick-leave base: CiCAS 2500 x 9.5 % = 237.5 -> 238; CASTOT 238
        {"no option, no base",       0, "238", "0",   "238"},
        // the option, a base of 200: CiCAS (2500 + 200) x 9.5 % = 256.5 -> 257, which holds
        // 200 x 9.5 % = 19; CASTOT 257, not 257 + 19 = 276
        {"option, base 200",         1, "257", "200", "257"},
        // the option, a base of 1000: CiCAS (2500 + 1000) x 9.5 % = 332.5 -> 333;
        // CASTOT 333, not 333 + 95 = 428
        {"option, base 1000",        1, "333", "1000", "333"},
        // the option without a base: CiCAS 238, CASTOT 238
        {"option, no base",          1, "238", "0",   "238"},
        // no option and a base left in the pay row: CiCAS 238 without it, and
        // 200 x 9.5 % = 19 added: 257
        {"no option, base 200",      0, "238", "200", "257"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_FBdAsS = c.option;
        exec(QStringLiteral("UPDATE pCorvalt SET CiCAS=%1, Bc_CiCASFB=%2 WHERE Cod_Unit=1 AND Anul=2024 AND "
                            "Luna=5 AND Marca=2")
                 .arg(QLatin1String(c.cicas), QLatin1String(c.bcFB)));
        ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done)
            << (boxes_->shown.empty() ? std::string() : boxes_->shown.front().detail.toStdString());
        EXPECT_EQ(column(2, "CASAT"), QLatin1String(c.cicas));
        EXPECT_EQ(column(2, "CASTOT"), QLatin1String(c.castot));
    }
}

// The bases the rows declare are those the pay charged CAS on, so that CASAT = (TV +
// BASS) x the rate: TV the pay row's Baza_CiCAS less the untaxed part of the minimum wage
// and the benefits' deductible parts (never below 0); BASS, under the sick-leave option,
// the certificates' CAS base Bc_CiCASFB ("Bc CAS pt. ind."), whatever the budget paid;
// without the option, the budget's amount of the certificates as before. Marca 2: work
// group 2 (TVD), Baza_CiCAS 2500, one certificate of 3 days paid 180 from the budget.
TEST_F(CasTakeOverTest, TheBasesAreThoseThePayChargedTheContributionOn) {
    struct Case {
        const char* what;
        int16_t option;
        const char *bcFB, *untaxed, *mealDeductible;
        const char *tvd, *bass;
    };
    // clang-format off
    const Case cases[] = {
        // the budget's 180 without the option, the certificates' base left out of CAS
        {"no option",                          0, "200", "0",    "0",   "2500", "180"},
        // the option: the 200 CAS was charged on, not the budget's 180
        {"option, certificates' base 200",     1, "200", "0",    "0",   "2500", "200"},
        // the option without a base (certificates not in the CAS base): nothing
        {"option, no certificates' base",      1, "0",   "0",    "0",   "2500", "0"},
        // the untaxed 200 lei of the minimum wage: 2500 - 200 = 2300
        {"untaxed part",                       1, "714", "200",  "0",   "2300", "714"},
        // and a deductible meal benefit of 150: 2500 - (200 + 150) = 2150
        {"untaxed part and a deductible part", 1, "714", "200",  "150", "2150", "714"},
        // more taken off than the base holds: 0, not 2500 - 3000 = -500
        {"more off than the base",             0, "0",   "3000", "0",   "0",    "180"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_FBdAsS = c.option;
        exec(QStringLiteral("UPDATE pCorvalt SET Bc_CiCASFB=%1, SumaDedCAS=%2, LeiHranaDedLC=%3 WHERE Cod_Unit=1 AND "
                            "Anul=2024 AND Luna=5 AND Marca=2")
                 .arg(QLatin1String(c.bcFB), QLatin1String(c.untaxed), QLatin1String(c.mealDeductible)));
        ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done)
            << (boxes_->shown.empty() ? std::string() : boxes_->shown.front().detail.toStdString());
        EXPECT_EQ(column(2, "TVD"), QLatin1String(c.tvd));
        EXPECT_EQ(column(2, "TV"), QLatin1String(c.tvd));
        EXPECT_EQ(column(2, "TVN"), QStringLiteral("0"));
        EXPECT_EQ(column(2, "BASS"), QLatin1String(c.bass));
    }
}

TEST_F(CasTakeOverTest, RectificationMarksDoNotSurviveAndNothingToTakeKeepsTheRows) {
    exec(
        QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,Nume,CNP,NN,TIPD,TIPR) VALUES "
                       "(1,2024,5,500,'VECHI',1800101400500,5,'1','M')"));
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done);
    EXPECT_EQ(
        count(QStringLiteral("pXA11 WHERE Cod_Unit=1 AND AN=2024 AND LN=5 AND (Marca=500 OR TIPD='1')")), 0);

    // A month without pay rows: told, the rows stay.
    exec(QStringLiteral("DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    EXPECT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::NoRows);
    EXPECT_EQ(monthRows(), int(std::size(kExpected)));
    EXPECT_TRUE(boxes_->texts().contains(QStringLiteral("Nu exista date care sa poata fi preluate!")));
}

TEST_F(CasTakeOverTest, AFailedInsertLeavesTheEarlierRowsAndIsToldAfterTheRollback) {
    exec(
        QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,Nume,CNP,NN) VALUES "
                       "(1,2024,5,500,'VECHI',1800101400500,5)"));
    // One row of the template without its unit breaks the insert's NOT NULL.
    const QString from = QStringLiteral("SELECT Ps.Cod_Unit AS cod_unit");
    const QString to =
        QStringLiteral("SELECT CASE WHEN Ps.Marca = 4 THEN NULL ELSE Ps.Cod_Unit END AS cod_unit");
    auto rs = DBConn->Execute(QStringLiteral(
        "SELECT CData FROM resParam WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND StartDate='2007-01-01'"));
    ASSERT_TRUE(rs && !rs->IsEmpty());
    QString tmpl = rs->Fields()->Item(0)->Value().toText();
    ASSERT_TRUE(tmpl.contains(from));
    tmpl.replace(from, to);
    exec(QStringLiteral("UPDATE resParam SET CData='%1' WHERE ResID='Corvalt.DeclCASAsigPrelGen' AND "
                        "StartDate='2007-01-01'")
             .arg(tmpl.replace(QLatin1Char('\''), QStringLiteral("''"))));
    boxes_.reset();
    int rowsWhenTold = -1;
    bool inTransactionWhenTold = true;
    corvalt::widgets::testing::EveryBox watch(
        [&](const corvalt::widgets::Question&) {
            rowsWhenTold = monthRows();
            inTransactionWhenTold = DBConn->InTransaction();
            return -1;
        },
        corvalt::widgets::testing::EveryBox::named(QStringLiteral("wfMsgBox")));
    EXPECT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Failed);
    EXPECT_EQ(watch.asked.size(), 1u);
    EXPECT_EQ(rowsWhenTold, 1);
    EXPECT_FALSE(inTransactionWhenTold);
    EXPECT_EQ(column(500, "NN"), QStringLiteral("5"));
}

TEST_F(CasTakeOverTest, TheEmployerRowIsWrittenOnlyWhenTheMonthHasNone) {
    exec(QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    exec(QStringLiteral(
        "UPDATE CFGCorvalt SET DenUnit='O''FIRMA CU UN NUME FOARTE LUNG DE TOT' WHERE CodNod=1"));
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(modDecCAS::EnsureEmployerRow());
    const QString row = QStringLiteral(" FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den") + row).toText(),
              QStringLiteral("O'FIRMA CU UN NUME FOARTE LUNG"));
    EXPECT_EQ(text(QStringLiteral("SELECT CF") + row), QStringLiteral("1234567"));
    EXPECT_EQ(text(QStringLiteral("SELECT CNPA") + row), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT Accept_NrM") + row), QStringLiteral("1"));
    exec(QStringLiteral("UPDATE pXA12 SET FS=77 WHERE Cod_Unit=1 AND AN=2024 AND LN=5"));
    ASSERT_TRUE(modDecCAS::EnsureEmployerRow());
    EXPECT_EQ(count(QStringLiteral("pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT FS") + row), QStringLiteral("77"));
}

TEST_F(CasTakeOverTest, AnArchivedMonthIsTakenOverIntoTheArchiveTables) {
    enterArchive();
    castest::StorePayMonth(GCf_A_s, GCf_L_s, true);
    modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(modDeclaratii::RstDateUnit && !modDeclaratii::RstDateUnit->IsEmpty());
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND AN=%1 AND LN=%2").arg(GCf_A_s).arg(GCf_L_s);
    exec(QStringLiteral("DELETE FROM pArhXA11") + month);
    const int working = count(QStringLiteral("pXA11"));
    ASSERT_EQ(modDecCAS::TakeOver(), modDecCAS::TakeOverResult::Done)
        << (boxes_->shown.empty() ? std::string() : boxes_->shown.front().detail.toStdString());
    EXPECT_EQ(count(QStringLiteral("pArhXA11") + month), int(std::size(kExpected)));
    EXPECT_EQ(count(QStringLiteral("pXA11")), working);
    EXPECT_EQ(text(QStringLiteral("SELECT PPFAAMBP FROM pArhXA11") + month + QStringLiteral(" AND Marca=3")),
              QStringLiteral("4"));
    leaveArchive();
}

}  // namespace cas_insured_takeover_tests

}  // namespace corvalt::declarations
