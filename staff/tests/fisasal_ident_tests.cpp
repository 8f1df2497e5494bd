// The pay sheet's identification grid: its form loaded from the shipped layout,
// the values of the employee's row of V_FisaSalarizare (here a view of the test's
// own), the three dates reformatted, the tick boxes, and clearing.
#include <gtest/gtest.h>

#include "platform/print/TabulorGrid.h"
#include "staff/tests/FisaSalTestSupport.h"

namespace staff_test {
namespace {

class FisaSalIdent : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        exec(QStringLiteral(
            "CREATE VIEW V_FisaSalarizare AS SELECT Cod_Unit, Anul, Luna, Marca, 'Romania' AS Adr_Tara, "
            "'2019-02-01' AS DataPrAnga, '2020-03-01' AS DataUnit, '2020-02-27' AS ContrMDin, "
            "'2020-03-15' AS DataConfirmare, '2024-12-31' AS DataDurDet, 1 AS CuReal, 1 AS ScutSomA, "
            "0 AS ScutSomU, 1 AS CuFGarS, 21 AS Total_Concediu FROM pCorvalt"));
    }
    QString cell(int row, int col) const { return sheet->IdentCell(row, col); }
};

TEST_F(FisaSalIdent, TheGridShowsTheEmployeesRowWithItsDatesAndTickBoxes) {
    struct Case {
        int row, col;
        const char* text;
    };
    const Case cases[] = {
        {4, 4, "Romania"},        // plain text
        {17, 13, "01.03.2020"},   // DataUnit
        {17, 29, "27.02.2020"},   // ContrMDin
        {19, 22, "15.03.2020"},   // DataConfirmare
        {17, 6, "2019-02-01"},    // DataPrAnga as the record set gives it
        {19, 13, "2024-12-31"},   // DataDurDet likewise
        {39, 9, "1"},             // ScutSomA ticked
        {39, 11, "0"},            // ScutSomU empty
        {47, 11, "1"},            // CuFGarS
        {32, 30, "21"},           // Total_Concediu
        {21, 28, ""},             // CuReal, with GCf_CuRealiz 0
    };
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    for (const Case& c : cases) EXPECT_EQ(cell(c.row, c.col), QLatin1String(c.text)) << c.row << "," << c.col;
    const auto& style = sheet->identGrid()->sheet().style(39, 9);
    EXPECT_EQ(style.kind, 52516);
}

TEST_F(FisaSalIdent, WithRealisationsTheirFlagIsShown) {
    GCf_CuRealiz = corvalt::Value(int32_t(1));
    open();
    select(QStringLiteral("1"));
    EXPECT_EQ(cell(21, 28), QStringLiteral("1"));
}

TEST_F(FisaSalIdent, ClearingEmptiesTheValuesAndKeepsEveryLabel) {
    open();
    select(QStringLiteral("1"));
    QTest::keyClick(edit(QStringLiteral("DBtx_Marca")), Qt::Key_2);
    QApplication::processEvents();
    for (const auto& [r, c] : {std::pair{4, 4}, {17, 13}, {32, 30}}) EXPECT_EQ(cell(r, c), QString()) << r << "," << c;
    // An emptied tick box reads as not ticked.
    EXPECT_EQ(cell(39, 9), QStringLiteral("0"));
    const std::tuple<int, int, const char*> labels[] = {
        {1, 1, "Date personale"}, {4, 3, "Tara"}, {32, 28, "="}, {32, 29, "="}, {37, 9, "Angajat"}, {21, 26, "Cu realizari brute"}};
    for (const auto& [r, c, t] : labels) EXPECT_EQ(cell(r, c), QLatin1String(t)) << r << "," << c;
}

}  // namespace
}  // namespace staff_test
