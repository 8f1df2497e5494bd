// The dependants window of an employee: adding with the base deduction on, the birth
// date taken from the personal code, the row checks, the new row's key read back,
// modifying and deleting it, and the rights and the archived month.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "shell/WindowControls.h"
#include "staff/frmC_PersIn.h"
#include "shell/SavedRows.h"
#include "staff/tests/OwnBoxesTestSupport.h"
#include "staff/tests/PersonTestSupport.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class PersInWindow : public PersonWindowTest {
protected:
    void TearDown() override {
        delete persIn;
        PersonWindowTest::TearDown();
    }
    void openPersIn(int marca) {
        persIn = new staff::frmC_PersIn();
        ASSERT_TRUE(persIn->Init(nullptr, marca));
        persIn->FitToScreen();  // the size the window opens with
        persIn->show();
        persIn->activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == persIn
                              ? QApplication::focusWidget()
                              : persIn.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // A value set on the row past its cells: the cell editor that F8 or F6 opened is
    // closed first, so that F9 does not take its text back over the value.
    void setField(const char* name, const corvalt::Value& v) {
        if (auto* ed = persIn->grid()->ActiveColumn()->EditControl()) ed->setVisible(false);
        persIn->persons()->Fields()->Item(QLatin1String(name))->setValue(v);
    }
    corvalt::Value field(const char* name) const {
        return persIn->persons()->Fields()->Item(QLatin1String(name))->Value();
    }
    // The personal code as typed into its cell: the grid's after-edit event.
    bool typeCnp(const QString& cnp) {
        int16_t column = -1;
        for (int16_t i = 0; i < persIn->grid()->Columns()->Count(); ++i)
            if (persIn->grid()->Columns()->Item(i)->DataField() == QLatin1String("CNP_PersIn")) column = i;
        EXPECT_GE(column, 0);
        corvalt::Value v(cnp);
        bool cancel = false;
        persIn->grid()->RaiseAfterColEdit(column, v, cancel);
        if (!cancel) setField("CNP_PersIn", v);
        return !cancel;
    }
    QString birth() const {
        const corvalt::Value v = field("DataNastere_PersIn");
        return v.isNull() ? QString() : v.toDate().toIso();
    }
    bool offered(const char* action) const {
        return persIn->Actions()->Contains(QLatin1String(action)) &&
               persIn->Actions()->Item(QLatin1String(action))->Visible() &&
               persIn->Actions()->Item(QLatin1String(action))->Enabled();
    }
    // The grid's cell editor that has the focus and takes typing, or null.
    QLineEdit* cellEditor() const {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && persIn->grid()->isAncestorOf(e) && e->isVisible() && !e->isReadOnly() ? e : nullptr;
    }
    bool waitEditor() const {
        return QTest::qWaitFor([this] { return cellEditor() != nullptr; }, corvalt::widgets::testing::kWaitMs);
    }
    int32_t flexCol(const char* field) const {
        for (int16_t i = 0; i < persIn->grid()->Columns()->Count(); ++i)
            if (persIn->grid()->Columns()->Item(i)->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return persIn->grid()->Columns()->Item(i)->FlexCol();
        return -1;
    }
    void clickCell(int32_t row, const char* field) {
        auto* fx = persIn->grid()->hFlex();
        const int32_t col = flexCol(field);
        if (!fx->ColIsVisible(col)) fx->setLeftCol(col);
        corvalt::widgets::testing::settle();
        QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(row, col).center());
        corvalt::widgets::testing::settle();
    }
    QPointer<staff::frmC_PersIn> persIn;
};

