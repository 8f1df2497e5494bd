// The register of suspended contracts in its two layouts: opened by the dispatcher,
// the overlap and duplicate tests of an add, equal dates, the secondment fields, a
// modify whose insert fails, a modify over another program's change, cancel, the filters, a delete that names the type and
// a cell that is no date.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>

#include "data/Dialect.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/SavedRows.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmContracteSusp.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// Grid column of the employee's name. The cell shows the name followed by the Ind value, so a test
// types POPESCU ION and reads back POPESCU ION A.
const QString kName = QStringLiteral("Nume");

// Fixture of the register's tests. Each test stores its rows by SQL, opens the window through
// openRegister, drives it with keys as a clerk would, then checks three things: the boxes shown,
// the mode of the window and the rows in the table. Rows have to be stored before the register
// opens if its first list is to show them.
class ContractsWindow : public PersonWindowTest {
protected:
    // The base SetUp runs first because the updates below work on employees it has to provide.
    // Employees 1 and 2 get an Ind of A and B, which the name cell and the messages show after the
    // name; employee 3 gets an empty one.
    void SetUp() override {
        PersonWindowTest::SetUp();
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION', Ind='A' WHERE Cod_Unit=1 AND Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='IONESCU VASILE', Ind='B' WHERE Cod_Unit=1 AND Marca=2"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='VIP_TEST', Ind='' WHERE Cod_Unit=1 AND Marca=3"));
        // Same action id as openRegister passes to RunAction.
        grant(QStringLiteral("idContrSuspendate"), 6);
    }
    // The window goes before the base is torn down. reg is null when a test never opened the
    // register or deleted it itself; then close is skipped and the delete does nothing.
    void TearDown() override {
        if (reg) reg->close();
        delete reg.data();
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    // Opens the register through the dispatcher; the month layout has no pCSTot.
    void openRegister(bool unitWide) {
        // The window picks its layout by whether pCSTot exists. The existence test lets one test
        // open the month layout several times, as only the first opening finds a table to drop.
        // Nothing here creates pCSTot again, so a test that covers both layouts has to run the
        // unit-wide one first.
        if (!unitWide && stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("pCSTot")))
            exec(QStringLiteral("DROP TABLE pCSTot"));
        modApp::RunAction(corvalt::Value(int32_t(2)), QStringLiteral("idContrSuspendate"), QStringLiteral("Contracte"),
                          6, 0);
        // Pending events are worked off before the window is looked up by its name.
        QApplication::processEvents();
        reg = qobject_cast<staff::frmContracteSusp*>(modApp::WindowInstance(QStringLiteral("frmContracteSusp")));
        ASSERT_NE(reg.data(), nullptr);
        // Confirms that the window chose its layout from the table alone; it was not told which
        // one to use.
        ASSERT_EQ(reg->unitWide(), unitWide);
        // The window is made active and its grid focused before a test sends the first key.
        reg->activateWindow();
        QApplication::setActiveWindow(reg);
        reg->grid()->SetFocus();
        QApplication::processEvents();
    }
    void key(Qt::Key k) { pressKey(reg, k); }
    // Reads reg at each call, so it follows a register that was closed and opened again. It needs
    // an open register, since reg is not tested for null.
    TabulorGrid* g() const { return reg->grid(); }
    // A stored suspension, unit-wide or of a month.
    static void stored(int marca, int type, const char* start, const char* end, const char* back = nullptr,
                       int month = 0) {
        // The quotes are part of the value here, so that the statement can take either a quoted
        // date or a bare NULL in the same place; the start and end dates have their quotes in the
        // statement itself.
        const QString r = back ? QStringLiteral("'%1'").arg(QLatin1String(back)) : QStringLiteral("NULL");
        // Month 0 stands for the unit-wide table. Any other value writes a row of that month of
        // 2024 into pContracteSuspendate, so 5 gives a row of the working month and 4 an archived
        // one.
        if (month == 0)
            exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd, DataRevenire) "
                                "VALUES (1, %1, %2, '%3', '%4', %5)")
                     .arg(marca)
                     .arg(type)
                     .arg(QLatin1String(start), QLatin1String(end), r));
        else
            exec(QStringLiteral("INSERT INTO pContracteSuspendate (Cod_Unit, Anul, Luna, Marca, idTipSuspendare, "
                                "DataStart, DataEnd, DataRevenire) VALUES (1, 2024, %1, %2, %3, '%4', '%5', %6)")
                     .arg(month)
                     .arg(marca)
                     .arg(type)
                     .arg(QLatin1String(start), QLatin1String(end), r));
    }
    // Counts in pCSTot only, so it serves the unit-wide tests; the month layout drops that table
    // and its tests call count with their own. The condition comes without the word WHERE, and an
    // empty one counts the whole table.
    static int rows(const QString& where = QString()) {
        return count(QStringLiteral("pCSTot") + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    }
    // A new row by the keys: the name typed (an exact name chooses the employee),
    // the type picked, the dates typed; then F9.
    void add(const QString& name, const QString& type, const QString& start, const QString& end) {
        // F8 appends the new row at the end of the grid, which is why its number is read from
        // GetRowCount only after the key.
        key(Qt::Key_F8);
        ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Add);
        const int row = g()->GetRowCount();
        typeCell(g(), row, kName, name);
        // The employee number is never typed: it is filled in when the typed name matches. Without
        // it the save would be tried for nobody, so the helper stops here.
        ASSERT_FALSE(g()->xbGetCellValue(row, QStringLiteral("Marca")).isEmpty()) << "the exact name chose him";
        // An empty type, start or end leaves that cell as the new row has it.
        if (!type.isEmpty()) {
            ASSERT_TRUE(pickCell(g(), row, QStringLiteral("idTipSuspendare"), type));
        }
        if (!start.isEmpty()) {
            ASSERT_TRUE(typeCell(g(), row, QStringLiteral("DataStart"), start));
        }
        if (!end.isEmpty()) {
            ASSERT_TRUE(typeCell(g(), row, QStringLiteral("DataEnd"), end));
        }
        // Forgets boxes shown while the cells were typed, so that what the caller reads afterwards
        // comes from the save alone.
        host.clear();
        key(Qt::Key_F9);
    }
    // Leaves an add or a modify. F10 asks first, and the answer has to be queued before the key
    // because the box is answered while the key is handled. IDYES drops the edit and brings back
    // Browse; IDNO would leave the mode as it was.
    void cancelEdit() {
        answers = {IDYES};
        key(Qt::Key_F10);
        ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Browse);
    }
    // Finds the first row of an employee with a given start. The cell's 10.05.2024 is turned into
    // 2024-05-10 before the comparison; text that does not parse in that form is compared as it
    // stands. Rows count from 1 and -1 means no such row. The type is not looked at, so two
    // suspensions of one employee with the same start cannot be told apart here.
    int rowOf(int marca, const QString& startIso) const {
        for (int r = 1; r <= g()->GetRowCount(); ++r) {
            const QString s = g()->xbGetCellValue(r, QStringLiteral("DataStart"));
            const QDate d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
            const QString iso = d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : s;
            if (g()->xbGetCellValue(r, QStringLiteral("Marca")) == QString::number(marca) && iso == startIso) return r;
        }
        return -1;
    }
    void select(int row) {
        // Catches the -1 of rowOf before it reaches the grid as a row number.
        ASSERT_GT(row, 0);
        g()->SetCurrentCell(row, g()->GetColIndex(QStringLiteral("Marca")));
        g()->SetFocus();
        QApplication::processEvents();
    }
    // A QPointer turns null by itself when the window is deleted, so tests that delete the
    // register in a loop leave nothing for TearDown to delete twice.
    QPointer<staff::frmContracteSusp> reg;
};

