// The elements paid by the day and the daily bases of special days.
#include <gtest/gtest.h>

#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Currency;
using corvalt::Value;
using myModSF::LastFailure;

Currency lei(double v) {
    return Currency::fromDouble(v);
}

class DayTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_BzStudPl = GCf_BzEvFam = GCf_BzTM = GCf_BzIB = GCf_BzOblig = GCf_Bz75 = GCf_BzDeleg =
            Value(int16_t(0));
        GCf_CuDeleg = GCf_BzSoTeh = GCf_PrSoTeh = GCf_SoTehPlafonat = Value(int16_t(0));
        GCf_SalMed = Value(4000.0);
        update("pCorvalt", QStringLiteral("Ore_Zi=8, TarifOrar=12.3456, TOMed=10, TOLun=20, SalBaza=4000, "
                                          "SumSpPerm=200"));
    }
};

// The four shared modes of the study, family-event, telework and IB bases, and
// the amount of 3 days.
TEST_F(DayTest, DailyBaseModes) {
    update("pCorvalt", QStringLiteral("ZStudii=3, LZStudii=50"));
    update("pExtensii", QStringLiteral("ZEvFam=3, LZEvFam=50, ZileTM=3, LZTM=50, ZileIB=3, LZIB=50"));
    struct Case {
        int mode;
        int16_t inRon;
        double studii, tm;  // base of study (and family) days, of telework (and IB) days
        double leiStudii, leiTM;
    };
    const Case cases[] = {
        {0, 1, 50, 50, 150, 150},
        {1, 1, 98.7648, 98.7648, 296, 296},
        {1, 0, 98.7648, 98.76, 296, 296},
        {2, 1, 80, 80, 240, 240},
        {3, 1, 160, 160, 480, 480},
        // (4000 + 200) / 21 = 200
        {4, 1, 200, 200, 600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.inRon);
        GCf_InRon = c.inRon;
        GCf_BzStudPl = GCf_BzEvFam = GCf_BzTM = GCf_BzIB = Value(int16_t(c.mode));
        const myModSF::PayRecord rec = row();
        EXPECT_DOUBLE_EQ(myModSF::kBzStudii(MonthParams::Current(), rec, rec, 0, -1).toDouble(), c.studii);
        EXPECT_DOUBLE_EQ(myModSF::kBzEvFam(MonthParams::Current(), rec, rec, 0, -1).toDouble(), c.studii);
        EXPECT_DOUBLE_EQ(myModSF::kBzTM(MonthParams::Current(), rec, rec, 0, -1).toDouble(), c.tm);
        EXPECT_DOUBLE_EQ(myModSF::kBzIB(MonthParams::Current(), rec, rec, 0, -1).toDouble(), c.tm);
        EXPECT_EQ(myModSF::kLeiStudii(MonthParams::Current(), rec, rec, 0, -1), lei(c.leiStudii));
        EXPECT_EQ(myModSF::kLeiEvFam(MonthParams::Current(), rec, rec, 0, -1), lei(c.leiStudii));
        EXPECT_EQ(myModSF::kLeiTM(MonthParams::Current(), rec, rec, 0, -1), lei(c.leiTM));
        EXPECT_EQ(myModSF::kLeiIB(MonthParams::Current(), rec, rec, 0, -1), lei(c.leiTM));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DayTest, UnlistedModes) {
    update("pCorvalt", QStringLiteral("ZStudii=3"));
    update("pExtensii", QStringLiteral("ZileTM=3, ZEvFam=3"));
    const myModSF::PayRecord rec = row();
    GCf_BzTM = Value(int16_t(99));
    EXPECT_EQ(myModSF::kLeiTM(MonthParams::Current(), rec, rec, 0, -1), Currency());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(LastFailure());

    GCf_BzStudPl = Value(int16_t(99));
    EXPECT_EQ(myModSF::kLeiStudii(MonthParams::Current(), rec, rec, 0, 0), Currency());
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kBzStudii"));
    EXPECT_EQ(myModSF::kLeiStudii(MonthParams::Current(), rec, rec, 0, -1), Currency());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Neimplementat in kBzStudii ...\r\rEroare"));
    EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
    EXPECT_EQ(host.boxes[0].flags, 48);

    GCf_BzEvFam = Value(int16_t(7));
    EXPECT_EQ(myModSF::kLeiEvFam(MonthParams::Current(), rec, rec, 0, -1), Currency());
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Neimplementat in kBzEvFam ..."));
}

TEST_F(DayTest, SeventyFivePercentCap) {
    GCf_ZiNorm = 20;
    struct Case {
        double base;
        double amount;
    };
    // a = 10 x base; cap = 0.75 x 10 x 4000 / 20 = 1500
    for (const Case& c : {Case{200, 1500}, Case{100, 1000}, Case{150, 1500}}) {
        SCOPED_TRACE(c.base);
        update("pExtensii", QStringLiteral("Zile75=10, LZ75=%1, Zile75Plus=10, LZ75Plus=%1").arg(c.base));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kLei75(MonthParams::Current(), rec, rec, 0, 0), lei(c.amount));
        EXPECT_EQ(myModSF::kLei75Plus(MonthParams::Current(), rec, rec, 0, 0), lei(c.amount));
    }
}

