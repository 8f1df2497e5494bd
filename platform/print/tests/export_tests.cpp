// Spreadsheet and text exports of the visible grid.
#include "platform/print/Export.h"
#include "platform/print/tests/Support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

TEST(Export, NumbersOnlyWhereTheTextIsAPlainNumber) {
    const struct {
        QString text;
        bool number;
        double value;
        int decimals;
    } cases[] = {
        {"1234", true, 1234, 0},
        {"1234.50", true, 1234.5, 2},
        {"-0.25", true, -0.25, 2},
        {"0", true, 0, 0},
        {"0123", false, 0, 0},
        {"1,5", false, 0, 0},
        {"1 234", false, 0, 0},
        {"12.", false, 0, 0},
        {"", false, 0, 0},
        {"1850315123456", true, 1850315123456.0, 0},  // 13 digits stay exact with the "0" format
        {"1234567890123456", false, 0, 0},
        {"2024-03-01", false, 0, 0},
        {"Total", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto n = numberInText(c.text);
        ASSERT_EQ(n.has_value(), c.number) << c.text.toStdString();
        if (!n) continue;
        EXPECT_DOUBLE_EQ(n->value, c.value);
        EXPECT_EQ(n->decimals, c.decimals);
    }
}

// Captions in row 0, a hidden row, a hidden column, a list cell, a merge.
void buildList(TabulorGrid& g) {
    run(g, {{2, {1, 4}},
            {1, {1, 4}},
            {14, {0, 1, "Marca"}},
            {14, {0, 2, "Nume, prenume"}},
            {14, {0, 3, "Ascuns"}},
            {14, {0, 4, "Stare"}},
            {62, {3, 3, -1}},
            {14, {1, 1, "12"}},
            {14, {1, 2, "Pop \"Ionel\""}},
            {14, {2, 1, "13"}},
            {14, {2, 2, "  spatii"}},
            {14, {3, 1, "ascuns"}},
            {63, {3, 3, -1}},
            {11, {1, 1, 4, KindList}},
            {18, {1, 1, 4, "1\tActiv\r\n2\tSuspendat"}},
            {14, {1, 4, "2"}},
            {14, {4, 1, "Total"}},
            {36, {4, 1, 4, 2}}});
}

TEST(Export, CsvHoldsTheVisibleGrid) {
    QTemporaryDir dir;
    TabulorGrid g;
    buildList(g);
    const QString path = dir.filePath("lista.csv");
    ASSERT_TRUE(g.WriteCsv(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "Marca,\"Nume, prenume\",Stare\r\n"
        "12,\"Pop \"\"Ionel\"\"\",Suspendat\r\n"
        "13,\"  spatii\",\r\n"
        "Total,,\r\n";
    EXPECT_EQ(f.readAll(), expected);
}

TEST(Export, HeadingStripsWithoutTextsAreLeftOut) {
    TabulorGrid g;
    run(g, {{2, {1, 2}}, {1, {1, 2}}, {14, {1, 1, "a"}}});
    EXPECT_EQ(exportRows(g.sheet()), (std::vector<int>{1, 2}));
    EXPECT_EQ(exportCols(g.sheet()), (std::vector<int>{1, 2}));
    call(g, 14, {0, 2, "B"});
    EXPECT_EQ(exportRows(g.sheet()), (std::vector<int>{0, 1, 2}));
    call(g, 63, {0, 0, -1});
    EXPECT_EQ(exportRows(g.sheet()), (std::vector<int>{1, 2}));
}

TEST(Export, XlsxIsAWorkbook) {
    QTemporaryDir dir;
    TabulorGrid g;
    buildList(g);
    run(g, {{49, {1, 1, "Unitatea & Co", 8, 0}},
            {49, {2, 3, "Pagina: $P/$N", 8, 0}},
            {120, {2, 2, 1}},
            {35, {0, 0}}});
    const QString path = dir.filePath("lista.xlsx");
    ASSERT_TRUE(g.WriteXlsx(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("PK"));
    EXPECT_TRUE(bytes.contains("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(g.WriteXlsx(dir.filePath("no/such/folder/lista.xlsx")));
}

}  // namespace
}  // namespace corvalt::print
