// Base salary and its components, in record mode on the fixture's rows and in window
// mode on a stand-in salary-data window.
#include <gtest/gtest.h>

#include "pay/Fields.h"
#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using namespace myModSF::fields;
using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;
using myModSF::FieldName;
using myModSF::LastFailure;

Dec dec(int v) {
    return Dec::integer(v);
}

class BaseSalaryTest : public PayTest {
protected:
    // Component slot i: active, percent or fixed, joining the base of the later ones.
    void component(int i, bool percent, bool addsToBase = false, bool tranche = false) {
        cfg(GCf_SBz, 0, i, 1);
        cfg(GCf_SBz, 3, i, percent ? 1 : 0);
        cfg(GCf_SBz, 4, i, addsToBase ? 1 : 0);
        cfg(GCf_SBz, 6, i, tranche ? 1 : 0);
    }
};

TEST_F(BaseSalaryTest, BaseSalaryFromSalaryAndComponents) {
    struct Case {
        const char* name;
        bool rapAnt;
        int salBz1;
        int total;
    };
    for (const Case& c :
         {Case{"fixed 200 joins the base", true, 320, 3520}, Case{"fixed 200 alone", false, 300, 3500}}) {
        SCOPED_TRACE(c.name);
        GCf_SBz = ValueMatrix(7, 30);
        component(0, false, c.rapAnt);
        component(1, true);
        update("pCorvalt", QStringLiteral("Salar=3000"));
        update("pExtensii", QStringLiteral("SalBz0=200, Pr_SalBz1=10, SalBz1=0"));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), rec, 0), dec(c.total));
        EXPECT_EQ(rec.money(kSalBz[1]), Currency::fromInt(c.salBz1));
        const myModSF::PayRecord again = row();
        EXPECT_EQ(myModSF::kSalarBazaSF(MonthParams::Current(), again, 0), dec(c.total));
        EXPECT_EQ(again.money(kSalBz[1]), Currency::fromInt(c.salBz1));
    }
    EXPECT_FALSE(LastFailure());
}

TEST_F(BaseSalaryTest, SalaryLawCut) {
    struct Case {
        const char* before;
        const char* norma;
        int base;
    };
    const Case cases[] = {
        {"1000", "1", 863},   // 750, then 862.5 up to 863
        {"500", "0.5", 432},  // 375 is above 300 and stays; 431.25 up to 432
        {"600", "1", 690},    // 450 raised to 600
        {"0", "1", 0},        // 0 is not raised
    };
    GCf_CuL285 = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        update("pCorvalt", QStringLiteral("Salar=5000, Norma=%1").arg(QLatin1String(c.norma)));
        update("pExtensii", QStringLiteral("SalBaza_S=%1").arg(QLatin1String(c.before)));
        EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), row(), 0), dec(c.base));
    }
}

TEST_F(BaseSalaryTest, SeniorityTrancheSetsThePercentOfAComponent) {
    component(0, true, false, true);
    GCf_TranseS[0] = tranches({{0, 5, 5}, {5, 10, 10}});
    struct Case {
        int seniority;
        int percent;
        int amount;
    };
    for (const Case& c : {Case{7, 10, 300}, Case{3, 5, 150}, Case{150, 0, 0}}) {
        SCOPED_TRACE(c.seniority);
        update("pCorvalt", QStringLiteral("Salar=3000, A_Vec=%1").arg(c.seniority));
        update("pExtensii", QStringLiteral("Pr_SalBz0=99"));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), rec, 0), dec(3000 + c.amount));
        EXPECT_EQ(rec.number(kPrSalBz[0]), c.percent);
        EXPECT_EQ(rec.money(kSalBz[0]), Currency::fromInt(c.amount));
    }
}

TEST_F(BaseSalaryTest, BaseSalaryRounding) {
    GCf_SBzRot = Value(int16_t(1));
    GCf_SumRotSBz = Value(int16_t(10));
    struct Case {
        int salar;
        int mode;
        int base;
    };
    for (const Case& c :
         {Case{1234, 0, 1230}, Case{1235, 0, 1240}, Case{1231, 3, 1240}, Case{1239, 2, 1230},
                          Case{1234, 9, -1}}) {
        SCOPED_TRACE(c.salar);
        GCf_ModRotSBz = Value(int16_t(c.mode));
        update("pCorvalt", QStringLiteral("Salar=%1").arg(c.salar));
        EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), row(), 0), dec(c.base));
        EXPECT_EQ(myModSF::kSalarBazaSF(MonthParams::Current(), row(), 0), dec(c.base));
    }
}

