// The list core's page frame and helpers: the signature rule read back page by
// page from the engine, the rows per page of two font choices, the period text,
// the code names, the level sums, and the filter and order clauses of the panel.
#include <QFontInfo>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBRecordset.h"
#include "platform/print/Fonts.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/core/LevelSums.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/tests/hospital_support.h"
#include "shell/modLsUtils.h"

namespace corvalt::plugins::hospitaltest {
namespace {

using corvalt::plugins::listcore::Library;

class FrameTest : public HospitalTest {};

TEST_F(FrameTest, TheSignaturesPrintOnThePagesTheListNames) {
    // A list of 120 rows with two caption rows repeated on every page and page
    // breaks before rows 40 and 80: the body pages begin at rows 3, 40 and 80.
    struct Case {
        const char* what;
        // The value given to SignaturePages. With more than one element the first is not matched
        // against the pages; the later ones name the rows at which signed pages begin. So 3, 40,
        // 80 leaves the page from row 3 unsigned, and 3, 3, 80 signs it.
        std::vector<int32_t> rows;
        // One flag for each of the three pages, indexed by page number from 0.
        std::vector<bool> signedPages;
    };
    const Case cases[] = {
        {"one element: every page", {3}, {true, true, true}},
        {"3, 40, 80: the pages from 40 and 80", {3, 40, 80}, {false, true, true}},
        {"3, 3, 80: the pages from 3 and 80", {3, 3, 80}, {true, false, true}},
        {"none", {}, {false, false, false}},
    };
    ASSERT_TRUE(init());
    // The first index of Semn selects the footer line and the second the signature: the title is
    // expected in footer[0][0] and the name in footer[1][0].
    Library().Semn[0][0] = QStringLiteral("Director");
    Library().Semn[1][0] = QStringLiteral("Pop Ion");
    auto* form = corvalt::plugins::listcore::frmC_Tabulor::Create();
    corvalt::print::TabulorGrid* g = form->xSgr_Lst1();
    g->InsertCols(1, 2);
    g->InsertRows(1, 120);
    for (int r = 1; r <= 120; ++r) g->SetCellValue(r, 1, QString::number(r));
    // With two frozen rows the body starts at row 3, which is why the first page start is 3 and
    // not 1.
    g->SetFrozenRows(2, 2);
    g->SetPageBreak(2, 40, true);
    g->SetPageBreak(2, 80, true);
    Library().ListFont = part->GetLstFont();
    // The layout is computed once, after the breaks are set, and serves all cases because only the
    // signature rows change between them.
    const corvalt::print::PageLayout layout = g->layout();
    // The cases name these starts and hold exactly three flags, so a different paging would make
    // them meaningless and could index past the flags.
    ASSERT_EQ(layout.rowStarts(), (std::vector<int>{3, 40, 80}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library().SignaturePages = c.rows;
        // No signatures is expressed by an unset value, not by an empty list of rows.
        if (c.rows.empty()) Library().SignaturePages.reset();
        for (int page = 0; page < layout.pageCount(); ++page) {
            // The page event rewrites the footer for the page given, so it has to be fired before
            // the footer is read.
            g->firePageEvent(layout, page);
            const auto& footer = g->pageSetup().footer;
            // Lines up to index 4 are read below; a shorter footer has to stop the test before
            // that.
            ASSERT_GE(footer.size(), 5u);
            const bool hasSignatures = footer[3][2].text == QLatin1String("LS");
            EXPECT_EQ(hasSignatures, c.signedPages[size_t(page)]) << "page " << page + 1;
            // Unsigned pages must have these texts empty, not merely lack the LS mark. With 3, 3,
            // 80 the second page follows a signed one, so texts left over from it would show up
            // here.
            EXPECT_EQ(footer[0][0].text, hasSignatures ? QStringLiteral("Director") : QString());
            EXPECT_EQ(footer[1][0].text, hasSignatures ? QStringLiteral("Pop Ion") : QString());
            EXPECT_EQ(footer[4][2].text, hasSignatures ? QStringLiteral("....................") : QString());
        }
    }
    // The window logs its load and its unload, which drops the library's reference.
    EXPECT_TRUE(logged(QStringLiteral("d"), QStringLiteral("Ofrm_Tabulor::Load")));
    // Releasing unloads the window, so neither form nor the grid pointer taken from it may be used
    // after this line.
    corvalt::plugins::listcore::frmC_Tabulor::Release();
    EXPECT_EQ(corvalt::plugins::listcore::frmC_Tabulor::Current(), nullptr);
    EXPECT_TRUE(logged(QStringLiteral("d"), QStringLiteral("Ofrm_Tabulor::UnLoad")));
}

TEST_F(FrameTest, ALargerFontAndSpacingFitFewerRowsOnAPage) {
    ASSERT_TRUE(init());
    // Must run before the fonts are resolved, as the families expected below are the substitutes
    // and not the names chosen in the panel.
    corvalt::print::installFontSubstitutions();
    struct Choice {
        // These are codes of the combo box entries, not points or factors: size code 2 is 8.25 and
        // spacing code 3 is 1.6.
        int font, size, spacing;
        const char* family;  // as the engine substitutes it
    };
    // Follows the path of a real list: the choices go into the panel, the panel gives font and
    // spacing, these give the row height, and the row height gives the number of rows on a
    // landscape page.
    auto rowsPerPage = [&](const Choice& c) {
        part->DBcb_Font->setID(Value(int32_t(c.font)));
        part->DBcb_DimFont->setID(Value(int32_t(c.size)));
        part->DBcb_Spat->setID(Value(int32_t(c.spacing)));
        const QFont f = part->GetLstFont();
        EXPECT_EQ(QFontInfo(f).family(), QLatin1String(c.family));
        const int h = modLsUtils::CalcRowHeight(part->GetLetterHeight(false, false, QStringLiteral("X")), part->Spacing());
        corvalt::print::TabulorGrid g;
        g.SetLandscape(true);
        const int rows = corvalt::plugins::listcore::GetRowsPerPage(&g, f, h);
        // Counting the rows of a page must leave the grid as it was, here without any.
        EXPECT_EQ(g.GetRowCount(), 0);
        return rows;
    };
    const int narrow = rowsPerPage({0, 2, 0, "Liberation Sans Narrow"});  // Arial Narrow 8.25, 1.0
    const int courier = rowsPerPage({1, 4, 3, "Liberation Mono"});        // Courier New 9.75, 1.6
    // Only the order of the two results is checked, since exact counts depend on the font metrics
    // of the machine.
    EXPECT_GT(narrow, courier);
    EXPECT_GT(courier, 5);
    EXPECT_NE(narrow, 50);
}

// The month is padded to two digits and the year to four. A two-digit year is not completed with a
// century: 99 gives 0099.
TEST_F(FrameTest, PeriodTextsAndCodeNames) {
    EXPECT_EQ(corvalt::plugins::listcore::LunAn(3, 2015, QStringLiteral(".")), QStringLiteral("03.2015"));
    EXPECT_EQ(corvalt::plugins::listcore::LunAn(12, 99, QStringLiteral("/")), QStringLiteral("12/0099"));
    boxes.texts.clear();
    EXPECT_EQ(corvalt::plugins::listcore::LunAn(12, 2024, QStringLiteral("."), true), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 1; }, corvalt::widgets::testing::kWaitMs)) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("de tratat LunAn cu nume luna")));

    const Value networks = MatrixValue(Networks());
    EXPECT_EQ(corvalt::plugins::listcore::GetCodeName(networks, Value(int32_t(2))), QStringLiteral("Auxiliar"));
    // The code may arrive as text: "1" finds the numeric code 1. A code that is not in the table,
    // or an empty value in place of the table, gives question marks instead of an error.
    EXPECT_EQ(corvalt::plugins::listcore::GetCodeName(networks, Value(QStringLiteral("1"))), QStringLiteral("Sanitar"));
    EXPECT_EQ(corvalt::plugins::listcore::GetCodeName(networks, Value(int32_t(7))), QStringLiteral("?????"));
    EXPECT_EQ(corvalt::plugins::listcore::GetCodeName(Value(), Value(int32_t(1))), QStringLiteral("?????"));
}

