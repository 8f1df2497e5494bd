// The values of a result are the same whichever way the engine reads them: a statement
// run from its text, a prepared statement's result and a forward reading (on PostgreSQL
// a server cursor read a chunk at a time) give the same columns and the same kind, value
// and text for every column type the schema uses and their edge values.
#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <string>
#include <vector>

#include "data/DBStatement.h"
#include "data/provider/Engine.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Value;
using rstest::DbTest;
using stravon::DBRecordset;
using stravon::DBStatement;

// A value as exactly as it is held: its kind, then its figure (a double's bits, a
// Currency's units, a Date's serial), its text, or its bytes.
std::string held(const Value& v) {
    std::string out = Value::typeName(v.type());
    out += ':';
    switch (v.type()) {
        case Value::Type::Null:
        case Value::Type::Empty:
            break;
        case Value::Type::Single:
        case Value::Type::Double: {
            const double d = v.toDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            out += std::to_string(bits) + "=" + v.toInvariantString().toStdString();
            break;
        }
        case Value::Type::Currency:
            out += std::to_string(v.toCurrency().raw());
            break;
        case Value::Type::Date:
            out += QString::number(v.toDate().serial(), 'g', 17).toStdString() + "=" +
                   v.toInvariantString().toStdString();
            break;
        case Value::Type::String:
            out += "'" + v.toInvariantString().toStdString() + "'";
            break;
        case Value::Type::Object: {
            const auto blob = std::dynamic_pointer_cast<stravon::engine::Blob>(v.toObject());
            out += blob ? blob->bytes().toHex().toStdString() : std::string("?");
            break;
        }
        default:
            out += v.toInvariantString().toStdString();
            break;
    }
    return out;
}

// Every row of a recordset, each value as it is held, with the columns' types.
std::vector<std::string> rows(DBRecordset& rs) {
    std::vector<std::string> out;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string row;
        for (const auto& f : *rs.Fields()) row += held(f->Value()) + " | ";
        out.push_back(row);
    }
    return out;
}

std::string columns(DBRecordset& rs) {
    std::string out;
    for (const auto& f : *rs.Fields())
        out += f->Name().toStdString() + " " + std::to_string(f->DataType()) + "/" + std::to_string(f->Size()) +
               "/" + std::to_string(f->Precision()) + (f->AllowNull() ? "" : " not null") + "; ";
    return out;
}

class ResultFormsTest : public DbTest {
protected:
    // The rows of `sql` from its text, through a prepared statement and through a
    // forward reading of `chunk` rows at a time: all three the same, columns too.
    void expectSameEverywhere(const QString& sql, int chunk = 2) {
        SCOPED_TRACE(sql.toStdString());
        auto text = open(sql);
        ASSERT_TRUE(text);
        const std::string textColumns = columns(*text);
        const std::vector<std::string> expected = rows(*text);
        ASSERT_FALSE(expected.empty());

        DBStatement statement(conn, sql);
        auto prepared = statement.Query();
        ASSERT_TRUE(prepared);
        EXPECT_EQ(columns(*prepared), textColumns);
        EXPECT_EQ(rows(*prepared), expected);

        auto forward = statement.QueryForward(chunk);
        ASSERT_TRUE(forward);
        EXPECT_EQ(columns(*forward), textColumns);
        EXPECT_EQ(rows(*forward), expected);
    }
};

struct Case {
    const char* name;
    const char* expression;  // one value of a SELECT
    bool postgresOnly;
};

