// Corvalt_ZileContractActiv(unit, year, month, employee, kind) through
// stravon::CallFunction, on the engine of the run (the suite runs on both): the
// working days of the month calendar within the span of the employee's contract.
#include "payrun/tests/contrib_TestSupport.h"

namespace corvalt::payrun {

using corvalt::Value;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

class ContractDaysTest : public ContribTest {
protected:
    void SetUp() override {
        ContribTest::SetUp();
        // August 2022: 22 working days (the weekends and the 15th free).
        calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
    }
    static int days(int marca, int kind, int year = 2022, int month = 8) {
        const Value v = stravon::CallFunction(DBConn, QLatin1String(myModSF::kZileContractActiv),
                                              {Value(int32_t(1)), Value(int16_t(year)), Value(int16_t(month)),
                                               Value(int32_t(marca)), Value(int16_t(kind))});
        EXPECT_TRUE(v.isNumeric());
        return v.toInt32();
    }
    static void contract(const char* hire, const char* leave) {
        exec(QStringLiteral("UPDATE pPerson SET DataUnit=%1, DataPlec=%2 WHERE Cod_Unit=1 AND Marca=%3")
                 .arg(hire ? QStringLiteral("'%1'").arg(QLatin1String(hire)) : QStringLiteral("NULL"),
                      leave ? QStringLiteral("'%1'").arg(QLatin1String(leave)) : QStringLiteral("NULL"))
                 .arg(kM));
    }
};

TEST_F(ContractDaysTest, IsARegisteredRoutine) {
    EXPECT_TRUE(
        stravon::RoutineRegistry::instance().HasFunction(QStringLiteral("corvalt_zilecontractactiv")));
    // The override is not created, so its flag stays 0.
    EXPECT_FALSE(
        stravon::RoutineRegistry::instance().Contains(QStringLiteral("Corvalt_ZileContractActiv_Personal")));
}

TEST_F(ContractDaysTest, AFullMonth) {
    // Hired 2020-03-01, still employed.
    EXPECT_EQ(days(kM, 1), 22);
    EXPECT_EQ(days(kM, 2), 22);
}

TEST_F(ContractDaysTest, AContractStartingMidMonth) {
    contract("2022-08-16", nullptr);
    // 16 to 31 August: 16 days less the weekends 20, 21, 27, 28.
    EXPECT_EQ(days(kM, 1), 12);
    EXPECT_EQ(days(kM, 2), 12);
    // Hired on a free day (Sunday 14, the 15th a holiday): from the next working day.
    contract("2022-08-14", nullptr);
    EXPECT_EQ(days(kM, 1), 12);
    // Hired on Friday 12: that day counts.
    contract("2022-08-12", nullptr);
    EXPECT_EQ(days(kM, 1), 13);
}

TEST_F(ContractDaysTest, AContractEndedBeforeTheMonth) {
    contract("2019-06-01", "2022-07-31");
    EXPECT_EQ(days(kM, 1), 0);
    EXPECT_EQ(days(kM, 2), 0);
    // The fixture's employee who left on 2024-03-31: still there in August 2022,
    // gone in April 2024 (no calendar for it: the weekdays would give 22).
    EXPECT_EQ(days(corvalt::fixture::kMarcaLeft, 1), 22);
    EXPECT_EQ(days(corvalt::fixture::kMarcaLeft, 1, 2024, 4), 0);
    EXPECT_EQ(days(corvalt::fixture::kMarcaLeft, 1, 2024, 3), 21);
}

TEST_F(ContractDaysTest, AContractEndingMidMonthCountsItsLastDay) {
    contract("2019-06-01", "2022-08-12");
    // 1 to 12 August: 12 days less the weekend 6, 7.
    EXPECT_EQ(days(kM, 1), 10);
    contract("2022-08-03", "2022-08-12");
    EXPECT_EQ(days(kM, 2), 8);
}

TEST_F(ContractDaysTest, AContractStartingAfterTheMonth) {
    contract("2022-09-01", nullptr);
    EXPECT_EQ(days(kM, 1), 0);
}

TEST_F(ContractDaysTest, NoPersonNoDays) {
    EXPECT_EQ(days(777, 1), 0);
}

TEST_F(ContractDaysTest, TheArchivedCalendarThenTheWeekdays) {
    // July 2022 only in the archive's calendar: 21 working days (weekends free).
    calendar(2022, 7, {2, 3, 9, 10, 16, 17, 23, 24, 30, 31}, "pArhCaLun");
    EXPECT_EQ(days(kM, 1, 2022, 7), 21);
    // September 2022 in no calendar: its Monday-to-Friday days.
    EXPECT_EQ(days(kM, 1, 2022, 9), 22);
}

TEST_F(ContractDaysTest, WrongArgumentsFail) {
    EXPECT_THROW(stravon::CallFunction(DBConn, QLatin1String(myModSF::kZileContractActiv),
                                       {Value(int32_t(1)), Value(int16_t(2022)), Value(int16_t(8))}),
                 corvalt::Error);
    EXPECT_THROW(stravon::CallFunction(DBConn, QLatin1String(myModSF::kZileContractActiv),
                                       {Value(int32_t(1)), Value(int16_t(2022)), Value(int16_t(13)),
                                        Value(int32_t(kM)), Value(int16_t(1))}),
                 corvalt::Error);
}

}  // namespace

}  // namespace corvalt::payrun
