// The staff establishment lists of both editions on the staff month: the delegated
// employee, work place 40000 under two commissions, the orientation of the pages,
// the placement of the name and number, and every amount under its caption over
// configurations of components and increments.
#include <QDir>
#include <QRegularExpression>

#include <map>

#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/core/StaffStatement.h"
#include "plugins/lists/staff/tests/staff_support.h"

namespace corvalt::plugins::stafftest {
namespace {

using corvalt::plugins::listcore::StaffStatement;
using hospitaltest::Slot;

// The cells of a dump by (row, column).
std::map<std::pair<int, int>, QString> Cells(const QString& dump) {
    static const QRegularExpression line(QStringLiteral("^R(\\d+) C(\\d+) \\S+ \\S+ \\S+ \\|(.*)\\|$"));
    std::map<std::pair<int, int>, QString> out;
    for (const QString& l : dump.split(QLatin1Char('\n'))) {
        const auto m = line.match(l);
        if (m.hasMatch()) out[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
    }
    return out;
}

int RowOf(const QString& dump, const QString& text) {
    for (const auto& [at, t] : Cells(dump))
        if (t == text) return at.first;
    return -1;
}

using StaffListTest = StaffTest;

TEST_F(StaffListTest, TheDelegatedEmployeeIsLeftOutOfEveryListAndTotalOfTheSecondEditionOnly) {
    struct Case {
        EditionKind kind;
        bool listed;
        const char* grandTotal;  // Salar of the general total
    };
    // Salar: 5000 + 3000 + 4200 + 3800 + 1500 = 17500, with employee 106 19500.
    const Case cases[] = {{EditionKind::First, true, "19500,00"}, {EditionKind::Second, false, "17500,00"}};
    for (const Case& c : cases)
        for (int k : {2, 3, 4}) {
            SCOPED_TRACE(QStringLiteral("edition %1, %2 rows").arg(int(c.kind)).arg(k).toStdString());
            ASSERT_TRUE(make(c.kind));
            const Shown s = print(k);
            ASSERT_EQ(s.previews, 1);
            EXPECT_EQ(s.cells.contains(QStringLiteral("|Fratila Sorin|")), c.listed);
            const auto cells = Cells(s.cells);
            const int total = RowOf(s.cells, QStringLiteral("T O T A L    G E N E R A L : "));
            ASSERT_GT(total, 0);
            const int salarCol = k == 2 ? 12 : 10;
            EXPECT_EQ(cells.at({total, salarCol}), QLatin1String(c.grandTotal));
            // Work place 40000 is grouped under each of its two commissions, labelled with its code and name.
            static const QRegularExpression wp(QStringLiteral("\\|TOTAL LOC DE MUNCA : 40000 - Sectia mare\\|"));
            EXPECT_EQ(s.cells.count(wp), 2);
        }
}

TEST_F(StaffListTest, TheSecondEditionBreaksPagesByTheChosenOrientationTheFirstPrintsPortrait) {
    hospitaltest::CopyEmployees(*conn, 6);
    ASSERT_TRUE(make(EditionKind::Second));
    part->DBcb_DimFont->setID(Value(int32_t(4)));
    part->DBcb_Spat->setID(Value(int32_t(3)));
    part->opt_Pag[0]->setChecked(true);
    const Shown portrait = print(4);
    part->opt_Pag[1]->setChecked(true);
    ASSERT_EQ(part->GetPozPag(), -1);
    const Shown landscapeList = print(4);
    ASSERT_EQ(landscape.size(), 2u);
    EXPECT_FALSE(landscape[0]);
    EXPECT_TRUE(landscape[1]);
    // A landscape page holds fewer rows: more pages, and the first break earlier.
    ASSERT_GE(portrait.rowStarts.size(), 2u);
    ASSERT_GE(landscapeList.rowStarts.size(), 2u);
    EXPECT_GT(landscapeList.rowStarts.size(), portrait.rowStarts.size());
    EXPECT_LT(landscapeList.rowStarts[1], portrait.rowStarts[1]);
    // Every page starts at a block's first row: the numbered rows fall on a page start
    // or later, never splitting a block (a block's first row holds its number in column 3).
    for (const Shown* s : {&portrait, &landscapeList}) {
        const auto cells = Cells(s->cells);
        for (size_t p = 1; p < s->rowStarts.size(); ++p) {
            const int start = s->rowStarts[p];
            const bool blockStart = cells.count({start, 3}) || cells.count({start, 1}) || cells.count({start, 2});
            EXPECT_TRUE(blockStart) << "page " << p << " starts at row " << start;
        }
    }

    landscape.clear();
    ASSERT_TRUE(make(EditionKind::First));
    part->opt_Pag[1]->setChecked(true);  // hidden in this edition; the panel starts in portrait
    part->opt_Pag[0]->setChecked(true);
    print(2);
    ASSERT_EQ(landscape.size(), 1u);
    EXPECT_FALSE(landscape[0]);
}

TEST_F(StaffListTest, NameAndNumberNeverCoverAnAmountAndFollowTheEditionsRow) {
    // Configurations from none to ten components and increments, with and without
    // percentages; for each, both editions' layouts of the three lists.
    auto inUse = [](int n, bool pct) {
        std::vector<Slot> out;
        for (int i = 0; i < n; ++i) out.push_back({i, "Comp", pct && i % 2 == 0});
        return out;
    };
    struct Config {
        int components, increments;
        bool percent;
    };
    const Config configs[] = {{0, 0, false}, {1, 3, true},  {2, 2, false}, {3, 5, true},
                              {5, 5, false}, {10, 0, true}, {0, 10, true}, {10, 10, true}};
    for (const Config& cfg : configs) {
        vars.hospital(inUse(cfg.components, cfg.percent), inUse(cfg.increments, cfg.percent));
        ASSERT_TRUE(make(EditionKind::First));
        for (int k : {2, 3, 4})
            for (bool second : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 components, %2 increments, %3, %4 rows, edition %5")
                                 .arg(cfg.components)
                                 .arg(cfg.increments)
                                 .arg(cfg.percent ? "with %" : "no %")
                                 .arg(k)
                                 .arg(second ? 2 : 1)
                                 .toStdString());
                const auto layout = StaffStatement::Layout(k, second);
                const auto items = StaffStatement::Items();
                ASSERT_EQ(layout.itemRow.size(), items.size());
                const int last = layout.itemRow.back();
                for (size_t i = 0; i < items.size(); ++i) {
                    EXPECT_LE(layout.itemCol[i] + items[i].width - 1, layout.L);
                    if (layout.itemRow[i] == layout.nameRow) {
                        EXPECT_LT(layout.itemCol[i] + items[i].width - 1, layout.L - 4) << "item " << i;
                    }
                }
                if (second && k > 2) {
                    EXPECT_EQ(layout.nameRow, last + 1);
                }
                EXPECT_GE(layout.rows, std::max(k, layout.nameRow + 1));
            }
    }
}

TEST_F(StaffListTest, EveryAmountStandsUnderItsCaption) {
    struct Config {
        std::vector<Slot> components, increments;
    };
    const Config configs[] = {
        {{}, {}},
        {{{0, "Sal.tarifar", false}}, {{0, "Spor vechime", true}, {1, "Spor noapte", false}, {2, "Spor toxic", false}}},
        {{{0, "A1", true}, {1, "A2", false}, {2, "A3", true}},
         {{0, "B1", true}, {1, "B2", false}, {2, "B3", false}, {3, "B4", true}, {4, "B5", false}, {5, "B6", false}}},
    };
    for (const Config& cfg : configs)
        for (EditionKind kind : {EditionKind::First, EditionKind::Second})
            for (int k : {2, 3, 4}) {
                SCOPED_TRACE(QStringLiteral("%1 components, %2 increments, edition %3, %4 rows")
                                 .arg(cfg.components.size())
                                 .arg(cfg.increments.size())
                                 .arg(int(kind) + 1)
                                 .arg(k)
                                 .toStdString());
                vars.hospital(cfg.components, cfg.increments);
                ASSERT_TRUE(make(kind));
                const auto layout = StaffStatement::Layout(k, kind == EditionKind::Second);
                const auto items = StaffStatement::Items();
                const Shown s = print(k);
                ASSERT_EQ(s.previews, 1);
                const auto cells = Cells(s.cells);
                // The caption rows, then the first employee's block (Avram Ana, first by function 10).
                const int first = RowOf(s.cells, QStringLiteral("Avram Ana"));
                ASSERT_GT(first, 0);
                const int blockTop = first - layout.nameRow;
                for (size_t i = 0; i < items.size(); ++i) {
                    const int col = layout.itemCol[i] + (items[i].percent.isEmpty() ? 0 : 1);
                    const auto caption = cells.find({1 + layout.itemRow[i], col});
                    ASSERT_NE(caption, cells.end()) << "caption of item " << i;
                    EXPECT_EQ(caption->second, items[i].caption.trimmed());
                    const auto value = cells.find({blockTop + layout.itemRow[i], col});
                    ASSERT_NE(value, cells.end()) << "value of item " << i;
                    EXPECT_TRUE(value->second.contains(QLatin1Char(','))) << value->second.toStdString();
                }
                EXPECT_EQ(cells.at({1 + layout.captionNameRow, layout.L - 4}), QStringLiteral("Nume si prenume"));
                EXPECT_EQ(cells.at({1 + layout.captionNameRow, layout.L}), QStringLiteral("Marca"));
                EXPECT_EQ(cells.at({first, layout.L}), QStringLiteral("101"));
            }
}

TEST_F(StaffListTest, WithoutComponentsOrIncrementsOnlySalaryBaseAndTotalShow) {
    vars.hospital({}, {});
    ASSERT_TRUE(make(EditionKind::First));
    const Shown s = print(2);
    ASSERT_EQ(s.previews, 1);
    const auto cells = Cells(s.cells);
    QStringList captions;
    for (const auto& [at, t] : cells)
        if (at.first == 1 && at.second >= 12 && t != QLatin1String("Nume si prenume") && t != QLatin1String("Marca"))
            captions << t;
    EXPECT_EQ(captions, QStringList({QStringLiteral("Salar"), QStringLiteral("SalarBaza"), QStringLiteral("TotDrepturi")}));
    // Fewer than five columns left after the amounts: the name goes to the block's second row.
    const int name = RowOf(s.cells, QStringLiteral("Avram Ana"));
    ASSERT_GT(name, 0);
    EXPECT_EQ(cells.at({name - 1, 12}), QStringLiteral("5000,00"));
}

TEST_F(StaffListTest, TheTwoRowBlockShowsTheProfessionalGradeAndTheHoursAsStrWritesThem) {
    struct Case {
        EditionKind kind;
        int k;
        const char* hours;  // Avram Ana's 8 hours a day of 168
    };
    // Both editions' two-row block, and the second edition's own three- and four-row
    // blocks, write " 8/ 168"; the first edition's longer blocks are the core's.
    const Case cases[] = {{EditionKind::First, 2, " 8/ 168"},  {EditionKind::Second, 2, " 8/ 168"},
                          {EditionKind::First, 3, "8/168"},    {EditionKind::Second, 3, " 8/ 168"},
                          {EditionKind::First, 4, "8/168"},    {EditionKind::Second, 4, " 8/ 168"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("edition %1, %2 rows").arg(int(c.kind) + 1).arg(c.k).toStdString());
        ASSERT_TRUE(make(c.kind));
        const Shown s = print(c.k);
        ASSERT_EQ(s.previews, 1);
        const auto cells = Cells(s.cells);
        const int first = RowOf(s.cells, QStringLiteral("Avram Ana")) -
                          StaffStatement::Layout(c.k, c.kind == EditionKind::Second).nameRow;
        ASSERT_GT(first, 0);
        EXPECT_EQ(cells.at(c.k == 2 ? std::pair{first, 11} : std::pair{first + 1, 9}), QLatin1String(c.hours));
        if (c.k != 2) continue;
        EXPECT_EQ(cells.at({2, 9}), QStringLiteral("TrProf"));
        EXPECT_EQ(cells.at({2, 10}), QStringLiteral("Grd/Ctg"));
        EXPECT_EQ(cells.at({2, 11}), QStringLiteral("Norma"));
        EXPECT_EQ(cells.count({2, 8}), 0u);
        EXPECT_EQ(cells.at({first + 1, 9}), QStringLiteral("S"));
        EXPECT_EQ(cells.at({first + 1, 10}), QStringLiteral("II"));
    }
}

TEST_F(StaffListTest, OnlyTheFirstEditionsOutputWindowLogsWhenItGoes) {
    for (EditionKind kind : {EditionKind::First, EditionKind::Second}) {
        SCOPED_TRACE(int(kind) + 1);
        ASSERT_TRUE(make(kind));
        const Shown s = print(2, true);
        ASSERT_EQ(s.previews, 1);
        const size_t before = ws->log().size();
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        bool unload = false;
        for (size_t i = before; i < ws->log().size(); ++i)
            if (ws->log()[i].message.contains(QStringLiteral("Ofrm_Tabulor::UnLoad"))) unload = true;
        EXPECT_EQ(unload, kind == EditionKind::First);
        // A page of each edition's list, kept as an artefact.
        if (!s.firstPage.isNull()) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
            s.firstPage.save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS", "/stat_functii_2rd_%1_p1.png")
                                 .arg(kind == EditionKind::First ? QStringLiteral("880") : QStringLiteral("904s")));
        }
    }
}

