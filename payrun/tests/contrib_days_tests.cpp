// Corvalt_ZileContractActiv(unit, year, month, employee, kind) through
// stravon::CallFunction, on the engine of the run (the suite runs on both): the
// working days of the month calendar within the span of the employee's contract.
#include "payrun/tests/contrib_TestSupport.h"

#include <vector>

#include "data/Dialect.h"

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

// The days the contract is suspended are out (Labour Code art. 50-54): those of a
// certificate of a kind that suspends it (not reduced working time or a transfer), of the register of suspended contracts, of the timesheet's
// unpaid leave, leave for studies, technical unemployment and the whole days of a
// strike. One row a month of the
// employee (hired 2020-03-01, no leaving day unless given), August 2022: 22 working
// days, the weekends 6-7, 13-14, 20-21, 27-28 and 15 August free.
struct Suspension {
    const char* name;
    const char* hire;                      // nullptr: the fixture's 2020-03-01
    std::vector<const char*> certificates;  // "from to" dated; "zBu zBa zBLNp" without dates as "#3 2 0";
                                            // of code 01 unless "CC:" stands before them
    std::vector<const char*> unitRegister;  // "type from to [return]" of pCSTot
    std::vector<const char*> monthRegister; // the same, of pContracteSuspendate of the month
    const char* timesheet;                 // "column=value, ..." on pCorvalt
    int zSoTeh;                            // technical unemployment days of pExtensii
    int expected;
    int oreGreva = 0;                      // strike hours of pExtensii
};

