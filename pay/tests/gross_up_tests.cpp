// The gross-up of net amounts. Figures of the plain month (health 10 %, pension 25 %,
// supplementary pension 10 %, tax 10 %, a deduction of 300 for no dependant), each
// derived by hand: the gross found is the only whole amount whose net is the one asked
// for, unless a case says otherwise.
#include <gtest/gtest.h>

#include "pay/mod_CalcBNNB.h"
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::pay {

namespace setup = corvalt::setup;

namespace {

using namespace taxtest;
using mod_CalcBNNB::kBrutDinNet;
using mod_CalcBNNB::kBrutGros;

class GrossUpTest : public TaxTest {};

TEST_F(GrossUpTest, GrossOfANetByConditions) {
    struct Case {
        const char* what;
        double net;
        int16_t scutSom, scutAsS, asSLaSalMin, tipAnga, tipContr, scutImp, cuDeduc, persIntr;
        double alteDed, gross;
    } cases[] = {
        {"a net of 0", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"employee of a main job", 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5128},
        // 5128: pension 1282, health 513, tax 333.3 of 3333.
        {"services contract: no pension", 3000, 0, 0, 0, 0, 4, 0, 0, 0, 0, 3703},
        {"military: supplementary pension", 3000, 0, 0, 0, 0, 7, 0, 0, 0, 0, 4167},
        {"boards: only the tax", 3000, 0, 0, 0, 0, 12, 0, 0, 0, 0, 3333},
        {"exempt from health", 3000, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4444},
        {"exempt from tax", 3000, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4616},
        {"with the personal deduction", 3000, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5077},
        // 5077: pension 1269, health 508, taxable 3000 after the 300 deducted.
        {"secondary job: no deduction allowed", 3000, 0, 0, 0, 1, 0, 0, 1, 0, 0, 5128},
        {"secondary cumulated: only health before tax", 3000, 0, 0, 0, 2, 0, 0, 1, 0, 0, 5357},
        // 5357: pension 1339, health 536, tax 482.1 of 4821; 5358 has the same net, the search
        // comes from below.
        {"health on the minimum wage", 3000, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4937},
        // 4937: pension 1234, health 370, tax 333 of 3333; 4938 also gives 3000.
        {"other deductions above the net income", 3000, 0, 0, 0, 0, 0, 0, 1, 0, 100000, 4616},
        {"a net with decimals", 3000.5, 0, 0, 0, 0, 12, 0, 0, 0, 0, 3333.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kBrutDinNet(MonthParams::Current(), lei(c.net), c.scutSom, c.scutAsS, c.asSLaSalMin,
                              c.tipAnga, c.tipContr, c.scutImp, c.cuDeduc, c.persIntr, lei(c.alteDed)),
                  lei(c.gross));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GrossUpTest, UnemploymentExemptionIsCorrectedByTheSearch) {
    GCf_Ca_Som = num(1);
    // 5208: unemployment 52, pension 1302, health 521, tax 333 of 3333.
    EXPECT_EQ(kBrutDinNet(MonthParams::Current(), lei(3000), 0, 0, 0, 0, 0, 0, 0, 0, lei(0)), lei(5208));
    EXPECT_EQ(kBrutDinNet(MonthParams::Current(), lei(3000), 1, 0, 0, 0, 0, 0, 0, 0, lei(0)), lei(5128));
    // Boards and committees pay no unemployment either.
    EXPECT_EQ(kBrutDinNet(MonthParams::Current(), lei(3000), 0, 0, 0, 0, 12, 0, 0, 0, lei(0)), lei(3333));
}

TEST_F(GrossUpTest, TheEstimateSubtractsTheRatesOfTheContract) {
    GCf_Ca_Som = num(1);
    struct Case {
        int16_t scutSom, scutAsS, asSLaSalMin, tipContr;
        double net, estimate;
    } cases[] = {
        {0, 0, 0, 0, 6400, 10000},   // 1 - 0.01 - 0.10 - 0.25 = 0.64
        {1, 1, 0, 0, 7500, 10000},   // pension only
        {0, 0, 0, 4, 8900, 10000},   // no pension
        {0, 0, 0, 7, 7900, 10000},   // supplementary pension 10 %
        {0, 0, 0, 12, 5000, 5000},   // nothing to subtract
        {0, 0, 1, 0, 3700, 5781.25},  // health on 3700 as a share of the net: 0.1; 3700 / 0.64
        {0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tipContr << " " << c.net);
        EXPECT_EQ(
            kBrutGros(MonthParams::Current(), lei(c.net), c.scutSom, c.scutAsS, c.asSLaSalMin, c.tipContr),
            lei(c.estimate));
    }
}

// Rates of 100 % or more leave no share of the gross to divide by: the estimate is the
// net itself and the search goes on from there.
TEST_F(GrossUpTest, RatesOfAHundredPercentEstimateTheNetItself) {
    GCf_Ca_Som = num(65);
    EXPECT_EQ(kBrutGros(MonthParams::Current(), lei(3000), 0, 0, 0, 0), lei(3000));
    EXPECT_EQ(kBrutGros(MonthParams::Current(), lei(3000), 0, 0, 0, 12),
              lei(3000));  // boards pay none of them
}

// A tax that falls away above 1000: no gross gives a net between 991 and 1000.
class UnreachableNetTest : public GrossUpTest {
protected:
    void SetUp() override {
        GrossUpTest::SetUp();
        GCf_Impo0 = Brackets({{0, 1000, 10, 0, 0}, {1001, 9999999, 0, 0, 0}});
    }
    static Currency search() {
        return kBrutDinNet(MonthParams::Current(), lei(995), 0, 0, 0, 0, 12, 0, 0, 0, lei(0));
    }
};

TEST_F(UnreachableNetTest, AfterAHundredTriesNoStops) {
    setup::testing::BoxAnswerer answers({Qt::Key_F10});
    EXPECT_EQ(search(), lei(0));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("Dupa 100 de iteratii nu am gasit NET - ul ...")));
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("Mai incerc ?")));
}

TEST_F(UnreachableNetTest, YesGoesOnForAnotherHundred) {
    setup::testing::BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9, Qt::Key_F10});
    EXPECT_EQ(search(), lei(0));
    EXPECT_EQ(answers.texts.size(), 3);
}

}  // namespace

}  // namespace corvalt::pay