TEST_F(StaffListTest, WithoutTheCommissionLevelACommissionChangeAlonePrintsNothing) {
    // Ordered by work place first, Cazan Ion (commission 1) and Dinu Mara (commission
    // 2) of work place 40000 follow each other: one work-place group, one total.
    for (EditionKind kind : {EditionKind::First, EditionKind::Second}) {
        SCOPED_TRACE(int(kind) + 1);
        ASSERT_TRUE(make(kind));
        levels(true, true, false, true);
        const Shown s = print(2);
        ASSERT_EQ(s.previews, 1);
        EXPECT_FALSE(s.cells.contains(QStringLiteral("COMISIA DE PLATA")));
        static const QRegularExpression wpTotal(QStringLiteral("\\|TOTAL LOC DE MUNCA : 40000 - Sectia mare\\|"));
        EXPECT_EQ(s.cells.count(wpTotal), 1);
        const int cazan = RowOf(s.cells, QStringLiteral("Cazan Ion"));
        const int dinu = RowOf(s.cells, QStringLiteral("Dinu Mara"));
        ASSERT_GT(cazan, 0);
        EXPECT_EQ(dinu, cazan + 2);  // the next block, no line between them
    }
}

TEST_F(StaffListTest, ANetworkMissingFromTheHostsTableReadsAsQuestionMarksAndTheBlockGoesOn) {
    // Network 7 is not in GCf_ReteaMat (codes 1 and 2); the block still ends with the name.
    exec(*conn, QStringLiteral("UPDATE pCorvalt SET Retea='7' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=105"));
    for (EditionKind kind : {EditionKind::First, EditionKind::Second})
        for (int k : {2, 3, 4}) {
            SCOPED_TRACE(QStringLiteral("edition %1, %2 rows").arg(int(kind) + 1).arg(k).toStdString());
            ASSERT_TRUE(make(kind));
            const Shown s = print(k);
            ASSERT_EQ(s.previews, 1);
            const auto cells = Cells(s.cells);
            const int name = RowOf(s.cells, QStringLiteral("Enea Vlad"));
            ASSERT_GT(name, 0);
            // The network stands in column 10 of the first row (two rows) or column 5 of the third.
            const int first = name - StaffStatement::Layout(k, kind == EditionKind::Second).nameRow;
            EXPECT_EQ(cells.at({k == 2 ? first : first + 2, k == 2 ? 10 : 5}), QStringLiteral("?????"));
        }
}

