// The printed form of the labour-inspectorate declaration, drawn into the list
// window's grid and written to PDF while the preview would be open: the header lines,
// the rate mark in its cell for each rate code, the difference with its sign, the
// liquidation block, no footer text, and an empty sheet afterwards.
#include "itm_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include "declarations/PageTexts.h"
#include "declarations/frmC_LsDeclITM.h"
#include "platform/print/TabulorGrid.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using itmtest::Answers;
using itmtest::ItmTest;
using itmtest::Row;

// The columns of a filled-in declaration as SQL literals: text carries its own quotes because
// insertRow pastes the values into the INSERT as they stand. CodProc, ComAch and Falim are left
// out, so a test either adds them to a copy or gets the column defaults.
const Row kForm = {{"CF", "1234567"},      {"Pref", "1"},          {"Den", "'EXEMPLU'"},   {"Suf", "1"},
                   {"CodJud", "12"},       {"Loc", "'CLUJ'"},      {"Str", "'FABRICII'"},  {"Nr", "'1'"},
                   {"Banca", "'BT'"},      {"IBAN", "'RO49'"},     {"NRep", "'POPESCU'"},  {"PRep", "'ION'"},
                   {"FRep", "'ADMIN'"},    {"NrAng", "3"},         {"FS", "12345"},        {"ComDat", "93"}};

using decltest::pdfText;

class ItmPrintTest : public ItmTest {
protected:
    // The base set-up runs first: a skip raised in SetUp leaves out only the test body, and
    // TearDown still runs on the state the base has prepared.
    void SetUp() override {
        ItmTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
    }
    struct Printed {
        QString text;           // of the PDF
        // The index is the grid's own column number, which starts at 1, so entry 0 stays empty.
        QString mark[20];       // the cells of the rate row, by column
        // Starts at -1 so that a count that was never read cannot pass for the expected 0.
        int rowsAfter = -1;     // of the sheet once the preview has closed
    };
    // Prints the form of the month's row as the list window's print action does.
    Printed print(const QString& name) {
        Printed out;
        declarations::frmC_LsDeclITM list;
        // EXPECT and not ASSERT: the ASSERT macros of GoogleTest return without a value, which
        // does not compile in a function that returns Printed.
        EXPECT_TRUE(list.Init());
        EXPECT_EQ(list.list()->currentItem()->text(), QStringLiteral("Declaratie fiscala lunara"));
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        // The callback runs in place of the preview, while the sheet is still filled; cells and
        // PDF must be taken here because the grid is expected to have no rows once SelLsDecITM
        // returns. It refers to the locals out and pdf, so it is valid only until print returns;
        // the next SetPreview replaces it and ItmTest::TearDown removes it.
        modDecITM::SetPreview([&](TabulorGrid* g) {
            // The rate row is found by its label in column 1 and not by a row number, so lines
            // added above it do not matter. Were the label reworded, the marks would stay empty
            // and the cases that expect an "X" would fail.
            for (int r = 1; r <= g->GetRowCount(); ++r)
                if (g->GetCellValue(r, 1) == QLatin1String("Procent comision :"))
                    for (int c = 1; c <= 19; ++c) out.mark[c] = g->GetCellValue(r, c);
            EXPECT_TRUE(g->WritePdf(pdf));
        });
        modDecITM::SelLsDecITM(&list);
        out.rowsAfter = list.grid()->GetRowCount();
        out.text = pdfText(pdf);
        // A picture of the first page, to look at.
        QProcess p;
        const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Without pdftoppm the path is empty and the picture is skipped. The outcome of the
        // process is not checked either, so the picture cannot fail a test.
        if (!ppm.isEmpty()) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            p.start(ppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                          corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/") + name});
            p.waitForFinished(60000);
        }
        return out;
    }
};

