// The bracket editor offscreen, driven by keys: the table lists, the checks of a
// row, adding, changing and deleting single rows, the write right, the archived
// month and the reload of the payroll's tax tables when the window closes.
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/frmC_Transe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "data/Dialect.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/OleColor.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;

namespace {

// Works on a live offscreen window: the helpers find its widgets by object name, drive it through
// the combos and function keys, and read results from the window's recordset or from the database.
// No window exists after SetUp; each test opens its own once the globals hold what it needs.
class TranseWindowTest : public FixtureTest {
protected:
    // The GCf_ values are globals, so they are put back to a known state before each test. A test
    // that needs another value, such as GCf_NrTImpo 1 or an increment's name in GCf_Sp, sets it
    // before open(), because the lists are checked as they stand after opening.
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_NrTImpo = corvalt::Value(0);
        GCf_ModImp = corvalt::Value(1);
        GCf_NrTConc = corvalt::Value(1);
        GCf_InRon = 1;
        // Fresh matrices drop the names a former test may have written, which would otherwise show
        // up as extra entries in the increment list.
        GCf_Sp = ValueMatrix(22, 30);
        GCf_SBz = ValueMatrix(7, 30);
    }
    // The window goes before the fixture it works on. A window that has already destroyed itself
    // has cleared the QPointer, and deleting null does nothing.
    void TearDown() override {
        delete window;
        FixtureTest::TearDown();
    }
    // The plain class is opened when writable is false, the Writable wrapper otherwise. The
    // assignment only repoints the QPointer, so a test that opens a second window deletes the
    // first one itself.
    void open(bool writable = true) {
        window = writable ? new setup::testing::Writable<setup::frmC_Transe>() : new setup::frmC_Transe();
        window->show();
        QApplication::processEvents();
    }
    QComboBox* combo(const char* name) const { return window->findChild<QComboBox*>(QLatin1String(name)); }
    // Checks at each call that the grid is bound to the same recordset the window hands out, so a
    // test that reads rows() also reads what the grid shows. The result can be null; tests assert
    // on it where a list may have nothing to load.
    std::shared_ptr<stravon::DBRecordset> rows() const {
        EXPECT_EQ(window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"))->DBDataSource(),
                  window->recordset());
        return window->recordset();
    }
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand after each index change. The kind goes first because it decides what the second
    // combo lists. A negative table leaves the second combo alone, for the cases where it is empty
    // and disabled.
    void choose(int kind, int table) {
        combo("cb_TipTranse")->setCurrentIndex(kind);
        emit combo("cb_TipTranse")->activated(kind);
        if (table >= 0) {
            combo("cb_Transe")->setCurrentIndex(table);
            emit combo("cb_Transe")->activated(table);
        }
    }
    // The key goes to the widget with the focus, as a real one would, so an open cell editor gets
    // it before the window does. The window itself is the target only when nothing has the focus.
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    // Values put into the row being edited; the cell editor open over the active
    // cell shows its field's new value, as if typed there.
    void set(std::initializer_list<std::pair<const char*, double>> values) {
        // Writes straight into the recordset, so the window must already be adding or modifying;
        // otherwise the values would land on a row that is only being browsed.
        for (const auto& [name, value] : values) rows()->SetFldAsDouble(QLatin1String(name), value);
        auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"));
        const auto column = grid->ActiveColumn();
        if (lattora::CellEditor* ed = column->EditControl(); ed && ed->Visible())
            ed->setText(corvalt::Value(rows()->GetFldAsDouble(column->DataField())).toInvariantString());
    }
    // Joins the texts of the recorded message boxes, mainly to explain a failed assertion.
    std::string boxes() const {
        QStringList texts;
        for (const auto& b : host.boxes) texts << b.text;
        return texts.join(QLatin1Char('\n')).toStdString();
    }
    bool has(const char* action) const { return window->Actions()->Contains(QLatin1String(action)); }
    QString caption(const char* action) const {
        return window->Actions()->Item(QLatin1String(action))->Caption();
    }
    // The band grid, and whether its cell editor is open over column `col` with the focus.
    lattora::DBGrid* bandGrid() const { return window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran")); }
    // True only when the grid stands on the column, the focus is in a line edit and that line edit
    // lies inside the grid. Columns count as in the flex grid, where a field's column is its
    // Index() + 1. Tests poll it with qWaitFor before typing, so that no character goes to the
    // cell being left.
    bool editing(int col) const {
        lattora::DBGrid* grid = bandGrid();
        return grid->hFlex()->Col() == col && qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
               grid->isAncestorOf(QApplication::focusWidget());
    }
    // Starts with a blank so that it can be appended directly to a table name or an UPDATE, and
    // further conditions follow it with AND.
    QString monthWhere() const {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
            .arg(fixture::kUnit)
            .arg(fixture::kYear)
            .arg(fixture::kMonth);
    }

    // Becomes null by itself when the window is destroyed, which the tests that close the window
    // rely on when they check for "gone or hidden".
    QPointer<setup::frmC_Transe> window;
};

// The deductions come after the monthly tables, so their index moves: with GCf_NrTImpo 0 they are
// entry 2, with 1 entry 2 is "Lunar (2)" and they become entry 3. Code that picks a table by a
// fixed index would break on the second half.
TEST_F(TranseWindowTest, TaxListFollowsTheNumberOfMonthlyTables) {
    open();
    QStringList items;
    for (int i = 0; i < combo("cb_Transe")->count(); ++i) items << combo("cb_Transe")->itemText(i);
    EXPECT_EQ(items, QStringList({"Anual", "Lunar (1)", "Deduceri degresive"}));
    choose(0, 2);
    EXPECT_EQ(window->writeTable(), QStringLiteral("pDeduceri"));
    ASSERT_TRUE(rows()) << boxes();
    EXPECT_EQ(rows()->GetFldAsLong(QStringLiteral("NrPers")), 0);  // ordered by dependants
    delete window;

    GCf_NrTImpo = corvalt::Value(1);
    open();
    ASSERT_EQ(combo("cb_Transe")->count(), 4);
    EXPECT_EQ(combo("cb_Transe")->itemText(2), QStringLiteral("Lunar (2)"));
    choose(0, 2);
    EXPECT_EQ(window->writeTable(), QStringLiteral("pImpozite"));
    // The code counts from 0: the second monthly table is code 1, while the bands of "Lunar (1)"
    // are stored with Cod=0.
    EXPECT_EQ(window->code(), 1);
    choose(0, 3);
    EXPECT_EQ(window->writeTable(), QStringLiteral("pDeduceri"));
}

TEST_F(TranseWindowTest, EmptyListsAreDisabled) {
    GCf_NrTConc = corvalt::Value(0);
    // A band stored under code 0, the code the window falls back to when the increment list is
    // empty. Its value 7 is what shows below that the rows were really read and not just left
    // blank.
    exec(QStringLiteral("INSERT INTO pTranse (Cod_Unit, Anul, Luna, Tip, Cod, Ord, LimInf, LimSup, Valoare) "
                        "VALUES (%1, %2, %3, 'S', 0, 0, 0, 99, 7)")
             .arg(fixture::kUnit)
             .arg(fixture::kYear)
             .arg(fixture::kMonth));
    open();
    choose(1, -1);
    EXPECT_FALSE(combo("cb_Transe")->isEnabled());
    EXPECT_EQ(window->code(), 0);
    ASSERT_TRUE(rows());
    EXPECT_EQ(rows()->GetFldAsDouble(QStringLiteral("Valoare")), 7);  // the 'S' brackets of code 0
    // Leave has no table either, since GCf_NrTConc is 0; here the recordset must exist and be
    // empty, not be missing.
    choose(2, -1);
    EXPECT_FALSE(combo("cb_Transe")->isEnabled());
    ASSERT_TRUE(rows());
    EXPECT_TRUE(rows()->IsEmpty());
}

// The code of an increment is its second index in the matrix, not its place in the list. "Spor
// vechime" is the first entry but sits at index 3 of GCf_Sp, so its code is 3; "Acord" is the
// second entry and sits at index 1 of GCf_SBz, so its code is 1.
TEST_F(TranseWindowTest, IncrementFoundByNameGivesItsSlot) {
    GCf_Sp(7, 3) = corvalt::Value(1);
    GCf_Sp(2, 3) = corvalt::Value(QStringLiteral("Spor vechime"));
    GCf_SBz(6, 1) = corvalt::Value(1);
    GCf_SBz(2, 1) = corvalt::Value(QStringLiteral("Acord"));
    open();
    choose(1, 0);
    EXPECT_EQ(combo("cb_Transe")->count(), 2);
    EXPECT_EQ(window->code(), 3);
    EXPECT_EQ(rows()->GetFldAsDouble(QStringLiteral("Valoare")), 50);
    choose(1, 1);
    EXPECT_EQ(window->code(), 1);
}

// One row to type and the answer expected. The value goes to Procent for the tax and to Valoare
// for the other kinds, which ignore fixed and ceiling.
struct RuleCase {
    int kind;  // 0 annual tax, 1 increment, 2 leave
    double inf, sup, value, fixed, ceiling;
    const char* refusal;  // empty: accepted
};

class TranseRuleTest : public TranseWindowTest, public ::testing::WithParamInterface<RuleCase> {};

// Adds one row with F8 and tries to store it with F9. An accepted row returns the window to Browse
// and adds one record; a refused one shows its message, leaves the window in Adding and writes
// nothing.
TEST_P(TranseRuleTest, F9ChecksTheRowBeforeWriting) {
    const RuleCase& c = GetParam();
    open();
    choose(c.kind, 0);
    const QString table = c.kind == 0 ? QStringLiteral("pImpozite") : QStringLiteral("pTranse");
    // Counts the whole month's rows in the table, whatever their type or code, so a row stored
    // under a wrong code is not mistaken for a refusal.
    const int before = count(table + monthWhere());
    press(Qt::Key_F8);
    // A fatal check, because without a new row the values set below would go into an existing one.
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    if (c.kind == 0)
        set({{"LimInf", c.inf},
             {"LimSup", c.sup},
             {"Procent", c.value},
             {"ParteFixa", c.fixed},
             {"Plafon", c.ceiling}});
    else
        set({{"LimInf", c.inf}, {"LimSup", c.sup}, {"Valoare", c.value}});
    press(Qt::Key_F9);
    if (QByteArray(c.refusal).isEmpty()) {
        EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
        EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
        EXPECT_EQ(count(table + monthWhere()), before + 1);
    } else {
        EXPECT_TRUE(host.boxed(QLatin1String(c.refusal)));
        EXPECT_EQ(window->editMode(), setup::frmC_Transe::Adding);
        EXPECT_EQ(count(table + monthWhere()), before);
    }
}

// The cases pin the edges of the rules. A tax band starting at 1001 is taken with the ceiling 1000
// and refused with 0, so the ceiling must be the lower limit less one. The tax refuses equal
// limits such as 500 and 500, while increments and leave accept them. A value of 100 passes for
// increments and leave and 101 does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, TranseRuleTest,
    ::testing::Values(
        RuleCase{0, 0, 1000, 10, 0, 0, ""}, RuleCase{0, 1001, 3000, 10, 0, 1000, ""},
        RuleCase{0, 1001, 3000, 10, 0, 0, "Necorelare plafon <-> limita inferioara..."},
        RuleCase{0, 500, 500, 10, 0, 499,
                 "Limita superioara trebuie sa fie mai mare ca limita inferioara..."},
        RuleCase{0, 0, 1000, 101, 0, 0, "Procentul nu poate fi mai mare de 100%..."},
        RuleCase{0, 0, 1000, 10, 2000, 0, "Partea fixa nu poate fi mai mare decat limita superioara..."},
        RuleCase{0, 0, 0, 10, 0, 0, "Limita superioara trebuie sa fie pozitiva..."},
        RuleCase{1, 500, 500, 100, 0, 0, ""},
        RuleCase{1, 0, 10, 101, 0, 0, "Procentul nu poate fi mai mare de 100%..."},
        RuleCase{1, -1, 10, 5, 0, 0, "Limita inferioara nu poate fi negativa..."},
        RuleCase{1, 20, 10, 5, 0, 0, "Limita superioara trebuie sa fie >= ca limita inferioara..."},
        RuleCase{2, 120, 120, 100, 0, 0, ""}, RuleCase{2, 0, 5, 101, 0, 0, "Zilele nu pot fi peste 100..."},
        RuleCase{2, 0, 5, -1, 0, 0, "Zilele nu pot fi negative..."}));

