// The employees who left, removed at month closing: who is proposed, unticked rows,
// the close box, the dependants question and the database's function, a delete that
// fails in the middle, and the closing's transaction around it all.
#include <gtest/gtest.h>

#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "staff/frmDelPersPlecate.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Compared in full with the box's text, so the space at the end has to stay.
const QString kDependants =
    QStringLiteral("Doriti stergerea persoanelor aflate in intretinere pentru persoanele selectate a fi sterse? ");

// closing() runs the window once inside a transaction, and the static readers then show what is
// left in the tables. Tests set departure dates and answers first, as the window reads both.
class DepartedWindow : public PersonWindowTest {
protected:
    void SetUp() override {
        PersonWindowTest::SetUp();
        // Employees 1 and 2 get one dependant each and 3 gets none, so the untouched list is 1, 2.
        for (int m : {1, 2})
            exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume) VALUES (1, 2024, 5, "
                                "%1, 'COPIL', 'UNU')")
                     .arg(m));
    }
    void TearDown() override {
        // The registry is shared by the whole process, so a function added by one test would
        // otherwise decide the question in the next.
        stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_StergeSiPersIn"));
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    // A date is written in quotes and a null pointer as a bare NULL, which makes the employee one
    // who hasn't left.
    static void leaves(int marca, const char* date) {
        exec(QStringLiteral("UPDATE pPerson SET DataPlec=%1 WHERE Cod_Unit=1 AND Marca=%2")
                 .arg(date ? QStringLiteral("'%1'").arg(QLatin1String(date)) : QStringLiteral("NULL"))
                 .arg(marca));
    }
    // The window as the month closing shows it, inside a transaction of the caller;
    // `drive` runs while it is on screen, then it is closed (if still open). False
    // when Init proposed no one.
    bool closing(const std::function<void(staff::frmDelPersPlecate*)>& drive, bool commit = true) {
        DBConn->BeginTrans();
        // The closing has written already: its transaction holds the write lock.
        exec(QStringLiteral("UPDATE pCfgExt SET AscNationalitate=0 WHERE Cod_Unit=1"));
        auto* w = new staff::frmDelPersPlecate();
        // Runs inside the open transaction, after the write above, so the list must be readable
        // while the closing holds its lock. On false the window is never shown, yet it is still
        // deleted and the transaction still ended.
        const bool proposed = w->Init(false);
        if (proposed)
            driveModal([w] { w->ShowModal(fMain.data()); }, [&](QWidget*) { drive(w); });
        // Copied before the window is deleted, because tests look at the list after closing() has
        // returned.
        notRemoved = w->notRemoved();
        delete w;
        if (commit)
            DBConn->CommitTrans();
        else
            DBConn->RollbackTrans();
        return proposed;
    }
    // Sorted by number so tests can compare with a fixed list; before any removal it is 1, 2, 3.
    static QStringList paid() {
        QStringList out;
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM pCorvalt WHERE Cod_Unit=1 ORDER BY Marca"));
             rs && !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(0)->Value().toText();
        return out;
    }
    // Gives one entry per dependant row, so an employee with two dependants would appear twice.
    static QStringList dependants() {
        QStringList out;
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM pPersIn WHERE Cod_Unit=1 ORDER BY Marca"));
             rs && !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(0)->Value().toText();
        return out;
    }
    // Row 0 holds the column captions, so the employees start at row 1.
    static QStringList listed(staff::frmDelPersPlecate* w) {
        QStringList out;
        for (int r = 1; r <= w->grid()->GetRowCount(); ++r) out << w->grid()->xbGetCellValue(r, QStringLiteral("Marca"));
        return out;
    }
    QStringList notRemoved;
};

