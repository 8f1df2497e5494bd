// Stages 16 to 20 of CalcBrut on one employee: the gross-up of a net salary, the
// exempt sums and technical unemployment, the remaining items, the 25 % reduction with
// its floor, the benefits paid in cash; and the run keeping the previous rows of an
// employee whose gross cannot be found.
#include <functional>

#include "pay/mod_CalcBNNB.h"
#include "payrun/tests/gross_TestSupport.h"
#include "platform/value/testing/TestFolders.h"
#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAYRUN_ARTEFACTS"
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

namespace mod_CalcBNNB = pay::mod_CalcBNNB;

using corvalt::Currency;
using corvalt::Value;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

class GrossTotalsTest : public GrossTest {
protected:
    // Brut of the untouched employee with every rule off: T as stage 15 leaves it.
    double plainT() {
        auto rec = row(kM);
        const auto out = compute(rec);
        EXPECT_TRUE(out.complete);
        EXPECT_DOUBLE_EQ(field(rec, "Brut"), out.T.toDouble());
        return field(rec, "Brut");
    }
    // Sets the month's other rights so that T is `t` before the 25 % reduction.
    void totalBefore(double t) { put(QStringLiteral("AlteDrept=%1").arg(t - t0)); }
    double t0 = 0;
};

struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::pair<const char*, double>> fields;
};

