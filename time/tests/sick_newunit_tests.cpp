// A certificate in a new unit's first month: the unit created as the employer window
// creates it, its employee hired with his four month rows, and F6 on the certificate
// window, which reads the month's calendar the creation wrote.
#include <QApplication>

#include "setup/UnitData.h"
#include "shell/modInit.h"
#include "staff/ModSQLs.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

namespace {

constexpr int32_t kNewUnit = 7;

class NewUnitSickLeaveTest : public SickWindowTest {
protected:
    void SetUp() override {
        SickWindowTest::SetUp();
        setup::UnitInput in;
        in.startYear = QStringLiteral("2026");
        in.startMonth = QStringLiteral("12");
        in.cf = QStringLiteral("12345678");
        in.den = QStringLiteral("UNITATE NOUA SRL");
        QString error;
        ASSERT_TRUE(setup::CreateUnit(*DBConn, kNewUnit, in, QStringLiteral("operator"),
                                      QStringLiteral("2026-12-01 09:00:00"), &error))
            << error.toStdString();
        // Chosen as the program chooses a unit: its row, the code tables' "-nedefinit"
        // rows of the month and the month's configuration (the first day's rule of
        // 2026 among the rules the database switches on).
        CCod_Unit = kNewUnit;
        ASSERT_TRUE(modInit::InitCfgUnit(DBConn->Execute(
            QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=%1 AND Curent>0").arg(kNewUnit))));
        ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, 2026 * 12 + 12);
        ASSERT_TRUE(modInit::InitCodeZeroRows() && modInit::InitConfig());
        ASSERT_EQ(GCf_Oug91din2025, 1);
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP) VALUES (%1, 1, 'POPA', 'DAN', "
                            "'1800101400012')")
                 .arg(kNewUnit));
        ASSERT_TRUE(ModSQLs::InsCorvaltGol(2026, 12, 1, QStringLiteral("POPA DAN")));
        ASSERT_TRUE(ModSQLs::InsExtensiiGol(2026, 12, 1));
        ASSERT_TRUE(ModSQLs::InsBazeCASGol(2026, 12, 1));
        ASSERT_TRUE(ModSQLs::InsConcStatGol(2026, 12, 1));
    }
    void date(const char* n, const char* ymd) {
        ctl<zenthor::TextDate>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
};

// The month's working days, from the calendar written with the unit: December 2026
// has 31 days, 8 of them Saturdays and Sundays (5, 6, 12, 13, 19, 20, 26, 27), and two
// public holidays on weekdays, 1 December (a Tuesday) and 25 December (a Friday); 26
// December is a Saturday: 31 - 8 - 2 = 21.
TEST_F(NewUnitSickLeaveTest, TheFirstMonthCountsItsWorkingDays) {
    EXPECT_EQ(mod_PontZi::GetNrZLucLunaFrCaLun(2026, 12), 21);
}

// A three-day ordinary illness (code 01) from Wednesday 9 to Friday 11 December 2026,
// granted on its first day: three working days in the calendar (no holiday among them).
// From 1 February 2026 the first day of incapacity is not paid (OUG 91/2025) and the
// employer pays days 2 to 6 of an ordinary illness, so 9 December is the unpaid day
// (DBtx_zB(1) 1, counted on the employer's side, DBtx_zB(9) 1, the certificate being
// at most five working days long) and 10 and 11 December are the employer's: zBU 2,
// zBA 0; the days paid, DBtx_zB(7), are those 2.
TEST_F(NewUnitSickLeaveTest, F6CutsTheFirstDayAndLeavesTheEmployerTwo) {
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F8);
    ASSERT_EQ(window->MyActions(), 1) << boxes.texts.join(QLatin1Char(';')).toStdString() << " / "
                                      << lastStatus().toStdString();
    tip()->setID(Value(int32_t(0)));  // "Obisnuita"
    QApplication::processEvents();
    date("TxDt_FB(0)", "2026-12-09");
    date("TxDt_FB(1)", "2026-12-11");
    date("TxDt_Acordarii", "2026-12-09");
    box(QStringLiteral("DBtx_CMser(0)"))->setText(QStringLiteral("CCMAM"));
    box(QStringLiteral("DBtx_CMnr(0)"))->setText(QStringLiteral("1"));
    ASSERT_EQ(text(QStringLiteral("DBtx_CodIAS")), QStringLiteral("01"));
    host.boxes.clear();
    window->CalcZilePlatite();
    QApplication::processEvents();
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("2"));
}

}  // namespace

}  // namespace corvalt::time