// The leave bands of code 0 are 0-5 and 5-99: a band typed over a part of another is
// refused with the band it meets, whether added or modified; bands that only touch,
// and a modified band measured against the others only, are stored.
TEST_F(TranseWindowTest, ABandOverlappingAnotherIsRefusedWhenTyped) {
    open();
    choose(2, 0);
    // The cases share one window and build on each other, so their order matters. Once 99-120 is
    // stored and the first band is cut from 0-5 to 0-4, the last case, 4-5, fits exactly into the
    // gap. Before that, even the zero-width 2-2 is refused, because it lies inside 0-5.
    const struct {
        bool modify;  // the first band (0-5), else a new one
        double inf, sup;
        const char* refusal;  // empty: stored
    } cases[] = {
        {false, 3, 8, "Transa se suprapune cu transa 0 - 5 ..."},
        {false, 50, 60, "Transa se suprapune cu transa 5 - 99 ..."},
        {false, 0, 5, "Transa se suprapune cu transa 0 - 5 ..."},
        {false, 0, 200, "Transa se suprapune cu transa 0 - 5 ..."},
        {false, 2, 2, "Transa se suprapune cu transa 0 - 5 ..."},
        {true, 0, 6, "Transa se suprapune cu transa 5 - 99 ..."},
        {false, 99, 120, ""},
        {true, 0, 4, ""},
        {false, 4, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.modify ? "modified " : "added ") << c.inf << "-" << c.sup);
        const int before = count(QStringLiteral("pTranse") + monthWhere() + QStringLiteral(" AND Tip='C'"));
        // F6 changes the current row, and an earlier case may have left the grid on another band.
        if (c.modify) rows()->MoveFirst();
        press(c.modify ? Qt::Key_F6 : Qt::Key_F8);
        // Kept to compare after F9: a refusal must leave the window in the mode it was in, whether
        // Adding or Modifying.
        const auto editing = window->editMode();
        set({{"LimInf", c.inf}, {"LimSup", c.sup}, {"Valoare", 22}});
        // The host keeps its boxes from case to case, so a former refusal would otherwise be taken
        // for an answer to this F9.
        host.boxes.clear();
        press(Qt::Key_F9);
        const QString stored = QStringLiteral("pTranse") + monthWhere() +
                               QStringLiteral(" AND Tip='C' AND Cod=0 AND LimInf=%1 AND LimSup=%2").arg(c.inf).arg(c.sup);
        if (*c.refusal) {
            EXPECT_TRUE(host.boxed(QLatin1String(c.refusal)));
            EXPECT_EQ(window->editMode(), editing) << "the row stays to be corrected";
            // Only the refused 0-5 finds a record, the band that was there from the start; two
            // records would mean the duplicate had been written. The other refused bands must find
            // none.
            EXPECT_EQ(count(stored), c.modify ? 0 : (c.inf == 0 && c.sup == 5 ? 1 : 0));
            // Drops the refused row so that the next case starts from Browse.
            press(Qt::Key_F10);
            EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
        } else {
            EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
            EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
            EXPECT_EQ(count(stored), 1);
        }
        // Only an accepted new band raises the count; a modified one replaces its record and a
        // refused one leaves none.
        EXPECT_EQ(count(QStringLiteral("pTranse") + monthWhere() + QStringLiteral(" AND Tip='C'")),
                  before + (!c.modify && !*c.refusal ? 1 : 0));
    }
}

