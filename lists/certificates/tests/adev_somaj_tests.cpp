// The annex to a decision of technical unemployment on the personnel fixture
// (struct_pers_support.h): decision 45 of 28.05.2024 for 01.06.2024 to 30.06.2024.
#include <gtest/gtest.h>

#include <QApplication>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "lists/certificates/LsAdevSomajTehnic.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/testing/ListKit.h"
#include "lists/certificates/tests/adev_tmpl_support.h"

namespace corvalt::lists::adevsomaj {
namespace {

using corvalt::Value;

// GCf_L19 is a global switch: it is set after the base fixture is ready and before the annex is
// registered, and goes back to 0 in TearDown so that it does not reach tests that run later in the
// same process.
class AdevSomajTest : public adevtmpl::AdevTemplateTest {
protected:
    void SetUp() override {
        AdevTemplateTest::SetUp();
        GCf_L19 = 1;
        mod_LsAdev::RegisterLsAdevSomajTehnic();
    }
    void TearDown() override {
        GCf_L19 = 0;
        AdevTemplateTest::TearDown();
    }
    // Fills in the decision that both tests expect in the cells. The dates are entered as
    // year-month-day and printed as day.month.year. If the window does not open, the null pointer
    // is handed on for the caller's ASSERT_TRUE to report.
    lists::frmC_Adev* openAnnex() {
        lists::frmC_Adev* w = open(11);
        if (!w) return nullptr;
        control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrDecizie"))->setText(QStringLiteral("45"));
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataDecizie"))->setCDateYMD(QStringLiteral("2024-05-28"));
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_DeLaDecizie"))->setCDateYMD(QStringLiteral("2024-06-01"));
        control<zenthor::TextDate>(w, QStringLiteral("TxDt_PanaLaDecizie"))->setCDateYMD(QStringLiteral("2024-06-30"));
        return w;
    }
    Cells print(lists::frmC_Adev* w, int marca, int number, int* previews = nullptr) {
        return printCells(w, 7, marca, number, previews);
    }
};

// Signers ticked on the left are printed without gaps: grid rows 2 and 4 take the sheet rows 25 to
// 28, two each, though row 3 is not ticked. Row 5 is ticked as well where the grid has one, yet
// sheet rows 29 and 30 must stay empty.
TEST_F(AdevSomajTest, TheAnnexOfAnEmployee) {
    lists::frmC_Adev* w = openAnnex();
    ASSERT_TRUE(w);
    // Ticked on the left in grid rows 2 and 4 only, row 1 on the right, row 5 on the left.
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director"), false, true);
    signer(w, 2, QStringLiteral("B Doi"), QStringLiteral("Economist"), true, false);
    signer(w, 4, QStringLiteral("D Patru"), QStringLiteral("Resurse umane"), true, false);
    // The grid may have fewer than five rows, and writing to a missing one would spoil the test
    // without checking anything.
    if (w->signatures()->GetRowCount() >= 5) signer(w, 5, QStringLiteral("E Cinci"), QStringLiteral("Jurist"), true, false);
    int previews = 0;
    const Cells s = print(w, 1, 0, &previews);
    EXPECT_EQ(previews, 1);
    struct Cell {
        int r, c;
        const char* text;
    };
    const Cell cells[] = {
        // Number 0: the employee number stands in the number cell.
        {2, 5, "1"}, {2, 7, "10.06.2024"}, {5, 5, "45"}, {5, 7, "28.05.2024"}, {13, 5, "01.06.2024"},
        {13, 7, "30.06.2024"}, {21, 8, "45"}, {21, 10, "28.05.2024"}, {22, 3, "10.06.2024"}, {25, 8, "10.06.2024"},
        {7, 4, "SC Exemplu Productie SRL"}, {9, 7, "J40/123/2005"}, {9, 11, "RO1234567"},
        {15, 6, "al domnului"}, {15, 8, "Popescu Ion"}, {16, 4, "Ilfov Loc. Voluntari str. Lunga nr. 1 bl. A1"},
        {17, 3, "1800101400011"}, {17, 6, "1"},
        {25, 2, "Economist"}, {26, 2, "B Doi"}, {27, 2, "Resurse umane"}, {28, 2, "D Patru"},
        // Grid row 1 not ticked on the left: the representative's cells are emptied.
        {10, 5, ""}, {10, 10, ""}, {29, 2, ""}, {30, 2, ""},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QLatin1String(c.text)) << c.r << "," << c.c;
    // Looks through the whole sheet, not just the signature cells, because a name ticked on the
    // right must not turn up anywhere.
    for (const auto& [key, text] : s) EXPECT_NE(text, QStringLiteral("A Unu")) << "the right side is not printed";
}

// The counterpart of the test above: number 7 is printed as given instead of the employee number,
// and grid row 1, ticked on the left, fills the representative's cells in sheet row 10 and not the
// signature rows below.
TEST_F(AdevSomajTest, TheRepresentativeAndTheTradeRegister) {
    lists::frmC_Adev* w = openAnnex();
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("A Unu"), QStringLiteral("Director"), true, false);
    // A trade register entry of '0' counts as none, so its cell has to come out empty and not show
    // the zero.
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Ra = '0' WHERE CodNod = 1"));
    const Cells s = print(w, 2, 7);
    EXPECT_EQ(at(s, 2, 5), QStringLiteral("7"));
    EXPECT_EQ(at(s, 10, 5), QStringLiteral("A Unu"));
    EXPECT_EQ(at(s, 10, 10), QStringLiteral("Director"));
    EXPECT_TRUE(at(s, 9, 7).isEmpty()) << "a unit without trade register";
    EXPECT_EQ(at(s, 15, 8), QStringLiteral("Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra"));
    EXPECT_TRUE(at(s, 27, 2).isEmpty()) << "nothing of the certificate before";
}

}  // namespace
}  // namespace corvalt::lists::adevsomaj
