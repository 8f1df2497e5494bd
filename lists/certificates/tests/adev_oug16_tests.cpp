// The employee's declaration of the 2022 emergency ordinance on the personnel fixture
// (struct_pers_support.h) in May 2024.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "lists/certificates/LsAdevDeclaratieOUG16.h"
#include "lists/certificates/tests/adev_tmpl_support.h"

namespace corvalt::lists::adevoug16 {
namespace {

class AdevOug16Test : public adevtmpl::AdevTemplateTest {
protected:
    void SetUp() override {
        AdevTemplateTest::SetUp();
        GCf_2023 = 1;
        mod_LsAdev::RegisterLsAdevDeclaratieOUG16();
    }
    void TearDown() override {
        GCf_2023 = 0;
        AdevTemplateTest::TearDown();
    }
};

TEST_F(AdevOug16Test, TheDeclarationOfEachEmployee) {
    // Ionescu's month row names a function the month does not have; Vasilescu loses his
    // month row once the window has listed him.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Cod_Func = 99 WHERE Cod_Unit = 1 AND Luna = 5 AND Marca = 2"));
    lists::frmC_Adev* w = open(13);
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("DELETE FROM pCorvalt WHERE Cod_Unit = 1 AND Luna = 5 AND Marca = 3"));
    int previews = 0;
    const Cells s = printCells(w, 9, 1, 0, &previews);
    EXPECT_EQ(previews, 1);
    struct Cell {
        int r, c;
        const char* text;
    };
    const Cell cells[] = {
        {1, 2, "SC Exemplu Productie SRL"}, {3, 2, "COD FISCAL RO1234567 R.C. J40/123/2005"}, {4, 2, "TEL.  FAX. "},
        {7, 7, "Popescu Ion"}, {8, 4, "1800101400011"}, {8, 13, "CI"}, {8, 17, "RX"}, {8, 20, "123456"},
        {9, 2, " VOLUNTARI"}, {9, 13, "10.05.2019"}, {9, 21, "Voluntari"}, {10, 3, "Lunga"}, {10, 14, "1"},
        {10, 17, "A1"}, {10, 20, "14"}, {10, 24, "Ilfov"}, {11, 6, "SC Exemplu Productie SRL"}, {12, 6, "INGINER"},
    };
    for (const Cell& c : cells) EXPECT_EQ(at(s, c.r, c.c), QLatin1String(c.text)) << c.r << "," << c.c;
    EXPECT_FALSE(w->printGrid(9)->isVisible()) << "hidden again after the preview";

    // A unit without trade register, an employee without a function in the month.
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Ra = '0' WHERE CodNod = 1"));
    const Cells second = printCells(w, 9, 2, 0, &previews);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(at(second, 3, 2), QStringLiteral("COD FISCAL RO1234567"));
    EXPECT_TRUE(at(second, 12, 6).isEmpty());
    EXPECT_TRUE(at(second, 8, 17).isEmpty()) << "nothing of the declaration before";

    // No month row: no declaration.
    printCells(w, 9, 3, 0, &previews);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

}  // namespace
}  // namespace corvalt::lists::adevoug16