// After a save the combos stay locked and the exit action reads "Revin". The first F10 only
// unlocks them and brings "Iesire" back, and only then does a key close the window. The two leave
// bands already there make the new one number 3 in Ord.
TEST_F(TranseWindowTest, AddedRowIsStoredAndRevinThenCloses) {
    open();
    choose(2, 0);
    press(Qt::Key_F8);
    EXPECT_FALSE(combo("cb_TipTranse")->isEnabled());
    set({{"LimInf", 99}, {"LimSup", 120}, {"Valoare", 22}});  // touches 5..99
    press(Qt::Key_F9);
    EXPECT_EQ(count(QStringLiteral("pTranse") + monthWhere() +
                    QStringLiteral(" AND Tip='C' AND Cod=0 AND LimInf=99 AND LimSup=120 AND Valoare=22 "
                                   "AND Ord=3")),
              1);
    // The grid stays on the new row.
    EXPECT_EQ(rows()->GetFldAsDouble(QStringLiteral("LimInf")), 99);
    EXPECT_FALSE(combo("cb_TipTranse")->isEnabled());
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Revin"));
    press(Qt::Key_F10);
    EXPECT_TRUE(combo("cb_TipTranse")->isEnabled());
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Iesire"));
    press(Qt::Key_Escape);
    // The window may be destroyed or merely hidden on closing, so both count as closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
}

