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

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
