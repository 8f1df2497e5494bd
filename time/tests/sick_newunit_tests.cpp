// A certificate in a new unit's first month: the unit created as the employer window
// creates it, its employee hired with his four month rows, and F6 on the certificate
// window, which reads the month's calendar the creation wrote.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "controls/text/TextNrFormat.h"
#include "schema/CertificateKinds.h"
#include "setup/UnitData.h"
#include "shell/modApp.h"
#include "shell/modInit.h"
#include "staff/ModSQLs.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/sickleave/mod_FB.h"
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
    // The days' only box is the notice of the daily base (the test below).
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Lunile anterioare ale angajatului nu sunt in program")))
        << hostBoxesText();
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(9)")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(10)")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zBA")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QStringLiteral("2"));
}

// Every kind of certificate of three working days, Monday 14 to Wednesday 16 December
// 2026, granted on its first day, of an employee paid 4325 lei, the minimum wage: six
// months of 4325 lei over 6 x 21 = 126 days, a daily base of 25950 / 126 = 205.952...,
// shown 205.95. Each kind pays by the new unit's percentages (the law's) and payers;
// an amount is days x percentage x 205.95, rounded to the leu.
// The first day is unpaid for a temporary incapacity only (OUG 91/2025: 01, 05, 06, 12,
// 13, 14): 2 days paid. Every other kind is paid its 3 days: the accidents and the
// occupational disease (Law 346/2002), quarantine, maternity, child care, reduced
// working time, transfer to other work, maternal risk and the care kinds. The unpaid
// day is on the employer's side where the employer pays the first days (certificate of
// at most five working days).
//   01 ordinary illness, a 3-day episode 55 %: 2 x 113.2725 = 226.545 -> 227
//   05, 06, 12, 14 at 100 %:                    2 x 205.95   = 411.90  -> 412
//   13 cardiovascular, the ordinary row, 75 %:  2 x 154.4625 = 308.925 -> 309
//   02, 03, 04 at 80 %, the employer's 3 days:  3 x 164.76   = 494.28  -> 494
//   07 quarantine, 15 maternal risk, 51 isolation (the quarantine row) at 75 %:
//                                               3 x 154.4625 = 463.3875 -> 463
//   08 maternity, 09 and 91 child care at 85 %: 3 x 175.0575 = 525.1725 -> 525
//   10, 11 at 25 %:                             3 x 51.4875  = 154.4625 -> 154
//   16, 17, 92: the law gives no percentage here, the new unit's row holds 0: 3 days, 0.
// Before, 07, 09, 10, 11, 16, 91, 92 and 02 (without the accident's opinion) lost
// their first day: 10 and 11 paid 2 x 51.4875 = 102.975 -> 103.
TEST_F(NewUnitSickLeaveTest, EveryKindLosesItsFirstDayOnlyForAnIncapacity) {
    struct Case {
        int16_t type;  // the index of "Tip boala"
        const char* code;
        int unpaid;       // DBtx_zB(1)
        int paid;         // DBtx_zB(7)
        int employer;     // DBtx_zBU
        const char* amount;  // DBtx_LB(2)
    } cases[] = {
        {0, "01", 1, 2, 2, "227.00"},  {9, "05", 1, 2, 2, "412.00"},  {4, "06", 1, 2, 2, "412.00"},
        {12, "12", 1, 2, 2, "412.00"}, {13, "13", 1, 2, 2, "309.00"}, {14, "14", 1, 2, 2, "412.00"},
        {7, "02", 0, 3, 3, "494.00"},  {6, "03", 0, 3, 3, "494.00"},  {8, "04", 0, 3, 3, "494.00"},
        {5, "07", 0, 3, 0, "463.00"},  {3, "08", 0, 3, 0, "525.00"},  {2, "09", 0, 3, 0, "525.00"},
        {17, "10", 0, 3, 0, "154.00"}, {18, "11", 0, 3, 0, "154.00"}, {10, "15", 0, 3, 0, "463.00"},
        {21, "16", 0, 3, 0, "0.00"},   {23, "17", 0, 3, 0, "0.00"},   {20, "51", 0, 3, 0, "463.00"},
        {19, "91", 0, 3, 0, "525.00"}, {22, "92", 0, 3, 0, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        ASSERT_EQ(window->MyActions(), 1) << hostBoxesText();
        tip()->setID(Value(c.type));
        QApplication::processEvents();
        ASSERT_EQ(text(QStringLiteral("DBtx_CodIAS")), QLatin1String(c.code));
        date("TxDt_FB(0)", "2026-12-14");
        date("TxDt_FB(1)", "2026-12-16");
        date("TxDt_Acordarii", "2026-12-14");
        box(QStringLiteral("DBtx_CMser(0)"))->setText(QStringLiteral("CCMAM"));
        box(QStringLiteral("DBtx_CMnr(0)"))->setText(QStringLiteral("1"));
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_SLuniFB"))->setText(QStringLiteral("25950"));
        box(QStringLiteral("DBtx_zClcFB"))->setText(QStringLiteral("126"));
        QApplication::processEvents();
        host.boxes.clear();
        window->CalcZilePlatite();
        QApplication::processEvents();
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), QStringLiteral("205.95"));
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(1)")), QString::number(c.unpaid));
        EXPECT_EQ(text(QStringLiteral("DBtx_zB(7)")), QString::number(c.paid));
        EXPECT_EQ(text(QStringLiteral("DBtx_zBU")), QString::number(c.employer));
        EXPECT_EQ(text(QStringLiteral("DBtx_LB(2)")), amount(c.amount));
    }
}