// clang-format off
const Suspension kSuspensions[] = {
    // Mon 1 - Wed 3: 3 working days; 22 - 3 = 19.
    {"a certificate of three days", nullptr, {"2022-08-01 2022-08-03"}, {}, {}, nullptr, 0, 19},
    // Fri 12 - Tue 16: the 12th and the 16th work (13-14 weekend, 15 holiday); 22 - 2 = 20.
    {"a certificate over a weekend and a holiday", nullptr, {"2022-08-12 2022-08-16"}, {}, {}, nullptr, 0, 20},
    // From July: in August Mon 1 and Tue 2; 22 - 2 = 20.
    {"a certificate begun in July", nullptr, {"2022-07-25 2022-08-02"}, {}, {}, nullptr, 0, 20},
    // Maternity 22-31 (22-26 and 29-31: 8) and an illness of 1-5 (5); 22 - 13 = 9.
    {"two certificates", nullptr, {"2022-08-22 2022-08-31", "2022-08-01 2022-08-05"}, {}, {}, nullptr, 0, 9},
    // Overlapping dates count once: 1-5 and 4-9 cover 1-5 and 8-9, 7 days; 22 - 7 = 15.
    {"overlapping certificates", nullptr, {"2022-08-01 2022-08-05", "2022-08-04 2022-08-09"}, {}, {}, nullptr, 0, 15},
    // The whole month: nothing active.
    {"a certificate of the whole month", nullptr, {"2022-08-01 2022-08-31"}, {}, {}, nullptr, 0, 0},
    // Without dates, by its working days: 3 + 2 + 0 = 5; 22 - 5 = 17.
    {"a certificate without dates", nullptr, {"#3 2 0"}, {}, {}, nullptr, 0, 17},
    // Hired on the 16th: 16-31 holds 12 working days; the certificate 22-24 takes 3: 9.
    {"a hire in the middle of the month with a certificate", "2022-08-16", {"2022-08-22 2022-08-24"}, {}, {},
     nullptr, 0, 9},
    // Only the certificate's days after the hire: of 12-17, the 16th and 17th; 12 - 2 = 10.
    {"a certificate begun before the hire", "2022-08-16", {"2022-08-12 2022-08-17"}, {}, {}, nullptr, 0, 10},
    // Unpaid leave in the register, Mon 8 - Fri 12: 5 days; 22 - 5 = 17.
    {"unpaid leave in the register", nullptr, {}, {"2 2022-08-08 2022-08-12"}, {}, nullptr, 0, 17},
    // The same leave typed on the timesheet too (5 days without seniority): still 17.
    {"unpaid leave in the register and the timesheet", nullptr, {}, {"2 2022-08-08 2022-08-12"}, {}, "ZCFS_FV=5", 0,
     17},
    // The timesheet's counts alone: 2 + 1 unpaid and 1 of studies; 22 - 4 = 18.
    {"unpaid leave and studies on the timesheet", nullptr, {}, {}, {}, "ZCFS_CV=2, ZCFS_FV=1, ZStudii=1", 0, 18},
    // Child care since June 2021 to June 2023, back at work on Wed 17 August: suspended
    // 1-16, that is 1-5, 8-12 and the 16th, 11 days; 22 - 11 = 11.
    {"child care ended by the return", nullptr, {}, {"1 2021-06-01 2023-06-01 2022-08-17"}, {}, nullptr, 0, 11},
    // Seconded here from another employer: the other employer's contract is suspended.
    {"seconded from another employer", nullptr, {}, {"8 2022-08-01 2022-08-31"}, {}, nullptr, 0, 22},
    // Seconded to another employer: suspended, the whole month out.
    {"seconded to another employer", nullptr, {}, {"6 2022-07-01 2022-12-31"}, {}, nullptr, 0, 0},
    // The month's register, other suspensions of Mon 29 - Wed 31; 22 - 3 = 19.
    {"the month's register", nullptr, {}, {}, {"7 2022-08-29 2022-08-31"}, nullptr, 0, 19},
    // Technical unemployment of 4 days on the timesheet; 22 - 4 = 18; with its register
    // row of Mon 1 - Thu 4 the same 4 days, still 18.
    {"technical unemployment on the timesheet", nullptr, {}, {}, {}, nullptr, 4, 18},
    {"technical unemployment in the register and the timesheet", nullptr, {}, {"9 2022-08-01 2022-08-04"}, {},
     nullptr, 4, 18},
    // Certificate days typed on the timesheet alone (1 unpaid, 2 of the unit, 1 of the
    // fund); 22 - 4 = 18. With their certificate of Mon 1 - Thu 4 too: still 18.
    {"certificate days on the timesheet alone", nullptr, {}, {}, {}, "ZB_LNp=1, ZB_Uni=2, ZB_CAS=1", 0, 18},
    {"certificate days on the timesheet and in the certificate", nullptr, {"2022-08-01 2022-08-04"}, {}, {},
     "ZB_LNp=1, ZB_Uni=2, ZB_CAS=1", 0, 18},
    // A certificate and unpaid leave of other days in the register: 3 + 5 out, 14.
    {"a certificate and unpaid leave", nullptr, {"2022-08-01 2022-08-03"}, {"2 2022-08-08 2022-08-12"}, {}, nullptr,
     0, 14},
    // Unexcused absences and excused hours do not suspend the contract by themselves.
    {"unexcused absences", nullptr, {}, {}, {}, "OreNemot=16, OreInvo=8", 0, 22},
    // A strike of 20 hours at 8 a day: 2 whole days out (20 / 8 = 2.5), 20; of 4 hours
    // at 8 a day, no whole day: 22; 20 hours at 4 a day (half time): 5 days, 17.
    {"a strike of two and a half days", nullptr, {}, {}, {}, "Ore_Zi=8", 0, 20, 20},
    {"a strike of half a day", nullptr, {}, {}, {}, "Ore_Zi=8", 0, 22, 4},
    {"a strike of five days of half time", nullptr, {}, {}, {}, "Ore_Zi=4", 0, 17, 20},
    // Reduced working time (10) and a temporary transfer to other work (11) suspend
    // nothing: the employee works during them (Labour Code art. 50 names neither), and
    // the fund's days the timesheet holds for them are no suspension either: 22.
    {"reduced working time", nullptr, {"10:2022-08-01 2022-08-03"}, {}, {}, "ZB_CAS=3", 0, 22},
    {"a transfer to other work", nullptr, {"11:2022-08-08 2022-08-12"}, {}, {}, "ZB_CAS=5", 0, 22},
    {"reduced working time without dates", nullptr, {"10:#0 3 0"}, {}, {}, "ZB_CAS=3", 0, 22},
    // An illness of Mon 1 - Wed 3 (3 days) and reduced working time of Mon 8 - Wed 10 (3
    // days, worked); the timesheet holds both, 2 + 1 + 3: only the illness is out, 19.
    {"an illness and reduced working time", nullptr, {"2022-08-01 2022-08-03", "10:2022-08-08 2022-08-10"}, {}, {},
     "ZB_LNp=1, ZB_Uni=2, ZB_CAS=3", 0, 19},
    // Quarantine (07) and maternity (08) suspend as an illness does: 1-3 and 8-9, 22 - 5 = 17.
    {"quarantine and maternity", nullptr, {"07:2022-08-01 2022-08-03", "08:2022-08-08 2022-08-09"}, {}, {},
     nullptr, 0, 17},
    // Suspension days the clerk typed on the timesheet: 2 out, 20; beside a certificate
    // of Mon 1 - Wed 3, 22 - 3 - 2 = 17.
    {"suspension days typed", nullptr, {}, {}, {}, "ZSuspMan=2", 0, 20},
    {"suspension days typed beside a certificate", nullptr, {"2022-08-01 2022-08-03"}, {}, {}, "ZSuspMan=2", 0, 17},
};
// clang-format on