// A dependant typed in the grid's cells as a clerk types him: F8 opens the new row's
// first cell, Return goes on to the next and Shift+Return back, a click on a cell of the
// row being edited opens its editor; the personal code typed in its cell gives the birth date;
// F9 stores what was typed, and F6 then a click changes it again.
TEST_F(PersInWindow, ADependantIsTypedInTheGridsCells) {
    openPersIn(1);
    key(Qt::Key_F8);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Adding);
    ASSERT_TRUE(waitEditor()) << "F8 opens no cell editor";
    QTest::keyClicks(cellEditor(), QStringLiteral("popescu"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitEditor()) << "Return opens no editor on the next cell";
    QTest::keyClicks(cellEditor(), QStringLiteral("ana"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitEditor()) << "no editor on the personal code";
    QTest::keyClick(cellEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cellEditor(), QStringLiteral("6100315123459"));
    // Shift+Return goes back to the first name's cell: the code is taken on leaving it.
    QTest::keyClick(cellEditor(), Qt::Key_Return, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_TRUE(waitEditor()) << "Shift+Return opens no editor";
    EXPECT_EQ(persIn->grid()->ActiveColumn()->DataField(), QLatin1String("Prenume"));
    EXPECT_EQ(cellEditor()->text().trimmed(), QStringLiteral("ANA"));
    host.clear();
    key(Qt::Key_F9);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::View) << shownBoxes();
    const auto stored = [this](const char* column) {
        const corvalt::Value v =
            scalar(QStringLiteral("SELECT %1 FROM pPersIn WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")
                       .arg(QLatin1String(column)));
        return v.isNull() ? QString() : v.toText().trimmed();
    };
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 1);
    EXPECT_EQ(stored("Nume"), QStringLiteral("POPESCU"));
    EXPECT_EQ(stored("Prenume"), QStringLiteral("ANA"));
    EXPECT_EQ(stored("CNP_PersIn"), QStringLiteral("6100315123459"));
    EXPECT_EQ(stored("InFisFis"), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DataNastere_PersIn FROM pPersIn WHERE Marca=1")).toDate().toIso(),
              QStringLiteral("2010-03-15"));
    // The grid shows the stored row.
    auto* fx = persIn->grid()->hFlex();
    const int32_t row = fx->FixedRows();
    EXPECT_EQ(fx->TextMatrix(row, flexCol("Nume")).trimmed(), QStringLiteral("POPESCU"));
    EXPECT_EQ(fx->TextMatrix(row, flexCol("CNP_PersIn")).trimmed(), QStringLiteral("6100315123459"));

    // F6 then a click on the first name's cell: what is typed replaces it.
    key(Qt::Key_F6);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Modifying);
    clickCell(row, "Prenume");
    ASSERT_TRUE(waitEditor()) << "a click opens no editor";
    EXPECT_EQ(cellEditor()->text().trimmed(), QStringLiteral("ANA"));
    QTest::keyClick(cellEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cellEditor(), QStringLiteral("ana maria"));
    key(Qt::Key_F9);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::View) << shownBoxes();
    EXPECT_EQ(stored("Prenume"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 1);
}

