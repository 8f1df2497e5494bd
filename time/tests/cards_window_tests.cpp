// The electronic timesheet window offscreen over the fixture: the summary's
// layout, the day-cell edit and its save, the access cards, the new employees,
// the two views, the transformation panel, the archived month and the dispatcher.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "time/TimeWindows.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "time/tests/cards_support.h"

namespace corvalt::time {

using namespace cardtest;
using corvalt::Value;

namespace {

// These are the stored forms of the cards typed as 111 and 222: the window pads a typed code with
// zeros to fourteen digits.
const QString kA = QStringLiteral("00000000000111");
const QString kB = QStringLiteral("00000000000222");

// Helpers that drive the window through its own methods and recordsets. A test calls open() before
// using them, since they go through the window pointer; summaryCard is the exception and reads the
// table.
class CardsWindowTest : public CardsTest {
protected:
    // The panel's boxes come in numbered sets, so a box is found by its name and index together.
    // The result is null when the window has no such box.
    fernholt::DBTextBox* box(const QString& name, int i) const {
        return window->findChild<fernholt::DBTextBox*>(WindowControls::ElementName(name, i));
    }
    // Moves the summary to the employee's row.
    void row(int marca) {
        // This is the recordset the window itself works on, so moving it chooses the employee for
        // the next ModCard, DetachCard or ShowOmPontEl.
        auto rs = window->summary();
        rs->MoveFirst();
        while (!rs->Eof() && rs->Fields()->Item(QStringLiteral("PsMarca"))->Value().toInt32() != marca) rs->MoveNext();
        // A fatal assertion can stand only in a function returning void, so the helper reports a
        // missing employee here instead of returning a result.
        ASSERT_FALSE(rs->Eof()) << marca;
    }
    // An action counts as offered when it both exists and is visible. Contains goes first so that
    // Item is not asked for an action the window does not have.
    bool offered(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    QString summaryCard(int marca) const { return summaryText(marca, QStringLiteral("CardAcces")); }
    // Opens the card panel on the employee and saves `typed`, answering Yes.
    void giveCard(int marca, const QString& typed) {
        // The order matters: the panel opens for the current row, the code goes in its second box,
        // and the answer must be queued before ValidPontEl asks. The queue holds a single Yes, so
        // a further question would get No.
        row(marca);
        window->ModCard();
        box(QStringLiteral("DBtx_Card"), 1)->setText(typed);
        window->yes = {true};
        window->ValidPontEl();
    }
};

TEST_F(CardsWindowTest, TheSummaryIsLaidOutByTheMonthsDays) {
    // The month is a global, so it must be set before open() builds the layout and put back at the
    // end.
    GCf_L_s = 4;  // April 2024: the 1st a Monday, 30 days
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2024, 4, 1, 'Popescu Ion')"));
    summaryRow(1, kA, 2024, 4);
    open();
    auto f = window->summary()->Fields();
    // A day's caption is its number and the Romanian weekday: with the 1st a Monday (Lu), the 7th
    // is a Sunday (Du). The gate time of the same day adds "/o".
    EXPECT_EQ(f->Item(QStringLiteral("z1"))->Caption(), QStringLiteral("1-Lu"));
    EXPECT_EQ(f->Item(QStringLiteral("o1"))->Caption(), QStringLiteral("1-Lu/o"));
    EXPECT_EQ(f->Item(QStringLiteral("z7"))->Caption(), QStringLiteral("7-Du"));
    EXPECT_TRUE(f->Item(QStringLiteral("z30"))->Visible());
    // The columns for 31 days stay in the recordset in a shorter month; the surplus day and its
    // gate time are hidden.
    EXPECT_FALSE(f->Item(QStringLiteral("z31"))->Visible());
    EXPECT_FALSE(f->Item(QStringLiteral("o31"))->Visible());
    EXPECT_FALSE(f->Item(QStringLiteral("Marca"))->Visible());
    EXPECT_EQ(f->Item(QStringLiteral("Tracked"))->Caption(), QStringLiteral("Urm."));
    EXPECT_EQ(f->Item(QStringLiteral("TotOrig"))->Caption(), QStringLiteral("Total/o"));
    // Gate times come from the card movements and cannot be typed over; the day cells beside them
    // can.
    EXPECT_TRUE(f->Item(QStringLiteral("o2"))->ReadOnly());
    EXPECT_FALSE(f->Item(QStringLiteral("z2"))->ReadOnly());
    // Visible columns from 0: the card is column 3 and Urm. column 4.
    auto cols = window->summaryGrid()->Columns();
    EXPECT_EQ(cols->Item(3)->DataField(), QStringLiteral("CardAcces"));
    EXPECT_EQ(cols->Item(4)->DataField(), QStringLiteral("Tracked"));
    EXPECT_EQ(window->summaryGrid()->hFlex()->BackColorFixed(), lattora::OleColor(14737632));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pontaj electronic - SC Test SRL"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 "));
    // Puts the fixture's month back for the tests that follow.
    GCf_L_s = corvalt::fixture::kMonth;
}

