// The signatures in the page footer of a printed statement: on the pages that close
// a group when "Semnaturile in Footer" is ticked, on none when it is not, read back
// from the pages of a small list written to PDF through the list grid.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::liststest {
namespace {

using corvalt::Value;

// Text of one page, counted from 1 as pdftotext does. When the tool prints nothing the result is
// an empty string, so a caller looking for missing text must first show that the page was read at
// all.
QString pdfPage(const QString& pdf, int page) {
    QProcess p;
    // The same number for -f and -l limits the output to that page, and the closing dash sends the
    // text to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class FooterTest : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        // The signature table outlives a single test, so every cell is blanked before the two used
        // here are filled; TearDown blanks them again.
        for (auto& side : GCf_Semn)
            for (Value& v : side) v = Value(QString());
        GCf_Semn[0][0] = Value(QStringLiteral("Director"));
        GCf_Semn[1][0] = Value(QStringLiteral("Ion Semnatarul"));
        open();
        // Three pages under a two-row heading, starting at rows 3, 48 and 95.
        corvalt::print::TabulorGrid* g = window->grid();
        g->SetLandscape(false);
        g->InsertCols(1, 2);
        g->InsertRows(1, 110);
        g->SetFrozenRows(2, 0);
        g->SetCellValue(1, 1, QStringLiteral("Antet lista"));
        // Rows 1 and 2 are the frozen heading, so the body starts at row 3. The heading text does
        // not contain "Rand", which makes that word proof of body rows on a page.
        for (int r = 3; r <= 110; ++r) g->SetCellValue(r, 1, QStringLiteral("Rand %1").arg(r));
        // A break at a row makes it the first of the next page: the body splits into rows 3-47,
        // 48-94 and 95-110.
        g->SetPageBreak(2, 48, true);
        g->SetPageBreak(2, 95, true);
    }
    void TearDown() override {
        for (auto& side : GCf_Semn)
            for (Value& v : side) v = Value(QString());
        ListWindowTest::TearDown();
    }
};

TEST_F(FooterTest, TheSignaturesGoOnThePagesThatCloseAGroup) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    const auto layout = window->grid()->layout();
    // The cases below name pages by these first rows, so a different split would make their
    // expectations meaningless.
    ASSERT_EQ(layout.pageCount(), 3);
    ASSERT_EQ(layout.firstRow(0), 3);
    ASSERT_EQ(layout.firstRow(1), 48);
    ASSERT_EQ(layout.firstRow(2), 95);

    using Rows = std::optional<std::vector<int32_t>>;
    struct Case {
        const char* what;
        // The first entry is the starting row 3; each later one is the first row of a page that
        // closes a group. Thus {3, 48} signs page 2 alone, {3, 3} page 1 alone, and {3} with no
        // later entry signs all three.
        Rows rows;
        bool ticked;
        std::vector<bool> signed_;  // pages 1 to 3
    };
    const Case cases[] = {
        {"no group closed: every page", Rows{{3}}, true, {true, true, true}},
        {"the first group closed on the first page", Rows{{3, 3}}, true, {true, false, false}},
        {"a group closed on the second page", Rows{{3, 48}}, true, {false, true, false}},
        {"groups closed on the second and third pages", Rows{{3, 48, 95}}, true, {false, true, true}},
        {"no list being printed", std::nullopt, true, {false, false, false}},
        {"an empty list", Rows{std::vector<int32_t>{}}, true, {false, false, false}},
        {"the box not ticked", Rows{{3}}, false, {false, false, false}},
        {"the box not ticked, a group closed", Rows{{3, 48}}, false, {false, false, false}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tick(QStringLiteral("ck_SemnInFooter"), c.ticked);
        LsPageRows = c.rows;
        const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
        ASSERT_TRUE(window->grid()->WritePdf(pdf));
        // Cleared once the PDF is written, so the rows of one case do not carry over to later
        // printing.
        LsPageRows.reset();
        for (int p = 1; p <= 3; ++p) {
            const QString text = pdfPage(pdf, p);
            // Without this check, an unreadable page would pass in the cases that expect no
            // signature.
            EXPECT_TRUE(text.contains(QStringLiteral("Rand"))) << "page " << p << " read back";
            EXPECT_EQ(text.contains(QStringLiteral("Ion Semnatarul")), c.signed_[size_t(p - 1)]) << "page " << p;
        }
    }
}

}  // namespace
}  // namespace corvalt::lists::liststest