TEST_F(GrossTotalsTest, TotalsByRule) {
    t0 = plainT();
    const double full = 8 * 21;  // the month's norm in hours
    const std::vector<Case> cases = {
        {"no gross-up outside edition 99, whatever MkSal holds",
         [] { put(QStringLiteral("MkSal=1")); },
         {{"Net_nec", 0}, {"Brut_r", t0}, {"Brut", t0}, {"CastigBrut", t0}}},
        {"the remaining items in the gross, the earnings items beside it",
         [] {
             put(QStringLiteral("AlteDrept=99.5, PremNet=10, DifPrem=5, LDCMFS=20, AjutNastereFP=30, AjutDecesFP=40,"
                                "stimulent=50, LDCMCAS=60, Stimulente=70, AlteFond=80, PremBrut1=100.4, PremBrut2=9.6"));
         },
         // 100 + 10 + 5 + 20 + 30 + 40 + 50 + 100 + 10 = 365; earnings 60 + 70 + 80 more
         {{"AlteDrept", 100}, {"PremBrut1", 100}, {"PremBrut2", 10}, {"Brut", t0 + 365},
          {"CastigBrut", t0 + 575}, {"SumeScutImp", 120}, {"ValBrutDimL118", 0}}},
        {"gift tickets in the gross with their switch",
         [] {
             GCf_TichCadouContrib = 1;
             put(QStringLiteral("ValTichCadou=150"));
         },
         {{"Brut", t0 + 150}}},
        {"gift tickets outside it without",
         [] { put(QStringLiteral("ValTichCadou=150")); },
         {{"Brut", t0}}},
        {"gift bonus exempt with its switch",
         [] {
             GCf_CuPremCadou = Value(int16_t(1));
             put(QStringLiteral("PremCadou=250"));
         },
         {{"SumeScutImp", 250}, {"Brut", t0 + 250}}},
        {"25 %: 4000 gives 1000 and 3000, a bonus of 200 outside it",
         [this] {
             GCf_DimBrutL118 = 1;
             GCf_SalMin = Value(Currency::fromInt(600));
             totalBefore(4000);
             put(QStringLiteral("PremBrut1=200"));
         },
         {{"ValBrutDimL118", 1000}, {"Brut", 3200}, {"Brut_r", 3000}, {"ValCastigBrutDimL118", 1000},
          {"CastigBrut", 3200}}},
        {"25 %: contract 10 keeps the whole and no bonus",
         [this] {
             GCf_DimBrutL118 = 1;
             GCf_SalMin = Value(Currency::fromInt(600));
             totalBefore(4000);
             put(QStringLiteral("PremBrut1=200, TipContr=10"));
         },
         {{"ValBrutDimL118", 0}, {"Brut", 4000}, {"CastigBrut", 4000}, {"PremBrut1", 200}}},
        {"25 %: holiday bonus and differences left out by their switches",
         [this] {
             GCf_DimBrutL118 = GCf_DimBrutL118FaraPrimaVac = GCf_DimBrutL118FaraStim = 1;
             GCf_DimBrutL118CuDif = 0;
             GCf_SalMin = Value(Currency::fromInt(600));
             GCf_CuPremVac = Value(int16_t(1));
             put(QStringLiteral("PremVac=400, Diferente=200, Stimulente=800"));
             totalBefore(4000 - 400 - 200);  // both are in T already
         },
         // gross: (4000 - 400 - 200) / 4 = 850; earnings: (4800 - 800 - 400 - 200) / 4 = 850
         {{"ValBrutDimL118", 850}, {"Brut", 3150}, {"ValCastigBrutDimL118", 850}, {"CastigBrut", 3950}}},
        {"25 %: the floor at the minimum wage of the norm after a full month",
         [this, full] {
             GCf_DimBrutL118 = 1;
             GCf_SalMin = Value(Currency::fromInt(3050));
             put(QStringLiteral("OreEfLuc=%1, ZSuspTot=0").arg(full));
             totalBefore(4000);
         },
         {{"ValBrutDimL118", 950}, {"ValCastigBrutDimL118", 950}, {"Brut", 3050}, {"CastigBrut", 3050}}},
        {"25 %: no floor when the month was not worked in full",
         [this, full] {
             GCf_DimBrutL118 = 1;
             GCf_SalMin = Value(Currency::fromInt(3050));
             put(QStringLiteral("OreEfLuc=%1, ZSuspTot=0").arg(full - 8));
             totalBefore(4000);
         },
         {{"ValBrutDimL118", 1000}, {"Brut", 3000}, {"CastigBrut", 3000}}},
        {"meals paid in cash from 2023 in both totals",
         [] {
             GCf_2023 = 1;
             GCf_AlteDedNumerar[2] = 1;
             put(QStringLiteral("LeiHrana=300"));
         },
         {{"Brut", t0 + 300}, {"CastigBrut", t0 + 300}}},
        {"meals in kind stay out of the totals",
         [] {
             GCf_2023 = 1;
             put(QStringLiteral("LeiHrana=300"));
         },
         {{"Brut", t0}, {"CastigBrut", t0}}},
        {"both per diems under one cash flag",
         [] {
             GCf_2023 = 1;
             GCf_AlteDedNumerar[9] = 1;
             put(QStringLiteral("DiurnaRO_total=100, DiurnaStrain_total=200"));
         },
         {{"Brut", t0 + 300}}},
        {"no cash benefits without the 2023 rules",
         [] {
             GCf_AlteDedNumerar[2] = 1;
             put(QStringLiteral("LeiHrana=300"));
         },
         {{"Brut", t0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setup();
        auto rec = row(kM);
        const auto out = compute(rec);
        EXPECT_TRUE(out.complete);
        EXPECT_TRUE(out.failures.empty()) << out.failures.front().step.toStdString();
        for (const auto& [name, expected] : c.fields) EXPECT_DOUBLE_EQ(field(rec, name), expected) << name;
    }
}

// The stages read the month's parameters handed to CalcBrut, not the globals they
// were built from: the meals paid in cash (cash flag 2) join Brut and CastigBrut only
// under the 2023 rules, so each side of the table switches them on alone.
TEST_F(GrossTotalsTest, TheStagesReadTheMonthsParametersTheyAreGiven) {
    t0 = plainT();
    struct Rules {
        const char* name;
        bool inGlobals;
        bool inParameters;
        double brut;  // t0, plus LeiHrana 300 when the parameters pay the meals in cash
    };
    const Rules cases[] = {
        {"on in the parameters alone", false, true, t0 + 300},
        {"on in the globals alone", true, false, t0},
    };
    for (const Rules& c : cases) {
        SCOPED_TRACE(c.name);
        put(QStringLiteral("LeiHrana=300"));
        GCf_2023 = c.inParameters ? 1 : 0;
        GCf_AlteDedNumerar[2] = c.inParameters ? 1 : 0;
        const MonthParams month = MonthParams::Current();
        GCf_2023 = c.inGlobals ? 1 : 0;
        GCf_AlteDedNumerar[2] = c.inGlobals ? 1 : 0;
        auto rec = row(kM);
        myModSF::CalcBrutOutcome out;
        myModSF::CalcBrut(rec, rec, rec, &out, &month);
        EXPECT_TRUE(out.complete);
        EXPECT_DOUBLE_EQ(field(rec, "Brut"), c.brut);
        EXPECT_DOUBLE_EQ(field(rec, "CastigBrut"), c.brut);
    }
}

// The floor applied is the engineer's: a debug entry naming the hours and the norm
// (168 hours of 21 days of 8), nothing at the levels a clerk reads.
TEST_F(GrossTotalsTest, FloorIsLoggedForTheEngineerNotTheClerk) {
    t0 = plainT();
    GCf_DimBrutL118 = 1;
    GCf_SalMin = Value(Currency::fromInt(3050));
    put(QStringLiteral("OreEfLuc=168, ZSuspTot=0"));
    totalBefore(4000);
    host.logs.clear();
    auto rec = row(kM);
    compute(rec);
    bool logged = false;
    for (const auto& l : host.logs) {
        EXPECT_NE(l.level, HostServices::LogError) << l.message.toStdString();
        if (l.level == HostServices::LogDebug &&
            l.message == QStringLiteral("Brut redus ridicat la salariul minim: ore 168, norma 168"))
            logged = true;
    }
    EXPECT_TRUE(logged);
}

// The technical unemployment stored before the run is exempt; the recomputed one is
// paid.
TEST_F(GrossTotalsTest, TechnicalUnemploymentExemptIsTheStoredAmount) {
    t0 = plainT();
    GCf_CuSoTeh = GCf_SoTehScAjat = Value(int16_t(1));
    GCf_PrSoTeh = Value(int16_t(75));
    put(QStringLiteral("ZSoTeh=5, LeiSoTeh=500"));
    auto rec = row(kM);
    compute(rec);
    const double recomputed = std::round(8 * 5 * field(rec, "TarifOrar") * 0.75);
    ASSERT_NE(recomputed, 500);
    EXPECT_DOUBLE_EQ(field(rec, "LeiSoTeh"), recomputed);
    EXPECT_DOUBLE_EQ(field(rec, "SumeScutImp"), 500);
    EXPECT_DOUBLE_EQ(field(rec, "Brut"), t0 + recomputed);
    GCf_SoTehScAjat = Value(int16_t(0));
    put(QStringLiteral("LeiSoTeh=500"));
    auto again = row(kM);
    compute(again);
    EXPECT_DOUBLE_EQ(field(again, "SumeScutImp"), 0);
}

class NetSalaryTest : public GrossTotalsTest {
protected:
    void SetUp() override {
        GrossTotalsTest::SetUp();
        taxtest::PlainMonth();
        GCf_ModCReal = Value(int16_t(99));
        put(QStringLiteral("MkSal=1, TipContr=12, TipAnga=0"));
    }
};

TEST_F(NetSalaryTest, NetIsGrossedUpAndLaterItemsGoOnTop) {
    put(QStringLiteral("AlteDrept=100, Diferente=3000"));
    auto rec = row(kM);
    const auto out = compute(rec);
    ASSERT_TRUE(out.complete);
    const double net = field(rec, "Net_nec");
    ASSERT_GE(net, 3000);
    const Currency gross = mod_CalcBNNB::kBrutDinNet(MonthParams::Current(), Currency::fromDouble(net), 0, 0,
                                                     0, 0, 12, 0, 0, 0, Currency());
    EXPECT_DOUBLE_EQ(field(rec, "Brut_r"), gross.toDouble());
    EXPECT_GT(gross.toDouble(), net);
    EXPECT_DOUBLE_EQ(field(rec, "Brut"), gross.toDouble() + 100);
}

// The user stops the search: the employee is not stored (his previous rows stay) and
// the failure list names him; the next employee is computed and stored.
TEST_F(NetSalaryTest, StoppedSearchLeavesThePreviousRowsAndIsListed) {
    auto probe = row(kM);
    compute(probe);
    const double t = field(probe, "Net_nec");
    // A tax that falls away above 1000: no gross gives a net of 995.
    GCf_Impo0 = taxtest::Brackets({{0, 1000, 10, 0, 0}, {1001, 9999999, 0, 0, 0}});
    put(QStringLiteral("Diferente=%1, Brut=777, CastigBrut=778, Net_nec=1").arg(995 - t));
    keepOnly({kM, corvalt::fixture::kMarcaIonescu});
    payrun::PayRun run;
    QuestionAnswerer no(Qt::Key_F10);
    run.Run();
    EXPECT_EQ(no.asked, 1);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Brut", kM).toDouble(), 777);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "CastigBrut", kM).toDouble(), 778);
    bool listed = false;
    for (const payrun::RunFailure& f : run.Failures())
        if (f.marca == kM && f.step == QStringLiteral("kBrutDinNet") && !f.stored && f.stage == 16) listed = true;
    EXPECT_TRUE(listed);
    EXPECT_EQ(run.timing().stored, 1);
}

}  // namespace

}  // namespace corvalt::payrun