TEST_F(CardsWindowTest, ACellEditIsRewrittenCheckedAndSaved) {
    summaryRow(1, kA);
    // The starting total is 8: day 2 gives 8 hours and Co on day 3 gives none. The totals below
    // build on it.
    exec(QStringLiteral("UPDATE pPontElCent SET z2='8', z3='Co', o2=' 7:00', Total=8 WHERE Marca=1"));
    open();
    row(1);
    window->ModPontEl();
    // The cells are typed through the event; the grid's own editor sits on a day left alone.
    window->summaryGrid()->setActiveColumn(window->summaryGrid()->GetColumnForField(QStringLiteral("z20")));
    // Finds a column by its field, because hidden columns and layout make the index unreliable to
    // write down. Both returns are int16_t, as a lambda's deduced return type requires.
    auto column = [&](const char* field) {
        for (int16_t i = 0; i < window->summaryGrid()->Columns()->Count(); ++i)
            if (window->summaryGrid()->Columns()->Item(i)->DataField() == QLatin1String(field)) return i;
        return int16_t(-1);
    };
    // Stands in for the grid: CellEdited may rewrite the value or set cancel, and only an accepted
    // value is put in the field. The lambda writes just that field, so a changed Total is the
    // window's own work.
    auto type = [&](const char* field, const QString& typed) {
        Value v(typed);
        bool cancel = false;
        window->CellEdited(column(field), v, cancel);
        if (!cancel) window->summary()->Fields()->Item(QLatin1String(field))->setValue(v);
        return cancel ? QStringLiteral("<refused>") : v.toText();
    };
    // The new cell counts 8 hours, since the N part adds none: 8 + 8 = 16.
    EXPECT_EQ(type("z5", QStringLiteral("2n/8")), QStringLiteral("8/2N"));
    EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("Total"))->Value().toInt32(), 16);
    // 20 + 5 makes 25 hours, over the limit of 24, so day 6 keeps its old content and the total
    // does not move.
    EXPECT_EQ(type("z6", QStringLiteral("20/5")), QStringLiteral("<refused>"));
    EXPECT_EQ(window->boxes.back().detail, QStringLiteral("Ore pontaj > 24"));
    EXPECT_EQ(type("z6", QStringLiteral("8/2s")), QStringLiteral("8/2S"));
    // 8/2S counts 10, because S hours are added: 16 + 10 = 26.
    EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("Total"))->Value().toInt32(), 26);
    // A typed 0 empties the day, which takes its 8 hours out of the total: 26 - 8 = 18, the value
    // saved below.
    EXPECT_EQ(type("z2", QStringLiteral("0")), QStringLiteral(" "));
    EXPECT_EQ(type("Tracked", QStringLiteral("1")), QStringLiteral("1"));  // no day-cell check
    EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("Tracked"))->Value().toText(), QStringLiteral("1"));
    window->ValidPontEl();
    EXPECT_EQ(summaryText(1, QStringLiteral("z5")), QStringLiteral("8/2N"));
    EXPECT_EQ(summaryText(1, QStringLiteral("z6")), QStringLiteral("8/2S"));
    EXPECT_EQ(summaryText(1, QStringLiteral("z2")), QStringLiteral(" "));
    EXPECT_EQ(summaryText(1, QStringLiteral("Total")), QStringLiteral("18"));
    EXPECT_EQ(summaryText(1, QStringLiteral("Tracked")), QStringLiteral("1"));
    EXPECT_EQ(summaryText(1, QStringLiteral("o2")), QStringLiteral(" 7:00"));  // the gate times stay
    // The edit action is offered again once the save has closed the edit.
    EXPECT_TRUE(offered("actModPontEl"));
}

