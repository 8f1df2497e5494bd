// The additional benefits of an employee: the seven rows, ticks, costs and
// descriptions typed into the grid and saved in one UPDATE, a cost that is no
// number, cancel, the archived month and two units sharing an employee number.
#include <gtest/gtest.h>

#include "shell/wfActions.h"
#include "staff/frmDrepturiSupl.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class BenefitsWindow : public PersonWindowTest {
protected:
    void TearDown() override {
        delete benefits.data();
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    void openBenefits(int marca) {
        delete benefits.data();
        benefits = new staff::frmDrepturiSupl();
        ASSERT_TRUE(benefits->Init(marca));
        benefits->show();
        benefits->activateWindow();
        QApplication::setActiveWindow(benefits);
        QApplication::processEvents();
        benefits->grid()->SetFocus();
        QApplication::processEvents();
    }
    void key(Qt::Key k) { pressKey(benefits, k); }
    QString cell(int row, const char* field) const {
        return benefits->grid()->xbGetCellValue(row, QLatin1String(field));
    }
    void tick(int row) {
        auto* view = benefits->grid()->view();
        const int col = benefits->grid()->GetColIndex(QStringLiteral("Sel"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
        QApplication::processEvents();
    }
    bool offered(const char* action) const {
        return benefits->Actions()->Contains(QLatin1String(action)) &&
               benefits->Actions()->Item(QLatin1String(action))->Visible() &&
               benefits->Actions()->Item(QLatin1String(action))->Enabled();
    }
    static QString benefitsOf(int unit, int marca) {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT HaveCar, CostCar, DescriereCar, HavePhone, CostPhone, CostHouse FROM pPerson "
                           "WHERE Cod_Unit=%1 AND Marca=%2")
                .arg(unit)
                .arg(marca));
        QStringList out;
        for (int i = 0; i < 6; ++i) {
            const corvalt::Value v = rs->Fields()->Item(i)->Value();
            out << (v.isNull() ? QStringLiteral("NULL") : i == 1 || i == 4 || i == 5 ? QString::number(v.toDouble())
                                                                                     : v.toText());
        }
        return out.join(QLatin1Char('|'));
    }
    QPointer<staff::frmDrepturiSupl> benefits;
};

TEST_F(BenefitsWindow, OpenedFromThePersonalDataWithSevenRowsForNullColumns) {
    grant(QStringLiteral("idDaPers"), 6);
    open();
    load(QStringLiteral("1"));
    bool shown = false;
    driveModal([this] { window->Actions()->Item(QStringLiteral("actDrepturi"))->Execute(); },
               [&](QWidget* w) {
                   auto* f = qobject_cast<staff::frmDrepturiSupl*>(w);
                   ASSERT_NE(f, nullptr);
                   shown = true;
                   EXPECT_EQ(f->windowTitle(), QStringLiteral("Drepturi suplimentare - SC Test SRL"));
                   auto* g = f->grid();
                   ASSERT_EQ(g->GetRowCount(), 7);
                   const char* names[] = {"Masina",       "Telefon",           "Laptop",          "Fond Pensie",
                                          "Carte Credit", "Asigurare sanatate", "Locuinta servici"};
                   for (int r = 1; r <= 7; ++r) {
                       SCOPED_TRACE(r);
                       EXPECT_EQ(g->xbGetCellValue(r, QStringLiteral("Drepturi")), QLatin1String(names[r - 1]));
                       EXPECT_EQ(g->xbGetCellValue(r, QStringLiteral("Sel")), QStringLiteral("0"));
                       EXPECT_EQ(g->xbGetCellValue(r, QStringLiteral("Costuri")), QString());
                       EXPECT_EQ(g->xbGetCellValue(r, QStringLiteral("Descriere")), QString());
                   }
                   EXPECT_EQ(g->xbGetCellValue(0, QStringLiteral("Drepturi")), QStringLiteral("Drepturi suplimentare"));
                   savePicture(f, QStringLiteral("frmDrepturiSupl"));
               });
    EXPECT_TRUE(shown);
}