TEST_F(DayTest, DelegationByDaysOrHours) {
    update("pExtensii", QStringLiteral("ZDeleg=2, ODeleg=5, LZDeleg=100, LODeleg=10.5"));
    const myModSF::PayRecord rec = row();
    GCf_CuDeleg = Value(int16_t(1));
    EXPECT_EQ(myModSF::kLeiDeleg(MonthParams::Current(), rec, rec, 0, 0), lei(200));
    GCf_CuDeleg = Value(int16_t(2));
    EXPECT_EQ(myModSF::kLeiDeleg(MonthParams::Current(), rec, rec, 0, 0), lei(53));  // 52.5 half up
}

TEST_F(DayTest, TechnicalUnemployment) {
    GCf_PrSoTeh = Value(75.0);
    update("pExtensii", QStringLiteral("ZSoTeh=10"));
    struct Case {
        int mode, edition, capped;
        double amount;
    };
    // 80 hours x rate x 75 %; cap 0.75 x 4000 x 10 / 21 = 1428.57 -> 1429.
    // Edition 99: 4000 / (8 x 21) = 23.8095.. an hour -> 1428.57 -> 1429 whatever the mode.
    const Case cases[] = {
        {0, 0, 0, 741}, {1, 0, 0, 600}, {2, 0, 0, 1200}, {2, 0, 1, 1200},
        {0, 0, 1, 741}, {5, 99, 0, 1429}, {2, 99, 1, 1429},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.edition + c.capped * 1000);
        GCf_BzSoTeh = Value(int16_t(c.mode));
        GCf_ModCReal = Value(int16_t(c.edition));
        GCf_SoTehPlafonat = Value(int16_t(c.capped));
        const myModSF::PayRecord rec = row();
        EXPECT_EQ(myModSF::kLeiSoTeh(MonthParams::Current(), rec, rec, 0, -1), lei(c.amount));
    }
    // A rate of 30 an hour gives 1800, above the cap.
    update("pCorvalt", QStringLiteral("TOLun=30"));
    GCf_ModCReal = Value(int16_t(0));
    GCf_BzSoTeh = Value(int16_t(2));
    GCf_SoTehPlafonat = Value(int16_t(0));
    EXPECT_EQ(myModSF::kLeiSoTeh(MonthParams::Current(), row(), row(), 0, 0), lei(1800));
    GCf_SoTehPlafonat = Value(int16_t(1));
    host.clear();
    EXPECT_EQ(myModSF::kLeiSoTeh(MonthParams::Current(), row(), row(), 0, 0), lei(1429));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("kleisoteh 3")));

    GCf_BzSoTeh = Value(int16_t(3));
    host.clear();
    EXPECT_EQ(myModSF::kLeiSoTeh(MonthParams::Current(), row(), row(), 0, -1), Currency());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Neimplementat in kLeiSoTeh ..."));
    EXPECT_EQ(host.boxes[0].title, QStringLiteral("Eroare"));
}