// Another program saves the summary row after this window showed it: day 2 from 8 to 6
// hours and day 7, empty, to 4. This clerk then types 8 hours on day 5 and saves. His
// window's total is 8 + 8 = 16 (day 2 as shown, day 5); a save wrote day 2 back to 8,
// emptied day 7 and stored 16, without a word. Now he is asked: Da writes his day 5
// only and works the total out from the days as they stay, 6 + 8 + 4 = 18 (day 3, Co,
// counts no hours), and the window shows the stored row; Nu writes nothing and keeps
// his edit open. A row the other program deleted is told, and nothing is written.
TEST_F(CardsWindowTest, ASaveAfterAnotherProgramsSaveKeepsItsDays) {
    // The question names the employee as "1 - Popescu Ion", so the name must be known before the
    // window asks.
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Popescu Ion' WHERE Marca=1"));
    // Uses a connection of its own, so the window's recordset keeps the values it loaded and knows
    // nothing of the change.
    const auto otherProgram = [](const QString& sql) {
        auto other = stravon::DBConnection::create();
        other->OpenLike(*DBConn);
        other->Execute(sql);
        other->CloseConnection();
    };
    // Opens the edit on employee 1 and types 8 on day 5 through the event. The grid's active
    // column is moved to day 20 first, so that its own editor does not sit on a day the test
    // compares.
    const auto typeDay5 = [&] {
        row(1);
        window->ModPontEl();
        window->summaryGrid()->setActiveColumn(window->summaryGrid()->GetColumnForField(QStringLiteral("z20")));
        bool typed = false;
        for (int16_t i = 0; i < window->summaryGrid()->Columns()->Count(); ++i) {
            if (window->summaryGrid()->Columns()->Item(i)->DataField() != QLatin1String("z5")) continue;
            Value v(QStringLiteral("8"));
            bool cancel = false;
            window->CellEdited(i, v, cancel);
            ASSERT_FALSE(cancel);
            window->summary()->Fields()->Item(QStringLiteral("z5"))->setValue(v);
            // Without this flag, a missing z5 column would let the loop end with nothing typed and
            // the later checks would fail for a misleading reason.
            typed = true;
        }
        ASSERT_TRUE(typed);
    };
    const QString question =
        QStringLiteral("Datele pontajului electronic ale marcii 1 - Popescu Ion au fost modificate de la afisare (de alt "
                       "utilizator).\r\rSalvati numai ce ati modificat? Celelalte zile raman cum sunt acum, totalul se "
                       "reface din ele.");
    struct Case {
        const char* answer;
        bool yes;
        // The texts stored after the answer. Day 2 and day 7 are the other program's values in
        // both cases; day 5 and the total depend on the answer.
        const char *day2, *day5, *day7, *total;
    };
    // With Da the total is 6 + 8 + 4 = 18. With Nu the row stays as the other program left it, 6 +
    // 4 = 10, and day 5 is still a blank.
    for (const Case& c : {Case{"Da", true, "6", "8", "4", "18"}, Case{"Nu", false, "6", " ", "4", "10"}}) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("DELETE FROM pPontElCent"));
        summaryRow(1, kA);
        exec(QStringLiteral("UPDATE pPontElCent SET z2='8', z3='Co', Total=8 WHERE Marca=1"));
        open();
        // Must come after open(): the conflict exists only if the window has already loaded the
        // old day 2 and the empty day 7.
        otherProgram(QStringLiteral("UPDATE pPontElCent SET z2='6', z7='4', Total=10 WHERE Marca=1"));
        typeDay5();
        // The window's own sum is 8 + 8, still with the old day 2 and without day 7. This proves
        // the window is out of date before the save.
        ASSERT_EQ(window->summary()->Fields()->Item(QStringLiteral("Total"))->Value().toInt32(), 16);
        window->boxes.clear();
        window->yes = {c.yes};
        window->ValidPontEl();
        // Exactly one box may appear, the question itself. Stopping here on any other count also
        // keeps the index 0 below valid.
        ASSERT_EQ(window->boxes.size(), size_t(1)) << window->messages().join(QStringLiteral(" // ")).toStdString();
        EXPECT_EQ(window->boxes[0].msg, question);
        EXPECT_EQ(window->boxes[0].flags, 4 + 256 + 32);
        EXPECT_EQ(summaryText(1, QStringLiteral("z2")), QLatin1String(c.day2));
        EXPECT_EQ(summaryText(1, QStringLiteral("z5")), QLatin1String(c.day5));
        EXPECT_EQ(summaryText(1, QStringLiteral("z7")), QLatin1String(c.day7));
        EXPECT_EQ(summaryText(1, QStringLiteral("Total")), QLatin1String(c.total));
        // The edit action is hidden during an edit, so its being offered tells whether the edit
        // was closed.
        EXPECT_EQ(offered("actModPontEl"), c.yes) << "Nu keeps the edit open";
        if (c.yes) {
            row(1);
            // The window first showed 8 on day 2, so a 6 here means that the stored row was read
            // again after the save.
            EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("z2"))->Value().toText(), QStringLiteral("6"));
            EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("Total"))->Value().toInt32(), 18);
        }
    }

    exec(QStringLiteral("DELETE FROM pPontElCent"));
    summaryRow(1, kA);
    open();
    // The row goes after the window has loaded it, so the edit can still be opened and typed in;
    // the loss shows only at the save.
    otherProgram(QStringLiteral("DELETE FROM pPontElCent WHERE Marca=1"));
    typeDay5();
    window->boxes.clear();
    window->ValidPontEl();
    ASSERT_EQ(window->boxes.size(), size_t(1));
    EXPECT_EQ(window->boxes[0].msg, QStringLiteral("Eroare la salvarea pontajului electronic ..."));
    EXPECT_TRUE(window->boxes[0].detail.endsWith(
        QStringLiteral("Randul de pontaj electronic %1 al marcii 1 lipseste din pPontElCent, nu s-a salvat nimic")
            .arg(modGenerals::LunAn(int16_t(corvalt::fixture::kMonth), int16_t(corvalt::fixture::kYear)))))
        << window->boxes[0].detail.toStdString();
    // The save must not put the deleted row back.
    EXPECT_EQ(count(QStringLiteral("pPontElCent")), 0);
}