TEST_F(BenefitsWindow, TypedValuesAreSavedInOneUpdate) {
    openBenefits(1);
    EXPECT_TRUE(offered("actModDaSupli"));
    // Nothing is editable before the modify.
    EXPECT_FALSE(typeCell(benefits->grid(), 1, QStringLiteral("Costuri"), QStringLiteral("5")));
    key(Qt::Key_F6);
    ASSERT_EQ(benefits->mode(), staff::frmDrepturiSupl::Modifying);
    EXPECT_FALSE(typeCell(benefits->grid(), 1, QStringLiteral("Drepturi"), QStringLiteral("X")))
        << "the benefit's name stays";
    tick(2);
    EXPECT_EQ(cell(2, "Sel"), QStringLiteral("1"));
    ASSERT_TRUE(typeCell(benefits->grid(), 2, QStringLiteral("Costuri"), QStringLiteral("12.50")));
    ASSERT_TRUE(typeCell(benefits->grid(), 1, QStringLiteral("Descriere"), QStringLiteral(" Dacia d'Or ")));
    key(Qt::Key_F9);
    EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::View) << shownBoxes();
    EXPECT_EQ(benefitsOf(1, 1), QStringLiteral("0|0|Dacia d'Or|1|12.5|0"));
    EXPECT_TRUE(offered("actModDaSupli"));
}

TEST_F(BenefitsWindow, ACostThatIsNoNumberRefusesTheSave) {
    openBenefits(1);
    key(Qt::Key_F6);
    ASSERT_TRUE(typeCell(benefits->grid(), 7, QStringLiteral("Costuri"), QStringLiteral("12,5")));
    ASSERT_TRUE(typeCell(benefits->grid(), 1, QStringLiteral("Costuri"), QStringLiteral("100")));
    host.clear();
    key(Qt::Key_F9);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Costul pentru \"Locuinta servici\" nu este un numar."));
    EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::Modifying);
    EXPECT_EQ(benefitsOf(1, 1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL"));
}

TEST_F(BenefitsWindow, CancelKeepsTheTypedValuesOnScreenAndWritesNothing) {
    openBenefits(1);
    key(Qt::Key_F6);
    ASSERT_TRUE(typeCell(benefits->grid(), 3, QStringLiteral("Costuri"), QStringLiteral("7")));
    key(Qt::Key_F10);
    EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::View);
    EXPECT_EQ(cell(3, "Costuri"), QStringLiteral("7"));
    EXPECT_EQ(benefitsOf(1, 1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL"));
    openBenefits(1);
    EXPECT_EQ(cell(3, "Costuri"), QString()) << "opened again, the stored values";
}

TEST_F(BenefitsWindow, EachUnitSeesAndWritesOnlyItsOwnEmployee) {
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, Sters, HaveCar, CostCar, DescriereCar) "
                        "VALUES (2, 1, 'Alt', 'Om', 0, 1, 300, 'Alta unitate')"));
    openBenefits(1);
    ASSERT_EQ(benefits->grid()->GetRowCount(), 7);
    EXPECT_EQ(cell(1, "Sel"), QStringLiteral("0"));
    key(Qt::Key_F6);
    ASSERT_TRUE(typeCell(benefits->grid(), 1, QStringLiteral("Costuri"), QStringLiteral("50")));
    key(Qt::Key_F9);
    EXPECT_EQ(benefitsOf(1, 1), QStringLiteral("0|50||0|0|0"));
    EXPECT_EQ(benefitsOf(2, 1), QStringLiteral("1|300|Alta unitate|NULL|NULL|NULL"));
}

TEST_F(BenefitsWindow, AnArchivedMonthShowsTheWorkingMonthAndOffersNoModify) {
    exec(QStringLiteral("UPDATE pPerson SET HaveLaptop=1, CostLaptop=99 WHERE Cod_Unit=1 AND Marca=1"));
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    openBenefits(1);
    EXPECT_EQ(cell(3, "Sel"), QStringLiteral("1"));
    EXPECT_EQ(cell(3, "Costuri").toDouble(), 99.0);
    EXPECT_FALSE(offered("actModDaSupli"));
    key(Qt::Key_F6);
    EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::View);
    GCf_A_s = 2024;
    GCf_L_s = 5;
}

// ---- a save over a row another program changed since it was shown ----

