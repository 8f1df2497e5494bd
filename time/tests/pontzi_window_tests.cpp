// The daily timesheet window of daily mode 1 offscreen over the fixture: the
// calendar layout, the day keys and the floating list, the totals, the range fill,
// the save and the initialisations' confirmations.
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "time/daily/frmC_PontZi.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using timedaily::frmC_PontZi;
using namespace corvalt::fixture;

namespace {

// Grants the write right that the editing and initialising methods ask for. The plain class is
// used only where the refusal itself is tested.
class Writable : public frmC_PontZi {
protected:
    bool canWrite() const override { return true; }
};

class PontZiWindowTest : public timetest::TimeTest {
protected:
    // The session globals must be set before a window is opened, because the window reads them
    // while it loads. Both access limits start at 0, so the grid shows all three employees.
    void SetUp() override {
        TimeTest::SetUp();
        GCf_CuPontZi = 1;
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
    }
    void TearDown() override {
        // The window goes first, while the session and connection prepared by the base class still
        // exist. Deleting a null pointer does nothing, so a test that opened no window is fine,
        // and the events still queued are handled before the base class cleans up.
        delete window.data();
        QApplication::processEvents();
        GCf_CuPontZi = 0;
        TimeTest::TearDown();
    }
    // Closes any earlier window first, so a test can call it again to load the data under changed
    // settings. Init is checked with EXPECT because gtest's ASSERT macros need a function that
    // returns void.
    frmC_PontZi* open() {
        delete window.data();
        window = new Writable();
        EXPECT_TRUE(window->Init());
        window->show();
        QApplication::processEvents();
        return window;
    }
    fernholt::DBTextBox* day(int d) const {
        // The day boxes are numbered from 0, so day 1 is element 0.
        return window->findChild<fernholt::DBTextBox*>(WindowControls::ElementName(QStringLiteral("DBtx_Z"), d - 1));
    }
    fernholt::DBTextBox* box(const QString& name) const { return window->findChild<fernholt::DBTextBox*>(name); }
    // The bound box is a container. Simulated keys have to go to the line editor inside it to pass
    // through the key filter.
    QLineEdit* editor(QWidget* b) const { return b->findChild<QLineEdit*>(QStringLiteral("txtValueS")); }
    // Gives each of the three employees an empty row, so the grid has something to show and a test
    // fills only the cells it needs.
    void rows() {
        for (int m : {kMarcaPopescu, kMarcaIonescu, kMarcaVip}) dailyRow(m, {});
    }
    QString texts() const { return boxes.texts.join(QLatin1Char('/')); }

