// Scalar functions inside SQL text: the same results from the SQLite body, the
// PostgreSQL body and the C++ call, inside a SELECT list, a WHERE and an UPDATE.
#include <gtest/gtest.h>


#include <QString>

#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"

namespace stravon {

using namespace stravon;
using corvalt::Currency;
using corvalt::Value;

namespace {

// CreateSqlFunctions refuses a connection that is not open, so it comes after OpenConnection. A
// test that adds a function of its own registers it before calling this, so that the returned
// connection already knows it.
std::shared_ptr<DBConnection> openDatabase() {
    auto conn = DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    CreateSqlFunctions(*conn);
    return conn;
}

// Reads the first column of the first row and ignores the rest. With no recordset or no row it
// gives a default-built Value instead of failing, so the queries passed here are written to have a
// single answer.
Value scalar(DBConnection& conn, const QString& sql) {
    auto rs = conn.Execute(sql);
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(0)->Value();
}

// The text goes into the statement as it stands, without quotes, so it has to be a numeral. A
// missing text becomes the keyword NULL.
QString sqlOf(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("NULL");
}

// Null, or the number as Currency (SQLite answers with a double, PostgreSQL with NUMERIC).
std::optional<Currency> amount(const Value& v) {
    if (v.isNull()) return std::nullopt;
    return v.toCurrency();
}

// Counterpart of amount(): both sides of a comparison are optionals, so a Null answer matches only
// a case without a result, and numbers are compared as Currency, not as text. Parsing from text
// keeps binary fractions out of the expected value.
std::optional<Currency> expected(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return Currency::parse(*text);
}

// The numbers are kept as text so that one case can serve as an SQL literal, a stored column value
// and a Currency argument without passing through a double. A missing member stands for SQL NULL.
// The position of a case in kRotCases is also its Id in SqlFnRot, which is how the tests find the
// expected result of a row.
struct RotCase {
    std::optional<QString> value, mode, step, result;
};

// Hand-worked: the quotient value/step, then the mode's rule on it.
const std::vector<RotCase> kRotCases = {
    {"2.5", "0", "1", "3"},  // a half goes up
    {"2.4999", "0", "1", "2"},
    {"-2.5", "0", "1", "-2"},  // a negative half goes up too, towards plus infinity
    {"-2.5001", "0", "1", "-3"},
    {"0", "0", "1", "0"},
    {"0", "1", "1", "0"},
    {"0", "2", "1", "0"},
    {"2.1", "1", "1", "3"},  // up whenever a remainder is left
    {"2.0001", "3", "1", "3"},
    {"2", "1", "1", "2"},  // no remainder, no step up
    {"-2.1", "1", "1", "-2"},
    {"2.9", "2", "1", "2"},    // down
    {"-2.1", "2", "1", "-3"},  // down is towards minus infinity
    {"1235", "0", "10", "1240"},
    {"1234.99", "0", "10", "1230"},
    {"2.675", "0", "0.01", "2.68"},  // a half of a decimal step (2.675 is no exact double)
    {"0.3", "1", "0.1", "0.3"},      // an exact multiple of a decimal step stays
    {"0.3", "2", "0.1", "0.3"},
    {"2.5", "0", "0.5", "2.5"},
    {"20.875", "3", "1", "21"},  // 167 hours of 8
    {"7", "2", "-2", "8"},       // a negative step: 7 / -2 = -3.5, down to -4 steps
    {std::nullopt, "0", "1", std::nullopt},
    {"2.5", std::nullopt, "1", std::nullopt},
    {"2.5", "0", std::nullopt, std::nullopt},
};

// The tests share one connection and one table, filled once. Column R changes along the way: it is
// Null until the update test has run, so no other test may count on its content. V, M, S and E
// must stay as inserted, since the tests compare them with kRotCases.
class SqlFunctionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        conn_ = openDatabase();
        // Four decimals are just enough for the finest cases, such as 2.4999 and -2.5001;
        // PostgreSQL would round a finer value on storing it, and the row would no longer be the
        // case it stands for. E holds the expected result, R receives the computed one.
        conn_->Execute(
            QStringLiteral("CREATE TABLE SqlFnRot (Id INTEGER PRIMARY KEY, V NUMERIC(18,4),"
                           " M INTEGER, S NUMERIC(18,4), E NUMERIC(18,4), R NUMERIC(18,4))"));
        for (size_t i = 0; i < kRotCases.size(); ++i) {
            const RotCase& c = kRotCases[i];
            // The first arg() fills %1 with the Id and the second fills %2 to %5 in one pass. Case
            // 0 becomes VALUES (0, 2.5, 0, 1, 3), and case 21, whose value is missing, becomes
            // VALUES (21, NULL, 0, 1, NULL). R is not named, so it starts as Null.
            conn_->Execute(QStringLiteral("INSERT INTO SqlFnRot (Id, V, M, S, E) VALUES (%1, %2, %3, %4, %5)")
                               .arg(int(i))
                               .arg(sqlOf(c.value), sqlOf(c.mode), sqlOf(c.step), sqlOf(c.result)));
        }
    }
    // Drops the suite's reference here, rather than leaving the static pointer to hold the
    // connection until the program ends.
    static void TearDownTestSuite() { conn_.reset(); }

