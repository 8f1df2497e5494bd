// A list of several pages drawn as the list builders draw it, exported to PDF
// from the preview and read back with poppler's tools: every page carries the
// unit header, "Pagina: k/N" and the repeated column heading; the signature
// footer is on the pages the page event gives it. The pages rendered to PNG are
// the pictures kept in tests/artefacts (set CORVALT_PRINT_ARTEFACTS=1 to
// regenerate them there; otherwise they go to a temporary folder).
#include "platform/print/PreviewDialog.h"
#include "platform/print/tests/Support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace corvalt::print {
namespace {

using test::call;
using test::run;
using test::toolOutput;

// Column width as the list helpers compute it: character width x (characters + 1).
int width(double chars) {
    return static_cast<int>(std::lround(7 * (chars + 1)));
}

void buildPayList(TabulorGrid& g) {
    const QVariant listFont = QVariant::fromValue(test::font("Arial Narrow", 8.25));
    run(g, {{63, {0, 0, -1}},
            {62, {0, 0, -1}},
            {79, {0}},
            {75, {3, 0}},
            {75, {4, 0}},
            {75, {5, 0}},
            {118, {30, 90}},
            {74, {10, 143, 10, 107}}});
    // Header: unit lines left, date and page right, title in the centre.
    const char* unit[] = {"SC EXEMPLU SRL", "CUI RO123456", "Str. Lunga nr. 1", "Cluj-Napoca"};
    for (int line = 1; line <= 4; ++line)
        run(g, {{49, {line, 1, unit[line - 1], 8, 0}},
                {117, {0, line, 1, listFont}},
                {49, {line, 2, "", 8, 0}}});
    run(g, {{49, {1, 3, "Data: 01/03/2024 10:00", 8, 0}},
            {49, {2, 3, "Pagina: $P/$N", 8, 0}},
            {49, {3, 2, "STAT DE PLATA - MARTIE 2024", 10, -1}},
            {48, {6, 5}}});

    run(g, {{116, {3, 0, 0, listFont}}, {28, {-1}}, {82, {0}}, {2, {1, 5}}, {1, {1, 2}}});
    const int widths[] = {width(4), width(6), width(30), width(12), width(12)};
    for (int c = 1; c <= 5; ++c) call(g, 9, {c, widths[c - 1]});
    run(g, {{14, {1, 1, "Nr."}},
            {14, {1, 2, "Marca"}},
            {14, {1, 3, "Nume si prenume"}},
            {14, {1, 4, "Salariu"}},
            {14, {2, 4, "Brut"}},
            {14, {2, 5, "Net"}},
            {36, {1, 1, 2, 1}},
            {36, {1, 2, 2, 2}},
            {36, {1, 3, 2, 3}},
            {36, {1, 4, 1, 5}},
            {64, {1, 1, 2, 5, 0, 1}},
            {35, {2, 2}},
            {20, {1, 0, 0, 4, 2}},
            {20, {1, 0, 0, 5, 2}},
            {20, {1, 0, 0, 1, 2}}});
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 5; ++c) call(g, 20, {0, 0, r, c, 1});  // captions centred

    int row = 3;
    for (int i = 1; i <= 120; ++i, ++row) {
        call(g, 1, {row, 1});
        run(g, {{14, {row, 1, QString::number(i)}},
                {14, {row, 2, QString::number(1000 + i)}},
                {14, {row, 3, QStringLiteral("Angajat %1").arg(i)}},
                {14, {row, 4, QStringLiteral("%1.00").arg(3000 + 10 * i)}},
                {14, {row, 5, QStringLiteral("%1.50").arg(1800 + 6 * i)}}});
        if (i == 57) call(g, 120, {2, row + 1, 1});  // the second group starts a page
    }
    run(g, {{80, {1, 1, row - 1, 5, 0, 1}},
            {80, {1, 1, 2, 5, 4, 2}},
            {8, {-1, 19}},
            {20, {3, 1, 0, 0, 4}},
            {77, {0, 1}},
            {28, {0}},
            {82, {-1}},
            {68, {}}});
}