// The period taken by a suspension runs to its return date when it has one, otherwise to its end.
// Employee 1 holds 10 to 20 May, and 1 June to 10 July although the second one ends on 30 June.
// Both limits are inclusive: 21 May and 11 July are the first free days.
TEST_F(ContractsWindow, UnitWideOverlapsAreRefused) {
    stored(1, 2, "2024-05-10", "2024-05-20");
    stored(1, 2, "2024-06-01", "2024-06-30", "2024-07-10");
    openRegister(true);
    EXPECT_EQ(reg->windowTitle(), QStringLiteral("RO1234567 - ") +
                                      scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND "
                                                            "Curent=1")).toText().trimmed() +
                                      QStringLiteral(" [Contracte suspendate]"));
    EXPECT_EQ(reg->all()->text(), QStringLiteral("Afiseaza toate suspendarile"));
    ASSERT_EQ(g()->GetRowCount(), 2);
    EXPECT_EQ(g()->xbGetCellValue(1, kName), QStringLiteral("POPESCU ION A"));
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        const char* box;  // nullptr: saved
    };
    // The message names the employee as the grid shows him, with the Ind after the name.
    const QString overlap = QStringLiteral("Se suprapun perioadele de suspendare contract pt. POPESCU ION A.");
    // The saved rows stay in the table for the cases after them, so the order counts: a new case
    // must not touch 21 to 25 May, 11 to 20 July or 1 August unless it expects a refusal. The
    // period of 10 to 11 May also overlaps the stored one, yet it gets the duplicate message: an
    // equal start is reported as a duplicate, not as an overlap.
    const Case cases[] = {
        {"starts inside", "15.05.2024", "25.05.2024", "overlap"},
        {"ends inside", "01.05.2024", "12.05.2024", "overlap"},
        {"encloses", "05.05.2024", "25.05.2024", "overlap"},
        {"same start", "10.05.2024", "11.05.2024", "Exista un contract deja inregistrat pt. POPESCU ION A."},
        {"inside the time up to the return", "05.07.2024", "20.07.2024", "overlap"},
        {"starts the day after the end", "21.05.2024", "25.05.2024", nullptr},
        {"starts the day after the return", "11.07.2024", "20.07.2024", nullptr},
        {"equal start and end", "01.08.2024", "01.08.2024", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = rows();
        // The name is typed in small letters on purpose: the match with the stored POPESCU ION
        // ignores case.
        add(QStringLiteral("popescu ion"), QStringLiteral("2"), QLatin1String(c.start), QLatin1String(c.end));
        if (c.box) {
            // The word overlap in the table is short for the long message above; any other text is
            // the message itself.
            const QString box = QLatin1String(c.box) == QLatin1String("overlap") ? overlap : QLatin1String(c.box);
            EXPECT_EQ(boxTexts(), QStringList{box}) << shownBoxes();
            EXPECT_EQ(rows(), before);
            // A refused save stays in Add, so the row has to be cancelled before the next case can
            // press F8.
            cancelEdit();
        } else {
            EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
            EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Browse);
            EXPECT_EQ(rows(), before + 1);
        }
    }
    // A suspension of one day is valid, and a type that is no secondment stores detasat as 0, not
    // NULL.
    EXPECT_EQ(rows(QStringLiteral("DataStart = '2024-08-01' AND DataEnd = '2024-08-01' AND detasat = 0")), 1);
    savePicture(reg, QStringLiteral("frmContracteSusp"));
}

