// The annual leave window offscreen over the fixture: the dispatcher's one
// instance, the employee load and its refusals, the day totals, the edit rights of
// the normal days, the save and cancel, the correction request and the bases panel.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfMain.h"
#include "shell/wfActions.h"
#include "time/TimeWindows.h"
#include "shell/frmC_AlteUtil.h"
#include "shell/fxSelect.h"
#include "time/annualleave/frmC_CalcAvaCon.h"
#include "time/annualleave/frmC_Conced.h"
#include "time/tests/conced_support.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using timeleave::frmC_Conced;
using namespace corvalt::fixture;
namespace wt = corvalt::widgets::testing;
using namespace concedtest;

namespace {

// With the working month in January of 2024 the three base months must be named December,
// November, October, the nearest first, and the heading must show the month with two digits.
TEST_F(ConcedWindowTest, CaptionsAtLoad) {
    GCf_ModCReal = Value(int32_t(99));
    GCf_L_s = 1;  // January: the three months back wrap over the year
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Concedii - SC Test SRL"));
    EXPECT_EQ(box("DBtx_Zco", 7)->Caption(), QStringLiteral("Suplimentar 2"));
    const QString months[3] = {QStringLiteral("Decembrie"), QStringLiteral("Noiembrie"), QStringLiteral("Octombrie")};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box("DBtx_BzCo", i)->Caption().trimmed(), months[i]);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 01.2024 "));
    // The working month is a global that ConcedWindowTest neither sets nor resets itself, so a
    // test that moves it puts it back.
    GCf_L_s = kMonth;
}

// With every employee on the unit's mode, the panel's headings follow that mode from
// the start; mode 99 keeps coefficients in the amount boxes, moved right over the
// hidden day column.
TEST_F(ConcedWindowTest, PanelHeadingsAtLoadFollowTheUnitsMode) {
    struct Case {
        int mode;
        const char* second;
        const char* third;  // nullptr: hidden
    };
    // Modes 5, 71 and 80 divide by days, modes 10 and 3 head the third column with hours, and 99
    // has no third column.
    const Case cases[] = {{5, "Suma", "Zile"}, {71, "Suma", "Zile"}, {80, "Suma", "Zile"}, {10, "Suma", "Ore"},
                          {3, "Suma", "Ore"},  {99, "Coef.", nullptr}};
    // Without individual modes the headings are known as soon as the window opens, before an
    // employee is loaded; that is why they are read right after open().
    GCf_KConcIndiv = Value(int32_t(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_ParticConc = Value(int32_t(c.mode));
        open();
        auto* second = window->findChild<QLabel*>(WindowControls::ElementName(QStringLiteral("lb_BzConc"), 1));
        auto* third = window->findChild<QLabel*>(WindowControls::ElementName(QStringLiteral("lb_BzConc"), 2));
        EXPECT_EQ(second->text(), QLatin1String(c.second));
        EXPECT_EQ(third->isHidden(), c.third == nullptr);
        if (c.third) {
            EXPECT_EQ(third->text(), QLatin1String(c.third));
        }
        // The geometry below concerns mode 99 alone; the other modes are done once their headings
        // are checked.
        if (c.mode != 99) continue;
        load(kMarcaPopescu);
        window->ShowBzConc();
        ASSERT_TRUE(window->PanelOpen());
        // Lets the layout place the boxes before their geometry is read.
        QApplication::processEvents();
        auto* grid = qobject_cast<QGridLayout*>(box("DBtx_BzCo", 0)->parentWidget()->layout());
        ASSERT_TRUE(grid);
        // Month i sits in grid row 1 + i. Its amount box must begin to the right of column 0 and
        // end exactly at the right edge of column 2, the place the hidden day box leaves free.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(box("DBtx_Ore", i)->isHidden());
            const QRect amount = box("DBtx_BzCo", i)->geometry();
            EXPECT_GT(amount.left(), grid->cellRect(1 + i, 0).right());
            EXPECT_EQ(amount.right(), grid->cellRect(1 + i, 2).right());
        }
    }
}

