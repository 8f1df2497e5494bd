// The benchmark's unit month: made as a clerk's database is and computed with the
// values the program's load gives for it, which the bench checks before it runs; a
// value set by hand is found.
#include "payrun/testing/UnitMonth.h"
#include "payrun/tests/RunTestSupport.h"
#include "schema/Schema.h"
#include "shell/MonthParams.h"

namespace corvalt::payrun {

namespace {

namespace unitmonth = payrun::testing;

class UnitMonthTest : public RunTest {
protected:
    void TearDown() override {
        ForgetLoadedConfiguration();
        RunTest::TearDown();
    }
};

// 300 employees from number 1. The law of January 2027: the minimum wage 4325 (set on
// 2026-07-01, in force until changed), the untaxed part of the minimum wage gone (its
// act ended on 2026-12-31). The month's working days: 21 weekdays less 1 January
// (Friday), 6 January (Wednesday) and 7 January (Thursday); 2 and 24 January fall on
// a Saturday and a Sunday: 18.
TEST_F(UnitMonthTest, TheMonthIsAUnitsWithEveryRuleOnAndRunsToTheEnd) {
    unitmonth::OpenUnitMonth({300, 1});
    EXPECT_EQ(unitmonth::UnitMonthDrift(), QStringList());
    EXPECT_EQ(GCf_A_s, 2027);
    EXPECT_EQ(GCf_L_s, 1);
    EXPECT_EQ(GCf_ZiNorm, 18);
    EXPECT_DOUBLE_EQ(GCf_SalMin.toDouble(), 4325);
    for (const int16_t rule : {GCf_Ord42017, GCf_OUG79, GCf_OUG3, GCf_OUG8, GCf_OUG114, GCf_L19, GCf_Ordin1166Din2022,
                               GCf_Ord16Din2022, GCf_2023, GCf_OUG34din2024, GCf_Oug91din2025})
        EXPECT_EQ(rule, 1);
    // The mix, a few of each kind among 300.
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2027 AND Luna=1");
    EXPECT_GT(count(QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Salar=4325")), 15);
    EXPECT_GT(count(QStringLiteral("pCorvalt") + month + QStringLiteral(" AND Ore_Zi=4")), 3);
    for (const char* code : {"01", "08", "06"})
        EXPECT_GT(count(QStringLiteral("pFoiBoala") + month + QStringLiteral(" AND CodIAS='%1'").arg(QLatin1String(code))), 0)
            << code;
    EXPECT_GT(count(QStringLiteral("pFoiBoala") + month + QStringLiteral(" AND D_InFB<'2027-01-01'")), 0);
    EXPECT_GT(count(QStringLiteral("pExtensii") + month + QStringLiteral(" AND zConc>0")), 5);
    EXPECT_GT(count(QStringLiteral("pContracteSuspendate") + month), 0);
    EXPECT_GT(count(QStringLiteral("pPerson WHERE DataUnit>='2027-01-01'")), 0);
    EXPECT_GT(count(QStringLiteral("pPerson WHERE DataPlec>='2027-01-01'")), 0);
    EXPECT_GT(count(QStringLiteral("pDatorii") + month), 60);

    payrun::PayRun run;
    EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
    QStringList failures;
    for (const auto& f : run.Failures())
        failures << QStringLiteral("%1 %2 %3 %4").arg(f.marca).arg(f.stage).arg(f.step, f.text);
    EXPECT_TRUE(failures.isEmpty()) << failures.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.timing().employees, 300);
    EXPECT_EQ(run.timing().stored, 300);
    // An employee at the minimum wage the whole month is paid at least that.
    EXPECT_GE(scalar(QStringLiteral("SELECT MIN(SalBaza) FROM pCorvalt") + month +
                     QStringLiteral(" AND Salar=4325 AND ZileEfLuc=18 AND Ore_Zi=8"))
                  .toDouble(),
              4325.0);
}

// A value the bench would set by hand over the load's is named, whatever its kind: a
// rule's switch, an amount of the law, a table of the components; the load's value is
// in force again afterwards.
TEST_F(UnitMonthTest, AValueSetByHandIsFound) {
    unitmonth::OpenUnitMonth({20, 1});
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"Ord16Din2022", [] { GCf_Ord16Din2022 = 0; }},
        {"Rules2023", [] { GCf_2023 = 0; }},
        {"SalMin", [] { GCf_SalMin = corvalt::Value(corvalt::Currency::fromInt(3700)); }},
        {"ZiNorm", [] { GCf_ZiNorm = 21; }},
        {"Sp", [] { GCf_Sp(0, 7) = corvalt::Value(1.0); }},
        {"TranseS", [] { GCf_TranseS[2] = corvalt::Value(int16_t(0)); }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(unitmonth::UnitMonthDrift(), QStringList{QLatin1String(c.name)}) << c.name;
        EXPECT_EQ(unitmonth::UnitMonthDrift(), QStringList()) << c.name;
    }
}

}  // namespace

}  // namespace corvalt::payrun
