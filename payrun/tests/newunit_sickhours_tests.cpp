// A certificate saved over the timesheet of a new unit's first month: the unit made
// through CreateUnit for December 2026 starts its employee at the month's norm of
// hours; the certificate's save writes its days on his month row and leaves the hours
// worked as they are. The check before the run names him until the clerk takes the
// certificate's days off the hours worked.
#include <QApplication>

#include "pay/MonthChecks.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

constexpr int kUnit = 1, kMarca = 1;

class NewUnitSickHoursTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    static QStringList overNorm() {
        QStringList out;
        for (const pay::myModSF::MonthGap& g : pay::myModSF::MonthGaps(MonthParams::Current(), kMarca))
            if (g.text.startsWith(QLatin1String("Pontaj lunar peste norma lunii"))) {
                EXPECT_TRUE(g.contradiction);
                EXPECT_EQ(g.marca, kMarca);
                out << g.text;
            }
        return out;
    }
    static void timesheet(const QString& columns) {
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET ") + columns +
                        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=2026 AND Luna=12 AND Marca=%2").arg(kUnit).arg(kMarca));
    }
};

// December 2026 has 23 weekdays (Tuesday 1 to Thursday 31) less the holidays of 1 and
// 25 December (the 26th is a Saturday): 21 working days, 21 x 8 = 168 h. The
// certificate of 7-11 December (code 01) has 5 working days: the first unpaid
// (ZB_LNp 1) and 4 paid by the employer (ZB_Uni 4). Over the 168 h the timesheet
// starts with, the month holds 168 + 5 x 8 = 208 h; with the 40 h taken off, 128 +
// 40 = 168 h, the norm.
TEST_F(NewUnitSickHoursTest, ACertificateOverAFullTimesheetIsNamedUntilItsDaysLeaveTheHours) {
    payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
    if (HasFatalFailure()) return;
    ASSERT_EQ(GCf_ZiNorm, 21);
    EXPECT_TRUE(overNorm().isEmpty()) << overNorm().join(QLatin1Char('\n')).toStdString();

    timesheet(QStringLiteral("Ore_Zi=8, ZB_LNp=1, ZB_Uni=4"));
    EXPECT_EQ(overNorm(),
              QStringList{QStringLiteral(
                  "Pontaj lunar peste norma lunii: marca 1: 168 ore lucrate + 0 ore invoiri si nemotivate + 5 zile de "
                  "boala, de concediu si fara salar x 8 ore/zi = 208 ore > 168 ore (21 zile lucratoare x 8): scadeti "
                  "din orele lucrate zilele foilor de boala si ale concediilor, altfel se platesc de doua ori")});

    timesheet(QStringLiteral("OreEfLuc=128"));
    EXPECT_TRUE(overNorm().isEmpty()) << overNorm().join(QLatin1Char('\n')).toStdString();
}

}  // namespace

}  // namespace corvalt::payrun
