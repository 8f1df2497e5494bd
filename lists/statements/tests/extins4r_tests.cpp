// The four-row extended statement printed from the list window over the list
// fixture: the column plan and the cells of the header, the person blocks and the
// level blocks against dumps written by hand (golden/extins4r/DERIVATION.md), every
// value under its caption, the driver's levels and page breaks on the laid-out
// pages, and a writer that fails.
#include <algorithm>
#include <map>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "lists/statements/ExtinsPlan.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/ListWindow.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modGenerals.h"
#include "lists/statements/tests/extins_support.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::extins4rtest {
namespace {

using corvalt::Value;
using extinstest::MinimalConfiguration;

class Extins4RTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        MinimalConfiguration();
        GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
        GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar;2-sec. cumul"));
        GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-[CIM]Contract ind. munca;1-[CD]Determinat"));
        GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-Productie"));
    }
    // Exactly these detail levels on.
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    liststesting::Printed print(bool pdf = false) {
        state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
        return liststesting::PrintList(window, pdf);
    }
};


// The dump's lines of the rows from..to.
QStringList rowsOf(const QString& dump, int from, int to) {
    QStringList out;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('R'))) continue;
        const int r = line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt();
        if (r >= from && r <= to) out << line;
    }
    return out;
}

// The minimal configuration of the column plan, May 2024, CAS 25 %, health 10 %:
// table A in row 1 (no ledger), table B (the class caption "Clasa/Gr": Popescu has
// class II and grade 3), no components, no output block (E = 9), the leave group
// at L = 9, the pair at S = 12, and the slots always present, from (3, 12) on:
// 39 Diferente, 54 Brut, 55 CastigBrut, 61 CAS, 63 AsS, 66 VenitNet, 70 DedPerson,
// 71 DedSindic, 74 VenitBzClc, 78 ImpozitCR, 85 AltePlati, 86 AlteRetin, 94
// RestPlata (no unemployment slot: GCf_OUG79 1, no rate, 2018 on). Alignments: no
// call gives the grid's left; code 1 centre, 2 right as the grid reads them, 4 the
// vertical centre with the left default.
TEST_F(Extins4RTest, HeaderOfTheMinimalConfiguration) {
    GCf_C_CASin = Value(25.0);
    GCf_Ca_AsS = Value(10.0);
    levels({0});
    const auto p = print();
    const QStringList expected = {
        "R1 C1 R1C1:R2C3 C - |Nivel|",
        "R1 C4 - R - |Marca|",
        "R1 C5 R1C5:R1C10 L - |Nume si prenume|",
        "R1 C12 R1C12:R1C14 L - |Cod nr. personal|",
        "R1 C15 R1C15:R1C17 L - |Functia|",
        "R1 C18 - L - |Retea|",
        "R1 C19 - L - |Ore/zi|",
        "R1 C20 R1C20:R1C21 L - |Salar|",
        "R1 C22 R1C22:R1C23 L - |SalarBaza|",
        "R1 C24 - L - |Norma|",
        "R2 C5 R2C5:R2C6 C - |TipAngaj.|",
        "R2 C7 - C - |TC|",
        "R2 C9 - L - |Zile|",
        "R2 C10 R2C10:R2C11 L - |LeiCO|",
        "R2 C12 - L - |ZBLNp|",
        "R2 C13 - L - |ZInCo|",
        "R2 C14 R2C14:R2C15 L - |CastigBrut|",
        "R2 C16 R2C16:R2C17 L - |VenitNet|",
        "R2 C18 R2C18:R2C19 L - |VenitBzClc|",
        "R2 C20 R2C20:R2C21 L - |AlteRetin|",
        "R3 C1 R3C1:R3C3 R - |Nr. crt|",
        "R3 C5 - C - |CDT|",
        "R3 C6 R3C6:R3C7 R - |OreEfL.|",
        "R3 C9 - L - |Zile|",
        "R3 C10 R3C10:R3C11 L - |LeiBoAn|",
        "R3 C12 R3C12:R3C13 L - |Diferente|",
        "R3 C14 R3C14:R3C15 L - |CAS 25,00%|",
        "R3 C16 R3C16:R3C17 L - |DedPerson|",
        "R3 C18 R3C18:R3C19 L - |ImpozitCR|",
        "R3 C20 R3C20:R3C21 L - |RestPlata|",
        "R4 C5 - R - |Clasa/Gr|",
        "R4 C6 R4C6:R4C7 R - |SalEfLuc|",
        "R4 C9 - L - |Zile|",
        "R4 C10 R4C10:R4C11 L - |LeiBoAs|",
        "R4 C12 R4C12:R4C13 L - |Brut|",
        "R4 C14 R4C14:R4C15 L - |AsS 10,00%|",
        "R4 C16 R4C16:R4C17 L - |DedSindic|",
        "R4 C18 R4C18:R4C19 L - |AltePlati|",
    };
    EXPECT_EQ(rowsOf(p.cells, 1, 4).join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
}

// The column count and the first slot column by configuration: the count is the
// last slot's second column, at least 20 (22 with the client's ledger) and at least
// the last column of row 1 (24, 26 with the ledger).
TEST_F(Extins4RTest, ColumnCountCoversRowOneAndTheLastSlot) {
    struct Case {
        const char* name;
        std::function<void()> configure;
        int16_t isBz;
        int firstSlotCol;
        int lastSlotCol;
        int count;
    };
    const std::vector<Case> cases = {
        // 13 slots from (3, 12): the last, RestPlata, at 20-21.
        {"minimal", [] {}, 0, 12, 21, 24},
        {"client ledger", [] { modLsStPl::SuntBrenlow = true; }, 0, 12, 21, 26},
        // E = 11, the output block 3 wide, L = 14, S = 17.
        {"components and piece rate", [] { GCf_CuAcoReg = Value(int32_t(1)); }, -1, 17, 26, 26},
        // Realisation only: the block 2 wide, S = 14.
        {"realisation only", [] { GCf_CuPrReal = Value(int32_t(1)); }, 0, 14, 23, 24},
        // 13 + 3 day slots + 8 (zile 75, TM, IB) = 24 slots: last = 12 + 2 * 8 + 1.
        {"forty columns",
         [] {
             modLsStPl::NrZileSuspMan = 1;
             modLsStPl::NrZileConcFS = 1;
             modLsStPl::NrOreNemot = 1;
             GCf_CuZile75 = 1;
             GCf_CuTM = 1;
             GCf_CuIB = 1;
         },
         0, 12, 29, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinimalConfiguration();
        modLsStPl::SuntBrenlow = false;
        modLsStPl::NrZileSuspMan = modLsStPl::NrZileConcFS = modLsStPl::NrOreNemot = 0;
        c.configure();
        const auto plan = modLsStPl::extins::BuildPlan4R(c.isBz != 0, false, 0, 0);
        EXPECT_EQ(plan.firstSlotCol, c.firstSlotCol);
        EXPECT_EQ(plan.lastSlotCol, c.lastSlotCol);
        EXPECT_EQ(modLsStPl::GetColsLsStPlExtins4R(c.isBz), c.count);
    }
}

// A rich configuration: every value cell of the first person block and of the
// general total stands where the header has a caption of the same span, every
// caption of rows 2 to 4 has its total, and no member lies beyond the grid.
TEST_F(Extins4RTest, EveryValueLiesUnderItsCaption) {
    GCf_CuAcoReg = Value(int32_t(1));
    GCf_CuPrReal = Value(int32_t(1));
    GCf_CuOreSupli = 1;
    GCf_CuOreNoapte = 1;
    GCf_CuDeleg = Value(int32_t(2));
    GCf_CuZile75 = 1;
    GCf_CuDifConImp = Value(int32_t(15));
    GCf_TichMasaImpoz = 1;
    GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(10000);
    GCf_DimBrutL118 = 1;
    GCf_CuAvans = Value(int32_t(1));
    GCf_Sp(0, 0) = Value(int32_t(1));
    GCf_Sp(4, 0) = Value(int32_t(1));
    GCf_Sp(5, 0) = Value(QStringLiteral("OreSp0"));
    GCf_Sp(3, 0) = Value(QStringLiteral("LeiSp0"));
    state().type(0, 1, QStringLiteral("1-Ext. ISBzEf (4rd)"));
    levels({0, 3});
    state().tick(QStringLiteral("ck_SemnInFooter")).tick(QStringLiteral("ck_CuOreSpor")).tick(QStringLiteral("ck_CuZileDelegatii"))
        .tick(QStringLiteral("ck_CuRealizatNet"));
    const auto p = liststesting::PrintList(window);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();

    // "R<row> C<col> <range> ..." into (row, col) -> last column.
    std::map<std::pair<int, int>, int> cells;
    int lastRow = 0;
    for (const QString& line : rowsOf(p.cells, 1, 100000)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        const int r = parts[0].mid(1).toInt();
        const int c = parts[1].mid(1).toInt();
        int last = c;
        if (parts[2] != QLatin1String("-")) last = parts[2].section(QLatin1Char('C'), 2).toInt();
        cells[{r, c}] = last;
        lastRow = std::max(lastRow, r);
    }
    const int totalFirst = lastRow - 3;  // the general total closes the list
    for (int block : {5, totalFirst}) {
        SCOPED_TRACE(block);
        for (const auto& [at, last] : cells) {
            const int rel = at.first - block + 1;
            if (at.first < block || rel < 2 || rel > 4) continue;
            // The driver's person count of a total ("10" over 2-4, "pers." in 5).
            if (block == totalFirst && rel == 2 && (at.second == 2 || at.second == 5)) continue;
            const auto caption = cells.find({rel, at.second});
            ASSERT_NE(caption, cells.end()) << "value at " << at.first << "," << at.second << " without caption\n" << rowsOf(p.cells, 1, 12).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(caption->second, last) << "span at " << at.first << "," << at.second;
        }
    }
    const auto plan = modLsStPl::extins::BuildPlan4R(true, true, 1, 1);
    const int count = modLsStPl::GetColsLsStPlExtins4R(-1);
    EXPECT_GT(plan.slotCount, 20);
    for (const auto& m : plan.members) {
        EXPECT_LE(m.last, count);
        if (m.level && !m.expr.empty()) {
            EXPECT_TRUE(cells.count({totalFirst + m.row - 1, m.col})) << "no total under " << m.row << "," << m.col;
        }
    }
}

// A writer that fails leaves its cells and the statement goes on: the clerk is told
// before the preview which writer failed.
TEST_F(Extins4RTest, AFailingWriterIsNamedBeforeThePreview) {
    const liststesting::ClientFunction captions(
        QStringLiteral("Corvalt_NumeCampStatPlata"),
        [](const std::vector<Value>&) -> Value { throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("no")); });
    levels({0});
    const auto p = print();
    EXPECT_EQ(p.previews, 1);
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("CapLsStPlExtins4R"))) << p.boxes[0].toStdString();
    // The header stopped at its first look-up; the persons are there.
    EXPECT_TRUE(p.cells.contains(QStringLiteral("|Popescu Ion|")));
    EXPECT_FALSE(p.cells.contains(QStringLiteral("|SalEfLuc|")));
}

