// Bound statements (DBStatement) on the engine of the test run: the literal text
// they render, what they store against the same statements composed as text, the
// query form, the affected count, and the errors of binding and running.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;
using rstest::DbTest;
using stravon::DBStatement;
using stravon::SqlLiteral;

TEST(SqlLiteral, WritesValuesAsTheTextBuildersDo) {
    const struct {
        const char* name;
        Value value;
        const char* literal;
    } cases[] = {
        {"apostrophes doubled", Value("O'Brien's"), "'O''Brien''s'"},
        // Each of the text's apostrophes doubled, then the text between two: two
        // apostrophes are four, six with the enclosing ones; one at each end of "a"
        // gives ''a'' inside, '''a''' in all.
        {"apostrophes only", Value("''"), "''''''"},
        {"apostrophes at both ends", Value("'a'"), "'''a'''"},
        {"empty text", Value(QString()), "''"},
        {"null", Value::null(), "NULL"},
        {"empty value", Value(), "NULL"},
        {"negative currency", Value(Currency::parse(QStringLiteral("-1234.5"))), "-1234.5"},
        {"smallest currency", Value(Currency::fromRaw(-1)), "-0.0001"},
        {"whole currency", Value(Currency::fromInt(3)), "3"},
        {"long", Value(int32_t(-7)), "-7"},
        {"integer", Value(int16_t(5)), "5"},
        {"double", Value(0.1 + 0.2), "0.3"},
        {"double of fifteen digits", Value(2.0 / 3.0), "0.666666666666667"},
        {"small double", Value(-1.5e-7), "-1.5E-07"},
        {"large double", Value(1e15), "1E+15"},
        {"negative zero", Value(-0.0), "0"},
        {"single", Value(float(0.1f)), "0.1"},
        {"date", Value(Date::fromYmd(2024, 2, 29)), "'2024-02-29'"},
        {"date and time", Value(Date::fromYmdHms(2024, 2, 29, 13, 5, 9)), "'2024-02-29 13:05:09'"},
        {"true", Value(true), "-1"},
        {"false", Value(false), "0"},
        {"marker inside a text", Value("a?b"), "'a?b'"},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlLiteral(c.value).toStdString(), c.literal) << c.name;
}

TEST(SqlLiteral, RefusesWhatNoStatementCanCarry) {
    const Value refused[] = {Value(std::numeric_limits<double>::infinity()),
                             Value(std::numeric_limits<double>::quiet_NaN()),
                             Value(std::make_shared<corvalt::ValueObject>())};
    for (const Value& v : refused) {
        try {
            SqlLiteral(v);
            ADD_FAILURE() << "accepted " << Value::typeName(v.type());
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 13);
        }
    }
}

// A column of rows bound as an array: each value as its literal, in order, after what
// the text holds; what no literal carries is refused as SqlLiteral refuses it.
TEST(SqlLiteral, AColumnOfRowsIsItsValuesLiteralsInOrder) {
    EXPECT_EQ(Dialect::ArrayText({}), QStringLiteral("{}"));
    const std::vector<Value> column = {Value(Currency::parse(QStringLiteral("-1234.5"))), Value::null(),
                                       Value(2.0 / 3.0), Value(int32_t(7)), Value(1e15), Value()};
    EXPECT_EQ(Dialect::ArrayText(column), QStringLiteral("{-1234.5,NULL,0.666666666666667,7,1E+15,NULL}"));
    QString list = QStringLiteral("x=");
    AppendSqlLiteral(list, Value("O'Brien"));
    EXPECT_EQ(list, QStringLiteral("x='O''Brien'"));
    for (const double refused : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        try {
            Dialect::ArrayText({Value(1), Value(refused)});
            ADD_FAILURE() << "accepted " << refused;
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 13);
        }
    }
}