TEST_F(ItmPrintTest, RateMarkForEachCode) {
    // The raw value counts ten-thousandths, so 5000 is the 0.50 % expected below in column 13.
    GCf_Cu_ITM = Value(corvalt::Currency::fromRaw(5000));
    const struct {
        const char* code;
        int markedColumn;  // 0: none
    } cases[] = {{"0", 9}, {"1", 12}, {"-1", 15}, {"5", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // insertRow only adds, so the row of the previous code has to go before the same month
        // gets its next one.
        exec(QStringLiteral("DELETE FROM pXITM"));
        Row row = kForm;
        row.push_back({"CodProc", QLatin1String(c.code)});
        // With ComDat 93 from kForm this gives 93 - 100 = -7, the signed difference looked for in
        // the text.
        row.push_back({"ComAch", "100"});
        insertRow(row);
        Answers answers;
        const Printed p = print(QStringLiteral("itm_form_rate_%1").arg(QLatin1String(c.code)));
        // The three candidate columns are all read for every code, so a mark in a wrong cell fails
        // as well as a missing one; code 5 must leave all three empty.
        for (int col : {9, 12, 15}) EXPECT_EQ(p.mark[col], col == c.markedColumn ? "X" : "") << col;
        // The rate itself is written out only for code -1, beside the mark in column 15; for the
        // other codes the cell stays empty.
        EXPECT_EQ(p.mark[13], QLatin1String(c.code) == QLatin1String("-1") ? "0.50 %" : "");
        EXPECT_TRUE(p.text.contains(QStringLiteral("DECLARATIE FISCALA")));
        EXPECT_TRUE(p.text.contains(QStringLiteral("privind stabilirea comisionului ITM")));
        EXPECT_TRUE(p.text.contains(QStringLiteral("luna : Mai")));
        // The row holds only Pref 1, Den 'EXEMPLU' and Suf 1: the form turns the two codes into
        // "S.C." and "S.R.L." around the name.
        EXPECT_TRUE(p.text.contains(QStringLiteral("S.C. EXEMPLU S.R.L.")));
        EXPECT_TRUE(p.text.contains(QStringLiteral("Stare de faliment : NU")));
        // 93 owed, 100 paid: the difference is negative.
        EXPECT_TRUE(p.text.contains(QStringLiteral("-7")));
        // The signature lines that the page set-up leaves are gone.
        EXPECT_FALSE(p.text.contains(QStringLiteral("Ionescu Maria")));
        EXPECT_FALSE(p.text.contains(QStringLiteral("Contabil sef")));
        EXPECT_EQ(p.rowsAfter, 0);
        EXPECT_TRUE(answers.texts.isEmpty());
    }
}

TEST_F(ItmPrintTest, BankruptEmployerPrintsTheLiquidator) {
    Row row = kForm;
    row.insert(row.end(), {{"Falim", "1"},
                           {"DataIncL", "'2009-03-05'"},
                           {"CFL", "2345678"},
                           {"DenL", "'LICHIDATOR SPRL'"},
                           {"CodJudL", "5"},
                           {"LocL", "'ORADEA'"}});
    insertRow(row);
    Answers answers;
    const Printed p = print(QStringLiteral("itm_form_bankrupt"));
    EXPECT_TRUE(p.text.contains(QStringLiteral("Stare de faliment : DA")));
    EXPECT_TRUE(p.text.contains(QStringLiteral("LICHIDATOR SPRL")));
    // The form prints the county's name for its code: CodJudL 5 becomes Bihor.
    EXPECT_TRUE(p.text.contains(QStringLiteral("Bihor")));
    EXPECT_TRUE(p.text.contains(QStringLiteral("C.N.P. / C.U.I. : 2345678")));
    // The stored 2009-03-05 is printed day first.
    EXPECT_TRUE(p.text.contains(QStringLiteral("Data intrarii in procedura de lichidare : 05/03/2009 (zz/ll/aaaa)")));
    EXPECT_EQ(p.rowsAfter, 0);
}

// The declaration window's list action opens the list window modally; its print key
// draws the form; the window goes when it closes.
TEST_F(ItmPrintTest, ListActionOpensTheListWindowAndPrints) {
    insertRow(kForm);
    Answers answers;
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    int drawn = 0;
    modDecITM::SetPreview([&](TabulorGrid* g) { drawn = g->GetRowCount(); });
    QString caption;
    // The first function opens the list, the second acts on the window that the third finds. The
    // same key number 21 goes to both windows' actions: in the declaration window it opens the
    // list, in the list it draws the form.
    const bool shown = corvalt::widgets::testing::driveModal(
        [w] { wfCommon::On_WM_WRKSPACE_KEY(w->Actions(), 21); },
        [&](QWidget* list) {
            caption = list->windowTitle();
            wfCommon::On_WM_WRKSPACE_KEY(qobject_cast<wfForm*>(list)->Actions(), 21);
        },
        [] { return corvalt::widgets::testing::activeModal<declarations::frmC_LsDeclITM>(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, QStringLiteral("Liste declaratii ITM - SC Exemplu Productie SRL"));
    // drawn stays 0 when the preview is never reached, and a bound of 40 rows also rules out a
    // sheet with only its header lines.
    EXPECT_GT(drawn, 40);
    EXPECT_EQ(corvalt::widgets::testing::shownWindow<declarations::frmC_LsDeclITM>(), nullptr);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
}

// The list window is opened directly and not through openWindow, because opening the declaration
// window would create the month's missing row. Without that row the print action ends silently: no
// preview and no message.
TEST_F(ItmPrintTest, NoRowOfTheMonthDrawsNothing) {
    Answers answers;
    bool previewed = false;
    declarations::frmC_LsDeclITM list;
    ASSERT_TRUE(list.Init());
    modDecITM::SetPreview([&](TabulorGrid*) { previewed = true; });
    modDecITM::SelLsDecITM(&list);
    EXPECT_FALSE(previewed);
    EXPECT_TRUE(answers.texts.isEmpty());
}

}  // namespace

namespace {

// The footer emptiers: which lines they empty, at the font's size rounded, not bold;
// the list window's page event empties all nine.
TEST(ItmFooterTexts, EmptiedLinesSizeAndBoldness) {
    // Fills all nine footer cells with 12 point bold text, so that an untouched cell differs from
    // an emptied one in text, size and boldness alike.
    const auto filled = [](TabulorGrid& g) {
        for (int line = 1; line <= 3; ++line)
            for (int pos = 1; pos <= 3; ++pos) g.SetFooterText(line, pos, QStringLiteral("semnatura"), 12, true);
    };
    const struct {
        const char* name;
        std::function<void(TabulorGrid&)> clear;
        int linesEmptied;
    } cases[] = {
        {"ClearPageTexts", [](TabulorGrid& g) { modDeclAsS::ClearPageTexts(&g, QFont(QStringLiteral("Arial"), 9)); }, 3},
        {"ClearFooterLines", [](TabulorGrid& g) { modDecITM::ClearFooterLines(&g, QFont(QStringLiteral("Arial"), 9)); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabulorGrid g;
        filled(g);
        c.clear(g);
        for (int line = 1; line <= 3; ++line)
            for (int pos = 1; pos <= 3; ++pos) {
                // SetFooterText counts lines and positions from 1, the footer array from 0.
                const auto& cell = g.pageSetup().footer[line - 1][pos - 1];
                const bool emptied = line <= c.linesEmptied;
                EXPECT_EQ(cell.text.isEmpty(), emptied) << line << "," << pos;
                EXPECT_EQ(cell.bold, !emptied);
                EXPECT_EQ(cell.size, emptied ? 9 : 12);
            }
    }
    // 8.25 points round to 8.
    TabulorGrid g;
    // The font is built in a function because the QFont constructor takes whole points only; a
    // fraction such as 8.25 needs setPointSizeF.
    modDeclAsS::ClearPageTexts(&g, [] {
        QFont f(QStringLiteral("Arial Narrow"));
        f.setPointSizeF(8.25);
        return f;
    }());
    EXPECT_EQ(g.pageSetup().footer[0][0].size, 8);
}

TEST(ItmFooterTexts, ListWindowsPageEventAndHostValues) {
    declarations::frmC_LsDeclITM list;
    ASSERT_TRUE(list.Init());
    list.grid()->SetFooterText(3, 2, QStringLiteral("Intocmit"), 10, true);
    emit list.grid()->pagePrinting(1, 1, 1);
    EXPECT_TRUE(list.grid()->pageSetup().footer[2][1].text.isEmpty());
    EXPECT_EQ(list.grid()->pageSetup().footer[2][1].size, 8);  // the list font, 8.25
    GCf_ZiNorm = 21;
    EXPECT_EQ(list.GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 21);
    // An unknown name gives an empty value and not an error, while ExistHostVar answers false even
    // for a name that GetValue knows.
    EXPECT_TRUE(list.GetValue(QStringLiteral("GCf_Altceva")).isEmpty());
    EXPECT_FALSE(list.ExistHostVar(QStringLiteral("GCf_ZiNorm")));
}

}  // namespace

}  // namespace corvalt::declarations