TEST_F(TranseWindowTest, ModifiedRowIsUpdatedAndRenuntDropsAnAdd) {
    open();
    choose(2, 0);
    const int before = count(QStringLiteral("pTranse") + monthWhere());
    press(Qt::Key_F8);
    // With nothing stored yet, F10 goes straight back to Browse and unlocks the combos, without
    // the "Revin" step that follows a save.
    press(Qt::Key_F10);
    EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
    EXPECT_TRUE(combo("cb_TipTranse")->isEnabled());
    EXPECT_EQ(count(QStringLiteral("pTranse") + monthWhere()), before);

    rows()->MoveFirst();
    // Remembers the order number so that the same record can be found in the database after the
    // save. Together with the unchanged count at the end, this shows an update and not a second
    // insert.
    const int ord = rows()->GetFldAsLong(QStringLiteral("Ord"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Modifying);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 225, 205));
    set({{"Valoare", 30}});
    press(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Valoare FROM pTranse") + monthWhere() +
                     QStringLiteral(" AND Tip='C' AND Cod=0 AND Ord=%1").arg(ord))
                  .toDouble(),
              30);
    EXPECT_EQ(count(QStringLiteral("pTranse") + monthWhere()), before);
}

TEST_F(TranseWindowTest, TheTaxGridShowsItsWidthsAndCentredHeaders) {
    open();
    choose(0, 0);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"));
    const struct {
        const char* field;
        int width;
    } columns[] = {{"LimInf", 1200}, {"LimSup", 1200}, {"ParteFixa", 1200}, {"Procent", 350}, {"Plafon", 1200}};
    for (const auto& c : columns) {
        const auto column = grid->GetColumnForField(QLatin1String(c.field));
        ASSERT_TRUE(column) << c.field;
        EXPECT_EQ(column->Width(), c.width) << c.field;
        grid->hFlex()->setRow(0);
        // The alignment is read from the cell the grid stands on, hence the move to row 0, the
        // header. The flex column is one more than the field's Index().
        grid->hFlex()->setCol(column->Index() + 1);
        EXPECT_EQ(grid->hFlex()->CellAlignment(), 4) << c.field << " header";
    }
}