// The signature block without any role filled in: no block, no error.
TEST_F(Extins4RTest, NoRoleFilledWritesNoSignatureBlock) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET Semn1=NULL, Semn2='', Semn3=NULL, Semn4=NULL, Semn5=NULL"));
    levels({3});
    const auto p = print();
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(rowsOf(p.cells, 9, 100).isEmpty()) << rowsOf(p.cells, 5, 100).join(QLatin1Char('\n')).toStdString();
}

// Levels and page breaks on the laid-out pages.
TEST_F(Extins4RTest, LevelsAndPageBreaks) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        std::vector<int> breaks;
        bool footer;
        QString firstListRow;  // the dump's first line of row 5
        bool totals;
        size_t pageRows;  // entries of LsPageRows
    };
    const std::vector<Case> cases = {
        {"persons only", {0}, {}, false, "R5 C3 R5C3:R5C4 R - |1|", false, 1},
        {"general total only", {3}, {}, true, "R5 C1 R5C1:R5C17 L - |T O T A L    G E N E R A L : |", true, 2},
        {"both groups", {0, 1, 2}, {}, false, "R5 C1 R5C1:R5C24 L - |COMISIA DE PLATA : 1 - Comisia 1|", true, 1},
        {"commission only", {2}, {}, false, "R5 C1 R5C1:R5C17 L - |TOTAL COMISIA DE PLATA : 1 - Comisia 1|", true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i)
            state().level(i, std::find(c.levels.begin(), c.levels.end(), i) != c.levels.end());
        state().tick(QStringLiteral("ck_SemnInFooter"), c.footer);
        const auto p = print();
        const QStringList five = rowsOf(p.cells, 5, 5);
        ASSERT_FALSE(five.isEmpty());
        EXPECT_EQ(five.first(), c.firstListRow);
        EXPECT_EQ(p.cells.contains(QStringLiteral("TOTAL")) || p.cells.contains(QStringLiteral("T O T A L")), c.totals);
        ASSERT_TRUE(p.pageRows.has_value());
        EXPECT_EQ(p.pageRows->size(), c.pageRows);
        EXPECT_EQ(p.pageRows->front(), 5);
    }
}

