// Filling the grid from SQL: the column-list forms, the statement composed,
// the mapping of a result onto rows, captions and field names, failures.
#include "platform/print/tests/Support.h"

#include <QDate>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

// A connection that answers one prepared result and remembers the statement.
class FakeSource : public GridQuerySource {
public:
    // Each select returns this same result, so a test sets it before filling; columns and rows are
    // not matched against the statement.
    QueryResult answer;
    bool fail = false;
    QString last;
    QueryResult select(const QString& statement) override {
        // Recorded before the possible throw, so a failing statement can be inspected too.
        last = statement;
        if (fail) throw corvalt::Error(-2147217865, "Provider", "Invalid object name 'pLipsa'.");
        return answer;
    }
};

// One parsing case. The name becomes part of the test's name, sql is the expected statement, and
// the three vectors run parallel, one element per parsed entry; an empty caption or a width of -1
// means the list gave none.
struct SpecCase {
    const char* name;
    QString spec, source, condition;
    QString sql;
    std::vector<QString> fields, captions;
    std::vector<int> widths;
};

class SpecTest : public ::testing::TestWithParam<SpecCase> {};

TEST_P(SpecTest, ParsedAndComposed) {
    const SpecCase& p = GetParam();
    const ColumnSpec spec = parseColumnSpec(p.spec);
    EXPECT_EQ(composeSelect(spec, p.source, p.condition), p.sql);
    std::vector<QString> fields, captions;
    std::vector<int> widths;
    // Splits the entries into one vector per property, so a mismatch shows which property differs.
    for (const auto& e : spec.entries) {
        fields.push_back(e.field);
        captions.push_back(e.caption);
        widths.push_back(e.width);
    }
    EXPECT_EQ(fields, p.fields);
    EXPECT_EQ(captions, p.captions);
    EXPECT_EQ(widths, p.widths);
}

