// The hand-overs to the timesheets, driven by their keys through the real windows
// of a whole session (working month May 2024, weekends free): the personal data's
// F2 in browsing and in editing, its refused leaving date and its new employee in
// edition 252, the suspended contracts' F3, the monthly timesheet's F2 with the
// permits and the sick-leave window's F2. Each opened window is worked as a clerk works it, and what
// it saved is read back.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "platform/widgets/testing/WindowWaits.h"
#include "codes/tests/codetables_support.h"
#include "platform/print/TabulorGrid.h"
#include "shell/WindowControls.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmContracteSusp.h"
#include "staff/tests/PersonTestSupport.h"
#include "time/TimeWindows.h"
#include "time/daily/frmC_PonDet.h"
#include "time/daily/frmC_StruCodPon.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "controls/bound/DBComboBox.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/frmC_Excep.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/sickleave/frmC_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

using corvalt::Value;
using corvalt::widgets::testing::activeModal;
using corvalt::widgets::testing::driveModal;
using corvalt::fixture::kMarcaPopescu;
using staff::staff_test::IDYES;

// The settings in the GCf_ globals, AccesLM and RestrictiePontajUser are shared by the whole
// process, so SetUp puts them in place before a test and a test that needs another path changes
// them itself. Two recorders collect message boxes: the one inherited from the person tests, read
// through shownBoxes, and the `boxes` member below, read through programBoxes.
class HandOver : public staff::staff_test::PersonWindowTest {
protected:
    void SetUp() override {
        PersonWindowTest::SetUp();
        RegisterTimeWindows();
        for (const char* id : {"idPontZil", "idContrSuspendate", "idFoiBoala", "idPontaj"})
            grant(QLatin1String(id), 6);
        // 252 together with daily mode 2 is the combination under which F2 and F3 lead to
        // frmC_PonDetX. Daily mode 1 leads to frmC_PonDet instead, and with both at 0 the
        // suspended contracts' F3 opens frmC_Pontaj.
        GCf_ModCReal = Value(int32_t(252));
        GCf_CuPontZi = 2;
        AccesLM = true;
        time252::RestrictiePontajUser.clear();
        {
            // The block ends the window's life as soon as its Init has run, so it is gone before
            // any test looks for an active window.
            time252::frmC_StruCodPonBrevik codes;
            ASSERT_TRUE(codes.Init());  // the default external codes
        }
        const QDate first(2024, 5, 1);
        // One calendar row for each of the 31 days. Qt counts Monday as 1 and Sunday as 7, so 6
        // and above is a weekend: for d = 4, first plus 3 days is Saturday 4 May, which gives TipZ
        // 0, while d = 6 is a Monday and gives 1.
        for (int d = 1; d <= first.daysInMonth(); ++d)
            exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ, ZiLbP) VALUES (1, 2024, 5, %1, %2, 0)")
                     .arg(d)
                     .arg(first.addDays(d - 1).dayOfWeek() >= 6 ? 0 : 1));
        // The norm of 8 hours is what initialising a month writes into a working day, hence the
        // "8:00" expected for 2 May further down.
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Nume_Pren='POPESCU ION', Ind='A' WHERE Cod_Unit=1"));
        exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    }
    void TearDown() override {
        // These windows are opened through RunAction and are not closed by the tests, so one may
        // still be alive here. Each is deleted directly, and a name with no open window is
        // skipped. This comes before the base TearDown so that no window outlives the fixture it
        // works on.
        for (const char* n : {"frmContracteSusp", "frmC_Pontaj", "frmC_FB"})
            if (wfForm* w = modApp::WindowInstance(QLatin1String(n))) delete w;
        QApplication::processEvents();
        // Globals outlive the test object; left set, they would send a later test in the same
        // process down the daily timesheet path.
        GCf_CuPontZi = 0;
        AccesLM = false;
        sicktest::SetupSickLeave();
        PersonWindowTest::TearDown();
    }

    // Reads the stored text of one day in May 2024, column p1 to p31. The text is compared as
    // saved, so "5:45" and "05:45" differ, while an emptied day equals QString() because Qt treats
    // null and empty strings as equal.
    static QString cell(int day, int marca = kMarcaPopescu) {
        return scalar(QStringLiteral("SELECT p%1 FROM pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%2")
                          .arg(day)
                          .arg(marca))
            .toText();
    }
    // A function key on the widget that has the focus in `w`, else on `w`.
    static void key(QWidget* w, Qt::Key k) {
        // The focus can lie in another window, so it counts only when it is a descendant of `w`.
        // isAncestorOf is false for `w` itself, and the fallback then sends the key to `w` all the
        // same. The key may close the window, so `w` is not touched afterwards.
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && w->isAncestorOf(f) ? f : w, k);
        QApplication::processEvents();
    }
    // Types over a text box of `w` as a clerk does: into its editor.
    static void typeInto(fernholt::DBTextBox* box, const QString& text) {
        // Key events go through the editor's own handling, which setting the text directly would
        // bypass. An empty `text` is valid: Delete removes the selected content and nothing is
        // typed, which is how a day gets cleared.
        auto* e = qobject_cast<QLineEdit*>(box->getTextBox());
        e->setFocus();
        // Lets whatever the focus change has queued run before the selection is made, so that it
        // cannot undo selectAll and leave old digits beside the new ones.
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }

    // What a clerk does in the external timesheet that `open` shows: F6, the day's
    // hours and minutes typed, F9, Esc. The employee it was opened on, or 0 when it
    // did not come up.
    int32_t typeADay(const std::function<void()>& open, int day, const QString& hours, const QString& minutes) {
        // An ASSERT inside the callback returns from the callback only, not from the test. If the
        // window has the wrong type this therefore stays 0, and the caller's comparison with the
        // employee number fails as well.
        int32_t marca = 0;
        // The three functions are the key press that opens the window, the work done in it while
        // it is up, and the lookup that recognises it by its type.
        const bool shown = driveModal(
            open,
            [&](QWidget* w) {
                auto* det = qobject_cast<time252::frmC_PonDetX*>(w);
                ASSERT_NE(det, nullptr);
                marca = det->Marca();
                key(det, Qt::Key_F6);
                ASSERT_EQ(det->ModEdit(), 2) << shownBoxes();
                typeInto(det->HoursBox(day), hours);
                typeInto(det->MinutesBox(day), minutes);
                key(det, Qt::Key_F9);
                // EXPECT and not ASSERT, so that Esc is still sent after a failed save and the
                // modal window is not left waiting.
                EXPECT_EQ(det->ModEdit(), 0) << shownBoxes();
                key(det, Qt::Key_Escape);
            },
            [] { return activeModal<time252::frmC_PonDetX>(); });
        return shown ? marca : 0;
    }
    std::string programBoxes() const { return boxes.texts.join(QStringLiteral(" | ")).toStdString(); }

    // The program's own boxes (the timesheets' checks) are answered No and recorded.
    codes::testing::ProgramBoxes boxes;
};