// The fixture's rows are for May, so March needs its own three rows. March's stored cell is 9
// while zConc is 5: the two differ so that the test can tell which one the window shows and sums.
TEST_F(ConcedWindowTest, TotalsInMarchWithAndWithoutCurrentCompensation) {
    GCf_L_s = 3;
    for (int m : {kMarcaPopescu}) {
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,3,%1)").arg(m));
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,3,%1)").arg(m));
        exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,3,%1)").arg(m));
        const QString w = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=3 AND Marca=%1").arg(m);
        exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=21,zCon_CTot=0,zCon_STot=3,zCon_RTot=5,zCon_S2Tot=0") + w);
        exec(QStringLiteral("UPDATE pExtensii SET zCompCoAnt=2,zCompConc=1,zConc=5") + w);
        exec(QStringLiteral("UPDATE pConcStat SET CoEf=' 2 3 9 7 0 0 0 0 0 0 0 0'") + w);
    }
    // The setting is changed before each open(), so both rounds run on a new window over the same
    // rows.
    for (int comp : {1, 0}) {
        GCf_CuCompConc = Value(int32_t(comp));
        open();
        load(kMarcaPopescu);
        // Taken: January 2 + February 3 + March zConc 5 = 10; April shows 0.
        EXPECT_EQ(text("DBtx_CoEf", 2), QStringLiteral("5"));
        // April's stored 7 lies after the working month, so it is shown as 0 and stays out of the
        // total in box 12.
        EXPECT_EQ(text("DBtx_CoEf", 3), QStringLiteral("0"));
        EXPECT_EQ(text("DBtx_CoEf", 12), QStringLiteral("10"));
        // Days due: 21 + 0 + 3 + 5 + 0 = 29.
        EXPECT_EQ(text("DBtx_Zco", 4), QStringLiteral("29"));
        EXPECT_EQ(text("DBtx_Zco", 5), QStringLiteral("10"));
        // Days left: 29 due less 10 taken and 2 compensated from the year before is 17; with
        // current compensation its 1 day comes off as well, giving 16.
        EXPECT_EQ(text("DBtx_Zco", 6), comp ? QStringLiteral("16") : QStringLiteral("17"));
        EXPECT_EQ(box("DBtx_zCompCO", 1)->isVisible(), comp == 1);
    }
    GCf_L_s = kMonth;
}

// One window goes through a refused VIP, an employee whose rows must be made, a vacant post and an
// unknown number. Each load must leave the window fit for the next one.
TEST_F(ConcedWindowTest, LoadRefusalsAndMissingRows) {
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    GCf_KConcIndiv = Value(int32_t(0));  // the unit's mode 5 for everybody
    open();
    load(kMarcaVip);
    EXPECT_TRUE(boxed(QStringLiteral("Marca 3 este VIP.")));
    // A refusal empties the number box and leaves the window with no employee, which is mode -1.
    EXPECT_EQ(box(QStringLiteral("DBtx_Marca"))->Text(), QString());
    EXPECT_EQ(window->WindowMode(), -1);
    GCf_AccLimVIP = 0;

    exec(QStringLiteral("DELETE FROM pExtensii") + where(kMarcaIonescu));
    exec(QStringLiteral("DELETE FROM pConcStat") + where(kMarcaIonescu));
    // The first load makes the two deleted rows; the second must find them and add none, so both
    // counts stay 1.
    for (int i = 0; i < 2; ++i) {
        load(kMarcaIonescu);
        EXPECT_EQ(window->WindowMode(), 0);
        EXPECT_EQ(count(QStringLiteral("pExtensii") + where(kMarcaIonescu)), 1);
        EXPECT_EQ(count(QStringLiteral("pConcStat") + where(kMarcaIonescu)), 1);
    }
    EXPECT_TRUE(offers("actModConc"));
    EXPECT_TRUE(offers("actBzConc"));  // unit mode 5 keeps three months

    // Lowered from the 9000 of SetUp. A vacant post is still shown, in browse mode, but neither
    // its days nor its bases are offered for change.
    GCf_Vacant = Value(int32_t(1));  // employee 2 is a vacant post
    load(kMarcaIonescu);
    EXPECT_EQ(window->WindowMode(), 0);
    EXPECT_FALSE(offers("actModConc"));
    EXPECT_FALSE(offers("actBzConc"));

    // No employee has this number in the month, so the load ends in a box that names it.
    load(999);
    EXPECT_TRUE(boxed(QStringLiteral("Marca : 999 nu este in salarizare ..."))) << boxes.texts.join('/').toStdString();
}

TEST_F(ConcedWindowTest, AnEmployeeOfAWorkPlaceTheUserDoesNotSeeIsRefused) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    open();
    load(kMarcaIonescu);  // works at a place the operator has no right to
    EXPECT_TRUE(boxed(QStringLiteral("Marca 2 este la un LM la care nu aveti drepturi."))) << boxes.texts.join('/').toStdString();
    EXPECT_EQ(box(QStringLiteral("DBtx_Marca"))->Text(), QString());
    EXPECT_EQ(window->WindowMode(), -1);
    // The window is not opened again: the right is looked at on each load, so the same employee
    // refused above is now shown.
    AccesLM = true;  // the right to every work place
    load(kMarcaIonescu);
    EXPECT_EQ(window->WindowMode(), 0);
    AccesLM = false;
    GCf_AccLimLM = 0;
}

