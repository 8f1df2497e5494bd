// An employee the clerk adds to the month in "Date de salarizare" of a new unit
// (made as the clerk makes it, for December 2026): he starts with the month's hours
// of his days in the unit, as the month's opening gives everyone already in it, and
// with the working days his hire or leaving leaves out; the payroll run pays him for
// those hours.
#include <gtest/gtest.h>

#include "data/Dialect.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

constexpr int kUnit = 1;

class NewEmployeeMonth : public DaSalWindowTest {
protected:
    void SetUp() override {
        DaSalWindowTest::SetUp();
        if (HasFatalFailure()) return;
        fixtureConn_ = DBConn;
        // The unit's own employee for the whole month, number 1, at the minimum wage.
        payrun::payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, 1);
    }
    void TearDown() override {
        if (window) window->close();
        delete window.data();
        DBConn = fixtureConn_;
        DaSalWindowTest::TearDown();
    }
    static double month(int marca, const char* column) {
        return payrun::payruntest::NumberOf(
            QStringLiteral("SELECT %1 FROM pCorvalt WHERE Cod_Unit=%2 AND Anul=2026 AND Luna=12 AND Marca=%3")
                .arg(QLatin1String(column))
                .arg(kUnit)
                .arg(marca));
    }
    static QString date(int y, int m, int d) {
        return stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(y, m, d));
    }
    std::shared_ptr<stravon::DBConnection> fixtureConn_;
};

// December 2026 on the unit's calendar: 23 weekdays less the 1st (Ziua Nationala, a
// Tuesday) and the 25th (Craciunul, a Friday) = 21 working days of 8 hours, 168 h.
//   hired the 1st: nothing left out, 21 x 8 = 168 h;
//   hired the 15th: the 2nd to the 4th, the 7th to the 11th and the 14th left out
//     (9 days), 12 x 8 = 96 h;
//   hired before the month, leaving the 18th: the 18th, the 21st to the 24th and the
//     28th to the 31st left out (9 days), 96 h.
// At the minimum wage of 4325 the hourly rate is 4325 / 168; the pay for the hours
// worked is the rate times the hours, to a whole leu: 168 h -> 4325; 96 h ->
// 4325 x 96 / 168 = 2471.43 -> 2471.
TEST_F(NewEmployeeMonth, StartsWithTheHoursOfHisDaysInTheUnitAndIsPaidForThem) {
    if (HasFatalFailure()) return;
    ASSERT_EQ(GCf_ZiNorm, 21);
    struct Case {
        int marca;
        QString hired, leaving;
        double missing, hours, pay;
    };
    const Case cases[] = {{2, date(2026, 12, 1), QStringLiteral("NULL"), 0, 168, 4325},
                          {3, date(2026, 12, 15), QStringLiteral("NULL"), 9, 96, 2471},
                          {4, date(2026, 1, 5), date(2026, 12, 18), 9, 96, 2471}};
    open();
    for (const Case& c : cases) {
        DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataPlec, "
                                       "DataNast) VALUES (%1, %2, 'NOU', 'ANGAJAT', %3, %4, %5)")
                            .arg(kUnit)
                            .arg(c.marca)
                            .arg(c.hired, c.leaving, date(1990, 6, 1)));
        answers = {IDYES};
        load(QString::number(c.marca));
        EXPECT_EQ(month(c.marca, "ZLipsa"), c.missing) << c.marca << shownBoxes();
        EXPECT_EQ(month(c.marca, "OreEfLuc"), c.hours) << c.marca;
        // What the clerk then types for him: his work place, function and salary.
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=4325 WHERE Cod_Unit=%1 AND "
                                       "Anul=2026 AND Luna=12 AND Marca=%2")
                            .arg(kUnit)
                            .arg(c.marca));
    }
    window->close();
    delete window.data();

    payrun::PayRun run;
    EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
    for (const payrun::RunFailure& f : run.Failures())
        ADD_FAILURE() << f.marca << " " << f.step.toStdString() << ": " << f.text.toStdString();
    EXPECT_EQ(month(1, "SalEfLuc"), 4325);
    for (const Case& c : cases) EXPECT_EQ(month(c.marca, "SalEfLuc"), c.pay) << c.marca;
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
