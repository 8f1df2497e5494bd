// The deductible parts of the benefits of 2023: the overall limit, the ranks, the
// limits of each benefit, and edition 99's benefit in kind.
#include <functional>

#include <algorithm>

#include "payrun/tests/gross_TestSupport.h"
#include "schema/Schema.h"

namespace corvalt::payrun {

using corvalt::Currency;
using corvalt::Value;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

class BenefitsTest : public GrossTest {
protected:
    void SetUp() override {
        GrossTest::SetUp();
        GCf_2023 = 1;
        // A percentage of the salary: 33 of 5000 gives the overall limit of 1650 that most cases
        // run into.
        GCf_PrAlteDed = Currency::fromInt(33);
        GCf_maxmobilitate = Currency::fromInt(1500);
        // A limit for each day worked, unlike its neighbours: 168 hours at 8 a day are 21 days, so
        // 630 for the month.
        GCf_maxhrana = Currency::fromInt(30);
        GCf_maxchirie = Currency::fromInt(900);
        GCf_maxpensie = Currency::fromInt(400);
        GCf_maxsanatate = Currency::fromInt(400);
        GCf_maxtelemunca = Currency::fromInt(400);
        GCf_maxsport = Currency::fromInt(100);
        GCf_LimDedEduUnitate = Currency::fromInt(1200);
        // 5000 of salary: an overall limit of 1650; 21 days worked.
        put(QStringLiteral("salar=5000, Ore_Zi=8, OreEfLuc=168, OreInvo=0"));
    }
    // Runs the benefits step alone, without the rest of CalcBrut, so the fields hold exactly what
    // this step wrote.
    static void run(const myModSF::PayRecord& rec) {
        myModSF::kDedBeneficii(rec, rec, rec, MonthParams::Current());
    }
};

// The order matters: entry i belongs to parts[i] of a case and to digit i of GCf_OrdineaAlteDed,
// which gives that benefit's rank.
const char* const kDeductible[] = {"LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC",
                                   "LeiTurismDedLC",     "LeiPensieDedLC", "LeiSanatateDedLC",
                                   "LeiTeleMuncaDedLC",  "LeiSportDedLC",  "LeiEduUnitateDed"};

// The setup is a function because it must run after SetUp has reset the globals and the employee's
// row, not when the table is built.
struct Case {
    const char* name;
    std::function<void()> setup;
    // the nine deductible parts in position order
    std::array<double, 9> parts;
};

TEST_F(BenefitsTest, DeductiblePartsByRankAndLimit) {
    const std::vector<Case> cases = {
        {"meals first within 21 days at 30, mobility second within what is left",
         [] {
             // Mobility has rank 2 and meals rank 1. Meals take the lesser of 700 and 630, which
             // leaves 1650 - 630 = 1020; mobility gets that, below both its own limit of 1500 and
             // the 2000 granted.
             GCf_OrdineaAlteDed = QStringLiteral("213456789");
             put(QStringLiteral("LeiHrana=700, LeiMobilitate=2000"));
         },
         {1020, 630, 0, 0, 0, 0, 0, 0, 0}},
        {"the same benefits in position order",
         [] {
             // Mobility now goes first and takes its full 1500, so meals get only the remaining
             // 150 of their 630.
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             put(QStringLiteral("LeiHrana=700, LeiMobilitate=2000"));
         },
         {1500, 150, 0, 0, 0, 0, 0, 0, 0}},
        {"meal days by the agreed and managed hours",
         [] {
             // The days come from 80 + 40 = 120 hours, 15 days of 8 hours, and not from the 168 in
             // OreEfLuc: 15 * 30 = 450.
             GCf_OrdineaAlteDed = QStringLiteral("213456789");
             GCf_CuAcoReg = Value(int16_t(1));
             put(QStringLiteral("LeiHrana=700, oreacord=80, oreregie=40, OreInvo=0"));
         },
         {0, 450, 0, 0, 0, 0, 0, 0, 0}},
        {"meal days capped at the month's norm",
         [] {
             // 200 hours would make 25 days and 750; the cap of 21 days holds it to 630.
             GCf_OrdineaAlteDed = QStringLiteral("213456789");
             put(QStringLiteral("LeiHrana=900, OreEfLuc=200"));
         },
         {0, 630, 0, 0, 0, 0, 0, 0, 0}},
        {"two benefits of one rank in position order",
         [] {
             // Mobility comes first by position and takes 1000. Rent is then cut to the remaining
             // 650, under its own limit of 900.
             GCf_OrdineaAlteDed = QStringLiteral("111111111");
             put(QStringLiteral("LeiChirie=1000, LeiMobilitate=1000"));
         },
         {1000, 0, 650, 0, 0, 0, 0, 0, 0}},
        {"a benefit without a rank among the digits gets nothing",
         [] {
             // The x is no rank, so meals get nothing although 1550 of the overall limit is still
             // free.
             GCf_OrdineaAlteDed = QStringLiteral("1x");
             put(QStringLiteral("LeiMobilitate=100, LeiHrana=100"));
         },
         {100, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the benefit ranked ninth is taken",
         [] {
             // The last position holds rank 1, so education is served first: one child allows 1200
             // of the 3000. Mobility, with rank 2, still fits with its 100.
             GCf_OrdineaAlteDed = QStringLiteral("234567891");
             put(QStringLiteral("LeiMobilitate=100, LeiEduUnitateLC=3000, LeiEduUnitateLC_nrcopii=1"));
         },
         {100, 0, 0, 0, 0, 0, 0, 0, 1200}},
        {"holidays without a limit of their own, cut by the overall one",
         [] {
             // Meals take 630 of the 650, and holidays get the 1020 left of the overall limit out
             // of 3000.
             GCf_OrdineaAlteDed = QStringLiteral("213456789");
             put(QStringLiteral("LeiHrana=650, LeiTurism=3000"));
         },
         {0, 630, 0, 1020, 0, 0, 0, 0, 0}},
        {"the year's pension maximum already deducted",
         [] {
             // The DedTOT fields count against the yearly limits of 400: pension has 400 - 400 = 0
             // left, health 400 - 300 = 100 of its 200.
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             put(QStringLiteral("LeiPensieLC=200, LeiPensieDedTOT=400, LeiSanatateLC=200, LeiSanatateDedTOT=300"));
         },
         {0, 0, 0, 0, 0, 100, 0, 0, 0}},
        {"more deducted earlier than the year allows gives nothing, not less than nothing",
         [] {
             // Sport has 100 - 150 = -50 left, which counts as 0. Telework still gets its whole
             // 50.
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             put(QStringLiteral("LeiSportLC=50, LeiSportDedTOT=150, LeiTeleMunca=50"));
         },
         {0, 0, 0, 0, 0, 0, 50, 0, 0}},
        {"education: two children at 1200",
         [] {
             // At 100 percent the overall limit is 5000 and does not interfere; at 33 it would cut
             // the 2400 to 1650.
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             GCf_PrAlteDed = Currency::fromInt(100);
             put(QStringLiteral("LeiEduUnitateLC=3000, LeiEduUnitateLC_nrcopii=2"));
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 2400}},
        {"nothing before January 2023",
         [] {
             // The 55 stored beforehand must come out as 0: outside its period the step clears the
             // deductible parts instead of leaving them.
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             GCf_A_s = 2022, GCf_L_s = 12;
             put(QStringLiteral("LeiMobilitate=100, LeiMobilitateDedLC=55"));
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"nothing without the 2023 rules",
         [] {
             GCf_OrdineaAlteDed = QStringLiteral("123456789");
             GCf_2023 = 0;
             put(QStringLiteral("LeiMobilitate=100, LeiMobilitateDedLC=55"));
         },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture, or settings such as GCf_CuAcoReg, the 100 percent
        // or the year 2022 would carry over into the next one. Tearing down first keeps the calls
        // paired with the framework's own SetUp before the loop and TearDown after it.
        TearDown();
        SetUp();
        c.setup();
        // Read after the setup, so that the record holds the values the case has just stored.
        auto rec = row(kM);
        run(rec);
        for (size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(field(rec, kDeductible[i]), c.parts[i]) << kDeductible[i];
    }
}

// Edition 99 with the contributions paid by the employer: what is not deductible is a
// benefit in kind with its net value; before 2023 both are left as they are.
TEST_F(BenefitsTest, BenefitInKindOfEdition99) {
    GCf_ModCReal = Value(int16_t(99));
    GCf_ContributiiPlAngajator = 1;
    GCf_OrdineaAlteDed = QStringLiteral("213456789");
    put(QStringLiteral("LeiHrana=700, LeiMobilitate=2000, DiurnaRO_total=100, DiurnaStrain_total=50, "
                       "DiurnaTotal_ded=30, Benef=9, PremAva5=9"));
    auto rec = row(kM);
    run(rec);
    // 700 - 630 + 2000 - 1020 + 100 + 50 - 30
    const double t = 1170;
    EXPECT_DOUBLE_EQ(field(rec, "Benef"), t);
    const double premAva5 = field(rec, "PremAva5");
    EXPECT_GT(premAva5, 0);
    EXPECT_LE(premAva5, t);

    // The benefits and allowances stored above remain, so it is the earlier month alone that keeps
    // Benef and PremAva5 as stored.
    GCf_A_s = 2022, GCf_L_s = 12;
    put(QStringLiteral("Benef=9, PremAva5=8"));
    auto before = row(kM);
    run(before);
    EXPECT_DOUBLE_EQ(field(before, "Benef"), 9);
    EXPECT_DOUBLE_EQ(field(before, "PremAva5"), 8);
}

// In the run the rounded benefit in kind is part of the gross.
TEST_F(BenefitsTest, BenefitInKindEntersTheGross) {
    // The gross without the benefit is computed first, so the test checks the difference and does
    // not depend on the fixture's salary. 120.5 is rounded up to 121 before it is added.
    auto plain = row(kM);
    compute(plain);
    const double t0 = field(plain, "Brut");
    put(QStringLiteral("Benef=120.5"));
    auto rec = row(kM);
    compute(rec);
    EXPECT_DOUBLE_EQ(field(rec, "Benef"), 121);
    EXPECT_DOUBLE_EQ(field(rec, "Brut"), t0 + 121);
}

}  // namespace

// A month table made before the yearly totals were asked for: the step adds them,
// empty, beside the rows it finds.
TEST_F(GrossTest, TheStepAddsTheYearlyTotalsOfTheBenefits) {
    const auto& steps = corvalt::schema::Steps();
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [](const auto& s) { return s.name() == QLatin1String("pay-gross.1"); });
    // Stops here if the step is not registered, since the iterator is dereferenced below.
    ASSERT_NE(step, steps.end());
    // A database from before the column has no view over every month of the table yet.
    exec(QStringLiteral("DROP VIEW IF EXISTS V_CorvaltPrinting_AllpCorvalt"));
    for (const char* table : {"pCorvalt", "pArhCorvalt"})
        exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN LeiSportDedTOT").arg(QLatin1String(table)));
    // The snapshot keeps what it read of the catalogue, so it is refreshed after the columns are
    // dropped by plain statements, and again after the step, before the columns are looked up.
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    corvalt::schema::StepContext context(*DBConn);
    step->apply(context);
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
    for (const char* table : {"pCorvalt", "pArhCorvalt"})
        EXPECT_TRUE(cat->ColumnExists(QLatin1String(table), QStringLiteral("LeiSportDedTOT"))) << table;
    // Nothing of the extension row lands in the month row.
    EXPECT_FALSE(cat->ColumnExists(QStringLiteral("pCorvalt"), QStringLiteral("Net_nec")));
    // A null would not match the comparison with 0, so equal counts mean that every existing row
    // received a zero.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pCorvalt WHERE LeiSportDedTOT=0")).toInt32(),
              count(QStringLiteral("pCorvalt")));
}

}  // namespace corvalt::payrun