// The panel by the employee's own mode: which stored columns fill the amount and day
// boxes, and how they are written.
TEST_F(ConcedWindowTest, PanelRowsByTheEmployeesMode) {
    // Every column gets values of its own, such as 1001 for SbSP1 and 2001 for VenBr1, so the text
    // in a box tells which column and which month it was read from.
    exec(QStringLiteral("UPDATE pConcStat SET SbSP1=1001,SbSP2=1002,SbSP3=1003,ZL1=11,ZL2=12,ZL3=13,"
                        "VenBr1=2001,VenBr2=2002,VenBr3=2003,VenNt1=3001,VenNt2=3002,VenNt3=3003,"
                        "BCc1=4001,BCc2=4002,BCc3=4003,BTc1=41,BTc2=42,BTc3=43,"
                        "CoefLu_1=1.25,CoefLu_2=1.5,CoefLu_3=1.75") +
         where(kMarcaPopescu));
    struct Case {
        int mode;
        const char* amounts[3];
        const char* days[3];  // nullptr: the day boxes are hidden
    };
    // Modes 5 and 6 show SbSP, 7 and 72 VenBr, 81 VenNt, all four kinds with the days of ZL; 10
    // shows BCc with BTc. Mode 99 shows the coefficients with three decimals and no days.
    const Case cases[] = {
        {5, {"1001", "1002", "1003"}, {"11", "12", "13"}},
        {6, {"1001", "1002", "1003"}, {"11", "12", "13"}},
        {7, {"2001", "2002", "2003"}, {"11", "12", "13"}},
        {72, {"2001", "2002", "2003"}, {"11", "12", "13"}},
        {81, {"3001", "3002", "3003"}, {"11", "12", "13"}},
        {10, {"4001", "4002", "4003"}, {"41", "42", "43"}},
        {99, {"1.250", "1.500", "1.750"}, {nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // SetUp allows individual modes, so this value wins over the unit's mode 5. It is written
        // before the window opens and loads him.
        exec(QStringLiteral("UPDATE pExtensii SET ModKConc=%1").arg(c.mode) + where(kMarcaPopescu));
        open();
        load(kMarcaPopescu);
        window->ShowBzConc();
        ASSERT_TRUE(window->PanelOpen());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text("DBtx_BzCo", i), QLatin1String(c.amounts[i]));
            EXPECT_EQ(box("DBtx_Ore", i)->isHidden(), c.days[i] == nullptr);
            if (c.days[i]) {
                EXPECT_EQ(text("DBtx_Ore", i), QLatin1String(c.days[i]));
            }
        }
    }
}

