// The engine differences behind one helper: catalogue probes, column formats,
// the last generated key, date arithmetic and the case-insensitive LIKE, checked
// against the schema's own tables on the engine of the test run.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Date;
using corvalt::Value;
namespace Dialect = stravon::Dialect;
namespace fixture = corvalt::fixture;

namespace {

// The suite shares one database and one connection, so rows and tables written by one test are
// still there for the next. The tests that add rows to pLocMunca or pPerson therefore take a
// Cod_Unit of their own (3, 4 and 9) and filter by it.
class DialectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { conn_ = fixture::CreateEmptyDatabase(); }
    static void TearDownTestSuite() { conn_.reset(); }

    // Runs the query and gives the first column of its first row. A query without rows gives a
    // default Value instead of failing, so a wrong filter shows up as a failed comparison in the
    // caller.
    static Value scalar(const QString& sql) {
        auto rs = conn_->Execute(sql);
        if (!rs || rs->Eof()) return Value();
        return rs->Fields()->Item(0)->Value();
    }
    // The expression is evaluated by the engine itself, in a SELECT without a table, so the tests
    // check what the generated SQL computes and not only how it is spelled.
    static Date dateOf(const QString& expr) { return scalar(QStringLiteral("SELECT ") + expr).toDate(); }
    static QString lit(int y, int m, int d) { return Dialect::DateLiteral(*conn_, Date::fromYmd(y, m, d)); }

    static std::shared_ptr<stravon::DBConnection> conn_;
};

std::shared_ptr<stravon::DBConnection> DialectTest::conn_;

TEST_F(DialectTest, ObjectProbesFollowTheCatalogueAndTheRegistry) {
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("pCfgLuna")));
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("PCFGLUNA")));
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("oug79din2017")));  // a marker view
    // The name must be unknown at first, otherwise the positive answer after the registration
    // would prove nothing.
    EXPECT_FALSE(Dialect::ObjectExists(*conn_, QStringLiteral("Corvalt_NumeCampTM")));

    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("Corvalt_NumeCampTM"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return Value(); });
    EXPECT_TRUE(Dialect::ObjectExists(*conn_, QStringLiteral("corvalt_numecamptm")));
    // The registry is one instance for the whole process, so the name has to go again. The check
    // that follows also shows that the earlier positive answer is not remembered.
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_NumeCampTM"));
    EXPECT_FALSE(Dialect::ObjectExists(*conn_, QStringLiteral("Corvalt_NumeCampTM")));

    // This connection is created but never opened: the probe must throw here, not answer that the
    // object is missing.
    auto closed = stravon::DBConnection::create();
    EXPECT_THROW(Dialect::ObjectExists(*closed, QStringLiteral("pCfgLuna")), corvalt::Error);
}