TEST(Placeholders, SkipQuotedTextsNamesAndComments) {
    const struct {
        const char* sql;
        size_t markers;
    } cases[] = {
        {"SELECT ? AS a, '?' AS b", 1},
        {"SELECT 'it''s ?' AS a, ? AS \"b?\"", 1},
        {"SELECT ? -- a ? in a comment\n, ? /* ? */", 2},
        {"SELECT $$ ? $$ AS a, ?", 1},
        {"UPDATE t SET a=?,b=? WHERE c=?", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stravon::engine::placeholderPositions(QString::fromUtf8(c.sql)).size(), c.markers) << c.sql;
}

class StatementTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (const char* table : {"bound_rows", "text_rows"})
            exec(QStringLiteral("CREATE TABLE %1 (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                                "Suma NUMERIC(18,4), Rata DOUBLE PRECISION, Data DATE, Nota VARCHAR(20))")
                     .arg(QLatin1String(table)));
    }
    static QString insertInto(const char* table) {
        return QStringLiteral("INSERT INTO %1 (Id, Nume, Suma, Rata, Data, Nota) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(QLatin1String(table));
    }
    // The values of row i: apostrophes, nulls, negative amounts and dates among them.
    static std::vector<Value> rowValues(int i) {
        const Value name = i % 5 == 0 ? Value::null() : Value(QStringLiteral("Ang'ajat %1").arg(i));
        const Value amount = i % 7 == 0 ? Value::null() : Value(Currency::fromRaw(int64_t(i) * -12345));
        const Value rate = i % 11 == 0 ? Value::null() : Value(i / 7.0);
        const Value day = i % 13 == 0 ? Value::null() : Value(Date(Date::fromYmd(2024, 1, 1).serial() + i % 400));
        const Value note = i % 3 == 0 ? Value(i) : Value(QString());
        return {Value(i), name, amount, rate, day, note};
    }
    // A table's rows as text; on SQLite with each value's storage class.
    std::string rows(const char* table) {
        const QString t = QLatin1String(table);
        if (stravon::testing::onPostgres())
            return this->table(QStringLiteral("SELECT Id, Nume, Suma, Rata, Data, Nota FROM %1 ORDER BY Id").arg(t));
        return this->table(QStringLiteral("SELECT Id, Nume, typeof(Nume), Suma, typeof(Suma), Rata, typeof(Rata), "
                                          "Data, typeof(Data), Nota, typeof(Nota) FROM %1 ORDER BY Id")
                               .arg(t));
    }
};

TEST_F(StatementTest, TenThousandRunsStoreWhatTheTextStatementsStore) {
    constexpr int kRows = 10000;
    DBStatement bound(conn, insertInto("bound_rows"));
    DBStatement textForm(conn, insertInto("text_rows"));
    ASSERT_EQ(bound.ParameterCount(), 6);
    conn->BeginTrans();
    for (int i = 1; i <= kRows; ++i) {
        const std::vector<Value> values = rowValues(i);
        ASSERT_EQ(bound.Execute(values), 1);
        textForm.BindAll(values);
        int32_t affected = 0;
        conn->Execute(textForm.Text(), affected, 1);
        ASSERT_EQ(affected, 1);
    }
    conn->CommitTrans();
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM bound_rows")), std::to_string(kRows));
    EXPECT_EQ(rows("bound_rows"), rows("text_rows"));
    EXPECT_EQ(table(QStringLiteral("SELECT Nume, Suma, Data, Nota FROM bound_rows WHERE Id = 1")),
              "Ang'ajat 1,-1.2345,2024-01-02,");
}

TEST_F(StatementTest, RendersTheStatementWithItsLiterals) {
    DBStatement s(conn, insertInto("bound_rows"));
    EXPECT_EQ(s.Text(), insertInto("bound_rows"));  // nothing bound yet
    s.BindAll({Value(1), Value("O'Brien"), Value(Currency::parse(QStringLiteral("-0.5"))), Value::null(),
               Value(Date::fromYmd(2024, 12, 31)), Value(true)});
    EXPECT_EQ(s.Text().toStdString(),
              "INSERT INTO bound_rows (Id, Nume, Suma, Rata, Data, Nota) VALUES "
              "(1, 'O''Brien', -0.5, NULL, '2024-12-31', -1)");
}