// The general take-over asks twice; a No to either question writes nothing.
TEST_F(ConcedWindowTest, GeneralTakeOverAsksTwice) {
    // A marker value: as long as it is still in the row, the take-over has not written there.
    exec(QStringLiteral("UPDATE pConcStat SET SbSP1=777") + where(kMarcaPopescu));
    open();
    load(kMarcaPopescu);
    window->ShowBzConc();
    ASSERT_TRUE(window->PanelOpen());
    // The No round comes first, because the Yes round may rewrite the 777 that the No round
    // checks.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        boxes.texts.clear();
        // Answers are used in order: Yes to the first question, then this round's answer to the
        // second.
        boxes.yes = {true, second};
        window->PrelGenBzConc();
        QApplication::processEvents();
        // Stops the test before texts[0] and texts[1] are read if a question did not come.
        ASSERT_GE(boxes.texts.size(), 2);
        EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Doriti preluarea  generala")));
        EXPECT_TRUE(boxes.texts[1].startsWith(QStringLiteral("Sigur doriti preluarea  generala")));
        EXPECT_EQ(boxed(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive...")), !second);
        if (!second) {
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SbSP1 FROM pConcStat") + where(kMarcaPopescu)).toDouble(), 777);
        }
    }
}

// The employee's take-over asks once; No writes nothing, and a month the archive
// does not hold keeps the current values with one box for each such month (the
// fixture's archive holds April alone).
TEST_F(ConcedWindowTest, EmployeesTakeOverAsksAndNamesTheMissingMonths) {
    // Three different markers, so each kept month can be recognised: 1 is April, 2 March and 3
    // February, counted back from May.
    exec(QStringLiteral("UPDATE pConcStat SET SbSP1=777,SbSP2=778,SbSP3=779") + where(kMarcaPopescu));
    exec(QStringLiteral("UPDATE pExtensii SET ModKConc=5") + where(kMarcaPopescu));
    open();
    load(kMarcaPopescu);
    window->ShowBzConc();
    ASSERT_TRUE(window->PanelOpen());
    boxes.texts.clear();
    boxes.yes = {false};
    window->PrelBzConc();
    QApplication::processEvents();
    // Exactly two boxes after a No: the question, and the one that says the take-over was given
    // up.
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join('/').toStdString();
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Doriti sa preluati bazele de calcul pentru concediu")));
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la preluarea bazelor de concediu din arhive...")));

    boxes.texts.clear();
    boxes.yes = {true};
    window->PrelBzConc();
    QApplication::processEvents();
    QStringList missing;
    // The fixed start of the text is 34 characters long, so the 7 characters from position 34 are
    // the month, as in 03.2024.
    for (const QString& t : boxes.texts)
        if (t.startsWith(QStringLiteral("Nu exista date in arhiva - Luna : "))) missing << t.mid(34, 7);
    // April is in the archive and gets no box. The other two are named going back in time, March
    // before February.
    EXPECT_EQ(missing, (QStringList{QStringLiteral("03.2024"), QStringLiteral("02.2024")}))
        << boxes.texts.join('/').toStdString();
    for (const QString& t : boxes.texts)
        if (t.startsWith(QStringLiteral("Nu exista date in arhiva"))) {
            EXPECT_TRUE(t.contains(QStringLiteral(" - Marca : 1")) && t.contains(QStringLiteral("Se pastreaza datele curente...")));
        }
    // The missing months keep their markers, although the take-over as a whole was accepted.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SbSP2 FROM pConcStat") + where(kMarcaPopescu)).toDouble(), 778);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT SbSP3 FROM pConcStat") + where(kMarcaPopescu)).toDouble(), 779);
}

// A setting of 0 leaves the normal days to the clerk; with 2 that box is locked while the other
// day boxes stay open to him.
TEST_F(ConcedWindowTest, NormalDaysEditableOnlyWithoutTrancheTables) {
    for (int nrT : {0, 2}) {
        GCf_NrTConc = Value(int32_t(nrT));
        open();
        load(kMarcaPopescu);
        press(Qt::Key_F6);
        QApplication::processEvents();
        ASSERT_EQ(window->WindowMode(), 2) << nrT;
        EXPECT_EQ(box("DBtx_Zco", 0)->isEnabled(), nrT == 0);
        EXPECT_TRUE(box("DBtx_Zco", 1)->isEnabled());
        // The number is locked during editing, so the typed days cannot end up under another
        // employee.
        EXPECT_FALSE(box(QStringLiteral("DBtx_Marca"))->isEnabled());
        // Cells count from 0, so kMonth - 1 is May. Its figure comes from zConc and is not typed
        // here; April, one cell before, can be corrected.
        EXPECT_FALSE(box("DBtx_CoEf", kMonth - 1)->isEnabled());  // the working month's cell
        EXPECT_TRUE(box("DBtx_CoEf", kMonth - 2)->isEnabled());
    }
}

// Starts from the rows of days(): 3 supplementary days become 4, and the planned days get a
// one-digit, an empty and a two-digit cell to try the fixed width of two characters per month.
TEST_F(ConcedWindowTest, SaveStoresTheDaysAndCancelShowsThemAgain) {
    days(kMarcaPopescu);
    open();
    load(kMarcaPopescu);
    window->ModConc();
    box("DBtx_Zco", 2)->setText(QStringLiteral("4"));
    box("DBtx_CoPl", 0)->setText(QStringLiteral("2"));
    box("DBtx_CoPl", 1)->setText(QString());
    box("DBtx_CoPl", 2)->setText(QStringLiteral("10"));
    // The remaining nine cells held 1; they are set to 0 so that the whole stored string can be
    // worked out by hand.
    for (int i = 3; i < 12; ++i) box("DBtx_CoPl", i)->setText(QStringLiteral("0"));
    // Chosen by its identifier, not by its place in the list; the save must store that number as
    // the employee's mode.
    window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_ModKCO"))->setID(Value(int32_t(80)));
    press(Qt::Key_F9);
    QApplication::processEvents();
    ASSERT_EQ(window->WindowMode(), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT zCon_STot FROM pCorvalt") + where(kMarcaPopescu)).toDouble(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ModKConc FROM pExtensii") + where(kMarcaPopescu)).toInt32(), 80);
    // By hand: " 2", two blanks for the empty box, "10" and nine " 0".
    EXPECT_EQ(scalar(QStringLiteral("SELECT CoPl FROM pConcStat") + where(kMarcaPopescu)).toText(),
              QStringLiteral(" 2  10 0 0 0 0 0 0 0 0 0"));
    // Taken: January 2, February 3, March 9, April 7, May (zConc) 5, later 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CoEf FROM pConcStat") + where(kMarcaPopescu)).toText(),
              QStringLiteral(" 2 3 9 7 5 0 0 0 0 0 0 0"));
    // 2 + 3 + 9 + 7 + 5 = 26, the May days from zConc included.
    EXPECT_EQ(scalar(QStringLiteral("SELECT zCon_ETot FROM pCorvalt") + where(kMarcaPopescu)).toInt32(), 26);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Oper FROM pConcStat") + where(kMarcaPopescu)).toText(), kUser);

    // Cancel must bring back the 4 saved above, neither the typed 9 nor the 3 from before the
    // first save.
    window->ModConc();
    box("DBtx_Zco", 2)->setText(QStringLiteral("9"));
    press(Qt::Key_F10);  // Renunt
    QApplication::processEvents();
    EXPECT_EQ(window->WindowMode(), 0);
    EXPECT_EQ(text("DBtx_Zco", 2), QStringLiteral("4"));
}