    // Clears itself when the window is destroyed, so no dangling pointer is left between two calls
    // of open.
    QPointer<frmC_PontZi> window;
    // Collects the texts of the program's own questions and answers them in order from its list;
    // messages that go through the host are found in host.boxes instead.
    codes::testing::ProgramBoxes boxes;
};

TEST_F(PontZiWindowTest, TheDaysAreLaidOutByWeekday) {
    // The month is set before open, since the layout is built from it. With the 1st on a Sunday,
    // six places stay free before it and day d takes place d + 5: the row is 1 + place / 7 and the
    // column place % 7, Monday being 0. Day 29 has place 34, giving row 5, column 6; day 30 has
    // place 35 and needs a sixth row.
    GCf_L_s = 9;  // September 2024: the 1st a Sunday, 30 days
    open();
    struct Case {
        int day, row, column;
    } cases[] = {{1, 1, 6}, {2, 2, 0}, {8, 2, 6}, {29, 5, 6}, {30, 6, 0}};
    for (const Case& c : cases) {
        int row = -1, column = -1, rs = 0, cs = 0;
        window->DaysLayout()->getItemPosition(window->DaysLayout()->indexOf(day(c.day)), &row, &column, &rs, &cs);
        EXPECT_EQ(row, c.row) << c.day;
        EXPECT_EQ(column, c.column) << c.day;
    }
    EXPECT_TRUE(day(30)->isVisible());
    EXPECT_FALSE(day(31)->isVisible());
    // Nothing in the grid: the boxes show a blank.
    EXPECT_EQ(window->ModEdit(), -1);
    EXPECT_EQ(day(1)->Text(), QStringLiteral(" "));
    GCf_L_s = kMonth;
}

TEST_F(PontZiWindowTest, DayKeysRefuseNineAndTakeCodes) {
    rows();
    open();
    window->ModPontZi();
    // The test stops here if editing has not begun, because keys sent to a box that is not being
    // edited would prove nothing.
    ASSERT_EQ(window->ModEdit(), 2);
    QLineEdit* e = editor(day(3));
    e->clear();
    // Single keys are refused, not the whole entry: the 9 is dropped and "co" stays. In the same
    // way the capital A of "A1" is lost and the 1 kept, while the small letters pass.
    QTest::keyClicks(e, QStringLiteral("9co"));
    EXPECT_EQ(e->text(), QStringLiteral("co"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("8x"));
    EXPECT_EQ(e->text(), QStringLiteral("8x"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("A1"));
    EXPECT_EQ(e->text(), QStringLiteral("1"));
}

TEST_F(PontZiWindowTest, TheBlankItemWritesOneBlank) {
    rows();
    dailyRow(99, {});
    exec(QStringLiteral("UPDATE pPontZi SET p2='8' WHERE Marca=1"));
    open();
    window->ModPontZi();
    // Focus on a day hides its box and puts the floating list in its place, already set to the
    // code the cell holds. The focus change is delivered through the event loop, hence the
    // processing after it.
    day(2)->setFocus();
    QApplication::processEvents();
    auto* combo = window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Pon"));
    ASSERT_TRUE(combo->isVisible());
    EXPECT_FALSE(day(2)->isVisible());
    EXPECT_EQ(combo->ID().toText(), QStringLiteral("8"));
    // The item with the ID "0" is the blank one. Its ID must not reach the cell: the box shows one
    // blank, and the same single blank is stored.
    combo->setID(corvalt::Value(QStringLiteral("0")));
    day(5)->setFocus();  // leaves the list, which moves over day 5
    QApplication::processEvents();
    EXPECT_TRUE(day(2)->isVisible());
    EXPECT_EQ(day(2)->Text(), QStringLiteral(" "));
    ASSERT_TRUE(window->ValidPontZi());
    // The stored value is compared untrimmed, so an empty string or a "0" in the table would fail
    // here.
    EXPECT_EQ(cell(kMarcaPopescu, 2), QStringLiteral(" "));
}

// A cell counts as hours when its text lies between "0" and "8" in text order. "10" qualifies
// because "1" sorts before "8", while "9", the blank and codes starting with a letter fall
// outside. Rounding is applied after each addition: 0 + 0.5 gives 0 and the next 0.5 gives 0
// again, where rounding the final sum would give 1. Codes match only in capitals, so "co" is not
// counted.
TEST_F(PontZiWindowTest, TotalsCountHoursByTextRangeAndCodesExactly) {
    struct Case {
        QStringList cells;
        double hours;
        int co;
        int cm;
    } cases[] = {
        {{"8", "8", "CO"}, 16, 1, 0},
        {{"10", "7.5", "9", " ", "Gr", "ZL"}, 18, 0, 0},  // 10 + 7.5 rounded to 18; 9 is outside "0".."8"
        {{"0.5", "0.5"}, 0, 0, 0},                       // halves to even: 0, then 0
        {{"co", "CM", "CM"}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        const timedaily::PontZiTotals t = timedaily::CountPontZi(c.cells);
        EXPECT_EQ(t.hours, c.hours) << c.cells.join(QLatin1Char(',')).toStdString();
        // Position 1 of the code counts is CO and position 0 is CM.
        EXPECT_EQ(t.codes[1], c.co);
        EXPECT_EQ(t.codes[0], c.cm);
    }
    rows();
    exec(QStringLiteral("UPDATE pPontZi SET p1='8', p2='8', p3='CO' WHERE Marca=1"));
    open();
    window->ShowTotals();
    EXPECT_EQ(box(QStringLiteral("DBtx_TEfLuc(0)"))->Text(), QStringLiteral("16"));
    EXPECT_EQ(box(QStringLiteral("DBtx_TCO"))->Text(), QStringLiteral("1"));
    // A total with nothing to count shows "0" and is not left blank.
    EXPECT_EQ(box(QStringLiteral("DBtx_TPont(0)"))->Text(), QStringLiteral("0"));
}

TEST_F(PontZiWindowTest, TheRangeFillsWorkingDaysOrEveryDayAndRefusesBadRanges) {
    workingCalendar();
    rows();
    open();
    window->ModPontZi();
    auto* code = window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Pontaj"));
    auto* all = window->findChild<QCheckBox*>(QStringLiteral("ck_SiInZL"));
    // Reads the boxes on screen, not the table, since the range fill changes only what is shown
    // until a save. The text is trimmed because an unfilled day may show a blank.
    auto filled = [&] {
        QStringList out;
        for (int d = 1; d <= 31; ++d)
            if (!day(d)->Text().trimmed().isEmpty()) out << QStringLiteral("%1=%2").arg(d).arg(day(d)->Text());
        return out;
    };
    struct Case {
        bool everyDay;
        QStringList expected;
    } cases[] = {
        {false, {"6=CO", "7=CO", "8=CO", "9=CO"}},  // the 5th is a Sunday
        {true, {"5=CO", "6=CO", "7=CO", "8=CO", "9=CO"}},
    };
    for (const Case& c : cases) {
        // Cancelling throws away the unsaved fill of the case before, and editing then starts
        // again. Without this the 5th to the 9th would already hold CO in the second case.
        window->RenuntPontZi();
        window->ModPontZi();
        box(QStringLiteral("DBtx_Data(0)"))->setText(QStringLiteral("5"));
        box(QStringLiteral("DBtx_Data(1)"))->setText(QStringLiteral("9"));
        code->setID(corvalt::Value(QStringLiteral("CO")));
        all->setChecked(c.everyDay);
        // From the 5th to the 9th the fill passes over Sunday the 5th, unless the box for free
        // days is ticked.
        window->ExecInterval();
        EXPECT_EQ(filled(), c.expected) << c.everyDay;
    }
    window->RenuntPontZi();
    window->ModPontZi();
    struct Bad {
        const char* from;
        // One case for each rule: a start below day 1, an end before the start and an end past the
        // last day of May.
        const char* to;
    } bad[] = {{"0", "3"}, {"5", "4"}, {"1", "32"}};
    for (const Bad& b : bad) {
        // Emptied each time, so the comparison below demands exactly one message per refused
        // range.
        boxes.texts.clear();
        box(QStringLiteral("DBtx_Data(0)"))->setText(QLatin1String(b.from));
        box(QStringLiteral("DBtx_Data(1)"))->setText(QLatin1String(b.to));
        window->ExecInterval();
        EXPECT_EQ(texts(), QStringLiteral("Interval incorect ...")) << b.from << ".." << b.to;
    }
    // A refused range must not be filled in part: "1" to "32" could otherwise have written the 31
    // valid days before failing.
    EXPECT_TRUE(filled().isEmpty());
}

TEST_F(PontZiWindowTest, TheSaveWritesEveryCellInOneStatement) {
    // June is chosen for its missing 31st: the X prepared in p31 belongs to no day and has to be
    // gone after the save.
    GCf_L_s = 6;  // June: 30 days
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Ore_Zi) VALUES (1, 2024, 6, 1, "
                        "'Popescu Ion', 8)"));
    dailyRow(kMarcaPopescu, {{31, QStringLiteral("X")}, {4, QStringLiteral("8")}}, QStringLiteral("pPontZi"), 2024, 6);
    // Counting begins after the row is prepared, so the single update expected below is the save
    // itself. It carries the two edited days and the emptied p31 together, which means the row is
    // never stored half changed.
    countUpdates(QStringLiteral("pPontZi"));
    open();
    window->ModPontZi();
    day(1)->setText(QStringLiteral("CO"));
    day(4)->setText(QString());
    ASSERT_TRUE(window->ValidPontZi());
    EXPECT_EQ(updates(), 1);
    auto value = [](int d) {
        return scalar(QStringLiteral("SELECT p%1 FROM pPontZi WHERE Luna=6 AND Marca=1").arg(d)).toText();
    };
    EXPECT_EQ(value(1), QStringLiteral("CO"));
    EXPECT_EQ(value(4), QString());
    EXPECT_EQ(value(31), QString());
    // Back to showing: a successful save also ends the editing.
    EXPECT_EQ(window->ModEdit(), 0);
    // In memory an emptied box is 0, shown as a blank.
    EXPECT_EQ(window->rcsPontZi()->GetFldAsString(QStringLiteral("p4")), QStringLiteral("0"));
    EXPECT_EQ(day(4)->Text(), QString());
    GCf_L_s = kMonth;
}

// Two clerks on one employee's row: B begins editing it (8 hours on the 2nd and the
// 3rd), A's program stores CO on the 2nd, then B types 6 on the 3rd and saves. B is
// asked; "Da" writes only his 3rd beside A's CO and shows the row as saved, "Nu"
// writes nothing and leaves him editing.
TEST_F(PontZiWindowTest, ASaveAfterAnotherClerksSaveKeepsHisDay) {
    struct Case {
        const char* answer;
        int button;
        const char* second;
        const char* third;
    } cases[] = {{"Da", 6, "CO", "6"}, {"Nu", 7, "CO", "8"}};
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Popescu Ion' WHERE Marca=1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The first case stores its changes, so the second needs the rows built again from 8 and
        // 8.
        exec(QStringLiteral("DELETE FROM pPontZi"));
        rows();
        exec(QStringLiteral("UPDATE pPontZi SET p2='8', p3='8' WHERE Marca=1"));
        open();
        window->ModPontZi();
        ASSERT_EQ(window->ModEdit(), 2);
        {
            // The other clerk gets a connection of his own, opened with the settings of the first.
            // His change comes after editing has begun, so the window still holds the old 8 for
            // the 2nd and must notice the difference when it saves. He is disconnected before that
            // save.
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pPontZi SET p2='CO' WHERE Marca=1"));
            other->CloseConnection();
        }
        day(3)->setText(QStringLiteral("6"));
        host.clear();
        // 6 and 7 are the Yes and No results of a Windows message box.
        host.answer = c.button;
        const bool saved = window->ValidPontZi();
        ASSERT_EQ(host.boxes.size(), size_t(1)) << texts().toStdString();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Datele pontajului zilnic ale marcii 1 - Popescu Ion au fost modificate de la afisare "
                                 "(de alt utilizator sau de calculul salariilor).\r\rSalvati numai ce ati modificat? "
                                 "Celelalte valori, si cele calculate, raman cum sunt acum."));
        // The 2nd is CO whatever the answer: the 8 that the window still shows must never be
        // written over the other clerk's entry. Only the 3rd depends on the answer, 6 after "Da"
        // and the old 8 after "Nu".
        EXPECT_EQ(cell(kMarcaPopescu, 2), QLatin1String(c.second));
        EXPECT_EQ(cell(kMarcaPopescu, 3), QLatin1String(c.third));
        EXPECT_EQ(saved, c.button == 6);
        if (saved) {
            EXPECT_EQ(window->ModEdit(), 0);
            EXPECT_EQ(day(2)->Text(), QStringLiteral("CO"));  // shown as saved
            EXPECT_EQ(day(3)->Text(), QStringLiteral("6"));
        } else {
            // A refused save does not end the editing, so the clerk can still decide what to do
            // with the row.
            EXPECT_EQ(window->ModEdit(), 2);
        }
    }
    // Replaces the No left by the last case with the plain OK result.
    host.answer = 1;
}