// The stored row belongs to April but lasts until 15 May, so it is hidden from May's list and
// still has to be found by the test of duplicates.
TEST_F(ContractsWindow, MonthLayoutTestsDuplicatesAcrossMonths) {
    stored(1, 2, "2024-04-20", "2024-05-15", nullptr, 4);
    openRegister(false);
    EXPECT_EQ(reg->all()->text(), QStringLiteral("Si din arhiva"));
    EXPECT_EQ(g()->GetRowCount(), 0) << "April's row is not of the working month";
    struct Case {
        const char* type;
        const char* start;
        bool saved;
    };
    // Type 2 from 10 May falls inside April's row of the same type and is refused, although the
    // two starts differ. Type 7 with the same dates is saved, as the type counts in this layout.
    // Type 2 from 16 May starts the day after April's row ends and is saved too, even though the
    // type 7 row just stored covers 10 to 31 May.
    const Case cases[] = {{"2", "10.05.2024", false}, {"7", "10.05.2024", true}, {"2", "16.05.2024", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.start);
        add(QStringLiteral("POPESCU ION"), QLatin1String(c.type), QLatin1String(c.start), QStringLiteral("31.05.2024"));
        if (c.saved) {
            EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        } else {
            EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Exista un contract deja inregistrat pt. POPESCU ION A.")})
                << shownBoxes();
            cancelEdit();
        }
    }
    // The two saved cases; April's row has Luna 4 and is not counted.
    EXPECT_EQ(count(QStringLiteral("pContracteSuspendate WHERE Anul=2024 AND Luna=5 AND Marca=1")), 2);
}