TEST_F(TranseWindowTest, TheModeColoursTheCombosAndTheGridAsWellAsTheWindow) {
    open();
    choose(2, 0);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGr_Tran"));
    // Compares one colour in four places. The grid keeps its colour as an OLE value, which has to
    // be converted before it can be compared with a QColor.
    const auto shows = [&](const QColor& c) {
        EXPECT_EQ(window->palette().color(QPalette::Window), c);
        EXPECT_EQ(combo("cb_TipTranse")->palette().color(QPalette::Base), c);
        EXPECT_EQ(combo("cb_Transe")->palette().color(QPalette::Base), c);
        EXPECT_EQ(corvalt::widgets::toQColor(grid->BackColor()), c);
    };
    shows(QColor(235, 235, 235));
    press(Qt::Key_F8);
    shows(QColor(252, 252, 245));
    press(Qt::Key_F10);
    // F6 needs a current row, and the row just dropped by F10 was the current one.
    rows()->MoveFirst();
    press(Qt::Key_F6);
    shows(QColor(255, 225, 205));
}

// The account contains an apostrophe, so both the insert and the update must quote it properly or
// the statement fails.
TEST_F(TranseWindowTest, AStoredRowCarriesTheClerksAccount) {
    // The column is added only where it is absent, since adding it twice is an SQL error, and
    // before the window opens, so that the window meets tables that have it.
    for (const char* table : {"pTranse", "pImpozite", "pDeduceri"})
        if (!stravon::Dialect::ColumnExists(*DBConn, QLatin1String(table), QStringLiteral("Oper")))
            exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Oper VARCHAR(50)").arg(QLatin1String(table)));
    CurrentUser.Account = QStringLiteral("o'brien");
    open();
    choose(2, 0);
    press(Qt::Key_F8);
    set({{"LimInf", 100}, {"LimSup", 120}, {"Valoare", 22}});
    press(Qt::Key_F9);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Browse) << boxes();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Oper FROM pTranse") + monthWhere() + QStringLiteral(" AND LimInf=100"))
                  .toText(),
              QStringLiteral("o'brien"));
    // Clears the mark left by the insert, so that the account found at the end can only come from
    // the update. The expected count of 1 also shows that the other bands of the month were not
    // marked.
    exec(QStringLiteral("UPDATE pTranse SET Oper=NULL") + monthWhere());
    rows()->MoveFirst();
    press(Qt::Key_F6);
    set({{"Valoare", 31}});
    press(Qt::Key_F9);
    EXPECT_EQ(count(QStringLiteral("pTranse") + monthWhere() + QStringLiteral(" AND Oper='o''brien'")), 1);
}