TEST_F(PontZiWindowTest, InitialisationsAskTwiceAndANoChangesNothing) {
    workingCalendar();
    rows();
    exec(QStringLiteral("UPDATE pPontZi SET p1='CO'"));
    open();
    // The answers are used in order: yes to the first question and no to the second. Stopping at
    // the second must change as little as stopping at the first, which is what the single no
    // before InitTot covers.
    boxes.yes = {true, false};
    window->InitOm();
    EXPECT_TRUE(texts().contains(QStringLiteral("Ati renuntat la initializarea pontajului zilnic pentru marca 1 ...")))
        << texts().toStdString();
    boxes.yes = {false};
    window->InitTot();
    EXPECT_TRUE(texts().contains(QStringLiteral("Ati renuntat la initializarea pontajului zilnic pentru toti angajatii ...")));
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE p1='CO'")), 3);
    // Yes twice: the employee's row from the calendar, the others as they were.
    boxes.yes = {true, true};
    window->InitOm();
    // An agreed initialisation replaces what was entered: the CO on Wednesday the 1st becomes the
    // daily 8 hours and Saturday the 4th gets "--".
    EXPECT_EQ(cell(kMarcaPopescu, 1), QStringLiteral("8"));
    EXPECT_EQ(cell(kMarcaPopescu, 4), QStringLiteral("--"));
    // The box is checked as well as the table, because the window must load the row again after
    // the server has rewritten it.
    EXPECT_EQ(day(1)->Text(), QStringLiteral("8"));
    EXPECT_EQ(cell(kMarcaIonescu, 1), QStringLiteral("CO"));
    boxes.yes = {true, true};
    window->InitTot();
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE p1='CO'")), 0);
    EXPECT_EQ(window->ModEdit(), 0);
}

