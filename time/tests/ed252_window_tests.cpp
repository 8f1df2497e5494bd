// The external daily timesheet windows of edition 252 offscreen over the fixture
// (working month May 2024; the 1st is a Wednesday, weekends free): the calendar
// layout, the save of the day cells with the centralisation, the checks, the
// initialisation, the lock, the totals, the permits (entry, deletion, lists), the
// browser's employee list and access rules, the follow-up user's dates, the save
// on closing and the follow-up queue.
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "shell/modApp.h"
#include "shell/wfMain.h"
#include "time/TimeWindows.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextTime.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/ServerClock.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/wfActions.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/frmC_Excep.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/frmC_PonDetXR.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/tests/closing_holder.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using namespace corvalt::fixture;

namespace {

// The windows with the modify right granted and the code picker recorded.
template <typename W>
class Granted : public W {
public:
    // Receives the context and day of each request for the code picker, in the order made, so a
    // test can check them without a picker being opened.
    std::vector<std::pair<int, int>> pickers;
    void ShowCodPon(int16_t aContext, int16_t aZiua) override { pickers.emplace_back(aContext, aZiua); }

protected:
    // With the right always granted, the tests that find Modific disabled or refused are
    // exercising the work place and follow-up rules, not this right.
    bool canWrite() const override { return true; }
};
using Single = Granted<time252::frmC_PonDetX>;
using Browser = Granted<time252::frmC_PonDetXR>;

// The opener of the single-employee window: the number, name and initial.
class Opener : public QWidget {
public:
    // The boxes carry the object names under which the timesheet window looks for its employee.
    // The name stays "Popescu Ion" whatever number is passed, which is why a message about
    // employee 4 further down also carries it.
    explicit Opener(int marca) {
        for (auto [name, text] : {std::pair{"DBtx_Marca", QString::number(marca)},
                                  std::pair{"DBtx_Nume", QStringLiteral("Popescu Ion")},
                                  std::pair{"DBtx_Ind", QStringLiteral("I")}}) {
            auto* e = new QLineEdit(text, this);
            e->setObjectName(QLatin1String(name));
        }
    }
};

// Prepares edition 252 with unrestricted access and keeps the windows as members, so that they can
// be destroyed before the database and the global settings go. The tests drive the windows through
// their public methods and compare the boxes, the stored rows and the recorded message boxes.
class ExtWindowTest : public timetest::TimeTest {
protected:
    // The base class comes first because the codes, the calendar and the norm of 8 hours are
    // written to the database it prepares. All of these must be there before a window opens:
    // opening already marks the free days, and the initialisation reads the norm.
    void SetUp() override {
        TimeTest::SetUp();
        GCf_ModCReal = Value(int32_t(252));
        GCf_CuPontZi = 2;
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = true;
        time252::RestrictiePontajUser.clear();
        time252::frmC_StruCodPonBrevik codes;
        ASSERT_TRUE(codes.Init());  // the default external codes
        workingCalendar();
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8 WHERE Cod_Unit=1"));
        // Each box is recorded and answered with the next value from answers: 6 is Yes and 7 is
        // No. When the queue is empty the reply is 1, OK, which suits plain messages; a test that
        // expects questions must queue one answer for each, in the order asked.
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return 1;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    // The windows are destroyed before the globals are reset and before the base class tears down
    // what they use. The settings are process-wide, so left as they are they would change the
    // tests that run afterwards.
    void TearDown() override {
        single.reset();
        browser.reset();
        QApplication::processEvents();
        GCf_CuPontZi = 0;
        GCf_AccLimLM = 0;
        AccesLM = false;
        time252::RestrictiePontajUser.clear();
        TimeTest::TearDown();
    }
    // Replaces the previous opener and window, so a pointer from an earlier call is dead after the
    // next one; tests that reopen must use the new result or single. A failed Init is recorded,
    // but the window is still returned.
    Single* open(int marca = kMarcaPopescu) {
        opener = std::make_unique<Opener>(marca);
        single = std::make_unique<Single>();
        EXPECT_TRUE(single->Init(opener.get(), GCf_A_s, GCf_L_s));
        return single.get();
    }
    // Like open, it destroys the browser of an earlier call, together with the employee list that
    // was reached through it.
    Browser* openBrowser(int16_t year = kYear, int16_t month = kMonth) {
        browser = std::make_unique<Browser>();
        EXPECT_TRUE(browser->Init(nullptr, year, month));
        return browser.get();
    }
    // Puts the text straight into the boxes. A test that wants the checks of a box being left
    // calls DBtx_Zo_Validate or DBtx_Zm_Validate itself, so ValPontZi can also be given pairs such
    // as CO with 5 that leaving the box would have changed.
    static void set(time252::ExtTimesheet* w, int day, const char* hours, const char* minutes) {
        w->HoursBox(day)->setText(QLatin1String(hours));
        w->MinutesBox(day)->setText(QLatin1String(minutes));
    }
    static QString boxes(time252::ExtTimesheet* w, int day) {
        return w->HoursBox(day)->Text() + QLatin1Char('|') + w->MinutesBox(day)->Text();
    }
    // Joins the two total boxes as they stand, without padding, so a total with no minutes reads
    // "176:0".
    static QString total(QWidget* w) {
        const WindowControls c(w);
        return c.Text(QStringLiteral("DBtx_Total(0)")) + QLatin1Char(':') + c.Text(QStringLiteral("DBtx_Total(1)"));
    }
    static QString lkd(int marca = kMarcaPopescu, int month = kMonth) {
        return scalar(QStringLiteral("SELECT Lkd FROM pPontZi WHERE Anul=2024 AND Luna=%1 AND Marca=%2").arg(month).arg(marca))
            .toText();
    }
    // Writes the permit row directly, past the checks of the permit window. The row is filed under
    // May whatever its dates are, so a permit dated in June still has Luna=5. An open window must
    // be opened again to see it.
    static void permit(int marca, const char* in, const char* out, const char* code = "PN") {
        exec(QStringLiteral("INSERT INTO pExcPon (Cod_Unit,Anul,Luna,Marca,DT_In,DT_Sf,CodPon,TipOp,CodAlt,Ver,Expl,Oper) "
                            "VALUES (1,2024,5,%1,'%2','%3','%4',0,'PN',1,'x','operator')")
                 .arg(marca)
                 .arg(QLatin1String(in), QLatin1String(out), QLatin1String(code)));
    }
    // An action the window does not have counts as hidden, so a false result does not tell absence
    // from invisibility.
    static bool visible(wfForm* w, const char* action) {
        const QString n = QLatin1String(action);
        return w->Actions()->Contains(n) && w->Actions()->Item(n)->Visible();
    }
    static bool enabled(wfForm* w, const char* action) {
        return w->Actions()->Item(QLatin1String(action))->Enabled();
    }
    std::string dump() const {
        QStringList out;
        for (const auto& b : host.boxes) out << b.text;
        return out.join(QStringLiteral(" | ")).toStdString();
    }
    // Looks at the start of every box recorded since the list was last cleared. A test that
    // expects the same message more than once has to clear host.boxes in between, or an old box
    // would satisfy it.
    bool boxed(const QString& start) const {
        for (const auto& b : host.boxes)
            if (b.text.startsWith(start)) return true;
        return false;
    }

    std::unique_ptr<Opener> opener;
    std::unique_ptr<Single> single;
    std::unique_ptr<Browser> browser;
    std::deque<int> answers;  // the host's boxes, in order
};

// ---- calendar ----

TEST_F(ExtWindowTest, CalendarPutsEachDayInItsWeekRowAndWeekdayColumn) {
    // Positions are pairs of row and column counted from 0, with Monday in column 0. The 1st is a
    // Wednesday, so day d lies at offset d + 1: the 31st has offset 32, which is row 4, column 4.
    Single* w = open();
    // May 2024: the 1st is a Wednesday.
    EXPECT_EQ(w->DayPosition(1), std::make_pair(0, 2));
    EXPECT_EQ(w->DayPosition(5), std::make_pair(0, 6));
    EXPECT_EQ(w->DayPosition(6), std::make_pair(1, 0));
    EXPECT_EQ(w->DayPosition(31), std::make_pair(4, 4));
    // September 2024 begins on a Sunday: day 2 opens the second row under Monday.
    w->PlaceDays(2024, 9);
    EXPECT_EQ(w->DayPosition(1), std::make_pair(0, 6));
    EXPECT_EQ(w->DayPosition(2), std::make_pair(1, 0));
    // With the 1st in column 6, the 30th has offset 35 and needs a sixth row, the largest number
    // of rows a month can take.
    EXPECT_EQ(w->DayPosition(30), std::make_pair(5, 0));
    // isVisibleTo is asked because the window itself is not shown, and isVisible would be false
    // for every day. The parent of the box is tested, since the whole day is hidden.
    EXPECT_FALSE(w->HoursBox(31)->parentWidget()->isVisibleTo(w));
    // February of a common year hides days 29 to 31.
    w->PlaceDays(2025, 2);
    for (int d : {29, 30, 31}) EXPECT_FALSE(w->HoursBox(d)->parentWidget()->isVisibleTo(w)) << d;
    EXPECT_TRUE(w->HoursBox(28)->parentWidget()->isVisibleTo(w));
}

// ---- the day cells ----

TEST_F(ExtWindowTest, SaveStoresPaddedCellsAndCentralisesTheWorkingMonthOnce) {
    Single* w = open();
    // Counting begins after the window has opened, so that writes made while loading cannot be
    // mistaken for the centralisation.
    countUpdates(QStringLiteral("pCorvalt"));
    w->ModPontZi();
    // ModEdit is 2 while the day cells are being edited and returns to 0 after a successful save.
    ASSERT_EQ(w->ModEdit(), 2);
    set(w, 2, "8", "");
    set(w, 3, "0", "45");
    set(w, 6, "", "");
    set(w, 7, "08", "5");
    ASSERT_TRUE(w->ValPontZi()) << dump();
    EXPECT_EQ(w->ModEdit(), 0);
    EXPECT_EQ(cell(kMarcaPopescu, 2), QStringLiteral("8:00"));
    EXPECT_EQ(cell(kMarcaPopescu, 3), QStringLiteral("0:45"));
    EXPECT_EQ(cell(kMarcaPopescu, 6), QString());
    EXPECT_EQ(cell(kMarcaPopescu, 7), QStringLiteral("08:05"));
    EXPECT_EQ(cell(kMarcaPopescu, 4), QStringLiteral("--"));  // the free day kept
    EXPECT_EQ(updates(), 1);                                  // the centralisation, once
    // The sum is 1010 minutes. Adding 30 and dividing by 60 in whole numbers gives 17, while
    // cutting without rounding would give 16.
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1")).toDouble(),
              17.0);  // 480 + 45 + 485 minutes, rounded to hours
}

TEST_F(ExtWindowTest, SavedMonthReadsBackTheSame) {
    dailyRow(kMarcaPopescu, {{1, "8:00"}, {2, "7:45"}, {3, "CO"}});
    Single* w = open();
    EXPECT_EQ(total(w), QStringLiteral("15:45"));
    w->ModPontZi();
    w->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"))->setChecked(true);
    set(w, 8, "6", "30");
    ASSERT_TRUE(w->ValPontZi()) << dump();
    // The boxes are remembered as the window shows them right after saving, before anything is
    // read again. Comparing this text with that of a new window finds any difference between the
    // display and the stored row.
    const QString shown = boxes(w, 1) + boxes(w, 2) + boxes(w, 3) + boxes(w, 8) + total(w);
    open();  // read again
    EXPECT_EQ(boxes(single.get(), 1) + boxes(single.get(), 2) + boxes(single.get(), 3) + boxes(single.get(), 8) +
                  total(single.get()),
              shown);
    // The parts are joined without separators: 8|00, 7|45, CO|, 6|30 and the total 22:15, which is
    // 15:45 plus the new 6:30.
    EXPECT_EQ(shown, QStringLiteral("8|007|45CO|6|3022:15"));
    EXPECT_TRUE(single->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"))->isChecked());
}

// Two clerks on one employee's row: B begins editing it (8:00 on the 2nd and the
// 3rd), A's program stores CO on the 2nd, then B types 6:00 on the 3rd and saves. B
// is asked; "Da" writes only his 3rd beside A's CO and shows the row as saved, and
// the centralisation counts the row as it stays: 6:00 is 360 minutes, (360 + 30) / 60
// = 6 worked hours, CO none. "Nu" writes nothing and leaves him editing.
TEST_F(ExtWindowTest, ASaveAfterAnotherClerksSaveKeepsHisDay) {
    struct Case {
        const char* answer;
        int button;
        const char* second;
        const char* third;
    } cases[] = {{"Da", 6, "CO", "6:00"}, {"Nu", 7, "CO", "8:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both cases start from the same row and from 0 worked hours, otherwise what "Da" stored
        // would leak into the "Nu" case.
        exec(QStringLiteral("DELETE FROM pPontZi"));
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=0 WHERE Marca=1"));
        dailyRow(kMarcaPopescu, {{2, "8:00"}, {3, "8:00"}});
        Single* w = open();
        w->ModPontZi();
        ASSERT_EQ(w->ModEdit(), 2);
        {
            // A second connection to the same database plays the other clerk. It changes only p2,
            // after B's editing began and before his save, so the window still holds 8:00 for a
            // day that is now CO.
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pPontZi SET p2='CO' WHERE Marca=1"));
            other->CloseConnection();
        }
        set(w, 3, "6", "00");
        host.boxes.clear();
        answers = {c.button};
        const bool saved = w->ValPontZi();
        // Exactly one box: the question about the changed data is asked once and no other message
        // comes with it.
        ASSERT_EQ(host.boxes.size(), size_t(1)) << dump();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Datele pontajului zilnic ale marcii 1 - Popescu Ion I au fost modificate de la "
                                 "afisare (de alt utilizator sau de calculul salariilor).\r\rSalvati numai ce ati "
                                 "modificat? Celelalte valori, si cele calculate, raman cum sunt acum."));
        EXPECT_EQ(cell(kMarcaPopescu, 2), QLatin1String(c.second));
        EXPECT_EQ(cell(kMarcaPopescu, 3), QLatin1String(c.third));
        // Only the answer 6 lets the save succeed. After 7, ValPontZi returns false and the stored
        // row stays as the other clerk left it.
        EXPECT_EQ(saved, c.button == 6);
        if (saved) {
            EXPECT_EQ(w->ModEdit(), 0);
            EXPECT_EQ(boxes(w, 2), QStringLiteral("CO|"));  // shown as saved
            EXPECT_EQ(scalar(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1"))
                          .toDouble(),
                      6.0);
        } else {
            EXPECT_EQ(w->ModEdit(), 2);
        }
    }
}

// The lock does not prevent editing here. The row starts with Lkd=1, Modific leaves the check box
// enabled, and one save writes both the new hours and the cleared lock.
TEST_F(ExtWindowTest, LockedRowIsEditedAndClearingTheLockUnlocksIt) {
    dailyRow(kMarcaPopescu, {{2, "8:00"}});
    exec(QStringLiteral("UPDATE pPontZi SET Lkd=1"));
    Single* w = open();
    auto* lock = w->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"));
    EXPECT_TRUE(lock->isChecked());
    w->ModPontZi();
    EXPECT_TRUE(lock->isEnabled());
    set(w, 2, "6", "00");
    lock->setChecked(false);
    ASSERT_TRUE(w->ValPontZi()) << dump();
    EXPECT_EQ(lkd(), QStringLiteral("0"));
    EXPECT_EQ(cell(kMarcaPopescu, 2), QStringLiteral("6:00"));
}

TEST_F(ExtWindowTest, LeavingABoxChecksItsDay) {
    Single* w = open();
    w->ModPontZi();
    set(w, 7, "25", "");
    // False means that the focus must stay in the box. Hours of 25 cannot be corrected
    // automatically, whereas the minutes of 24:30 below are set to 00 and the box may be left.
    EXPECT_FALSE(w->DBtx_Zo_Validate(7));
    EXPECT_TRUE(boxed(QStringLiteral("Nr. de ore prea mare pt. aceasta zi (7) ...")));
    set(w, 7, "24", "30");
    EXPECT_TRUE(w->DBtx_Zm_Validate(7));
    EXPECT_TRUE(boxed(QStringLiteral("Nu pot fi minute pentru aceasta zi (7) ...")));
    EXPECT_EQ(boxes(w, 7), QStringLiteral("24|00"));
    // A one-character code is found with its trailing blank; an unknown one opens the picker.
    set(w, 8, "X", "");
    // The code is inserted with its trailing blank after the box was filled but before it is left,
    // so the search made on leaving finds it and no picker is recorded.
    exec(QStringLiteral("INSERT INTO p_ExportAS400CoduriPrezAbs (CodDiagrama,CodCorvalt,RoSemnificatie) VALUES (1,'X ','x')"));
    EXPECT_TRUE(w->DBtx_Zo_Validate(8));
    EXPECT_TRUE(w->pickers.empty());
    set(w, 9, "QQ", "");
    EXPECT_FALSE(w->DBtx_Zo_Validate(9));
    ASSERT_EQ(w->pickers.size(), 1u);
    // The recorded pair is the context 0 and day 9, so the picker knows which box asked for it.
    EXPECT_EQ(w->pickers[0], std::make_pair(0, 9));
}

TEST_F(ExtWindowTest, BadDayStopsTheSaveAndKeepsEditing) {
    dailyRow(kMarcaPopescu, {{12, "8:00"}});
    Single* w = open();
    w->ModPontZi();
    set(w, 12, "CO", "5");
    EXPECT_FALSE(w->ValPontZi());
    EXPECT_TRUE(boxed(QStringLiteral("Date incorecte pentru ziua 12")));
    EXPECT_EQ(w->ModEdit(), 2);
    // The refused save has written nothing, and ModEdit is still 2, so the same editing session
    // can be corrected and saved below.
    EXPECT_EQ(cell(kMarcaPopescu, 12), QStringLiteral("8:00"));
    set(w, 12, "CO", "0");  // no minutes: the save goes on
    EXPECT_TRUE(w->ValPontZi());
    EXPECT_EQ(cell(kMarcaPopescu, 12), QStringLiteral("CO"));
}

TEST_F(ExtWindowTest, InitialisationFillsTheNormCodesAndEmptiesTheRest) {
    // Turns the 1st, a Wednesday in the calendar, into a public holiday, so that the month holds
    // all three kinds of day: OB for the holiday, 8 hours for a working day and -- for a weekend.
    exec(QStringLiteral("UPDATE pCaLun SET TipZ=0, ZiLbP=1 WHERE Ziua=1"));
    Single* w = open();
    w->ModPontZi();
    answers = {6};
    w->IniPontZil();
    EXPECT_EQ(boxes(w, 1), QStringLiteral("OB|"));
    EXPECT_EQ(boxes(w, 2), QStringLiteral("8|00"));
    EXPECT_EQ(boxes(w, 4), QStringLiteral("--|"));
    // May 2024 has 23 weekdays. Without the 1st, 22 remain, and 22 times 8 is 176.
    EXPECT_EQ(total(w), QStringLiteral("176:0"));  // 22 working days of 8 hours
    // Emptying asks first. No leaves the boxes filled and tells that it was given up; the Yes
    // further down empties the codes as well as the hours.
    answers = {7};
    w->GolPontZi();
    EXPECT_EQ(boxes(w, 2), QStringLiteral("8|00"));
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la golirea pontajului pentru marca : 1 ...")));
    answers = {6};
    w->GolPontZi();
    EXPECT_EQ(boxes(w, 1) + boxes(w, 2), QStringLiteral("||"));
}

TEST_F(ExtWindowTest, NextMonthSaveRunsNoCentralisation) {
    // The action for the next month is offered only when that month has a calendar, so June must
    // exist before the window opens.
    calendar(2024, 6);
    Single* w = open();
    ASSERT_TRUE(visible(w, "actLunaUrm"));
    w->Actions()->Item(QStringLiteral("actLunaUrm"))->Execute();
    ASSERT_TRUE(w->NextMonthShown());
    EXPECT_EQ(w->Actions()->Item(QStringLiteral("actLunaUrm"))->Caption(), QStringLiteral("Luna crt."));
    countUpdates(QStringLiteral("pCorvalt"));
    w->ModPontZi();
    set(w, 3, "7", "");
    ASSERT_TRUE(w->ValPontZi()) << dump();
    // Worked hours are centralised for the working month. A June cell saved while May is the
    // working month must leave pCorvalt untouched, although the cell itself is stored in June's
    // row.
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT p3 FROM pPontZi WHERE Anul=2024 AND Luna=6 AND Marca=1")).toText(),
              QStringLiteral("7:00"));
}

TEST_F(ExtWindowTest, RenuntDropsTheChangesAndTheFollowUpQueue) {
    dailyRow(kMarcaPopescu, {{2, "8:00"}});
    Single* w = open();
    w->ModPontZi();
    // An entry for the 2nd is put in the queue by hand, to match the code typed there. If giving
    // up left it in place, a later save would run it for a code that was never stored.
    w->FollowUpQueue().Append({1, 2024, 5, 2, kMarcaPopescu, QStringLiteral("V"), QStringLiteral("BA")});
    set(w, 2, "BA", "");
    w->RenPontZi();
    EXPECT_EQ(boxes(w, 2), QStringLiteral("8|00"));
    EXPECT_TRUE(w->FollowUpQueue().IsEmpty());
}

// ---- permits ----

TEST_F(ExtWindowTest, DeletingAPermitGivesItsTimeBack) {
    // The permit's length is added to its day, with 23:59 as the limit. 6:00 plus 2:45 gives
    // 08:45, 20:58 plus 3:00 gives 23:58 and passes, and 21:00 plus 3:00 would be 24:00 and is
    // refused with both the permit and the cell unchanged.
    struct Case {
        const char* day;  // the cell of the 14th
        const char* in;
        const char* out;
        const char* after;  // the cell afterwards; empty when refused
    } cases[] = {
        {"6:00", "2024-05-14 22:30:00", "2024-05-15 01:15:00", "08:45"},
        {"21:00", "2024-05-14 08:00:00", "2024-05-14 11:00:00", ""},
        {"20:58", "2024-05-14 08:00:00", "2024-05-14 11:00:00", "23:58"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        exec(QStringLiteral("DELETE FROM pExcPon"));
        exec(QStringLiteral("DELETE FROM pPontZi"));
        dailyRow(kMarcaPopescu, {{14, QLatin1String(c.day)}});
        permit(kMarcaPopescu, c.in, c.out);
        Single* w = open();
        w->ShowExcep();
        ASSERT_TRUE(visible(w, "actDelExc"));
        // The permit counts for the day it begins: one from 22:30 on the 14th to 01:15 on the 15th
        // gives its whole time back to the 14th.
        EXPECT_EQ(w->GetZiPermis(), 14);
        host.boxes.clear();
        // The deletion asks for confirmation twice, so two Yes answers are needed before anything
        // is changed.
        answers = {6, 6};
        w->DelExc();
        if (*c.after) {
            EXPECT_EQ(cell(kMarcaPopescu, 14), QLatin1String(c.after));
            EXPECT_EQ(count(QStringLiteral("pExcPon")), 0);
            // The cell has two digits on each side of its colon, so the first two characters and
            // those from index 3 are what the two boxes must show.
            EXPECT_EQ(boxes(w, 14), QLatin1String(c.after).left(2) + QLatin1Char('|') + QLatin1String(c.after).mid(3));
            EXPECT_FALSE(visible(w, "actDelExc"));
        } else {
            EXPECT_TRUE(boxed(QStringLiteral("Se depasesc 23 de ore 59 minute de lucru ...")));
            EXPECT_EQ(cell(kMarcaPopescu, 14), QLatin1String(c.day));
            EXPECT_EQ(count(QStringLiteral("pExcPon")), 1);
        }
    }
}

TEST_F(ExtWindowTest, DeletingFromADayWithACodeAsksAndLeavesTheDay) {
    dailyRow(kMarcaPopescu, {{14, "CO"}});
    permit(kMarcaPopescu, "2024-05-14 10:00:00", "2024-05-14 11:00:00");
    Single* w = open();
    w->ShowExcep();
    // Hours cannot be added to CO, so a third question follows the two confirmations. No keeps the
    // permit; Yes deletes it and still leaves CO in the cell.
    answers = {6, 6, 7};  // both confirmations, then No to the replacement
    w->DelExc();
    EXPECT_TRUE(boxed(QStringLiteral("Data ce trebuie afectata nu contine valori numerice ...")));
    EXPECT_EQ(count(QStringLiteral("pExcPon")), 1);
    answers = {6, 6, 6};  // Yes: the permit goes, the day stays
    w->DelExc();
    EXPECT_EQ(count(QStringLiteral("pExcPon")), 0);
    EXPECT_EQ(cell(kMarcaPopescu, 14), QStringLiteral("CO"));
    // Declining a confirmation changes nothing.
    permit(kMarcaPopescu, "2024-05-14 10:00:00", "2024-05-14 11:00:00");
    // The permit was inserted behind the window's back, so a new window is opened to read it. The
    // old w is gone after this call, hence the use of single below.
    open()->ShowExcep();
    answers = {6, 7};
    single->DelExc();
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la stergerea permisului ...")));
    EXPECT_EQ(count(QStringLiteral("pExcPon")), 1);
}

// All three rows are filed under May, so the single window must divide them by their dates, with
// 06:00 on the 1st as the border between the months. The browser shows all of them for the next
// month as well.
TEST_F(ExtWindowTest, NextMonthShowsOnlyItsPermitsInTheSingleWindowAndAllInTheBrowser) {
    calendar(2024, 6);
    permit(kMarcaPopescu, "2024-05-14 10:00:00", "2024-05-14 11:00:00");
    permit(kMarcaPopescu, "2024-06-03 10:00:00", "2024-06-03 11:00:00");
    permit(kMarcaPopescu, "2024-06-01 05:00:00", "2024-06-01 05:30:00");  // the last day of May
    Single* w = open();
    // Walks the window's own recordset from its first row and leaves it at the end; each permit is
    // given by its exit date and time.
    auto rows = [](const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(QStringLiteral("D_In"))->Value().toText() + QLatin1Char(' ') +
                       rs->Fields()->Item(QStringLiteral("T_In"))->Value().toText();
        return out.join(QLatin1Char(','));
    };
    // A return by 06:00 on the next 1st is still the shown month's.
    EXPECT_EQ(rows(w->rcsExcPon()), QStringLiteral("14/05/2024 10:00,01/06/2024 05:00"));
    w->ToggleMonth();
    EXPECT_EQ(rows(w->rcsExcPon()), QStringLiteral("03/06/2024 10:00"));
    Browser* b = openBrowser();
    b->ToggleMonth();
    // Two commas join three entries, so no permit was left out. Only their number is compared, not
    // their order.
    EXPECT_EQ(rows(b->rcsExcPon()).count(QLatin1Char(',')), 2);
}

// Adds the permit window to the timesheet fixture. A permit saved there changes the day cell, the
// boxes and the permit list of the timesheet window it was opened from.
class ExcepTest : public ExtWindowTest {
protected:
    // The permit window works on w, so w must stay open for as long as the returned window is
    // used. A failed Init is recorded, but does not stop the test.
    std::unique_ptr<time252::frmC_Excep> permitWindow(Single* w) {
        auto p = std::make_unique<time252::frmC_Excep>();
        EXPECT_TRUE(p->Init(w, kYear, kMonth, 1));
        return p;
    }
    // Here in is the time of leaving and out the time of coming back, as in DT_In and DT_Sf of the
    // permit row. The reason PN is filled in as well, so a test about a missing reason must clear
    // it afterwards.
    static void times(time252::frmC_Excep* p, const char* day, const char* in, const char* backDay, const char* out) {
        p->ExitDate()->setCDateYMD(QLatin1String(day));
        p->ExitTime()->setCTimeHMS(QLatin1String(in));
        p->ReturnDate()->setCDateYMD(QLatin1String(backDay));
        p->ReturnTime()->setCTimeHMS(QLatin1String(out));
        p->Reason()->setID(Value(QStringLiteral("PN")));
    }
};

TEST_F(ExcepTest, NewPermitLowersItsDayInTheCellTheBoxesAndTheList) {
    dailyRow(kMarcaPopescu, {{14, "7:30"}});
    Single* w = open();
    auto p = permitWindow(w);
    EXPECT_FALSE(p->TipOp()->isChecked());  // what is shown is what is stored
    EXPECT_TRUE(p->Verif()->isChecked());
    EXPECT_FALSE(p->TipOp()->isEnabled());
    times(p.get(), "2024-05-14", "10:00", "2024-05-14", "11:45");
    // The apostrophe checks that the text survives being written to the database; unescaped in a
    // statement it would end the string early.
    p->Explanation()->setText(QStringLiteral("la doctor, cu d'Artagnan"));
    ASSERT_TRUE(p->ValExcep());
    // 7:30 is 450 minutes and the permit takes 105, which leaves 345, stored as 05:45 with two
    // digits for the hours.
    EXPECT_EQ(cell(kMarcaPopescu, 14), QStringLiteral("05:45"));
    EXPECT_EQ(boxes(w, 14), QStringLiteral("05|45"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Expl FROM pExcPon")).toText(), QStringLiteral("la doctor, cu d'Artagnan"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TipOp FROM pExcPon")).toInt32(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ver FROM pExcPon")).toInt32(), 1);
    const auto& list = w->rcsExcPon();
    // The new permit is looked for at the end of the list the window already holds. Its Id_Perm
    // must be the stored one, because a later deletion has to find the row.
    list->MoveLast();
    EXPECT_EQ(list->Fields()->Item(QStringLiteral("Id_Perm"))->Value().toInt32(),
              scalar(QStringLiteral("SELECT Id_Perm FROM pExcPon")).toInt32());
    EXPECT_EQ(list->Fields()->Item(QStringLiteral("D_In"))->Value().toText(), QStringLiteral("14/05/2024"));
}

// A permit may not take more than the day holds: 1:45 does not fit into 1:00. A day with CO has no
// hours to take from at all, so it is refused with a different message.
TEST_F(ExcepTest, RefusedPermitsStoreNothing) {
    dailyRow(kMarcaPopescu, {{14, "1:00"}, {15, "CO"}});
    Single* w = open();
    struct Case {
        const char* day;
        const char* message;
    } cases[] = {{"2024-05-14", "Durata permisului > timpul lucrat ..."},
                 {"2024-05-15", "Nu exista valori orare in ziua 15 ..."}};
    for (const auto& c : cases) {
        auto p = permitWindow(w);
        times(p.get(), c.day, "10:00", c.day, "11:45");
        host.boxes.clear();
        EXPECT_FALSE(p->ValExcep());
        EXPECT_TRUE(boxed(QLatin1String(c.message))) << c.message;
    }
    auto p = permitWindow(w);
    times(p.get(), "2024-05-14", "10:00", "2024-05-14", "10:00");
    // The reason is cleared too, and the message about the equal times must still appear.
    p->Reason()->setID(Value::null());
    EXPECT_FALSE(p->ValExcep());
    EXPECT_TRUE(boxed(QStringLiteral("Ora iesirii egala cu ora revenirii ...")));
    // Checked after all three attempts, so none of them may have left a permit behind or lowered
    // the cell.
    EXPECT_EQ(count(QStringLiteral("pExcPon")), 0);
    EXPECT_EQ(cell(kMarcaPopescu, 14), QStringLiteral("1:00"));
}

// ---- the browser ----

TEST_F(ExtWindowTest, BrowserListsTheMonthsEmployeesAndTheirRows) {
    // The browser takes its current employee from the list, so Marca must agree with the current
    // row right after opening. CMarca is the same number as text, padded to five characters.
    Browser* b = openBrowser();
    EXPECT_EQ(b->windowTitle(), QStringLiteral(" Pontaj detaliat ext. - SC Test SRL"));
    EXPECT_EQ(b->Marca(), b->rcsAngajati()->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
    EXPECT_EQ(b->rcsAngajati()->Fields()->Item(QStringLiteral("CMarca"))->Value().toText().size(), 5);
    EXPECT_TRUE(visible(b, "actBolnavi"));
    EXPECT_TRUE(visible(b, "actModPontZi"));
    EXPECT_TRUE(enabled(b, "actModPontZi"));
    EXPECT_FALSE(visible(b, "actLunaUrm"));  // no calendar for June
}

TEST_F(ExtWindowTest, EmployeeWithoutARowHidesInIesAndModific) {
    // He left in April, before the month shown, but stays in the payroll list. The browser must
    // therefore show him without a timesheet row: both check boxes off, and neither the entry/exit
    // viewer nor Modific offered.
    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-04-15' WHERE Marca=%1").arg(kMarcaIonescu));
    Browser* b = openBrowser();
    auto& list = b->rcsAngajati();
    // Stops on the row of the wanted employee. If he were missing, the loop would end at Eof,
    // which the assertion catches before the current row is used.
    for (list->MoveFirst(); !list->Eof(); list->MoveNext())
        if (list->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32() == kMarcaIonescu) break;
    ASSERT_FALSE(list->Eof());
    // The handler of the row change is called directly, and the assertion after it makes sure that
    // the browser really shows him before the actions are examined.
    b->rcsAngajati_Move();
    ASSERT_EQ(b->Marca(), kMarcaIonescu);
    EXPECT_FALSE(b->findChild<QCheckBox*>(QStringLiteral("ck_Activ"))->isChecked());
    EXPECT_FALSE(b->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"))->isChecked());
    EXPECT_FALSE(visible(b, "actInOut"));
    EXPECT_FALSE(visible(b, "actModPontZi"));
}

TEST_F(ExtWindowTest, DecemberLeadsToJanuary) {
    calendar(2025, 1);
    Browser* b = openBrowser(2024, 12);
    ASSERT_TRUE(visible(b, "actLunaUrm"));
    // The browser names the month it leads to by number, where the single window says "Luna crt."
    // once it has switched. From December the number is 1 and the year must advance too; from
    // January the action leads back to 12.
    EXPECT_EQ(b->Actions()->Item(QStringLiteral("actLunaUrm"))->Caption(), QStringLiteral("Luna 1"));
    b->Actions()->Item(QStringLiteral("actLunaUrm"))->Execute();
    EXPECT_EQ(b->ShownYear(), 2025);
    EXPECT_EQ(b->ShownMonth(), 1);
    EXPECT_EQ(b->Actions()->Item(QStringLiteral("actLunaUrm"))->Caption(), QStringLiteral("Luna 12"));
}

TEST_F(ExtWindowTest, EmptyListTellsWhy) {
    struct Case {
        bool restricted;
        const char* text;
    } cases[] = {{true, "Nu exista angajati (sau nu aveti acces la acestia) ..."}, {false, "Nu exista angajati ..."}};
    // In the first case the payroll rows of May still exist and only the user's access rows are
    // gone, so the text has to mention access. The second case lifts the restriction and deletes
    // the payroll rows themselves.
    exec(QStringLiteral("DELETE FROM pLMAcces"));
    for (const auto& c : cases) {
        GCf_AccLimLM = c.restricted ? 1 : 0;
        AccesLM = !c.restricted;
        if (!c.restricted) exec(QStringLiteral("DELETE FROM pCorvalt WHERE Anul=2024 AND Luna=5"));
        host.boxes.clear();
        // A plain browser is enough, since Init must fail before anything could be edited. It is
        // local, so it is gone before the next case.
        time252::frmC_PonDetXR b;
        EXPECT_FALSE(b.Init(nullptr, kYear, kMonth));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.text));
    }
}

TEST_F(ExtWindowTest, RestrictedUserSeesHisWorkPlacesAndTheFollowUpUserAll) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    const int all = count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=5"));
    Browser* b = openBrowser();
    // The work place is read from the database for each listed employee, so the test does not rely
    // on the browser's own filter. A set of just {1} proves that no other place slipped in.
    QSet<int> places;
    auto& list = b->rcsAngajati();
    int n = 0;
    for (list->MoveFirst(); !list->Eof(); list->MoveNext(), ++n)
        places << scalar(QStringLiteral("SELECT Cod_LocM FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=%1")
                             .arg(list->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32()))
                      .toInt32();
    EXPECT_EQ(places, QSet<int>{1});
    EXPECT_LT(n, all);
    // Modific is visible to nobody's surprise but disabled: the restricted user may look at his
    // work places, not change them, even though canWrite grants the right.
    EXPECT_FALSE(enabled(b, "actModPontZi"));
    EXPECT_FALSE(visible(b, "actBolnavi"));

    // Marking his own work place turns the same restricted user into a follow-up user at the next
    // opening: he then sees every employee and may use Modific. The first browser is destroyed by
    // that opening, so b and list must not be used after it.
    exec(QStringLiteral("UPDATE pLocMunca SET CodPontRestrictie=1 WHERE Anul=2024 AND Luna=5 AND Cod_LocM=1"));
    Browser* f = openBrowser();
    EXPECT_EQ(time252::RestrictiePontajUser, QStringLiteral("001"));
    int m = 0;
    for (f->rcsAngajati()->MoveFirst(); !f->rcsAngajati()->Eof(); f->rcsAngajati()->MoveNext()) ++m;
    EXPECT_EQ(m, all);
    EXPECT_TRUE(enabled(f, "actModPontZi"));
    EXPECT_TRUE(visible(f, "actBolnavi"));
    // He cannot type in an hours box.
    EXPECT_EQ(f->FilterHoursKey(3, int16_t('8')), 0);
}

// On the 1st of June he still edits May. From the 2nd he is taken to June, and when June has no
// calendar he is refused and stays out of editing.
TEST_F(ExtWindowTest, FollowUpUsersMonthComesFromTheServerDate) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    exec(QStringLiteral("UPDATE pLocMunca SET CodPontRestrictie=1 WHERE Anul=2024 AND Luna=5 AND Cod_LocM=1"));
    struct Case {
        int day;  // of June 2024
        bool juneCalendar;
        int mode;
        bool next;
        bool refused;
    } cases[] = {{1, false, 2, false, false}, {2, false, 0, false, true}, {2, true, 2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // The calendar stays for the cases that follow, so the row that needs June must come after
        // the one that needs it missing.
        if (c.juneCalendar) calendar(2024, 6);
        // The server's clock is fixed for this pass of the loop and released at its end. It has to
        // be in place before Modific is called, because the month is chosen from the server's
        // date.
        stravon::testing::FixedServerNow now(corvalt::Date::fromYmdHms(2024, 6, c.day, 9, 0, 0));
        Browser* b = openBrowser();
        // Cleared after opening, so that the refusal looked for below can only come from Modific.
        host.boxes.clear();
        b->ModPontZi();
        EXPECT_EQ(b->ModEdit(), c.mode);
        EXPECT_EQ(b->NextMonthShown(), c.next);
        EXPECT_EQ(boxed(QStringLiteral("Nu aveti acces la modificarea pontajului.")), c.refused);
        if (c.mode == 2) {
            EXPECT_FALSE(b->MinutesBox(3)->isEnabled());
        }
    }
}

TEST_F(ExtWindowTest, ClosingWhileEditingSavesOrStaysOpen) {
    Browser* b = openBrowser();
    b->show();
    b->ModPontZi();
    ASSERT_EQ(b->ModEdit(), 2);
    // The queued entry makes the order visible: its row in pEvidentaBolnavi must be missing after
    // the refused save and present after the good one.
    b->FollowUpQueue().Append({1, 2024, 5, 3, b->Marca(), QStringLiteral("V"), QStringLiteral("BA")});
    set(b, 3, "CO", "5");  // refused by the checks
    answers = {6};
    // Yes asks for a save. Since the checks refuse it, close returns false and the browser stays
    // in editing with the typed text unchanged.
    EXPECT_FALSE(b->close());
    EXPECT_EQ(b->ModEdit(), 2);
    EXPECT_EQ(boxes(b, 3), QStringLiteral("CO|5"));
    EXPECT_EQ(count(QStringLiteral("pEvidentaBolnavi")), 0);  // nothing runs before the checks pass
    set(b, 3, "CO", "");
    answers = {6};
    EXPECT_TRUE(b->close());
    // The employee is read from b after it has closed, so closing must not delete the browser; the
    // fixture owns it.
    EXPECT_EQ(cell(b->Marca(), 3), QStringLiteral("CO"));
    EXPECT_EQ(count(QStringLiteral("pEvidentaBolnavi")), 1);
}

// A filter returns the key to let it through or 0 to drop it. The minutes filter looks at the
// hours box of the same day: beside CO it accepts x, beside 7 it accepts digits but not x. The
// hours box takes a dash, needed for the code --, and drops the colon, which separates hours and
// minutes in a stored cell.
TEST_F(ExtWindowTest, BrowsersMinutesBoxTakesAnyKeyBesideACode) {
    Browser* b = openBrowser();
    set(b, 3, "CO", "");
    EXPECT_EQ(b->FilterMinutesKey(3, int16_t('x')), int16_t('x'));
    set(b, 3, "7", "");
    EXPECT_EQ(b->FilterMinutesKey(3, int16_t('x')), 0);
    EXPECT_EQ(b->FilterMinutesKey(3, int16_t('5')), int16_t('5'));
    EXPECT_EQ(b->FilterHoursKey(3, int16_t(':')), 0);
    EXPECT_EQ(b->FilterHoursKey(3, int16_t('-')), int16_t('-'));
}

TEST_F(ExtWindowTest, HeaderDoubleClickSortsUpThenDown) {
    Browser* b = openBrowser();
    auto* grid = b->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Ang"));
    int16_t column = -1;
    // The column is searched by its field, so the test does not depend on where it stands in the
    // grid.
    for (int16_t i = 0; i < grid->Columns()->Count(); ++i)
        if (grid->Columns()->Item(i)->DataField() == QLatin1String("CMarca")) column = i;
    ASSERT_GE(column, 0);
    auto numbers = [grid] {
        QStringList out;
        // The recordset is asked from the grid on every call, so each list is read from the source
        // the grid has after the last sort.
        const auto rs = grid->DBDataSource();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(QStringLiteral("CMarca"))->Value().toText();
        return out;
    };
    lattora::SortGridByColumn(grid, column);
    const QStringList up = numbers();
    // With fewer than two rows, the ascending and the reversed list would be equal and the test
    // would prove nothing. The numbers are padded to five digits, so their order as text is also
    // their numeric order.
    ASSERT_GE(up.size(), 2);
    EXPECT_EQ(up.front(), QStringLiteral("00001"));
    lattora::SortGridByColumn(grid, column);
    QStringList down = up;
    std::reverse(down.begin(), down.end());
    EXPECT_EQ(numbers(), down);
    lattora::SortGridByColumn(grid, column);
    EXPECT_EQ(numbers(), up);
    // The captions and widths stay with the sorted list.
    EXPECT_EQ(grid->DBDataSource()->Fields()->Item(QStringLiteral("Nume_Pren"))->Caption(), QStringLiteral("Nume si prenume"));
}

// Starts the application around the fixture, so that the browser is opened through its registered
// action and not built by the test. That window belongs to the application, not to the fixture's
// browser member.
class ExtOpenerTest : public ExtWindowTest {
protected:
    void SetUp() override {
        ExtWindowTest::SetUp();
        RegisterTimeWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idPontZil"), 6);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        // The edition, the daily mode and the access limits are set again after Main, so that the
        // action runs with these values whatever the start of the application put there.
        GCf_ModCReal = Value(int32_t(252));
        GCf_CuPontZi = 2;
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
    }
    void TearDown() override {
        // The window is deleted first, while the session it runs in still exists. The fixture's
        // own host is installed again after the session ends, since the base class tears down with
        // it.
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_PonDetXR"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        ExtWindowTest::TearDown();
    }
    // Returns the window registered after the action has run, or null when the action opened none.
    static wfForm* run() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontZil"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        return modApp::WindowInstance(QStringLiteral("frmC_PonDetXR"));
    }
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

TEST_F(ExtOpenerTest, IdPontZilOpensTheBrowserInEdition252DailyMode2) {
    // A QPointer becomes null when its window is destroyed, so comparing it with the second run
    // proves that the same window is still alive and was reused.
    QPointer<wfForm> w = run();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->aId(), QStringLiteral("idPontZil"));
    EXPECT_EQ(run(), w.data());  // the open browser is initialised again and shown
    delete w.data();
    QApplication::processEvents();
    // A false Init shows nothing.
    exec(QStringLiteral("DELETE FROM pCorvalt WHERE Anul=2024 AND Luna=5"));
    // The payroll of May is empty now, so Init fails and no window may stay registered.
    EXPECT_EQ(run(), nullptr);
}

TEST_F(ExtWindowTest, ArchivedMonthWritesItsOwnTableAndTakesNoPermits) {
    enterArchive();
    calendar(kArchivedYear, kArchivedMonth, QStringLiteral("pArhCaLun"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=8"));
    dailyRow(kMarcaPopescu, {{2, "8:00"}}, QStringLiteral("pArhPontZi"), kArchivedYear, kArchivedMonth);
    // The current table gets a row with the same key but other hours. Reading the wrong table
    // would show 5|00, and writing to it would replace the 5:00 checked at the end.
    dailyRow(kMarcaPopescu, {{2, "5:00"}}, QStringLiteral("pPontZi"), kArchivedYear, kArchivedMonth);
    Single* w = open();
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().startsWith(QStringLiteral("(A) ")));
    EXPECT_EQ(boxes(w, 2), QStringLiteral("8|00"));
    w->ModPontZi();
    set(w, 2, "6", "15");
    ASSERT_TRUE(w->ValPontZi()) << dump();
    auto cellOf = [](const char* table) {
        return scalar(QStringLiteral("SELECT p2 FROM %1 WHERE Anul=2024 AND Luna=4 AND Marca=1").arg(QLatin1String(table))).toText();
    };
    EXPECT_EQ(cellOf("pArhPontZi"), QStringLiteral("6:15"));
    EXPECT_EQ(cellOf("pPontZi"), QStringLiteral("5:00"));
    w->ShowExcep();
    // Both permit actions stay disabled, so an archived month can have its day cells corrected but
    // no permit added or deleted.
    EXPECT_FALSE(enabled(w, "actAddExc"));
    EXPECT_FALSE(enabled(w, "actDelExc"));
    leaveArchive();
}

TEST_F(ExtWindowTest, BrowserRowSurvivesAMoveToAnotherEmployeeAndBack) {
    Browser* b = openBrowser();
    const int32_t first = b->Marca();
    b->ModPontZi();
    set(b, 2, "7", "30");
    b->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"))->setChecked(true);
    ASSERT_TRUE(b->ValPontZi()) << dump();
    const QString shown = boxes(b, 2) + total(b);
    // Moving in the list is enough to load the other employee, with no call to the handler. The
    // assertions on Marca make sure that the window really went away and came back, so the boxes
    // compared below were filled again.
    b->rcsAngajati()->MoveNext();
    ASSERT_NE(b->Marca(), first);
    b->rcsAngajati()->MovePrevious();
    ASSERT_EQ(b->Marca(), first);
    EXPECT_EQ(boxes(b, 2) + total(b), shown);
    EXPECT_EQ(shown, QStringLiteral("7|307:30"));
    EXPECT_TRUE(b->findChild<QCheckBox*>(QStringLiteral("ck_Lkd"))->isChecked());
}

// Init must return false and name the employee from the opener's boxes: number, name and initial.
TEST_F(ExtWindowTest, EmployeeOutsideThePayrollIsNotOpened) {
    opener = std::make_unique<Opener>(kMarcaLeft);
    time252::frmC_PonDetX w;
    EXPECT_FALSE(w.Init(opener.get(), GCf_A_s, GCf_L_s));
    EXPECT_TRUE(boxed(QStringLiteral("Marca 4 - Popescu Ion I nu este in salarizare ...")));
}


// Popescu's timesheet opened while another clerk's closing holds May (the other program
// is this one again, time/tests/closing_holder.h). Its load-time marks were written
// anyway and refused: with his day row (its days still blank) it opened telling
// "Eroare la stabilirea zilelor libere ...4200 - ..."; without one it opened nothing,
// "Eroare la inserarea in pPontZi ... 4200 - ..." then "Eroare la initializarea ...
// 3021". Now with his row it opens telling nothing, Modific offered (its save is the
// one the door refuses); without one it opens, makes no row, offers no Modific (no row
// to change) and tells the closing once, in the door's words. Opened again once the
// closing let go, his row is there.
TEST_F(ExtWindowTest, OpenedWhileAnotherClerksClosingHoldsTheMonth) {
    // The expected text stops before the time at which the closing began, since that differs on
    // every run; told is therefore compared by its start.
    const QString closing = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia ") +
                            QSysInfo::machineHostName() + QStringLiteral(", utilizatorul maria, din ");
    struct Case {
        const char* name;
        bool row;       // his day row of May made before the closing
        bool told;      // the closing told on opening
        bool modifies;  // Modific offered
    };
    const Case cases[] = {
        {"with his day row", true, false, true},
        {"without a day row", false, true, false},
    };
    // The same text serves to delete, after "DELETE FROM ", and to count, so both concern exactly
    // this employee's May row.
    const QString rows = QStringLiteral("pPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(kMarcaPopescu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM ") + rows);
        if (c.row) exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, %1)").arg(kMarcaPopescu));
        QProcess other;
        QByteArray out;
        // The other program must already hold the month when the window opens, otherwise the case
        // would test an ordinary opening.
        ASSERT_TRUE(closingholder::Start(other, out)) << out.toStdString();
        host.boxes.clear();
        opener = std::make_unique<Opener>(kMarcaPopescu);
        single = std::make_unique<Single>();
        // Init is called here and not through open, because its result is judged only after the
        // other program has let go.
        const bool opened = single->Init(opener.get(), GCf_A_s, GCf_L_s);
        QStringList told;
        for (const auto& b : host.boxes) told << b.text;
        // Counted while the month is still held, so a row made later by the second opening cannot
        // hide one made during the closing.
        const int made = count(rows);
        const bool modifies = opened && visible(single.get(), "actModPontZi");
        // The results are copied out first; then the window is destroyed and the other program
        // released before the assertions, so a failing one cannot leave the month held.
        single.reset();
        closingholder::LetGo(other);
        // A fatal failure inside a helper returns only from that helper, so it has to be asked for
        // here to end the test.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(opened) << told.join(QStringLiteral(" // ")).toStdString();
        EXPECT_EQ(made, c.row ? 1 : 0) << "a row made during the closing";
        EXPECT_EQ(modifies, c.modifies);
        if (c.told) {
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" // ")).toStdString();
            EXPECT_TRUE(told[0].startsWith(closing)) << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral(" // ")).toStdString();
        }
        Single* again = open(kMarcaPopescu);
        // Holds for both cases: the missing row is made now, and the one that was already there is
        // not doubled.
        EXPECT_EQ(count(rows), 1) << "his row made once the closing let go";
        EXPECT_TRUE(visible(again, "actModPontZi"));
        single.reset();
    }
}

}  // namespace

}  // namespace corvalt::time