    static std::shared_ptr<DBConnection> conn_;
};

std::shared_ptr<DBConnection> SqlFunctionsTest::conn_;

// Runs the cases twice, first with arguments read from typed columns and then with literals,
// because the engine sees different argument types in the two forms and both must reach the same
// function.
TEST_F(SqlFunctionsTest, RotInASelectListOverColumnsAndLiterals) {
    auto rs = conn_->Execute(QStringLiteral("SELECT Id, F_Rot(V, M, S) AS r FROM SqlFnRot ORDER BY Id"));
    size_t rows = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++rows) {
        const size_t id = size_t(rs->Fields()->Item("Id")->Value().toInt32());
        EXPECT_EQ(amount(rs->Fields()->Item("r")->Value()), expected(kRotCases[id].result)) << "case " << id;
    }
    // Without this count an empty or short result would pass, since the loop above checks only the
    // rows it is given.
    EXPECT_EQ(rows, kRotCases.size());

    for (size_t i = 0; i < kRotCases.size(); ++i) {
        const RotCase& c = kRotCases[i];
        if (!c.value || !c.mode || !c.step) continue;  // an untyped NULL literal does not pick a function
        const Value r =
            scalar(*conn_, QStringLiteral("SELECT F_Rot(%1, %2, %3) AS r").arg(*c.value, *c.mode, *c.step));
        EXPECT_EQ(amount(r), expected(c.result)) << "literals of case " << i;
    }
}