TEST_F(DepartedWindow, WhoIsProposed) {
    // The month closed is 05.2024: its last day still counts, the first of June does not, and an
    // employee without a date is never proposed.
    leaves(1, "2024-05-31");
    leaves(2, "2024-06-01");
    leaves(3, nullptr);
    QStringList shownRows;
    QString month;
    // Needed although the test presses nothing: closing the window goes on with the removal and
    // asks about the dependants.
    answers = {IDNO};
    ASSERT_TRUE(closing([&](staff::frmDelPersPlecate* w) {
        // Copied while the window is on screen, since closing() deletes it before it returns.
        shownRows = listed(w);
        month = w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text();
        EXPECT_EQ(w->grid()->xbGetCellValue(1, QStringLiteral("Mark")), QStringLiteral("1"));
        EXPECT_EQ(w->grid()->xbGetCellValue(0, QStringLiteral("DataPlec")), QStringLiteral("Data Plecarii"));
        savePicture(w, QStringLiteral("frmDelPersPlecate"));
    }));
    EXPECT_EQ(shownRows, QStringList{QStringLiteral("1")}) << "read at once while the closing writes";
    EXPECT_EQ(month, QStringLiteral("05.2024"));
    // With this date cleared only the June one is left, so Init finds nobody and the empty
    // function isn't run.
    leaves(1, nullptr);
    EXPECT_FALSE(closing([](staff::frmDelPersPlecate*) {})) << "no one left: nothing is shown";
}

