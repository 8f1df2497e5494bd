// Spreadsheet and text exports of the visible grid.
#include "platform/print/Export.h"
#include "platform/print/tests/Support.h"

#include "platform/value/Regional.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

// A text read as a number in the Romanian format or the invariant one.
TEST(Export, NumbersInRegionalAndInvariantTexts) {
    const struct {
        const char* text;
        bool number;
        double value = 0;
        int decimals = 0;
        bool grouped = false;
    } cases[] = {
        {"1234", true, 1234, 0, false},
        {"935,06", true, 935.06, 2, true},  // grouped or not, it shows the same
        {"2537,25", true, 2537.25, 2, false},
        {"2.537,25", true, 2537.25, 2, true},
        {"-1.234.567,5", true, -1234567.5, 1, true},
        {"1.234", true, 1234, 0, true},  // the list's own format first: thousands
        {"1234.50", true, 1234.5, 2, false},
        {"-0.25", true, -0.25, 2, false},
        {"0,5", true, 0.5, 1, true},
        {"0", true, 0, 0, true},
        {"-0", true, 0, 0, true},
        {"9999999999", true, 9999999999.0, 0, false},
        {"12.2025", false},  // a month
        {"1.2025", false},
        {"01.2025", false},
        {"12.2025,00", false},     // no valid grouping, no invariant reading
        {"1850315123456", false},  // a personal numeric code
        {"12345678901", false},
        {"0123", false},  // leading zeros: a code
        {"RO49AAAA1B31007593840000", false},
        {"1.23.456", false},
        {"12.34.56", false},
        {"1.2345,6", false},
        {"1,2,3", false},
        {"1 234", false},
        {"12.", false},
        {"12,", false},
        {",5", false},
        {"-", false},
        {"", false},
        {" 12", false},
        {"1234567890123456", false},
        {"123.456.789.012.345,67", false},  // more than 15 digits
        {"15.03.2019", false},
        {"2024-03-01", false},
        {"Total", false},
    };
    for (const auto& c : cases) {
        const auto n = numberInText(QString::fromUtf8(c.text), u',', u'.');
        ASSERT_EQ(n.has_value(), c.number) << c.text;
        if (!n) continue;
        EXPECT_DOUBLE_EQ(n->value, c.value) << c.text;
        EXPECT_EQ(n->decimals, c.decimals) << c.text;
        EXPECT_EQ(n->grouped, c.grouped) << c.text;
    }
    // With "." as the decimal separator the grouping is ",".
    const auto en = numberInText(u"1,234.5", u'.', u',');
    ASSERT_TRUE(en.has_value());
    EXPECT_DOUBLE_EQ(en->value, 1234.5);
    EXPECT_FALSE(numberInText(u"1234,5", u'.', u','));
    EXPECT_FALSE(numberInText(u"12.2025", u'.', u','));
}

TEST(Export, DatesInTexts) {
    const QString pattern = QStringLiteral("dd.MM.yyyy");
    EXPECT_EQ(dateInText("15.03.2019", pattern), QDate(2019, 3, 15));
    EXPECT_EQ(dateInText("29.02.2024", pattern), QDate(2024, 2, 29));
    for (const char* text :
         {"29.02.2023", "15.3.2019", "12.2025", "15.03.19", "15/03/2019", "2019-03-15", "15.03.2019x", "Ion"})
        EXPECT_FALSE(dateInText(QString::fromUtf8(text), pattern).isValid()) << text;
}

TEST(Export, SheetNames) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Stat de plata", "Stat de plata"},
        {"Stat de plata [12/2025]: sectia *A*?", "Stat de plata 122025 sectia A"},
        {"  'Lista'  ", "Lista"},
        {"Situatia concediilor de odihna pe anul 2025", "Situatia concediilor de odihna"},
        // A long title stops before the word that does not fit whole.
        {"STAT DE PLATĂ — LUNA IANUARIE 2026", "STAT DE PLATĂ — LUNA IANUARIE"},
        {"Situatia contributiilor sociale 2025", "Situatia contributiilor sociale"},  // fits to the end
        {"Stat de plata pe sectii — decembrie", "Stat de plata pe sectii"},  // no dash left hanging
        {"Declaratia: contributii, impozite", "Declaratia contributii"},
        {"Centralizatorretinerilorsalariale lunare", "Centralizatorretinerilorsalaria"},  // one word
        {"Stații și țări: ăâî", "Stații și țări ăâî"},
        {"[]:*?/\\", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetNameFor(QString::fromUtf8(c.title)), QString::fromUtf8(c.name)) << c.title;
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
    g.setCsvSeparator(u',');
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

QByteArray csvOf(const Sheet& sheet, const ExportOptions& options) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.csv");
    if (!writeCsv(sheet, path, options)) return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The separator follows the decimal separator unless the export sets one; a
