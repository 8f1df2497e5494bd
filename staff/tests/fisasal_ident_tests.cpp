// The pay sheet's identification grid: its form loaded from the shipped layout,
// the values of the employee's row of V_FisaSalarizare (his personal data, his
// month row and the code tables of the working or the archived month), the three
// dates reformatted, the tick boxes, and clearing.
#include <gtest/gtest.h>

#include "platform/print/TabulorGrid.h"
#include "staff/tests/FisaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class FisaSalIdent : public FisaSalTest {
protected:
    void SetUp() override {
        FisaSalTest::SetUp();
        // Popescu's personal data, his month row and its extension.
        exec(QStringLiteral(
            "UPDATE pPerson SET Adr_Tara='Romania', DataPrAnga='2019-02-01', ContrMdin='2020-02-27', "
            "DataConfirmare='2020-03-15', DataDurDet='2024-12-31', CodCasaSan=1, NrContrM='12/2020', "
            "ArtPlec='55', LitPlec='b', AliPlec='1' WHERE Cod_Unit=1 AND Marca=1"));
        store(QStringLiteral("Cod_Func=10, ScutSomA=1, ScutSomU=0, CuFGarS=1, zCon_NTot=21, zCon_CTot=1, "
                             "zCon_STot=2, zCon_S2Tot=3, zCon_RTot=4, CuReal=1"));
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
        {12, 7, "CAS Bucuresti"}, // the health fund's name
        {17, 22, "12/2020"},      // the contract's number
        {23, 6, "Atelier"},       // the work place's name
        {23, 11, "INGINER"},      // the function's name
        {23, 22, "-nedefinit"},   // the trade's name
        {25, 13, "55 b 1"},       // article, letter and paragraph of the leaving
        {32, 20, "21"},           // normal leave days
        {17, 13, "01.03.2020"},   // DataUnit
        {17, 29, "27.02.2020"},   // ContrMDin
        {19, 22, "15.03.2020"},   // DataConfirmare
        {17, 6, "01.02.2019"},    // DataPrAnga: the text of a date value
        {19, 13, "31.12.2024"},   // DataDurDet likewise
        {39, 9, "1"},             // ScutSomA ticked
        {39, 11, "0"},            // ScutSomU empty
        {47, 11, "1"},            // CuFGarS
        {32, 30, "31"},           // the five leave-day columns added
        {21, 28, ""},             // CuReal, with GCf_CuRealiz 0
    };
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    for (const Case& c : cases) EXPECT_EQ(cell(c.row, c.col), QLatin1String(c.text)) << c.row << "," << c.col;
    const auto& style = sheet->identGrid()->sheet().style(39, 9);
    EXPECT_EQ(style.kind, 52516);
}

TEST_F(FisaSalIdent, AnArchivedMonthShowsThePersonalDataOfThatMonth) {
    exec(QStringLiteral("UPDATE pArhPerson SET Adr_Tara='Franta', CodCasaSan=1 WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pArhCaseAsS SET Den_CAsS='CAS Ilfov' WHERE Cod_CAsS=1"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET zCon_NTot=20 WHERE Cod_Unit=1 AND Marca=1"));
    InArh = true;
    GCf_A_s = corvalt::fixture::kArchivedYear;
    GCf_L_s = corvalt::fixture::kArchivedMonth;
    open();
    select(QStringLiteral("1"));
    ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
    EXPECT_EQ(cell(4, 4), QStringLiteral("Franta"));
    EXPECT_EQ(cell(12, 7), QStringLiteral("CAS Ilfov"));
    EXPECT_EQ(cell(32, 30), QStringLiteral("20"));
    // The leaving ground of no leaving is empty.
    EXPECT_EQ(cell(25, 13), QString());
}

// A coded cell shows the text its code has in the list of the window that types it
// (the identity document and the contract's term of "Date personale", the contract
// type, the employee's kind and the staff network of "Date de salarizare"), not the
// code: 0 is a code of each list. A code the list lacks, or none, leaves the cell empty.
TEST_F(FisaSalIdent, ACodedCellShowsItsCodesText) {
    struct Case {
        const char* person;  // pPerson's columns
        const char* month;   // the month row's
        const char* document;
        const char* term;
        const char* contract;
        const char* kind;
        const char* network;
    };
    const Case cases[] = {
        {"AI_Tip=0, TipPerAnga=0", "TipContr=0, TipAnga=0, Retea=0", "Carte de identitate", "nedetermin",
         "[CIM]Contract ind. munca", "de baza", "TESA"},
        {"AI_Tip=2, TipPerAnga=1", "TipContr=1, TipAnga=1, Retea=2", "Pasaport", "determinata",
         "[CTP]Contr. timp partial", "secundar", "M.IND"},
        {"AI_Tip=9, TipPerAnga=5", "TipContr=99, TipAnga=7, Retea=9", "", "", "", "", ""},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        exec(QStringLiteral("UPDATE pPerson SET ") + QLatin1String(c.person) + QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1"));
        store(QLatin1String(c.month));
        typeIn(QStringLiteral("DBtx_Marca"), QString());
        select(QStringLiteral("1"));
        ASSERT_EQ(sheet->sheetState(), 0) << shownBoxes();
        EXPECT_EQ(cell(9, 6), QLatin1String(c.document)) << "Tipul actului";
        EXPECT_EQ(cell(19, 6), QLatin1String(c.term)) << "Pe durata";
        EXPECT_EQ(cell(21, 6), QLatin1String(c.contract)) << "Tip contract";
        EXPECT_EQ(cell(21, 13), QLatin1String(c.kind)) << "Tip angajat";
        EXPECT_EQ(cell(21, 22), QLatin1String(c.network)) << "Retea";
    }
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

}  // namespace corvalt::staff
