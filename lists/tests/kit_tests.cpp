// The kit's own check: a list drawn by hand into the list window's grid gives the
// cell dump, page starts, footers and PDF text written by hand in
// golden/kit_check.txt and golden/DERIVATION.md.
#include <QFile>

#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modLsUtils.h"


namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;

// Checks PrintList from both sides: one test hands it a function that fills the grid and starts
// the preview itself, the other passes none and expects a message box in place of a preview.
// Header lines, signatures and the footer tick are global or window state, so they are set before
// PrintList runs. The results are then read from the Printed value it returns, not from the grid.
QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QLatin1Char('/') + name);
    // A file that cannot be opened reads as empty text, so a missing golden shows as a mismatch
    // with the drawn cells.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class KitTest : public ListCoreTest {
protected:
    void TearDown() override {
        // The base empties both only in its SetUp, so without this a later test on another fixture
        // could meet this list's company line and signatures.
        GCf_AntetLinia = {};
        GCf_Semn = {};
        ListCoreTest::TearDown();
    }
};

// The hand-made list of the derivation.
void drawList(corvalt::print::TabulorGrid* g) {
    modLsUtils::SetListHeader(g, QFont());
    g->SetHeaderText(6, 2, QStringLiteral("Lista de proba - luna : 05.2024"), 0, false);
    g->SetColCount(3);
    g->SetColWidth(2, 160);
    // Grid rows count from 1 and the array from 0: cell (4, 3) is rows[3][2], "1632". The first
    // entry is blank because row 1 holds the title, set separately across the three columns. The
    // totals add up by hand: 3510 + 1632 + 0 = 5142.
    const char* rows[][3] = {{"", "", ""},
                             {"Marca", "Nume", "Suma"},
                             {"1", "Popescu Ion", "3510"},
                             {"2", "Ionescu Maria", "1632"},
                             {"5", "Marin Ana", "0"},
                             {"", "Total loc de munca 1", "5142"},
                             {"8", "Radu Mihai", "11700"},
                             {"9", "Toma Ilie", "0"},
                             {"", "Total loc de munca 3", "11700"}};
    g->InsertRows(1, 9);
    g->SetCellValue(1, 1, QStringLiteral("Lista de proba"));
    g->SetCoveredCellsRowCol(1, 1, 1, 3);
    g->SetCellAlignment(0, 0, 1, 1, 1);
    g->SetRangeTextStyle(1, 1, 2, 3, 0, true);
    for (int r = 2; r <= 9; ++r)
        for (int c = 1; c <= 3; ++c)
            if (*rows[r - 1][c - 1]) g->SetCellValue(r, c, QLatin1String(rows[r - 1][c - 1]));
    for (int r = 2; r <= 9; ++r) g->SetCellAlignment(0, 0, r, 3, 2);
    g->SetRangeTextStyle(6, 2, 6, 3, 0, true);
    g->SetRangeTextStyle(9, 2, 9, 3, 0, true);
    // Row 7 opens the second page, so the first ends with the total in row 6. LsPageRows must name
    // the same starts, 1 and 7, and be filled before the preview begins.
    g->SetPageBreak(2, 7, true);
    LsPageRows = std::vector<int32_t>{1, 7};
    g->PrintPreview();
    // Cleared once the preview is done, so that these page starts do not pass to a later list.
    LsPageRows.reset();
}

TEST_F(KitTest, AHandMadeListGivesItsHandWrittenDumpPagesFootersAndPdf) {
    GCf_AntetLinia = {Value(QStringLiteral("SC Exemplu Productie SRL")), Value(QString()), Value(QString()),
                      Value(QString())};
    // The first row holds the posts and the second the names, paired by position: Director goes
    // with Ionescu Maria. The two empty places leave no entry in the expected footer.
    GCf_Semn[0] = {Value(QStringLiteral("Director")), Value(QStringLiteral("Contabil sef")),
                   Value(QStringLiteral("Sef personal")), Value(QString()), Value(QString())};
    GCf_Semn[1] = {Value(QStringLiteral("Ionescu Maria")), Value(QStringLiteral("Stanescu Stefan")),
                   Value(QStringLiteral("Dumitru Ana")), Value(QString()), Value(QString())};
    state().tick(QStringLiteral("ck_SemnInFooter"));
    auto* g = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    const liststesting::Printed p = liststesting::PrintList(window, true, [g] { drawList(g); });
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.cells, golden(QStringLiteral("kit_check.txt")));
    EXPECT_EQ(p.rowStarts, (std::vector<int>{1, 7}));
    // drawList has already reset LsPageRows by now, so a value here proves it was captured during
    // the preview.
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{1, 7}));
    // The first page has an empty footer; the signatures stand on the last page alone.
    EXPECT_EQ(p.footers, (QStringList{QString(), QStringLiteral("F1.1 |Director|; F1.2 |Contabil sef|; F1.3 |Sef "
                                                                 "personal|; F2.1 |Ionescu Maria|; F2.2 |Stanescu "
                                                                 "Stefan|; F2.3 |Dumitru Ana|")}));
    EXPECT_TRUE(p.boxes.isEmpty());
    // The PDF text may come back empty, and then only the checks above count. Otherwise a form
    // feed parts the pages.
    if (!p.pdfText.isEmpty()) {
        const QStringList pages = p.pdfText.split(QLatin1Char('\f'));
        ASSERT_GE(pages.size(), 2);
        for (const char* t : {"Lista de proba", "Popescu Ion", "Total loc de munca 1", "SC Exemplu Productie SRL"})
            EXPECT_TRUE(pages[0].contains(QLatin1String(t))) << t << "\n" << pages[0].toStdString();
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Radu Mihai")));
        for (const char* t : {"Radu Mihai", "Director", "SC Exemplu Productie SRL"})
            EXPECT_TRUE(pages[1].contains(QLatin1String(t))) << t;
    }
}

TEST_F(KitTest, MessageBoxesOnTheWayAreAnsweredAndKept) {
    state().type(3, 0, QStringLiteral("0-Lichidare"));
    const liststesting::Printed p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 0);
    EXPECT_EQ(p.boxes, QStringList{QStringLiteral("Neimplementat in SelLsStPl/Fluturasi")});
}

}  // namespace
}  // namespace corvalt::lists::listcoretest