// Employee 1 shown with no benefit set (every column NULL: the grid shows no tick and
// no cost); the clerk grants the telephone at 12.50 while another program stores
// `other`, then saves and answers the question as the case says. The stored columns
// as benefitsOf lists them (car: granted, cost, text; telephone: granted, cost; the
// housing's cost), by hand: saved anyway, each column the clerk left as shown keeps
// what the other stored, or stays NULL where neither wrote (a NULL shown as 0 and
// written back 0 is no change); a text shown empty and written '' is no change
// either, so the other's "Dacia" stays. Declined: only the other's store.
TEST_F(BenefitsWindow, ASaveOverAnotherProgramsChangeAsksAndKeepsItsColumns) {
    struct Case {
        const char* name;
        const char* other;  // SET ... of employee 1's pPerson row
        int answer;
        const char* stored;
    };
    const Case cases[] = {
        {"another benefit, saved anyway", "HaveCar=1, CostCar=300, DescriereCar='Dacia'", IDYES,
         "1|300|Dacia|1|12.5|NULL"},
        {"another benefit, declined", "HaveCar=1, CostCar=300, DescriereCar='Dacia'", IDNO,
         "1|300|Dacia|NULL|NULL|NULL"},
        // The same cost: the clerk's 12.50 when he saves anyway, the other's 99 if not;
        // the car's text, shown empty and written '', is stored as the window wrote it.
        {"the same benefit, saved anyway", "HavePhone=1, CostPhone=99", IDYES, "NULL|NULL||1|12.5|NULL"},
        {"the same benefit, declined", "HavePhone=1, CostPhone=99", IDNO, "NULL|NULL|NULL|1|99|NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral(
            "UPDATE pPerson SET HaveCar=NULL, CostCar=NULL, DescriereCar=NULL, HavePhone=NULL, "
            "CostPhone=NULL, DescrierePhone=NULL, CostHouse=NULL WHERE Cod_Unit=1 AND Marca=1"));
        openBenefits(1);
        key(Qt::Key_F6);
        ASSERT_EQ(benefits->mode(), staff::frmDrepturiSupl::Modifying);
        tick(2);
        ASSERT_TRUE(typeCell(benefits->grid(), 2, QStringLiteral("Costuri"), QStringLiteral("12.50")));
        storeByAnotherProgram(QStringLiteral("UPDATE pPerson SET ") + QLatin1String(c.other) +
                              QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
        host.clear();
        answers = {c.answer};
        key(Qt::Key_F9);
        EXPECT_EQ(
            boxTexts(),
            QStringList{shell::ChangedSinceShown(QStringLiteral("Drepturile suplimentare ale marcii 1"))})
            << shownBoxes();
        for (const auto& b : host.boxes) EXPECT_EQ(b.flags, shell::kSaveAnywayButtons);
        EXPECT_EQ(benefitsOf(1, 1), QLatin1String(c.stored));
        if (c.answer == IDYES) {
            // Saved: the grid shows the row as the save left it, and its next save
            // asks nothing and keeps it, writing every cell as shown (a NULL as 0).
            EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::View);
            EXPECT_EQ(cell(2, "Costuri").toDouble(), 12.5);
            host.clear();
            key(Qt::Key_F6);
            ASSERT_TRUE(typeCell(benefits->grid(), 3, QStringLiteral("Descriere"), QStringLiteral("nou")));
            key(Qt::Key_F9);
            EXPECT_EQ(boxTexts(), QStringList()) << shownBoxes();
            EXPECT_EQ(benefitsOf(1, 1).section(QLatin1Char('|'), 0, 4),
                      QString::fromLatin1(c.stored)
                          .replace(QStringLiteral("NULL"), QStringLiteral("0"))
                          .section(QLatin1Char('|'), 0, 4));
        } else {
            EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::Modifying) << "the edit goes on";
        }
    }
}

// The employee's row deleted by another program while the clerk edits: his save says
// that nothing was saved (the old save met no row and said nothing) and makes no row.
TEST_F(BenefitsWindow, ARowDeletedMeanwhileIsToldNotSaved) {
    openBenefits(1);
    key(Qt::Key_F6);
    ASSERT_TRUE(typeCell(benefits->grid(), 1, QStringLiteral("Costuri"), QStringLiteral("50")));
    storeByAnotherProgram(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=1"));
    host.clear();
    key(Qt::Key_F9);
    expectToldMissing(host, 1);
    EXPECT_EQ(benefits->mode(), staff::frmDrepturiSupl::Modifying);
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Cod_Unit=1 AND Marca=1")), 0);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