// Another clerk closed May meanwhile (its unit row archived) while this window still
// shows it: each initialisation, agreed to twice, is refused through the month's door
// with the month's own message, once, and writes nothing (the three rows keep CO on the
// 1st). They ran the server's procedure in a transaction of their own, around the door:
// on the server the rows of a closed month were rewritten from its calendar.
TEST_F(PontZiWindowTest, InitialisationsOfAMonthClosedMeanwhileAreRefusedAndWriteNothing) {
    workingCalendar();
    rows();
    exec(QStringLiteral("UPDATE pPontZi SET p1='CO'"));
    open();
    // The month is closed only after the window has opened, so the window's own picture of it is
    // out of date. The refusal has to come from a check made at the time of writing.
    exec(QStringLiteral("INSERT INTO ArhCFGCorvalt (CodNod, AnDeLucru, LunaDeLucru) VALUES (1, 2024, 5)"));
    const QString moved = QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp.");
    const struct {
        const char* name;
        // Pointers to the two methods let one loop hold both initialisations to the same
        // expectations.
        void (frmC_PontZi::*init)();
    } inits[] = {{"one employee", &frmC_PontZi::InitOm}, {"every employee", &frmC_PontZi::InitTot}};
    for (const auto& c : inits) {
        SCOPED_TRACE(c.name);
        boxes.texts.clear();
        host.clear();
        boxes.yes = {true, true};
        (window->*c.init)();
        EXPECT_EQ(boxes.texts.size(), 2) << texts().toStdString();  // the two questions
        ASSERT_EQ(host.boxes.size(), size_t(1)) << texts().toStdString();
        EXPECT_EQ(host.boxes[0].text, moved);
        EXPECT_EQ(count(QStringLiteral("pPontZi WHERE p1='CO'")), 3);
        // The refusal must not leave a transaction open on the connection, which the second pass
        // of the loop uses again.
        EXPECT_FALSE(DBConn->InTransaction());
    }
}