// The box is hidden when the unit has no current compensation. Text put into it by program must
// still not reach the database, where the 1 from days() has to remain.
TEST_F(ConcedWindowTest, WithoutCurrentCompensationItIsNotSaved) {
    GCf_CuCompConc = Value(int32_t(0));
    days(kMarcaPopescu);
    open();
    load(kMarcaPopescu);
    EXPECT_FALSE(box("DBtx_zCompCO", 1)->isVisible());
    window->ModConc();
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actRecCor")));
    box("DBtx_zCompCO", 1)->setText(QStringLiteral("7"));
    ASSERT_TRUE(window->ValConc());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT zCompConc FROM pExtensii") + where(kMarcaPopescu)).toDouble(), 1);
}

TEST_F(ConcedWindowTest, CorrectionRequestTracesTheStatementAndKeepsTheValueOnFailure) {
    days(kMarcaLeft);  // no row in the working month: use employee 1 with employee 4's dates
    // The dates decide the result: having left on March 31, he is due leave for 3 of the year's 12
    // months.
    exec(QStringLiteral("UPDATE pPerson SET DataUnit='2019-06-01', DataPlec='2024-03-31' WHERE Marca=1"));
    days(kMarcaPopescu);
    open();
    load(kMarcaPopescu);
    window->ModConc();
    ASSERT_TRUE(window->Actions()->Contains(QStringLiteral("actRecCor")));
    // The 24 days make 24 x 3 / 12 = 6 for three months, so the correction is 6 - 24. The
    // statement sent carries the 24 as its last argument.
    window->RecCorConc();
    // Days 21 + 3 + 0 = 24; January to March of 12 months: 6 - 24 = -18.
    EXPECT_EQ(text("DBtx_Zco", 1), QStringLiteral("-18"));
    EXPECT_TRUE(host.exec.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("select dbo.GetNrZileCorectieConcediu( 1,2024,5,1,24) as zile")));

    // Once a routine with the _personal ending is registered, the window calls it in place of the
    // standard one. This one fails, which gives the error path something to show.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("GetNrZileCorectieConcediu_personal"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) -> Value {
            throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("refuzat"));
        });
    window->RecCorConc();
    // The registry is shared by the whole program, so the routine is taken out right after the
    // call, before the checks, and cannot reach later tests.
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("GetNrZileCorectieConcediu_personal"));
    // The -18 of the first call stays in the box. The error is shown as its number and text, and
    // the failed statement is found in the trace too.
    EXPECT_EQ(text("DBtx_Zco", 1), QStringLiteral("-18"));
    EXPECT_TRUE(boxed(QStringLiteral("5 - refuzat")));
    EXPECT_TRUE(host.exec.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("select dbo.GetNrZileCorectieConcediu_personal( 1,2024,5,1,24) as zile")));
}

// A closed month can be looked at, bases panel included, but the actions that would write are not
// enabled. leaveArchive() ends the state that enterArchive() began.
TEST_F(ConcedWindowTest, ArchivedMonthOffersNoChanges) {
    enterArchive();
    open();
    load(kMarcaPopescu);
    EXPECT_EQ(window->WindowMode(), 0);
    EXPECT_FALSE(enabled("actModConc"));
    window->ShowBzConc();
    EXPECT_TRUE(window->PanelOpen());
    EXPECT_FALSE(enabled("actPrelBzConc"));
    EXPECT_FALSE(enabled("actPrelGenBzConc"));
    leaveArchive();
}