TEST_F(PersInWindow, AddModifyAndDeleteAPerson) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', Ind='A' WHERE Marca=1"));
    openPersIn(1);
    EXPECT_EQ(persIn->windowTitle(), QStringLiteral("Coasigurati - SC Test SRL"));
    EXPECT_EQ(WindowControls(persIn).Text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("Popescu"));
    EXPECT_TRUE(offered("actAddPersIn"));
    EXPECT_FALSE(offered("actModPersIn")) << "no person yet";
    key(Qt::Key_F8);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Adding);
    EXPECT_EQ(field("InFisFis").toInt32(), 1);
    for (const char* f : {"InDecAsS", "CtgAsig", "PtDedPersSupli"}) EXPECT_EQ(field(f).toInt32(), 0) << f;
    EXPECT_EQ(birth(), QStringLiteral("1900-01-01"));
    setField("Nume", corvalt::Value(QStringLiteral("POPESCU")));
    setField("Prenume", corvalt::Value(QStringLiteral("ANA")));
    ASSERT_TRUE(typeCnp(QStringLiteral("6100315123459")));
    EXPECT_EQ(birth(), QStringLiteral("2010-03-15"));
    host.clear();
    key(Qt::Key_F9);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::View) << shownBoxes();
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1 AND InFisFis=1 AND Nume='POPESCU' AND Anul=2024 AND Luna=5")),
              1);
    const int32_t id = scalar(QStringLiteral("SELECT PersInId FROM pPersIn WHERE Marca=1")).toInt32();
    EXPECT_EQ(field("PersInId").toInt32(), id);
    EXPECT_TRUE(offered("actModPersIn"));
    EXPECT_TRUE(offered("actDelPersIn"));

    // The same row is changed, then deleted.
    key(Qt::Key_F6);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Modifying);
    setField("Prenume", corvalt::Value(QStringLiteral("ANA MARIA")));
    key(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Prenume FROM pPersIn WHERE PersInId=%1").arg(id)).toText(),
              QStringLiteral("ANA MARIA"))
        << shownBoxes();
    host.clear();
    answers = {IDYES};
    key(Qt::Key_F5);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Stergeti inregistrarea CNP:6100315123459 ?\r\rNume: POPESCU, ANA MARIA"));
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 0);
    EXPECT_FALSE(offered("actModPersIn"));
    EXPECT_FALSE(offered("actDelPersIn"));
}

TEST_F(PersInWindow, BirthDateFromThePersonalCode) {
    openPersIn(1);
    key(Qt::Key_F8);
    struct Case {
        const char* cnp;
        const char* before;
        QString after;
        bool accepted;
    };
    const Case cases[] = {
        {"1850101123456", "1900-01-01", QStringLiteral("1985-01-01"), true},
        {"2991231123456", "1900-01-01", QStringLiteral("1999-12-31"), true},
        {"5040229123456", "1900-01-01", QStringLiteral("2004-02-29"), true},
        {"6150601123456", "1900-01-01", QStringLiteral("2015-06-01"), true},
        {"123456789012", "2001-05-05", QStringLiteral("1900-01-01"), true},
        {"3850101123456", "2001-05-05", QStringLiteral("2001-05-05"), true},
        {"7850101123456", "2001-05-05", QStringLiteral("2001-05-05"), true},
        {"1851341123456", "2001-05-05", QStringLiteral("2001-05-05"), true},
        {"5010229123456", "2001-05-05", QStringLiteral("2001-05-05"), true},
        {"", "2001-05-05", QStringLiteral("2001-05-05"), false},
    };
    for (const Case& c : cases) {
        corvalt::Date before;
        ASSERT_TRUE(corvalt::Date::fromIso(QLatin1String(c.before), before));
        setField("DataNastere_PersIn", corvalt::Value(before));
        EXPECT_EQ(typeCnp(QLatin1String(c.cnp)), c.accepted) << c.cnp;
        EXPECT_EQ(birth(), c.after) << c.cnp;
    }
}

TEST_F(PersInWindow, BlankNamesAreRefusedOnTheirColumn) {
    openPersIn(1);
    struct Case {
        const char* nume;
        const char* prenume;
        const char* cnp;
        QString box;
        const char* column;
    };
    const Case cases[] = {
        {"  ", "ANA", "6100315123459", QStringLiteral("Numele coasiguratului nu poate fi gol ..."), "Nume"},
        {"POP", " ", "6100315123459", QStringLiteral("Prenumele coasiguratului nu poate fi gol ..."), "Prenume"},
        {"POP", "ANA", "6100315123450", QStringLiteral("Cod personal incorect din punct de vedere matematic !\r\r"
                                                       "Cifra de control este incorecta ..."),
         "CNP_PersIn"},
    };
    for (const Case& c : cases) {
        key(Qt::Key_F8);
        setField("Nume", corvalt::Value(QLatin1String(c.nume)));
        setField("Prenume", corvalt::Value(QLatin1String(c.prenume)));
        setField("CNP_PersIn", corvalt::Value(QLatin1String(c.cnp)));
        host.clear();
        key(Qt::Key_F9);
        ASSERT_FALSE(host.boxes.empty()) << c.column;
        EXPECT_EQ(host.boxes.back().text, c.box) << c.column;
        EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::Adding) << c.column;
        EXPECT_EQ(persIn->grid()->ActiveColumn()->DataField(), QLatin1String(c.column));
        EXPECT_EQ(count(QStringLiteral("pPersIn")), 0);
        key(Qt::Key_F10);
        EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::View);
    }
}