// ---- the personal data ----

TEST_F(HandOver, PersonalDataF2OpensTheExternalTimesheetOfTheEmployee) {
    open();
    load(QStringLiteral("1"));
    ASSERT_TRUE(visible(QStringLiteral("actDetPont")));
    EXPECT_EQ(typeADay([&] { press(Qt::Key_F2); }, 2, QStringLiteral("7"), QStringLiteral("30")), kMarcaPopescu);
    EXPECT_EQ(cell(2), QStringLiteral("7:30"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QString());
}

TEST_F(HandOver, PersonalDataF2WhileModifyingEmptiesAndInitialisesTheMonth) {
    // Both days start with content, a worked day and a code, so the final values can come only
    // from the emptying and initialising and not from an untouched row.
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p2, p4) VALUES (1, 2024, 5, 1, '3:00', 'CO')"));
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    const bool shown = driveModal(
        [&] { press(Qt::Key_F2); },
        [&](QWidget* w) {
            auto* det = qobject_cast<time252::frmC_PonDetX*>(w);
            ASSERT_NE(det, nullptr);
            key(det, Qt::Key_F6);
            // Each answer is queued just before the key that raises its question. F6 has two
            // meanings here: the first press starts editing, and the one after F5 initialises the
            // month.
            answers = {IDYES};
            key(det, Qt::Key_F5);  // Golire
            // Checked between the two steps; after the initialising, the day is filled again and
            // an emptying that did nothing would go unnoticed.
            EXPECT_EQ(det->HoursBox(2)->Text(), QString());
            answers = {IDYES};
            key(det, Qt::Key_F6);  // Initializ.
            key(det, Qt::Key_F9);
            EXPECT_EQ(det->ModEdit(), 0) << shownBoxes();
        },
        [] { return activeModal<time252::frmC_PonDetX>(); });
    ASSERT_TRUE(shown);
    // Thursday the 2nd at the daily norm, Saturday the 4th free.
    EXPECT_EQ(cell(2), QStringLiteral("8:00"));
    EXPECT_EQ(cell(4), QStringLiteral("--"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Modifying) << "the modification goes on";
}

TEST_F(HandOver, PersonalDataInDailyMode1OpensTheDetailedTimesheet) {
    // Only the daily mode changes, GCf_ModCReal stays 252, so the test shows that the mode decides
    // which timesheet opens.
    GCf_CuPontZi = 1;
    {
        timedaily::frmC_StruCodPon codes;
        ASSERT_TRUE(codes.Init());  // the month's time codes
    }
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 1)"));
    open();
    load(QStringLiteral("1"));
    const bool shown = driveModal(
        [&] { press(Qt::Key_F2); },
        [&](QWidget* w) {
            auto* det = qobject_cast<timedaily::frmC_PonDet*>(w);
            ASSERT_NE(det, nullptr);
            key(det, Qt::Key_F6);
            ASSERT_EQ(det->ModEdit(), 2);
            // The boxes are indexed from zero: index 2 is the third day, read back below as
            // cell(3). This timesheet stores plain "6", without minutes.
            typeInto(det->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Zo(2)")), QStringLiteral("6"));
            key(det, Qt::Key_F9);
            EXPECT_EQ(det->ModEdit(), 0) << shownBoxes() << programBoxes();
        },
        [] { return activeModal<timedaily::frmC_PonDet>(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(cell(3), QStringLiteral("6"));
}

// A leaving date before days already worked is refused; the timesheet opens on the
// employee so that the clerk clears them, and the save then passes.
TEST_F(HandOver, RefusedLeavingDateOpensTheTimesheetToClearTheDaysAfterIt) {
    // Day 20 lies after the leaving date of 15 May entered below, which is what makes the first F9
    // refuse.
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p20) VALUES (1, 2024, 5, 1, '8:00')"));
    open();
    load(QStringLiteral("1"));
    press(Qt::Key_F6);
    set(QStringLiteral("txDt_DataPlec"), QStringLiteral("2024-05-15"));
    tick(QStringLiteral("DBck_Plecat"), true);
    // The save key itself opens the timesheet here. The two empty strings clear the hours and the
    // minutes of day 20.
    EXPECT_EQ(typeADay([&] { press(Qt::Key_F9); }, 20, QString(), QString()), kMarcaPopescu);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(firstLine(0), QStringLiteral("Angajatul are pontaj in zile ulterioare datei plecarii din unitate ..."));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    EXPECT_EQ(cell(20), QString());
    // Drops the refusal already recorded, so that a failure of the second save prints only its own
    // boxes. The form is still in modification with the date in it, so F9 alone repeats the save.
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(column(1, QStringLiteral("DataPlec")).toDate().toIso(), QStringLiteral("2024-05-15"));
}

TEST_F(HandOver, NewEmployeeOfEdition252IsOfferedToTheMonthsPayData) {
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("42"));
    int32_t shownOn = 0;
    const bool shown = driveModal(
        [&] { press(Qt::Key_F9); },
        [&](QWidget* w) { shownOn = int32_t(WindowControls(w).Text(QStringLiteral("DBtx_Marca")).toLong()); },
        [] { return activeModal<staff::frmC_DaSal>(); });
    ASSERT_TRUE(shown) << shownBoxes();
    EXPECT_EQ(shownOn, 42);
    EXPECT_EQ(column(42, QStringLiteral("Nume")).toText(), QStringLiteral("Marin"));
    for (const char* t : {"pCorvalt", "pExtensii", "pBazeCAS", "pConcStat"})
        EXPECT_EQ(count(QStringLiteral("%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=42").arg(QLatin1String(t))), 1)
            << t;
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=42")).toText(),
              QStringLiteral("Marin Elena"));
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
}

// ---- the suspended contracts ----

class ContractsHandOver : public HandOver {
protected:
    void SetUp() override {
        HandOver::SetUp();
        // Inserted before the window opens so that its grid has a row to stand on; 13 May, the day
        // typed in the first test, falls inside this suspension.
        exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) "
                            "VALUES (1, 1, 2, '2024-05-10', '2024-05-20')"));
        modApp::RunAction(Value(int32_t(2)), QStringLiteral("idContrSuspendate"), QStringLiteral("Contracte"), 6, 0);
        QApplication::processEvents();
        reg = qobject_cast<staff::frmContracteSusp*>(modApp::WindowInstance(QStringLiteral("frmContracteSusp")));
        ASSERT_NE(reg.data(), nullptr);
        QApplication::setActiveWindow(reg);
        // F3 takes its employee from the current row, so a cell is made current and the grid gets
        // the focus before any key is sent.
        reg->grid()->SetCurrentCell(1, reg->grid()->GetColIndex(QStringLiteral("Marca")));
        reg->grid()->SetFocus();
        QApplication::processEvents();
    }
    // A QPointer turns null when its window is deleted, so testing it after a hand-over shows that
    // the contracts window survived.
    QPointer<staff::frmContracteSusp> reg;
};

