// The meal tickets of the month.
#include <gtest/gtest.h>

#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Currency;
using corvalt::Value;

class TicketsTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_CuTicMasa = 1;
        GCf_DauTicMasa = 0;
        GCf_RotTicMasa = 0;
        GCf_LimTicMasa = 0;
        GCf_Vacant = Value(int32_t(9000));
        GCf_PretTichMasa = Value(9.57);
        GCf_ZecValTichMasa = 0;
        GCf_TipRotTichMasa = 0;
        GCf_CuDeleg = Value(int16_t(0));
        reset();
    }
    // 168 hours of 8: 21 tickets
    static void reset() {
        // NrTichMasa=5 and ValTichMasa=77 act as marks: a 5 in the result means the number was
        // kept and not computed as 21, and a 77 means the value was not touched, as no case here
        // computes it.
        update("pCorvalt", QStringLiteral("InAct=0, TipAnga=0, Norma=1, Ore_Zi=8, Ore_Normat=8, OreEfLuc=168, "
                                          "NrTichMasa=5, ValTichMasa=77, CuTichMasa=0, ExcTichMasa=0"));
    }
    struct Out {
        int cu, exc;
        double number, value;
    };
    // Reads the row afresh, then takes the results from the same record, which this form of
    // kTichMasa writes into. Changes made with update() must therefore come before run().
    Out run() {
        const myModSF::PayRecord rec = row();
        myModSF::kTichMasa(MonthParams::Current(), rec, rec, 0, 0);
        return {rec.get(myModSF::FieldName("CuTichMasa")).toInt32(),
                rec.get(myModSF::FieldName("ExcTichMasa")).toInt32(),
                rec.number(myModSF::FieldName("NrTichMasa")), rec.number(myModSF::FieldName("ValTichMasa"))};
    }
};

TEST_F(TicketsTest, EntitlementNumberAndValue) {
    struct Case {
        const char* label;
        // Columns to set over those of reset(), as the text of an SQL SET; empty leaves the row as
        // it is.
        const char* row;
        int16_t dau, rot, zec, tipRot;
        Out out;
    };
    // At 9.57 a ticket, 21 tickets make 200.97: 201 rounded to whole lei, 200 rounded down, or
    // 200.97 with two decimals kept. The 5 typed tickets make 47.85, so 48. An employee without
    // the right gets zeros, and his exception mark is cleared too. An unknown rounding type gives
    // the value -1 but leaves the number at 21.
    const Case cases[] = {
        {"recomputed, half up", "", 0, 0, 0, 0, {1, 0, 21, 201}},
        {"rounded down", "", 0, 0, 0, 2, {1, 0, 21, 200}},
        {"two decimals", "", 0, 0, 2, 0, {1, 0, 21, 200.97}},
        {"exception keeps the typed number", "ExcTichMasa=1", 0, 0, 0, 0, {1, 1, 5, 48}},
        {"never recomputed", "", 0, 4, 0, 0, {1, 0, 5, 48}},
        {"inactive", "InAct=1, ExcTichMasa=1", 0, 0, 0, 0, {0, 0, 0, 0}},
        {"type 1 only", "TipAnga=1", 1, 0, 0, 0, {0, 0, 0, 0}},
        {"full time only", "Norma=0.5", 2, 0, 0, 0, {0, 0, 0, 0}},
        {"own entitlement", "CuTichMasa=1", 255, 0, 0, 0, {1, 0, 21, 201}},
        {"own entitlement not set", "", 255, 0, 0, 0, {0, 0, 0, 0}},
        {"unknown rule", "", 7, 0, 0, 0, {0, 0, 0, 0}},
        {"bad value rounding", "", 0, 0, 0, 9, {1, 0, 21, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases change the same stored row, so each starts from the base figures; otherwise
        // InAct=1 or Norma=0.5 would carry over into the next ones.
        reset();
        if (*c.row) update("pCorvalt", QLatin1String(c.row));
        GCf_DauTicMasa = c.dau;
        GCf_RotTicMasa = c.rot;
        GCf_ZecValTichMasa = c.zec;
        GCf_TipRotTichMasa = c.tipRot;
        const Out o = run();
        EXPECT_EQ(o.cu, c.out.cu);
        EXPECT_EQ(o.exc, c.out.exc);
        EXPECT_EQ(o.number, c.out.number);
        // 200.97 has no exact binary form, so the value is compared with a tolerance, while the
        // number of tickets is whole and compared exactly.
        EXPECT_DOUBLE_EQ(o.value, c.out.value);
    }
}

TEST_F(TicketsTest, VacantPostAndTicketsNotInUse) {
    // Only the setting changes, not the row: with GCf_Vacant at 0 the employee's post counts as
    // vacant and he loses the right to tickets.
    GCf_Vacant = Value(int32_t(0));
    Out o = run();
    EXPECT_EQ(o.cu, 0);
    EXPECT_EQ(o.number, 0);
    // With tickets not in use the number is set to 0 but the value is not written.
    GCf_CuTicMasa = 0;
    o = run();
    EXPECT_EQ(o.number, 0);
    EXPECT_EQ(o.value, 77);  // the stored value stays
}

// Window mode: from the timesheet's typed figures, the results given back in them.
TEST_F(TicketsTest, WindowModeFromTheTypedFigures) {
    myModSF::MealTicketEntry typed;
    typed.cuTichMasa = Value(int16_t(0));
    typed.excTichMasa = Value(int16_t(0));
    // The hours are rounded before they are divided by the 8 hours of a day.
    typed.oreEfLuc = myModSF::Figure(QStringLiteral("79.6"));  // 80 hours: 10 tickets
    typed.nrTichMasa = myModSF::Figure(QStringLiteral("3"));
    const myModSF::PayRecord rec = row();
    myModSF::kTichMasa(MonthParams::Current(), rec, rec, typed);
    EXPECT_EQ(typed.nrTichMasa.text(), QStringLiteral("10"));
    // 10 x 9.57 = 95.7 comes back with its decimals, although GCf_ZecValTichMasa is 0.
    EXPECT_EQ(typed.valTichMasa.text(), QStringLiteral("95.7"));
    EXPECT_EQ(typed.cuTichMasa.toInt32(), 1);
    // The trace keeps the number before and after the calculation, the typed 3 and then the
    // computed 10.
    EXPECT_TRUE(host.exec.contains(QStringLiteral("11. DBtx_NrTichMasa.text=3")));
    EXPECT_TRUE(host.exec.contains(QStringLiteral("12. DBtx_NrTichMasa.text=10")));
    // The same entry is used again with its 79.6 hours, so without the exception the typed 4 would
    // turn into 10.
    typed.excTichMasa = Value(true);
    typed.nrTichMasa = myModSF::Figure(QStringLiteral("4"));
    myModSF::kTichMasa(MonthParams::Current(), rec, rec, typed);
    EXPECT_EQ(typed.nrTichMasa.text(), QStringLiteral("4"));
    EXPECT_EQ(typed.excTichMasa.toInt32(), 1);
    EXPECT_EQ(rec.number(myModSF::FieldName("NrTichMasa")), 5);  // the record is left alone
}

}  // namespace

}  // namespace corvalt::pay