// Edge values of each type, as the engines write them.
const Case kCases[] = {
    // NUMERIC(18,4), the amounts: read as Currency
    {"amount", "CAST(1234.5678 AS NUMERIC(18,4))", false},
    {"amount zero", "CAST(0 AS NUMERIC(18,4))", false},
    {"amount negative", "CAST(-0.0001 AS NUMERIC(18,4))", false},
    {"amount whole ten thousands", "CAST(10000 AS NUMERIC(18,4))", false},
    {"amount largest", "CAST(99999999999999.9999 AS NUMERIC(18,4))", false},
    {"amount smallest", "CAST(-99999999999999.9999 AS NUMERIC(18,4))", false},
    {"amount null", "CAST(NULL AS NUMERIC(18,4))", false},
    // other scales and no scale at all
    {"rate of six decimals", "CAST(-4.975123 AS NUMERIC(18,6))", false},
    {"whole numeric", "CAST(-123456789012 AS NUMERIC(15,0))", false},
    {"numeric rounded at the fifth decimal, half to even", "CAST('2.00005' AS NUMERIC)", true},
    {"numeric rounded up at the fifth decimal", "CAST('2.000050001' AS NUMERIC)", true},
    {"numeric of odd units rounded at half", "CAST('-2.00015' AS NUMERIC)", true},
    {"numeric of many decimals", "CAST('0.000000000123456789' AS NUMERIC)", true},
    {"numeric of maximum scale", "CAST('1.123456789012345678901234567890' AS NUMERIC(38,30))", true},
    {"numeric beyond the Currency", "CAST('922337203685477.5808' AS NUMERIC)", true},
    {"numeric at the Currency's end", "CAST('-922337203685477.5808' AS NUMERIC)", true},
    {"huge numeric", "CAST('123456789012345678901234567890123456789' AS NUMERIC)", true},
    {"huge numeric with decimals", "CAST('-98765432109876543210.123456789' AS NUMERIC(40,9))", true},
    {"numeric not a number", "CAST('NaN' AS NUMERIC)", true},
    {"numeric infinite", "CAST('-Infinity' AS NUMERIC)", true},
    {"numeric of a sum", "SUM(CAST(0.1 AS NUMERIC(18,4)) * 3)", false},
    {"numeric of a division", "CAST(1 AS NUMERIC) / 3", true},
    // integers
    {"smallint", "CAST(-32768 AS SMALLINT)", false},
    {"integer", "CAST(2147483647 AS INTEGER)", false},
    {"integer negative", "CAST(-2147483648 AS INTEGER)", false},
    {"bigint beyond a Long", "CAST(-9223372036854775808 AS BIGINT)", false},
    {"bigint inside a Long", "CAST(42 AS BIGINT)", false},
    {"integer null", "CAST(NULL AS INTEGER)", false},
    // floating point
    {"double", "CAST(0.1 AS DOUBLE PRECISION)", false},
    {"double of many digits", "CAST(1 AS DOUBLE PRECISION) / 3", false},
    {"double tiny", "CAST('4.9e-324' AS DOUBLE PRECISION)", true},
    {"double negative zero", "CAST('-0' AS DOUBLE PRECISION)", true},
    {"double infinite", "CAST('-Infinity' AS DOUBLE PRECISION)", true},
    {"double not a number", "CAST('NaN' AS DOUBLE PRECISION)", true},
    {"real", "CAST(3.1415927 AS REAL)", true},
    // texts
    {"varchar", "CAST('Ştefan Ţurcanu' AS VARCHAR(40))", false},
    {"varchar empty", "CAST('' AS VARCHAR(12))", false},
    {"char padded", "CAST('ab' AS CHAR(5))", true},
    {"char of blanks", "CAST('' AS CHAR(3))", true},
    {"text with a newline", "CAST('rând 1' || {newline} || 'rând 2' AS TEXT)", false},
    {"name", "CAST('pg_class' AS NAME)", true},
    // dates and times
    {"date", "CAST('2026-12-31' AS DATE)", true},
    {"date day 0", "CAST('1899-12-30' AS DATE)", true},
    {"date before 1970 and 1900", "CAST('1812-02-29' AS DATE)", true},
    {"date of the first year the Date holds", "CAST('0100-01-01' AS DATE)", true},
    {"date before the Date's range", "CAST('0099-12-31' AS DATE)", true},
    {"date before the era", "CAST('0044-03-15 BC' AS DATE)", true},
    {"date far in the future", "CAST('9999-12-31' AS DATE)", true},
    {"date beyond four digits", "CAST('12345-06-07' AS DATE)", true},
    {"date infinite", "CAST('infinity' AS DATE)", true},
    {"date before all", "CAST('-infinity' AS DATE)", true},
    {"timestamp", "CAST('2026-03-01 13:45:59' AS TIMESTAMP)", true},
    {"timestamp with microseconds", "CAST('1969-07-20 20:17:40.999999' AS TIMESTAMP)", true},
    {"timestamp before day 0", "CAST('1899-12-29 06:00:00.5' AS TIMESTAMP)", true},
    {"timestamp at midnight", "CAST('2000-01-01 00:00:00' AS TIMESTAMP)", true},
    {"timestamp before the era", "CAST('0001-01-01 10:00:00.25 BC' AS TIMESTAMP)", true},
    {"timestamp before the Date's range", "CAST('0042-01-01 23:59:59.1' AS TIMESTAMP)", true},
    {"timestamp infinite", "CAST('infinity' AS TIMESTAMP)", true},
    // Booleans and bytes
    {"boolean true", "CAST(1 = 1 AS BOOLEAN)", true},
    {"boolean false", "CAST(1 = 0 AS BOOLEAN)", true},
    {"boolean null", "CAST(NULL AS BOOLEAN)", true},
    {"bytes", "CAST('\\x00ff27' AS BYTEA)", true},
    {"bytes empty", "CAST('' AS BYTEA)", true},
    // types the engine reads as their text
    {"time", "CAST('13:45:10' AS TIME)", true},
    {"timestamp with time zone", "CAST('2026-03-01 13:45:59+02' AS TIMESTAMPTZ)", true},
    {"interval", "CAST('1 day 02:00' AS INTERVAL)", true},
    {"money", "CAST(1234.56 AS MONEY)", true},
    {"single character", "CAST('x' AS \"char\")", true},
};

