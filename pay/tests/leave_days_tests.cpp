// The leave days due in the year and the leave amount.
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/RoutineRegistry.h"
#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Currency;
using corvalt::Value;
using myModSF::LastFailure;

class LeaveDueTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_CuVechSpor = Value(int16_t(1));
        // Each row holds a lower bound, an upper bound and the days. For A_Vec=7 the first table
        // gives 22 (5 to 9.99) and the second 30. The stored 21 is in neither, so a result tells
        // which source it came from.
        GCf_NrTConc = Value(int16_t(1));
        GCf_TranseC = {tranches({{0, 4.99, 20}, {5, 9.99, 22}, {10, 99, 25}}),
                       tranches({{0, 99, 30}})};
        update("pCorvalt", QStringLiteral("zCon_NTot=21, A_Vec=7"));
    }
    static int16_t due() {
        const myModSF::PayRecord rec = row();
        return myModSF::kZileConc(MonthParams::Current(), rec, rec, 0, nullptr, 0);
    }
};

TEST_F(LeaveDueTest, DaysDueByTheTrancheTables) {
    EXPECT_EQ(due(), 22);
    GCf_NrTConc = Value(int16_t(2));
    // With GCf_NrTConc at 2 the table number comes from the employee's own CoNrTransa, so both are
    // set; 2 picks the second table.
    update("pConcStat", QStringLiteral("CoNrTransa=2"));
    EXPECT_EQ(due(), 30);
    GCf_CuVechSpor = Value(int16_t(0));
    EXPECT_EQ(due(), 21);  // the stored days
}

TEST_F(LeaveDueTest, NoTableChosenStopsWith9999) {
    GCf_NrTConc = Value(int16_t(2));
    update("pConcStat", QStringLiteral("CoNrTransa=0"));
    try {
        due();
        // Reached only if due() returns; without it a missing error would pass this block
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 9999);
        EXPECT_EQ(e.description(), QStringLiteral("Lipsa nr. tabela pt. transa de concedii, conform configurarii."));
    }
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.endsWith(
        QStringLiteral(" nu are ales nr. tabelei de transe pt. concedii, conform configurarii generale.")));
    EXPECT_EQ(host.boxes[0].flags, 48);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->number, 9999);
}

// With the server's procedure the stored days hold, whatever the configuration.
TEST_F(LeaveDueTest, ServerProcedureKeepsTheStoredDays) {
    auto& registry = stravon::RoutineRegistry::instance();
    // The body returns nullptr, so the 21 expected below is the stored figure and not a result of
    // the procedure.
    registry.AddProcedure(QStringLiteral("SP_CalculConcediuAnual"),
                          [](stravon::DBConnection&, stravon::RoutineArgs&) { return nullptr; });
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    EXPECT_EQ(due(), 21);
    // The registry is a single shared instance: the procedure is taken out and the snapshot
    // refreshed again, so that the tables decide once more, here and in later tests.
    registry.Remove(QStringLiteral("SP_CalculConcediuAnual"));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    EXPECT_EQ(due(), 22);
}

TEST_F(LeaveDueTest, LeaveAmount) {
    update("pExtensii", QStringLiteral("ZConc=3, MedZCo1=100.1, MedZCo2=0.06"));
    const myModSF::PayRecord rec = row();
    // 3 x 100.1 + 3 x 0.06 = 300.48, rounded to whole lei.
    EXPECT_EQ(myModSF::kLeiConc(rec, rec, 0, 0), Currency::fromInt(300));  // 300.48
    myModSF::TimesheetEntry typed;
    typed.zCon = myModSF::Figure(QStringLiteral("2.5"));  // 2 whole days
    typed.medZCo1 = myModSF::Figure(QStringLiteral("100.25"));
    // The typed figures take the place of the record's 3 days: 2 x 100.25 = 200.5, and the half
    // goes up.
    EXPECT_EQ(myModSF::kLeiConc(rec, rec, typed, -1), Currency::fromInt(201));  // 200.5
}

}  // namespace

}  // namespace corvalt::pay
