// The days of active contract as the payroll run counts them (payrun/run/RunContractDays.h):
// from the rows of a stretch of employees read at once, the same days as the routine
// Corvalt_ZileContractActiv counts employee by employee; and with the minimum base of
// Ordinance 16/2022 on, the run's statements do not grow with its employees.
#include "data/Dialect.h"
#include "data/ExecutionSeam.h"
#include "payrun/run/RunContractDays.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunTestSupport.h"
#include "payrun/tests/contrib_TestSupport.h"

namespace corvalt::payrun {

using corvalt::Value;

namespace {

QString dateSql(const char* d) {
    const QString t = QString::fromLatin1(d);
    return stravon::Dialect::DateLiteral(
        *DBConn, corvalt::Date::fromYmd(t.left(4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt()));
}

// One employee of the month and what he has: the rows are written in the month's
// current tables, or (archived) in their archive twins.
struct Employee {
    const char* name;
    const char* hire;                       // DataUnit; nullptr: 2020-03-01
    const char* leave;                      // DataPlec; nullptr: none
    std::vector<const char*> certificates;  // "from to" of p[Arh]FoiBoala
    std::vector<const char*> twinCertificates;  // "from to" of pArhFoiBoala beside them
    std::vector<const char*> unitRegister;  // "type from to" of pCSTot
    std::vector<const char*> monthRegister; // "type from to" of p[Arh]ContracteSuspendate
    bool monthRegisterInTwin;               // that register in the twin of a working month
    const char* timesheet;                  // "column=value, ..." of p[Arh]Corvalt
    const char* extension;                  // "column=value, ..." of p[Arh]Extensii
    int expected;
};

class RunContractDaysTest : public ContribTest {
protected:
    static constexpr int kFirst = 3001;

    // The employees from kFirst on, in the month year.month, their month rows in the
    // current tables or (archived) in the twins.
    static void write(const std::vector<Employee>& employees, int year, int month, bool archived) {
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        int marca = kFirst;
        for (const Employee& e : employees) {
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit, DataPlec) VALUES "
                                "(1, %1, %2, %3)")
                     .arg(marca)
                     .arg(dateSql(e.hire ? e.hire : "2020-03-01"), e.leave ? dateSql(e.leave) : QStringLiteral("NULL")));
            exec(QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi) VALUES (1, %2, %3, %4, 8)")
                     .arg(p)
                     .arg(year)
                     .arg(month)
                     .arg(marca));
            exec(QStringLiteral("INSERT INTO %1Extensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, %2, %3, %4)")
                     .arg(p)
                     .arg(year)
                     .arg(month)
                     .arg(marca));
            auto certificate = [&](const QString& table, const char* span) {
                const QStringList f = QString::fromLatin1(span).split(QLatin1Char(' '));
                static int id = 5000;
                exec(QStringLiteral("INSERT INTO %1 (Id_FB, Cod_Unit, Anul, Luna, Marca, CodIAS, D_InFB, D_SfFB) "
                                    "VALUES (%2, 1, %3, %4, %5, '01', %6, %7)")
                         .arg(table)
                         .arg(++id)
                         .arg(year)
                         .arg(month)
                         .arg(marca)
                         .arg(dateSql(qPrintable(f[0])), dateSql(qPrintable(f[1]))));
            };
            for (const char* c : e.certificates) certificate(p + QStringLiteral("FoiBoala"), c);
            for (const char* c : e.twinCertificates) certificate(QStringLiteral("pArhFoiBoala"), c);
            auto registerRow = [&](const QString& table, bool monthly, const char* row) {
                const QStringList f = QString::fromLatin1(row).split(QLatin1Char(' '));
                exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, %2Marca, idTipSuspendare, DataStart, DataEnd) "
                                    "VALUES (1, %3%4, %5, %6, %7)")
                         .arg(table, monthly ? QStringLiteral("Anul, Luna, ") : QString(),
                              monthly ? QStringLiteral("%1, %2, ").arg(year).arg(month) : QString())
                         .arg(marca)
                         .arg(f[0], dateSql(qPrintable(f[1])), dateSql(qPrintable(f[2]))));
            };
            for (const char* r : e.unitRegister) registerRow(QStringLiteral("pCSTot"), false, r);
            for (const char* r : e.monthRegister)
                registerRow((e.monthRegisterInTwin ? QStringLiteral("pArh") : p) + QStringLiteral("ContracteSuspendate"),
                            true, r);
            for (const auto& [table, values] :
                 {std::pair{QStringLiteral("Corvalt"), e.timesheet}, std::pair{QStringLiteral("Extensii"), e.extension}})
                if (values)
                    exec(QStringLiteral("UPDATE %1%2 SET %3 WHERE Cod_Unit=1 AND Anul=%4 AND Luna=%5 AND Marca=%6")
                             .arg(p, table, QLatin1String(values))
                             .arg(year)
                             .arg(month)
                             .arg(marca));
            ++marca;
        }
    }

    static int routine(int marca, int year, int month) {
        return stravon::CallFunction(DBConn, QLatin1String(myModSF::kZileContractActiv),
                                     {Value(int32_t(1)), Value(int16_t(year)), Value(int16_t(month)),
                                      Value(int32_t(marca)), Value(int16_t(2))})
            .toInt32();
    }

    // Each employee's days as the routine and the run count them, against the figure
    // worked by hand; the run reading `stretch` employees at a time.
    static void check(const std::vector<Employee>& employees, int year, int month, int stretch) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        const MonthParams p = MonthParams::Current();
        const RunContractDaysScope scope(DBConn, stretch);
        int marca = kFirst;
        for (const Employee& e : employees) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(routine(marca, year, month), e.expected);
            const std::optional<int32_t> run = RunContractDays(p, marca);
            ASSERT_TRUE(run.has_value());
            EXPECT_EQ(*run, e.expected);
            ++marca;
        }
        // An employee the run's month rows do not hold is left to the routine.
        EXPECT_FALSE(RunContractDays(p, 2999).has_value());
    }
};