TEST_F(StatementTest, ReturnsTheAffectedCount) {
    DBStatement insert(conn, insertInto("bound_rows"));
    for (int i = 1; i <= 6; ++i) insert.Execute(rowValues(i));
    DBStatement update(conn, QStringLiteral("UPDATE bound_rows SET Nota = ? WHERE Id <= ?"));
    const struct {
        int upTo;
        int32_t affected;
    } cases[] = {{0, 0}, {2, 2}, {10, 6}};
    for (const auto& c : cases) EXPECT_EQ(update.Execute({Value("x"), Value(c.upTo)}), c.affected) << c.upTo;
}

TEST_F(StatementTest, TheQueryFormGivesARecordsetOverItsRows) {
    DBStatement insert(conn, insertInto("bound_rows"));
    for (int i = 1; i <= 20; ++i) insert.Execute(rowValues(i));
    DBStatement query(conn, QStringLiteral("SELECT Id, Nume FROM bound_rows WHERE Id > ? ORDER BY Id"));
    auto first = query.Query({Value(2)});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SQLStatement(), QStringLiteral("SELECT Id, Nume FROM bound_rows WHERE Id > 2 ORDER BY Id"));
    // A second run while the first recordset still has rows to fetch leaves it whole.
    auto second = query.Query({Value(18)});
    int count = 0;
    for (; !first->Eof(); first->MoveNext()) ++count;
    EXPECT_EQ(count, 18);
    EXPECT_EQ(second->Fields()->Item("Id")->Value().toInt32(), 19);
    EXPECT_EQ(second->Fields()->Item("Nume")->Value(), Value("Ang'ajat 19"));
}

// The same marker takes values of other kinds on later runs, each read as its literal
// would be: an integer, then a decimal where the engine first saw an integer, a number
// and then a text for a text column.
TEST_F(StatementTest, ValuesOfOtherKindsOnLaterRuns) {
    DBStatement sum(conn, QStringLiteral("SELECT ? + 1 AS v"));
    const struct {
        Value value;
        const char* expected;
    } sums[] = {{Value(2), "3"},
                {Value(Currency::parse(QStringLiteral("2.5"))), "3.5"},
                {Value(2), "3"},
                {Value(0.25), "1.25"},
                {Value::null(), ""}};
    for (const auto& c : sums) {
        auto rs = sum.Query({c.value});
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->Fields()->Item("v")->Value().toInvariantString().toStdString(), c.expected)
            << c.value.toInvariantString().toStdString();
    }
    DBStatement insert(conn, QStringLiteral("INSERT INTO bound_rows (Id, Nume) VALUES (?, ?)"));
    const Value names[] = {Value(5), Value("abc"), Value::null(), Value(Currency::parse(QStringLiteral("-1.5"))),
                           Value(corvalt::Date::fromYmd(2024, 3, 1))};
    int id = 0;
    for (const Value& name : names) EXPECT_EQ(insert.Execute({Value(++id), name}), 1);
    EXPECT_EQ(table(QStringLiteral("SELECT Nume FROM bound_rows ORDER BY Id")), "5;abc;;-1.5;2024-03-01");
}

TEST_F(StatementTest, BindingAndRunningErrors) {
    DBStatement s(conn, QStringLiteral("UPDATE bound_rows SET Nota = ? WHERE Id = ?"));
    EXPECT_EQ(errorOf([&] { s.Bind(2, Value(1)); }).number(), 9);
    EXPECT_EQ(errorOf([&] { s.Bind(-1, Value(1)); }).number(), 9);
    EXPECT_EQ(errorOf([&] { s.Bind(0, Value(std::make_shared<corvalt::ValueObject>())); }).number(), 13);
    EXPECT_EQ(errorOf([&] { s.BindAll({Value(1)}); }).number(), 5);
    s.Bind(0, Value("x"));
    EXPECT_EQ(errorOf([&] { s.Execute(); }).number(), 4002);  // the second value is not bound
    s.ClearBindings();
    EXPECT_EQ(s.Text(), s.SQL());

    const corvalt::Error refused = errorOf([&] { DBStatement bad(conn, QStringLiteral("SELEC ? FROM")); });
    EXPECT_NE(refused.number(), 0);
    EXPECT_EQ(conn->Error()->SQLState(), QStringLiteral("42601"));

    // A statement kept after its connection closed raises instead of running.
    DBStatement kept(conn, QStringLiteral("SELECT ? AS v"));
    conn->CloseConnection();
    EXPECT_EQ(errorOf([&] { kept.Execute({Value(1)}); }).number(), 4002);
    EXPECT_EQ(errorOf([&] { DBStatement closed(conn, QStringLiteral("SELECT 1")); }).number(), 4002);
}