// Which secondment cells are required and which are kept depends on the type and the kind in
// detasat. Cells that do not apply are not refused: the save replaces what they hold with 0 or
// leaves them empty.
TEST_F(ContractsWindow, SecondmentFieldsOfEachTypeAndKind) {
    // The state has to be in the list of states before the register opens, as the cases choose it
    // by its code DE.
    exec(QStringLiteral("INSERT INTO pXD2011_NomState (cod, denumire) VALUES ('DE', 'Germania')"));
    openRegister(true);
    struct Case {
        const char* what;
        const char* type;
        // Cells set after the name, type and dates, as pairs of column and value.
        std::vector<std::pair<const char*, const char*>> cells;
        const char* box;       // nullptr: saved
        const char* expected;  // detasat|cif|stat|bifa|acord|cas|cass|cam of the saved row
    };
    // Type 2 loses all it was given: kind 3 becomes 0 and fiscal code 99 is stored empty. Type 6
    // with kind 2 keeps the fiscal code 12345 but drops state DE and bifa_stat 1. Type 8 with kind
    // 4 does the reverse: it keeps the state, bifa_stat, the agreement and the three plata
    // columns, while fiscal code 777 is stored as 0.
    const Case cases[] = {
        {"not a secondment", "2", {{"detasat", "3"}, {"cif_detasat", "99"}, {"bifa_stat", "1"}}, nullptr,
         "0|0||0|0|0|0|0"},
        {"no kind", "6", {{"detasat", ""}}, "Selectati tipul detasarii.", nullptr},
        {"domestic without fiscal code", "6", {{"detasat", "1"}, {"cif_detasat", ""}}, "Completati CIF angajator roman",
         nullptr},
        {"domestic", "6", {{"detasat", "2"}, {"cif_detasat", "12345"}, {"stat_detasat", "DE"}, {"bifa_stat", "1"}},
         nullptr, "2|12345||0|0|0|0|0"},
        {"across a border without state", "8", {{"detasat", "3"}}, "Completati stat detasare", nullptr},
        {"across a border without agreement", "8", {{"detasat", "3"}, {"stat_detasat", "DE"}, {"bifa_stat", "1"}},
         "Completati campul ACORD STAT", nullptr},
        {"across a border", "8",
         {{"detasat", "4"}, {"cif_detasat", "777"}, {"stat_detasat", "DE"}, {"bifa_stat", "2"}, {"acord_stat", "1"},
          {"plata_cas", "1"}, {"plata_cass", "1"}, {"plata_cam", "1"}},
         nullptr, "4|0|DE|2|1|1|1|1"},
    };
    // Raised before use, so the seven cases take 1 February to 1 August 2023. A start of its own
    // keeps each case from overlapping one saved before it, and lets the query below find exactly
    // its row.
    int month = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++month;
        const QString start = QStringLiteral("01.%1.2023").arg(month, 2, 10, QLatin1Char('0'));
        key(Qt::Key_F8);
        const int row = g()->GetRowCount();
        typeCell(g(), row, kName, QStringLiteral("IONESCU VASILE"));
        ASSERT_EQ(g()->xbGetCellValue(row, QStringLiteral("Marca")), QStringLiteral("2")) << "the exact name chose him";
        EXPECT_EQ(g()->xbGetCellValue(row, kName), QStringLiteral("IONESCU VASILE B"));
        ASSERT_TRUE(pickCell(g(), row, QStringLiteral("idTipSuspendare"), QLatin1String(c.type)));
        ASSERT_TRUE(typeCell(g(), row, QStringLiteral("DataStart"), start));
        ASSERT_TRUE(typeCell(g(), row, QStringLiteral("DataEnd"), start));
        // Written straight into the grid, not typed, so a case can fill cells that do not belong
        // to its type and show what the save makes of them.
        for (const auto& [cell, value] : c.cells) g()->SetCellValueByName(row, QLatin1String(cell), QLatin1String(value));
        host.clear();
        key(Qt::Key_F9);
        if (c.box) {
            EXPECT_EQ(boxTexts(), QStringList{QLatin1String(c.box)}) << shownBoxes();
            ASSERT_FALSE(host.boxes.empty());
            // Flags of 0 are a plain box with only an OK button.
            EXPECT_EQ(host.boxes[0].flags, 0);
            cancelEdit();
            // Refused cases end here, so the null they carry in expected is never compared.
            continue;
        }
        ASSERT_TRUE(host.boxes.empty()) << shownBoxes();
        auto rs = DBConn->Execute(QStringLiteral("SELECT detasat, cif_detasat, stat_detasat, bifa_stat, acord_stat, "
                                                 "plata_cas, plata_cass, plata_cam FROM pCSTot WHERE Marca=2 AND "
                                                 "DataStart='%1'")
                                      .arg(QDate::fromString(start, QStringLiteral("dd.MM.yyyy"))
                                               .toString(QStringLiteral("yyyy-MM-dd"))));
        ASSERT_FALSE(rs->Eof());
        QStringList got;
        for (int i = 0; i < 8; ++i) {
            const corvalt::Value v = rs->Fields()->Item(i)->Value();
            // NULL becomes an empty part between the bars, which keeps it distinct from a stored
            // 0: 0|0 and 0| are different results.
            got << (v.isNull() ? QString() : v.toText().trimmed());
        }
        EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), c.expected);
    }
}