TEST_F(ConcedWindowTest, PanelByModeAndItsSave) {
    // VenNt1 is given a value that mode 5 does not use; the first amount box must show 3000, not
    // 777.
    exec(QStringLiteral("UPDATE pConcStat SET SbSP1=3000,SbSP2=3100,SbSP3=3200,ZL1=20,ZL2=21,ZL3=22,VenNt1=777") +
         where(kMarcaPopescu));
    // With -1 the employee has no mode of his own, so the unit's mode 5 applies.
    exec(QStringLiteral("UPDATE pExtensii SET ModKConc=-1") + where(kMarcaPopescu));
    open();
    load(kMarcaPopescu);
    window->ShowBzConc();
    ASSERT_TRUE(window->PanelOpen());
    EXPECT_TRUE(offers("actPrelBzConc"));
    EXPECT_TRUE(offers("actPrelGenBzConc"));
    // While the panel is shown, the actions of the main face that open it or list the employees
    // are withdrawn, and the cancel action becomes the way back.
    EXPECT_FALSE(offers("actBzConc"));
    EXPECT_FALSE(offers("actRezConc"));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Revin"));
    EXPECT_EQ(text("DBtx_BzCo", 0), QStringLiteral("3000"));  // old lei: whole units
    EXPECT_EQ(text("DBtx_Ore", 2), QStringLiteral("22"));
    window->grab().save(QDir::temp().filePath(QStringLiteral("conced_panel.png")));
    // With the panel open, the same call that edits the days edits the bases, so it is PanelMode
    // that turns to 2.
    window->ModConc();
    ASSERT_EQ(window->PanelMode(), 2);
    window->CalcBzConc();
    // 3000 + 3100 + 3200 = 9300 over 20 + 21 + 22 = 63 days, times the month's 21 working days:
    // 3100. The daily average is 3100 / 21 = 147.619..., so 147.62.
    EXPECT_EQ(box(QStringLiteral("DBtx_BzConc"))->Text(), QStringLiteral("3100"));
    EXPECT_EQ(box(QStringLiteral("DBtx_MedZCo"))->Text(), QStringLiteral("147.62"));
    // The same save call serves both faces; here it must store the base and the daily average that
    // were worked out in the window.
    ASSERT_TRUE(window->ValConc());
    EXPECT_EQ(window->PanelMode(), 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT BzConc FROM pExtensii") + where(kMarcaPopescu)).toDouble(), 3100);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT MedZCo1 FROM pExtensii") + where(kMarcaPopescu)).toDouble(),
                     147.62);
    // In browse mode the key closes the panel and leaves the window open, with the employee number
    // free again. During editing it cancels the changes instead.
    press(Qt::Key_F10);  // Revin
    QApplication::processEvents();
    EXPECT_FALSE(window->PanelOpen());
    EXPECT_TRUE(box(QStringLiteral("DBtx_Marca"))->isEnabled());
    window->grab().save(QDir::temp().filePath(QStringLiteral("conced_window.png")));
}

// Runs the window through the program's own dispatcher and a started host, so the rights come from
// the host and not from Writable.
class ConcedOpenerTest : public ConcedWindowTest {
protected:
    void SetUp() override {
        ConcedWindowTest::SetUp();
        RegisterTimeWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        // Rights 6 hold bit 4, which the window needs for editing; the value 2 used in a later
        // test lacks it.
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idConced"), 6);
        // The module on the fixture's database, as the host starts it.
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        // Starting the module loads the unit's configuration over what the base SetUp had set, so
        // the values the tests count on are set again after it. Individual modes are off here.
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        GCf_Vacant = Value(int32_t(9000));
        GCf_KConcIndiv = Value(int32_t(0));
        GCf_ParticConc = Value(int32_t(5));
    }
    void TearDown() override {
        // A window left by a test is removed while the session it was opened under still runs;
        // only then is the session ended and the fixture's own host put back for the base
        // TearDown.
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_Conced"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        ConcedWindowTest::TearDown();
    }
    // Asks for the window as the menu does, with rights 6, and returns the instance the dispatcher
    // holds afterwards. The result is null if there is none, for example when the request closed
    // it.
    static frmC_Conced* run() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idConced"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        return qobject_cast<frmC_Conced*>(modApp::WindowInstance(QStringLiteral("frmC_Conced")));
    }
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

TEST_F(ConcedOpenerTest, SecondRequestClosesInBrowseModeAndComesForwardWhileEditing) {
    QPointer<frmC_Conced> w = run();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Concedii - SC Test SRL"));
    EXPECT_EQ(w->aId(), QStringLiteral("idConced"));
    // Browse mode: the second request closes it.
    run();
    // processEvents() alone does not carry out deletions put off by deleteLater(), so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!w || !w->isVisible());
    // If the window was merely hidden, it is removed here so that the next request starts with a
    // new one.
    if (w) delete w.data();
    QApplication::processEvents();

    w = run();
    ASSERT_TRUE(w);
    w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("1"));
    w->LoadMarca();
    w->ModConc();  // the host grants bit 4: the days are edited
    ASSERT_TRUE(w->Editing());
    // While days are edited a second request must return the same window, still visible and still
    // in mode 2, so that nothing typed is lost.
    EXPECT_EQ(run(), w.data());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->WindowMode(), 2);
}

// The employee number typed from the menu's window and left by Enter or by Tab loads
// him, as in the other employee windows; an empty box left by Tab loads nobody.
TEST_F(ConcedOpenerTest, EnterOrTabOnTheEmployeeNumberLoadsHim) {
    // Gives the name a known value, so that the name box proves that the row was really loaded.
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION'") + where(kMarcaPopescu));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        SCOPED_TRACE(int(key));
        QPointer<frmC_Conced> w = run();
        ASSERT_TRUE(w);
        // Key events go to the focus widget, and the application has one only while a window is
        // active.
        QApplication::setActiveWindow(w);
        auto* marca = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
        // The keys go where the window put the focus at its opening.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        // The bound control wraps an inner editor, and it is this editor that must hold the focus
        // when the window opens.
        EXPECT_EQ(editor, marca->getTextBox()) << editor->objectName().toStdString();
        QTest::keyClicks(editor, QString::number(kMarcaPopescu));
        QTest::keyClick(editor, key);
        QApplication::processEvents();
        EXPECT_EQ(w->WindowMode(), 0);
        EXPECT_EQ(marca->Text(), QString::number(kMarcaPopescu));
        EXPECT_EQ(w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Nume"))->Text(), QStringLiteral("POPESCU ION"));
        // Each key gets a new window; with this one still open in browse mode, the next run()
        // would close it instead.
        delete w.data();
        QApplication::processEvents();
    }
}