TEST_F(DialectTest, FunctionKindTellsScalarFromTableFunctions) {
    using Kind = Dialect::RoutineKind;
    auto& registry = stravon::RoutineRegistry::instance();
    registry.AddFunction(QStringLiteral("Proba_Scalar"),
                         [](stravon::DBConnection&, const stravon::RoutineArgs&) { return Value(int32_t(1)); });
    registry.AddProcedure(QStringLiteral("Proba_Procedura"),
                          [](stravon::DBConnection&, stravon::RoutineArgs&) { return nullptr; });
    const bool postgres = Dialect::Kind(*conn_) == Dialect::EngineKind::PostgreSQL;
    // One function returns a set of rows and the other a single value, which gives the server
    // engine one example of each kind to tell apart.
    if (postgres) {
        fixture::Exec(*conn_, QStringLiteral("CREATE FUNCTION Proba_Randuri() RETURNS SETOF integer"
                                             " AS 'SELECT 1 UNION ALL SELECT 2' LANGUAGE sql"));
        fixture::Exec(*conn_, QStringLiteral("CREATE FUNCTION Proba_Valoare() RETURNS integer AS 'SELECT 1' LANGUAGE sql"));
    }
    struct Case {
        const char* name;
        Kind kind;
    };
    // Everything that exists but is not a function (procedure, table, view) must give the same
    // None as a name that does not exist or an empty one. The names are spelled in another case
    // than at their creation where the lookup has to ignore case.
    const Case cases[] = {
        {"proba_scalar", Kind::Scalar},     // the registry's, whatever the case
        {"Proba_Procedura", Kind::None},    // a procedure is no function
        {"pCfgLuna", Kind::None},           // a table
        {"oug79din2017", Kind::None},       // a view
        {"Proba_Lipsa", Kind::None},
        {"", Kind::None},
        // the database's own functions exist on the server engine only
        {"Proba_Randuri", postgres ? Kind::Table : Kind::None},
        {"PROBA_VALOARE", postgres ? Kind::Scalar : Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dialect::FunctionKind(*conn_, QLatin1String(c.name)), c.kind);
    }
    // The loop above uses EXPECT and not ASSERT, so a wrong kind is reported and the clean-up
    // below still runs. Without it the registered routines would stay visible to the other tests
    // of this process.
    registry.Remove(QStringLiteral("Proba_Scalar"));
    registry.Remove(QStringLiteral("Proba_Procedura"));
    if (postgres) {
        fixture::Exec(*conn_, QStringLiteral("DROP FUNCTION Proba_Randuri()"));
        fixture::Exec(*conn_, QStringLiteral("DROP FUNCTION Proba_Valoare()"));
    }

    auto closed = stravon::DBConnection::create();
    try {
        Dialect::FunctionKind(*closed, QStringLiteral("Proba_Scalar"));
        // Reached only when the call returns normally. Without this line a missing exception would
        // let the test pass.
        ADD_FAILURE() << "a closed connection answered";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 4002);
    }
}

TEST_F(DialectTest, NumericFormatOfAColumn) {
    // Column A has an explicit scale of 0, B has a fractional part and C is not numeric, so that a
    // zero scale can be told from an absent one.
    fixture::Exec(*conn_,
                  QStringLiteral("CREATE TABLE FormatProba (A NUMERIC(4,0), B NUMERIC(9,3), C VARCHAR(10))"));
    struct Case {
        const char* table;
        const char* column;
        bool found;
        int precision;  // -1: not numeric
        int scale;
    };
    // Three outcomes are kept apart: a numeric column gives its two numbers, C is found but has no
    // numeric format, and D is not found at all. OREGARDA and b also check that the case of a
    // column name does not matter.
    const Case cases[] = {
        {"pArhExtensii", "OREGARDA", true, 5, 2}, {"FormatProba", "A", true, 4, 0},
        {"FormatProba", "b", true, 9, 3},         {"FormatProba", "C", true, -1, -1},
        {"FormatProba", "D", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const auto f = Dialect::ColumnNumericFormat(*conn_, QLatin1String(c.table), QLatin1String(c.column));
        EXPECT_EQ(f.found, c.found);
        // A precision of -1 in the table of cases stands for a null in the answer; both precision
        // and scale must then be null, whether the column is text or missing.
        if (c.precision < 0) {
            EXPECT_TRUE(f.precision.isNull());
            EXPECT_TRUE(f.scale.isNull());
        } else {
            EXPECT_EQ(f.precision.toInt32(), c.precision);
            EXPECT_EQ(f.scale.toInt32(), c.scale);
        }
    }
}

TEST_F(DialectTest, LastInsertKeyIsTheKeyJustGenerated) {
    // Two rows are inserted so that the right key can be told from an earlier one: reading back
    // Proba.Unu would mean the key of the first insert was returned.
    fixture::Exec(*conn_, QStringLiteral("INSERT INTO resParam (ResID) VALUES ('Proba.Unu')"));
    fixture::Exec(*conn_, QStringLiteral("INSERT INTO resParam (ResID) VALUES ('Proba.Doi')"));
    // The key is asked for on the connection that did the inserts and before any other insert,
    // since it is that connection's latest key that is wanted.
    const Value key = scalar(Dialect::LastInsertKeySql(*conn_));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ResID FROM resParam WHERE ID=") + key.toInvariantString()).toText(),
        QStringLiteral("Proba.Doi"));
}

