// The window of a certificate's bases over the sick-leave window: the months used,
// their totals and the daily base, the save, the hand-over to the certificate, the
// take-over from the archived pay, the database's recalculation on F4, and an
// archived month read and left unchanged.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/tests/sick_window_support.h"

namespace corvalt::time {

namespace {

// ---- the bases ----

class SickBasesWindowTest : public SickEditTest {
protected:
    // Employee 1's bases: 20 insured days (health), 21 working days and 1000 + 100 k lei
    // in month k; the accident columns hold 1 day and 1 leu.
    void bases() {
        exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=1"));
        QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca")};
        QStringList vals{QStringLiteral("1"), QString::number(kYear), QString::number(kMonth), QStringLiteral("1")};
        for (int k = 1; k <= 12; ++k) {
            const QString i = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            cols << QStringLiteral("Z_PSan") + i << QStringLiteral("Bz_PSan") + i << QStringLiteral("Z_Con") + i
                 << QStringLiteral("Z_CAS") + i << QStringLiteral("Bz_CAS") + i;
            vals << QStringLiteral("20") << QString::number(1000 + 100 * k) << QStringLiteral("21") << QStringLiteral("1")
                 << QStringLiteral("1");
        }
        exec(QStringLiteral("INSERT INTO pBazeCAS (%1) VALUES (%2)").arg(cols.join(','), vals.join(',')));
    }
    static QString bt(timesick::frmC_BzCAS& b, const QString& n) {
        return b.findChild<fernholt::DBTextBox*>(n)->Text();
    }
    static void put(timesick::frmC_BzCAS& b, const QString& n, const QString& t) {
        b.findChild<fernholt::DBTextBox*>(n)->setText(t);
    }
    static int marked(timesick::frmC_BzCAS& b, int i) {
        return b.findChild<fernholt::DBCheckBox*>(WindowControls::ElementName(QStringLiteral("ck_Lu"), i))->Value();
    }
};

TEST_F(SickBasesWindowTest, MonthsUsedTotalsAndDailyBase) {
    bases();
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    // Row 0 is April, row 11 May of the year before: each row names its month, padded
    // to 10 characters.
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(0)"))->text(), QStringLiteral("Aprilie   "));
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(1)"))->text(), QStringLiteral("Martie    "));
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(4)"))->text(), QStringLiteral("Decembrie "));
    EXPECT_EQ(b.findChild<QLabel*>(QStringLiteral("LB_Lu(11)"))->text(), QStringLiteral("Mai       "));
    // An ordinary illness uses 6 months: 120 days, 1100 + ... + 1600 = 8100 lei.
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_LuCalc")), QStringLiteral("6"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TzC(0)")), QStringLiteral("240"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("120"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TzC(1)")), QStringLiteral("126"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TLCon")), QStringLiteral("8100.0000"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzZi")), QStringLiteral("67.50"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzLun")), QStringLiteral("1553"));  // 67.50 x 23 = 1552.5, half up
    EXPECT_EQ(marked(b, 5), 1);
    EXPECT_EQ(marked(b, 6), 0);
    // 10 months, then 6 again: rows 6 to 9 unmarked and out of the totals.
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("10"));
    b.CalcBzCAS();
    EXPECT_EQ(marked(b, 9), 1);
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("200"));
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("6"));
    b.CalcBzCAS();
    for (int i = 6; i < 10; ++i) EXPECT_EQ(marked(b, i), 0) << i;
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_TZCon")), QStringLiteral("120"));
    // No insured days but earnings: a zero base, no division error; no months: no base.
    for (int i = 0; i < 12; ++i) put(b, WindowControls::ElementName(QStringLiteral("DBtx_zcCAS"), i), QStringLiteral("0"));
    b.CalcBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzZi")), QStringLiteral("0.00"));
    put(b, QStringLiteral("DBtx_LuCalc"), QStringLiteral("0"));
    b.CalcBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzLun")), QStringLiteral("0"));
    EXPECT_EQ(marked(b, 0), 0);

    // An accident type reads the accident columns.
    timesick::frmC_BzCAS accident;
    ASSERT_TRUE(accident.FormInit(window, 6, 6, 0));
    EXPECT_EQ(bt(accident, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("1"));
    // Opened from the view mode: no calculation, no hand-over.
    timesick::frmC_BzCAS view;
    ASSERT_TRUE(view.FormInit(window, -1, 0, 0));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("calcul"))->isHidden());
    EXPECT_FALSE(view.Actions()->Item(QStringLiteral("actDepunBzCAS"))->Visible());
    EXPECT_EQ(bt(view, QStringLiteral("DBtx_TZCon")), QStringLiteral("0"));
}