// A page break with signatures after each work place: every work-place total closes
// its page, whose first row LsPageRows records (the list's first row before them),
// and the numbering starts again at 1 on the next page.
TEST_F(Extins4RTest, BreakAfterEachWorkPlaceRecordsThePagesAndRestartsTheNumbers) {
    levels({0, 1});
    state().tick(QStringLiteral("x_SaltSemn(0)")).tick(
        QStringLiteral("ck_SemnInFooter"));
    const auto p = print();
    const int totals = int(p.cells.count(QStringLiteral("|TOTAL LOC DE MUNCA : ")));
    ASSERT_GT(totals, 1);
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(int(p.pageRows->size()), totals + 1);
    EXPECT_EQ(p.pageRows->front(), 5);
    // Each page after a break begins right after a total: its work-place caption,
    // then the first person numbered 1.
    for (size_t i = 1; i + 1 < p.pageRows->size(); ++i) {
        const int start = (*p.pageRows)[i + 1];
        EXPECT_NE(std::find(p.rowStarts.begin(), p.rowStarts.end(), start), p.rowStarts.end()) << start;
        const QStringList first = rowsOf(p.cells, start, start + 1);
        ASSERT_GE(first.size(), 2);
        EXPECT_TRUE(first[0].contains(QStringLiteral("|LOC DE MUNCA : "))) << first[0].toStdString();
        EXPECT_TRUE(first[1].endsWith(QStringLiteral("C3 R") + QString::number(start + 1) + QStringLiteral("C3:R") +
                                      QString::number(start + 1) + QStringLiteral("C4 R - |1|")))
            << first[1].toStdString();
    }
}

// The first grid row of a person's block: the row whose name cell holds `name`.
int blockOf(const QString& dump, const QString& name) {
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(" C6 ")) && line.endsWith(QLatin1Char('|') + name + QLatin1Char('|')))
            return line.mid(1, line.indexOf(QLatin1Char(' ')) - 1).toInt();
    return 0;
}

// A cell of the block starting at `first`: "R<first + rel - 1> " + the rest, the
// covered range written with the same row.
QString at(int first, int rel, const QString& rest) {
    const QString r = QString::number(first + rel - 1);
    return QLatin1Char('R') + r + QLatin1Char(' ') + QString(rest).replace(QStringLiteral("R#"), QLatin1Char('R') + r);
}