TEST(Render, SeveralPageListToPdfAndPictures) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";

    TabulorGrid g;
    buildPayList(g);
    // Pages that close a group carry the signature footer.
    const std::vector<int> signaturePages = {46, 103};
    QObject::connect(&g, &TabulorGrid::pagePrinting, [&](int, int firstRow, int) {
        const bool sign =
            std::find(signaturePages.begin(), signaturePages.end(), firstRow) != signaturePages.end();
        const char* roles[] = {"Director", "Contabil sef", "Intocmit"};
        for (int c = 1; c <= 3; ++c) {
            g.SetFooterText(1, c, sign ? roles[c - 1] : "", 8, false);
            g.SetFooterText(2, c, sign ? "Nume Prenume" : "", 8, false);
        }
    });

    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("stat.pdf");
    int pages = 0;
    QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
        pages = d->pageCount();
        d->exportPdf(pdf);
        d->accept();
    });
    call(g, 44, {0, 1, "", "", ""});
    ASSERT_EQ(pages, 4);  // rows 3-45, 46-59, 60-102, 103-122
    ASSERT_TRUE(QFile::exists(pdf));

    for (int k = 1; k <= pages; ++k) {
        const QString text =
            toolOutput(pdftotext, {"-layout", "-f", QString::number(k), "-l", QString::number(k), pdf, "-"})
                .value_or("");
        EXPECT_TRUE(text.contains("SC EXEMPLU SRL")) << "page " << k;
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina: %1/%2").arg(k).arg(pages))) << "page " << k;
        EXPECT_TRUE(text.contains("Nume si prenume")) << "heading repeated on page " << k;
        EXPECT_TRUE(text.contains("STAT DE PLATA")) << "page " << k;
        EXPECT_EQ(text.contains("Director"), k == 2 || k == 4) << "page " << k;
    }
    const QString first = toolOutput(pdftotext, {"-f", "1", "-l", "1", pdf, "-"}).value_or("");
    EXPECT_TRUE(first.contains("Angajat 43"));
    EXPECT_FALSE(first.contains("Angajat 44"));

    const bool keep = qEnvironmentVariableIntValue("CORVALT_PRINT_ARTEFACTS") == 1;
    const QString outDir = keep ? corvalt::testing::testFolder("CORVALT_PRINT_TEST_DIR", "/artefacts") : tmp.path();
    QDir().mkpath(outDir);
    const QString prefix = outDir + "/stat-de-plata";
    ASSERT_TRUE(toolOutput(pdftoppm, {"-r", "60", "-png", "-f", "1", "-l", "2", pdf, prefix}).has_value());
    for (const char* page : {"-1.png", "-2.png"}) {
        const QImage img(prefix + page);
        ASSERT_FALSE(img.isNull()) << page;
        EXPECT_EQ(img.width(), 496);  // A4 portrait at 60 dpi
        EXPECT_EQ(img.height(), 702);
    }
}

// A form of 16 columns wider than a portrait page, 150 rows, its page number in the
// footer; `fit` asks for the page width.
void buildWideForm(TabulorGrid& g, bool fit) {
    run(g, {{63, {0, 0, -1}}, {62, {0, 0, -1}}, {79, {0}}, {74, {38, 38, 38, 38}}});
    run(g, {{2, {1, 16}}, {1, {1, 150}}, {8, {-1, 19}}});
    for (int c = 1; c <= 16; ++c) call(g, 9, {c, 70});  // 1120 units against 718 of room
    for (int r = 1; r <= 150; ++r)
        for (int c = 1; c <= 16; ++c) call(g, 14, {r, c, QStringLiteral("R%1K%2").arg(r).arg(c)});
    call(g, 50, {1, 1, "Pagina: $P/$N", 8, 0});
    QVariantList on{-1};
    if (fit) g.invoke(QStringLiteral("SetFitToPageWidth"), on);
}

TEST(Render, APageFittedToItsWidthHoldsEveryColumnOnThePortraitSheet) {
    struct Case {
        const char* name;
        bool fit;
        int columnPages;
    };
    const Case cases[] = {{"as it is", false, 2}, {"fitted to the page width", true, 1}};
    std::vector<int> rowPages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabulorGrid g;
        buildWideForm(g, c.fit);
        const PageLayout L = g.layout();
        ASSERT_TRUE(L.ok);
        EXPECT_EQ(static_cast<int>(L.colPages.size()), c.columnPages);
        rowPages.push_back(static_cast<int>(L.rowPages.size()));
        // The sheet stays A4 portrait; the page drawn on it is larger by the scale.
        EXPECT_NEAR(L.sheet().width(), g.pageSetup().paperSize().width(), 1e-6);
        EXPECT_NEAR(L.sheet().height(), g.pageSetup().paperSize().height(), 1e-6);
        if (c.fit) {
            EXPECT_NEAR(L.scale, L.sheet().width() / (16 * 70 + 2 * 38), 1e-9);
            EXPECT_NEAR(L.body.width(), 16 * 70, 1e-6);
        } else {
            EXPECT_EQ(L.scale, 1);
        }
    }
    // Scaled down, a page also takes more rows.
    EXPECT_LT(rowPages[1], rowPages[0]);

    // A sheet that fits already is laid out as it is.
    TabulorGrid narrow;
    run(narrow, {{63, {0, 0, -1}}, {62, {0, 0, -1}}, {2, {1, 3}}, {1, {1, 5}}});
    const PageLayout before = narrow.layout();
    narrow.SetFitToPageWidth(true);
    const PageLayout after = narrow.layout();
    EXPECT_EQ(after.scale, 1);
    EXPECT_EQ(after.paper, before.paper);
    EXPECT_EQ(after.rowPages, before.rowPages);
}

TEST(Render, AFittedFormPrintsEveryColumnAndItsPageNumbersOnEachPortraitPage) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    TabulorGrid g;
    buildWideForm(g, true);
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("form.pdf");
    ASSERT_TRUE(g.WritePdf(pdf));
    const int pages = g.layout().pageCount();
    ASSERT_GE(pages, 2);
    const QString info = toolOutput(pdfinfo, {pdf}).value_or("");
    const auto count = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    EXPECT_EQ(count.captured(1).toInt(), pages) << info.toStdString();
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << "A4 portrait\n" << info.toStdString();
    const std::vector<int> starts = g.layout().rowStarts();
    for (int k = 1; k <= pages; ++k) {
        SCOPED_TRACE(k);
        const QString text =
            toolOutput(pdftotext, {"-f", QString::number(k), "-l", QString::number(k), pdf, "-"}).value_or("");
        const int first = starts[size_t(k - 1)];
        for (int col : {1, 8, 16}) EXPECT_TRUE(text.contains(QStringLiteral("R%1K%2").arg(first).arg(col))) << col;
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina: %1/%2").arg(k).arg(pages)));
    }
}

}  // namespace
}  // namespace corvalt::print
