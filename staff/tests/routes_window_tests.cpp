// The unit's transport routes: the window opened by the dispatcher, the first
// route of a unit typed into the grid, names compared trimmed and without regard to
// case, a rename carried to the employees, the in-use test of a delete, and cancel.
#include <gtest/gtest.h>

#include "shell/wfActions.h"
#include "staff/frmRuteTransport.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Fixture that drives the routes window as a user does: F8 adds, F6 modifies, F5 deletes, F9 saves
// and F10 cancels. Tests put their rows into the tables first, open the window, press keys, and
// then compare the boxes shown, the window's mode, the grid and the stored rows. Where a key leads
// to a question, the reply is placed in answers before the key is pressed.
class RoutesWindow : public PersonWindowTest {
protected:
    // The window goes before the base class takes down what it stands on. If closing already
    // destroyed it, the QPointer is null and the delete does nothing.
    void TearDown() override {
        if (routes) routes->close();
        delete routes.data();
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    // Init comes before show, and events are processed after activation and again after the focus
    // is set, so that the grid has the focus when the first key arrives. The ASSERT leaves only
    // this helper, not the test that called it.
    void openRoutes() {
        routes = new staff::frmRuteTransport();
        ASSERT_TRUE(routes->Init(false));
        routes->show();
        routes->activateWindow();
        QApplication::setActiveWindow(routes);
        QApplication::processEvents();
        routes->grid()->SetFocus();
        QApplication::processEvents();
    }
    void key(Qt::Key k) { pressKey(routes, k); }
    // Writes straight to the table, past the window's checks and its upper-casing. Call it before
    // openRoutes() so that the grid is filled with the row. The name goes into the SQL as it is,
    // so it can't contain an apostrophe.
    static void route(const QString& name, int unit = 1) {
        exec(QStringLiteral("INSERT INTO pRuteTransport (Cod_Unit, Den_Ruta) VALUES (%1, '%2')").arg(unit).arg(name));
    }
    // What the database holds for one unit, whatever the grid shows. The names come sorted, so
    // expected lists must be in that order too.
    static QStringList stored(int unit = 1) {
        QStringList out;
        for (auto rs = DBConn->Execute(
                 QStringLiteral("SELECT Den_Ruta FROM pRuteTransport WHERE Cod_Unit=%1 ORDER BY Den_Ruta").arg(unit));
             rs && !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(0)->Value().toText();
        return out;
    }
    // Data rows count from 1, since row 0 holds the column headings. Outer blanks are ignored but
    // case is not: after a save the row must be looked up as it was typed, not as it was stored.
    // Gives -1 when no row has the name.
    int rowOf(const QString& name) const {
        for (int r = 1; r <= routes->grid()->GetRowCount(); ++r)
            if (routes->grid()->xbGetCellValue(r, QStringLiteral("Den_Ruta")).trimmed() == name) return r;
        return -1;
    }
    // Makes the row of that name current, so that the next F5 or F6 acts on it.
    void select(const QString& name) {
        const int r = rowOf(name);
        ASSERT_GT(r, 0) << name.toStdString();
        routes->grid()->SetCurrentCell(r, routes->grid()->GetColIndex(QStringLiteral("Den_Ruta")));
        routes->grid()->SetFocus();
        QApplication::processEvents();
    }
    // Adds a route by the keys: F8, the name typed into the new row, F9.
    void addByKeys(const QString& name) {
        key(Qt::Key_F8);
        ASSERT_EQ(routes->mode(), staff::frmRuteTransport::Add);
        // F8 put the new row at the end, so the row count is also its index.
        const int row = routes->grid()->GetRowCount();
        ASSERT_TRUE(typeCell(routes->grid(), row, QStringLiteral("Den_Ruta"), name));
        // The result isn't checked here, because callers use this for names that must be refused
        // as well.
        key(Qt::Key_F9);
    }
    QPointer<staff::frmRuteTransport> routes;
};

// Covers the way from the dispatcher to the stored row, for a unit that has no route at all, where
// the new row is also the first one in the grid.
TEST_F(RoutesWindow, OpenedByTheDispatcherAddsTheFirstRouteOfTheUnit) {
    grant(QStringLiteral("idRute"), 6);
    bool shown = false;
    // The first function opens the window through the dispatcher and the second works on it while
    // it is open. An ASSERT in the second leaves only that function.
    driveModal(
        [] {
            modApp::RunAction(corvalt::Value(int32_t(8)), QStringLiteral("idRute"), QStringLiteral("Rute"), 6, 0);
        },
        [&](QWidget* w) {
            auto* f = qobject_cast<staff::frmRuteTransport*>(w);
            ASSERT_NE(f, nullptr);
            // Set only once the window proved to be of the right class; the check after the call
            // then fails if no window came up.
            shown = true;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Rute de transport"));
            EXPECT_EQ(f->grid()->GetRowCount(), 0) << "the unit has no route yet";
            EXPECT_EQ(f->grid()->xbGetCellValue(0, QStringLiteral("Den_Ruta")), QStringLiteral("Ruta"));
            f->grid()->SetFocus();
            QApplication::processEvents();
            pressKey(f, Qt::Key_F8);
            ASSERT_EQ(f->mode(), staff::frmRuteTransport::Add);
            ASSERT_TRUE(typeCell(f->grid(), 1, QStringLiteral("Den_Ruta"), QStringLiteral("ruta nord")));
            pressKey(f, Qt::Key_F9);
            EXPECT_EQ(f->mode(), staff::frmRuteTransport::View) << shownBoxes();
            // The saved row shows as typed until the next fill.
            EXPECT_EQ(f->grid()->xbGetCellValue(1, QStringLiteral("Den_Ruta")), QStringLiteral("ruta nord"));
            savePicture(f, QStringLiteral("frmRuteTransport"));
        });
    EXPECT_TRUE(shown);
    // The name is stored in upper case although it was typed, and is still shown, in lower case.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("RUTA NORD")});
}

// A refused name must leave the add open, with nothing stored. The match ignores case and outer
// blanks, but the box quotes the name as typed: "  Ruta 1 " keeps its blanks in the message.
TEST_F(RoutesWindow, NamesThatAreEmptyOrAlreadyThereAreRefused) {
    route(QStringLiteral("RUTA 1"));
    openRoutes();
    struct Case {
        const char* typed;
        const char* box;
    };
    const Case cases[] = {
        {"   ", "Introduceti o valoare."},
        {"ruta 1", "Exista inregistrata ruta ruta 1."},
        {"  Ruta 1 ", "Exista inregistrata ruta   Ruta 1 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.clear();
        addByKeys(QLatin1String(c.typed));
        ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
        EXPECT_EQ(routes->mode(), staff::frmRuteTransport::Add) << "the add goes on";
        // The cancel asks first. Yes returns the window to View, which the next case needs for its
        // F8 to start a new add.
        answers = {IDYES};
        key(Qt::Key_F10);
        EXPECT_EQ(routes->mode(), staff::frmRuteTransport::View);
    }
    EXPECT_EQ(stored(), QStringList{QStringLiteral("RUTA 1")});
    EXPECT_EQ(routes->grid()->GetRowCount(), 1) << "each cancelled add took its row away";
}

// The employees hold the route by name, not by a key, so a rename has to reach them too. Employee
// 2 has ' ruta 1', which must count as the same route; employee 3 is on another route and must not
// change. Unit 2 has a route and an employee of the same name, to show that the rename keeps to
// its own unit.
TEST_F(RoutesWindow, ARenameCarriesTheNewNameToTheEmployees) {
    route(QStringLiteral("RUTA 1"));
    route(QStringLiteral("RUTA 2"));
    route(QStringLiteral("RUTA 1"), 2);
    exec(QStringLiteral("UPDATE pPerson SET Den_Ruta='RUTA 1' WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Den_Ruta=' ruta 1' WHERE Cod_Unit=1 AND Marca=2"));
    exec(QStringLiteral("UPDATE pPerson SET Den_Ruta='RUTA 2' WHERE Cod_Unit=1 AND Marca=3"));
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, Sters, Den_Ruta) VALUES (2, 1, 'Alt', "
                        "'Om', 0, 'RUTA 1')"));
    openRoutes();

    // A modify that keeps the name (here its case only) is no duplicate of itself.
    select(QStringLiteral("RUTA 1"));
    key(Qt::Key_F6);
    ASSERT_EQ(routes->mode(), staff::frmRuteTransport::Modify);
    // Only the case differs from the stored name. If the duplicate test didn't leave out the row
    // being modified, this save would be refused.
    ASSERT_TRUE(typeCell(routes->grid(), rowOf(QStringLiteral("RUTA 1")), QStringLiteral("Den_Ruta"),
                         QStringLiteral("Ruta 1")));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    EXPECT_EQ(routes->mode(), staff::frmRuteTransport::View);

    // Renamed onto another route's name: refused.
    select(QStringLiteral("Ruta 1"));
    // The row is now found as "Ruta 1", since the grid keeps the typed form after the save above.
    key(Qt::Key_F6);
    ASSERT_TRUE(typeCell(routes->grid(), rowOf(QStringLiteral("Ruta 1")), QStringLiteral("Den_Ruta"),
                         QStringLiteral("ruta 2")));
    key(Qt::Key_F9);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Exista inregistrata ruta ruta 2."));
    // The refused save left the modify open, so the new name is typed over the same row without
    // another F6. That row now shows "ruta 2", which differs in case from the other route's "RUTA
    // 2", so rowOf() finds the right one.
    ASSERT_TRUE(typeCell(routes->grid(), rowOf(QStringLiteral("ruta 2")), QStringLiteral("Den_Ruta"),
                         QStringLiteral(" ruta est ")));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();

    // " ruta est " is trimmed and upper-cased on its way to the table, and the old name is gone.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("RUTA 2"), QStringLiteral("RUTA EST")}));
    // Both employees get the stored form of the new name, not the text typed in the grid.
    EXPECT_EQ(column(1, QStringLiteral("Den_Ruta")).toText(), QStringLiteral("RUTA EST"));
    EXPECT_EQ(column(2, QStringLiteral("Den_Ruta")).toText(), QStringLiteral("RUTA EST"));
    EXPECT_EQ(column(3, QStringLiteral("Den_Ruta")).toText(), QStringLiteral("RUTA 2"));
    EXPECT_EQ(stored(2), QStringList{QStringLiteral("RUTA 1")}) << "another unit's route stays";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den_Ruta FROM pPerson WHERE Cod_Unit=2 AND Marca=1")).toText(),
              QStringLiteral("RUTA 1"));
}