// text a spreadsheet would run as a formula gets the text mark, numbers not.
TEST(Export, CsvForARomanianDesk) {
    TabulorGrid g;
    const char* texts[] = {"=SUM(A1:A2)", "+40 721 000 000", "-5",       "-2.537,25", "- avans",
                           "@nume",       "Pop; Ion",        "2.537,25", "=A1;B1",    "1850315123456"};
    g.InsertCols(1, 10);
    g.InsertRows(1, 1);
    for (int c = 1; c <= 10; ++c) call(g, 14, {1, c, texts[c - 1]});
    ExportOptions ro;
    EXPECT_EQ(csvOf(g.sheet(), ro),
              "\xEF\xBB\xBF'=SUM(A1:A2);'+40 721 000 000;-5;-2.537,25;'- avans;'@nume;\"Pop; Ion\";2.537,25;"
              "\"'=A1;B1\";1850315123456\r\n");
    ExportOptions tab = ro;
    tab.csvSeparator = u'\t';
    EXPECT_EQ(
        csvOf(g.sheet(), tab),
        "\xEF\xBB\xBF'=SUM(A1:A2)\t'+40 721 000 000\t-5\t-2.537,25\t'- avans\t'@nume\tPop; Ion\t2.537,25\t"
        "'=A1;B1\t1850315123456\r\n");
    ExportOptions en;
    en.decimalSeparator = u'.';
    en.thousandsSeparator = u',';
    EXPECT_EQ(en.fieldSeparator(), u',');
    const QByteArray english = csvOf(g.sheet(), en);
    EXPECT_TRUE(english.contains(",-5,\"'-2.537,25\","))
        << english.toStdString();  // not a number in this format
    // The grid's own setting.
    g.setCsvSeparator(u'|');
    EXPECT_EQ(g.exportOptions().fieldSeparator(), u'|');
}

// An amount given as a text with a point ("2537.25", as a double turned into text
// gives it) is a number in the workbook, so the CSV writes it in the regional form
// too; codes, personal numbers, months and texts stay as they are written.
TEST(Export, CsvWritesNumberTextsAsTheWorkbookReadsThem) {
    const struct {
        const char* text;
        const char* csv;
    } cases[] = {
        {"2537.25", "2537,25"},   {"-0.5", "-0,5"},     {"1.5", "1,5"},
        {"1234.50", "1234,50"},   {"2.537,25", "2.537,25"}, {"935,06", "935,06"},
        {"1.234", "1.234"},  // a grouped thousand in the list's own format
        {"100", "100"},           {"0012", "0012"},     {"1850315123456", "1850315123456"},
        {"12.2025", "12.2025"},   {"15.03.2019", "15.03.2019"}, {"1.2.3", "1.2.3"},
        {"v1.5", "v1.5"},         {"Total", "Total"},
    };
    const int n = int(std::size(cases));
    TabulorGrid g;
    g.InsertCols(1, n);
    g.InsertRows(1, 1);
    for (int c = 1; c <= n; ++c) call(g, 14, {1, c, cases[c - 1].text});
    QByteArray expected("\xEF\xBB\xBF");
    for (int c = 0; c < n; ++c) expected += QByteArray(c ? ";" : "") + cases[c].csv;
    expected += "\r\n";
    ExportOptions ro;
    EXPECT_EQ(csvOf(g.sheet(), ro), expected);
    // Whatever the CSV writes as a number, the workbook reads as one, and the other way round.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const bool rewritten = text != QString::fromUtf8(c.csv);
        if (rewritten) {
            EXPECT_TRUE(numberInText(text, ro.decimalSeparator, ro.thousandsSeparator)) << c.text;
        }
        if (rewritten) {
            const auto back = numberInText(QString::fromUtf8(c.csv), ro.decimalSeparator, QChar());
            ASSERT_TRUE(back) << c.csv;
            EXPECT_DOUBLE_EQ(back->value, numberInText(text, ro.decimalSeparator, ro.thousandsSeparator)->value);
        }
    }
    // Where the list's decimal separator is the point, nothing changes.
    ExportOptions en;
    en.decimalSeparator = u'.';
    en.thousandsSeparator = u',';
    const QByteArray english = csvOf(g.sheet(), en);
    EXPECT_TRUE(english.startsWith("\xEF\xBB\xBF" "2537.25,-0.5,1.5,1234.50,")) << english.toStdString();
}

// The exports read the installation's regional setting.
TEST(Export, OptionsFollowTheRegionalSetting) {
    const Regional saved = Regional::current();
    Regional::setCurrent(Regional::english());
    const ExportOptions en = ExportOptions::regional();
    Regional::setCurrent(Regional::romanian());
    const ExportOptions ro = ExportOptions::regional();
    Regional::setCurrent(saved);
    EXPECT_EQ(en.decimalSeparator, u'.');
    EXPECT_EQ(en.thousandsSeparator, u',');
    EXPECT_EQ(en.fieldSeparator(), u',');
    EXPECT_EQ(en.shortDate, "MM/dd/yyyy");
    EXPECT_EQ(dateInText("03/15/2019", en.shortDate), QDate(2019, 3, 15));
    EXPECT_EQ(ro.fieldSeparator(), u';');
    EXPECT_EQ(ro.shortDate, "dd.MM.yyyy");
}

TEST(Export, TheListsTitleNamesTheSheet) {
    TabulorGrid g;
    EXPECT_EQ(g.exportOptions().title, "");
    call(g, 49, {1, 2, "Pagina $P", 8, 0});
    call(g, 49, {2, 2, "Situatia concediilor", 10, -1});
    EXPECT_EQ(g.exportOptions().title, "Situatia concediilor");  // the first centred line without page fields
    g.setExportTitle("  Stat de plata  ");
    EXPECT_EQ(g.exportOptions().title, "Stat de plata");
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
