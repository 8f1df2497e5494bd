// The COVID-19 certificates on the personnel fixture (struct_pers_support.h): Popescu
// (1) in work place 1 (Atelier) as INGINER, born in Voluntari; Ionescu (2) in work place
// 2 (Birou). The address of work place 1 is recorded where a case needs it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include "controls/bound/DBComboBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/certificates/LsAdevCovid.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/certificates/tests/adev_tmpl_support.h"
#include "platform/print/TabulorGrid.h"
#include "schema/Schema.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevcovid {
namespace {

using corvalt::Value;

// Checks the day certificate (window type 9, print grid 5), the night certificate (type 12, print
// grid 8) and the two database functions that give work-place and route texts. SetUp gives the
// employees a sex and Popescu a locality, then registers the builder and the functions, so that
// tests can open the window and print. A test that needs a work-place address writes it to
// pLocMunca before printing. Several tests print twice from one window, because ticks and texts
// stay in the window and must not reach the next certificate through the grid.
class AdevCovidTest : public adevtmpl::AdevTemplateTest {
protected:
    void SetUp() override {
        AdevTemplateTest::SetUp();
        // Sex decides the form of address on the night certificate: 0 prints "domnul" and 1 prints
        // "doamna".
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET LN_Loc = 'Voluntari', Sex = 0 WHERE Cod_Unit = 1 AND Marca = 1"));
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET Sex = 1 WHERE Cod_Unit = 1 AND Marca = 2"));
        marker("AdeverintaXXX");
        mod_LsAdev::RegisterLsAdevCovid();
        mod_LsAdev::RegisterAddressFunctions();
    }
    // The purpose is written to the box even when none is given, which clears the text left by an
    // earlier print from the same window. The certificate number is fixed at 3.
    Cells print(lists::frmC_Adev* w, int grid, int marca, int* previews = nullptr, const QString& purpose = QString()) {
        return printCells(w, grid, marca, 3, previews,
                          [&] { control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(purpose); });
    }
};

TEST_F(AdevCovidTest, TheAddressFunctions) {
    // The blanks around the address are deliberate: the expected texts have none, so the functions
    // must trim what is stored.
    DBConn->Execute(QStringLiteral("UPDATE pLocMunca SET Localizare = ' Bd. Unirii 5 ' WHERE Cod_Unit = 1 AND Cod_LocM = 1"));
    struct Case {
        const char* name;
        std::vector<Value> args;
        const char* text;
    };
    const Case cases[] = {
        {"Corvalt_GetAdresaCovid", {Value(int32_t(1))}, "Bd. Unirii 5"},
        {"Corvalt_GetAdresaCovid", {Value(int32_t(1)), Value(int32_t(1))}, "Bd. Unirii 5"},
        {"Corvalt_GetAdresaCovid", {Value(int32_t(2)), Value(int32_t(1))}, ""},   // work place without address
        {"Corvalt_GetAdresaCovid", {Value(int32_t(20)), Value(int32_t(1))}, ""},  // no month row
        {"Corvalt_GetAdresaCovid", {Value(QStringLiteral("1 OR 1=1"))}, ""},
        {"Corvalt_GetAdresaCovidNoapte", {Value(int32_t(1)), Value(int32_t(1))}, "De la domiciliu: Voluntari, STR. Lunga NR. 1"},
        {"Corvalt_GetAdresaCovidNoapte", {Value(int32_t(2)), Value(int32_t(1))}, "La locul de munca: Atelier"},
        {"Corvalt_GetAdresaCovidNoapte", {Value(int32_t(3)), Value(int32_t(1))}, "Bd. Unirii 5"},
        {"Corvalt_GetAdresaCovidNoapte", {Value(int32_t(4)), Value(int32_t(1))}, ""},
        {"Corvalt_GetAdresaCovidNoapte", {Value(int32_t(2)), Value(int32_t(20))}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(c.name), c.args).toText(), QLatin1String(c.text))
            << c.name << " " << c.text;
}

TEST_F(AdevCovidTest, TheDayCertificate) {
    lists::frmC_Adev* w = open(9);
    ASSERT_TRUE(w);
    // Ticked on both sides: the last right-side entry among the first four is printed.
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director"), true, false);
    // Economist and Jurist compete for the one printed place on the right, and the later row wins.
    signer(w, 2, QStringLiteral("B Doi"), QStringLiteral("Economist"), false, true);
    signer(w, 3, QStringLiteral("C Trei"), QStringLiteral("Jurist"), false, true);
    int previews = 0;
    const Cells s = print(w, 5, 1, &previews);
    EXPECT_EQ(previews, 1);
    struct Cell {
        int r, c;
        const char* text;
    };
    // The signer's title and name go to separate cells, (5,4) and (4,7). With no purpose typed,
    // row 20 is captioned "Data" and row 21 holds the certificate's date; the second certificate
    // shows "Perioada" with the typed period instead.
    const Cell cells[] = {
        {6, 2, "SC Exemplu Productie SRL"}, {9, 4, "Popescu"}, {10, 5, "Ion"}, {11, 5, "01.01.1980"},
        {12, 5, "Voluntari STR. Lunga NR. 1 BL. A1 AP. 14"}, {13, 7, "INGINER"},
        {5, 4, "Jurist"}, {4, 7, "C Trei"}, {20, 3, "Data"}, {21, 3, "10.06.2024"},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QLatin1String(c.text)) << c.r << "," << c.c;
    // No work-place address: the unit's own address.
    const QString unitAddress = at(s, 14, 8);
    // A street part is enough to recognise the unit's address, as no work place has been given one
    // at this point.
    EXPECT_TRUE(unitAddress.contains(QStringLiteral(" STR. "))) << unitAddress.toStdString();
    // A second certificate, for Ionescu with nobody ticked and a purpose: nothing of the first.
    DBConn->Execute(QStringLiteral("UPDATE pLocMunca SET Localizare = 'Bd. Unirii 5' WHERE Cod_Unit = 1 AND Cod_LocM = 2"));
    // Signers are kept in the window, so all three rows used above are cleared before the second
    // print.
    for (int r = 1; r <= 3; ++r) signer(w, r, QString(), QString(), false, false);
    const Cells second = print(w, 5, 2, &previews, QStringLiteral("01.06.2024 - 30.06.2024"));
    // The count belongs to this print alone, so it is 1 again and not 2.
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(at(second, 5, 4).isEmpty());
    EXPECT_TRUE(at(second, 4, 7).isEmpty());
    EXPECT_EQ(at(second, 9, 4), QStringLiteral("Ionescu-Dumitrescu-Popovici"));
    EXPECT_EQ(at(second, 14, 8), QStringLiteral("Bd. Unirii 5"));
    EXPECT_EQ(at(second, 20, 3), QStringLiteral("Perioada"));
    EXPECT_EQ(at(second, 21, 3), QStringLiteral("01.06.2024 - 30.06.2024"));
    for (const auto& [key, text] : second) EXPECT_FALSE(text.contains(QStringLiteral("Popescu"))) << key.first;
}

TEST_F(AdevCovidTest, TheNightCertificate) {
    DBConn->Execute(QStringLiteral("UPDATE pLocMunca SET Localizare = 'Bd. Unirii 5' WHERE Cod_Unit = 1 AND Cod_LocM = 1"));
    lists::frmC_Adev* w = open(12);
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director"), false, true);
    int previews = 0;
    const Cells s = print(w, 8, 1, &previews);
    EXPECT_EQ(previews, 1);
    struct Cell {
        int r, c;
        const char* text;
    };
    const Cell cells[] = {
        {4, 7, "domnul"}, {4, 8, "Popescu Ion"}, {5, 5, "01.01.1980"}, {5, 8, "Voluntari"},
        {6, 5, "SC Exemplu Productie SRL"}, {16, 5, "SC Exemplu Productie SRL"},
        {9, 2, "De la domiciliu: Voluntari, STR. Lunga NR. 1"}, {10, 2, "La locul de munca: Atelier"},
        {11, 2, "Bd. Unirii 5"}, {12, 11, "10.06.2024"}, {19, 3, "Data"}, {20, 3, "10.06.2024"},
        {21, 9, "Director"}, {20, 9, "A Unu"},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QLatin1String(c.text)) << c.r << "," << c.c;
    // Ionescu, a woman, with nobody ticked.
    signer(w, 1, QString(), QString(), false, false);
    const Cells second = print(w, 8, 2, &previews);
    EXPECT_EQ(at(second, 4, 7), QStringLiteral("doamna"));
    EXPECT_TRUE(at(second, 21, 9).isEmpty());
    EXPECT_TRUE(at(second, 11, 2).isEmpty()) << "work place 2 has no address";
}

TEST_F(AdevCovidTest, NoUnitRowInTheMonthPrintsNothing) {
    lists::frmC_Adev* w = open(9);
    ASSERT_TRUE(w);
    // March has no unit row in the fixture. The month changes after the window is open, so it is
    // the printing that finds nothing.
    GCf_L_s = 3;
    // Starting from -1 shows that the 0 expected below was really written by the print and is not
    // the initial value.
    int previews = -1;
    print(w, 5, 1, &previews);
    // Put back right after the print, because the month is global and this fixture has no TearDown
    // of its own.
    GCf_L_s = 5;
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

}  // namespace
}  // namespace corvalt::lists::adevcovid