// Every kind the window offers has its row in the table of kinds, so that none is
// left to the rule of a code the table does not know.
TEST(CertificateKindsTable, HoldsEveryKindTheWindowOffers) {
    for (int16_t i = 0; i < mod_FB::kNrTipuriFB; ++i)
        EXPECT_NE(corvalt::schema::FindCertificateKind(mod_FB::GetCodIAS(i)), nullptr) << i;
}

// The new unit's first certificate, typed in the window the menu opens: the program
// holds no earlier month of the employee (his bases row is empty), so the daily base
// is 0 and the two paid days would be paid 0 lei. F6 says so, and which boxes take the
// base; F9 asks before it keeps paid days at a base of 0: No keeps the panel, nothing
// stored, the caret in the whole part of "Suma calcul :" (the daily base's own box is
// closed while the base is computed); the clerk types the months' income there,
// 6300 lei over 63 days, a base of 100.00, and F9 stores the certificate without the
// question. Yes keeps it as it is, at a base of 0.
class NewUnitCertificateTest : public NewUnitSickLeaveTest {
protected:
    // The menu's window, employee 1, a new certificate of 9 to 11 December 2026 and F6.
    void typedAndComputed() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("path"), 6, 0);
        w = qobject_cast<frmC_FB*>(modApp::WindowInstance(QStringLiteral("frmC_FB")));
        ASSERT_TRUE(w);
        auto* marca = w->findChild<QWidget*>(QStringLiteral("DBtx_Marca"));
        ASSERT_TRUE(QTest::qWaitFor([marca] { return marca->isAncestorOf(QApplication::focusWidget()); }, wt::kWaitMs));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        key(Qt::Key_Return);
        ASSERT_EQ(w->MyActions(), 0) << hostBoxesText();
        key(Qt::Key_F8);
        ASSERT_EQ(w->MyActions(), 1) << hostBoxesText();
        w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipBoala"))->setID(Value(int32_t(0)));
        for (const auto& [n, ymd] : {std::pair{"TxDt_FB(0)", "2026-12-09"}, std::pair{"TxDt_FB(1)", "2026-12-11"},
                                     std::pair{"TxDt_Acordarii", "2026-12-09"}})
            w->findChild<zenthor::TextDate*>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
        for (const auto& [n, t] : {std::pair{"DBtx_CMser(0)", "CCMAM"}, std::pair{"DBtx_CMnr(0)", "1"},
                                   std::pair{"DBtx_CodDiag", "J06"}})
            w->findChild<fernholt::DBTextBox*>(QLatin1String(n))->setText(QLatin1String(t));
        QApplication::processEvents();
        host.clear();
        key(Qt::Key_F6);
    }
    void key(Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && w->isAncestorOf(f) ? f : w.data(), k);
        QApplication::processEvents();
    }
    QString shown(const char* n) const { return WindowControls(w.data()).Text(QLatin1String(n)); }
    static int64_t stored() { return count(QStringLiteral("pFoiBoala WHERE Cod_Unit=%1 AND Marca=1").arg(kNewUnit)); }
    QPointer<frmC_FB> w;
};