// August 2022, 22 working days: the weekends 6-7, 13-14, 20-21, 27-28 and the 15th
// free. Each employee is hired 2020-03-01 unless said, with 8 hours a day.
// clang-format off
const std::vector<Employee> kAugust = {
    {"a whole month", nullptr, nullptr, {}, {}, {}, {}, false, nullptr, nullptr, 22},
    // From July 25 to August 2: Mon 1 and Tue 2 out; 22 - 2 = 20.
    {"a certificate begun in July", nullptr, nullptr, {"2022-07-25 2022-08-02"}, {}, {}, {}, false, nullptr,
     nullptr, 20},
    // The month's certificate of Mon 1 - Wed 3 (3 days); the twin's row of the same
    // month is not read while the current table holds his: 22 - 3 = 19.
    {"a certificate, and another in the twin", nullptr, nullptr, {"2022-08-01 2022-08-03"},
     {"2022-08-08 2022-08-12"}, {}, {}, false, nullptr, nullptr, 19},
    // The twin's certificate alone is his month's: Mon 8 - Fri 12, 22 - 5 = 17.
    {"a certificate in the twin alone", nullptr, nullptr, {}, {"2022-08-08 2022-08-12"}, {}, {}, false, nullptr,
     nullptr, 17},
    // Unpaid leave in the unit's register Mon 8 - Fri 12 and on the timesheet (5 days
    // without seniority): the same 5 days; 17.
    {"unpaid leave in the register and on the timesheet", nullptr, nullptr, {}, {}, {"2 2022-08-08 2022-08-12"}, {},
     false, "ZCFS_FV=5", nullptr, 17},
    // The month's register, other suspensions of Mon 29 - Wed 31: 22 - 3 = 19; the same
    // row in the twin when the working month's table holds none of his.
    {"the month's register", nullptr, nullptr, {}, {}, {}, {"7 2022-08-29 2022-08-31"}, false, nullptr, nullptr, 19},
    {"the month's register in the twin", nullptr, nullptr, {}, {}, {}, {"7 2022-08-29 2022-08-31"}, true, nullptr,
     nullptr, 19},
    // Seconded here from another employer: that employer's contract is suspended; 22.
    {"seconded from another employer", nullptr, nullptr, {}, {}, {"8 2022-08-01 2022-08-31"}, {}, false, nullptr,
     nullptr, 22},
    // Unpaid leave 2 + 1 and studies 1 on the timesheet: 22 - 4 = 18.
    {"unpaid leave on the timesheet", nullptr, nullptr, {}, {}, {}, {}, false, "ZCFS_CV=2, ZCFS_FV=1, ZStudii=1",
     nullptr, 18},
    // A strike of 20 hours at 8 a day: 2 whole days; 20.
    {"a strike", nullptr, nullptr, {}, {}, {}, {}, false, nullptr, "OreGreva=20", 20},
    // Technical unemployment of 4 days: 18.
    {"technical unemployment", nullptr, nullptr, {}, {}, {}, {}, false, nullptr, "ZSoTeh=4", 18},
    // Hired Tue 16: 16-31 holds 12 working days; a certificate of Mon 22 - Wed 24 takes
    // 3 of them: 9.
    {"a hire in the month with a certificate", "2022-08-16", nullptr, {"2022-08-22 2022-08-24"}, {}, {}, {}, false,
     nullptr, nullptr, 9},
    // Left on Fri 12: 1-12 less the weekend 6-7, 10.
    {"a leaving in the month", nullptr, "2022-08-12", {}, {}, {}, {}, false, nullptr, nullptr, 10},
    // Gone before the month: 0.
    {"gone in July", "2019-06-01", "2022-07-31", {}, {}, {}, {}, false, nullptr, nullptr, 0},
};
// clang-format on

