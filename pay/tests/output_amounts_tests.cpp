// The timesheet hour total and the output amount.
#include <gtest/gtest.h>

#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Value;

// Checks two calculations, the timesheet's hour total and the output amount, against figures
// worked out by hand. SetUp() turns the switches off and stores one row; a test then changes
// switches or columns, reads the row again and compares. Both calculations take the same record
// for their three record parameters, and the output amount is read back from that record.
class OutputTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_CuPlCuOra = GCf_CuOreGarda = GCf_CuOreSupli = GCf_CuIntre = GCf_CuOreGreva = Value(int16_t(0));
        GCf_CuEvFam = GCf_CuOblig = GCf_CuSoTeh = GCf_CuDeleg = Value(int16_t(0));
        GCf_CuOreReduse = GCf_CuZile75 = GCf_CuTM = GCf_CuIB = 0;
        GCf_CuAcoReg = GCf_CuPrReal = GCf_ModCReal = Value(int16_t(0));
        update("pCorvalt", QStringLiteral("Ore_Zi=8, OreEfLuc=160, TarifOrar=10, SalEfLuc=1600"));
        update("pExtensii", QStringLiteral("ZConc=2, OreGarda=1, OreGarda2=2, OreGarda3=4, OreGarda4=8, "
                                           "ODeleg=3, ZDeleg=1"));
    }
    // Reads the row anew at each call, so an update() made between two calls shows in the next
    // total.
    static int16_t total() {
        const myModSF::PayRecord rec = row();
        return myModSF::kOrePont(MonthParams::Current(), rec, rec, rec, 0, 0);
    }
};

TEST_F(OutputTest, HourTotal) {
    EXPECT_EQ(total(), 176);  // 160 + 8 x 2
    EXPECT_EQ(host.exec.last(), QStringLiteral("kOrePont = 176"));
    // garda takes in the first kinds up to its value: 2 adds 1 + 2 = 3 hours to 176, 4 adds 1 + 2
    // + 4 + 8 = 15.
    struct Case {
        int16_t garda, deleg;
        int expected;
    };
    // guard hours 1, 2, 4, 8 by kind; delegation by the day (8) or by the hour (3)
    for (const Case& c : {Case{1, 0, 177}, Case{2, 0, 179}, Case{4, 0, 191}, Case{0, 1, 184}, Case{0, 2, 179}}) {
        SCOPED_TRACE(c.garda * 10 + c.deleg);
        GCf_CuOreGarda = Value(c.garda);
        GCf_CuDeleg = Value(c.deleg);
        EXPECT_EQ(total(), c.expected);
    }
    // Half an hour of 8.5 rounds to even; beyond 16 bits the conversion fails.
    GCf_CuOreGarda = GCf_CuDeleg = Value(int16_t(0));
    // 160.5 + 16 is 176.5 and goes down to the even 176; 40000 + 16 is past 32767.
    update("pCorvalt", QStringLiteral("OreEfLuc=160.5"));
    EXPECT_EQ(total(), 176);
    update("pCorvalt", QStringLiteral("OreEfLuc=40000"));
    EXPECT_THROW(total(), corvalt::Error);
}

TEST_F(OutputTest, HourTotalInWindowMode) {
    myModSF::TimesheetEntry typed;
    // The typed figures stand in for the row's: its 160 hours and 2 leave days do not enter the
    // sum.
    typed.oreEfLuc = myModSF::Figure(QStringLiteral("80.25"));
    typed.oreInvo = myModSF::Figure(QStringLiteral("0.25"));
    typed.zCon = myModSF::Figure(QStringLiteral("1"));
    typed.oreGarda0 = myModSF::Figure(QStringLiteral("2"));
    GCf_CuOreGarda = Value(int16_t(4));  // kinds 3 and 4 have no box
    const myModSF::PayRecord rec = row();
    EXPECT_EQ(myModSF::kOrePont(MonthParams::Current(), rec, rec, rec, typed, -1), 90);  // 82.5 -> 82, + 8
}

TEST_F(OutputTest, OutputAmount) {
    const myModSF::FieldName leiReal("LeiReal"), realiz("Realiz"), leiAcord("LeiAcord");
    struct Case {
        const char* label;
        int16_t acoReg, prReal, edition;
        const char* ext;
        double leiReal, realiz;
    };
    // Edition 1 scales the piece-work: 50 x 10 x 50 % + 20 x 10 = 450. Over 105 the cut is 1200 x
    // 105 / 120 = 1050, plus 300. 1201 x 50 % = 600.5 goes up to 601, unlike the hour total.
    const Case cases[] = {
        {"no output switches", 0, 0, 0, "", 1600, 0},
        {"percent of the salary", 0, 1, 0, "ProcReal=110", 1760, 1600},
        {"edition 0", 1, 0, 0, "CuReal=0, ProcReal=100, OreAcord=50, OreRegie=20", 700, 500},
        {"edition 1", 1, 0, 1, "CuReal=0, ProcReal=50, OreAcord=50, OreRegie=20", 450, 500},
        {"edition 200 keeps LeiAcord", 1, 0, 200, "CuReal=0, ProcReal=100, OreAcord=50, LeiAcord=30", 30, 30},
        {"edition 255 over 105", 1, 0, 255, "CuReal=1, ProcReal=120, RealAco=1200, RealReg=300", 1350, 1050},
        {"edition 255 up to 105", 1, 0, 255, "CuReal=1, ProcReal=100, RealAco=1200, RealReg=300", 1500, 1200},
        {"edition 255 computed", 1, 0, 255, "CuReal=0, ProcReal=50, RealAco=1201, RealReg=0", 601, 601},
        {"other edition", 1, 0, 7, "LeiReal=9", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears what the case before it set, so columns a case does not list are 0.
        update("pExtensii", QStringLiteral("CuReal=0, ProcReal=0, OreAcord=0, OreRegie=0, LeiAcord=0, RealAco=0, "
                                           "RealReg=0, LeiReal=0, Realiz=0, RealBN=0"));
        if (*c.ext) update("pExtensii", QLatin1String(c.ext));
        GCf_CuAcoReg = Value(c.acoReg);
        GCf_CuPrReal = Value(c.prReal);
        GCf_ModCReal = Value(c.edition);
        const myModSF::PayRecord rec = row();
        myModSF::kLeiReal(MonthParams::Current(), rec, rec, rec);
        EXPECT_EQ(rec.number(leiReal), c.leiReal);
        EXPECT_EQ(rec.number(realiz), c.realiz);
    }
    // exec keeps the lines of the whole loop, so a line from an earlier case is still found.
    EXPECT_TRUE(host.exec.contains(QStringLiteral("2 Realiz = 1050")));
}

}  // namespace

}  // namespace corvalt::pay