// A modify is saved as a delete followed by an insert, so both have to stand or fall together. The
// failing insert must bring the deleted row back and leave the clerk in Modify with his cells.
TEST_F(ContractsWindow, AModifyWhoseInsertFailsKeepsTheStoredRow) {
    stored(1, 2, "2024-05-10", "2024-05-20");
    openRegister(true);
    select(rowOf(1, QStringLiteral("2024-05-10")));
    key(Qt::Key_F6);
    ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
    ASSERT_TRUE(typeCell(g(), 1, QStringLiteral("DataEnd"), QStringLiteral("25.05.2024")));
    // 300 characters are more than the column takes, which makes the insert fail after the delete
    // has run.
    ASSERT_TRUE(typeCell(g(), 1, QStringLiteral("Obs"), QString(300, QLatin1Char('x'))));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Eroare la salvarea inregistrarii.")}) << shownBoxes();
    EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
    // The old end date proves that the row is the stored one and not a half-saved new one.
    EXPECT_EQ(rows(QStringLiteral("DataEnd = '2024-05-20'")), 1) << "the delete was rolled back";
    // A modify that saves replaces the row.
    ASSERT_TRUE(typeCell(g(), 1, QStringLiteral("Obs"), QStringLiteral("cerere")));
    // Only the remark was typed again; the end date of 25 May is still in its cell from the failed
    // save and is stored now.
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows(QStringLiteral("DataEnd = '2024-05-25' AND Obs = 'cerere'")), 1);
}