// A route is in use only while an employee without a leaving date has it. Employee 1 has none and
// holds RUTA 1 in another case with a trailing blank, so that delete is refused; employee 2 has
// left, so RUTA 2 can go.
TEST_F(RoutesWindow, ARouteOfAnEmployeeStillHereCannotBeDeleted) {
    route(QStringLiteral("RUTA 1"));
    route(QStringLiteral("RUTA 2"));
    exec(QStringLiteral("UPDATE pPerson SET Den_Ruta='ruta 1 ', DataPlec=NULL WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Den_Ruta='RUTA 2', DataPlec='2024-05-10' WHERE Cod_Unit=1 AND Marca=2"));
    openRoutes();
    // A null box means that the confirmation is the only box expected.
    struct Case {
        const char* route;
        const char* box;  // after the confirmation
        bool removed;
    };
    const Case cases[] = {
        {"RUTA 1", "Exista persoane care au aceasta ruta. Nu se poate sterge.", false},
        {"RUTA 2", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        select(QLatin1String(c.route));
        host.clear();
        // The in-use test comes after the confirmation, so even the refused delete needs a Yes
        // first.
        answers = {IDYES};
        key(Qt::Key_F5);
        ASSERT_GE(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QStringLiteral("Confirmati stergerea inregistrarii."));
        if (c.box) {
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[1].text, QLatin1String(c.box));
        } else {
            EXPECT_EQ(host.boxes.size(), 1u) << shownBoxes();
        }
        // Table and grid are both checked: a refused delete must leave the row in each, a
        // successful one must take it out of each.
        EXPECT_EQ(stored().contains(QLatin1String(c.route)), !c.removed);
        EXPECT_EQ(rowOf(QLatin1String(c.route)) > 0, !c.removed);
    }
    // Answered No, nothing is asked further.
    select(QStringLiteral("RUTA 1"));
    host.clear();
    answers = {IDNO};
    key(Qt::Key_F5);
    // RUTA 1 is still in use, so a second box would mean that the delete went on after the No.
    EXPECT_EQ(host.boxes.size(), 1u);
}

// While a route is being typed, the grid must not insert rows by its own command, apart from the
// window's add.
TEST_F(RoutesWindow, TheGridsOwnCommandsWaitWhileARouteIsTyped) {
    openRoutes();
    // The handler may change this through the signal's reference argument. It starts at -1 so that
    // a value left untouched in View can be told from the 0 that forbids the command during an
    // add.
    int allow = -1;
    emit routes->grid()->beforeUserCommand(allow, corvalt::print::CommandInsertRow);
    EXPECT_EQ(allow, -1);
    key(Qt::Key_F8);
    emit routes->grid()->beforeUserCommand(allow, corvalt::print::CommandInsertRow);
    EXPECT_EQ(allow, 0);
    // A cancel answered No keeps the add.
    answers = {IDNO};
    key(Qt::Key_F10);
    EXPECT_EQ(routes->mode(), staff::frmRuteTransport::Add);
    // Neither the open add nor the declined cancel writes anything; a row reaches the table only
    // by a save.
    EXPECT_TRUE(stored().isEmpty());
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