TEST_F(FrameTest, LevelSumsAddNumbersOnlyAndLeaveTheUnitOut) {
    // The columns cover one kind of value each: a number, plain text, digits held as text, Null,
    // and the unit code, which is numeric but must not be summed. Digits count, so Cifra gives 3 +
    // 4 = 7, while Cod_Unit stays at 0 rather than 2.
    auto rs = conn->Execute(QStringLiteral(
        "SELECT 1 AS Cod_Unit, 2.5 AS Suma, 'INGINER' AS Den, '3' AS Cifra, NULL AS Gol UNION ALL "
        "SELECT 1, 4, 'ECONOMIST', '4', NULL"));
    corvalt::plugins::listcore::InitLevelSums(rs, 3);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        for (int level = 1; level <= 3; ++level) corvalt::plugins::listcore::AddLevelSums(rs, level);
    // The loop leaves the recordset past its end, so it is put back on a row before the sums are
    // used again.
    rs->MoveLast();
    // Resetting level 1 must not reach level 3: Suma falls to 0 on the first and keeps 2.5 + 4 =
    // 6.5 on the third.
    corvalt::plugins::listcore::ResetLevelSums(rs, 1);
    struct Case {
        const char* field;
        double level1, level3;
    };
    for (const Case& c : {Case{"Suma", 0, 6.5}, Case{"Cifra", 0, 7}, Case{"Den", 0, 0}, Case{"Gol", 0, 0},
                          Case{"Cod_Unit", 0, 0}}) {
        SCOPED_TRACE(c.field);
        EXPECT_DOUBLE_EQ(corvalt::plugins::listcore::LevelSum(rs, QLatin1String(c.field), 1), c.level1);
        EXPECT_DOUBLE_EQ(corvalt::plugins::listcore::LevelSum(rs, QLatin1String(c.field), 3), c.level3);
    }
}