// A suspension deleted by another program while the clerk modifies it: his save says
// that nothing was saved and makes the row no more (the old save's delete met no row
// and its insert made it again, told saved). Unit-wide and a month's register alike.
TEST_F(ContractsWindow, AModifyOfARowDeletedMeanwhileIsToldNotSaved) {
    struct Case {
        bool unitWide;
        const char* table;
    };
    // Unit-wide comes first because opening the month layout drops pCSTot, which the first case
    // needs.
    for (const Case& c : {Case{true, "pCSTot"}, Case{false, "pContracteSuspendate"}}) {
        SCOPED_TRACE(c.table);
        // Month 5 is the working month, so the row is in the list when the month layout opens.
        stored(1, 2, "2024-05-10", "2024-05-20", nullptr, c.unitWide ? 0 : 5);
        openRegister(c.unitWide);
        select(rowOf(1, QStringLiteral("2024-05-10")));
        key(Qt::Key_F6);
        ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
        ASSERT_TRUE(typeCell(g(), rowOf(1, QStringLiteral("2024-05-10")), QStringLiteral("DataEnd"),
                             QStringLiteral("25.05.2024")));
        const QString table = QLatin1String(c.table);
        // Has to come between F6 and F9: the window has already read the row and must notice at
        // the save that it is gone.
        storeByAnotherProgram(QStringLiteral("DELETE FROM ") + table +
                              QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
        host.clear();
        key(Qt::Key_F9);
        EXPECT_EQ(
            boxTexts(),
            QStringList{QStringLiteral("Contractul suspendat al marcii 1 din 2024-05-10 lipseste din ") +
                        table + QStringLiteral(", nu s-a salvat nimic")})
            << shownBoxes();
        EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
        // Zero rows show that the insert did not run after the delete found nothing.
        EXPECT_EQ(count(table), 0);
        // The next case needs a window that looks for pCSTot anew, so this one is deleted and not
        // just closed.
        reg->close();
        delete reg.data();
    }
}

// Employee 1's suspension of type 2 from 10.05 to 20.05.2024, no return date, no
// remark, no request number, shown; the clerk modifies one cell, another program
// stores `other` into the same row, the clerk saves and answers the question.
// Saved anyway: the clerk's cell as he typed it, every other column as the other
// program left it (a column shown empty that the window writes back empty is not
// the clerk's); declined: the other's row untouched, the modify goes on. The
// stored row by hand, as `expected` finds it (one row, no other).
TEST_F(ContractsWindow, AModifyOverAnotherProgramsChangeAsksAndKeepsItsColumns) {
    struct Case {
        const char* name;
        const char* other;  // SET ... of the stored row
        const char* cell;   // the clerk's cell and what he types
        const char* typed;
        int answer;
        const char* expected;  // WHERE ... of the one row after the save
    };
    const Case cases[] = {
        // The other's remark kept beside the clerk's end date.
        {"another column, saved anyway", "Obs='aprobat'", "DataEnd", "25.05.2024", IDYES,
         "DataEnd='2024-05-25' AND Obs='aprobat' AND DataRevenire IS NULL"},
        {"another column, declined", "Obs='aprobat'", "DataEnd", "25.05.2024", IDNO,
         "DataEnd='2024-05-20' AND Obs='aprobat'"},
        // The same column: the clerk's return date over the other's.
        {"same column, saved anyway", "DataRevenire='2024-05-21'", "DataRevenire", "23.05.2024", IDYES,
         "DataEnd='2024-05-20' AND DataRevenire='2024-05-23'"},
        // The request number was shown empty and the window writes it back NULL.
        {"an empty column filled, saved anyway", "NrCerere='17'", "DataEnd", "25.05.2024", IDYES,
         "DataEnd='2024-05-25' AND NrCerere='17'"},
    };
    struct Layout {
        bool unitWide;
        const char* table;
    };
    for (const Layout& l : {Layout{true, "pCSTot"}, Layout{false, "pContracteSuspendate"}}) {
        const QString table = QLatin1String(l.table);
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(table, QLatin1String(c.name)).toStdString());
            // Clears what the previous case left, as the counts below expect exactly one row in
            // the table.
            if (!l.unitWide || stravon::Dialect::ObjectExists(*DBConn, table))
                exec(QStringLiteral("DELETE FROM ") + table);
            stored(1, 2, "2024-05-10", "2024-05-20", nullptr, l.unitWide ? 0 : 5);
            openRegister(l.unitWide);
            select(rowOf(1, QStringLiteral("2024-05-10")));
            key(Qt::Key_F6);
            ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
            // The start date is the key by which rowOf finds the row again, so no case may change
            // DataStart.
            ASSERT_TRUE(typeCell(g(), rowOf(1, QStringLiteral("2024-05-10")), QLatin1String(c.cell),
                                 QLatin1String(c.typed)));
            storeByAnotherProgram(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                                  QLatin1String(c.other) + QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
            host.clear();
            // Queued before F9, as the question is asked and answered while the key is handled.
            answers = {c.answer};
            key(Qt::Key_F9);
            // Exactly one question, whichever column the other program changed: a change to
            // another column than the clerk's asks as well.
            EXPECT_EQ(boxTexts(), QStringList{shell::ChangedSinceShown(
                                      QStringLiteral("Datele contractului suspendat al marcii 1 din 2024-05-10"))})
                << shownBoxes();
            for (const auto& b : host.boxes) EXPECT_EQ(b.flags, shell::kSaveAnywayButtons);
            EXPECT_EQ(count(table), 1);
            // The employee, type and start are fixed for all cases; expected adds the columns the
            // case is about.
            EXPECT_EQ(count(table + QStringLiteral(" WHERE Marca=1 AND idTipSuspendare=2 AND DataStart='2024-05-10' "
                                                   "AND ") +
                            QLatin1String(c.expected)),
                      1);
            if (c.answer == IDYES) {
                EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Browse);
                // The grid shown again from the stored row: the other's remark or
                // number in it; a next modify asks nothing.
                const int r = rowOf(1, QStringLiteral("2024-05-10"));
                ASSERT_GT(r, 0);
                // The text of the other program's SET tells which cell to look at. For the return
                // date there is nothing of his to find, since the clerk's own date replaced it.
                if (QLatin1String(c.other).startsWith(QLatin1String("Obs"))) {
                    EXPECT_EQ(g()->xbGetCellValue(r, QStringLiteral("Obs")), QStringLiteral("aprobat"));
                }
                if (QLatin1String(c.other).startsWith(QLatin1String("NrCerere"))) {
                    EXPECT_EQ(g()->xbGetCellValue(r, QStringLiteral("NrCerere")), QStringLiteral("17"));
                }
                // After the save the window must compare with the row as it now stands. If it
                // still held the values read at the first F6, this second save would take the
                // merged columns for a new change and ask again.
                select(r);
                key(Qt::Key_F6);
                ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
                ASSERT_TRUE(typeCell(g(), r, QStringLiteral("DataCerere"), QStringLiteral("02.05.2024")));
                host.clear();
                key(Qt::Key_F9);
                EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
                // The expected columns must also survive the second save, which touched only
                // DataCerere.
                EXPECT_EQ(count(table + QStringLiteral(" WHERE DataCerere='2024-05-02' AND ") +
                                QLatin1String(c.expected)),
                          1);
            } else {
                EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Modify) << "the modify goes on";
            }
            reg->close();
            delete reg.data();
        }
    }
}