// The recording host answers the question with host.answer: "no" must leave the table as it was,
// "yes" must remove the one row named in the message, the deduction for 0 dependants.
TEST_F(TranseWindowTest, DeleteAsksAndRemovesOnlyThatRow) {
    open();
    choose(0, 2);  // deductions
    const int before = count(QStringLiteral("pDeduceri") + monthWhere());
    host.answer = corvalt::host::IDNO;
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pDeduceri") + monthWhere()), before);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith(
        QStringLiteral("Doriti sa stergeti din ImpozitDeduceri degresive ->  - inregistrarea ?\r\r"
                       "persoane in intretinere:0 deducere maxima:510")));
    EXPECT_EQ(host.boxes.back().flags, 292);
    host.answer = corvalt::host::IDYES;
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pDeduceri") + monthWhere()), before - 1);
    EXPECT_EQ(count(QStringLiteral("pDeduceri") + monthWhere() + QStringLiteral(" AND NrPers=0")), 0);
    // A deletion counts as a change just like a save, so the exit action turns to "Revin" here
    // too.
    EXPECT_TRUE(window->afterChange());
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Revin"));
}

// Checks both ways in: the actions are not offered, and the F6 and F8 keys on their own do not
// start an edit either.
TEST_F(TranseWindowTest, WithoutTheWriteRightNothingCanBeChanged) {
    open(false);
    choose(2, 0);
    EXPECT_FALSE(has("actAddTran"));
    EXPECT_FALSE(has("actModTran"));
    press(Qt::Key_F6);
    press(Qt::Key_F8);
    EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
}

// The right belongs to the menu item, which the dispatcher hands over after the
// window was made: the write actions appear once the window has loaded.
class RightOfTheMenuItem : public setup::frmC_Transe {
protected:
    bool canWrite() const override { return !InArh && aId() == QLatin1String("idTranse"); }
};

TEST_F(TranseWindowTest, WriteActionsFollowTheMenuItemHandedOverAfterCreation) {
    // Made by hand because open() shows the window without handing over a menu item, and here the
    // item must arrive between creation and showing.
    window = new RightOfTheMenuItem();
    window->SetIDMeniu(corvalt::Value(7), QStringLiteral("idTranse"), QString(), 0, 0);
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(has("actAddTran"));
    EXPECT_TRUE(has("actModTran"));
}

// The month is switched to the archive before the window opens and the window is deleted before
// leaving it, so it never lives across the switch. Its rows can be read, but F8 must not start an
// add.
TEST_F(TranseWindowTest, ArchivedMonthShowsItsRowsAndOffersOnlyHelpAndExit) {
    enterArchive();
    open();
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral(" (A)")));
    choose(2, 0);
    ASSERT_TRUE(rows());
    EXPECT_FALSE(rows()->IsEmpty());
    EXPECT_EQ(window->Actions()->Count(), 2);
    EXPECT_EQ(caption("actCancel"), QStringLiteral("Iesire"));
    press(Qt::Key_F8);
    EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
    delete window;
    leaveArchive();
}

TEST_F(TranseWindowTest, ClosingReloadsTheMonthlyTaxAndDeductions) {
    // The month's one monthly band (0 to the top) would meet the band added below.
    exec(QStringLiteral("DELETE FROM pImpozite WHERE Tip='L'"));
    open();
    // Emptied once the window is open, so that whatever they hold at the end was loaded after that
    // point and not before the test's change.
    GCf_Impo0 = ValueMatrix();
    GCf_Deduceri = ValueMatrix();
    choose(0, 1);
    press(Qt::Key_F8);
    set({{"LimInf", 0}, {"LimSup", 500}, {"Procent", 5}});
    press(Qt::Key_F9);
    press(Qt::Key_F10);  // Revin
    press(Qt::Key_F10);  // Iesire
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_GT(GCf_Impo0.cols() * GCf_Impo0.rows(), 0);
    EXPECT_GT(GCf_Deduceri.cols() * GCf_Deduceri.rows(), 0);
}