TEST_F(DialectTest, DateArithmetic) {
    struct Case {
        QString expr;
        Date expected;
    };
    // The amounts are SQL text, not numbers, so a column can stand in their place. Adding months
    // keeps to the last day of a shorter month: 31 January plus one month is 29 February in 2024
    // and 28 February in 2023, and does not run over into March.
    const Case cases[] = {
        {Dialect::AddDays(*conn_, lit(2024, 2, 28), QStringLiteral("1")), Date::fromYmd(2024, 2, 29)},
        {Dialect::AddDays(*conn_, lit(2024, 3, 1), QStringLiteral("-1")), Date::fromYmd(2024, 2, 29)},
        {Dialect::AddDays(*conn_, lit(2023, 12, 31), QStringLiteral("1")), Date::fromYmd(2024, 1, 1)},
        {Dialect::AddMonths(*conn_, lit(2024, 1, 31), QStringLiteral("1")), Date::fromYmd(2024, 2, 29)},
        {Dialect::AddMonths(*conn_, lit(2023, 1, 31), QStringLiteral("1")), Date::fromYmd(2023, 2, 28)},
        {Dialect::AddMonths(*conn_, lit(2024, 3, 31), QStringLiteral("-1")), Date::fromYmd(2024, 2, 29)},
        {Dialect::AddMonths(*conn_, lit(2024, 5, 15), QStringLiteral("12")), Date::fromYmd(2025, 5, 15)},
        {Dialect::AddMonths(*conn_, lit(2024, 12, 10), QStringLiteral("1")), Date::fromYmd(2025, 1, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expr.toStdString());
        EXPECT_EQ(dateOf(c.expr), c.expected);
    }
    // The count runs from the first date to the second and has a sign: 31 days of January and 29
    // of February 2024 make 60, and the same dates swapped make -60.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ") + Dialect::DaysBetween(*conn_, lit(2024, 1, 1), lit(2024, 3, 1)))
            .toInt32(),
        60);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ") + Dialect::DaysBetween(*conn_, lit(2024, 3, 1), lit(2024, 1, 1)))
            .toInt32(),
        -60);
    const QString day = lit(2024, 5, 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + Dialect::YearOf(*conn_, day)).toInt32(), 2024);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + Dialect::MonthOf(*conn_, day)).toInt32(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + Dialect::DayOf(*conn_, day)).toInt32(), 7);
}

TEST_F(DialectTest, DateArithmeticOnAStoredDateColumn) {
    // Marca is 1 in this row and serves as the number of months, so both arguments come from
    // columns: 2024-01-31 plus 1 month is 2024-02-29.
    fixture::Exec(*conn_,
                  QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca,DataUnit) VALUES (9,1,'2024-01-31')"));
    const Value v = scalar(QStringLiteral("SELECT ") +
                           Dialect::AddMonths(*conn_, QStringLiteral("DataUnit"), QStringLiteral("Marca")) +
                           QStringLiteral(" FROM pPerson WHERE Cod_Unit=9"));
    EXPECT_EQ(v.toDate(), Date::fromYmd(2024, 2, 29));
}

TEST_F(DialectTest, LikeIgnoresCaseOnCaseInsensitiveColumns) {
    fixture::Exec(*conn_, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM)"
                                         " VALUES (3,2024,5,1,'Ștefănești'),(3,2024,5,2,'Birou')"));
    // The pattern is put between apostrophes as it is, so a pattern given here must not contain
    // one.
    auto matches = [](const char* pattern) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pLocMunca WHERE Cod_Unit=3 AND ") +
                      Dialect::LikeNoCase(*conn_, QStringLiteral("Den_LocM"),
                                          QLatin1Char('\'') + QString::fromUtf8(pattern) + QLatin1Char('\'')))
            .toInt32();
    };
    // The stored name begins with a capital Ș, so this needs case folding beyond ASCII, which
    // SQLite's built-in LIKE does not do.
    EXPECT_EQ(matches("ș%"), 1);
    EXPECT_EQ(matches("%ĂNEȘ%"), 1);
    EXPECT_EQ(matches("b_rou"), 1);
    EXPECT_EQ(matches("%x%"), 0);
}