// The _NO_CUSTOM_HEADER_ marker yields no entry of its own. Source and condition are pasted in
// with their own blanks, which explains the doubled spaces in the expected statements, and either
// may carry an ORDER BY. A blank condition adds no WHERE. "Marca,,60" parses to field Marca, no
// caption, width 60; entries are trimmed and empty ones dropped. The names must be unique and made
// of letters, digits and underscores, as the test framework requires.
INSTANTIATE_TEST_SUITE_P(
    Fill, SpecTest,
    ::testing::Values(
        SpecCase{"every_column",
                 "_NO_CUSTOM_HEADER_;*",
                 " (select marca, datastart from pContracte) pContracteSuspendate ",
                 " 1=1 order by marca, datastart ",
                 "SELECT * FROM  (select marca, datastart from pContracte) pContracteSuspendate  WHERE  1=1 "
                 "order by "
                 "marca, datastart ",
                 {"*"},
                 {""},
                 {-1}},
        SpecCase{"no_condition_nothing_appended",
                 "_NO_CUSTOM_HEADER_;*",
                 " dbo.FNI_ListaPontaj(12, '2024-3-01') Ps  ORDER BY Marca",
                 "",
                 "SELECT * FROM  dbo.FNI_ListaPontaj(12, '2024-3-01') Ps  ORDER BY Marca",
                 {"*"},
                 {""},
                 {-1}},
        SpecCase{"blank_condition", "*", "t", "   ", "SELECT * FROM t", {"*"}, {""}, {-1}},
        SpecCase{
            "fields_captions_widths",
            "Marca,,60;Nume,Nume si prenume,300;TipPontaj,Tip Pontaj,100;ValPontajZilnic,Val. Pontaj Zilnic",
            " Corvalt_DifPontajZilnicCumulat(5) ORDER BY Marca",
            "",
            "SELECT Marca, Nume, TipPontaj, ValPontajZilnic FROM  Corvalt_DifPontajZilnicCumulat(5) ORDER BY "
            "Marca",
            {"Marca", "Nume", "TipPontaj", "ValPontajZilnic"},
            {"", "Nume si prenume", "Tip Pontaj", "Val. Pontaj Zilnic"},
            {60, 300, 100, -1}},
        SpecCase{"blanks_and_trailing_separator",
                 " Marca; Nume; Zile;  DD; ;",
                 "t",
                 "",
                 "SELECT Marca, Nume, Zile, DD FROM t",
                 {"Marca", "Nume", "Zile", "DD"},
                 {"", "", "", ""},
                 {-1, -1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mixes the shapes in which a value can arrive: a date as QDate or as ISO text, a number as double
// or as text, a Boolean as true or as 1, and nulls in the text and date columns. Other tests rely
// on these exact positions.
QueryResult employees() {
    QueryResult r;
    r.columns = {{"Marca", QueryColumn::Number},
                 {"Nume", QueryColumn::Text},
                 {"Activ", QueryColumn::Boolean},
                 {"DataAng", QueryColumn::Date},
                 {"Salar", QueryColumn::Number}};
    r.rows = {{12, "Ionescu Ana", true, QDate(2020, 3, 1), 4500.5},
              {7, QVariant(), false, QVariant(QString("2019-11-30")), QString("3000.0000")},
              {31, "Pop Ion", 1, QVariant(), -0.25}};
    return r;
}

TEST(Fill, ResultBecomesRowsCaptionsAndFieldNames) {
    auto src = std::make_shared<FakeSource>();
    src->answer = employees();
    TabulorGrid g;
    // Font and lock are set while the grid is still empty; the end of the cell checks proves that
    // filling does not reset them.
    call(g, 116, {3, 0, 0, QVariant::fromValue(test::font("MS Sans Serif", 8.25))});
    call(g, 12, {3, 0, 0, -1});
    // The pointer is converted to the interface type first, because a QVariant is read back by the
    // exact type it was stored with.
    call(g, 97, {QVariant::fromValue(std::shared_ptr<GridQuerySource>(src))});
    EXPECT_TRUE(call(g, 98, {"_NO_CUSTOM_HEADER_;*", " (select 1) t ", ""}).toBool());
    EXPECT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(g.GetColCount(), 5);
    // Row 0 holds the captions and data starts at row 1. Booleans are written as 1 or 0, both date
    // shapes end up as dd.MM.yyyy, nulls as empty texts, and a number given as text keeps its
    // digits, "3000.0000".
    const struct {
        int row, col;
        QString text;
    } cells[] = {{0, 1, "Marca"}, {0, 4, "DataAng"}, {1, 1, "12"},         {1, 2, "Ionescu Ana"},
                 {1, 3, "1"},     {2, 3, "0"},       {1, 4, "01.03.2020"}, {2, 4, "30.11.2019"},
                 {2, 2, ""},      {3, 4, ""},        {1, 5, "4500.5"},     {2, 5, "3000.0000"},
                 {3, 5, "-0.25"}, {3, 3, "1"}};
    for (const auto& c : cells) EXPECT_EQ(g.GetCellValue(c.row, c.col), c.text) << c.row << "," << c.col;
    EXPECT_EQ(g.sheet().style(1, 1).h, HAlign::Right);  // numbers right, texts left
    EXPECT_EQ(g.sheet().style(1, 2).h, HAlign::Left);
    // The grid-wide settings made before the fill stay.
    EXPECT_TRUE(g.sheet().style(2, 2).locked);
    EXPECT_EQ(g.sheet().style(2, 2).family, "MS Sans Serif");

    // Captions rewritten; columns still found by field name, in any case.
    call(g, 159, {0, "Marca", "Marca angajat"});
    EXPECT_EQ(g.GetCellValue(0, 1), "Marca angajat");
    // Lookup goes by the field name from the query, not by the caption, which has just been
    // changed, and it ignores case.
    EXPECT_EQ(call(g, 154, {"marca"}).toInt(), 1);
    QVariantList byName{3, "NUME", QString()};
    g.invoke(158, byName);
    EXPECT_EQ(byName[2].toString(), "Pop Ion");
    // Removing a column shifts the indices.
    call(g, 6, {1});
    // Nume was column 2 and moves to 1 once column 1 is gone; the removed field is reported as
    // zero or less.
    EXPECT_EQ(call(g, 154, {"Nume"}).toInt(), 1);
    EXPECT_LE(call(g, 154, {"Marca"}).toInt(), 0);
}

// A filled cell keeps the value beside its text; a text written later drops it.
TEST(Fill, CellsKeepTheValuesTheyWereFilledWith) {
    auto src = std::make_shared<FakeSource>();
    src->answer = employees();
    TabulorGrid g;
    call(g, 97, {QVariant::fromValue(std::shared_ptr<GridQuerySource>(src))});
    ASSERT_TRUE(call(g, 98, {"*", "pSalariati", ""}).toBool());
    // Dates are kept as day counts with 30 December 1899 as day 0: 30.11.2019 is 43799 and
    // 01.03.2020 is 43891, 92 days later. Decimals follow the value, so 4500.5 has 1 and -0.25 has
    // 2, while the text "3000.0000" becomes a Currency with 4.
    const struct {
        int row, col;
        ValueKind kind;
        double number;
        int decimals;
    } cases[] = {
        {1, 1, ValueKind::Number, 12, 0},     {1, 2, ValueKind::Text, 0, 0},
        {2, 2, ValueKind::None, 0, 0},                                            // NULL
        {1, 3, ValueKind::None, 0, 0},                                            // Booleans are tick boxes
        {1, 4, ValueKind::Date, 43891, 0},    {2, 4, ValueKind::Date, 43799, 0},  // ISO text of a date column
        {1, 5, ValueKind::Number, 4500.5, 1}, {2, 5, ValueKind::Currency, 3000, 4},
        {3, 5, ValueKind::Number, -0.25, 2},
    };
    for (const auto& c : cases) {
        const CellValue& v = g.sheet().cell(c.row, c.col).value;
        EXPECT_EQ(v.kind, c.kind) << c.row << "," << c.col;
        EXPECT_DOUBLE_EQ(v.number, c.number) << c.row << "," << c.col;
        EXPECT_EQ(v.decimals, c.decimals) << c.row << "," << c.col;
    }
    const CellValue stamp =
        cellValueFor(QString("2024-03-01 10:30:00"), QueryColumn::DateTime, "01.03.2024 10:30:00");
    EXPECT_EQ(stamp.kind, ValueKind::DateTime);
    // The time is the fraction of the day: 10:30 is 10.5 / 24 = 0.4375, added to day 45352.
    EXPECT_DOUBLE_EQ(stamp.number, 45352 + 10.5 / 24);
    // The new text would itself read as an amount, yet the cell must not keep 4500.5 or derive
    // another value from it.
    call(g, 14, {1, 5, "4.600,00"});
    EXPECT_EQ(g.sheet().cell(1, 5).value.kind, ValueKind::None);
}

TEST(Fill, ColumnListGivesCaptionsAndWidths) {
    auto src = std::make_shared<FakeSource>();
    src->answer = employees();
    TabulorGrid g;
    g.SetConnection(src);
    // Set before the fill, since the fitting it asks for takes place as part of filling.
    call(g, 130, {17, 1, ""});
    g.FillFromSql("Marca,,60;Nume,Nume si prenume,300;Activ;DataAng,Data;Salar", "v", "");
    EXPECT_EQ(src->last, "SELECT Marca, Nume, Activ, DataAng, Salar FROM v");
    // The list has an empty caption for this field, so the field name stands in for it.
    EXPECT_EQ(g.GetCellValue(0, 1), "Marca");
    EXPECT_EQ(g.GetCellValue(0, 2), "Nume si prenume");
    EXPECT_EQ(g.GetCellValue(0, 4), "Data");
    EXPECT_EQ(g.GetColWidth(1), 60);
    EXPECT_EQ(g.GetColWidth(2), 300);
    // Option 17 fitted the columns without a width of their own.
    EXPECT_NE(g.GetColWidth(4), g.sheet().defaultColWidth());
}

TEST(Fill, SwappedArgumentsOfOneCallerAreTolerated) {
    auto src = std::make_shared<FakeSource>();
    src->answer = employees();
    TabulorGrid g;
    g.SetConnection(src);
    // The column list arrives third and the first argument is empty. The statement comes out as in
    // the usual order with no condition, so neither the marker nor a WHERE appears in it.
    call(g, 98, {"", " (select 1) t", "_NO_CUSTOM_HEADER_;*"});
    EXPECT_EQ(src->last, "SELECT * FROM  (select 1) t");
    EXPECT_EQ(g.GetRowCount(), 3);
}

TEST(Fill, AFailedStatementLeavesAnEmptyGridAndNoException) {
    auto src = std::make_shared<FakeSource>();
    src->answer = employees();
    TabulorGrid g;
    g.SetConnection(src);
    g.FillFromSql("*", "t", "");
    // Rows must be there before the failure, otherwise the empty grid checked below would prove
    // nothing.
    ASSERT_EQ(g.GetRowCount(), 3);
    src->fail = true;
    // Starts as true, so a false can only come from the call.
    bool ok = true;
    EXPECT_NO_THROW(ok = g.FillFromSql("*", "pLipsa", ""));
    EXPECT_FALSE(ok);
    EXPECT_EQ(g.GetRowCount(), 0);
    EXPECT_EQ(g.GetColCount(), 0);
    // The provider's message is kept for the caller, who sees no exception and has only the false
    // result to go by.
    EXPECT_TRUE(g.lastError().contains("Invalid object name"));

    // Without a source the fill also returns false and raises nothing.
    TabulorGrid none;  // no connection given
    EXPECT_FALSE(none.FillFromSql("*", "t", ""));
    EXPECT_EQ(none.GetRowCount(), 0);
}

TEST(Fill, PasswordsNeverReachTheLog) {
    // The key is recognised as password, Password or Pwd, with blanks around the equals sign kept.
    // An unquoted value ends at a blank or semicolon, so the dbname after it survives; a quoted
    // one is replaced whole, blanks and quotes included. Text without such a key comes back
    // unchanged.
    const struct {
        QString in, out;
    } cases[] = {
        {"Provider=PostgreSQL;Data Source=host=db user=ion password=secret dbname=x",
         "Provider=PostgreSQL;Data Source=host=db user=ion password=*** dbname=x"},
        {"Provider=SQLite;Password=abc;Data Source=a.db", "Provider=SQLite;Password=***;Data Source=a.db"},
        {"Pwd = 'a b c';User=x", "Pwd = ***;User=x"},
        {"Provider=SQLite;Data Source=/home/ion/corvalt.db",
         "Provider=SQLite;Data Source=/home/ion/corvalt.db"},
    };
    for (const auto& c : cases) EXPECT_EQ(redactConnectionText(c.in), c.out);
}

}  // namespace
}  // namespace corvalt::print
