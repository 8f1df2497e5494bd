// Layout templates: save and load round trips, rich-text placeholders keeping
// their runs, and load failures the caller has to handle.
#include "platform/print/RichText.h"
#include "platform/print/tests/Support.h"
#include "platform/value/testing/TestFolders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

// Encodes a solid 8 x 4 image in memory. PNG is lossless, so the tests can decode it later and
// compare a pixel for exact colour equality.
QByteArray pngBytes(QColor colour) {
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A grid that uses every kind of state a template carries.
void buildRichGrid(TabulorGrid& g, const QString& headerPicture) {
    // Each entry is a member number with its arguments. The first two come first because they
    // create the 4 columns and 5 rows that the later entries address.
    run(g, {{2, {1, 4}},
            {1, {1, 5}},
            {14, {0, 1, "Marca"}},
            {14, {1, 1, "Nume si prenume"}},
            {14, {2, 3, "1234.50"}},
            {9, {1, 120}},
            {9, {4, 0}},
            {62, {3, 3, -1}},
            {8, {2, 40}},
            {63, {5, 5, -1}},
            {120, {2, 4, 1}},
            {36, {1, 1, 1, 2}},
            {35, {1, 1}},
            {116, {0, 2, 3, QVariant::fromValue(test::font("Courier New", 9.75, true))}},
            {20, {0, 0, 2, 3, 2}},
            {20, {3, 1, 0, 0, 4}},
            {80, {2, 1, 3, 4, 0, 1}},
            {81, {2, 1, 2, 4, 4, 128 + 256 * 128 + 65536 * 128}},
            {7, {2, 3, 0, 13434879}},
            {12, {0, 4, 2, -1}},
            {11, {1, 1, 2, KindTickBox}},
            {11, {1, 1, 3, KindList}},
            {18, {1, 1, 3, "1\tDa\r\n0\tNu\r\n"}},
            {107, {4, 22, 0, 0}},
            {78, {1, 1, 1, 4, -1}},
            {64, {3, 1, 3, 4, 0, 1}},
            {79, {-1}},
            {74, {60, 120, 10, 50}},
            {118, {5, 10}},
            {77, {0, 1}},
            {130, {23, 0, "A3"}},
            {48, {3, 2}},
            {49, {1, 1, "Unitatea", 8, 1}},
            {49, {2, 3, "Pagina $P/$N", 7, 0}},
            {117, {0, 2, 3, QVariant::fromValue(test::font("Arial", 7.5))}},
            {50, {1, 2, "Director", 8, 0}},
            {150, {headerPicture, 1}}});
    // Writes a cell with two runs of different formatting, so the round trip has to carry the runs
    // as well as the plain text.
    call(g, 14,
         {3, 2,
          runsToMarkup({{"Subsemnatul ", "Times New Roman", 11, false, false, false},
                        {"@Nume", "Times New Roman", 11, true, false, true}})});
    call(g, 11, {0, 4, 1, KindPicture});
    call(g, 172, {4, 1, pngBytes(Qt::red), 2});
}

TEST(Layouts, SaveLoadRoundTripKeepsEverything) {
    QTemporaryDir dir;
    const QString pic = dir.filePath("antet.png");
    {
        // The inner scope closes the file, and so flushes it, before the grid is given its path.
        QFile f(pic);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngBytes(Qt::blue));
    }
    TabulorGrid a;
    buildRichGrid(a, pic);
    const QByteArray saved = a.SaveLayout();

    TabulorGrid b;
    // Member 53 takes the saved bytes themselves, while 52 in the tests below takes a file path.
    call(b, 53, {saved});
    // Equal bytes show that loading drops nothing that saving writes. They can't show a setting
    // that saving itself leaves out, which is why the checks below look at single values.
    EXPECT_EQ(b.SaveLayout(), saved);
    EXPECT_EQ(b.pageSetup(), a.pageSetup());

    const Sheet& s = b.sheet();
    EXPECT_EQ(s.rowCount(), 5);
    EXPECT_EQ(s.colCount(), 4);
    EXPECT_EQ(b.GetCellValue(0, 1), "Marca");
    EXPECT_EQ(b.GetColWidth(1), 120);
    EXPECT_FALSE(s.colShown(3));
    // Column 4 was never hidden explicitly: it was given width 0, which counts as not shown.
    // Column 3 was hidden through member 62.
    EXPECT_FALSE(s.colShown(4));
    EXPECT_EQ(b.GetRowHeight(2), 40);
    EXPECT_FALSE(s.rowShown(5));
    EXPECT_TRUE(s.row(4).pageBreak);
    EXPECT_EQ(s.spans(), (std::vector<Span>{{1, 1, 1, 2}}));
    EXPECT_EQ(s.frozenRows(), 1);
    EXPECT_EQ(s.style(2, 3).family, "Courier New");
    EXPECT_TRUE(s.style(2, 3).bold);
    EXPECT_EQ(s.style(2, 3).h, HAlign::Right);
    EXPECT_EQ(s.style(5, 4).v, VAlign::Centre);
    EXPECT_EQ(QColor::fromRgba(s.style(2, 2).border[SideBottom].colour), QColor(128, 128, 128));
    // Colours are passed with red in the low byte: 13434879 = 255 + 256 * 255 + 65536 * 204, so
    // red 255, green 255, blue 204.
    EXPECT_EQ(QColor::fromRgba(s.style(3, 1).back), QColor(255, 255, 204));
    // The background was set on row 3 and must not spread to the row above.
    EXPECT_FALSE(s.style(2, 1).hasBack);
    EXPECT_TRUE(s.style(4, 2).locked);
    EXPECT_EQ(s.style(1, 2).kind, KindTickBox);
    EXPECT_EQ(s.displayText(2, 3), "1234.50");
    // The list arrives as one string, with a line for each entry and a tab between key and label,
    // so "1\tDa" becomes the pair {"1", "Da"}. The assertion stops the test before an unset list
    // is dereferenced.
    ASSERT_TRUE(s.col(3).list);
    EXPECT_EQ(s.col(3).list->at(0), (std::pair<QString, QString>{"1", "Da"}));
    EXPECT_EQ(s.col(4).type, TypeInteger);
    EXPECT_TRUE(s.style(1, 4).wrap);
    ASSERT_TRUE(s.cell(3, 2).runs);
    EXPECT_EQ(s.cell(3, 2).runs->size(), 2u);
    ASSERT_TRUE(s.cell(4, 1).picture);
    EXPECT_EQ(QImage::fromData(*s.cell(4, 1).picture).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(b.pageSetup().landscape);
    EXPECT_EQ(b.pageSetup().paper, "A3");
    EXPECT_EQ(b.pageSetup().header[1][2].family, "Arial");
    // The picture was given as a path, but the page setup holds the encoded image, so the layout
    // carries the picture itself.
    EXPECT_EQ(QImage::fromData(b.pageSetup().headerPicture).pixelColor(0, 0), QColor(Qt::blue));
}

TEST(Layouts, PlaceholderReplacedThroughReadAndWriteKeepsRuns) {
    TabulorGrid g;
    call(g, 52, {corvalt::testing::testFolder("CORVALT_PRINT_TEST_DIR", "/data/cerere.ogl")});
    ASSERT_EQ(g.GetRowCount(), 4);
    QVariantList args{2, 1, QString()};
    // The member writes its result into the third argument, so the list has to be a named variable
    // that can be read afterwards.
    g.invoke(13, args);
    const QString source = args[2].toString();
    ASSERT_TRUE(isMarkup(source));
    // The replacement works on the markup text, so the new name lands inside the run that held the
    // placeholder and takes over its bold and underline.
    call(g, 14, {2, 1, QString(source).replace("@Nume", "POPESCU ION").replace("@Adresa", "Cluj")});

    const Cell& cell = g.sheet().cell(2, 1);
    ASSERT_TRUE(cell.runs);
    ASSERT_EQ(cell.runs->size(), 4u);
    const TextRun& name = cell.runs->at(1);
    EXPECT_EQ(name.text, "POPESCU ION");
    EXPECT_TRUE(name.bold);
    EXPECT_TRUE(name.underline);
    EXPECT_EQ(name.family, "Times New Roman");
    EXPECT_FALSE(cell.runs->at(0).bold);
    EXPECT_EQ(cell.text, "Subsemnatul POPESCU ION        , domiciliat in Cluj");
    // A plain cell reads and writes plain text.
    EXPECT_EQ(g.GetCellValue(1, 1), "CERERE");
    // What the template fixed about the page.
    EXPECT_EQ(g.pageSetup().marginBottom, 170);
    EXPECT_TRUE(g.pageSetup().centreHorizontally);
    // The page placeholders stay unexpanded in the page setup.
    EXPECT_EQ(g.pageSetup().header[0][2].text, "$P/$N");
    EXPECT_FALSE(g.sheet().rowShown(0));
}

TEST(Layouts, LoadReplacesTheWholeGrid) {
    TabulorGrid g;
    // Sets up more columns and rows than the template has, a span and a header text, so anything a
    // load merged instead of replaced would show.
    run(g, {{2, {1, 6}}, {1, {1, 30}}, {36, {1, 1, 2, 2}}, {49, {3, 2, "vechi", 8, 0}}});
    call(g, 52, {corvalt::testing::testFolder("CORVALT_PRINT_TEST_DIR", "/data/cerere.ogl")});
    EXPECT_EQ(g.GetColCount(), 1);
    EXPECT_TRUE(g.sheet().spans().empty());
    EXPECT_TRUE(g.pageSetup().header[2][1].text.isEmpty());
}

struct FailureCase {
    const char* name;
    QByteArray content;  // empty: no file at all
    // True makes a folder at the path, so the path exists but can't be read as a file; content is
    // then ignored.
    bool directory;
    int number;
};

class LayoutFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LayoutFailureTest, ErrorForTheCallerGridUnchanged) {
    const FailureCase& p = GetParam();
    QTemporaryDir dir;
    QString path = dir.filePath("AdeverintaX.ogl");
    if (p.directory)
        QDir(dir.path()).mkdir("AdeverintaX.ogl");
    else if (!p.content.isEmpty()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.content);
    }
    TabulorGrid g;
    // The four margins differ, so the marginTop check below, which expects the second argument,
    // can't pass on another margin's value.
    run(g, {{2, {1, 2}}, {1, {1, 3}}, {14, {1, 1, "pastrat"}}, {74, {1, 2, 3, 4}}});
    QVariantList args{path};
    try {
        g.invoke(QStringLiteral("InitializeFromFile"), args);
        // FAIL returns from the test at once, so the checks on the grid run only after a
        // LayoutError was caught.
        FAIL() << "the load should fail";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.number(), p.number);
        EXPECT_EQ(e.source(), "TabulorGrid::LoadLayoutFile");
    }
    // A load must validate the whole document before it touches the grid. The last two cases
    // declare a valid 1 x 1 grid and fail later, at a cell; resizing first would leave 1 row here
    // instead of 3.
    EXPECT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(g.GetCellValue(1, 1), "pastrat");
    EXPECT_EQ(g.pageSetup().marginTop, 2);
}