TEST_F(NewUnitCertificateTest, F6TellsWhereTheBaseComesFromAndF9AsksBeforePayingZero) {
    typedAndComputed();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown("DBtx_zBU"), QStringLiteral("2"));
    ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
    EXPECT_EQ(host.boxes[0].flags, 64);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Lunile anterioare ale angajatului nu sunt in program: baza de calcul zilnica este 0.\r\r"
                             "Completati \"Suma calcul :\" cu veniturile asigurate ale lunilor de calcul (6 luni din "
                             "ultimele 12 luni anterioare) si \"/ Zile :\" cu zilele lor, sau bifati \"Baza de calcul se "
                             "introduce manual :\" si completati \"Baza de calcul zilnica :\". Veniturile si zilele sunt "
                             "cele din adeverinta angajatorului anterior sau din evidenta unitatii."));

    // F9, No: nothing stored, the panel open, the caret in the months' income.
    host.clear();
    host.answer = 7;
    key(Qt::Key_F9);
    host.answer = 1;
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie, baza de calcul zilnica este 0 ...\rCele 2 zile platite se platesc "
                                          "cu 0 lei.\r\rContinuati salvarea ?")))
        << hostBoxesText();
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(w->MyActions(), 1);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("fr_Boli"))->isVisible());
    auto* suma = w->findChild<zenthor::TextNrFormat*>(QStringLiteral("txFm_SLuniFB"));
    ASSERT_TRUE(QTest::qWaitFor([suma] { return QApplication::focusWidget() == suma->box(0); }, wt::kWaitMs));

    // The income typed where the caret stands; its days in the next box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6300"));
    key(Qt::Key_Return);
    auto* zile = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_zClcFB"))->findChild<QLineEdit*>();
    zile->setFocus();
    zile->selectAll();
    QTest::keyClicks(zile, QStringLiteral("63"));
    key(Qt::Key_Return);
    EXPECT_EQ(shown("txFm_BazaZil"), QStringLiteral("100.00"));  // 6300 / 63
    host.clear();
    key(Qt::Key_F9);
    EXPECT_FALSE(host.boxed(QStringLiteral("baza de calcul zilnica este 0"))) << hostBoxesText();
    EXPECT_EQ(w->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=%1 AND Marca=1 AND BazaZil=100 AND zBu=2").arg(kNewUnit)),
              1);
}

TEST_F(NewUnitCertificateTest, YesKeepsTheCertificateAtABaseOfZero) {
    typedAndComputed();
    ASSERT_FALSE(HasFatalFailure());
    host.clear();
    host.answer = 6;
    key(Qt::Key_F9);
    host.answer = 1;
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie, baza de calcul zilnica este 0 ..."))) << hostBoxesText();
    EXPECT_EQ(w->MyActions(), 0) << hostBoxesText();
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=%1 AND Marca=1 AND BazaZil=0 AND zBu=2 AND LBu=0")
                        .arg(kNewUnit)),
              1);
}

}  // namespace

}  // namespace corvalt::time