TEST_F(CardsWindowTest, CardsAreCompletedUniqueAndReplaced) {
    summaryRow(1, QString());
    summaryRow(2, kB);
    open();
    // 0 is refused and the panel stays open.
    row(1);
    // The panel opens on the current row and stays open after each refused code, which is why the
    // loop below can type again without calling ModCard.
    window->ModCard();
    box(QStringLiteral("DBtx_Card"), 1)->setText(QStringLiteral("0"));
    window->ValidPontEl();
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Formatul codului cardului de acces invalid..."));
    EXPECT_TRUE(window->ModCardActiv());
    // A letter, fifteen digits where a card has fourteen, and a quote: each breaks the digits-only
    // format in its own way.
    for (const char* bad : {"12a45", "123456789012345", "12'45"}) {
        box(QStringLiteral("DBtx_Card"), 1)->setText(QLatin1String(bad));
        window->ValidPontEl();
        EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Formatul codului cardului de acces invalid...")) << bad;
    }
    // Leaving the panel asks for confirmation, so a Yes has to be queued for it to close.
    window->yes = {true};
    window->RenuntPontEl();
    EXPECT_FALSE(window->ModCardActiv());

    // Movements read with the card before anyone held it are counted under it.
    movement(kA, 1, QStringLiteral("2024-05-02"), QStringLiteral("08:00:00"));
    giveCard(1, QStringLiteral("111"));
    // The question already shows the padded code, and it is the last box: a successful association
    // adds no message of its own.
    EXPECT_EQ(window->boxes.at(window->boxes.size() - 1).msg, QStringLiteral("Confirmati asocierea Marca :1 = Card :") + kA + QStringLiteral(" ?"));
    EXPECT_EQ(summaryCard(1), kA);
    EXPECT_FALSE(window->ModCardActiv());
    // The movement went in with marca 0. Giving the card attaches it to employee 1 but leaves its
    // state at 0, to be paired by the next run.
    EXPECT_EQ(states(kA), QStringList{QStringLiteral("0/1")});

    // Another employee's card is refused; the panel stays.
    window->boxes.clear();
    giveCard(1, QStringLiteral("222"));
    EXPECT_TRUE(window->shown(QStringLiteral("Cardul de acces trebuie sa aiba cod unic...")));
    EXPECT_EQ(window->detailOf(QStringLiteral("Cardul de acces")), QStringLiteral("Codul: >") + kB + QStringLiteral("< exista si la marca: 2"));
    EXPECT_TRUE(window->ModCardActiv());
    window->yes = {true};
    window->RenuntPontEl();
    // The employee's own card again is accepted.
    window->boxes.clear();
    // The uniqueness check compares with other employees, so keeping one's own card is not a
    // duplicate.
    giveCard(2, kB);
    EXPECT_FALSE(window->shown(QStringLiteral("Cardul de acces trebuie sa aiba cod unic...")));
    EXPECT_EQ(summaryCard(2), kB);

    // Replacing A with C moves A's movements to C, with the employee.
    const QString kC = QStringLiteral("00000000012345");
    // The second movement is still without an employee. After the change both read 0/1, so the
    // replacement sets the marca as well as the card.
    movement(kA, 0, QStringLiteral("2024-05-02"), QStringLiteral("16:00:00"));
    giveCard(1, QStringLiteral("12345"));
    EXPECT_EQ(summaryCard(1), kC);
    EXPECT_TRUE(states(kA).isEmpty());
    EXPECT_EQ(states(kC), (QStringList{QStringLiteral("0/1"), QStringLiteral("0/1")}));
    // A movement holds two codes: CardAcces, as the reader wrote it, and CardActual, which follows
    // the replacement. The original code is kept when a card changes.
    EXPECT_EQ(count(QStringLiteral("pPontEl WHERE CardAcces='") + kA + QStringLiteral("'")), 2);  // read as they were
    window->ProcesPontEl();
    // The entry and the exit were both read under card A, and employee 1 now holds C. The 8:00
    // shows that pairing goes by CardActual.
    EXPECT_EQ(summaryText(1, QStringLiteral("o2")), QStringLiteral(" 8:00"));

    // Answering No keeps the card.
    giveCard(1, QStringLiteral("999"));
    window->boxes.clear();
    row(1);
    window->ModCard();
    box(QStringLiteral("DBtx_Card"), 1)->setText(QStringLiteral("555"));
    window->yes = {false};
    window->ValidPontEl();
    EXPECT_TRUE(window->shown(QStringLiteral("Ati renuntat la asocierea cardului la marca : 1 ...")));
    EXPECT_EQ(summaryCard(1), QStringLiteral("00000000000999"));
}