// Popescu's cells (employee 1: LeiAcord 0 in the fixture, all five components)
// under the switches that move or limit them; the month context and his amounts
// set per case. Regional decimal comma: a picture writes "112,50", the 105 limit
// always "105.00".
TEST_F(Extins4RTest, PersonCellsByConfiguration) {
    struct Case {
        const char* name;
        int year, month;
        const char* subType;
        std::function<void()> configure;
        QStringList expected;  // (block row, rest of the dump line)
    };
    const auto procReal = [] { exec(QStringLiteral("UPDATE pExtensii SET ProcReal=112.5, LeiReal=700 WHERE Marca=1")); };
    const std::vector<Case> cases = {
        // Piece rate and realisation (table D1, first case only): the percentage in
        // (4, 9), limited to 105 from February 2016 (24193 < 2016 * 12 + 2).
        {"limited from 2016-02", 2016, 2, "1-Extinse (4rd)",
         [&] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
             procReal();
         },
         {"4|C9 - R - |105.00|", "4|C10 R#C10:R#C11 R - |700|"}},
        {"not limited in 2016-01", 2016, 1, "1-Extinse (4rd)",
         [&] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
             procReal();
         },
         {"4|C9 - R - |112,50|"}},
        // Realisation alone: "Real%" in (3, 9-10), never limited; LeiReal below it.
        {"realisation alone", 2016, 2, "1-Extinse (4rd)",
         [&] {
             GCf_CuPrReal = Value(int32_t(1));
             procReal();
         },
         {"3|C9 R#C9:R#C10 R - |112,50|", "4|C9 R#C9:R#C10 R - |700|"}},
        // Piece rate without realisation and LeiAcord 0: the percentage is 0.
        {"piece rate, no acord", 2024, 5, "1-Extinse (4rd)", [] { GCf_CuAcoReg = Value(int32_t(1)); },
         {"4|C9 - R - |0,00|"}},
        // Overtime: 2.5 + 0 + 0 made whole halves to even, 2; the first slot (3, 12).
        {"overtime half to even", 2024, 5, "1-Extinse (4rd)",
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=2.5, OreSup1=0, OreSup2=0, LeiSupli=55 WHERE Marca=1"));
         },
         {"3|C12 R#C12:R#C13 R - |2|", "4|C12 R#C12:R#C13 R - |55|"}},
        {"overtime 3.5 gives 4", 2024, 5, "1-Extinse (4rd)",
         [] {
             GCf_CuOreSupli = 1;
             exec(QStringLiteral("UPDATE pExtensii SET OreSup0=1.5, OreSup1=2, OreSup2=0 WHERE Marca=1"));
         },
         {"3|C12 R#C12:R#C13 R - |4|"}},
        // Delegations in hours (GCf_CuDeleg 2, the box ticked): ODeleg, then LeiDeleg.
        {"delegation hours", 2024, 5, "1-Extinse (4rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(2));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
             exec(QStringLiteral("UPDATE pExtensii SET ZDeleg=2, ODeleg=16, LeiDeleg=300 WHERE Marca=1"));
         },
         {"3|C12 R#C12:R#C13 R - |16|", "4|C12 R#C12:R#C13 R - |300|"}},
        // Deductions with dependants counted (GCf_ModImp 1): NrPrsIntr in "#0".
        {"dependants", 2024, 5, "1-Extinse (4rd)",
         [] {
             GCf_ModImp = Value(int32_t(1));
             exec(QStringLiteral("UPDATE pCorvalt SET CuDeduceri=1, NrPrsIntr=2 WHERE Marca=1"));
         },
         {"3|C5 - C - |2|"}},
        // Three components, base values: slots 0, 2, 3 in rows 2 to 4 of 9-10.
        {"three components", 2024, 5, "1-Ext. cu ISBz (4rd)", [] { liststesting::UseComponents({0, 2, 3}); },
         {"2|C9 R#C9:R#C10 R - |3000|", "3|C9 R#C9:R#C10 R - |500|", "4|C9 R#C9:R#C10 R - |400|"}},
        // Four, effective: slots 0 and 2, then the others 400 + 250 (employee 1
        // works the full month, effective equals base).
        {"four components effective", 2024, 5, "1-Ext. ISBzEf (4rd)",
         [] { liststesting::UseComponents({0, 2, 3, 7}); },
         {"2|C9 R#C9:R#C10 R - |3000|", "3|C9 R#C9:R#C10 R - |500|", "4|C9 R#C9:R#C10 R - |650|"}},
        // Five: the others 400 + 250 + 150.
        {"five components", 2024, 5, "1-Ext. cu ISBz (4rd)", [] { liststesting::UseComponents({0, 2, 3, 7, 9}); },
         {"2|C9 R#C9:R#C10 R - |3000|", "3|C9 R#C9:R#C10 R - |500|", "4|C9 R#C9:R#C10 R - |800|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBConn = liststesting::CreateListDatabase();
        liststesting::UseListConfiguration();
        MinimalConfiguration();
        state().tick(QStringLiteral("ck_CuZileDelegatii"), false);
        if (c.year != liststesting::kYear || c.month != liststesting::kMonth) {
            liststesting::CopyWorkingMonth(*DBConn, c.year, c.month);
            GCf_A_s = int16_t(c.year);
            GCf_L_s = int16_t(c.month);
        }
        levels({0});
        state().type(0, 1, QLatin1String(c.subType));
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        const int first = blockOf(p.cells, QStringLiteral("Popescu Ion"));
        ASSERT_GT(first, 4);
        const QStringList lines = p.cells.split(QLatin1Char('\n'));
        for (const QString& e : c.expected) {
            const QString line = at(first, e.section(QLatin1Char('|'), 0, 0).toInt(), e.section(QLatin1Char('|'), 1));
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                              << rowsOf(p.cells, first, first + 3).join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The header's cells that a configuration moves, adds or takes away, from the
// column plan's tables; the rest of the minimal configuration stands as in
// HeaderOfTheMinimalConfiguration. Minimal slots from (3, 12): Diferente (3, 12),
// Brut (4, 12), CastigBrut (2, 14), CAS (3, 14), AsS (4, 14), VenitNet (2, 16),
// DedPerson (3, 16), ... An added slot pushes every later one one place on.
// Alignment code 4 (slots 1 to 3, the output and leave groups) is the vertical
// centre, which leaves the grid's left.
TEST_F(Extins4RTest, HeaderByConfiguration) {
    struct Case {
        const char* name;
        int year, month;
        const char* subType;
        std::function<void()> configure;
        QStringList present;
        QStringList absent;  // line beginnings that must not be there
    };
    const auto sp0 = [](bool byHour) {
        GCf_Sp(0, 0) = Value(int32_t(1));
        GCf_Sp(4, 0) = Value(int32_t(byHour ? 1 : 0));
        GCf_Sp(5, 0) = Value(QStringLiteral(" OreSp "));
        GCf_Sp(3, 0) = Value(QStringLiteral(" Spor "));
    };
    const std::vector<Case> cases = {
        {"client ledger", 2024, 5, "1-Extinse (4rd)", [] {}, {"R1 C25 R1C25:R1C26 L - |Ledger SAP|"}, {}},
        // List C, E = 11, L = 14, S = 17, the first slot at (3, 17).
        {"components and piece rate", 2024, 5, "1-Ext. cu ISBz (4rd)",
         [] {
             liststesting::UseComponents({0, 2, 3});
             for (int i : {0, 2, 3}) GCf_SBz(2, i) = Value(QStringLiteral(" A%1 ").arg(i));
             GCf_CuAcoReg = Value(int32_t(1));
         },
         {"R2 C9 R2C9:R2C10 C - |A0|", "R3 C9 R3C9:R3C10 C - |A2|", "R4 C9 R4C9:R4C10 C - |A3|", "R2 C11 - L - |Ore|",
          "R2 C12 R2C12:R2C13 L - |Acord|", "R3 C11 - L - |Ore|", "R3 C12 R3C12:R3C13 L - |Regie|",
          "R4 C11 - L - |Real%|", "R4 C12 R4C12:R4C13 L - |Realizat|", "R2 C14 - L - |Zile|",
          "R2 C15 R2C15:R2C16 L - |LeiCO|", "R2 C17 - L - |ZBLNp|", "R2 C18 - L - |ZInCo|",
          "R3 C17 R3C17:R3C18 L - |Diferente|"},
         {}},
        // Four active, effective: the third row totals the others.
        {"four components effective", 2024, 5, "1-Ext. ISBzEf (4rd)",
         [] {
             liststesting::UseComponents({0, 2, 3, 7});
             for (int i : {0, 2, 3, 7}) GCf_SBz(2, i) = Value(QStringLiteral("A%1").arg(i));
         },
         {"R2 C9 R2C9:R2C10 C - |A0 Ef.|", "R3 C9 R3C9:R3C10 C - |A2 Ef.|", "R4 C9 R4C9:R4C10 C - |AlteIndSB Ef.|",
          "R2 C11 - L - |Zile|"},
         {}},
        {"no component active", 2024, 5, "1-Ext. cu ISBz (4rd)", [] { liststesting::UseComponents({}); },
         {"R2 C11 - L - |Zile|", "R2 C14 - L - |ZBLNp|"}, {"R2 C9 ", "R3 C9 ", "R4 C9 "}},
        // Both output switches: only the first case of table D1.
        {"piece rate and realisation", 2024, 5, "1-Extinse (4rd)",
         [] {
             GCf_CuAcoReg = Value(int32_t(1));
             GCf_CuPrReal = Value(int32_t(1));
         },
         {"R2 C9 - L - |Ore|", "R4 C9 - L - |Real%|", "R4 C10 R4C10:R4C11 L - |Realizat|"}, {"R3 C9 R3C9:R3C10"}},
        {"realisation only", 2024, 5, "1-Extinse (4rd)", [] { GCf_CuPrReal = Value(int32_t(1)); },
         {"R3 C9 R3C9:R3C10 R - |Real%|", "R4 C9 R4C9:R4C10 R - |Realizat|", "R2 C11 - L - |Zile|"}, {"R2 C9 "}},
        {"three day switches", 2024, 5, "1-Extinse (4rd)",
         [this] {
             state().tick(QStringLiteral("ck_ZileSuspMan")).tick(QStringLiteral("ck_ZileConcFS")).tick(
                 QStringLiteral("ck_OreNemotivate"));
             exec(QStringLiteral("UPDATE pCorvalt SET ZSuspMan=2, ZCFS_FV=1, OreNemot=3 WHERE Marca=1"));
         },
         {"R3 C12 R3C12:R3C13 L - |Zile Susp|", "R4 C12 R4C12:R4C13 L - |Zile ConcFS|",
          "R2 C14 R2C14:R2C15 L - |Ore nemot|", "R3 C14 R3C14:R3C15 L - |Diferente|"},
         {}},
        {"day switches unticked", 2024, 5, "1-Extinse (4rd)",
         [] { exec(QStringLiteral("UPDATE pCorvalt SET ZSuspMan=2, ZCFS_FV=1, OreNemot=3 WHERE Marca=1")); },
         {"R3 C12 R3C12:R3C13 L - |Diferente|"}, {}},
        {"bonus by the hour, hours shown", 2024, 5, "1-Extinse (4rd)",
         [&, this] {
             sp0(true);
             state().tick(QStringLiteral("ck_CuOreSpor"));
         },
         {"R3 C12 R3C12:R3C13 L - |OreSp|", "R4 C12 R4C12:R4C13 L - |Spor|", "R2 C14 R2C14:R2C15 L - |Diferente|"},
         {}},
        {"bonus by the hour, hours not shown", 2024, 5, "1-Extinse (4rd)", [&] { sp0(true); },
         {"R3 C12 R3C12:R3C13 L - |Spor|", "R4 C12 R4C12:R4C13 L - |Diferente|"}, {}},
        {"delegation days", 2024, 5, "1-Extinse (4rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(1));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         },
         {"R3 C12 R3C12:R3C13 L - |ZileDeleg|", "R4 C12 R4C12:R4C13 L - |LeiDeleg|"}, {}},
        {"delegation hours", 2024, 5, "1-Extinse (4rd)",
         [this] {
             GCf_CuDeleg = Value(int32_t(2));
             state().tick(QStringLiteral("ck_CuZileDelegatii"));
         },
         {"R3 C12 R3C12:R3C13 L - |Ore Deleg|", "R4 C12 R4C12:R4C13 L - |LeiDeleg|"}, {}},
        {"delegations, box clear", 2024, 5, "1-Extinse (4rd)", [] { GCf_CuDeleg = Value(int32_t(2)); },
         {"R3 C12 R3C12:R3C13 L - |LeiDeleg|"}, {}},
        // Unemployment: 2017-12 is 24216, before 24217.
        {"unemployment in 2017-12", 2017, 12, "1-Extinse (4rd)", [] {}, {"R3 C14 R3C14:R3C15 L - |Somaj 0,00%|"}, {}},
        {"no unemployment in 2018-01", 2018, 1, "1-Extinse (4rd)", [] {}, {"R3 C14 R3C14:R3C15 L - |CAS 25,00%|"}, {}},
        {"unemployment without the ordinance", 2024, 5, "1-Extinse (4rd)", [] { GCf_OUG79 = 0; },
         {"R3 C14 R3C14:R3C15 L - |Somaj 0,00%|"}, {}},
        {"unemployment with a rate", 2024, 5, "1-Extinse (4rd)", [] { GCf_Ca_Som = Value(0.5); },
         {"R3 C14 R3C14:R3C15 L - |Somaj 0,50%|"}, {}},
        // Tickets after VenitNet (2, 16).
        {"tickets without food allowance", 2024, 5, "1-Extinse (4rd)", [] { GCf_TichMasaImpoz = 1; },
         {"R3 C16 R3C16:R3C17 L - |Val Tichete|", "R4 C16 R4C16:R4C17 L - |DedPerson|"}, {}},
        {"tickets with food allowance", 2024, 5, "1-Extinse (4rd)",
         [] {
             GCf_TichMasaImpoz = 1;
             GCf_IndemnLunaraHrana = corvalt::Currency::fromRaw(3000000);
             GCf_denlistetichetcadou = Value(QStringLiteral("Tichete"));
         },
         {"R3 C16 R3C16:R3C17 L - |Indem.Hrana|", "R4 C16 R4C16:R4C17 L - |Tichete|"}, {}},
        {"class only", 2024, 5, "1-Extinse (4rd)",
         [] { exec(QStringLiteral("UPDATE pExtensii SET Gradatia=NULL")); }, {"R4 C5 - R - |Clasa|"}, {}},
        {"grade only", 2024, 5, "1-Extinse (4rd)", [] { exec(QStringLiteral("UPDATE pExtensii SET Clasa='  '")); },
         {"R4 C5 - R - |Gradatia|"}, {}},
        {"neither class nor grade", 2024, 5, "1-Extinse (4rd)",
         [] { exec(QStringLiteral("UPDATE pExtensii SET Clasa=NULL, Gradatia=''")); }, {}, {"R4 C5 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBConn = liststesting::CreateListDatabase();
        liststesting::UseListConfiguration();
        MinimalConfiguration();
        if (c.year != liststesting::kYear || c.month != liststesting::kMonth) {
            liststesting::CopyWorkingMonth(*DBConn, c.year, c.month);
            GCf_A_s = int16_t(c.year);
            GCf_L_s = int16_t(c.month);
        }
        std::unique_ptr<liststesting::ClientObjects> client;
        if (QLatin1String(c.name) == QLatin1String("client ledger"))
            client = std::make_unique<liststesting::ClientObjects>(*DBConn);
        levels({0});
        state().type(0, 1, QLatin1String(c.subType));
        for (const char* box : {"ck_ZileSuspMan", "ck_ZileConcFS", "ck_OreNemotivate", "ck_CuOreSpor", "ck_CuZileDelegatii"})
            state().tick(QLatin1String(box), false);
        c.configure();
        const auto p = liststesting::PrintList(window);
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        const QStringList header = rowsOf(p.cells, 1, 4);
        for (const QString& line : c.present)
            EXPECT_TRUE(header.contains(line)) << line.toStdString() << "\n" << header.join('\n').toStdString();
        for (const QString& start : c.absent)
            for (const QString& line : header) EXPECT_FALSE(line.startsWith(start)) << line.toStdString();
    }
}

// The incentives' column ("Stimulente") stands in the header with the unit's switch
// "Unitatea acorda stimulente" ticked, and with it unticked where a row of the month
// holds incentives (the gross counts them whatever the switch says); with neither the
// column is left out.
TEST_F(Extins4RTest, TheIncentivesColumnShowsWhereARowHoldsThem) {
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"switch off, no incentives", 0, 0, false},
        {"switch off, incentives of 300", 0, 300, true},
        {"switch on, no incentives", 1, 0, true},
    };
    for (const auto& [name, on, amount, shown] : cases) {
        SCOPED_TRACE(name);
        MinimalConfiguration();
        GCf_CuStimul = Value(int32_t(on));
        exec(QStringLiteral("UPDATE pExtensii SET Stimulente=0"));
        exec(QStringLiteral("UPDATE pExtensii SET Stimulente=%1 WHERE Marca=1").arg(amount));
        levels({0});
        const auto p = print();
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        const QString header = rowsOf(p.cells, 1, 4).join(QLatin1Char('\n'));
        EXPECT_EQ(header.contains(QStringLiteral("|Stimulente|")), shown) << header.toStdString();
    }
}

// The general total of the month, every listed person (all but 11, inactive, and
// 9001, vacant): 10 persons; CastigBrut 6000 + 4500 + 15000 + 3700 + 4000 + 3000 +
// 20000 + 10500 + 3700 + 8100 = 78500 at (2, 14-15); RestPlata 3510 + 1632 + 8775 +
// 0 + 2340 + 1755 + 11700 + 0 + 2164 + 0 = 31876 at (3, 20-21).
TEST_F(Extins4RTest, GeneralTotalOfTheMonth) {
    levels({3});
    const auto p = print();
    const QStringList total = rowsOf(p.cells, 5, 8);
    for (const char* line : {"R5 C1 R5C1:R5C17 L - |T O T A L    G E N E R A L : |", "R6 C2 R6C2:R6C4 R - |10|",
                             "R6 C5 - L - |pers.|", "R6 C14 R6C14:R6C15 R - |78500|", "R7 C20 R7C20:R7C21 R - |31876|"})
        EXPECT_TRUE(total.contains(QLatin1String(line))) << line << "\n" << total.join('\n').toStdString();
}

// The statement by employee number with the persons, the commission totals and the
// general total, a page break and signatures after each commission, the signatures
// in the footer: commission 1 (employees 1, 2, 6, 7, 8, 10, 12) on page 1,
// commission 2 (3, 5, 9) on page 2, the general total on page 3. Written to PDF
// (kept as a test artefact) and read back with pdftotext; the first page against the
// text below, each line without its blanks (pdftotext spaces the columns as the
// page has them), the date masked. Derivation of page 1, from the list month
// (golden/DERIVATION.md, lists/testing/ListFixture.cpp): Salar = SalBaza; network
// 0 "TESA", contract type 0 "[CIM]Contract ind. munca" cut to "[CIM]", employment
// type 0 "DE BAZA" (employee 2: 1, "SECUNDAR"), in capitals; Ore_normat and the
// amounts the fixture does not write 0, Norma 1 in "#0.00" with the decimal comma;
// the unit's first header line "SC Test SRL"; block rows as in the minimal header
// (the caption "Nivel" covers rows 1 and 2, centred between them). Commission 1's total: Salar 4300 +
// 2301 + 3200 + 2400 + 16000 + 3000 + 6500 = 37701; CastigBrut 6000 + 4500 + 4000 +
// 3000 + 20000 + 3700 + 8100 = 49300; OreEfLuc 168 + 84 + 168 + 160 + 168 + 168 + 168
// = 1084; CiCAS 1500 + 1125 + 1000 + 750 + 5000 + 925 + 2025 = 12325; Impozit 390 +
// 293 + 260 + 195 + 1300 + 241 + 527 = 3206; RestPlata 3510 + 1632 + 2340 + 1755 +
// 11700 + 2164 + 0 = 23101; CiAsS 600 + 450 + 400 + 300 + 2000 + 370 + 810 = 4930.
// The footer: the first two roles and their names.
TEST_F(Extins4RTest, ThreePagesWithSignaturesToPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    for (auto& side : GCf_Semn)
        for (Value& v : side) v = Value(QString());
    GCf_Semn[0][0] = Value(QStringLiteral("Director"));
    GCf_Semn[1][0] = Value(QStringLiteral("Ion Pop"));
    GCf_Semn[0][1] = Value(QStringLiteral("Contabil sef"));
    GCf_Semn[1][1] = Value(QStringLiteral("Ana Vlad"));
    state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
    levels({0, 2, 3});
    state().order(2);
    state().tick(QStringLiteral("x_SaltSemn(1)")).tick(QStringLiteral("ck_SemnInFooter"));
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const QString pdf = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/extins4r-three-pages.pdf");
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const auto p = liststesting::PrintGrid(grid, false, [this] { modLsStPl::SelLsStPl(window); }, 0,
                                           [&pdf](const corvalt::print::TabulorGrid& g) {
                                               const_cast<corvalt::print::TabulorGrid&>(g).WritePdf(pdf);
                                           });
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 4);  // three pages, each closed by a form feed
    EXPECT_TRUE(pages[3].trimmed().isEmpty());
    QStringList first;
    for (QString line : pages[0].split(QLatin1Char('\n'))) {
        line.remove(QRegularExpression(QStringLiteral("\\s")));
        line.replace(QRegularExpression(QStringLiteral("Data:\\d\\d/\\d\\d/\\d{4}\\d\\d:\\d\\d$")),
                     QStringLiteral("Data:<data>"));
        if (!line.isEmpty()) first << line;
    }
    const QStringList expected = {
        "SCTestSRLData:<data>",
        "Pagina:1/3",
        "Statedeplataextinse",
        "luna:05.2024",
        "MarcaNumesiprenumeCodnr.personalFunctiaReteaOre/ziSalarSalarBazaNorma",
        "Nivel",
        "TipAngaj.TCZileLeiCOZBLNpZInCoCastigBrutVenitNetVenitBzClcAlteRetin",
        "Nr.crtCDTOreEfL.ZileLeiBoAnDiferenteCAS25,00%DedPersonImpozitCRRestPlata",
        "Clasa/GrSalEfLucZileLeiBoAsBrutAsS10,00%DedSindicAltePlati",
        "COMISIADEPLATA:1-Comisia1",
        "11PopescuIon1800101400011INGINERTESA8/0430043001,00",
        "DEBAZA[CIM]00006000000",
        "X168000150003903510",
        "II/3000060000",
        "22IonescuMaria2850202400022ECONOMISTTESA8/0230123011,00",
        "SECUNDAR[CIM]00004500000",
        "X84000112502931632",
        "/000045000",
        "36StanGheorghe1700606400066INGINERTESA8/0320032001,00",
        "DEBAZA[CIM]00004000000",
        "X168000100002602340",
        "/000040000",
        "47DobreElena2880707400077ECONOMISTTESA0/0240024001,00",
        "DEBAZA[CIM]00003000000",
        "X16000075001951755",
        "/000030000",
        "58RaduMihai1650808400088INGINERTESA8/016000160001,00",
        "DEBAZA[CIM]000020000000",
        "X16800050000130011700",
        "/0000200000",
        "610EnacheVlad1951010400010INGINERTESA8/0300030001,00",
        "DEBAZA[CIM]00003700000",
        "X16800092502412164",
        "/000037000",
        "712GeorgescuDan1831212400012ECONOMISTTESA8/0650065001,00",
        "DEBAZA[CIM]00008100000",
        "X168000202505270",
        "/000081000",
        "TOTALCOMISIADEPLATA:1-Comisia13770137701",
        "7pers.000049300000",
        "1084000123250320623101",
        "0000493000",
        "DirectorContabilsef",
        "IonPopAnaVlad",
    };
    EXPECT_EQ(first.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
}

// The signature block after the general total (rows 5 to 8): an empty row, the
// roles, the names. c = 24 columns, k the roles filled in, w = c / k; cell i over
// (i - 1) * w + 1 .. i * w, the fifth from 4 * w + 1 to c, centred (code 1). A
// cell that starts beyond column 24 is the grid's to drop; a Null name is empty.
TEST_F(Extins4RTest, SignatureBlockByRolesFilledIn) {
    struct Case {
        const char* name;
        const char* update;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        // k = 3, w = 8: 1-8, 9-16, 17-24; the fourth and fifth start at 25 and 33.
        {"three roles",
         "Semn1='Director', NumeSemn1='Ion Pop', Semn2='Contabil', NumeSemn2=NULL, Semn3='Sef', NumeSemn3='Ana', "
         "Semn4=NULL, NumeSemn4=NULL, Semn5='', NumeSemn5=NULL",
         {"R10 C1 R10C1:R10C8 C - |Director|", "R10 C9 R10C9:R10C16 C - |Contabil|", "R10 C17 R10C17:R10C24 C - |Sef|",
          "R11 C1 R11C1:R11C8 C - |Ion Pop|", "R11 C17 R11C17:R11C24 C - |Ana|"}},
        // k = 4, w = 6: 1-6, 7-12, 13-18, 19-24; the fifth would start at 25.
        {"four roles",
         "Semn1='A', NumeSemn1='a', Semn2='B', NumeSemn2='b', Semn3='C', NumeSemn3='c', Semn4='D', NumeSemn4='d', "
         "Semn5=NULL, NumeSemn5=NULL",
         {"R10 C1 R10C1:R10C6 C - |A|", "R10 C7 R10C7:R10C12 C - |B|", "R10 C13 R10C13:R10C18 C - |C|",
          "R10 C19 R10C19:R10C24 C - |D|", "R11 C1 R11C1:R11C6 C - |a|", "R11 C7 R11C7:R11C12 C - |b|",
          "R11 C13 R11C13:R11C18 C - |c|", "R11 C19 R11C19:R11C24 C - |d|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE CFGCorvalt SET ") + QLatin1String(c.update));
        levels({3});
        const auto p = print();
        EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rowsOf(p.cells, 9, 100).join(QLatin1Char('\n')), c.lines.join(QLatin1Char('\n')));
    }
}

// The driver does not sort: ordered by work-place name and person name with work
// places 1 and 2 both named "Atelier", the codes alternate and a work place that
// returns gets a block of its own each time. Order: Dobre (1), Enache (1),
// Georgescu (2), Ionescu (2), Popescu (1), Stan (2), Toma (2), Vasilescu (1), then
// "Depozit": Marin (3), Radu (3). Stan to Toma and Marin to Radu change only the
// commission (case B: nothing without the commission level).
TEST_F(Extins4RTest, AWorkPlaceThatReturnsGetsAnotherBlock) {
    exec(QStringLiteral("UPDATE pLocMunca SET Den_LocM='Atelier' WHERE Cod_LocM=2"));
    state().type(0, 1, QStringLiteral("1-Extinse (4rd)"));
    levels({0, 1});
    state().order(4);
    const auto p = liststesting::PrintList(window);
    QStringList totals;
    for (const QString& line : p.cells.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("|TOTAL LOC DE MUNCA : ")))
            totals << line.section(QStringLiteral("|TOTAL LOC DE MUNCA : "), 1).chopped(1);
    EXPECT_EQ(totals, (QStringList{"1 - Atelier", "2 - Atelier", "1 - Atelier", "2 - Atelier", "1 - Atelier",
                                   "3 - Depozit"}));
}

// The captions that the client's database names through its own functions, probed
// at each statement: the field's name passed, the answer shown; a Null answer
// gives the empty caption; without the functions the defaults stand
// (HeaderOfTheMinimalConfiguration). Slots with GCf_CuCompConc and GCf_CuStudPl:
// the leave compensation at (3, 12), the studies at (4, 12).
TEST_F(Extins4RTest, CaptionsNamedByTheClientsFunctions) {
    GCf_CuCompConc = 1;
    GCf_CuStudPl = 1;
    {
        const liststesting::ClientFunction statPlata(QStringLiteral("Corvalt_NumeCampStatPlata"),
                                                     [](const std::vector<Value>& a) {
                                                         return Value(QLatin1Char('[') + a.at(0).toText() +
                                                                      QLatin1Char(']'));
                                                     });
        const liststesting::ClientFunction compensare(QStringLiteral("Corvalt_NumeCampCompensareCO"),
                                                      [](const std::vector<Value>&) { return Value("Compensatie"); });
        levels({0});
        const QStringList header = rowsOf(print().cells, 1, 4);
        for (const char* line : {"R3 C6 R3C6:R3C7 R - |[OreEfL]|", "R4 C6 R4C6:R4C7 R - |[SalEfLuc]|",
                                 "R3 C12 R3C12:R3C13 L - |Compensatie|", "R4 C12 R4C12:R4C13 L - |[StudiiPl]|"})
            EXPECT_TRUE(header.contains(QLatin1String(line))) << line << "\n" << header.join('\n').toStdString();
    }
    {
        const liststesting::ClientFunction statPlata(QStringLiteral("Corvalt_NumeCampStatPlata"),
                                                     [](const std::vector<Value>&) { return Value::null(); });
        const QStringList header = rowsOf(print().cells, 1, 4);
        for (const QString& line : header) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("R3 C6 "))) << line.toStdString();
            EXPECT_FALSE(line.startsWith(QStringLiteral("R4 C12 "))) << line.toStdString();
        }
        EXPECT_TRUE(header.contains(QStringLiteral("R3 C12 R3C12:R3C13 L - |CompensCO|")));
    }
}