// Binding writes no text: a value is checked as it is bound and written out when the
// statement's text is read. The refusals are those of the literal, raised by Bind with
// its own source, and leave the value unbound; every other kind writes the literal.
TEST_F(StatementTest, BindChecksAValueAndTheTextWritesItsLiteral) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Value refused[] = {Value(inf), Value(-inf), Value(nan), Value(float(inf)), Value(float(-inf)),
                             Value(float(nan)), Value(std::make_shared<corvalt::ValueObject>())};
    for (const Value& v : refused) {
        const std::string kind = Value::typeName(v.type());
        DBStatement s(conn, QStringLiteral("SELECT ?"));
        const corvalt::Error literal = errorOf([&] { SqlLiteral(v); });
        const corvalt::Error bound = errorOf([&] { s.Bind(0, v); });
        EXPECT_EQ(bound.number(), 13) << kind;
        EXPECT_EQ(bound.source(), QStringLiteral("DBStatement::Bind")) << kind;
        EXPECT_EQ(bound.description(), literal.description()) << kind;
        EXPECT_EQ(s.Text(), QStringLiteral("SELECT ?")) << kind;
    }
    const Value accepted[] = {Value(), Value::null(), Value(true), Value(int16_t(-3)), Value(int32_t(70000)),
                              Value(float(0.1f)), Value(-0.0), Value(1e20), Value(0.1 + 0.2),
                              Value(Currency::fromRaw(-12345)), Value(Date::fromYmd(2024, 2, 29)),
                              Value(Date::fromYmdHms(2024, 2, 29, 13, 5, 9)), Value("it's"), Value(QString())};
    for (const Value& v : accepted) {
        DBStatement s(conn, QStringLiteral("SELECT ?"));
        s.Bind(0, v);
        EXPECT_EQ(s.Text(), QStringLiteral("SELECT ") + SqlLiteral(v)) << Value::typeName(v.type());
    }
}