TEST_F(SickBasesWindowTest, SaveWritesTheColumnsOfThePeriodAndTheAccount) {
    bases();
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    b.ModBzCAS();
    ASSERT_EQ(b.Mode(), 2);
    put(b, QStringLiteral("DBtx_zcCAS(0)"), QStringLiteral("22"));
    put(b, QStringLiteral("DBtx_BzCASi(0)"), QStringLiteral("2500.5"));
    put(b, QStringLiteral("DBtx_zLu(11)"), QStringLiteral("19"));
    b.ValidBzCAS();
    EXPECT_EQ(b.Mode(), 0);
    const auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pBazeCAS WHERE Marca=1").arg(QLatin1String(c)));
    };
    EXPECT_EQ(col("Z_PSan01").toDouble(), 22.0);
    EXPECT_EQ(col("Bz_PSan01").toDouble(), 2500.5);
    EXPECT_EQ(col("Z_Con12").toDouble(), 19.0);
    EXPECT_EQ(col("Z_CAS01").toDouble(), 1.0);  // the accident columns stay
    EXPECT_EQ(col("Oper").toText(), wfZorvexInterface::GetUserName().Account);
    // A failed save keeps the typed values and the edit mode.
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION bz_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER bz_refuse_t BEFORE UPDATE ON pBazeCAS FOR EACH ROW EXECUTE FUNCTION bz_refuse()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER bz_refuse_t BEFORE UPDATE ON pBazeCAS BEGIN SELECT RAISE(ABORT,'refused'); END"));
    }
    b.ModBzCAS();
    put(b, QStringLiteral("DBtx_zcCAS(1)"), QStringLiteral("7"));
    host.clear();
    b.ValidBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la modificarea bazelor de calcul pentru foi de boala !")));
    EXPECT_EQ(b.Mode(), 2);
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(1)")), QStringLiteral("7"));
    EXPECT_EQ(col("Z_PSan02").toDouble(), 20.0);
    // Cancel shows the saved values again.
    b.RenuntBzCAS();
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(1)")), QStringLiteral("20"));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("22"));
}

// Two clerks on one employee's bases: B begins editing them, A's program stores 2000
// lei as the first month's health base (Bz_PSan01, 1100 shown), then B types 19
// working days for the twelfth month (21 shown) and saves. B is asked; "Da" writes
// only his twelfth month beside A's 2000 and shows the bases as saved, "Nu" writes
// nothing and leaves him editing.
TEST_F(SickBasesWindowTest, ASaveAfterAnotherClerksSaveKeepsHisBase) {
    struct Case {
        const char* answer;
        int button;
        double twelfth;  // Z_Con12 afterwards
    } cases[] = {{"Da", 6, 19}, {"Nu", 7, 21}};
    const auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pBazeCAS WHERE Marca=1").arg(QLatin1String(c))).toDouble();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        bases();
        start();
        timesick::frmC_BzCAS b;
        ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
        b.ModBzCAS();
        ASSERT_EQ(b.Mode(), 2);
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pBazeCAS SET Bz_PSan01=2000 WHERE Marca=1"));
            other->CloseConnection();
        }
        put(b, QStringLiteral("DBtx_zLu(11)"), QStringLiteral("19"));
        host.clear();
        host.answer = c.button;
        b.ValidBzCAS();
        ASSERT_EQ(host.boxes.size(), size_t(1));
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Bazele de calcul ale marcii 1 - ") + text(QStringLiteral("DBtx_Nume")).trimmed() +
                      QStringLiteral(" au fost modificate de la afisare (de alt utilizator sau de calculul "
                                     "salariilor).\r\rSalvati numai ce ati modificat? Celelalte valori, si cele "
                                     "calculate, raman cum sunt acum."));
        EXPECT_EQ(col("Bz_PSan01"), 2000.0);
        EXPECT_EQ(col("Z_Con12"), c.twelfth);
        EXPECT_EQ(col("Bz_PSan02"), 1200.0);
        if (c.button == 6) {
            EXPECT_EQ(b.Mode(), 0);
            EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzCASi(0)")), QStringLiteral("2000.0000"));  // shown as saved
        } else {
            EXPECT_EQ(b.Mode(), 2);
        }
        host.answer = 1;
    }
}