TEST_F(DayTest, DivisionByZeroReachesTheCaller) {
    GCf_BzStudPl = Value(int16_t(4));
    GCf_ZiNorm = 0;
    const myModSF::PayRecord rec = row();
    EXPECT_THROW(myModSF::kLeiStudii(MonthParams::Current(), rec, rec, 0, 0), corvalt::Error);
}

// Window mode: the days and typed bases as the timesheet hands them, each read as the
// number at the start of its box's text.
TEST_F(DayTest, WindowModeTakesTheTypedFigures) {
    myModSF::TimesheetEntry typed;
    const myModSF::PayRecord rec = row();
    typed.lzStudii = myModSF::Figure(QStringLiteral("100"));
    struct Case {
        const char* days;
        double amount;
    };
    // "2,5" as the box shows a field's 2.5 days under the Romanian setting.
    for (const Case& c : {Case{"abc", 0}, Case{"2.5xy", 250}, Case{"-1", -100}, Case{"", 0}, Case{"2,5", 250}}) {
        SCOPED_TRACE(c.days);
        typed.zStud = myModSF::Figure(QString::fromLatin1(c.days));
        EXPECT_EQ(myModSF::kLeiStudii(MonthParams::Current(), rec, rec, typed, -1), lei(c.amount));
    }
    // The typed daily base of the 75 % days is the typed one too.
    typed.lz75 = myModSF::Figure(QStringLiteral("200"));
    typed.zile75 = myModSF::Figure(QStringLiteral("1"));
    EXPECT_EQ(myModSF::kLei75(MonthParams::Current(), rec, rec, typed, -1),
              lei(143));  // capped at 0.75 x 4000 / 21
}

// The daily bases of obligation days, 75 % days and delegation.
TEST_F(DayTest, SpecialDayBases) {
    update("pExtensii", QStringLiteral("LZOblig=33, LZ75=44, LZDeleg=55, LODeleg=6"));
    struct Case {
        int mode;
        int16_t inRon;
        double oblig, b75, delegDays, delegHours;
    };
    const Case cases[] = {
        {0, 1, 33, 44, 55, 6},
        {1, 1, 98.7648, 74.0736, 98.7648, 12.3456},
        {1, 0, 98.7648, 74.07, 98.7648, 12.3456},
        {11, 1, 0, 74.0736, 0, 0},
        {2, 1, 80, 60, 80, 10},
        {3, 1, 160, 120, 160, 20},
        // (4000 + 200) / 21 = 200; by the hour 200 / 8 = 25
        {4, 1, 200, 200, 200, 25},
        {14, 1, 0, 200, 0, 0},
        {10, 1, 0, 44, 0, 0},
        {99, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.inRon);
        GCf_InRon = c.inRon;
        GCf_BzOblig = GCf_Bz75 = GCf_BzDeleg = Value(int16_t(c.mode));
        const myModSF::PayRecord rec = row();
        EXPECT_DOUBLE_EQ(myModSF::kBzOblig(MonthParams::Current(), rec, rec, 0, 0).toDouble(), c.oblig);
        EXPECT_DOUBLE_EQ(myModSF::kBz75(MonthParams::Current(), rec, rec, 0, 0).toDouble(), c.b75);
        EXPECT_DOUBLE_EQ(myModSF::kBz75Plus(MonthParams::Current(), rec, rec, 0, 0).toDouble(),
                         c.mode == 0 || c.mode == 10 ? 0 : c.b75);
        GCf_CuDeleg = Value(int16_t(1));
        EXPECT_DOUBLE_EQ(myModSF::kBzDeleg(MonthParams::Current(), rec, rec, 0, 0).toDouble(), c.delegDays);
        GCf_CuDeleg = Value(int16_t(2));
        EXPECT_DOUBLE_EQ(myModSF::kBzDeleg(MonthParams::Current(), rec, rec, 0, 0).toDouble(), c.delegHours);
    }
    EXPECT_TRUE(host.boxes.empty());

    GCf_Bz75 = GCf_BzOblig = GCf_BzDeleg = Value(int16_t(7));
    const myModSF::PayRecord rec = row();
    myModSF::kBz75(MonthParams::Current(), rec, rec, 0, -1);
    myModSF::kBzOblig(MonthParams::Current(), rec, rec, 0, -1);
    myModSF::kBzDeleg(MonthParams::Current(), rec, rec, 0, -1);
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Neimplementat in kBz75 ...\r\n\r\nEroare"));
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Neimplementat in kBzOblig ..."));
    EXPECT_EQ(host.boxes[2].text, QStringLiteral("Neimplementat in kBzDeleg ...\r\n\r\nEroare"));
}

