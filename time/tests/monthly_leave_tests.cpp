// The leaving checks of the monthly timesheet worked without a window: the box's own
// text, the recounts the window is asked to run and their order, the warning from
// the values handed, and what follows it. The month: 8 h a day, 20 working days
// (hours bound 8 x 20 = 160), 31 calendar days (calendar hours 8 x 31 = 248; 11 free
// days: free-day hours 8 x 11 = 88).
#include <QScopedValueRollback>

#include <optional>
#include <vector>

#include "shell/Globals.h"
#include "time/monthly/PontajChecks.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using timemonthly::BoxTexts;
using timemonthly::PontajLeave;
using timemonthly::Recount;

namespace {

const QString kA = QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati");
const QString kB = QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati.");

class PontajLeaveTest : public timetest::TimeTest {
protected:
    // The month's figures set over the fixture's, and given back after.
    void SetUp() override {
        TimeTest::SetUp();
        days_.emplace(GCf_ZiNorm, int16_t(20));
        calendar_.emplace(GCf_ZileLuna, int16_t(31));
        guard_.emplace(GCf_CuOreGarda, Value(int32_t(4)));
    }
    void TearDown() override {
        guard_.reset();
        calendar_.reset();
        days_.reset();
        TimeTest::TearDown();
    }
    std::optional<QScopedValueRollback<int16_t>> days_, calendar_;
    std::optional<QScopedValueRollback<Value>> guard_;
};

TEST_F(PontajLeaveTest, OnlyABoxWithACheckHasOneAndAnArrayOnlyByItsElements) {
    struct Case {
        const char* box;
        bool check;
        bool increment;
    };
    const Case cases[] = {
        {"DBtx_OreEfLuc", true, false},     {"DBtx_OreEfLuc(0)", false, false}, {"DBtx_OreGarda", false, false},
        {"DBtx_OreGarda(3)", true, false},  {"DBtx_OreSup(1)", true, false},    {"DBtx_Nume", false, false},
        {"DBtx_OreSp(2)", true, true},      {"DBtx_PrSp(0)", true, true},       {"DBtx_LZDeleg", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto leave = PontajLeave::Of(QLatin1String(c.box));
        ASSERT_EQ(leave.has_value(), c.check);
        if (leave) {
            EXPECT_EQ(leave->isIncrement(), c.increment);
        }
    }
}

TEST_F(PontajLeaveTest, TheTextIsCleanedOrRoundedInTheBoxItReads) {
    // Whole: 12.5 rounded half up is 13. A base box cleans its quantity box, not
    // itself. An amount box in the text's own format is read as the box then shows it.
    struct Case {
        const char* box;
        const char* text;
        const char* reads;     // the box whose text is read and written
        double value;
        bool written;
        bool asShown;
    };
    const Case cases[] = {
        {"DBtx_OreEfLuc", "12abc", "DBtx_OreEfLuc", 12, true, false},
        {"DBtx_LeiCompConc", "12.5", "DBtx_LeiCompConc", 13, true, false},
        {"DBtx_LZDeleg", "3x", "DBtx_ZDeleg", 3, true, false},
        {"DBtx_RealBN", "250", "DBtx_RealBN", 250, false, false},
        {"DBtx_LZOblig", "40", "DBtx_LZOblig", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto leave = PontajLeave::Of(QLatin1String(c.box));
        ASSERT_TRUE(leave);
        EXPECT_EQ(leave->textBox(), QLatin1String(c.reads));
        const PontajLeave::Text t = leave->TextOf(QLatin1String(c.text));
        EXPECT_EQ(t.valueAsShown, c.asShown);
        if (!c.asShown) {
            EXPECT_DOUBLE_EQ(t.value, c.value);
        }
        ASSERT_EQ(t.boxes.size(), c.written ? 1u : 0u);
        if (c.written) {
            EXPECT_EQ(t.boxes[0].box, QLatin1String(c.reads));
            if (t.boxes[0].number) {
                EXPECT_DOUBLE_EQ(t.boxes[0].value.toDouble(), c.value);
            }
        }
    }
}

TEST_F(PontajLeaveTest, TheRecountsComeInTheOrderTheScreenNeedsThem) {
    // Boxes whose amount is one of the window's recounts (or none), so that no month
    // row is needed: the amount first, then tickets, leave, totals, suspension.
    struct Case {
        const char* box;
        std::vector<Recount> beforeAmount;
        std::vector<Recount> amount;
    };
    const Case cases[] = {
        {"DBtx_OreEfLuc",
         {Recount::SalEfLuc, Recount::TichMasa, Recount::OrePont, Recount::LeiReal, Recount::SpPon},
         {}},
        {"DBtx_ZCon", {}, {Recount::LeiCon, Recount::ZConTot, Recount::OrePont}},
        {"DBtx_OreNemot", {}, {Recount::OrePont, Recount::ZSuspClc}},
        {"DBtx_OreGreva", {}, {Recount::TichMasa, Recount::OrePont}},
        {"DBtx_OreAcord", {}, {Recount::LeiReal}},
        {"DBtx_OreNoapte", {}, {Recount::OreNoapte}},
        {"DBtx_ZStud", {}, {Recount::LeiStudii, Recount::OrePont}},
        {"DBtx_ZLipsa", {}, {Recount::ZSuspClc}},
        {"DBtx_ZL1_072019", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const auto leave = PontajLeave::Of(QLatin1String(c.box));
        ASSERT_TRUE(leave);
        const timemonthly::CheckChanges before = leave->BeforeAmount(7);
        EXPECT_EQ(before.recounts, c.beforeAmount);
        EXPECT_EQ(leave->Amount(nullptr, nullptr, {}).recounts, c.amount);
    }
    // The worked hours go into the month row before its recounts read it; the
    // training days are copied into the second training box as it shows them.
    const auto worked = PontajLeave::Of(QStringLiteral("DBtx_OreEfLuc"))->BeforeAmount(152);
    ASSERT_EQ(worked.fields.size(), 1u);
    EXPECT_EQ(worked.fields[0].first, QStringLiteral("OreEfLuc"));
    EXPECT_DOUBLE_EQ(worked.fields[0].second.toDouble(), 152);
    const auto training = PontajLeave::Of(QStringLiteral("DBtx_ZStud"))->BeforeAmount(2);
    ASSERT_EQ(training.boxes.size(), 1u);
    EXPECT_EQ(training.boxes[0].box, QStringLiteral("DBtx_ZStudii"));
    EXPECT_EQ(training.boxes[0].copyOf, QStringLiteral("DBtx_ZStud"));
}

TEST_F(PontajLeaveTest, TheWarningComesFromTheValuesHanded) {
    struct Case {
        const char* box;
        double value;
        BoxTexts reads;
        QString warning;  // empty: none
    };
    const Case cases[] = {
        // 160 = 8 x 20 stands, 161 does not.
        {"DBtx_OreEfLuc", 160, {}, {}},
        {"DBtx_OreEfLuc", 161, {}, QStringLiteral("Atentie, OreEfectivLucrate > ZileLucLuna * OrePeZi ...") + kA},
        // Free-day hours: 89 > 88 = 8 x (31 - 20); 50 within it but above the 40 worked.
        {"DBtx_OreZLib", 89, {{"DBtx_OreEfLuc", "100"}},
         QStringLiteral("Atentie, OreInZileLibere > ZileLibere * OrePeZi ...") + kA},
        {"DBtx_OreZLib", 50, {{"DBtx_OreEfLuc", "40"}}, QStringLiteral("Atentie, OreInZileLibere > OreEfLucrat ...") + kA},
        // Guard hours: the first two kinds only, 100 + 61 = 161 > 160; the third is not summed.
        {"DBtx_OreGarda(0)", 100, {{"DBtx_OreGarda(0)", "100"}, {"DBtx_OreGarda(1)", "61"}},
         QStringLiteral("Atentie, OreGarda > ZileLucLuna * OrePeZi ...") + kA},
        {"DBtx_OreGarda(2)", 100, {{"DBtx_OreGarda(0)", "100"}, {"DBtx_OreGarda(1)", "60"}}, {}},
        // Night hours 170 above both 160 and the 100 worked; 120 above the worked alone.
        {"DBtx_OreNoapte", 170, {{"DBtx_OreNoapte", "170"}, {"DBtx_OreEfLuc", "100"}},
         QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi,\rOreNoape > OreEfLuc ...") + kA},
        {"DBtx_OreNoapte", 120, {{"DBtx_OreNoapte", "120"}, {"DBtx_OreEfLuc", "100"}},
         QStringLiteral("Atentie, OreNoapte > OreEfLucrat ...") + kA},
        // Leave days 21 > 20 with -1 left; 5 days with -1 left.
        {"DBtx_ZCon", 21, {{"DBtx_Zco(2)", "-1"}},
         QStringLiteral("Atentie, zile CO > ZileLucLuna, zile CO ramas negative ...") + kA},
        {"DBtx_ZCon", 5, {{"DBtx_Zco(2)", "-1"}}, QStringLiteral("Atentie, zile CO ramas negative ...") + kA},
        // Other suspension days: 15 > 20 - 6 absent = 14 available.
        {"DBtx_ZSuspMan", 15, {{"DBtx_ZLipsa", "6"}},
         QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileDisponibile\r\nSe incearca corectia ...")},
        {"DBtx_ZSuspMan", 14, {{"DBtx_ZLipsa", "6"}}, {}},
        // Delegation days against the 31 calendar days; delegation hours against 248.
        {"DBtx_ZDeleg", 32, {}, QStringLiteral("Atentie, zile delegatie > Zile calendaristice ...") + kB},
        {"DBtx_ODeleg", 248, {}, {}},
        {"DBtx_ODeleg", 249, {}, QStringLiteral("Atentie, ore delegatie > Ore   ...") + kB},
        // The child-care days have no advice.
        {"DBtx_ZBICop", 21, {}, QStringLiteral("Atentie, zile crestere copil (2, 3 ani) > Zile lucratoare in luna.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(QLatin1String(c.box)).arg(c.value).toStdString());
        const auto leave = PontajLeave::Of(QLatin1String(c.box));
        ASSERT_TRUE(leave);
        EXPECT_EQ(leave->Warning(c.value, 8, c.reads), c.warning);
    }
}

TEST_F(PontajLeaveTest, WhatFollowsTheCheckAndTheStepsOfTheirOwn) {
    // Technical unemployment counts the suspension days again only when it suspends.
    for (const int32_t suspends : {0, 1}) {
        const QScopedValueRollback<Value> on(GCf_CuSoTeh, Value(int32_t(1))),
            counted(GCf_SoTehScAjat, Value(suspends));
        EXPECT_EQ(PontajLeave::Of(QStringLiteral("DBtx_ZSoTeh"))->After(),
                  suspends ? std::vector<Recount>{Recount::ZSuspClc} : std::vector<Recount>{});
    }
    // The child-care days typed: cleaned, then the totals and the suspension days.
    const auto icop = timemonthly::ZBICopChanged(QStringLiteral("3 zile"));
    ASSERT_EQ(icop.boxes.size(), 1u);
    EXPECT_EQ(icop.boxes[0].box, QStringLiteral("DBtx_ZBICop"));
    EXPECT_DOUBLE_EQ(icop.boxes[0].value.toDouble(), 3);
    EXPECT_EQ(icop.recounts, (std::vector<Recount>{Recount::OrePont, Recount::ZSuspClc}));
    // An increment box past the increments the row shows changes nothing.
    const auto past = timemonthly::IncrementLeft(true, 2, {4, 7}, 10, nullptr);
    EXPECT_TRUE(past.boxes.empty());
    EXPECT_TRUE(past.fields.empty());
}

}  // namespace

}  // namespace corvalt::time