TEST_F(CardsWindowTest, AWithdrawalClearsTheTimesAndFreesTheMovements) {
    summaryRow(1, kA);
    summaryRow(2, QString());
    movement(kA, 1, QStringLiteral("2024-05-02"), QStringLiteral("08:00:00"));
    movement(kA, 0, QStringLiteral("2024-05-02"), QStringLiteral("16:00:00"));
    open();
    // Pairs the movements first, so that the withdrawal has counted movements and a day time to
    // undo.
    window->ProcesPontEl();
    exec(QStringLiteral("UPDATE pPontElCent SET z2='8', Total=8 WHERE Marca=1"));
    ASSERT_EQ(summaryText(1, QStringLiteral("o2")), QStringLiteral(" 8:00"));
    ASSERT_EQ(states(kA), (QStringList{QStringLiteral("255/1"), QStringLiteral("255/1")}));
    // No to the first or to the second question changes nothing.
    for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        row(1);
        window->boxes.clear();
        window->yes = answers;
        window->DetachCard();
        EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Ati renuntat la retragerea cardului de acces >") + kA +
                                                QLatin1Char('<'));
        EXPECT_EQ(summaryCard(1), kA);
    }
    row(1);
    // The two answers are taken in order, one for each question; one Yes alone would leave the
    // second question with a No.
    window->yes = {true, true};
    window->DetachCard();
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Retragere card acces efectuata ..."));
    EXPECT_EQ(summaryCard(1), QString());
    // Only what came from the gate is cleared: o2 becomes five blanks and TotOrig zero, while the
    // day cell z2 and its Total keep their 8 hours.
    EXPECT_EQ(summaryText(1, QStringLiteral("o2")), QStringLiteral("     "));
    EXPECT_EQ(summaryText(1, QStringLiteral("TotOrig")), QStringLiteral("  0:00"));
    EXPECT_EQ(summaryText(1, QStringLiteral("z2")), QStringLiteral("8"));
    EXPECT_EQ(summaryText(1, QStringLiteral("Total")), QStringLiteral("8"));
    // Both the state and the marca return to 0, so the movements are free to be counted for
    // whoever gets the card next.
    EXPECT_EQ(states(kA), (QStringList{QStringLiteral("0/0"), QStringLiteral("0/0")}));
    // A row without a card.
    row(2);
    // With no card on the row there is nothing to confirm: the message is the sole box.
    window->boxes.clear();
    window->DetachCard();
    EXPECT_EQ(window->messages(), QStringList{QStringLiteral("Nu este nici un card de acces asociat ...")});
}

TEST_F(CardsWindowTest, NewEmployeesAreTakenOverOnceWithoutVacantPosts) {
    // The fixture sets GCf_Vacant to 9000, so 9001 stands for a vacant post and must not be listed
    // or taken over.
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2024, 5, 9001, 'Post vacant')"));
    summaryRow(2, QString());
    open();
    window->ShowNoiAng();
    QStringList listed;
    for (auto rs = window->second(); !rs->Eof(); rs->MoveNext()) listed << rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
    // Employee 2 already has a summary row and 9001 is a vacant post, which leaves 1 and 3.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actConfirm"))->Caption(), QStringLiteral("Preia"));
    window->yes = {false};
    window->PrelNoiAng();
    EXPECT_EQ(count(QStringLiteral("pPontElCent")), 1);
    window->yes = {true};
    window->PrelNoiAng();
    // One row was there and two are added. The answer No above had left the count at 1.
    EXPECT_EQ(count(QStringLiteral("pPontElCent")), 3);
    EXPECT_EQ(count(QStringLiteral("pPontElCent WHERE Marca=9001")), 0);
    EXPECT_EQ(summaryText(3, QStringLiteral("TotOrig")), QStringLiteral("  0:00"));
    EXPECT_TRUE(offered("actProcesez"));
    window->boxes.clear();
    window->yes = {true};
    // A second takeover finds nobody left and adds no duplicate rows: the count stays at 3.
    window->PrelNoiAng();
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Nu exista noi angajati nepreluati in centralizator ..."));
    EXPECT_EQ(count(QStringLiteral("pPontElCent")), 3);
}