TEST_F(PersInWindow, WithoutTheSalaryRightOrInAnArchivedMonthNoRowAction) {
    exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn) VALUES (1, 2024, 5, "
                        "1, 'POP', 'ANA', '6100315123459')"));
    exec(QStringLiteral("INSERT INTO pArhPersIn (PersInId, Cod_Unit, Anul, Luna, Marca, Nume, Prenume) VALUES (90, 1, "
                        "2024, 4, 1, 'VECHI', 'X')"));
    grant(QStringLiteral("idDaSal"), 2);
    openPersIn(1);
    EXPECT_EQ(persIn->persons()->Fields()->Item(QStringLiteral("Nume"))->Value().toText(), QStringLiteral("POP"));
    for (const char* a : {"actAddPersIn", "actModPersIn", "actDelPersIn"}) EXPECT_FALSE(offered(a)) << a;
    key(Qt::Key_F8);
    EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::View);
    delete persIn;

    grant(QStringLiteral("idDaSal"), 4);
    WorkAnul = GCf_A_s;
    WorkLuna = GCf_L_s;
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    openPersIn(1);
    EXPECT_EQ(persIn->persons()->Fields()->Item(QStringLiteral("Nume"))->Value().toText(), QStringLiteral("VECHI"));
    for (const char* a : {"actAddPersIn", "actModPersIn", "actDelPersIn"}) EXPECT_FALSE(offered(a)) << a;
    GCf_A_s = WorkAnul;
    GCf_L_s = WorkLuna;
    InArh = false;
}

// ---- a dependant's row that another program changes or deletes while the clerk edits it ----

class PersInWatched : public PersInWindow {
protected:
    corvalt::widgets::testing::AnswerScope ownBoxes{ownBoxesAnswerer(host, answers)};
    // One dependant of employee 1 in the working month, shown and put in edit (F6)
    // with his first name changed by the clerk.
    void editFirstName() {
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, CtgAsig, "
                            "InFisFis) VALUES (1, 2024, 5, 1, 'POP', 'ANA', '6100315123459', 0, 1)"));
        openPersIn(1);
        key(Qt::Key_F6);
        ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Modifying);
        setField("Prenume", corvalt::Value(QStringLiteral("ANA MARIA")));
    }
    QString stored(const char* column) {
        const corvalt::Value v = scalar(
            QStringLiteral("SELECT %1 FROM pPersIn WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")
                .arg(QLatin1String(column)));
        return v.isNull() ? QString() : v.toText().trimmed();
    }
};