// Bases whose row another program removed after the window showed it: the save meets
// no row and says so, the window stays editing.
TEST_F(SickBasesWindowTest, ASaveThatMeetsNoRowSaysSo) {
    bases();
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    b.ModBzCAS();
    exec(QStringLiteral("DELETE FROM pBazeCAS WHERE Marca=1"));
    put(b, QStringLiteral("DBtx_zLu(11)"), QStringLiteral("19"));
    host.clear();
    b.ValidBzCAS();
    ASSERT_EQ(host.boxes.size(), size_t(1));
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Eroare la modificarea bazelor de calcul pentru foi de boala !\r\r"
                                                 "3021 - Randul lunii 05.2024 al marcii 1 lipseste din pBazeCAS, nu "
                                                 "s-a salvat nimic"));
    EXPECT_EQ(b.Mode(), 2);
    EXPECT_EQ(count(QStringLiteral("pBazeCAS WHERE Marca=1")), 0);
}

TEST_F(SickBasesWindowTest, HandOverToTheCertificate) {
    bases();
    start();
    for (int manual : {0, 1}) {
        ctl<fernholt::DBCheckBox>(QStringLiteral("DBck_IntroMan"))->setValue(int16_t(manual));
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_BazaZil"))->setText(QStringLiteral("1.00"));
        timesick::frmC_BzCAS b;
        ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
        b.DepunBzCAS();
        EXPECT_EQ(text(QStringLiteral("txFm_SLuniFB")).remove(QLatin1Char(',')).toDouble(), 8100.0) << manual;
        EXPECT_EQ(text(QStringLiteral("DBtx_zClcFB")), QStringLiteral("120")) << manual;
        EXPECT_EQ(text(QStringLiteral("txFm_BazaZil")), manual ? QStringLiteral("1.00") : QStringLiteral("67.50")) << manual;
    }
    // A base past the range: the warning, nothing handed over.
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    put(b, QStringLiteral("DBtx_BzZi"), QStringLiteral("100000"));
    box(QStringLiteral("DBtx_zClcFB"))->setText(QStringLiteral("3"));
    host.clear();
    b.DepunBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Baza zilnica de calcul nu se incadreaza in limite 0 - 99999.9999")));
    EXPECT_EQ(text(QStringLiteral("DBtx_zClcFB")), QStringLiteral("3"));
}