TEST_F(CardsWindowTest, TheDayAndCardViews) {
    summaryRow(1, kA);
    // Two movements fall on 1 May, one on 2 May and one in July. The day view must pick by date
    // and the card view by card.
    movement(kA, 1, QStringLiteral("2024-05-01"), QStringLiteral("08:00:00"));
    movement(kB, 1, QStringLiteral("2024-05-01"), QStringLiteral("07:00:00"));
    movement(kA, 0, QStringLiteral("2024-05-02"), QStringLiteral("16:00:00"), 2);
    movement(kA, 1, QStringLiteral("2024-07-09"), QStringLiteral("06:00:00"), 254);
    open();
    window->ShowZiPontEl();
    EXPECT_EQ(window->findChild<zenthor::TextDate*>(QStringLiteral("TxDt_Ziua"))->GetCDateYMD(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_DataSel"))->text(), QStringLiteral("Data selectiei : 01/05/2024"));
    EXPECT_FALSE(window->summaryGrid()->isVisible());
    // The walk starts at the current row and leaves the recordset at its end, so a repeated call
    // depends on SortGrid having moved it back to the first row.
    auto cards = [&] {
        QStringList out;
        for (auto rs = window->second(); !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(QStringLiteral("CardAcces"))->Value().toText();
        return out;
    };
    // Card B appears too, though no summary row holds it: the day view lists movements, not
    // employees.
    EXPECT_EQ(cards().size(), 2);
    // The sort by the remembered column.
    for (int16_t i = 0; i < window->secondGrid()->Columns()->Count(); ++i)
        if (window->secondGrid()->Columns()->Item(i)->DataField() == QLatin1String("Ora")) window->setSortColumn(i);
    // Ascending by Ora puts 07:00 (card B) before 08:00 (card A); false reverses it.
    window->SortGrid(true);
    EXPECT_EQ(cards(), (QStringList{kB, kA}));
    window->SortGrid(false);
    EXPECT_EQ(cards(), (QStringList{kA, kB}));
    // The same action serves several views under different captions: here it reads Confirm, for
    // new employees Preia.
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actConfirm"))->Caption(), QStringLiteral("Confirm"));
    window->RevinPontEl();
    EXPECT_TRUE(window->summaryGrid()->isVisible());
    EXPECT_FALSE(window->secondGrid()->isVisible());
    EXPECT_TRUE(offered("actModCard"));

    row(1);
    window->ShowOmPontEl();
    QStringList states;
    for (auto rs = window->second(); !rs->Eof(); rs->MoveNext()) states << rs->Fields()->Item(QStringLiteral("Stare"))->Value().toText();
    // The card view is not limited to the month or to uncounted movements: the July one with state
    // 254 is listed, and the rows come in date order.
    EXPECT_EQ(states, (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("254")}));
    auto* fx = window->secondGrid()->hFlex();
    // The second data row is the movement with state 2. The row and column must be set first,
    // because CellBackColor answers for the current cell.
    fx->setRow(fx->FixedRows() + 1);
    fx->setCol(fx->Cols() - 1);
    // An OLE colour is red + 256 * green + 65536 * blue, so this is red 192, green 255, blue 255.
    EXPECT_EQ(fx->CellBackColor(), lattora::OleColor(192 + 256 * 255 + 65536 * 255));
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actConfirm"))->Visible());
}

TEST_F(CardsWindowTest, AnArchivedMonthOffersOnlyTheViews) {
    enterArchive();
    exec(QStringLiteral("INSERT INTO pArhPontElCent (Cod_Unit, Anul, Luna, Marca, CardAcces, z1) VALUES (1, 2024, 4, 1, '") + kA +
         QStringLiteral("', 'Co')"));
    exec(QStringLiteral("INSERT INTO pArhPontEl (Cod_Unit, Anul, Luna, Marca, Poarta, CardAcces, CardActual, Miscare, Data, Ora, "
                        "Stare) VALUES (1, 2024, 4, 1, '001', '") + kA + QStringLiteral("', '") + kA +
         QStringLiteral("', 1, '2024-04-01', '08:00:00', 255)"));
    summaryRow(2, kB, 2024, 4);  // the working tables are not read
    open();
    for (const char* a : {"actHelp", "actShowZiPontEl", "actShowOmPontEl", "actListe", "actCancel"}) EXPECT_TRUE(offered(a)) << a;
    for (const char* a : {"actModPontEl", "actProcesez", "actTransfoPont", "actDelDupli", "actDetachCard", "actModCard",
                          "actPrelNoiAng", "actPrelFisPontEl"})
        EXPECT_FALSE(offered(a)) << a;
    // The "(A)" after the month marks an archived one; a working month shows the bare date.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    ASSERT_FALSE(window->summary()->IsEmpty());
    EXPECT_EQ(window->summary()->Fields()->Item(QStringLiteral("z1"))->Value().toText(), QStringLiteral("Co"));
    // One step reaches the end, so the archive's single row is the whole summary and card B's
    // working row was not read.
    window->summary()->MoveNext();
    EXPECT_TRUE(window->summary()->Eof());
    // Back to the first row, since the card view opens for the current employee.
    window->summary()->MoveFirst();
    window->ShowOmPontEl();
    EXPECT_EQ(window->second()->Fields()->Item(QStringLiteral("Stare"))->Value().toInt32(), 255);
    window->RevinPontEl();
    window->ShowZiPontEl();
    EXPECT_FALSE(window->second()->IsEmpty());
    // The changing routines do nothing when called.
    window->ModCard();
    EXPECT_FALSE(window->ModCardActiv());
    // Leaves the archive again, so that later tests read the working tables.
    leaveArchive();
}

TEST_F(CardsWindowTest, TheTransformationPanel) {
    summaryRow(1, kA);
    // 7:56 is four minutes short of 8 hours, so it becomes 8 only with a minus limit of at least
    // 4.
    exec(QStringLiteral("UPDATE pPontElCent SET o3=' 7:56' WHERE Marca=1"));
    open();
    window->TransfoPont();
    fernholt::DBTextBox* minus = box(QStringLiteral("DBtx_Surplus"), 0);
    fernholt::DBTextBox* plus = box(QStringLiteral("DBtx_Surplus"), 1);
    // Typing in one box puts 0 in the other; "-" and "." are not taken.
    plus->setFocus();
    QApplication::processEvents();
    // The bound box wraps a line edit, and that inner widget has to receive the keys for the
    // filter on typed characters to act.
    QLineEdit* plusEdit = qobject_cast<QLineEdit*>(plus->getTextBox());
    ASSERT_TRUE(plusEdit);
    plusEdit->clear();
    QTest::keyClicks(plusEdit, QStringLiteral("-1.0"));
    // Of "-1.0" the minus and the point are dropped, which leaves 10.
    EXPECT_EQ(plus->Text(), QStringLiteral("10"));
    minus->setFocus();
    QApplication::processEvents();
    QLineEdit* minusEdit = qobject_cast<QLineEdit*>(minus->getTextBox());
    minusEdit->clear();
    QTest::keyClicks(minusEdit, QStringLiteral("60"));
    // Typing 60 in the minus box has put the plus box back to 0, so only one limit is ever set by
    // typing here.
    EXPECT_EQ(plus->Text(), QStringLiteral("0"));
    // 60 is outside 0-59: the refusal comes before any question, and the panel stays open for a
    // correction.
    window->ValidPontEl();
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Minutele in minus/plus pot fi intre 0-59 ..."));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("pct_Transform"))->isVisible());
    minusEdit->clear();
    QTest::keyClicks(minusEdit, QStringLiteral("5"));
    window->yes = {false};
    window->ValidPontEl();
    // The question is the last box but one, because answering No adds the message that the
    // operation was given up.
    EXPECT_EQ(window->boxes.at(window->boxes.size() - 2).msg,
              QStringLiteral("Confirmati transformarea pontajului electronic pentru\nlimitele de : -5/0 minute pentru ora "
                             "intreaga ?"));
    EXPECT_EQ(window->boxes.at(window->boxes.size() - 2).detail, QStringLiteral("Atentie !  Aceasta operatie este ireversibila ..."));
    EXPECT_EQ(window->boxes.back().msg, QStringLiteral("Ati renuntat la transformarea pontajului electronic ..."));
    EXPECT_EQ(summaryText(1, QStringLiteral("z3")), QStringLiteral(" "));
    // No limit is typed this time. Since 7:56 must become 8 below, the panel has to open with a
    // minus limit of 4 or more.
    window->TransfoPont();
    window->yes = {true};
    window->ValidPontEl();
    EXPECT_EQ(summaryText(1, QStringLiteral("z3")), QStringLiteral("8"));
    EXPECT_EQ(summaryText(1, QStringLiteral("Total")), QStringLiteral("8"));
    EXPECT_TRUE(window->summaryGrid()->isEnabled());
}

// The window goes while the focus is in one of its boxes: closed by its key, closed
// by the host, or taken away with its boxes; the focus leaving them as they go reaches
// nothing of the window (the sanitizer build stops at a watcher run on it).
TEST_F(CardsWindowTest, TheWindowGoesWithTheFocusInItsBoxes) {
    enum class How { Key, Close, Delete };
    const std::pair<How, const char*> cases[] = {
        {How::Key, "Iesire"}, {How::Close, "closed"}, {How::Delete, "deleted"}};
    // A box outside the window, to take the focus over once the window is going.
    QLineEdit other;
    other.setObjectName(QStringLiteral("other"));
    other.show();
    for (const auto& [how, what] : cases) {
        SCOPED_TRACE(what);
        summaryRow(1, kA);
        open();
        // A widget receives the focus only in the active window, so this comes before setFocus.
        QApplication::setActiveWindow(window);
        if (how == How::Key) {
            window->summaryGrid()->setFocus();
        } else {
            window->TransfoPont();
            box(QStringLiteral("DBtx_Surplus"), 1)->setFocus();
        }
        QApplication::processEvents();
        // Without the focus inside the window the case would test nothing, so this is checked
        // before the window goes.
        ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        if (how == How::Key) {
            // The key goes to the widget that has the focus, not to the window, so it also has to
            // find its way up from the grid.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        } else if (how == How::Close) {
            window->close();
        } else {
            delete window.data();
        }
        other.activateWindow();
        other.setFocus();
        // A closed window may be destroyed later, from the event loop. The QPointer turns null
        // when that happens, so the wait looks at it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, corvalt::widgets::testing::kWaitMs));
        // The next turn inserts the row of employee 1 again, so this one has to go first.
        exec(QStringLiteral("DELETE FROM pPontElCent"));
    }
}

// From now on an update of the summary that writes a non-empty `column` fails.
void failUpdatesOf(const QString& column) {
    if (stravon::testing::onPostgres()) {
        // The function is replaced if it exists, because the helper is called once for each
        // column; the triggers carry the column in their names and can stand together.
        DBConn->Execute(QStringLiteral("CREATE OR REPLACE FUNCTION tfail_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                            "END $$ LANGUAGE plpgsql"));
        DBConn->Execute(QStringLiteral("CREATE TRIGGER tfail_%1 BEFORE UPDATE OF %1 ON pPontElCent FOR EACH ROW WHEN (NEW.%1<>'') "
                            "EXECUTE FUNCTION tfail_f()")
                 .arg(column));
    } else {
        // ABORT undoes the failed statement but leaves the transaction open in SQLite, so rolling
        // back what came before it is left to the program.
        DBConn->Execute(QStringLiteral("CREATE TRIGGER tfail_%1 BEFORE UPDATE OF %1 ON pPontElCent WHEN NEW.%1<>'' BEGIN SELECT "
                            "RAISE(ABORT, 'refused'); END")
                 .arg(column));
    }
}

TEST_F(CardsWindowTest, AFailedRunRollsItsTransactionBackAndStops) {
    summaryRow(1, kA);
    summaryRow(2, kB);
    // Each card gets two pairs of four hours, on days 2 and 3, so that the failure on day 3 falls
    // after one successful pair.
    for (const QString& c : {kA, kB}) {
        movement(c, 1, QStringLiteral("2024-05-02"), QStringLiteral("08:00:00"));
        movement(c, 0, QStringLiteral("2024-05-02"), QStringLiteral("12:00:00"));
        movement(c, 1, QStringLiteral("2024-05-03"), QStringLiteral("08:00:00"));
        movement(c, 0, QStringLiteral("2024-05-03"), QStringLiteral("12:00:00"));
    }
    // Writing an empty o3 still passes, so the run can clear the day; it fails on storing the
    // 4:00.
    failUpdatesOf(QStringLiteral("o3"));
    open();
    window->ProcesPontEl();
    // The transaction of the failed pair must be closed, or later writes on this connection would
    // fall into it.
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_TRUE(window->shown(QStringLiteral("Eroare la procesarea pontajului electronic")));
    // The first pair is counted; the second is rolled back with its day cell; the run
    // stops before the second employee.
    EXPECT_EQ(states(kA), (QStringList{QStringLiteral("255/1"), QStringLiteral("255/1"), QStringLiteral("0/0"),
                                       QStringLiteral("0/0")}));
    EXPECT_EQ(summaryText(1, QStringLiteral("o2")), QStringLiteral(" 4:00"));
    EXPECT_EQ(states(kB), QStringList(4, QStringLiteral("0/0")));


    // A card change that fails leaves the movements as they were and the panel open.
    failUpdatesOf(QStringLiteral("CardAcces"));
    window->boxes.clear();
    // Changing A for 333 touches both the movements and the summary row. The trigger refuses the
    // row's new card, so the change of the movements has to be undone with it.
    giveCard(1, QStringLiteral("333"));
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_TRUE(window->shown(QStringLiteral("Eroare la asocierea cardului de acces >00000000000333")));
    EXPECT_TRUE(window->ModCardActiv());
    EXPECT_EQ(summaryCard(1), kA);
    EXPECT_EQ(states(kA).size(), 4);
    EXPECT_EQ(count(QStringLiteral("pPontEl WHERE CardActual='00000000000333'")), 0);
}

TEST_F(CardsWindowTest, WithoutTheRightOrWithAHiddenEmployee) {
    // The limit is on and the user lacks the VIP right, so employee 3 must be left out even from
    // the list of new employees.
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    open();
    window->ShowNoiAng();
    QStringList listed;
    for (auto rs = window->second(); !rs->Eof(); rs->MoveNext()) listed << rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));  // 3 is a VIP
    window->RevinPontEl();
    GCf_AccLimVIP = 0;
    summaryRow(1, kA);
    // The right is withdrawn after the window is open, so the views are shown again below to have
    // the actions worked out anew; this also loads the row just put in.
    window->write = false;
    window->ShowPontEl();
    window->RevinPontEl();
    for (const char* a : {"actModPontEl", "actProcesez", "actTransfoPont", "actDelDupli", "actDetachCard", "actModCard",
                          "actPrelNoiAng", "actPrelFisPontEl"})
        EXPECT_FALSE(offered(a)) << a;
    EXPECT_TRUE(offered("actShowOmPontEl"));
    row(1);
    // Calls the routines directly, past the hidden actions: they have to check the right
    // themselves.
    window->ModCard();
    EXPECT_FALSE(window->ModCardActiv());
    window->DetachCard();
    EXPECT_EQ(summaryCard(1), kA);
}

// Opens the window through the program's dispatcher instead of constructing it, which needs a
// started host and session. TearDown takes these down before the base class cleans up.
class CardsOpenerTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Taken after the base SetUp, so that the value put back later is the one the tests
        // normally run with.
        inRon = GCf_InRon;
    }
    void TearDown() override {
        GCf_InRon = inRon;  // the unit's load sets it; the later tests expect the default
        // The dispatcher owns no pointer in the fixture, so a window left open is looked up by
        // name and deleted before the session ends.
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_PontEl"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        CardsTest::TearDown();
    }
    HostSession session;
    // The type follows the global's own declaration, so it can be saved and restored without
    // naming it here.
    decltype(GCf_InRon) inRon{};
};