// Both rounds open the window modally without the menu's rights argument, so it must ask the host
// under idConced. The change action may show with 6 and not with 2.
TEST_F(ConcedOpenerTest, WithoutMenuContextTheRightIsAskedOnTheWindowsIdentifier) {
    for (int rights : {2, 6}) {
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idConced"), rights);
        bool editable = false;
        // Set up before the modal call, which does not return until the window closes. The watch
        // works in the window meanwhile and closes it at the end.
        const wt::WindowWatch watch([] { return wt::activeModal<frmC_Conced>(); },
                                    [&editable](QWidget* window) {
                                        auto* w = static_cast<frmC_Conced*>(window);
                                        w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))
                                            ->setText(QStringLiteral("1"));
                                        w->LoadMarca();
                                        editable =
                                            w->Actions()->Item(QStringLiteral("actModConc"))->Visible();
                                        w->close();
                                    });
        timeleave::ShowConcediiModal(nullptr);
        // Without this check a window that never opened would look like one without the right,
        // since editable starts as false.
        EXPECT_EQ(watch.acted(), 1) << rights;
        EXPECT_EQ(editable, rights == 6) << rights;
        // An instance kept from this round would carry its rights into the next one.
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_Conced"))) delete w;
        QApplication::processEvents();
    }
}

}  // namespace

namespace {

using timeleave::frmC_CalcAvaCon;

TEST(LeaveAdvance, DailyBaseAndAdvance) {
    // (3000 + 3000 + 3000) / (21 + 20 + 22) = 142.857142... -> 142.8571; 5 x 142.8571 = 714.2855 -> 714.
    EXPECT_DOUBLE_EQ(frmC_CalcAvaCon::DailyBase({3000, 3000, 3000}, {21, 20, 22}), 142.8571);
    // The third argument is a percentage, 100 here, and the result is rounded to whole units.
    EXPECT_DOUBLE_EQ(frmC_CalcAvaCon::Advance(5, 142.8571, 100), 714);
    // No days at all gives a base of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(frmC_CalcAvaCon::DailyBase({3000, 0, 0}, {0, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(frmC_CalcAvaCon::Advance(3, 100.5, 50), 151);  // 150.75 -> 151
}

// Takes over the started host and module; the calculator is opened from another window of the
// program or built directly.
class CalcAvaConTest : public ConcedOpenerTest {};

TEST_F(CalcAvaConTest, OpenedFromOtherUtilitiesWithJanuaryCaptionsAndItsSums) {
    GCf_L_s = 1;
    // January's salary of 3500 differs from the 3000 of the three months before it. An advance for
    // January rests on those earlier months, so 3500 must not show in its base.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,SalBaza,SumSpPerm) VALUES (1,2024,1,1,3500,0)"));
    exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca,SbSP1,ZL1,SbSP2,ZL2,SbSP3,ZL3) VALUES "
                        "(1,2024,1,1,3000,21,3000,20,3000,22)"));
    frmC_AlteUtil utilities;
    ASSERT_TRUE(utilities.Init());
    utilities.show();
    QApplication::processEvents();
    QStringList captions, labels;
    QString base, advance;
    // Everything is read into local variables while the calculator is open, because the checks run
    // after it has closed and its boxes are gone.
    const wt::WindowWatch watch(
        [] { return wt::activeModal<frmC_CalcAvaCon>(); },
        [&](QWidget* window) {
            auto* calc = static_cast<frmC_CalcAvaCon*>(window);
            // Five months are listed from the one after the working month backwards, so box 1 is
            // the working month itself, January here.
            for (int k = 0; k < 5; ++k)
                captions << calc->findChild<fernholt::DBTextBox*>(
                                    WindowControls::ElementName(QStringLiteral("DBtx_BazaConc"), k))
                                ->Caption()
                                .trimmed();
            for (int j = 0; j < 3; ++j)
                labels << calc->findChild<QLabel*>(WindowControls::ElementName(QStringLiteral("lb_luna"), j))
                              ->text();
            auto b = [calc](const char* a, int i) {
                return calc->findChild<fernholt::DBTextBox*>(
                    WindowControls::ElementName(QLatin1String(a), i));
            };
            calc->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("1"));
            calc->LoadMarca();
            // Index 2 is the January line: (3000 + 3000 + 3000) / (21 + 20 + 22) = 142.8571. Five
            // days at 100 percent make 714.2855, shown as 714.
            base = b("DBtx_BzZil", 2)->Text();
            b("DBtx_ZileCO", 2)->setText(QStringLiteral("5"));
            b("DBtx_prClc", 2)->setText(QStringLiteral("100"));
            calc->CalcAvCon(2);
            advance = b("DBtx_AvCon", 2)->Text();
            calc->close();
        });
    // The calculator is the third entry of the list. F9 opens it modally, so keyClick returns once
    // the watch has closed it.
    utilities.lst_AlteUti->setCurrentRow(2);
    utilities.lst_AlteUti->setFocus();
    QTest::keyClick(utilities.lst_AlteUti, Qt::Key_F9);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Februarie"), QStringLiteral("Ianuarie"),
                                     QStringLiteral("Decembrie"), QStringLiteral("Noiembrie"),
                                     QStringLiteral("Octombrie")}));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Martie"), QStringLiteral("Februarie"), QStringLiteral("Ianuarie")}));
    EXPECT_EQ(base, QStringLiteral("142.8571"));
    EXPECT_EQ(advance, QStringLiteral("714"));
    utilities.close();
    GCf_L_s = kMonth;
}