// Another program stores a remark into the row after the grid was filled and before
// the clerk's F6: the modify starts from the row as stored (the remark in its cell),
// his save asks nothing and keeps the remark beside his end date. Before, the grid's
// empty remark was written back over it.
TEST_F(ContractsWindow, AModifyStartsFromTheRowAsStored) {
    stored(1, 2, "2024-05-10", "2024-05-20");
    // A row of another employee, to show that the save leaves the rest of the table alone: the
    // count at the end is still 2.
    stored(2, 7, "2024-05-01", "2024-05-31");
    openRegister(true);
    // Stored after the list was filled and before F6, so the grid still shows the remark empty at
    // this point.
    storeByAnotherProgram(QStringLiteral("UPDATE pCSTot SET Obs='aprobat' WHERE Cod_Unit=1 AND Marca=1"));
    select(rowOf(1, QStringLiteral("2024-05-10")));
    key(Qt::Key_F6);
    ASSERT_EQ(reg->mode(), staff::frmContracteSusp::Modify);
    // Looked up again after F6, which has brought the stored values into the grid.
    const int row = rowOf(1, QStringLiteral("2024-05-10"));
    EXPECT_EQ(g()->xbGetCellValue(row, QStringLiteral("Obs")), QStringLiteral("aprobat"));
    ASSERT_TRUE(typeCell(g(), row, QStringLiteral("DataEnd"), QStringLiteral("25.05.2024")));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
    EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Browse);
    EXPECT_EQ(rows(QStringLiteral("Marca=1 AND DataEnd='2024-05-25' AND Obs='aprobat'")), 1);
    EXPECT_EQ(rows(), 2);
}

