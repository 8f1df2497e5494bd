// The salary data window's live rules while the clerk types: the components and
// the base salary with its rounding, the 2010 salary basis, the increments, the
// salary rounding, working time and norm, group, leave days from the tranche
// tables, meal tickets, the deduction coefficient and the planned advance.
#include <gtest/gtest.h>

#include "shell/WindowControls.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class DaSalRules : public DaSalWindowTest {
protected:
    // A tranche table: (lower, upper, value) per band.
    static corvalt::Value tranches(std::initializer_list<std::array<double, 3>> bands) {
        ValueMatrix m(3, int(bands.size()));
        int c = 0;
        for (const auto& b : bands) {
            for (int r = 0; r < 3; ++r) m(r, c) = corvalt::Value(b[size_t(r)]);
            ++c;
        }
        return MatrixValue(m);
    }
};

TEST_F(DaSalRules, ComponentsAndIncrementsFollowTheSalary) {
    struct Case {
        int rapAnt;
        const char* first;
        const char* second;
        const char* salBaza;
        const char* spor;
    };
    const Case cases[] = {{1, "100", "110", "1210", "121"}, {0, "100", "100", "1200", "120"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rapAnt);
        components({{0, 10, c.rapAnt, 0, "Conducere"}, {1, 10, 0, 0, "Doi"}});
        increments({{2, 10, 0, 0, 0, "Vechime"}});
        open();
        edit(1);
        enter(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("10"));
        enter(QStringLiteral("DBtx_PrSbz(1)"), QStringLiteral("10"));
        enter(QStringLiteral("DBtx_PrSp(0)"), QStringLiteral("10"));
        enter(QStringLiteral("DBtx_Salar"), QStringLiteral("1000"));
        EXPECT_EQ(text(QStringLiteral("DBtx_SBz(0)")), QLatin1String(c.first));
        EXPECT_EQ(text(QStringLiteral("DBtx_SBz(1)")), QLatin1String(c.second));
        EXPECT_EQ(text(QStringLiteral("DBtx_SalBaza")), QLatin1String(c.salBaza));
        EXPECT_EQ(text(QStringLiteral("DBtx_SumSp(0)")), QLatin1String(c.spor)) << "the increments use the new base";
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalRules, TheBaseSalaryRoundingAndTheSalaryBox) {
    struct Case {
        int mode;
        const char* typed;
        const char* salar;
        const char* salBaza;
    };
    // Salaries with a point come from a paste or a plug-in: the box refuses the key.
    const Case cases[] = {{0, "1234", "1234", "1230"}, {0, "1235", "1235", "1240"}, {2, "1239", "1239", "1230"},
                          {-1, "1500.5", "1501", "1501"}, {-1, "1500.49", "1500", "1500"}};
    open();
    edit(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GCf_SBzRot = corvalt::Value(int32_t(c.mode < 0 ? 0 : 1));
        GCf_SumRotSBz = corvalt::Value(int32_t(10));
        GCf_ModRotSBz = corvalt::Value(int32_t(c.mode < 0 ? 0 : c.mode));
        set(QStringLiteral("DBtx_Salar"), QLatin1String(c.typed));
        editor(QStringLiteral("DBtx_Salar"))->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(text(QStringLiteral("DBtx_Salar")), QLatin1String(c.salar));
        EXPECT_EQ(text(QStringLiteral("DBtx_SalBaza")), QLatin1String(c.salBaza));
    }
}

TEST_F(DaSalRules, TheSalaryBasisOfTheTwentyTenRules) {
    GCf_CuL285 = 1;
    open();
    edit(1);
    set(QStringLiteral("DBtx_Norma"), QStringLiteral("1.00"));
    struct Case {
        const char* s;
        const char* s1;
        const char* s2;
        const char* salBaza;  // S1 x 1.15 half up
    };
    const Case cases[] = {{"1000", "750", "863", "863"}, {"700", "600", "690", "690"}, {"0", "0", "0", "0"},
                          {"1334", "1001", "1152", "1151"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        set(QStringLiteral("DBtx_SBz_S"), QLatin1String(c.s));
        window->CalcSalBaza_L118();
        window->CalcSalBz();
        EXPECT_EQ(text(QStringLiteral("DBtx_SBz_118")), QLatin1String(c.s1));
        EXPECT_EQ(text(QStringLiteral("DBtx_SBz_S2")), QLatin1String(c.s2));
        EXPECT_EQ(text(QStringLiteral("DBtx_SalBaza")), QLatin1String(c.salBaza));
    }
}

// Hours with a decimal: the box shows them through its format "0.0" in the regional
// form ("7,5"), and the norm counts the half hour (7.5 / 8 = 0.9375).
TEST_F(DaSalRules, HoursADayWithADecimalCountInTheNorm) {
    const int16_t saved = GCf_OreZiCuZec;
    GCf_OreZiCuZec = 1;
    open();
    edit(1);
    enter(QStringLiteral("DBtx_OreZi"), QStringLiteral("7.5"));
    ASSERT_EQ(text(QStringLiteral("DBtx_OreZi")), QStringLiteral("7,5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Norma")), QStringLiteral("0.94"));
    // The norm box read again what the hours box shows.
    enter(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("8"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Norma")), QStringLiteral("0.94"));
    GCf_OreZiCuZec = saved;
}

TEST_F(DaSalRules, WorkingTimeNormAndGroup) {
    open();
    edit(1);
    struct Case {
        const char* norm;
        const char* hours;
        const char* hoursAfter;
        const char* norma;
    };
    const Case cases[] = {{"8", "9", "8", "1.00"}, {"8", "6", "6", "0.75"}, {"7", "5", "5", "0.71"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.norm) + "/" + c.hours);
        enter(QStringLiteral("DBtx_OreNormZi"), QLatin1String(c.norm));
        enter(QStringLiteral("DBtx_OreZi"), QLatin1String(c.hours));
        EXPECT_EQ(text(QStringLiteral("DBtx_OreZi")), QLatin1String(c.hoursAfter));
        EXPECT_EQ(text(QStringLiteral("DBtx_Norma")), QLatin1String(c.norma));
    }
    // The norm box takes only 6, 7 or 8.
    enter(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("5"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OreNormZi")), QStringLiteral("8"));
    for (const auto& [typed, kept] : {std::pair{"4", "3"}, {"0", "3"}, {"2", "2"}}) {
        enter(QStringLiteral("DBtx_Grupa"), QLatin1String(typed));
        EXPECT_EQ(text(QStringLiteral("DBtx_Grupa")), QLatin1String(kept)) << typed;
    }
}

// A person added to the month from the salary window starts with the unit's days of
// annual leave for the year (the law's 20 at least, Labour Code art. 145; the days of
// the unit's one leave table at no seniority when it has one), prorated over the
// calendar days from his hire to the end of the year and rounded up, in his favour.
// 2024 has 366 days; from 15 May to 31 December are 17+30+31+31+30+31+30+31 = 231.
TEST_F(DaSalRules, AHireStartsWithTheUnitsLeaveDaysProratedOverTheRestOfHisYear) {
    struct Case {
        int tables;
        corvalt::Value table;
        const char* hired;  // nullptr: no hire date
        int days;
    };
    const Case cases[] = {
        {0, {}, "2020-03-01", 20},                          // hired before the year: the whole year
        {0, {}, nullptr, 20},                               // no hire date: the whole year
        {0, {}, "2024-01-01", 20},                          // 20 x 366 / 366
        {0, {}, "2024-05-15", 13},                          // 20 x 231 / 366 = 12.62 -> 13
        {0, {}, "2024-12-31", 1},                           // 20 x 1 / 366 = 0.05 -> 1
        {1, tranches({{0, 4, 25}, {5, 99, 28}}), "2024-05-15", 16},  // 25 x 231 / 366 = 15.78 -> 16
        {1, tranches({{0, 99, 18}}), "2023-06-01", 20},     // a table under the law: the law's 20
        {2, {}, "2024-05-15", 13},                          // several tables: the law's 20 until one is chosen
    };
    int marca = 60;
    for (const Case& c : cases) {
        ++marca;
        SCOPED_TRACE(std::to_string(c.tables) + " " + (c.hired ? c.hired : "-"));
        GCf_NrTConc = corvalt::Value(int32_t(c.tables));
        GCf_TranseC.clear();
        if (c.tables == 1) GCf_TranseC = {c.table};
        if (c.tables == 2) GCf_TranseC = {tranches({{0, 99, 25}}), tranches({{0, 99, 30}})};
        person(marca, QStringLiteral("Nou"), QStringLiteral("Angajat"));
        if (c.hired) exec(QStringLiteral("UPDATE pPerson SET DataUnit='%1' WHERE Marca=%2").arg(QLatin1String(c.hired)).arg(marca));
        open();
        answers = {IDYES};
        load(QString::number(marca));
        ASSERT_EQ(window->mode(), staff::frmC_DaSal::Shown) << shownBoxes();
        EXPECT_EQ(stored(marca, QStringLiteral("zCon_NTot")).toInt32(), c.days);
        EXPECT_EQ(text(QStringLiteral("DBtx_ZConc(0)")), QString::number(c.days));
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
    GCf_NrTConc = corvalt::Value(int32_t(0));
    GCf_TranseC.clear();
}

TEST_F(DaSalRules, LeaveDaysComeFromTheChosenTrancheTable) {
    GCf_CuVechSpor = corvalt::Value(int32_t(1));
    GCf_TranseC = {tranches({{0, 4, 20}, {5, 99, 22}}), tranches({{0, 99, 25}})};
    struct Case {
        int tables;
        int chosen;
        const char* years;
        const char* days;
    };
    const Case cases[] = {{1, 0, "3", "20"}, {1, 0, "12", "22"}, {2, 2, "3", "25"}, {2, 0, "12", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tables) + " " + c.years);
        GCf_NrTConc = corvalt::Value(int32_t(c.tables));
        open();
        edit(1);
        set(QStringLiteral("DBtx_ZConc(0)"), QStringLiteral("7"));
        if (c.chosen) choose(QStringLiteral("DBcb_NrTbCon"), c.chosen);
        enter(QStringLiteral("DBtx_Vec"), QLatin1String(c.years));
        EXPECT_EQ(text(QStringLiteral("DBtx_ZConc(0)")), QLatin1String(c.days));
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalRules, LeaveDaysTotalTheFiveBoxes) {
    open();
    edit(1);
    const std::pair<int, const char*> days[] = {{0, "21"}, {1, "2"}, {2, "0"}, {3, "5"}, {5, "1"}};
    for (const auto& [k, v] : days) set(WindowControls::ElementName(QStringLiteral("DBtx_ZConc"), k), QLatin1String(v));
    editor(QStringLiteral("DBtx_ZConc(1)"))->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(text(QStringLiteral("DBtx_ZConc(4)")), QStringLiteral("29"));
}

TEST_F(DaSalRules, MealTicketsFollowTheUnitsRule) {
    GCf_CuTicMasa = 1;
    struct Case {
        int16_t rule;
        int type;
        const char* norma;
        bool vacant, inactive;
        bool tickets;
    };
    const Case cases[] = {
        {2, 0, "0.75", false, false, false}, {2, 0, "1.00", false, false, true}, {1, 1, "1.00", false, false, false},
        {1, 0, "0.50", false, false, true},  {0, 1, "0.50", false, false, true}, {0, 0, "1.00", true, false, false},
        {0, 0, "1.00", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rule) + " " + std::to_string(c.type) + " " + c.norma + (c.vacant ? " vacant" : "") +
                     (c.inactive ? " inactive" : ""));
        GCf_DauTicMasa = c.rule;
        GCf_Vacant = corvalt::Value(int32_t(c.vacant ? 0 : 900));
        exec(QStringLiteral("UPDATE pCorvalt SET InAct=%1 WHERE Marca=1").arg(c.inactive ? 1 : 0));
        open();
        edit(1);
        choose(QStringLiteral("DBcb_TipAng"), c.type);
        set(QStringLiteral("DBtx_Norma"), QLatin1String(c.norma));
        window->CalcTichMasa(true);
        EXPECT_EQ(ticked(QStringLiteral("DBck_CuTichMasa")), c.tickets);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(DaSalRules, TheDeductionCoefficient) {
    GCf_DedPersBz = corvalt::Value(int32_t(250));
    GCf_PlfCDC = corvalt::Value(int32_t(3));
    open();
    edit(1);
    tick(QStringLiteral("DBck_CuDeduceri"), true);
    struct Case {
        const char* typed;
        const char* shown;
        const char* total;
        const char* supli;
    };
    const Case cases[] = {{"1.5", "1.50", "375", "125"}, {"0.4", "1.00", "250", "0"}, {"4", "4.00", "750", "500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        set(QStringLiteral("TxFm_CfDedC"), QLatin1String(c.typed));
        editor(QStringLiteral("TxFm_CfDedC"))->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(text(QStringLiteral("TxFm_CfDedC")), QLatin1String(c.shown));
        EXPECT_EQ(text(QStringLiteral("DBtx_DedPersBz")), QStringLiteral("250"));
        EXPECT_EQ(text(QStringLiteral("DBtx_DedTot")), QLatin1String(c.total));
        EXPECT_EQ(text(QStringLiteral("DBtx_DedSupli")), QLatin1String(c.supli));
    }
    // A month whose ceiling was never set (0, as a new month holds it) caps nothing:
    // the base deduction is never cancelled by a negative supplement.
    GCf_PlfCDC = corvalt::Value(int32_t(0));
    for (const Case& c : {Case{"1", "1.00", "250", "0"}, Case{"2", "2.00", "500", "250"}}) {
        SCOPED_TRACE(std::string("without a ceiling ") + c.typed);
        set(QStringLiteral("TxFm_CfDedC"), QLatin1String(c.typed));
        editor(QStringLiteral("TxFm_CfDedC"))->setFocus();
        press(Qt::Key_Tab);
        EXPECT_EQ(text(QStringLiteral("DBtx_DedTot")), QLatin1String(c.total));
        EXPECT_EQ(text(QStringLiteral("DBtx_DedSupli")), QLatin1String(c.supli));
    }
    tick(QStringLiteral("DBck_CuDeduceri"), false);
    window->CalcDeduceri();
    EXPECT_EQ(text(QStringLiteral("DBtx_DedTot")), QStringLiteral("0"));
}

TEST_F(DaSalRules, APlannedAdvanceInPercentOfTheBaseSalary) {
    GCf_CuAvans = corvalt::Value(int32_t(1));
    GCf_CuAvansPlan = corvalt::Value(int32_t(1));
    GCf_CuPrAvans = corvalt::Value(int32_t(1));
    GCf_CuPrGenAvans = corvalt::Value(int32_t(0));
    open();
    edit(1);
    set(QStringLiteral("DBtx_SalBaza"), QStringLiteral("2345"));
    enter(QStringLiteral("DBtx_AvaPlan(0)"), QStringLiteral("10"));
    EXPECT_EQ(text(QStringLiteral("DBtx_AvaPlan(1)")), QStringLiteral("235"));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