TEST_F(CalcAvaConTest, LendsTheMonthsNormAndRatesToPlugIns) {
    GCf_ZiNorm = 22;
    const corvalt::Currency sch = GCf_CursSch, ref = GCf_CursRef;
    // The raw value counts ten-thousandths: 49731 is 4.9731 and 49500 is 4.95.
    GCf_CursSch = corvalt::Currency::fromRaw(49731);
    GCf_CursRef = corvalt::Currency::fromRaw(49500);
    frmC_CalcAvaCon calc;
    // Read through the interface a plug-in is given, on a calculator that was neither initialised
    // nor shown.
    corvalt::host::IHostVars* vars = &calc;
    EXPECT_EQ(vars->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 22);
    EXPECT_DOUBLE_EQ(vars->GetValue(QStringLiteral("GCf_CursSch")).toDouble(), 4.9731);
    EXPECT_DOUBLE_EQ(vars->GetValue(QStringLiteral("GCf_CursRef")).toDouble(), 4.95);
    // A name it does not know yields an empty text, not an error. ExistHostVar answers no even for
    // a name that GetValue serves, so the two must not be taken as one.
    EXPECT_TRUE(vars->GetValue(QStringLiteral("GCf_Altceva")).toText().isEmpty());
    EXPECT_FALSE(vars->ExistHostVar(QStringLiteral("GCf_ZiNorm")));
    // The norm and both rates are globals; they get their earlier values back for the tests that
    // follow.
    GCf_ZiNorm = 21;
    GCf_CursSch = sch;
    GCf_CursRef = ref;
}

TEST_F(CalcAvaConTest, RestrictedUserSeesNoVipSalary) {
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    frmC_CalcAvaCon calc;
    ASSERT_TRUE(calc.Init());
    calc.show();
    calc.findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))->setText(QString::number(kMarcaVip));
    calc.LoadMarca();
    EXPECT_EQ(calc.WindowMode(), -1);
    // Box 1 is the working month. It must stay at 0, for a refusal that still left the salary in
    // the box would give away what the limit protects.
    EXPECT_EQ(calc.findChild<fernholt::DBTextBox*>(WindowControls::ElementName(QStringLiteral("DBtx_BazaConc"), 1))->Text(),
              QStringLiteral("0"));
    EXPECT_TRUE(boxed(QStringLiteral("Marca 3 este VIP.")));
    GCf_AccLimVIP = 0;
}

TEST_F(CalcAvaConTest, SummaryLoadsTheChosenEmployee) {
    frmC_CalcAvaCon calc;
    ASSERT_TRUE(calc.Init());
    calc.show();
    // The summary is a modal list, so the watch must exist before RezPontaj() is called; it takes
    // the row that is current when the list opens.
    const wt::WindowWatch watch([] { return wt::activeModal<fxSelect>(); },
                                [](QWidget* select) { static_cast<fxSelect*>(select)->ChooseRow(); });
    calc.RezPontaj();
    ASSERT_EQ(watch.acted(), 1);
    const int marca = calc.findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))->Text().toInt();
    // The test does not rely on the order of the list: whichever of the three employees comes
    // first, he must be loaded and shown in browse mode.
    EXPECT_TRUE(marca == kMarcaPopescu || marca == kMarcaIonescu || marca == kMarcaVip) << marca;
    EXPECT_EQ(calc.WindowMode(), 0);
    // Filled: the working month's row takes the month's working days.
    EXPECT_EQ(calc.findChild<fernholt::DBTextBox*>(WindowControls::ElementName(QStringLiteral("DBtx_ZileLuc"), 1))->Text(),
              QString::number(GCf_ZiNorm));
}

}  // namespace

}  // namespace corvalt::time