TEST_F(SqlFunctionsTest, RotOfAQuotientComputedInTheStatement) {
    // The meal-ticket statements round a ratio of hours that no decimal type holds exactly.
    struct Case {
        // The +0.00 makes the division a decimal one: 167/8 between integers would give 20 on both
        // engines, whereas (167+0.00)/8 is 20.875 and rounds to 21. Likewise 160/6 is 26.66...,
        // which mode 0 takes to 27 and mode 2 to 26. In doubles 0.1+0.2 lies slightly above 0.3,
        // and mode 1 would go on to 0.4 if that tail counted as a remainder.
        const char* expr;
        const char* result;
    } cases[] = {
        {"F_Rot((167+0.00)/8, 0, 1)", "21"}, {"F_Rot((160+0.00)/6, 0, 1)", "27"},
        {"F_Rot((160+0.00)/6, 2, 1)", "26"}, {"F_Rot((168+0.00)/8, 1, 1)", "21"},
        {"F_Rot(0.1+0.2, 1, 0.1)", "0.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amount(scalar(*conn_, QStringLiteral("SELECT ") + QLatin1String(c.expr))),
                  Currency::parse(QLatin1String(c.result)))
            << c.expr;
}

TEST_F(SqlFunctionsTest, RotInAWhereClause) {
    // Three of the 24 cases have a missing argument and so no result, which leaves 21 here. In
    // SQL, NULL = NULL is not true, so those three rows drop out of the first count and must turn
    // up in the IS NULL count below.
    size_t withValue = 0;
    for (const RotCase& c : kRotCases) withValue += c.result ? 1 : 0;
    EXPECT_EQ(
        scalar(*conn_, QStringLiteral("SELECT COUNT(*) FROM SqlFnRot WHERE F_Rot(V, M, S) = E")).toInt32(),
        int(withValue));
    EXPECT_EQ(scalar(*conn_, QStringLiteral("SELECT COUNT(*) FROM SqlFnRot WHERE F_Rot(V, M, S) IS NULL"))
                  .toInt32(),
              int(kRotCases.size() - withValue));
}

TEST_F(SqlFunctionsTest, RotInAnUpdateSet) {
    int32_t affected = 0;
    conn_->Execute(QStringLiteral("UPDATE SqlFnRot SET R = F_Rot(V, M, S)"), affected, 1);
    // Rows whose result is Null are updated too, so the count is that of the whole table and not
    // of the rows that received a number.
    EXPECT_EQ(affected, int32_t(kRotCases.size()));
    auto rs = conn_->Execute(QStringLiteral("SELECT Id, R FROM SqlFnRot ORDER BY Id"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const size_t id = size_t(rs->Fields()->Item("Id")->Value().toInt32());
        EXPECT_EQ(amount(rs->Fields()->Item("R")->Value()), expected(kRotCases[id].result)) << "case " << id;
    }
}

TEST_F(SqlFunctionsTest, CallFunctionGivesWhatTheStatementsGive) {
    for (size_t i = 0; i < kRotCases.size(); ++i) {
        const RotCase& c = kRotCases[i];
        // Every argument goes in as a Currency, the mode included, so the function has to accept a
        // whole number in that type as well. The lower-case name in the call below shows that the
        // lookup ignores case.
        auto arg = [](const std::optional<QString>& t) {
            return t ? Value(Currency::parse(*t)) : Value::null();
        };
        const Value r =
            CallFunction(conn_, QStringLiteral("f_rot"), {arg(c.value), arg(c.mode), arg(c.step)});
        EXPECT_EQ(amount(r), expected(c.result)) << "case " << i;
    }
    // Doubles count with their 15 significant digits, as the program writes them.
    EXPECT_EQ(CallFunction(conn_, QStringLiteral("F_Rot"), {Value(2.675), Value(int32_t(0)), Value(0.01)}),
              Value(Currency::parse(QStringLiteral("2.68"))));
    // The double 0.1 + 0.2 is 0.30000000000000004. Cut to 15 digits it is 0.3, exactly three steps
    // of 0.1, so rounding up leaves it alone; with the tail it would become 0.4.
    EXPECT_EQ(CallFunction(conn_, QStringLiteral("F_Rot"), {Value(0.1 + 0.2), Value(int32_t(1)), Value(0.1)}),
              Value(Currency::parse(QStringLiteral("0.3"))));
    // A number given as text is accepted: 12.5 / 5 = 2.5, the half goes up to 3 steps, and 3 * 5 =
    // 15.
    EXPECT_EQ(
        CallFunction(conn_, QStringLiteral("F_Rot"), {Value("12.5"), Value(int32_t(0)), Value(int32_t(5))}),
        Value(Currency::fromInt(15)));
    // F_Rot takes three arguments; a call with two raises an error instead of filling in the step.
    EXPECT_THROW(CallFunction(conn_, QStringLiteral("F_Rot"), {Value(1.0), Value(int32_t(0))}),
                 corvalt::Error);
    // An argument no statement can carry is refused before the database's own function
    // is called.
    const Value refused[] = {Value(std::numeric_limits<double>::quiet_NaN()),
                             Value(std::numeric_limits<double>::infinity()),
                             Value(std::static_pointer_cast<corvalt::ValueObject>(
                                 std::make_shared<stravon::engine::Blob>(QByteArray("x"))))};
    // NaN, infinity and an object value must all be refused with the same number and text.
    // ADD_FAILURE does not stop the test, so one accepted value does not hide the outcome of the
    // next.
    for (const Value& v : refused) {
        try {
            CallFunction(conn_, QStringLiteral("abs"), {v});
            ADD_FAILURE() << "the argument was accepted";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_EQ(e.description(), QStringLiteral("Argument nepermis pentru o functie"));
        }
    }
}

TEST_F(SqlFunctionsTest, AnUnknownModeOrAZeroStepFailsTheStatement) {
    struct Case {
        const char* sql;
        const char* message;  // empty: the engine's own text
    } cases[] = {
        {"SELECT F_Rot(2.5, 7, 1)", "Mod de rotunjire eronat (<>0,1,2,3)"},
        {"SELECT F_Rot(2.5, -1, 1)", "Mod de rotunjire eronat (<>0,1,2,3)"},
        {"SELECT F_Rot(2.5, 0, 0)", ""},
        {"UPDATE SqlFnRot SET R = F_Rot(V, 4, S) WHERE Id = 0", "Mod de rotunjire eronat (<>0,1,2,3)"},
    };
    // Read before the failing update and compared after it, so the check holds whether the update
    // test has already filled R or not.
    const Value before = scalar(*conn_, QStringLiteral("SELECT R FROM SqlFnRot WHERE Id = 0"));
    for (const Case& c : cases) {
        try {
            conn_->Execute(QLatin1String(c.sql));
            ADD_FAILURE() << c.sql << " did not fail";
        } catch (const corvalt::Error& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(c.message)))
                << c.sql << ": " << e.description().toStdString();
        }
    }
    // The call from C++ must fail for the same two reasons as the statements: first an unknown
    // mode, then a step of zero.
    EXPECT_THROW(
        CallFunction(conn_, QStringLiteral("F_Rot"), {Value(2.5), Value(int32_t(5)), Value(int32_t(1))}),
        corvalt::Error);
    EXPECT_THROW(
        CallFunction(conn_, QStringLiteral("F_Rot"), {Value(2.5), Value(int32_t(0)), Value(int32_t(0))}),
        corvalt::Error);
    // The failed update changed nothing.
    EXPECT_EQ(scalar(*conn_, QStringLiteral("SELECT R FROM SqlFnRot WHERE Id = 0")), before);
}