TEST_F(BaseSalaryTest, AFailingBaseSalaryIsLoggedAndZero) {
    update("pCorvalt", QStringLiteral("Salar=NULL"));
    EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), row(), 0), Dec());
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("myModSF::kSalarBaza-Eroare - "));
    EXPECT_EQ(host.logs[0].context, QStringLiteral("[94] - Invalid use of Null"));
    EXPECT_TRUE(host.boxes.empty());  // no box in record mode
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kSalarBaza"));
    EXPECT_EQ(LastFailure()->number, 94);
    // Kind 2: the same Null reaches the caller of the other two.
    EXPECT_THROW(myModSF::kSalarBazaSF(MonthParams::Current(), row(), 0), corvalt::Error);
    EXPECT_THROW(myModSF::kIndemnSBz(MonthParams::Current(), row(), row(), 0, 0), corvalt::Error);
}

TEST_F(BaseSalaryTest, IncludedIndemnitiesRoundSalaryAndFixedAmounts) {
    component(0, false, true);
    component(1, true);
    update("pCorvalt", QStringLiteral("Salar=3000.4, A_Vec=7"));
    update("pExtensii", QStringLiteral("SalBz0=199.6, Pr_SalBz1=10, SalBaza_S=9999"));
    GCf_CuL285 = 1;  // neither the cut nor a tranche plays a part here
    const myModSF::PayRecord rec = row();
    myModSF::kIndemnSBz(MonthParams::Current(), rec, rec, 0, 0);
    EXPECT_EQ(rec.money(kSalBz[0]), Currency::fromInt(200));
    EXPECT_EQ(rec.money(kSalBz[1]), Currency::fromInt(320));
    EXPECT_EQ(rec.money(kSalBaza), Currency::fromInt(3520));
}

// Window mode: the j-th active component has the figures (j), whatever its slot.
TEST_F(BaseSalaryTest, WindowModeReadsAndGivesBackTheSalaryDataFigures) {
    component(2, false, true);
    component(5, true);
    myModSF::SalaryEntry typed;
    typed.prSbz.resize(2);
    typed.sbz.resize(2);
    typed.salar = myModSF::Figure(QStringLiteral("3000 lei"));
    typed.sbz[0] = myModSF::Figure(QStringLiteral("200"));
    typed.prSbz[1] = myModSF::Figure(QStringLiteral("10"));
    EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), typed), dec(3520));
    EXPECT_EQ(typed.sbz[1].text(), QStringLiteral("320"));
    EXPECT_FALSE(typed.sbz[0].changed());

    typed.sbz[0] = myModSF::Figure(QStringLiteral("199.6"));
    typed.prSbz[1] = myModSF::Figure();
    myModSF::kIndemnSBz(MonthParams::Current(), typed);
    EXPECT_EQ(typed.sbz[0].text(), QStringLiteral("200"));
    EXPECT_EQ(typed.prSbz[1].text(), QStringLiteral("0"));
    EXPECT_EQ(typed.sbz[1].text(), QStringLiteral("0"));
    EXPECT_EQ(typed.salBaza.text(), QStringLiteral("3200"));

    GCf_CuL285 = 1;
    typed.salBazaS = myModSF::Figure(QStringLiteral("1000"));
    typed.norma = myModSF::Figure(QStringLiteral("1"));
    typed.prSbz[1] = myModSF::Figure(QStringLiteral("10"));
    EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), typed), dec(863 + 200 + 106));
    EXPECT_FALSE(LastFailure());
}

// kSalarBazaSF counts the components' figures by slot j.
TEST_F(BaseSalaryTest, BaseSalaryOfTheGivenWindow) {
    component(0, false, true);
    component(1, true);
    myModSF::SalaryEntry typed;
    typed.prSbz.resize(2);
    typed.sbz.resize(2);
    typed.salar = myModSF::Figure(QStringLiteral("3000"));
    typed.sbz[0] = myModSF::Figure(QStringLiteral("200"));
    typed.prSbz[1] = myModSF::Figure(QStringLiteral("10"));
    EXPECT_EQ(myModSF::kSalarBazaSF(MonthParams::Current(), typed), dec(3520));
    EXPECT_EQ(typed.sbz[1].text(), QStringLiteral("320"));
}

// A failure in window mode (here more active components than the window shows) is
// boxed by the function's handler and gives 0.
TEST_F(BaseSalaryTest, WindowModeFailureIsBoxedAndGivesZero) {
    component(0, true);
    myModSF::SalaryEntry typed;
    typed.salar = myModSF::Figure(QStringLiteral("3000"));
    EXPECT_EQ(myModSF::kSalarBaza(MonthParams::Current(), typed), Dec());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(
        host.boxes[0].text.startsWith(QStringLiteral("Eroare la calculul salarului de baza...\r\n\r\n"
                                                     "myModSF::kSalarBaza-Eroare - [9] - ")));
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->number, 9);
}

}  // namespace

}  // namespace corvalt::pay