TEST_F(ResultFormsTest, EveryTypeAndEdgeValueReadsAlikeFromTextAndPreparedAndForward) {
    const bool postgres = stravon::testing::onPostgres();
    for (const Case& c : kCases) {
        if (c.postgresOnly && !postgres) continue;
        SCOPED_TRACE(c.name);
        QString expression = QString::fromUtf8(c.expression);
        expression.replace(QStringLiteral("{newline}"), postgres ? QStringLiteral("chr(10)") : QStringLiteral("char(10)"));
        // A numeric column and a text beside the value: a result of several columns.
        expectSameEverywhere(QStringLiteral("SELECT %1 AS v, CAST(7 AS NUMERIC(18,4)) AS w, 'x' AS t").arg(expression));
    }
}

// Rows of a table of every column type, with NULLs, read a few at a time, in several
// chunks, and all at once: the same rows as the statement's text gives.
TEST_F(ResultFormsTest, TableOfEveryColumnTypeReadsAlikeInChunks) {
    const bool postgres = stravon::testing::onPostgres();
    exec(QStringLiteral("CREATE TABLE forms (Id INTEGER NOT NULL PRIMARY KEY, Suma NUMERIC(18,4), "
                        "Curs NUMERIC(18,6), Mic SMALLINT, Mare BIGINT, Real DOUBLE PRECISION, "
                        "Nume VARCHAR(20), Cod CHAR(5), Nota TEXT, Data DATE, Moment TIMESTAMP)"));
    const char* const values[] = {
        "1, 1500.5, 4.975, 1, 1, 0.5, 'Popescu', 'ab', 'o notă', '2020-01-15', '2020-01-15 08:30:00'",
        "2, -0.0001, -0.000001, -32768, -9223372036854775808, -1e300, '', '', '', '1900-02-28', "
        "'1899-12-30 00:00:01'",
        "3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "4, 99999999999999.9999, 999999999999.999999, 32767, 9223372036854775807, 2.5e-308, 'Ţară', 'abcde', "
        "'x', '9999-12-31', '9999-12-31 23:59:59'",
        "5, 0, 0, 0, 0, 0, 'z', 'z', 'z', '1969-12-31', '1969-12-31 23:59:59'",
    };
    for (const char* v : values)
        exec(QStringLiteral("INSERT INTO forms (Id, Suma, Curs, Mic, Mare, Real, Nume, Cod, Nota, Data, Moment) "
                            "VALUES (%1)")
                 .arg(QString::fromUtf8(v)));
    const QString all = QStringLiteral("SELECT * FROM forms ORDER BY Id");
    for (const int chunk : {1, 2, 5, 100}) {
        SCOPED_TRACE(chunk);
        expectSameEverywhere(all, chunk);
    }
    // Computed columns beside the stored ones; and, on PostgreSQL, one read as text.
    expectSameEverywhere(QStringLiteral("SELECT Id, Suma * 2 AS Dublu, Suma / 3 AS Trei, COALESCE(Nume, Cod) AS N, "
                                        "Mare + 0 AS M FROM forms ORDER BY Id DESC"));
    if (postgres)
        expectSameEverywhere(QStringLiteral("SELECT Id, Suma, CAST(Moment AS TIMESTAMPTZ) AS Z, Data FROM forms "
                                            "ORDER BY Id"));
}

// A forward reading whose columns are not those its statement was prepared with (the
// table changed since) reads them as they now are, in a transaction and outside one.
TEST_F(ResultFormsTest, ForwardReadingOfAStatementWhoseColumnsChangedSinceItWasPrepared) {
    if (!stravon::testing::onPostgres()) GTEST_SKIP() << "a column's type changed under a prepared statement";
    exec(QStringLiteral("CREATE TABLE moved (Id INTEGER NOT NULL PRIMARY KEY, Moment TIMESTAMP, Suma NUMERIC(18,4))"));
    for (int i = 1; i <= 5; ++i)
        exec(QStringLiteral("INSERT INTO moved (Id, Moment, Suma) VALUES (%1, '2026-01-0%1 10:00:00', %1.25)").arg(i));
    const QString sql = QStringLiteral("SELECT Id, Moment, Suma FROM moved ORDER BY Id");
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        exec(QStringLiteral("ALTER TABLE moved ALTER COLUMN Moment TYPE TIMESTAMP"));
        DBStatement statement(conn, sql);
        exec(QStringLiteral("ALTER TABLE moved ALTER COLUMN Moment TYPE TIMESTAMPTZ"));
        if (inTransaction) conn->BeginTrans();
        auto forward = statement.QueryForward(2);
        ASSERT_TRUE(forward);
        const std::vector<std::string> got = rows(*forward);
        auto text = open(sql);
        ASSERT_TRUE(text);
        EXPECT_EQ(got, rows(*text));
        EXPECT_EQ(got.size(), 5u);
        if (inTransaction) conn->CommitTrans();
    }
}

}  // namespace

}  // namespace stravon