QString dateSql(const QString& d) {
    return stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(d.left(4).toInt(), d.mid(5, 2).toInt(),
                                                                         d.mid(8, 2).toInt()));
}

void registerRow(const char* table, bool monthly, const char* row) {
    const QStringList f = QString::fromLatin1(row).split(QLatin1Char(' '));
    DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, %2Marca, idTipSuspendare, DataStart, DataEnd, DataRevenire) "
                        "VALUES (1, %3%4, %5, %6, %7, %8)")
             .arg(QLatin1String(table), monthly ? QStringLiteral("Anul, Luna, ") : QString(),
                  monthly ? QStringLiteral("2022, 8, ") : QString())
             .arg(kM)
             .arg(f[0], dateSql(f[1]), dateSql(f[2]), f.size() > 3 ? dateSql(f[3]) : QStringLiteral("NULL")));
}

TEST_F(ContractDaysTest, TheDaysOfASuspendedContractAreOut) {
    moveTo(2022, 8, {kM});
    for (const Suspension& c : kSuspensions) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"pFoiBoala", "pCSTot", "pContracteSuspendate"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Marca=%2").arg(QLatin1String(t)).arg(kM));
        exec(QStringLiteral("UPDATE pCorvalt SET ZCFS_CV=0, ZCFS_FV=0, ZStudii=0, ZB_LNp=0, ZB_Uni=0, ZB_CAS=0, "
                            "OreNemot=0, OreInvo=0, ZSuspMan=0, Ore_Zi=8 WHERE Cod_Unit=1 AND Anul=2022 AND Luna=8 AND Marca=%1")
                 .arg(kM));
        exec(QStringLiteral("UPDATE pExtensii SET ZSoTeh=%1, OreGreva=%2 WHERE Cod_Unit=1 AND Anul=2022 AND Luna=8 "
                            "AND Marca=%3")
                 .arg(c.zSoTeh)
                 .arg(c.oreGreva)
                 .arg(kM));
        contract(c.hire ? c.hire : "2020-03-01", nullptr);
        for (const char* fb : c.certificates) {
            QString t = QString::fromLatin1(fb);
            QString code = QStringLiteral("01");
            if (t.size() > 2 && t[2] == QLatin1Char(':')) {
                code = t.left(2);
                t = t.mid(3);
            }
            const QStringList f = t.mid(t.startsWith(QLatin1Char('#')) ? 1 : 0).split(QLatin1Char(' '));
            if (t.startsWith(QLatin1Char('#')))
                exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodIAS, zBu, zBa, zBLNp) "
                                    "VALUES (1, 2022, 8, %1, '%2', %3, %4, %5)")
                         .arg(kM)
                         .arg(code, f[0], f[1], f[2]));
            else
                exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodIAS, D_InFB, D_SfFB) "
                                    "VALUES (1, 2022, 8, %1, '%2', %3, %4)")
                         .arg(kM)
                         .arg(code, dateSql(f[0]), dateSql(f[1])));
        }
        for (const char* r : c.unitRegister) registerRow("pCSTot", false, r);
        for (const char* r : c.monthRegister) registerRow("pContracteSuspendate", true, r);
        if (c.timesheet)
            exec(QStringLiteral("UPDATE pCorvalt SET %1 WHERE Cod_Unit=1 AND Anul=2022 AND Luna=8 AND Marca=%2")
                     .arg(QLatin1String(c.timesheet))
                     .arg(kM));
        EXPECT_EQ(days(kM, 1), c.expected);
        EXPECT_EQ(days(kM, 2), c.expected);
    }
}

// A closed month keeps its certificates in the archive twin: July 2022 with 21
// working days (weekends free), a certificate of Mon 4 - Fri 8 archived: 21 - 5 = 16.
TEST_F(ContractDaysTest, AClosedMonthTakesItsArchivedCertificates) {
    calendar(2022, 7, {2, 3, 9, 10, 16, 17, 23, 24, 30, 31}, "pArhCaLun");
    exec(QStringLiteral("INSERT INTO pArhFoiBoala (Id_FB, Cod_Unit, Anul, Luna, Marca, CodIAS, D_InFB, D_SfFB) VALUES "
                        "(900, 1, 2022, 7, %1, '08', %2, %3)")
             .arg(kM)
             .arg(dateSql(QStringLiteral("2022-07-04")), dateSql(QStringLiteral("2022-07-08"))));
    EXPECT_EQ(days(kM, 1, 2022, 7), 16);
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
