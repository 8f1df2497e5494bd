// The minimum base of CAS and CASS on the days of active contract, in a new unit's
// first month: a unit created for December 2026 with the law of that month (minimum
// wage 4325, the untaxed 200 lei of the minimum wage, employer CAS 0 % in normal
// conditions), one employee, his certificate typed in the certificate window (days by
// F6, stored by F9), the month computed by the payroll run. The contract is suspended
// on the days of a certificate (Labour Code art. 50), so the minimum is the minimum
// wage prorated to the working days left (Law 227/2015 art. 146 (5^6), 168 (6^1)).
//
// December 2026: 23 weekdays (Tuesday 1 to Thursday 31) less the holidays of 1 and 25
// December: 21 working days of 8 hours, 168 h. Working days by week: 2-4, 7-11, 14-18,
// 21-24, 28-31.
//
// The rule, per contribution: base = his base (pension: Baza_CiCAS; health:
// Baza_CiAsS less the indemnity in it) less his untaxed amount; minimum = RI(days x
// 4325 / 21) less the same untaxed amount; below it the employer pays the contribution
// on the difference: RI(rate x minimum) - RI(rate x base), RI half up to a whole leu.
// The untaxed amount (a full-time employee whose base salary is the minimum wage, gross
// up to 4600) is 200 x D / 21, D = the hours worked / 8 + the certificate's days the
// employer pays (the first day of an illness is not paid, it does not count).
//
// What the employer pays in CAS is the pay sheet's "CAS pl unitate" (CASPlUnitate +
// CAS_ORD162022 + CAS_Oug32018); the summary's and the CAS declaration's CAS to pay
// over is what was withheld (CiCAS) plus that: with no top-up, what was withheld.
#include "data/RoutineRegistry.h"
#include "payrun/PayRun.h"
#include "payrun/tests/CertificateClerk.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

constexpr int kUnit = 1, kYear = 2026, kMonth = 12, kMarca = 1;

struct Month {
    const char* name;
    int hireDay;         // of December; 0: hired in January
    int salary, oreZi;   // his contract's salary and hours a day (of 8)
    int16_t type;        // the certificate's type and indemnity code
    const char* code;
    const char* base;    // the certificate's bases, over 21 days
    int first, last;     // the certificate's days of December
    int hours;           // worked
    int days;            // of active contract
    int sumaDedCAS;      // -1 not worked out here
    int bzCAS, casOrd, bzCASS, cassOrd;
    int ciCAS;           // withheld; -1 not worked out here
};

// clang-format off
const Month kMonths[] = {
    // Ill Mon 14 - Wed 16 (3 working days: the first unpaid, 2 of the employer at 55 %),
    // 18 days x 8 = 144 h worked: 4325 x 144 / 168 = 3707.14 -> 3707. Untaxed: D = 18 + 2
    // = 20, 200 x 20 / 21 = 190.48 -> 190. Active days 21 - 3 = 18: minimum RI(18 x 4325
    // / 21) - 190 = RI(3707.14) - 190 = 3517; his base 3707 - 190 = 3517, not below: no
    // top-up (on all 21 days: 4325 - 190 = 4135, a top-up of 618, CAS 1034 - 879 = 155,
    // CASS 414 - 352 = 62). The certificate: 4325 / 21 = 205.952 -> 205.95 a day, 55 %
    // 113.2725, x 2 = 226.545 -> 227, in both bases; CAS 25 % x (3707 + 227 - 190) =
    // 936, what the employer pays over.
    {"minimum wage, ordinary illness of three days", 0, 4325, 8, 0, "01", "4325", 14, 16, 144, 18, 190,
     0, 0, 0, 0, 936},
    // Maternity Mon 21 - Thu 24: 4 working days, the fund's at 85 %, no unpaid day. 17
    // days x 8 = 136 h: 5000 x 136 / 168 = 4047.62 -> 4048 (no untaxed part: not the
    // minimum wage). Active days 17: RI(17 x 4325 / 21) = RI(3501.19) = 3501 < 4048: no
    // top-up (on 21 days 4325: 277, CAS 1081 - 1012 = 69, CASS 433 - 405 = 28). The
    // indemnity: 5000 / 21 = 238.095 -> 238.10, x 85 % = 202.385, x 4 = 809.54 -> 810,
    // in the CAS base: 25 % x (4048 + 810) = 1214.5 -> 1215.
    {"5000 lei, maternity of four days", 0, 5000, 8, 3, "08", "5000", 21, 24, 136, 17, 0, 0, 0, 0, 0, 1215},
    // Ill the whole month (1 - 31), nothing worked: no day of active contract, no
    // minimum (on 21 days, 4325 less his untaxed part on an empty base). His untaxed
    // amount is the certificate's days' (not the subject here).
    {"minimum wage, a certificate of the whole month", 0, 4325, 8, 0, "01", "4325", 1, 31, 0, 0, -1,
     0, 0, 0, 0, -1},
    // Hired Wed 16: 11 working days (16-18, 21-24, 28-31); ill Mon 21 - Tue 22 (the
    // first unpaid, one of the employer): 9 days x 8 = 72 h, 4325 x 72 / 168 = 1853.57
    // -> 1854. Untaxed: D = 9 + 1 = 10, 200 x 10 / 21 = 95.24 -> 95. Active days 11 - 2 =
    // 9: RI(9 x 4325 / 21) - 95 = 1854 - 95 = 1759; his base 1854 - 95 = 1759: no top-up
    // (on his 11 days RI(2265.48) - 95 = 2170, a top-up of 411).
    {"minimum wage hired on the 16th, ill two days", 16, 4325, 8, 0, "01", "4325", 21, 22, 72, 9, 95,
     0, 0, 0, 0, -1},
    // Half time (4 h of 8) at 2163 lei: ill Mon 14 - Wed 16, 18 days x 4 = 72 h of 84:
    // 2163 x 72 / 84 = 1854. No untaxed part (not full time). Active days 18: the
    // minimum is the full minimum wage's, RI(18 x 4325 / 21) = 3707; base 1854 (the
    // certificate's amount is out of the health base): top-up 3707 - 1854 = 1853, CAS
    // RI(926.75) - RI(463.5) = 927 - 464 = 463, CASS RI(370.7) - RI(185.4) = 371 - 185 =
    // 186 (on 21 days: 4325 - 1854 = 2471, CAS 1081 - 464 = 617, CASS 433 - 185 = 248).
    {"half time with a certificate", 0, 2163, 4, 0, "01", "2163", 14, 16, 72, 18, 0, 1853, 463, 1853, 186, -1},
    // Reduced working time (10) Mon 14 - Wed 16: no suspension (the employee works; the
    // fund pays the whole certificate, its first day too), 21 days of active contract.
    // Worked 144 h: 3707 as above. Untaxed: D = 18 + 3 (every paid day of the
    // certificate counts, the fund's as the employer's), 200 x 21 / 21 = 200. Minimum
    // RI(21 x 4325 / 21) - 200 = 4125; his pension base 3707 - 200 = 3507 (the indemnity
    // is a base of its own): top-up 4125 - 3507 = 618, CAS RI(25 % x 4125) - RI(25 % x
    // 3507) = RI(1031.25) - RI(876.75) = 1031 - 877 = 154; the health base the same 3507
    // (the indemnity taken out of it), CASS RI(412.5) - RI(350.7) = 413 - 351 = 62. The
    // indemnity: 205.95 x 25 % = 51.4875, x 3 = 154.46 -> 154; CAS withheld 25 % x (3707
    // + 154 - 200) = 915.25 -> 915; the employer pays over 915 + 154.
    {"minimum wage, reduced working time of three days", 0, 4325, 8, 17, "10", "4325", 14, 16, 144, 21, 200,
     618, 154, 618, 62, 915},
    // A temporary transfer to other work (11): the same.
    {"minimum wage, a transfer to other work of three days", 0, 4325, 8, 18, "11", "4325", 14, 16, 144, 21, 200,
     618, 154, 618, 62, 915},
};
// clang-format on