TEST_F(CardsOpenerTest, IdPontElOpensOnlyInTheCardReaderEdition) {
    // The dispatcher finds the window by its registered name, so registration comes before the
    // first action is run.
    RegisterTimeWindows();
    ASSERT_TRUE(session.dir.isValid());
    // The started program connects with the same settings as the test, so both work on one
    // database.
    session.writeSettings(DBConn->ConnectionString());
    session.startHost();
    session.host->data()->SetRights(session.host->user().account, QStringLiteral("idPontEl"), 6);
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    host.install();  // the dispatcher's refusal is recorded, not shown
    // SetUp had set 255, so the refusal needs 0. With it the dispatcher shows a message and
    // creates no window.
    GCf_ModCReal = Value(int32_t(0));
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontEl"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_PontEl")), nullptr);
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu aveti pontaj electronic prin configurare ...")));

    // The same action now succeeds with 255, which shows that this setting, and not the user's
    // right, decided the refusal above.
    GCf_ModCReal = Value(int32_t(255));
    GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
    GCf_AccLimLM = 0;
    GCf_AccLimVIP = 0;
    modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontEl"), QStringLiteral("path"), 6, 0);
    QApplication::processEvents();
    QPointer<wfForm> w = modApp::WindowInstance(QStringLiteral("frmC_PontEl"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Pontaj electronic - ")));
    // The window keeps the id of the action that opened it.
    EXPECT_EQ(w->aId(), QStringLiteral("idPontEl"));
}

}  // namespace

}  // namespace corvalt::time