// On SQLite a double or a single binds as the number its literal text stands for, a
// whole number where the text has neither a point nor an exponent: doubles of no short
// form, ties of their fifteenth digit, whole numbers around the change to an exponent,
// tiny magnitudes and singles, against the value read from the literal's text.
TEST_F(StatementTest, ANumberBindsAsTheValueOfItsLiteral) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "PostgreSQL reads every bound value from its text";
    exec(QStringLiteral("CREATE TABLE numbers (Id INTEGER NOT NULL PRIMARY KEY, V)"));
    std::vector<Value> values = {
        Value(0.0),         Value(-0.0),           Value(3.0),         Value(-2.5),
        Value(0.1 + 0.2),   Value(1e14),           Value(999999999999999.0), Value(1e15),
        Value(1e15 + 1),    Value(123456789012345678.0), Value(1e-4),  Value(1e-5),
        Value(0.00012345678901234567), Value(1000000000000005.0), Value(100000000000000.5),
        Value(5e-324),      Value(1e300),          Value(float(0.1f)), Value(float(16777216.0f)),
        Value(float(1.5e-7f))};
    std::mt19937_64 random(1403);
    std::uniform_int_distribution<int64_t> cents(-100000000, 100000000);
    for (int i = 0; i < 1500; ++i) {
        const int64_t c = cents(random);
        values.emplace_back(double(c) / 7);
        values.emplace_back(double(c) / 100 * 0.16);
        values.emplace_back(double(c) * 1e9 / 3);
        values.emplace_back(double(c) / 1e12);
        values.emplace_back(float(double(c) / 300));
    }
    DBStatement insert(conn, QStringLiteral("INSERT INTO numbers (Id, V) VALUES (?, ?)"));
    conn->BeginTrans();
    for (size_t i = 0; i < values.size(); ++i) insert.Execute({Value(int32_t(i)), values[i]});
    conn->CommitTrans();
    DBStatement read(conn, QStringLiteral("SELECT V, typeof(V) AS T FROM numbers ORDER BY Id"));
    auto rs = read.Query();
    for (const Value& v : values) {
        ASSERT_FALSE(rs->Eof());
        const stravon::engine::BoundValue literal = stravon::engine::describeBound(v);
        const Value stored = rs->Fields()->Item(QStringLiteral("V"))->Value();
        const QString type = rs->Fields()->Item(QStringLiteral("T"))->Value().toText();
        const std::string what = literal.text.toStdString();
        if (literal.kind == stravon::engine::BoundValue::Kind::Integer) {
            EXPECT_EQ(type, QStringLiteral("integer")) << what;
            EXPECT_EQ(stored.toInt64(), literal.text.toLongLong()) << what;
        } else {
            EXPECT_EQ(type, QStringLiteral("real")) << what;
            const double expected = literal.text.toDouble();
            EXPECT_TRUE(stored.toDouble() == expected && std::signbit(stored.toDouble()) == std::signbit(expected))
                << what << " stored as " << QString::number(stored.toDouble(), 'g', 17).toStdString();
        }
        rs->MoveNext();
    }
}

// The columns of a statement run again follow the schema on SQLite, where they are kept
// from its first run: a column added, a size and a default changed with the table made
// anew, and a text column whose values turn to numbers.
TEST_F(StatementTest, AStatementRunAgainDescribesItsColumnsAsTheSchemaNowIs) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "the columns are kept on SQLite only";
    exec(QStringLiteral("CREATE TABLE shapes (Id INTEGER NOT NULL PRIMARY KEY, A VARCHAR(10) DEFAULT 'x')"));
    exec(QStringLiteral("INSERT INTO shapes (Id) VALUES (1)"));
    DBStatement all(conn, QStringLiteral("SELECT * FROM shapes"));
    auto rs = all.Query();
    ASSERT_EQ(rs->Fields()->Count(), 2);
    EXPECT_EQ(rs->Fields()->Item("A")->Size(), 10);
    exec(QStringLiteral("ALTER TABLE shapes ADD COLUMN B INTEGER NOT NULL DEFAULT 7"));
    rs = all.Query();
    ASSERT_EQ(rs->Fields()->Count(), 3);
    EXPECT_EQ(rs->Fields()->Item("B")->Value().toInt32(), 7);
    EXPECT_FALSE(rs->Fields()->Item("B")->AllowNull());
    exec(QStringLiteral("DROP TABLE shapes"));
    exec(QStringLiteral("CREATE TABLE shapes (Id INTEGER NOT NULL PRIMARY KEY, A VARCHAR(30) DEFAULT 'y', B)"));
    exec(QStringLiteral("INSERT INTO shapes (Id, B) VALUES (1, 'text')"));
    rs = all.Query();
    ASSERT_EQ(rs->Fields()->Count(), 3);
    EXPECT_EQ(rs->Fields()->Item("A")->Size(), 30);
    EXPECT_EQ(rs->Fields()->Item("A")->DefaultValue().toText(), QStringLiteral("y"));
    const int32_t textType = rs->Fields()->Item("B")->DataType();
    exec(QStringLiteral("UPDATE shapes SET B = 2.5"));
    rs = all.Query();
    EXPECT_NE(rs->Fields()->Item("B")->DataType(), textType);
    EXPECT_EQ(rs->Fields()->Item("B")->Value().toDouble(), 2.5);
}

}  // namespace

}  // namespace stravon