// The order clause is built from the ticked levels, activity before work place, and the chosen
// order comes last and only when persons are listed. Total adds nothing to it, so Total general
// alone gives no clause at all.
TEST_F(FrameTest, FilterTailAndOrderOfTheOptions) {
    ASSERT_TRUE(init());
    struct Case {
        const char* what;
        int list;              // 0 a staff statement, 3 the pay statement by activity
        const char* activity;  // DBtx_CoSF, null: unticked
        const char* place;     // DBtx_LocM, null: unticked
        int type;              // DBcb_TipAnga, -1: none
        int order;             // x_Ord chosen, -1: none
        bool person, placeLevel, activityLevel, total;
        const char* where;
        const char* orderBy;
    };
    // The activity is Ex.Cod_Acti on list 3 and Ex.CoSF on the staff statements, in filter and
    // order alike. Codes are written as numbers, so "0012" becomes 12, and type 0 is a real type
    // that does give a condition.
    const Case cases[] = {
        {"no filter, four levels, Functii", 0, nullptr, nullptr, -1, 0, true, true, true, true, "",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"the same on the pay statement by activity", 3, nullptr, nullptr, -1, 0, true, true, true, true, "",
         " ORDER BY Ex.Cod_Acti,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"work place 45 and type 1", 0, nullptr, "45", 1, 0, true, true, true, true,
         " AND Ps.Cod_LocM=45 AND Ps.TipAnga=1", " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"activity 3 on the pay statement", 3, "3", nullptr, -1, 0, true, true, true, true, " AND Ex.Cod_Acti=3",
         " ORDER BY Ex.Cod_Acti,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"activity 3 on a staff statement", 0, "3", nullptr, -1, 0, true, true, true, true, " AND Ex.CoSF=3",
         " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"leading zeros", 0, "0012", "007", 0, 0, true, false, false, false,
         " AND Ex.CoSF=12 AND Ps.Cod_LocM=7 AND Ps.TipAnga=0", " ORDER BY Ps.Cod_Func,Ps.Nume_Pren"},
        {"a ticked work place with an empty box", 0, nullptr, "", -1, 0, true, true, false, false, "",
         " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {"only Total general", 0, nullptr, nullptr, -1, 0, false, false, false, true, "", ""},
        {"Nume, person and work place, pay statement", 3, nullptr, nullptr, -1, 1, true, true, false, false, "",
         " ORDER BY Ps.Cod_LocM,Ps.Nume_Pren"},
        {"Marci, person and activity", 0, nullptr, nullptr, -1, 2, true, false, true, false, "",
         " ORDER BY Ex.CoSF,Ps.Marca"},
        {"CNP alone", 0, nullptr, nullptr, -1, 3, true, false, false, false, "", " ORDER BY Pn.CNP"},
        {"no order chosen counts as Functii", 0, nullptr, nullptr, -1, -1, true, false, false, false, "",
         " ORDER BY Ps.Cod_Func,Ps.Nume_Pren"},
        {"work place and activity without persons", 3, nullptr, nullptr, -1, 0, false, true, true, false, "",
         " ORDER BY Ex.Cod_Acti,Ps.Cod_LocM"},
        {"work place without persons", 0, nullptr, nullptr, -1, 0, false, true, false, false, "",
         " ORDER BY Ps.Cod_LocM"},
        {"activity without persons", 0, nullptr, nullptr, -1, 0, false, false, true, false, "", " ORDER BY Ex.CoSF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One control serves all cases, so each setting is written again every time; otherwise a
        // choice of the case before would leak into the next.
        choose(c.list);
        part->ck_Filt[0]->setChecked(c.activity != nullptr);
        if (c.activity) part->DBtx_CoSF->setText(QLatin1String(c.activity));
        part->ck_Filt[1]->setChecked(c.place != nullptr);
        if (c.place) part->DBtx_LocM->setText(QLatin1String(c.place));
        part->ck_Filt[2]->setChecked(c.type >= 0);
        part->DBcb_TipAnga->setID(Value(int32_t(c.type)));
        // Radio buttons that exclude each other do not let the checked one be unticked, so the
        // case without any order could not be set up unless this is switched off first.
        for (int i = 0; i < 4; ++i) part->x_Ord[size_t(i)]->setAutoExclusive(false);
        for (int i = 0; i < 4; ++i) part->x_Ord[size_t(i)]->setChecked(i == c.order);
        levels(c.person, c.placeLevel, c.activityLevel, c.total);
        // Reading the filter also changes the panel: a ticked filter without a usable value is
        // unticked by this call, which is what the checks below look at.
        EXPECT_EQ(part->GetExtraWhere(), QLatin1String(c.where));
        EXPECT_EQ(part->GetOrderBy(), QLatin1String(c.orderBy));
        // A filter that gave no condition ends unticked, its box disabled and empty.
        if (c.place && QString::fromLatin1(c.where).indexOf(QLatin1String("Cod_LocM")) < 0) {
            EXPECT_FALSE(part->ck_Filt[1]->isChecked());
            EXPECT_FALSE(part->DBtx_LocM->isEnabled());
            EXPECT_TRUE(part->DBtx_LocM->Text().isEmpty());
        }
        if (c.type < 0) {
            EXPECT_FALSE(part->ck_Filt[2]->isChecked());
        }
    }
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