TEST_F(ContractsHandOver, F3InDailyMode2OpensTheExternalTimesheetOfTheRow) {
    EXPECT_EQ(typeADay([&] { key(reg, Qt::Key_F3); }, 13, QStringLiteral("4"), QStringLiteral("15")), kMarcaPopescu);
    EXPECT_EQ(cell(13), QStringLiteral("4:15"));
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Browse);
}

TEST_F(ContractsHandOver, F3OtherwiseOpensTheMonthlyTimesheetOfTheRow) {
    // Changed after SetUp has already opened the contracts window, so the choice of timesheet has
    // to follow the settings at the time F3 is pressed.
    GCf_CuPontZi = 0;
    GCf_ModCReal = Value(int32_t(0));
    QString shownOn;
    const bool shown = driveModal(
        [&] { key(reg, Qt::Key_F3); },
        [&](QWidget* w) {
            shownOn = WindowControls(w).Text(QStringLiteral("DBtx_Marca"));
            key(w, Qt::Key_F10);
        },
        [] { return activeModal<timemonthly::frmC_Pontaj>(); });
    ASSERT_TRUE(shown) << shownBoxes();
    EXPECT_EQ(shownOn, QStringLiteral("1"));
    ASSERT_TRUE(reg);
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QString());
}

// ---- the monthly timesheet and the sick-leave window ----