// The lines the program logs, all levels, while it lives.
class LogLines : public stravon::ILogConsumer {
public:
    // Puts the context before the message in one line, so a later search finds a word in either of
    // them. The arguments come by reference and are left unchanged.
    void writeToLog(QString& msg, int& level, QString& context) override { lines << context + QLatin1Char(' ') + msg; }
    QStringList lines;
};

TEST_F(TranseWindowTest, ABandIsTypedInSavedAndANewOneCancelledByF10) {
    auto log = std::make_shared<LogLines>();
    auto& logger = corvalt::host::GlobalLogger();
    // The logger is global, so its level is remembered here and put back at the end, where the
    // consumer is removed as well.
    const int level = logger.LogLevel();
    logger.setLogLevel(corvalt::host::Logger::Debug);
    logger.AddConsumer(log);
    open();
    choose(0, 1);  // "Lunar (1)"
    // Clears the table the clerk will fill, since a band already there could overlap the new one.
    // The list was loaded before this, so the table is chosen again to show the grid without the
    // deleted rows.
    exec(QStringLiteral("DELETE FROM pImpozite") + monthWhere() + QStringLiteral(" AND Tip='L' AND Cod=0"));
    choose(0, 1);
    auto* grid = bandGrid();
    press(Qt::Key_F8);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    // The clerk types the limits, Enter after each, then steps to the "%" cell and
    // types the rate; the fixed part and the ceiling keep their 0. F9 saves.
    int col = 1;
    // Typing starts only once the editor is open on the expected column, because Enter moves on
    // through the event loop. The loop fills columns 1 and 2 and leaves col at 3, the fixed part.
    for (const char* value : {"0", "10000"}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return editing(col); }, corvalt::widgets::testing::kWaitMs));
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(value));
        press(Qt::Key_Return);
        ++col;
    }
    const int procent = grid->GetColumnForField(QStringLiteral("Procent"))->Index() + 1;
    // Enter over the fixed part, which keeps its 0, to the "%" cell.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(col); }, corvalt::widgets::testing::kWaitMs));
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(procent); }, corvalt::widgets::testing::kWaitMs));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
    // The rate is still in the open editor, with no Enter after it, so F9 itself has to take the
    // text over before it checks and stores the row.
    press(Qt::Key_F9);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Browse) << boxes();
    EXPECT_TRUE(host.boxes.empty()) << boxes();
    // Leaves %1 open for a column name, so that one text serves to read back each field of the
    // stored band.
    const QString band = QStringLiteral("SELECT %1 FROM pImpozite") + monthWhere() +
                         QStringLiteral(" AND Tip='L' AND Cod=0");
    EXPECT_EQ(count(QStringLiteral("pImpozite") + monthWhere() + QStringLiteral(" AND Tip='L' AND Cod=0")), 1);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("LimInf"))).toDouble(), 0);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("LimSup"))).toDouble(), 10000);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("ParteFixa"))).toDouble(), 0);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("Procent"))).toDouble(), 10);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("Plafon"))).toDouble(), 0);
    ASSERT_TRUE(rows());
    EXPECT_EQ(rows()->GetFldAsDouble(QStringLiteral("LimSup")), 10000) << "the grid shows the stored band";

    // A second band started and dropped: F10 ("Renunt") takes it away, nothing is stored or logged.
    log->lines.clear();
    // The number of rows with only the stored band shown. The dropped band must bring the grid
    // back to it, even though F10 comes while 10001 is still in the open editor.
    const int shown = grid->RowsCount();
    press(Qt::Key_F8);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(1); }, corvalt::widgets::testing::kWaitMs));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10001"));
    press(Qt::Key_F10);
    EXPECT_EQ(window->editMode(), setup::frmC_Transe::Browse);
    EXPECT_EQ(grid->RowsCount(), shown);
    EXPECT_EQ(count(QStringLiteral("pImpozite") + monthWhere() + QStringLiteral(" AND Tip='L' AND Cod=0")), 1);
    EXPECT_TRUE(log->lines.filter(QStringLiteral("Subscript")).isEmpty()) << log->lines.join('\n').toStdString();
    EXPECT_TRUE(log->lines.filter(QStringLiteral("cancelRow")).isEmpty()) << log->lines.join('\n').toStdString();
    logger.RemoveConsumer(log);
    logger.setLogLevel(level);
}

