// The staff establishment statements on the hospital's month: the column count of
// each configuration, where the amounts, the name and the number land, the
// percentage items, the group lines and totals, the page accounting, the signature
// rows, and the failures.
#include <QRegularExpression>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/StaffStatement.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::hospitaltest {
namespace {

using corvalt::plugins::listcore::StaffStatement;

constexpr int kTwoRows = 0;
constexpr int kThreeRows = 1;
constexpr int kFourRows = 2;

class StatementTest : public HospitalTest {
protected:
    // The dump lines of one row.
    static QStringList row(const Shown& s, int r) {
        QStringList out;
        for (const QString& l : s.cells.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("R%1 ").arg(r))) out << l;
        return out;
    }
    static bool has(const Shown& s, const QString& line) {
        return s.cells.split(QLatin1Char('\n')).contains(line);
    }
    // The rows of the dump whose text matches.
    static std::vector<int> rowsWith(const Shown& s, const QString& text) {
        std::vector<int> out;
        static const QRegularExpression re(QStringLiteral("^R(\\d+) "));
        for (const QString& l : s.cells.split(QLatin1Char('\n')))
            if (l.contains(text)) out.push_back(re.match(l).captured(1).toInt());
        return out;
    }
    // The page (from 0) that holds row r.
    static int pageOf(const Shown& s, int r) {
        int page = 0;
        for (size_t i = 0; i < s.rowStarts.size(); ++i)
            if (s.rowStarts[i] <= r) page = int(i);
        return page;
    }
    void onlyPlace(const char* place) {
        part->ck_Filt[1]->setChecked(true);
        part->DBtx_LocM->setText(QLatin1String(place));
    }
};