// Both answers to F10's question: IDNO keeps the add going with its row, IDYES takes the row out
// of the grid. Nothing reaches the table either way.
TEST_F(ContractsWindow, CancelOfAnAddRemovesTheRow) {
    openRegister(true);
    key(Qt::Key_F8);
    EXPECT_EQ(g()->GetRowCount(), 1);
    answers = {IDNO};
    key(Qt::Key_F10);
    EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Add);
    cancelEdit();
    EXPECT_EQ(g()->GetRowCount(), 0);
    EXPECT_EQ(rows(), 0);
}

// The two filters work together. Unless all is ticked, suspensions over before the working month
// of May are left out, and a return date counts as the end: employee 3 ended on 30 April but
// returns on 3 May, so he is shown, while employee 1, over on 31 March, is not.
TEST_F(ContractsWindow, TheFiltersRefillTheList) {
    stored(1, 2, "2024-03-01", "2024-03-31");
    stored(2, 7, "2024-05-01", "2024-06-30");
    stored(3, 7, "2024-04-01", "2024-04-30", "2024-05-03");
    openRegister(true);
    // The employee numbers in the order of the rows, so the checks cover the order of the list
    // too.
    const auto shown = [this] {
        QStringList out;
        for (int r = 1; r <= g()->GetRowCount(); ++r) out << g()->xbGetCellValue(r, QStringLiteral("Marca"));
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("2"), QStringLiteral("3")})) << "not ended before May";
    reg->all()->click();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    reg->expiring()->click();
    EXPECT_TRUE(reg->date()->isEnabled());
    // Setting the date refills the list by itself, without another click. The day itself is
    // included: employee 3 returns on 3 May and is listed, employee 2 lasts until 30 June and is
    // not.
    reg->date()->setDate(QDate(2024, 5, 3));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("1"), QStringLiteral("3")})) << "ending by the date";
    // This click takes the tick off again, so both filters apply and only employee 3 passes them:
    // not over before May, and ending by 3 May.
    reg->all()->click();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("3")});
}

// Two suspensions of one employee with the same dates differ only in the type. A delete by
// employee and start alone would take both.
TEST_F(ContractsWindow, ADeleteNamesTheType) {
    stored(1, 2, "2024-05-10", "2024-05-20");
    stored(1, 7, "2024-05-10", "2024-05-20");
    openRegister(true);
    ASSERT_EQ(g()->GetRowCount(), 2);
    // Searched by the type because rowOf cannot tell these two rows apart. If none is found,
    // select stops on the -1.
    int row = -1;
    for (int r = 1; r <= 2; ++r)
        if (g()->xbGetCellValue(r, QStringLiteral("idTipSuspendare")) == QLatin1String("2")) row = r;
    select(row);
    answers = {IDYES};
    key(Qt::Key_F5);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows(QStringLiteral("idTipSuspendare = 7")), 1);
    EXPECT_EQ(g()->GetRowCount(), 1);
}

// Day 32 of month 13 cannot be read as a date. The box is the same one a failing insert gives, so
// the log is checked as well, to show that the save stopped before it reached the database.
TEST_F(ContractsWindow, ACellThatIsNoDateRefusesTheSave) {
    openRegister(true);
    add(QStringLiteral("POPESCU ION"), QStringLiteral("2"), QStringLiteral("32.13.2024"), QStringLiteral("01.06.2024"));
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Eroare la salvarea inregistrarii.")}) << shownBoxes();
    EXPECT_EQ(reg->mode(), staff::frmContracteSusp::Add);
    EXPECT_EQ(rows(), 0);
    for (const auto& l : host.logs) EXPECT_FALSE(l.message.startsWith(QStringLiteral("sqlCmd::"))) << "no SQL ran";
}

// The timesheet itself opens in the programs that have it (the time tests).
TEST_F(ContractsWindow, TheTimesheetNeedsARow) {
    stored(1, 2, "2024-05-10", "2024-05-20");
    openRegister(true);
    host.clear();
    key(Qt::Key_F3);
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Trebuie selectata o persoana pt. a accesa pontajul.")})
        << shownBoxes();
    select(1);
    host.clear();
    key(Qt::Key_F3);
    EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