TEST_F(HandOver, MonthlyTimesheetF2OpensTheExternalTimesheetWithItsPermits) {
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p14) VALUES (1, 2024, 5, 1, '7:30')"));
    modApp::RunAction(Value(int32_t(3)), QStringLiteral("idPontaj"), QStringLiteral("Pontaj"), 6, 0);
    QApplication::processEvents();
    QPointer<wfForm> pontaj = modApp::WindowInstance(QStringLiteral("frmC_Pontaj"));
    ASSERT_TRUE(pontaj);
    QApplication::setActiveWindow(pontaj);
    auto* marca = pontaj->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
    typeInto(marca, QStringLiteral("1"));
    // Return confirms the typed number and loads the employee; the action behind F2 is checked as
    // visible only after that.
    QTest::keyClick(marca->getTextBox(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(pontaj->Actions()->Item(QStringLiteral("actPonDet"))->Visible());
    bool permits = false;
    const bool shown = driveModal(
        [&] { key(pontaj, Qt::Key_F2); },
        [&](QWidget* w) {
            auto* det = qobject_cast<time252::frmC_PonDetX*>(w);
            ASSERT_NE(det, nullptr);
            key(det, Qt::Key_F2);  // Permise
            ASSERT_TRUE(det->PermitsMode());
            // F8: a permit from 10:00 to 11:45 on the 14th, saved with F9.
            permits = driveModal(
                [&] { key(det, Qt::Key_F8); },
                [&](QWidget* pw) {
                    auto* p = qobject_cast<time252::frmC_Excep*>(pw);
                    ASSERT_NE(p, nullptr);
                    p->ExitDate()->setCDateYMD(QStringLiteral("2024-05-14"));
                    p->ExitTime()->setCTimeHMS(QStringLiteral("10:00"));
                    p->ReturnDate()->setCDateYMD(QStringLiteral("2024-05-14"));
                    p->ReturnTime()->setCTimeHMS(QStringLiteral("11:45"));
                    p->Reason()->setID(Value(QStringLiteral("PN")));
                    typeInto(p->Explanation(), QStringLiteral("la doctor"));
                    key(p, Qt::Key_F9);
                    EXPECT_TRUE(p->Saved()) << shownBoxes();
                },
                [] { return activeModal<time252::frmC_Excep>(); });
            // The permit lasts 1 hour 45 minutes and is taken off the stored 7:30, which leaves
            // 5:45.
            EXPECT_EQ(det->HoursBox(14)->Text() + QLatin1Char('|') + det->MinutesBox(14)->Text(), QStringLiteral("05|45"));
            // Leaves the permits mode first, so that the following F6 starts editing the days.
            key(det, Qt::Key_F10);  // Revin
            key(det, Qt::Key_F6);
            typeInto(det->HoursBox(6), QStringLiteral("9"));
            typeInto(det->MinutesBox(6), QStringLiteral("00"));
            key(det, Qt::Key_F9);
            EXPECT_EQ(det->ModEdit(), 0) << shownBoxes();
        },
        [] { return activeModal<time252::frmC_PonDetX>(); });
    ASSERT_TRUE(shown) << shownBoxes();
    EXPECT_TRUE(permits) << "F2 and F8 reach the permit window";
    EXPECT_EQ(cell(6), QStringLiteral("9:00"));
    // Day 14 keeps the permit's result, with its leading zero, although the month was saved again
    // after day 6 was typed.
    EXPECT_EQ(cell(14), QStringLiteral("05:45"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Expl FROM pExcPon WHERE Cod_Unit=1 AND Marca=1")).toText(),
              QStringLiteral("la doctor"));
}

TEST_F(HandOver, SickLeaveF2OpensTheExternalTimesheetOfTheEmployee) {
    sicktest::SetupSickLeave();
    // Set again after SetupSickLeave, so that F2 finds the external timesheet's settings whatever
    // that call leaves behind.
    GCf_ModCReal = Value(int32_t(252));
    GCf_CuPontZi = 2;
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("Foi boala"), 6, 0);
    QApplication::processEvents();
    QPointer<wfForm> fb = modApp::WindowInstance(QStringLiteral("frmC_FB"));
    ASSERT_TRUE(fb);
    QApplication::setActiveWindow(fb);
    auto* marca = fb->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"));
    typeInto(marca, QStringLiteral("1"));
    QTest::keyClick(marca->getTextBox(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(fb->Actions()->Item(QStringLiteral("actPonDet"))->Visible()) << shownBoxes();
    // Puts the focus back inside this window after the load, since key() sends F2 to the focused
    // widget.
    marca->getTextBox()->setFocus();
    EXPECT_EQ(typeADay([&] { key(fb, Qt::Key_F2); }, 7, QStringLiteral("8"), QStringLiteral("45")), kMarcaPopescu);
    EXPECT_EQ(cell(7), QStringLiteral("8:45"));
    EXPECT_EQ(wfZorvexInterface::GetTextLCD(), QString());
}

}  // namespace

}  // namespace corvalt::time