TEST_F(RunContractDaysTest, TheRunCountsTheRoutinesDaysForAStretchOfEmployees) {
    calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
    write(kAugust, 2022, 8, false);
    // Stretches of one, of four (their ends among the employees) and of the whole month.
    for (const int stretch : {1, 4, 256}) {
        SCOPED_TRACE(stretch);
        check(kAugust, 2022, 8, stretch);
    }
}

// A closed month, July 2022 in the archive: 21 working days (the weekends free) in the
// archive's calendar; the rows of the month in the twins, the run over the archive.
// clang-format off
const std::vector<Employee> kJuly = {
    {"a whole month", nullptr, nullptr, {}, {}, {}, {}, false, nullptr, nullptr, 21},
    // Mon 4 - Fri 8: 21 - 5 = 16.
    {"an archived certificate", nullptr, nullptr, {"2022-07-04 2022-07-08"}, {}, {}, {}, false, nullptr, nullptr, 16},
    // Other suspensions of Wed 27 - Fri 29 in the archived register, and a strike of 16
    // hours (2 days): 21 - 3 - 2 = 16.
    {"an archived register and a strike", nullptr, nullptr, {}, {}, {}, {"7 2022-07-27 2022-07-29"}, false, nullptr,
     "OreGreva=16", 16},
    // Hired Mon 18: 18-31 holds 10 working days; 1 day of unpaid leave on the timesheet: 9.
    {"a hire in the month with unpaid leave", "2022-07-18", nullptr, {}, {}, {}, {}, false, "ZCFS_CV=1", nullptr, 9},
};
// clang-format on

TEST_F(RunContractDaysTest, AClosedMonthIsCountedFromItsArchive) {
    calendar(2022, 7, {2, 3, 9, 10, 16, 17, 23, 24, 30, 31}, "pArhCaLun");
    write(kJuly, 2022, 7, true);
    InArh = true;
    check(kJuly, 2022, 7, 2);
    InArh = false;
}

TEST_F(RunContractDaysTest, OutsideTheRunTheRoutineCounts) {
    const MonthParams p = MonthParams::Current();
    EXPECT_FALSE(RunContractDays(p, corvalt::fixture::kMarcaPopescu).has_value());
    // The literal mode of the tests sends every statement as the routine does.
    const RunContractDaysScope scope(DBConn);
    stravon::seam::SetLiteral(true);
    EXPECT_FALSE(RunContractDays(p, corvalt::fixture::kMarcaPopescu).has_value());
    stravon::seam::SetLiteral(false);
    EXPECT_TRUE(RunContractDays(p, corvalt::fixture::kMarcaPopescu).has_value());
}

// The benchmark month with the minimum base of Ordinance 16/2022 on, as every unit's
// database has it: its days of active contract cost the run a few statements of a
// stretch, not some twenty statements an employee. The month is run with the rule off
// twice (the second over results already stored, as the run with it on will be), then
// with it on.
class RunContractDaysMonthTest : public RunTest {
protected:
    // The run's clock stands still, so that its groups commit by their count alone,
    // however long a loaded machine takes: the runs compared send the same groups.
    void SetUp() override {
        RunTest::SetUp();
        payrun::PayRun::SetRepaintClock([] { return int64_t(0); });
    }
    void TearDown() override {
        payrun::PayRun::SetRepaintClock({});
        RunTest::TearDown();
    }
    static int64_t statements(bool rule) {
        GCf_Ord16Din2022 = int16_t(rule ? 1 : 0);
        return runStatements();
    }
    // The statements the rule adds to the run of the month of `employees` (and the
    // fixture's three).
    static int64_t added(int employees) {
        payrun::testing::FillBenchMonth(*DBConn, {employees, 1000});
        payrun::testing::ApplyBenchConfiguration();
        statements(false);
        const int64_t off = statements(false);
        return statements(true) - off;
    }
};

// The calendar and the norm of the month once (pCaLun, pArhCaLun, pCfgLuna), and one
// stretch: its employees, their certificates, registers, timesheets and extension
// rows, 6 statements; 9 in all, for 23 employees as for 63. Each employee asking for
// himself would send some twenty.
TEST_F(RunContractDaysMonthTest, TheRulesStatementsForAFewEmployees) {
    EXPECT_LE(added(20), 9);
}

TEST_F(RunContractDaysMonthTest, TheRulesStatementsForThreeTimesAsMany) {
    EXPECT_LE(added(60), 9);
}

}  // namespace

}  // namespace corvalt::payrun