class NewUnitActiveDaysTest : public HostTest {
protected:
    void TearDown() override {
        clerk.reset();
        DBConn.reset();
        HostTest::TearDown();
    }
    static QString employee() {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
            .arg(kUnit)
            .arg(kYear)
            .arg(kMonth)
            .arg(kMarca);
    }
    static double column(const char* table, const char* name) {
        return payruntest::NumberOf(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(name), QLatin1String(table)) +
                                    employee());
    }
    static int activeDays() {
        return stravon::CallFunction(DBConn, QStringLiteral("Corvalt_ZileContractActiv"),
                                     {Value(int32_t(kUnit)), Value(int16_t(kYear)), Value(int16_t(kMonth)),
                                      Value(int32_t(kMarca)), Value(int16_t(2))})
            .toInt32();
    }
    std::optional<payruntest::CertificateClerk> clerk{std::in_place, host};
};

TEST_F(NewUnitActiveDaysTest, TheMinimumBaseCountsTheDaysOfActiveContract) {
    int serial = 500;
    for (const Month& m : kMonths) {
        SCOPED_TRACE(m.name);
        payruntest::MakeNewUnitWithMinimumWage(kUnit, kYear, kMonth, kMarca);
        if (HasFatalFailure()) return;
        ASSERT_EQ(GCf_ZiNorm, 21);
        ASSERT_EQ(GCf_Ord16Din2022, 1);
        if (m.hireDay > 0)
            DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit=%1 WHERE Cod_Unit=%2 AND Marca=%3")
                                .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(kYear, kMonth, m.hireDay)))
                                .arg(kUnit)
                                .arg(kMarca));
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=%1, Ore_Zi=%2, Ore_Normat=8, OreEfLuc=%3")
                            .arg(m.salary)
                            .arg(m.oreZi)
                            .arg(m.hours) +
                        employee());
        clerk->type({kMarca, m.type, m.code, false, ++serial, QLatin1String(m.base), QDate(kYear, kMonth, m.first),
                     QDate(kYear, kMonth, m.last)});
        if (HasFatalFailure()) return;
        EXPECT_EQ(activeDays(), m.days);
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        if (m.sumaDedCAS >= 0) {
            EXPECT_EQ(column("pCorvalt", "SumaDedCAS"), m.sumaDedCAS);
        }
        EXPECT_EQ(column("pCorvalt", "BzCAS_ORD162022"), m.bzCAS);
        EXPECT_EQ(column("pCorvalt", "CAS_ORD162022"), m.casOrd);
        EXPECT_EQ(column("pCorvalt", "BzCASS_ORD162022"), m.bzCASS);
        EXPECT_EQ(column("pCorvalt", "CASS_ORD162022"), m.cassOrd);
        const double withheld = column("pCorvalt", "CiCAS");
        if (m.ciCAS >= 0) {
            EXPECT_EQ(withheld, m.ciCAS);
        }
        // "CAS pl unitate": the employer's CAS in normal conditions (0 %) is the top-up's.
        const double employer =
            column("pCorvalt", "CASPlUnitate") + column("pCorvalt", "CAS_ORD162022") + column("pCorvalt", "CAS_Oug32018");
        EXPECT_EQ(employer, m.casOrd);
    }
}

}  // namespace

}  // namespace corvalt::payrun