// The clerk changed the first name (ANA -> ANA MARIA); another program meanwhile
// stores `other`. Da writes only the clerk's column over the row as it now is: the
// other's category stays; on the same column the clerk's value is the one saved. Nu
// writes nothing and the edit goes on. With no other change there is no question.
TEST_F(PersInWatched, AnotherProgramsChangeIsAskedAndKept) {
    // The box shows the question's breaks as new lines.
    const QString question = shell::ChangedSinceShown(QStringLiteral("Datele coasiguratului POP ANA al marcii 1"))
                                 .replace(u'\r', u'\n');
    struct Case {
        const char* name;
        const char* other;  // the SET of the other program's statement; "" none
        int answer;
        QStringList boxes;
        const char* prenume;  // stored after the save
        const char* ctgAsig;
        bool saved;
    };
    const Case cases[] = {
        {"another column, saved anyway", "CtgAsig=3", IDYES, {question}, "ANA MARIA", "3", true},
        {"another column, kept off", "CtgAsig=3", IDNO, {question}, "ANA", "3", false},
        {"the clerk's column, saved anyway", "Prenume='IOANA'", IDYES, {question}, "ANA MARIA", "0", true},
        {"no other change", "", IDYES, {}, "ANA MARIA", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pPersIn"));
        editFirstName();
        if (*c.other)
            storeByAnotherProgram(QStringLiteral("UPDATE pPersIn SET ") + QLatin1String(c.other) +
                                  QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
        host.clear();
        answers = {c.answer};
        key(Qt::Key_F9);
        EXPECT_EQ(boxTexts(), c.boxes) << shownBoxes();
        EXPECT_EQ(stored("Prenume"), QLatin1String(c.prenume));
        EXPECT_EQ(stored("CtgAsig"), QLatin1String(c.ctgAsig));
        EXPECT_EQ(stored("Nume"), QStringLiteral("POP"));
        EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 1);
        if (c.saved) {
            // The record holds the row as stored, and its next save asks nothing.
            EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::View);
            EXPECT_EQ(field("CtgAsig").toInt32(), QString::fromLatin1(c.ctgAsig).toInt());
            host.clear();
            key(Qt::Key_F6);
            setField("Nume", corvalt::Value(QStringLiteral("POPA")));
            key(Qt::Key_F9);
            EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
            EXPECT_EQ(stored("Nume"), QStringLiteral("POPA"));
            EXPECT_EQ(stored("CtgAsig"), QLatin1String(c.ctgAsig));
        } else {
            EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::Modifying) << "the edit goes on";
            key(Qt::Key_F10);
        }
        delete persIn;
    }
}

// The dependant's row deleted by another program while the clerk edits it: the save
// says nothing was saved, makes no row and leaves the edit open.
TEST_F(PersInWatched, ARowDeletedMeanwhileIsToldNotSaved) {
    editFirstName();
    storeByAnotherProgram(QStringLiteral("DELETE FROM pPersIn WHERE Cod_Unit=1 AND Marca=1"));
    host.clear();
    key(Qt::Key_F9);
    ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();
    EXPECT_TRUE(host.boxes[0].text.contains(
        QStringLiteral("Randul coasiguratului POP ANA al marcii 1 lipseste din pPersIn, nu s-a salvat nimic")))
        << shownBoxes();
    EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::Modifying);
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 0);
}

// A new dependant saved while the month's door is shut (as another program's closing
// shuts it): F9 tells the refusal once, stores nothing and the row stays in its
// adding; F9 again, the door open, stores him once, through the same watched save as a
// change, and the grid shows his stored row with its key.
TEST_F(PersInWatched, ANewDependantRefusedByTheMonthsDoorIsStoredOnceOnTheNextSave) {
    openPersIn(1);
    key(Qt::Key_F8);
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::Adding);
    setField("Nume", corvalt::Value(QStringLiteral("POPESCU")));
    setField("Prenume", corvalt::Value(QStringLiteral("ANA")));
    ASSERT_TRUE(typeCnp(QStringLiteral("6100315123459")));
    const QString refusal = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada.");
    shell::ShutDoor door(refusal);
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList{refusal}) << shownBoxes();
    EXPECT_EQ(persIn->mode(), staff::frmC_PersIn::Adding);
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 0);

    door.shut = false;
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
    ASSERT_EQ(persIn->mode(), staff::frmC_PersIn::View);
    EXPECT_EQ(count(QStringLiteral("pPersIn WHERE Marca=1")), 1);
    EXPECT_EQ(stored("Nume"), QStringLiteral("POPESCU"));
    EXPECT_EQ(stored("Prenume"), QStringLiteral("ANA"));
    EXPECT_EQ(field("PersInId").toInt32(), scalar(QStringLiteral("SELECT PersInId FROM pPersIn WHERE Marca=1")).toInt32());
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