// Mode 5 adds the increments that are active, not by the hour and not granted in
// full, read with one bound statement traced as its composed text.
TEST_F(DayTest, ObligationBaseWithTheIncrements) {
    GCf_BzOblig = Value(int16_t(5));
    exec(QStringLiteral("UPDATE pCfgSBzSp SET Activ_Sp0=1, PeOre_Sp0=0, AcInt_Sp0=0, Activ_Sp1=1, PeOre_Sp1=1, "
                        "AcInt_Sp1=0, Activ_Sp2=1, PeOre_Sp2=0, AcInt_Sp2=1, Activ_Sp3=1, PeOre_Sp3=0, AcInt_Sp3=0 "
                        "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    update("pExtensii", QStringLiteral("Sum_Sp0=100, Sum_Sp1=1000, Sum_Sp2=1000, Sum_Sp3=95"));
    const myModSF::PayRecord rec = row();
    // (4000 + 195) / 21 = 199.7619..
    EXPECT_DOUBLE_EQ(myModSF::kBzOblig(MonthParams::Current(), rec, rec, 0, 0).toDouble(), 199.7619);
    ASSERT_EQ(host.exec.size(), 2);
    EXPECT_EQ(host.exec[0], QStringLiteral("kBzOblig 1"));
    EXPECT_TRUE(host.exec[1].startsWith(QStringLiteral(
        "select case when activ_sp0=1 and peore_sp0=0 and acint_sp0=0 then sum_sp0 else 0 end + case")));
    EXPECT_TRUE(host.exec[1].endsWith(QStringLiteral(
        " as sp_plus  from pExtensii pe inner join pCfgSBzSp cfg  on pe.cod_unit=cfg.Cod_Unit and "
        "pe.anul=cfg.anul and pe.luna=cfg.luna WHERE pe.Cod_Unit = 1 AND pe.Anul = 2024 AND pe.Luna = 5 AND "
        "Marca = 1")));
}

TEST_F(DayTest, BaseFailureIsHandled) {
    GCf_Bz75 = Value(int16_t(4));
    GCf_ZiNorm = 0;
    const myModSF::PayRecord rec = row();
    EXPECT_EQ(myModSF::kBz75(MonthParams::Current(), rec, rec, 0, 0).toDouble(), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Eroare la calculul bazei zilelor conform legea 19/2020 sau eroare "
                                                 "netratata ...\r\n\r\nEroare zile platite conform legea 19/2020"));
    EXPECT_EQ(host.boxes[0].flags, 16);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("[Eroare - 11]Division by zero")));
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kBz75"));
}

}  // namespace

}  // namespace corvalt::pay