// Runs that end without a preview: an empty record set and the five-row statement,
// not available yet, end quietly (their texts go to the status line) with nothing
// drawn; a failure of the driver's own (the signature block's configuration row
// unreadable) is logged and shown with the driver's name, the grid keeping what was
// drawn.
TEST_F(Extins4RTest, RunsThatEndWithoutAPreview) {
    struct Case {
        const char* name;
        const char* subType;
        const char* sql;
        QString box;  // the start of the one message box, or none
    };
    const std::vector<Case> cases = {
        {"no person", "1-Extinse (4rd)", "UPDATE pCorvalt SET InAct=1", QString()},
        {"driver fails", "1-Extinse (4rd)", "ALTER TABLE CFGCorvalt RENAME COLUMN NumeSemn5 TO NumeSemn5_x",
         QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsStPlExtins4R")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBConn = liststesting::CreateListDatabase();
        liststesting::UseListConfiguration();
        MinimalConfiguration();
        if (*c.sql) exec(QLatin1String(c.sql));
        state().type(0, 1, QLatin1String(c.subType));
        levels({3});
        state().tick(QStringLiteral("ck_SemnInFooter"), false);
        const auto p = liststesting::PrintList(window);
        EXPECT_EQ(p.previews, 0);
        const QString drawn = liststesting::CellDump(*lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1));
        if (c.box.isEmpty()) {
            EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(rowsOf(drawn, 1, 100000).isEmpty()) << drawn.toStdString();
        } else {
            ASSERT_EQ(p.boxes.size(), 1);
            EXPECT_TRUE(p.boxes[0].startsWith(c.box)) << p.boxes[0].toStdString();
            EXPECT_TRUE(drawn.contains(QStringLiteral("|T O T A L    G E N E R A L : |")));
        }
    }
}

}  // namespace
}  // namespace corvalt::lists::extins4rtest