// Content that can be read but not accepted gives 321, whether it is no JSON, another format,
// version 2, style 4 with an empty style list, or a cell in row 3 of a one-row grid. The case
// names become part of the test names and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutFailureTest,
    ::testing::Values(
        FailureCase{"missing", {}, false, 53}, FailureCase{"unreadable", {}, true, 75},
        FailureCase{"not_json", "<xml/>", false, 321},
        FailureCase{"foreign_document", R"({"format":"other","version":1})", false, 321},
        FailureCase{"newer_version",
                    R"({"format":"corvalt-grid-layout","version":2,"grid":{"rows":0,"cols":0}})", false, 321},
        FailureCase{"bad_style_index",
                    R"({"format":"corvalt-grid-layout","version":1,"grid":{"rows":1,"cols":1},"styles":[],)"
                    R"("cells":[{"r":1,"c":1,"style":4,"text":"x"}]})",
                    false, 321},
        FailureCase{"cell_outside_grid",
                    R"({"format":"corvalt-grid-layout","version":1,"grid":{"rows":1,"cols":1},)"
                    R"("cells":[{"r":3,"c":1,"text":"x"}]})",
                    false, 321}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layouts, SavedFileLoadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SomajTehnicCerere.ogl");
    TabulorGrid a;
    run(a, {{2, {1, 2}}, {1, {1, 2}}, {14, {2, 2, "@Unitate"}}, {8, {1, 48}}});
    QVariantList args{path};
    // Called by name with a path, SaveLayout writes a file; the direct call without arguments in
    // the round trip test returns the bytes.
    a.invoke(QStringLiteral("SaveLayout"), args);
    TabulorGrid b;
    call(b, 52, {path});
    EXPECT_EQ(b.GetCellValue(2, 2), "@Unitate");
    EXPECT_EQ(b.GetRowHeight(1), 48);
}

}  // namespace
}  // namespace corvalt::print