TEST_F(SqlFunctionsTest, RotIsDeterministicOnBothEngines) {
    // Both engines take only deterministic (immutable) functions in an index expression.
    EXPECT_NO_THROW(conn_->Execute(QStringLiteral("CREATE INDEX SqlFnRotIx ON SqlFnRot (F_Rot(V, 0, 1))")));
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("F_ROT")));
}

// ---- the registration itself, on functions of the test's own --------------------------

std::atomic<int> gCalls{0};

// Builds a complete definition that the registration accepts; the tests then change single fields
// of it. The C++ body and the PostgreSQL body must give the same text: both join the arguments
// with '|' and write '?' for a Null. With nullOnNull set, a Null argument gives Null and the '?'
// is never seen.
SqlFunction testFunction(const QString& name, bool deterministic, bool nullOnNull) {
    SqlFunction f;
    f.name = name;
    f.arity = 2;
    f.deterministic = deterministic;
    f.nullOnNullInput = nullOnNull;
    f.body = [](const std::vector<Value>& args) {
        ++gCalls;
        return Value((args[0].isNull() ? QStringLiteral("?") : args[0].toText()) + QLatin1Char('|') +
                     (args[1].isNull() ? QStringLiteral("?") : args[1].toText()));
    };
    // There must be as many entries as arity says, or the definition is refused. The names a and b
    // are used inside the PostgreSQL bodies, here and in the test that replaces them, so renaming
    // one means changing those texts too.
    f.postgresArguments = {{QStringLiteral("a"), QStringLiteral("VARCHAR")},
                           {QStringLiteral("b"), QStringLiteral("VARCHAR")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    // PL/pgSQL, which the server never inlines: its volatility is the declared one.
    f.postgresBody = QStringLiteral("BEGIN RETURN COALESCE(a, '?') || '|' || COALESCE(b, '?'); END");
    return f;
}

// Registration comes before openDatabase(), which hands the registered functions to the new
// connection. The registry outlives the test: these names stay registered for whatever runs later
// in the same process.
TEST(SqlFunctionRegistration, ANewFunctionReachesTheConnectionsOpenedAfterIt) {
    RegisterSqlFunction(testFunction(QStringLiteral("T_Pair"), false, false));
    RegisterSqlFunction(testFunction(QStringLiteral("T_PairStrict"), true, true));
    EXPECT_TRUE(SqlFunctionNames().contains(QStringLiteral("T_Pair")));
    EXPECT_TRUE(SqlFunctionNames().contains(QStringLiteral("F_Rot")));
    auto conn = openDatabase();

    // The doubled quote in 'a''b' is SQL's way of writing one quote, so the function receives a'b.
    // The two NULL rows differ only in nullOnNullInput: T_Pair is run and answers ?|c,
    // T_PairStrict answers Null.
    struct Case {
        const char* sql;
        Value result;
    } cases[] = {
        {"SELECT T_Pair('a''b', 'c') AS x", Value("a'b|c")},
        {"SELECT T_Pair(NULL, 'c') AS x", Value("?|c")},         // the body sees the Null
        {"SELECT T_PairStrict(NULL, 'c') AS x", Value::null()},  // Null without the body
        {"SELECT T_PairStrict('x', 'y') AS x", Value("x|y")},
    };
    for (const Case& c : cases) EXPECT_EQ(scalar(*conn, QLatin1String(c.sql)), c.result) << c.sql;

    // Registered functions are objects of the database for the probes and CallFunction.
    EXPECT_TRUE(Dialect::ObjectExists(*conn, QStringLiteral("t_pair")));
    EXPECT_EQ(CallFunction(conn, QStringLiteral("T_Pair"), {Value("p"), Value::null()}), Value("p|?"));

    // A function not marked deterministic is refused in an index expression, on both engines.
    conn->Execute(QStringLiteral("CREATE TABLE SqlFnText (A VARCHAR(10), B VARCHAR(10))"));
    EXPECT_THROW(conn->Execute(QStringLiteral("CREATE INDEX SqlFnTextIx1 ON SqlFnText (T_Pair(A, B))")),
                 corvalt::Error);
    EXPECT_NO_THROW(
        conn->Execute(QStringLiteral("CREATE INDEX SqlFnTextIx2 ON SqlFnText (T_PairStrict(A, B))")));
}

TEST(SqlFunctionRegistration, AnIncompleteDefinitionIsRefused) {
    // Starts from a definition that is valid as a whole and spoils one field, so a refusal can
    // come only from that change. A new validity rule needs its case here.
    auto broken = [](auto change) {
        SqlFunction f = testFunction(QStringLiteral("T_Broken"), true, true);
        change(f);
        return f;
    };
    // The cases in order: an arity that disagrees with the two declared arguments, no C++ body, a
    // name that is no plain identifier, no PostgreSQL body, a body containing a dollar-quote tag,
    // and an argument name with a space. PostgreSQL ends a dollar-quoted text at the next
    // occurrence of its tag, wherever that stands. The PostgreSQL fields are checked on SQLite as
    // well, since this test runs on both engines.
    const std::vector<SqlFunction> cases = {
        broken([](SqlFunction& f) { f.arity = 3; }),
        broken([](SqlFunction& f) { f.body = nullptr; }),
        broken([](SqlFunction& f) { f.name = QStringLiteral("T_Broken; DROP TABLE x"); }),
        broken([](SqlFunction& f) { f.postgresBody.clear(); }),
        broken([](SqlFunction& f) { f.postgresBody = QStringLiteral("SELECT '$corvalt$'"); }),
        broken([](SqlFunction& f) { f.postgresArguments[0].name = QStringLiteral("a b"); }),
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        try {
            RegisterSqlFunction(cases[i]);
            ADD_FAILURE() << "case " << i << " was accepted";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 5) << "case " << i;
        }
    }
    // A refused definition must leave no trace in the registry, not even its name.
    EXPECT_FALSE(SqlFunctionNames().contains(QStringLiteral("T_Broken")));
}

TEST(SqlFunctionRegistration, PostgresFunctionsAreCreatedOnceAndReplacedWhenTheyChange) {
    if (!stravon::testing::onPostgres())
        GTEST_SKIP() << "PostgreSQL only: SQLite keeps no functions in the file";
    RegisterSqlFunction(testFunction(QStringLiteral("T_Versioned"), true, true));
    auto conn = openDatabase();
    // In PostgreSQL xmin is the id of the transaction that wrote this version of the row, so it
    // changes whenever the function is replaced, even by an identical one. The name is looked up
    // in lower case because the server folds unquoted names that way.
    auto rowVersion = [&] {
        return scalar(*conn,
                      QStringLiteral("SELECT CAST(xmin AS TEXT) FROM pg_proc WHERE proname = 't_versioned'"))
            .toText();
    };
    const QString first = rowVersion();
    // An empty text would mean that no such function was found, and the comparison below would
    // then pass by matching empty with empty.
    ASSERT_FALSE(first.isEmpty());
    CreateSqlFunctions(*conn);
    EXPECT_EQ(rowVersion(), first) << "an up-to-date function is left alone";

    // Only the PostgreSQL body changes; the C++ body still joins with '|'. The answer x+y
    // therefore shows that the statement ran the server's new function.
    SqlFunction changed = testFunction(QStringLiteral("T_Versioned"), true, true);
    changed.postgresBody = QStringLiteral("BEGIN RETURN a || '+' || b; END");
    // Registering a known name again replaces its definition, but the open connection gets the new
    // one only through the CreateSqlFunctions call that follows.
    RegisterSqlFunction(changed);
    CreateSqlFunctions(*conn);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT T_Versioned('x', 'y')")), Value("x+y"));

    // Another result type cannot be replaced in place: the function is dropped and made anew.
    SqlFunction retyped = changed;
    // Return type, language and body change together: a body in the sql language is a plain
    // SELECT, without the BEGIN and END of PL/pgSQL.
    retyped.postgresReturns = QStringLiteral("TEXT");
    retyped.postgresLanguage = QStringLiteral("sql");
    retyped.postgresBody = QStringLiteral("SELECT a || '#' || b");
    RegisterSqlFunction(retyped);
    CreateSqlFunctions(*conn);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT T_Versioned('x', 'y')")), Value("x#y"));
    // pg_proc has one row per function, so a count of 2 would mean that the old one was left
    // beside the new.
    EXPECT_EQ(
        scalar(*conn, QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname = 't_versioned'")).toInt32(),
        1);
}

// create() alone gives a connection that is not yet open; asking for the functions on it must
// raise an error rather than pass silently.
TEST(SqlFunctionRegistration, AClosedConnectionIsRefused) {
    auto closed = DBConnection::create();
    EXPECT_THROW(CreateSqlFunctions(*closed), corvalt::Error);
}

}  // namespace

}  // namespace stravon