// A click on another cell of the new band moves the editor there; what was typed
// in the cell left is kept.
TEST_F(TranseWindowTest, AClickOnACellOpensItsEditor) {
    open();
    window->resize(900, 500);  // the clerk widens the window to see the grid's rows
    choose(0, 1);
    auto* grid = bandGrid();
    press(Qt::Key_F8);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    auto* fx = grid->hFlex();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(1); }, corvalt::widgets::testing::kWaitMs));
    const int procent = grid->GetColumnForField(QStringLiteral("Procent"))->Index() + 1;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    // The click goes to the viewport because cellRect gives its coordinates there. The row is the
    // one the grid stands on, the new band's.
    QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(fx->Row(), procent).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(procent); }, corvalt::widgets::testing::kWaitMs));
    // The 500 was never confirmed with a key, so moving the editor away by the click is what must
    // carry it into the recordset.
    EXPECT_EQ(rows()->GetFldAsDouble(QStringLiteral("LimInf")), 500);
    // A click back on the first cell opens it again, showing what was typed there.
    QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(fx->Row(), 1).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(1); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("500"));
}

// Tab and Shift+Tab step through the cells of the new band as Enter does, the last
// cell going back to the first; the focus stays in the grid and the values typed
// reach the row that F9 saves.
TEST_F(TranseWindowTest, TabStepsThroughTheCellsOfTheBand) {
    open();
    choose(0, 1);
    // The same preparation as in the typing test: an empty monthly table, chosen again so that the
    // grid shows it empty.
    exec(QStringLiteral("DELETE FROM pImpozite") + monthWhere() + QStringLiteral(" AND Tip='L' AND Cod=0"));
    choose(0, 1);
    auto* grid = bandGrid();
    press(Qt::Key_F8);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Adding);
    const int last = grid->hFlex()->Cols() - 1;
    const struct {
        const char* typed;  // nothing: the cell keeps its 0
        int col;            // the cell the editor is open on
    } cells[] = {{"0", 1}, {"20000", 2}, {nullptr, 3}, {"10", 4}};
    for (const auto& cell : cells) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return editing(cell.col); }, corvalt::widgets::testing::kWaitMs))
            << "column " << cell.col;
        if (cell.typed) QTest::keyClicks(QApplication::focusWidget(), QLatin1String(cell.typed));
        // Each Tab must both keep the typed text and open the next cell. After four rounds the
        // editor stands on column 5, the last one.
        press(Qt::Key_Tab);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing(5); }, corvalt::widgets::testing::kWaitMs));
    ASSERT_EQ(last, 5) << "the ceiling is the band's last cell";
    press(Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editing(1); }, corvalt::widgets::testing::kWaitMs))
        << "from the last cell Tab goes back to the first";
    // Sent directly because press() takes no modifier. Shift+Tab can reach a widget as Tab with
    // Shift or as Backtab, so both forms are tried, one here and one below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editing(last); }, corvalt::widgets::testing::kWaitMs))
        << "Shift+Tab from the first cell goes to the last";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editing(last - 1); }, corvalt::widgets::testing::kWaitMs));
    // Saved with the editor open again on the rate's column. The 20000 and 10 read back show that
    // walking round the cells did not lose or overwrite what was typed earlier.
    press(Qt::Key_F9);
    ASSERT_EQ(window->editMode(), setup::frmC_Transe::Browse) << boxes();
    const QString band = QStringLiteral("SELECT %1 FROM pImpozite") + monthWhere() +
                         QStringLiteral(" AND Tip='L' AND Cod=0");
    EXPECT_EQ(scalar(band.arg(QStringLiteral("LimSup"))).toDouble(), 20000);
    EXPECT_EQ(scalar(band.arg(QStringLiteral("Procent"))).toDouble(), 10);
}

}  // namespace

}  // namespace corvalt::setup