TEST_F(DepartedWindow, UntickedRowsStayAndTheQuestionComesOnce) {
    leaves(1, "2024-05-10");
    leaves(2, "2024-04-30");
    const int persons = count(QStringLiteral("pPerson"));
    answers = {IDNO};
    ASSERT_TRUE(closing([&](staff::frmDelPersPlecate* w) {
        auto* g = w->grid();
        // The list counts from 0 and the grid from 1, hence the added 1. A missing employee gives
        // -1 + 1 = 0, the caption row, which the next line rejects.
        const int row = listed(w).indexOf(QStringLiteral("2")) + 1;
        ASSERT_GT(row, 0);
        auto* view = g->view();
        // Clicks the middle of the tick cell; the viewport is the target because the view's cells
        // receive the mouse there.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->cellRect(row, g->GetColIndex(QStringLiteral("Mark"))).center());
        EXPECT_EQ(g->xbGetCellValue(row, QStringLiteral("Mark")), QStringLiteral("0"));
        g->SetFocus();
        pressKey(w, Qt::Key_F9);
    }));
    // Equality with a list of one shows that the question came once and that no other box
    // followed.
    EXPECT_EQ(boxTexts(), QStringList{kDependants}) << shownBoxes();
    // 1 was ticked and is gone, 2 was unticked and stays, 3 was never proposed.
    EXPECT_EQ(paid(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(dependants(), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << "answered No";
    // Removal takes the employee out of the salary month only; the personal record and its
    // departure date remain.
    EXPECT_EQ(count(QStringLiteral("pPerson")), persons);
    EXPECT_EQ(column(1, QStringLiteral("DataPlec")).toDate().toIso(), QStringLiteral("2024-05-10"));
}

TEST_F(DepartedWindow, TheCloseBoxRemovesAsContinuaDoes) {
    leaves(1, "2024-05-10");
    answers = {IDYES};
    // The function does nothing, so closing() shuts the window itself, and the removal must happen
    // without any key pressed.
    ASSERT_TRUE(closing([](staff::frmDelPersPlecate*) {}));
    EXPECT_EQ(boxTexts(), QStringList{kDependants}) << shownBoxes();
    EXPECT_EQ(paid(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(dependants(), QStringList{QStringLiteral("2")});
}

TEST_F(DepartedWindow, TheDatabaseFunctionDecidesAboutTheDependants) {
    struct Case {
        const char* what;
        // Empty means that no function is registered, which is different from one that returns 0.
        std::optional<int> function;
        int answer;
        bool asked;
        QStringList left;
    };
    // With no function or a 0 the clerk is asked and his answer decides. 1 deletes and 2 keeps
    // without asking; there the waiting answer is the opposite of the result, so using it by
    // mistake would show.
    const Case cases[] = {
        {"no function, answered Yes", std::nullopt, IDYES, true, {QStringLiteral("2")}},
        {"function 0, answered No", 0, IDNO, true, {QStringLiteral("1"), QStringLiteral("2")}},
        {"function 1", 1, IDNO, false, {QStringLiteral("2")}},
        {"function 2", 2, IDYES, false, {QStringLiteral("1"), QStringLiteral("2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass removed rows, so each one rebuilds them. Employee 1 is deleted before
        // being inserted, which avoids a second row should he still be there.
        exec(QStringLiteral("DELETE FROM pPersIn"));
        for (int m : {1, 2})
            exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume) VALUES (1, 2024, 5, %1, 'X')")
                     .arg(m));
        exec(QStringLiteral("DELETE FROM pCorvalt WHERE Marca=1"));
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren) VALUES (1, 2024, 5, 1, "
                            "'POPESCU ION')"));
        leaves(1, "2024-05-10");
        auto& routines = stravon::RoutineRegistry::instance();
        routines.Remove(QStringLiteral("Corvalt_StergeSiPersIn"));
        if (c.function) {
            // Copied into the function by value, as the registry keeps it after this block has
            // ended.
            const int v = *c.function;
            routines.AddFunction(QStringLiteral("Corvalt_StergeSiPersIn"),
                                 [v](stravon::DBConnection&, const stravon::RoutineArgs&) {
                                     return corvalt::Value(int32_t(v));
                                 });
        }
        host.clear();
        answers = {c.answer};
        ASSERT_TRUE(closing([](staff::frmDelPersPlecate*) {}));
        EXPECT_EQ(boxTexts().contains(kDependants), c.asked) << shownBoxes();
        EXPECT_EQ(dependants(), c.left);
        EXPECT_FALSE(paid().contains(QStringLiteral("1")));
    }
}

TEST_F(DepartedWindow, AFailedDeleteLeavesTheOthersRemovedAndIsNamed) {
    leaves(1, "2024-05-10");
    leaves(2, "2024-05-11");
    leaves(3, "2024-05-12");
    // The trigger refuses employee 2 alone. On PostgreSQL it returns OLD for the others, since a
    // BEFORE trigger that returns null would skip their delete silently. An error there also
    // blocks the transaction until a rollback, so the failure has to be contained for the rest to
    // work.
    if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL) {
        exec(QStringLiteral("CREATE FUNCTION refuza_marca2() RETURNS trigger AS $$ BEGIN IF OLD.Marca = 2 THEN RAISE "
                            "EXCEPTION 'refuzat'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER refuza_marca2 BEFORE DELETE ON pCorvalt FOR EACH ROW EXECUTE FUNCTION "
                            "refuza_marca2()"));
    } else {
        // ABORT undoes just the failing statement and leaves the transaction open, so the deletes
        // already made stand.
        exec(QStringLiteral("CREATE TRIGGER refuza_marca2 BEFORE DELETE ON pCorvalt WHEN OLD.Marca = 2 BEGIN SELECT "
                            "RAISE(ABORT, 'refuzat'); END"));
    }
    answers = {IDYES};
    ASSERT_TRUE(closing([](staff::frmDelPersPlecate* w) { pressKey(w, Qt::Key_F9); }));
    // Both 1 and 3 are gone, so the failure on 2 stopped neither of the other removals.
    EXPECT_EQ(paid(), QStringList{QStringLiteral("2")});
    EXPECT_EQ(dependants(), QStringList{}) << "the dependants' delete of 2 still ran";
    EXPECT_EQ(notRemoved, QStringList{QStringLiteral("2")});
    // The first box is the question and the second names the failures; the size is asserted before
    // the second is read.
    ASSERT_EQ(host.boxes.size(), 2u) << shownBoxes();
    EXPECT_TRUE(host.boxes[1].text.startsWith(QStringLiteral("Nu s-au putut elimina din salarizare marcile: 2.")))
        << shownBoxes();
    EXPECT_EQ(host.boxes[1].flags, 16);
}

TEST_F(DepartedWindow, ARollbackOfTheClosingUndoesTheRemovals) {
    leaves(1, "2024-05-10");
    answers = {IDYES};
    // Yes makes the window delete from both tables, and passing false rolls the transaction back.
    // All rows must return, which fails if the window commits anything on its own.
    ASSERT_TRUE(closing([](staff::frmDelPersPlecate*) {}, false));
    EXPECT_EQ(paid(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(dependants(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