TEST_F(StatementTest, TheColumnCountFollowsTheConfiguration) {
    struct Case {
        const char* what;
        std::vector<Slot> components, increments;
        int two, three, four;
    };
    const Case cases[] = {
        {"no component and no increment", {}, {}, 18, 15, 15},
        {"one component and three increments, 9.5 rounded to 10",
         {{0, "C0", false}},
         {{0, "S0", false}, {1, "S1", false}, {2, "S2", false}},
         22, 16, 15},
        {"the hospital's: an item ends exactly at the threshold", {{0, "C0", false}},
         {{0, "S0", true}, {1, "S1", false}, {2, "S2", false}}, 24, 18, 15},
        {"10.5 rounded to 10", {{0, "C0", false}, {4, "C4", false}},
         {{0, "S0", false}, {5, "S5", false}, {9, "S9", false}}, 22, 18, 15},
        {"slots above 9 are not read", {{12, "C12", false}}, {{15, "S15", true}}, 18, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vars.hospital(c.components, c.increments);
        ASSERT_TRUE(init());
        EXPECT_EQ(StaffStatement::ColCount(2), c.two);
        EXPECT_EQ(StaffStatement::ColCount(3), c.three);
        EXPECT_EQ(StaffStatement::ColCount(4), c.four);
    }
}

TEST_F(StatementTest, WithoutComponentsTheNameGoesToTheSecondRow) {
    vars.hospital({}, {});
    ASSERT_TRUE(init());
    onlyPlace("1");
    levels(true, false, false, false);
    const Shown two = print(kTwoRows);
    ASSERT_EQ(two.previews, 1);
    EXPECT_EQ(two.colCount, 18);
    // Row 3 is the first block: Salar 12-13, SalBaza 14-15, TotDrept 16-17 (SalBaza
    // alone, no increment is in use) on its first row, the name over 14-17 and the
    // number in 18 on its second.
    for (const char* line : {"R3 C12 R3C12:R3C13 R - |5000,00|", "R3 C14 R3C14:R3C15 R - |4000,00|",
                             "R3 C16 R3C16:R3C17 R - |4000,00|", "R4 C14 R4C14:R4C17 L - |Avram Ana|",
                             "R4 C18 - R - |101|", "R2 C14 R2C14:R2C17 R - |Nume si prenume|",
                             "R2 C18 - R - |Marca|"})
        EXPECT_TRUE(has(two, QLatin1String(line))) << line << "\n" << two.cells.toStdString();

    const Shown three = print(kThreeRows);
    EXPECT_EQ(three.colCount, 15);
    for (const char* line : {"R4 C10 R4C10:R4C11 R - |5000,00|", "R4 C12 R4C12:R4C13 R - |4000,00|",
                             "R4 C14 R4C14:R4C15 R - |4000,00|", "R5 C11 R5C11:R5C14 L - |Avram Ana|",
                             "R5 C15 - R - |101|", "R2 C11 R2C11:R2C14 R - |Nume si prenume|"})
        EXPECT_TRUE(has(three, QLatin1String(line))) << line << "\n" << three.cells.toStdString();
}

TEST_F(StatementTest, OneComponentAndThreeIncrementsWrapOntoTheSecondRow) {
    vars.hospital({{0, "Sal.tarifar", false}},
                  {{0, "Spor vechime", false}, {1, "Spor noapte", false}, {2, "Spor toxic", false}});
    ASSERT_TRUE(init());
    onlyPlace("1");
    levels(true, false, false, false);
    const Shown s = print(kTwoRows);
    EXPECT_EQ(s.colCount, 22);
    const QStringList expected = {
        // Avram Ana: Salar, the component, SalBaza and two increments on row 3,
        "R3 C12 R3C12:R3C13 R - |5000,00|", "R3 C14 R3C14:R3C15 R - |4000,00|",
        "R3 C16 R3C16:R3C17 R - |4000,00|", "R3 C18 R3C18:R3C19 R - |400,00|",
        "R3 C20 R3C20:R3C21 R - |150,00|",
        // the third increment and TotDrept (4000 + 400 + 150 + 50) on row 4, the
        // name over 18-21 and the number in 22 beside them.
        "R4 C12 R4C12:R4C13 R - |50,00|", "R4 C14 R4C14:R4C15 R - |4600,00|",
        "R4 C18 R4C18:R4C21 L - |Avram Ana|", "R4 C22 - R - |101|",
        // The captions wrap the same way.
        "R1 C20 R1C20:R1C21 R - |Spor noapte|", "R2 C12 R2C12:R2C13 R - |Spor toxic|",
        "R2 C14 R2C14:R2C15 R - |TotDrepturi|", "R2 C18 R2C18:R2C21 R - |Nume si prenume|"};
    for (const QString& line : expected) EXPECT_TRUE(has(s, line)) << line.toStdString() << "\n" << s.cells.toStdString();
}

TEST_F(StatementTest, APercentageItemTakesThreeCellsAndAnItemEndingAtTheLastColumnStays) {
    ASSERT_TRUE(init());  // the hospital's: increment 0 is a percentage, L = 24
    onlyPlace("1");
    levels(true, true, false, false);
    const Shown s = print(kTwoRows);
    EXPECT_EQ(s.colCount, 24);
    const QStringList expected = {
        "R1 C18 - R - |%|", "R1 C19 R1C19:R1C20 R - |Spor vechime|",
        // The person block: the percentage, then the amount over two cells; the last
        // increment ends in column 24 and stays on the first row, TotDrept wraps.
        "R4 C18 - R - |10|", "R4 C19 R4C19:R4C20 R - |400,00|", "R4 C23 R4C23:R4C24 R - |50,00|",
        "R5 C12 R5C12:R5C13 R - |4600,00|",
        // The work-place total (rows 8-9, after the header in 3 and the blocks in 4-7):
        // the percentage cell stays empty.
        "R8 C19 R8C19:R8C20 R - |650,00|", "R9 C12 R9C12:R9C13 R - |7350,00|"};
    for (const QString& line : expected) EXPECT_TRUE(has(s, line)) << line.toStdString() << "\n" << s.cells.toStdString();
    for (const QString& line : row(s, 8)) EXPECT_FALSE(line.startsWith(QLatin1String("R8 C18 "))) << line.toStdString();
}

TEST_F(StatementTest, GroupLinesNameTheGroupThatEndsAndTheRunningNumberNeverRestarts) {
    ASSERT_TRUE(init());
    const Shown s = print(kFourRows);
    ASSERT_EQ(s.previews, 1);
    // Ordered by commission, work place, function and name.
    EXPECT_EQ(rowsWith(s, QStringLiteral("COMISIA DE PLATA : ")).size(), 4u);
    EXPECT_EQ(rowsWith(s, QStringLiteral("TOTAL COMISIA DE PLATA : 1|")).size(), 1u);
    EXPECT_EQ(rowsWith(s, QStringLiteral("TOTAL COMISIA DE PLATA : 2|")).size(), 1u);
    EXPECT_EQ(rowsWith(s, QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier|")).size(), 1u);
    // Work place 40000 ends twice: in commission 1 and again in commission 2.
    EXPECT_EQ(rowsWith(s, QStringLiteral("TOTAL LOC DE MUNCA : 40000 - Sectia mare|")).size(), 2u);
    EXPECT_EQ(rowsWith(s, QStringLiteral("|LOC DE MUNCA : 2 - Birou|")).size(), 1u);
    EXPECT_EQ(rowsWith(s, QStringLiteral("T O T A L    G E N E R A L : ")).size(), 1u);
    // The running numbers 1 to 5 in the order of the rows, across every group.
    QStringList numbers;
    for (const QString& l : s.cells.split(QLatin1Char('\n')))
        if (l.contains(QRegularExpression(QStringLiteral("^R\\d+ C3 R\\d+C3:R\\d+C4 R - \\|"))))
            numbers << l.section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5"}));
    // The general total: every post fraction and every salary.
    const int total = rowsWith(s, QStringLiteral("T O T A L    G E N E R A L : ")).front();
    EXPECT_TRUE(has(s, QStringLiteral("R%1 C10 R%1C10:R%1C11 R - |17500,00|").arg(total)));
    EXPECT_TRUE(has(s, QStringLiteral("R%1 C9 - R - |3,75|").arg(total + 2)));
    // The header of the page.
    EXPECT_TRUE(has(s, QStringLiteral("H2.2 |Stat de functii|")));
    EXPECT_TRUE(has(s, QStringLiteral("H3.2 |luna : 05.2024|")));
}

TEST_F(StatementTest, OneWorkPlaceUnderTwoCommissionsWithTheCommissionLevelOff) {
    ASSERT_TRUE(init());
    onlyPlace("40000");
    levels(true, true, false, false);
    const Shown s = print(kTwoRows);
    // No total between the two employees: the one at the end holds both.
    const std::vector<int> totals = rowsWith(s, QStringLiteral("TOTAL LOC DE MUNCA : 40000 - Sectia mare|"));
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_TRUE(has(s, QStringLiteral("R%1 C12 R%1C12:R%1C13 R - |8000,00|").arg(totals[0])));
    EXPECT_TRUE(rowsWith(s, QStringLiteral("COMISIA")).empty());
}

TEST_F(StatementTest, OnlyTheGeneralTotal) {
    ASSERT_TRUE(init());
    levels(false, false, false, true);
    const Shown s = print(kTwoRows);
    // The caption block and one total block; signatures on the first body row's page
    // and on the total's.
    EXPECT_EQ(rowsWith(s, QStringLiteral("T O T A L")), (std::vector<int>{3}));
    EXPECT_TRUE(rowsWith(s, QStringLiteral("Avram")).empty());
    ASSERT_TRUE(s.signatureRows);
    EXPECT_EQ(*s.signatureRows, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(s.signed_, (std::vector<bool>{true}));
}

TEST_F(StatementTest, OnlyPersonsGiveOneSignatureRowAndRulesBetweenBlocks) {
    ASSERT_TRUE(init());
    levels(true, false, false, false);
    const Shown s = print(kTwoRows);
    EXPECT_TRUE(rowsWith(s, QStringLiteral("TOTAL")).empty());
    EXPECT_TRUE(rowsWith(s, QStringLiteral("LOC DE MUNCA")).empty());
    ASSERT_TRUE(s.signatureRows);
    EXPECT_EQ(*s.signatureRows, (std::vector<int32_t>{3}));
    for (bool pageSigned : s.signed_) EXPECT_TRUE(pageSigned);
}

TEST_F(StatementTest, BlocksStayWholeOnAPageAndTheSignaturesFollowTheGroups) {
    ASSERT_TRUE(initSeveralPages());
    const Shown s = print(kFourRows, true);
    ASSERT_GE(s.rowStarts.size(), 3u);
    // Every block of four rows (persons and totals) lies on one page.
    for (const char* label : {"TOTAL LOC DE MUNCA", "TOTAL COMISIA", "T O T A L"})
        for (int r : rowsWith(s, QLatin1String(label))) EXPECT_EQ(pageOf(s, r), pageOf(s, r + 3)) << label << " " << r;
    for (const QString& l : s.cells.split(QLatin1Char('\n')))
        if (l.contains(QRegularExpression(QStringLiteral("^R\\d+ C3 R\\d+C3:R\\d+C4 R - \\|")))) {
            const int r = l.mid(1).section(QLatin1Char(' '), 0, 0).toInt();
            EXPECT_EQ(pageOf(s, r), pageOf(s, r + 3)) << "person block at " << r;
        }
    // The list starts the signature rows with its first body row (5) and ends them
    // with the page of the general total; the pages between carry them only when a
    // page break came before a work-place total.
    ASSERT_TRUE(s.signatureRows);
    ASSERT_GE(s.signatureRows->size(), 2u);
    EXPECT_EQ(s.signatureRows->front(), 5);
    const int total = rowsWith(s, QStringLiteral("T O T A L    G E N E R A L")).front();
    EXPECT_EQ(s.signatureRows->back(), s.rowStarts[size_t(pageOf(s, total))]);
    EXPECT_TRUE(s.signed_.back());
    // The first page's row heads the list but is not the page of a group's end.
    EXPECT_FALSE(s.signed_.front());
    // The printed pages say the same: the signatures stand on the last page.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        ASSERT_FALSE(s.pdfText.isEmpty());
        const QStringList pages = s.pdfText.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages.back().contains(QStringLiteral("LS")));
        for (int p = 0; p < int(s.signed_.size()) && p < pages.size(); ++p)
            EXPECT_EQ(pages[p].contains(QStringLiteral("....................")), bool(s.signed_[size_t(p)])) << p;
    }
    if (!s.firstPage.isNull()) {
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS"));
        s.firstPage.save(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS", "/stat_functii_4rd_p1.png"));
    }
}

TEST_F(StatementTest, NoRowsAFailedQueryAndTheAccessRestriction) {
    ASSERT_TRUE(init());
    onlyPlace("999");
    Shown s = print(kTwoRows);
    EXPECT_EQ(s.previews, 0);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    EXPECT_EQ(corvalt::plugins::listcore::frmC_Tabulor::Current(), nullptr);

    part->ck_Filt[1]->setChecked(false);
    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.NuExista=1"));
    s = print(kTwoRows);
    EXPECT_EQ(s.previews, 0);
    EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("Eroare la obtinerea recordset-ului RcsStatFunctii")));
    EXPECT_TRUE(boxes.texts.isEmpty());

    vars.values[QStringLiteral("GCf_FiltruAccesPs")] = Value(QStringLiteral(" AND Ps.Cod_LocM=2"));
    s = print(kTwoRows);
    EXPECT_EQ(s.previews, 1);
    EXPECT_FALSE(rowsWith(s, QStringLiteral("Enea Vlad")).empty());
    for (const char* other : {"Avram", "Barbu", "Cazan", "Dinu"}) EXPECT_TRUE(rowsWith(s, QLatin1String(other)).empty());
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Marca : 105"));
}

TEST_F(StatementTest, AWriterErrorLeavesItsBlockAndABuilderErrorEndsTheList) {
    exec(*conn, QStringLiteral("UPDATE pCorvalt SET TipAnga=7 WHERE Marca=101"));
    ASSERT_TRUE(init());
    onlyPlace("1");
    levels(true, false, false, false);
    const Shown s = print(kTwoRows);
    ASSERT_EQ(s.previews, 1);
    EXPECT_TRUE(logged(QStringLiteral("e"), QStringLiteral("[9]")));
    bool context = false;
    for (const auto& e : ws->log()) context = context || e.context == QLatin1String("frm_CfgLst1::PersLsStatFunctii2rd");
    EXPECT_TRUE(context);
    // Avram Ana's block stops at the type; Barbu Dan's is whole.
    EXPECT_FALSE(rowsWith(s, QStringLiteral("INGINER")).empty());
    EXPECT_TRUE(rowsWith(s, QStringLiteral("Avram")).empty());
    EXPECT_FALSE(rowsWith(s, QStringLiteral("Barbu Dan")).empty());

    // A size that is no number: the builder reports it and ends without a preview.
    part->DBcb_DimFont->setListItems(QStringLiteral("0-mare"));
    part->DBcb_DimFont->setID(Value(int32_t(0)));
    boxes.texts.clear();
    const Shown failed = print(kThreeRows);
    EXPECT_EQ(failed.previews, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs)) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsStatFunctii3rd")));
    EXPECT_EQ(corvalt::plugins::listcore::Library().SignaturePages, std::nullopt);
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