TEST_F(StaffListTest, TheSecondEditionNamesEmployeeAndContractTypesByTheirCodesInTheHostsTables) {
    // The host's tables list their codes out of position order, and contract type 5
    // is not in its table: each block of the second edition names the types by code,
    // and a code the table lacks reads as question marks while the block still ends
    // with the name.
    vars.values[QStringLiteral("GCf_TipAngaMat")] =
        MatrixValue(hospitaltest::CodeMatrix({{1, "secundar"}, {0, "de baza"}}));
    vars.values[QStringLiteral("GCf_TipContrMat")] =
        MatrixValue(hospitaltest::CodeMatrix({{1, "Det."}, {0, "Nedet."}}));
    exec(*conn, QStringLiteral("UPDATE pCorvalt SET TipContr=5 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=105"));
    struct Expected {
        const char* name;
        const char* tipAnga;
        const char* tipContr;
    };
    const Expected employees[] = {
        {"Cazan Ion", "DE BAZA", "NEDET."},  // types 0 and 0, at positions 1 and 1
        {"Barbu Dan", "SECUNDAR", "DET."},   // types 1 and 1, at positions 0 and 0
        {"Enea Vlad", "DE BAZA", "?????"},   // contract type 5, in no position
    };
    for (int k : {2, 3, 4}) {
        SCOPED_TRACE(QStringLiteral("%1 rows").arg(k).toStdString());
        ASSERT_TRUE(make(EditionKind::Second));
        const Shown s = print(k);
        ASSERT_EQ(s.previews, 1);
        const auto cells = Cells(s.cells);
        for (const Expected& e : employees) {
            SCOPED_TRACE(e.name);
            const int name = RowOf(s.cells, QLatin1String(e.name));
            ASSERT_GT(name, 0);
            // The types stand in columns 6 and 7 of the block's second row.
            const int second = name - StaffStatement::Layout(k, true).nameRow + 1;
            EXPECT_EQ(cells.at({second, 6}), QLatin1String(e.tipAnga));
            EXPECT_EQ(cells.at({second, 7}), QLatin1String(e.tipContr));
        }
    }
}

}  // namespace
}  // namespace corvalt::plugins::stafftest