TEST_F(SickBasesWindowTest, TakeOverFromTheArchivedPay) {
    bases();
    // April is archived with 20 working days; March is added here; the other ten
    // months are missing.
    exec(QStringLiteral("UPDATE pArhCorvalt SET CastigBrut=3210.5 WHERE Marca=1 AND Anul=2024 AND Luna=4"));
    exec(QStringLiteral("INSERT INTO pArhCfgLuna (Cod_Unit,Anul,Luna,InRON,ZiNorm) VALUES (1,2024,3,1,21)"));
    exec(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,CastigBrut) VALUES "
                        "(1,2024,3,1,'X',2900)"));
    start();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 6, 6, 0));  // an accident: the columns the take-over writes
    // No: nothing changes.
    host.answer = 7;
    b.PreiaBzCAS();
    EXPECT_TRUE(host.boxed(QStringLiteral("Ati renuntat la reluarea bazelor FB din arhive...")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Bz_CAS01 FROM pBazeCAS WHERE Marca=1")).toDouble(), 1.0);
    host.clear();
    host.answer = 6;
    b.PreiaBzCAS();
    host.answer = 1;
    int missing = 0;
    for (const auto& x : host.boxes)
        if (x.text.startsWith(QStringLiteral("Nu exista date in arhiva pentru \r\rLuna : "))) ++missing;
    EXPECT_EQ(missing, 10) << hostBoxesText();
    EXPECT_TRUE(host.boxed(QStringLiteral("Luna : 02.2024 - Marca : 1")));
    const auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT %1 FROM pBazeCAS WHERE Marca=1").arg(QLatin1String(c))).toDouble();
    };
    EXPECT_EQ(col("Bz_CAS01"), 3210.5);
    EXPECT_EQ(col("Z_Con01"), 20.0);
    EXPECT_EQ(col("Z_CAS01"), 0.0);  // no pension declaration kept: no insured days
    EXPECT_EQ(col("Bz_CAS02"), 2900.0);
    EXPECT_EQ(col("Z_Con02"), 21.0);
    EXPECT_EQ(col("Bz_CAS03"), 1.0);  // a missing month keeps its values
    EXPECT_EQ(col("Bz_PSan01"), 1100.0);  // the health columns never change
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_BzCASi(0)")), QStringLiteral("3210.5000"));
}

TEST_F(SickBasesWindowTest, F4RunsTheDatabasesRecalculationWhenThereIsOne) {
    bases();
    start();
    const auto f4 = [this] {
        const wt::WindowWatch bases([] { return wt::activeModal<timesick::frmC_BzCAS>(); },
                                    [](QWidget* w) { w->close(); });
        press(Qt::Key_F4);
        return bases.acted() > 0;
    };
    // Absent: the window opens all the same.
    EXPECT_TRUE(f4());
    std::vector<int> calls;
    stravon::RoutineRegistry::instance().AddProcedure(
        QStringLiteral("Corvalt_RecalculBazeCAS"), [&calls](stravon::DBConnection&, stravon::RoutineArgs& a) {
            calls.push_back(a.at(1).toInt32());
            return std::shared_ptr<stravon::DBRecordset>();
        });
    EXPECT_TRUE(f4());
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_RecalculBazeCAS"));
    EXPECT_EQ(calls, std::vector<int>{kMarcaPopescu});
    EXPECT_EQ(window->MyActions(), 1);
}

TEST_F(SickBasesWindowTest, ArchivedMonthReadsTheArchiveAndChangesNothing) {
    exec(QStringLiteral("DELETE FROM pArhBazeCAS WHERE Marca=1"));
    exec(QStringLiteral("INSERT INTO pArhBazeCAS (Cod_Unit,Anul,Luna,Marca,Z_PSan01,Bz_PSan01) VALUES (1,%1,%2,1,33,999)")
             .arg(kArchivedYear)
             .arg(kArchivedMonth));
    open();
    load(QStringLiteral("1"));
    enterArchive();
    timesick::frmC_BzCAS b;
    ASSERT_TRUE(b.FormInit(window, 0, 0, 0));
    EXPECT_EQ(bt(b, QStringLiteral("DBtx_zcCAS(0)")), QStringLiteral("33"));
    for (const char* a : {"actModBzCAS", "actPreiaBzCAS", "actDepunBzCAS"})
        EXPECT_FALSE(b.Actions()->Item(QLatin1String(a))->Enabled()) << a;
    b.ModBzCAS();
    EXPECT_EQ(b.Mode(), 0);
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::time