// A search typed without diacritics finds the names written with them, in either form
// of ș and ț (comma below, cedilla), and in any case; what is typed with them finds the
// names written without. Both sides go through the engine's F_FaraDiacritice.
TEST_F(DialectTest, SearchIgnoresCaseAndRomanianDiacritics) {
    // The names mix both forms of ș and ț, capitals, an apostrophe and a percent sign. Stanciu has
    // a plain S and must be found together with the Ș names by "st%".
    const char* const names[] = {"Ștefănescu Ion", "Ştefan Ana",  "Țâru Maria", "Ţaran Vlad",
                                 "ÎNCEU ȘERBAN",   "Stanciu Ilie", "Popa O'Hara", "50% Spor"};
    int code = 10;
    for (const char* name : names)
        fixture::Exec(*conn_, QStringLiteral("INSERT INTO pLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM)"
                                             " VALUES (4,2024,5,%1,'%2')")
                                  .arg(code++)
                                  .arg(QString::fromUtf8(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
    struct Case {
        const char* pattern;
        std::vector<const char*> found;
    };
    // The patterns are already SQL text: a doubled apostrophe stands for one, and an exclamation
    // mark makes the next character literal. So "50!%%" means the text 50% followed by anything,
    // while "5!_%" needs a real underscore after the 5 and does not match "50% Spor".
    const Case cases[] = {
        {"stef%", {"Ştefan Ana", "Ștefănescu Ion"}},
        {"STEF%", {"Ştefan Ana", "Ștefănescu Ion"}},
        {"ștef%", {"Ştefan Ana", "Ștefănescu Ion"}},
        {"ştefă%", {"Ştefan Ana", "Ștefănescu Ion"}},  // ă and a are one letter to a search
        {"tar%", {"Ţaran Vlad", "Țâru Maria"}},
        {"%serban", {"ÎNCEU ȘERBAN"}},
        {"inceu%", {"ÎNCEU ȘERBAN"}},
        {"%anesc%", {"Ștefănescu Ion"}},
        {"st%", {"Stanciu Ilie", "Ştefan Ana", "Ștefănescu Ion"}},
        {"%o''h%", {"Popa O'Hara"}},
        {"50!%%", {"50% Spor"}},
        {"5!_%", {}},
        {"x%", {}},
    };
    for (const Case& c : cases) {
        const QString pattern = QLatin1Char('\'') + QString::fromUtf8(c.pattern) + QLatin1Char('\'');
        auto rs = conn_->Execute(QStringLiteral("SELECT Den_LocM FROM pLocMunca WHERE Cod_Unit=4 AND ") +
                                 Dialect::SearchLike(*conn_, QStringLiteral("Den_LocM"), pattern) +
                                 QStringLiteral(" ESCAPE '!' ORDER BY Cod_LocM"));
        QStringList found;
        for (; rs && !rs->Eof(); rs->MoveNext()) found << rs->Fields()->Item(0)->Value().toText();
        // Both lists are sorted by the same QString order before they are compared, so the
        // expected names can be written in any order.
        found.sort();
        QStringList expected;
        for (const char* n : c.found) expected << QString::fromUtf8(n);
        expected.sort();
        EXPECT_EQ(found, expected) << c.pattern;
    }
    // The same fold in C++, for the searches in memory.
    EXPECT_EQ(Dialect::WithoutDiacritics(QStringLiteral("ĂÂÎȘŞȚŢ ăâîșşțţ Öé")), QStringLiteral("AAISSTT aaisstt Öé"));
    // A null must stay null through the engine's function and not become an empty text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT F_FaraDiacritice(NULL)")).isNull(), true);
}

}  // namespace

}  // namespace corvalt::schema