TEST_F(PontZiWindowTest, TheGridListsOnlyTheEmployeesTheUserMaySee) {
    rows();
    open();
    EXPECT_EQ(window->rcsPontZi()->RecCount(), 3);
    // With the limit on and no access for this user, employee 3 drops out of the list. The window
    // has to be opened again, because the rows are read while it loads.
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    open();
    QStringList shown;
    // The loop moves the window's own recordset to its end, so nothing that needs a current row
    // may follow.
    for (auto rs = window->rcsPontZi(); !rs->Eof(); rs->MoveNext()) shown << rs->GetFldAsString(QStringLiteral("Marca"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    GCf_AccLimVIP = 0;
}

TEST_F(PontZiWindowTest, WithoutTheRightNothingIsEditedOrInitialised) {
    rows();
    auto* plain = new frmC_PontZi();
    // Stored in the fixture's pointer so that TearDown deletes it like any other window.
    window = plain;
    ASSERT_TRUE(plain->Init());
    plain->ModPontZi();
    EXPECT_EQ(plain->ModEdit(), 0);
    plain->InitOm();
    plain->InitTot();
    // No question was asked at all: the right is examined before the confirmations, so a user
    // without it is not led through them for nothing.
    EXPECT_TRUE(boxes.texts.isEmpty()) << texts().toStdString();
}

TEST_F(PontZiWindowTest, HostValuesForPickersAndPlugIns) {
    open();
    // Changed after the window has opened, so the 21 read below shows that the value is fetched at
    // the time of asking and not copied at opening.
    GCf_ZiNorm = 21;
    corvalt::host::IHostVars& vars = *window;
    EXPECT_EQ(vars.GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 21);
    EXPECT_TRUE(vars.GetValue(QStringLiteral("GCf_CursSch")).isNumeric());
    EXPECT_TRUE(vars.GetValue(QStringLiteral("GCfgSBzMat")).isObject());
    EXPECT_TRUE(vars.GetValue(QStringLiteral("GCfgSpMat")).isObject());
    // An unknown name gives an empty value instead of an error.
    EXPECT_TRUE(vars.GetValue(QStringLiteral("GCf_Altceva")).isEmpty());
    // The window lists no variables of its own and denies every name asked here, even those that
    // GetValue answers. A caller cannot use ExistHostVar to find out whether GetValue knows a
    // name.
    for (const char* name : {"GCf_ZiNorm", "GCfgSBzMat", "GCf_Altceva"}) EXPECT_FALSE(vars.ExistHostVar(QLatin1String(name)));
    EXPECT_TRUE(vars.GetHostVars().isEmpty());
}

}  // namespace

}  // namespace corvalt::time

