// Both engines keep the same values: a text longer than its VARCHAR(n) and a number
// beyond its NUMERIC(p,s) are refused with PostgreSQL's SQL state on either engine,
// an old SQLite database gets the checks without losing or cutting a row, and the
// month counts of the sick-leave parameters hold decimals.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/WriteDoor.h"
#include "data/DBError.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/Tables.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using corvalt::Value;
using namespace corvalt::schema;
namespace fixture = corvalt::fixture;

namespace {

// The first column of the query's first row. A query that gives no recordset or no row returns a
// default-built Value instead of failing, so the tests that must know how many rows are left ask
// for a COUNT(*).
Value scalar(stravon::DBConnection& conn, const QString& sql) {
    auto rs = conn.Execute(sql);
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(0)->Value();
}

// The SQL state of the statement's failure, empty when it succeeds.
QString stateOf(stravon::DBConnection& conn, const QString& sql) {
    // Lives to the end of the function, so it covers the statement and the reading of its error in
    // the catch below.
    const stravon::door::FixtureWriter fixture;
    try {
        conn.Execute(sql);
        return QString();
    } catch (const corvalt::Error&) {
        // A failure with no error kept on the connection gives "?", so it cannot pass for success,
        // which is the empty string, nor match an expected state such as 22001. An exception other
        // than corvalt::Error is not caught here and fails the test.
        return conn.LastError() ? conn.LastError()->SQLState() : QStringLiteral("?");
    }
}

// One column for each kind of limit: a text of 5 characters, an amount, a number of 5 digits with
// 2 of them decimals, and a text without a limit as the control. The key column Marca joins the
// unit, year and month that the inserts below also fill. The step that uses this table makes
// pArhLimite along with pLimite.
Table limitsTable() {
    Table t = MonthlyTable(QStringLiteral("pLimite"), {Int(QStringLiteral("Marca"))});
    t.add(Text(QStringLiteral("Nume"), 5))
        .add(Money(QStringLiteral("Suma")))
        .add(Numeric(QStringLiteral("Ore"), 5, 2))
        .add(LongText(QStringLiteral("Nota")));
    return t;
}

}  // namespace

TEST(LimitsTest, ValuesBeyondTheirTypeAreRefusedAlikeOnBothEngines) {
    auto conn = fixture::CreateEmptyDatabase();
    std::vector<Step> steps = Steps();
    // The database already has the program's own steps, so the added one is what is left for
    // Upgrade to apply. It makes the table and its late column through the same calls a real step
    // uses, which is what puts the checks under test.
    steps.push_back({QStringLiteral("pay"),
                     90,
                     QStringLiteral("proba"),
                     [](StepContext& s) {
                         s.ensureTable(limitsTable());
                         // A column added later carries its check as well.
                         s.ensureColumn(limitsTable(), Text(QStringLiteral("Cod"), 3));
                     },
                     {}});
    Upgrade(*conn, steps);

    // The value is a piece of SQL, quotes included, put into the statement as it stands: 'abcde'
    // is a text, NULL a null, 1000 a number. The state is 22001 for a text too long and 22003 for
    // a number out of range.
    struct Case {
        const char* column;
        const char* value;
        const char* state;  // "" when the value fits
    };
    // The bounds follow from the types. Ore has 5 digits with 2 decimals, so 3 are left before the
    // point: 999.994 rounds to 999.99 and fits, 999.996 rounds to 1000.00 and does not. Suma takes
    // 14 digits before the point, so 99999999999999 fits and 100000000000000, with 15, is refused.
    // 'ĂÎȘȚÂ' is 5 characters but 10 bytes in UTF-8, which tells a limit on characters from one on
    // bytes.
    const Case cases[] = {
        {"Nume", "'abcde'", ""},
        {"Nume", "'abcdef'", "22001"},
        {"Nume", "'ĂÎȘȚÂ'", ""},  // characters, not bytes
        {"Nume", "'ĂÎȘȚÂă'", "22001"},
        {"Nume", "'abcde   '", ""},  // PostgreSQL drops spaces beyond the size
        {"Nume", "'abc  d'", "22001"},
        {"Nume", "NULL", ""},
        {"Cod", "'abc'", ""},
        {"Cod", "'abcd'", "22001"},
        {"Nota", "'un text lung, fara limita de lungime'", ""},
        {"Suma", "99999999999999", ""},
        {"Suma", "-99999999999999.99", ""},
        {"Suma", "100000000000000", "22003"},
        {"Suma", "-100000000000000", "22003"},
        {"Ore", "999.99", ""},
        {"Ore", "-999.99", ""},
        {"Ore", "999.994", ""},       // stored as 999.99
        {"Ore", "999.996", "22003"},  // rounds to 1000.00
        {"Ore", "1000", "22003"},
        {"Ore", "0.001", ""},
    };
    // Counts on across both tables and is not reset, so no two cases share a key: the 20 cases
    // take 1 to 20 in pLimite and 21 to 40 in pArhLimite. The checks after the loop rely on this
    // order: Marca 2 in pLimite is the refused 'abcdef'.
    int marca = 0;
    for (const char* table : {"pLimite", "pArhLimite"}) {
        for (const Case& c : cases) {
            ++marca;
            // The value is decoded as UTF-8 because of its Romanian letters: read as Latin-1, a
            // letter of two bytes would become two characters, and the text of 5 would be refused
            // as one of 10.
            const QString insert =
                QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca,%2) VALUES (1,2024,5,%3,%4)")
                    .arg(QLatin1String(table), QLatin1String(c.column))
                    .arg(marca)
                    .arg(QString::fromUtf8(c.value));
            EXPECT_EQ(stateOf(*conn, insert), QLatin1String(c.state)) << insert.toStdString();
            // An update is held to the same limits.
            fixture::Exec(*conn,
                          QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,6,%2)")
                              .arg(QLatin1String(table))
                              .arg(marca));
            // Works on the row of month 6 inserted just above without the tested column, so the
            // update is judged apart from the insert of month 5, which may have been refused.
            const QString update =
                QStringLiteral("UPDATE %1 SET %2 = %3 WHERE Luna = 6 AND Marca = %4")
                    .arg(QLatin1String(table), QLatin1String(c.column), QString::fromUtf8(c.value))
                    .arg(marca);
            EXPECT_EQ(stateOf(*conn, update), QLatin1String(c.state)) << update.toStdString();
        }
    }
    // What was refused left nothing behind.
    EXPECT_EQ(
        scalar(*conn, QStringLiteral("SELECT COUNT(*) FROM pLimite WHERE Luna = 5 AND Marca = 2")).toInt32(),
        0);
    // The row itself was inserted without a name and stays; the refused update must leave its name
    // null, not a text cut to 'abcde'.
    EXPECT_TRUE(
        scalar(*conn, QStringLiteral("SELECT Nume FROM pLimite WHERE Luna = 6 AND Marca = 2")).isNull());
}

// A database made before the checks: a table without them, holding values that do not fit.
TEST(LimitsTest, OldSqliteTablesGetTheChecksKeepingAndNamingWhatDoesNotFit) {
    // The skip ends the test here, so the code below can use what belongs to SQLite, such as
    // sqlite_master and rowid.
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "PostgreSQL always refused these values";
    auto conn = fixture::CreateEmptyDatabase();
    // Created by plain SQL and not through a Table, so SQLite takes the sizes as mere
    // declarations: it does not enforce the n of VARCHAR(n) or the digits of NUMERIC(p,s) by
    // itself, and the inserts below succeed.
    fixture::Exec(*conn,
                  QStringLiteral("CREATE TABLE pVechi (Cod_Unit INTEGER NOT NULL, Marca INTEGER NOT NULL,"
                                 " Nume VARCHAR(5) COLLATE NOCASE, Suma NUMERIC(18,4), Ore NUMERIC(5,2),"
                                 " PRIMARY KEY (Cod_Unit,Marca))"));
    // Has no primary key, so the notice about its row can name it by nothing but its rowid.
    fixture::Exec(*conn, QStringLiteral("CREATE TABLE FaraCheie (Nume VARCHAR(3), Nota TEXT)"));
    // Three values here do not fit: 'Constantin' has 10 characters for 5, 123456789012345 has 15
    // digits before the point for 14, and 1200.5 is beyond 999.99. With 'abcd' in a column of 3
    // below they make the four notices expected, one for each value and not one for each row:
    // Marca 3 is named twice.
    fixture::Exec(
        *conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 1, 'Ana', 10.5, 8), (1, 2, 'Constantin', 5, 8),"
                              " (1, 3, 'Ion', 123456789012345, 1200.5)"));
    fixture::Exec(*conn, QStringLiteral("INSERT INTO FaraCheie VALUES ('abcd', 'x')"));
    // The database has not had the step yet.
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'core.11'"));

    // Upgrade applies the steps that have no row in SchemaStep. With the one marker deleted it
    // runs core.11 alone over the tables made above, which is how the tests here replay a step on
    // an old database.
    const UpgradeResult result = Upgrade(*conn);
    ASSERT_EQ(result.applied, QStringList{QStringLiteral("core.11")});
    const QString notices = result.notices.join(QLatin1Char('\n'));
    ASSERT_EQ(result.notices.size(), 4) << notices.toStdString();
    for (const char* named : {"pVechi, coloana Nume, Cod_Unit=1, Marca=2", "\"Constantin\"",
                              "pVechi, coloana Suma, Cod_Unit=1, Marca=3",
                              "pVechi, coloana Ore, Cod_Unit=1, Marca=3", "FaraCheie, coloana Nume, rowid=1"})
        EXPECT_TRUE(notices.contains(QLatin1String(named))) << named << "\n" << notices.toStdString();

    // Nothing lost, nothing cut.
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT COUNT(*) FROM pVechi")).toInt32(), 3);
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Nume FROM pVechi WHERE Marca = 2")).toText(),
              QStringLiteral("Constantin"));
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Nume FROM FaraCheie")).toText(), QStringLiteral("abcd"));
    // The row is still edited elsewhere; its long text must be shortened when it is written.
    EXPECT_EQ(stateOf(*conn, QStringLiteral("UPDATE pVechi SET Suma = 7 WHERE Marca = 2")), QString());
    // The update of Suma above passes although the name beside it is still too long; this one
    // writes the name itself, 'Constantinx' with 11 characters, and is held to the limit. 'Dan'
    // then fits, and the row is in order.
    EXPECT_EQ(stateOf(*conn, QStringLiteral("UPDATE pVechi SET Nume = Nume || 'x' WHERE Marca = 2")),
              QStringLiteral("22001"));
    EXPECT_EQ(stateOf(*conn, QStringLiteral("UPDATE pVechi SET Nume = 'Dan' WHERE Marca = 2")), QString());
    // The three inserts share the key (1, 4). The first two must be refused for the last to find
    // it free: had one of them gone in, the last would fail on the primary key instead of
    // returning the empty state.
    EXPECT_EQ(stateOf(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 4, 'abcdef', 0, 0)")),
              QStringLiteral("22001"));
    EXPECT_EQ(stateOf(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 4, 'abc', 0, 1000)")),
              QStringLiteral("22003"));
    EXPECT_EQ(stateOf(*conn, QStringLiteral("INSERT INTO pVechi VALUES (1, 4, 'abc', 0, 999.99)")),
              QString());

    // Tables made with their checks keep one of each; a second run finds nothing to add.
    const QString definition =
        scalar(*conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'pLocMunca'")).toText();
    // pLocMunca was made with its check before core.11 ran again over it. A count of 2 would mean
    // that the step adds a check without looking for one already there.
    EXPECT_EQ(definition.count(QStringLiteral("corvalt_len_Den_LocM")), 1) << definition.toStdString();
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'core.11'"));
    // Marca 3 of pVechi and the row of FaraCheie still hold values that do not fit, yet the second
    // run names none of them: their columns have their checks by now, so the step has nothing to
    // do there.
    EXPECT_TRUE(Upgrade(*conn).notices.isEmpty());
    EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'pVechi'"))
                  .toText()
                  .count(QStringLiteral("corvalt_len_Nume")),
              1);
}

TEST(LimitsTest, MonthCountsKeepTheirDecimals) {
    auto conn = fixture::CreateEmptyDatabase();
    for (const char* table : {"pCfgFB", "pArhCfgFB"}) {
        fixture::Exec(*conn,
                      QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,NrLuniBoOb,NrLuniBoSp,NrLuniBoIc,"
                                     "NrLuniBoRm) VALUES (1,2024,5,6.5,6,10.25,9.75)")
                          .arg(QLatin1String(table)));
        // Filled in two turns: the table takes %1 here, and each call of arg below puts a column
        // in the %2 that is left.
        const QString select = QStringLiteral("SELECT %2 FROM %1").arg(QLatin1String(table));
        // Currency keeps ten-thousandths, so 6.5 is raw 65000. The comparison with a Value of
        // Currency also covers the whole number: the 6 of NrLuniBoSp must read as the amount 60000
        // and not as an integer, on both engines.
        EXPECT_EQ(scalar(*conn, select.arg(QStringLiteral("NrLuniBoOb"))),
                  Value(corvalt::Currency::fromRaw(65000)));
        EXPECT_EQ(scalar(*conn, select.arg(QStringLiteral("NrLuniBoSp"))),
                  Value(corvalt::Currency::fromRaw(60000)));
        EXPECT_EQ(scalar(*conn, select.arg(QStringLiteral("NrLuniBoIc"))),
                  Value(corvalt::Currency::fromRaw(102500)));
        EXPECT_EQ(scalar(*conn, select.arg(QStringLiteral("NrLuniBoRm"))),
                  Value(corvalt::Currency::fromRaw(97500)));
    }
}

// A database whose month counts were whole numbers: the values stay, decimals fit from now on.
TEST(LimitsTest, IntegerMonthCountsBecomeDecimalKeepingTheirValues) {
    auto conn = fixture::CreateEmptyDatabase();
    // Today's definition of the table with its month counts turned back into integers, so the old
    // table keeps up with columns added to pCfgFB later on.
    Table old;
    for (const Table& t : ConfigurationTables())
        if (t.name == QLatin1String("pCfgFB")) old = t;
    // A guard on the loop above: if no configuration table had this name, the copy would stay
    // empty and the rest of the test would run on a table without columns.
    ASSERT_FALSE(old.columns.empty());
    // Replaces the whole column and not just its type, so nothing of the decimal declaration is
    // carried into the old table.
    for (Column& c : old.columns)
        if (c.name.startsWith(QLatin1String("NrLuniBo"))) c = Int(c.name);
    StepContext s(*conn);
    // Both tables are dropped before the one createTable below, which makes the archive table
    // together with the current one.
    s.execute(QStringLiteral("DROP TABLE pCfgFB"));
    s.execute(QStringLiteral("DROP TABLE pArhCfgFB"));
    s.createTable(old);
    for (const char* table : {"pCfgFB", "pArhCfgFB"})
        fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,NrLuniBoOb,NrLuniBoIc,RotFB)"
                                            " VALUES (1,2024,4,6,10,2.5)")
                                 .arg(QLatin1String(table)));
    // Both steps are made due again, and the expected list below also fixes their order: core.10
    // before core.11.
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name IN ('core.10', 'core.11')"));

    const UpgradeResult result = Upgrade(*conn);
    EXPECT_EQ(result.applied, (QStringList{QStringLiteral("core.10"), QStringLiteral("core.11")}));
    EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
    for (const char* table : {"pCfgFB", "pArhCfgFB"}) {
        SCOPED_TRACE(table);
        const QString t = QLatin1String(table);
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoOb FROM %1").arg(t)).toInt32(), 6);
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoIc FROM %1").arg(t)).toInt32(), 10);
        // The insert above left this count out: a null must come through the change of type as a
        // null and not become 0. RotFB, a decimal column that is not converted, must keep its 2.5
        // as well.
        EXPECT_TRUE(scalar(*conn, QStringLiteral("SELECT NrLuniBoSp FROM %1").arg(t)).isNull());
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT RotFB FROM %1").arg(t)),
                  Value(corvalt::Currency::fromRaw(25000)));
        fixture::Exec(*conn, QStringLiteral("UPDATE %1 SET NrLuniBoOb = 6.5, NrLuniBoRm = 7.25").arg(t));
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoOb FROM %1").arg(t)),
                  Value(corvalt::Currency::fromRaw(65000)));
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT NrLuniBoRm FROM %1").arg(t)),
                  Value(corvalt::Currency::fromRaw(72500)));
        // The converted column must have its limit too, not just room for decimals: with two
        // decimals it holds three digits before the point, so 1000 is refused.
        EXPECT_EQ(stateOf(*conn, QStringLiteral("UPDATE %1 SET NrLuniBoSp = 1000").arg(t)),
                  QStringLiteral("22003"));
        const auto format = stravon::Dialect::ColumnNumericFormat(*conn, t, QStringLiteral("NrLuniBoSp"));
        EXPECT_EQ(format.scale, Value(2));
    }
}

namespace {

// The order matters to the helper below, which gives each column a value by its place in the list.
// The names are also joined into regular expressions and SQL column lists, so they must stay plain
// identifiers.
const QStringList kDailyBases = {"LZEvFam", "LZOblig", "LZDeleg", "LZ75", "LZ75Plus", "LZTM", "LZIB"};

// The daily bases hold decimals and refuse what does not fit an amount, alike on both engines.
void expectDecimalDailyBases(stravon::DBConnection& conn, const char* table) {
    SCOPED_TRACE(table);
    const QString t = QLatin1String(table);
    // Clears what an earlier call may have left under this key, so the insert below cannot clash.
    // The reads that follow look for Marca 9 alone, without the month, so no other month of the
    // table may use that number.
    fixture::Exec(conn, QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=9").arg(t));
    QStringList values;
    // A different amount for each column, so two columns swapped on the way would show: LZEvFam,
    // at place 0, gets 100.5025 and LZ75, at place 3, gets 103.5025. The latter is read back as
    // raw 103 * 10000 + 5025 = 1035025. The four decimals use the whole scale of the column.
    for (qsizetype i = 0; i < kDailyBases.size(); ++i) values << QStringLiteral("%1.5025").arg(100 + i);
    fixture::Exec(conn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca,%2) VALUES (1,2024,5,9,%3)")
                            .arg(t, kDailyBases.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
    for (qsizetype i = 0; i < kDailyBases.size(); ++i) {
        EXPECT_EQ(scalar(conn, QStringLiteral("SELECT %1 FROM %2 WHERE Marca=9").arg(kDailyBases[i], t)),
                  Value(corvalt::Currency::fromRaw((100 + i) * 10000 + 5025)))
            << kDailyBases[i].toStdString();
        EXPECT_EQ(stravon::Dialect::ColumnNumericFormat(conn, t, kDailyBases[i]).scale, Value(4))
            << kDailyBases[i].toStdString();
    }
    // 15 digits before the point, one more than NUMERIC(18,4) leaves room for.
    EXPECT_EQ(stateOf(conn, QStringLiteral("UPDATE %1 SET LZ75 = 123456789012345 WHERE Marca=9").arg(t)),
              QStringLiteral("22003"));
}

}  // namespace

TEST(LimitsTest, DailyBasesKeepTheirDecimals) {
    auto conn = fixture::CreateEmptyDatabase();
    for (const char* table : {"pExtensii", "pArhExtensii"}) expectDecimalDailyBases(*conn, table);
}

// A database whose daily bases were whole numbers: the values stay, decimals fit from now on.
TEST(LimitsTest, IntegerDailyBasesBecomeDecimalKeepingTheirValues) {
    auto conn = fixture::CreateEmptyDatabase();
    const QStringList tables = {QStringLiteral("pExtensii"), QStringLiteral("pArhExtensii")};
    if (stravon::testing::onPostgres()) {
        // A database of the first releases has no view over every month of the table yet.
        fixture::Exec(*conn, QStringLiteral("DROP VIEW IF EXISTS V_CorvaltPrinting_AllpExtensii"));
        // PostgreSQL refuses to change the type of a column that a view uses, so the view had to
        // be dropped before this loop.
        for (const QString& t : tables)
            for (const QString& c : kDailyBases)
                fixture::Exec(*conn, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE INTEGER").arg(t, c));
    } else {
        // As the first releases declared them: INTEGER, without a check.
        const QString names = kDailyBases.join(QLatin1Char('|'));
        // Matches a whole named check with the comma before it, so that removing it leaves a valid
        // column list. A pattern cannot count brackets, so the nesting is written out: the outer
        // pair and two levels inside it. LZ75 stands before LZ75Plus in the alternatives, but the
        // space required after the name makes the match go on to the longer one.
        const QRegularExpression check(QStringLiteral(",?\\s*CONSTRAINT\\s+corvalt_num_(%1)\\s+CHECK\\s*\\((?:[^()]|\\((?:"
                                                      "[^()]|\\([^()]*\\))*\\))*\\)")
                                           .arg(names));
        const QRegularExpression decimal(QStringLiteral("\\b(%1)(\\s+)NUMERIC\\(18,4\\)").arg(names));
        // Read before the edit, because the number is written back one higher after it. SQLite
        // takes a changed schema_version as a sign to read the schema again; without it the
        // connection could go on using the declarations it had already parsed.
        const int version = scalar(*conn, QStringLiteral("PRAGMA schema_version")).toInt32();
        fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = ON"));
        for (const QString& t : tables) {
            QString sql = scalar(*conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(t)).toText();
            sql.remove(check).replace(decimal, QStringLiteral("\\1\\2INTEGER"));
            // SqlText turns the CREATE TABLE text into an SQL literal, since the text may hold
            // quotes of its own. Both arguments go into one call of arg, so a percent sign inside
            // the text is not taken for a place marker.
            fixture::Exec(*conn, QStringLiteral("UPDATE sqlite_master SET sql = %1 WHERE name = '%2'").arg(SqlText(sql), t));
        }
        fixture::Exec(*conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
        fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    // Stored as whole numbers under Marca 8 in month 4, away from the Marca 9 of the helper. The
    // negative base shows that the sign is kept too.
    for (const QString& t : tables)
        fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit,Anul,Luna,Marca,LZEvFam,LZ75,LZIB) VALUES "
                                            "(1,2024,4,8,120,75,-3)")
                                 .arg(t));
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'core-daybases.1'"));

    const UpgradeResult result = Upgrade(*conn);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("core-daybases.1")});
    EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
    for (const QString& t : tables) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT LZEvFam FROM %1 WHERE Marca=8").arg(t)).toDouble(), 120);
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT LZ75 FROM %1 WHERE Marca=8").arg(t)).toDouble(), 75);
        EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT LZIB FROM %1 WHERE Marca=8").arg(t)).toDouble(), -3);
        // The bytes made by toLatin1 live until the end of this full expression, so the pointer is
        // valid for the whole call; kept in a variable beyond it, it would dangle.
        expectDecimalDailyBases(*conn, t.toLatin1().constData());
    }
}

namespace {

// The unit's telephone keeps its leading zero, refuses what is longer than 15
// characters, alike on both engines.
void expectTextTelephone(stravon::DBConnection& conn, const QString& table) {
    // Uses the node 5, which the upgrade test leaves free, so it can run on a converted table
    // without touching the rows whose values are being checked.
    SCOPED_TRACE(table.toStdString());
    fixture::Exec(conn, QStringLiteral("DELETE FROM %1 WHERE CodNod=5").arg(table));
    fixture::Exec(conn, QStringLiteral("INSERT INTO %1 (CodNod, AnDeLucru, LunaDeLucru, Telefon) VALUES (5, 2024, 1, '0212345678')").arg(table));
    const Value v = scalar(conn, QStringLiteral("SELECT Telefon FROM %1 WHERE CodNod=5").arg(table));
    // A column of number type would take the text '0212345678' as 212345678, so both the kind of
    // the value and its digits are checked.
    EXPECT_FALSE(v.isNumeric());
    EXPECT_EQ(v.toText(), QStringLiteral("0212345678"));
    EXPECT_EQ(stateOf(conn, QStringLiteral("UPDATE %1 SET Telefon = '0123456789012345' WHERE CodNod=5").arg(table)),
              QStringLiteral("22001"));
}

}  // namespace

TEST(LimitsTest, TheUnitTelephoneIsText) {
    auto conn = fixture::CreateEmptyDatabase();
    for (const char* table : {"CFGCorvalt", "ArhCFGCorvalt"}) expectTextTelephone(*conn, QLatin1String(table));
}

// A database whose unit telephone was a number: the numbers stay as their digits, a 0
// (no telephone) becomes empty, and a leading zero holds from now on.
TEST(LimitsTest, ANumberTelephoneBecomesTextKeepingItsValues) {
    auto conn = fixture::CreateEmptyDatabase();
    const QStringList tables = {QStringLiteral("CFGCorvalt"), QStringLiteral("ArhCFGCorvalt")};
    if (stravon::testing::onPostgres()) {
        // PostgreSQL does not cast a text to a number by itself when a column changes type, so the
        // conversion is spelled out.
        for (const QString& t : tables)
            fixture::Exec(*conn, QStringLiteral("ALTER TABLE %1 ALTER COLUMN Telefon TYPE BIGINT USING Telefon::bigint").arg(t));
    } else {
        // As the first releases declared it: BIGINT, without a check.
        const QRegularExpression check(QStringLiteral(",?\\s*CONSTRAINT\\s+corvalt_len_Telefon\\s+CHECK\\s*\\((?:[^()]|\\((?:"
                                                      "[^()]|\\([^()]*\\))*\\))*\\)"),
                                       QRegularExpression::CaseInsensitiveOption);
        // Keeps the spacing as group 1 and takes the optional collation away with the type, as it
        // belongs to the text declaration.
        const QRegularExpression text(QStringLiteral("\\bTelefon(\\s+)VARCHAR\\(15\\)( COLLATE \\w+)?"));
        const int version = scalar(*conn, QStringLiteral("PRAGMA schema_version")).toInt32();
        fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = ON"));
        for (const QString& t : tables) {
            QString sql = scalar(*conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(t)).toText();
            const QString before = sql;
            sql.remove(check).replace(text, QStringLiteral("Telefon\\1BIGINT"));
            // Proves that the patterns found something. If the declaration were written in another
            // way, the column would stay text, the step would have nothing to convert and the
            // checks after it could pass for nothing.
            EXPECT_NE(sql, before);
            EXPECT_FALSE(sql.contains(QStringLiteral("corvalt_len_Telefon"), Qt::CaseInsensitive)) << sql.toStdString();
            fixture::Exec(*conn, QStringLiteral("UPDATE sqlite_master SET sql = %1 WHERE name = '%2'").arg(SqlText(sql), t));
        }
        fixture::Exec(*conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
        fixture::Exec(*conn, QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    // One row for each case the step must tell apart: a number, the 0 that stands for no
    // telephone, and a null. The first is what an integer column keeps of 0212345678, and the step
    // must leave it as those nine digits.
    for (const QString& t : tables)
        fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (CodNod, AnDeLucru, LunaDeLucru, Telefon) VALUES (1, 2024, 1, 212345678), (2, 2024, 1, 0), (3, 2024, 1, NULL)").arg(t));
    fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'core-unitphone.1'"));

    const UpgradeResult result = Upgrade(*conn);
    EXPECT_EQ(result.applied, QStringList{QStringLiteral("core-unitphone.1")});
    EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
    for (const QString& t : tables) {
        SCOPED_TRACE(t.toStdString());
        const Value kept = scalar(*conn, QStringLiteral("SELECT Telefon FROM %1 WHERE CodNod=1").arg(t));
        EXPECT_FALSE(kept.isNumeric());
        EXPECT_EQ(kept.toText(), QStringLiteral("212345678"));
        EXPECT_TRUE(scalar(*conn, QStringLiteral("SELECT Telefon FROM %1 WHERE CodNod=2").arg(t)).isNull());
        EXPECT_TRUE(scalar(*conn, QStringLiteral("SELECT Telefon FROM %1 WHERE CodNod=3").arg(t)).isNull());
        expectTextTelephone(*conn, t);
    }
}

namespace {

// Gives a text column of the database the number shape it had before it became text:
// on PostgreSQL its type, on SQLite its declaration (its length check gone).
void asNumberColumn(stravon::DBConnection& conn, const QString& table, const QString& column, const QString& number,
                    int size) {
    // An empty text has no number to become, so NULLIF makes it null before the cast, which would
    // otherwise fail.
    if (stravon::testing::onPostgres()) {
        fixture::Exec(conn, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING NULLIF(%2, '')::%3")
                                .arg(table, column, number));
        return;
    }
    const QRegularExpression check(QStringLiteral(",?\\s*CONSTRAINT\\s+corvalt_len_") + column +
                                       QStringLiteral("\\s+CHECK\\s*\\((?:[^()]|\\((?:[^()]|\\([^()]*\\))*\\))*\\)"),
                                   QRegularExpression::CaseInsensitiveOption);
    // The word boundary before the name and the space after it keep one column from matching
    // inside another: Tel does not match Telefon, nor the name of a check, where an underscore
    // stands before the column.
    const QRegularExpression text(QStringLiteral("\\b") + column +
                                  QStringLiteral("(\\s+)VARCHAR\\(%1\\)( COLLATE \\w+)?").arg(size));
    const int version = scalar(conn, QStringLiteral("PRAGMA schema_version")).toInt32();
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = ON"));
    QString sql = scalar(conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).toText();
    const QString before = sql;
    // The check goes first, then the type. The column also gets DEFAULT 0, so on SQLite the step
    // meets a default of the number kind as well as the type.
    sql.remove(check).replace(text, column + QStringLiteral("\\1") + number + QStringLiteral(" DEFAULT 0"));
    EXPECT_NE(sql, before) << table.toStdString();
    fixture::Exec(conn, QStringLiteral("UPDATE sqlite_master SET sql = %1 WHERE name = '%2'").arg(SqlText(sql), table));
    fixture::Exec(conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = OFF"));
}

}  // namespace

// Codes that may start with 0 kept in number columns by databases of earlier builds:
// their step makes them text, each number kept as its digits (the 0 an integer lost
// is not made up), a 0 (no code) empty; from then on "010101" keeps its 0 and a code
// longer than the column is refused, alike on both engines.
TEST(LimitsTest, CodesInNumberColumnsBecomeTextKeepingTheirValues) {
    // The second text of a table pair holds the key columns and, after the bar, their values, with
    // %1 where the row's number goes. For pPerson and row 4, "Cod_Unit, Marca|1, %1" gives the
    // columns Cod_Unit, Marca and the values 1, 4. The step declarations-somaj.5 has two cases,
    // one for each column it converts; in either of them the other column is already text, and the
    // step must accept that.
    const struct {
        const char* step;
        const char* column;
        const char* number;  // the type it had
        int size;
        std::vector<std::pair<const char*, const char*>> tables;  // table, key columns and values of a row
        const char* kept;      // a value stored as a number, as text after the step
        const char* typed;     // a code typed after the step
    } cases[] = {
        {"staff-person.2", "Adr_CP", "INTEGER", 10,
         {{"pPerson", "Cod_Unit, Marca|1, %1"}, {"pArhPerson", "Cod_Unit, Anul, Luna, Marca|1, 2024, 1, %1"}},
         "10101", "010101"},
        {"core-unitphone.2", "Fax", "BIGINT", 15,
         {{"CFGCorvalt", "CodNod, AnDeLucru, LunaDeLucru|%1, 2024, 1"},
          {"ArhCFGCorvalt", "CodNod, AnDeLucru, LunaDeLucru|%1, 2024, 1"}},
         "212345679", "0212345679"},
        {"declarations.3", "Telefon", "BIGINT", 15,
         {{"pXA12", "Cod_Unit, AN, LN|1, 2024, %1"}, {"pArhXA12", "Cod_Unit, AN, LN|1, 2024, %1"},
          {"pXA12ST", "Cod_Unit, AN, LN|1, 2024, %1"}, {"pArhXA12ST", "Cod_Unit, AN, LN|1, 2024, %1"}},
         "212345678", "0212345678"},
        {"declarations-somaj.5", "Tel", "BIGINT", 15,
         {{"pXA2", "Cod_Unit, AD, LD|1, 2024, %1"}, {"pArhXA2", "Cod_Unit, AD, LD|1, 2024, %1"}},
         "212345678", "0212345678"},
        {"declarations-somaj.5", "Fax", "BIGINT", 15,
         {{"pXA2", "Cod_Unit, AD, LD|1, 2024, %1"}, {"pArhXA2", "Cod_Unit, AD, LD|1, 2024, %1"}},
         "212345679", "0212345679"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // A new database for each case, so the deleted marker makes one step due and the list of
        // applied steps can be compared exactly.
        auto conn = fixture::CreateEmptyDatabase();
        const QString column = QLatin1String(c.column);
        // The value is SQL as it stands: bare digits before the step, NULL, or a quoted text made
        // by SqlText after it.
        auto insert = [&](const std::pair<const char*, const char*>& t, int key, const QString& value) {
            const QStringList parts = QString::fromLatin1(t.second).split(QLatin1Char('|'));
            fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5)")
                                     .arg(QLatin1String(t.first), parts[0], column, parts[1].arg(key), value));
        };
        for (const auto& t : c.tables) {
            // Every table of the case is reshaped and filled before the single upgrade below,
            // since the step converts the current and the archive tables in one run.
            asNumberColumn(*conn, QLatin1String(t.first), column, QLatin1String(c.number), c.size);
            insert(t, 1, QLatin1String(c.kept));
            insert(t, 2, QStringLiteral("0"));
            insert(t, 3, QStringLiteral("NULL"));
        }
        fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = '%1'").arg(QLatin1String(c.step)));

        const UpgradeResult result = Upgrade(*conn);
        EXPECT_EQ(result.applied, QStringList{QLatin1String(c.step)});
        EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
        for (const auto& t : c.tables) {
            const QString table = QLatin1String(t.first);
            SCOPED_TRACE(table.toStdString());
            // The key column is the one whose value the row's number fills.
            const QStringList parts = QString::fromLatin1(t.second).split(QLatin1Char('|'));
            const QStringList keys = parts[0].split(QLatin1Char(',')), values = parts[1].split(QLatin1Char(','));
            // For "Cod_Unit, Anul, Luna, Marca|1, 2024, 1, %1" the fourth value is the marker, so
            // the key is Marca. The other key columns hold the same values in all the rows of the
            // test, so this one is enough to find a row.
            QString keyColumn;
            for (qsizetype i = 0; i < keys.size(); ++i)
                if (values.value(i).trimmed() == QLatin1String("%1")) keyColumn = keys[i].trimmed();
            auto valueOf = [&](int key) {
                return scalar(*conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4").arg(column, table, keyColumn).arg(key));
            };
            EXPECT_FALSE(valueOf(1).isNumeric());
            EXPECT_EQ(valueOf(1).toText(), QLatin1String(c.kept));
            EXPECT_TRUE(valueOf(2).isNull());
            EXPECT_TRUE(valueOf(3).isNull());
            // In a number column 010101 would come back as 10101; here its first 0 must still be
            // there.
            insert(t, 4, SqlText(QLatin1String(c.typed)));
            EXPECT_EQ(valueOf(4).toText(), QLatin1String(c.typed));
            EXPECT_FALSE(valueOf(4).isNumeric());
            // One digit more than the width, such as 11 for Adr_CP, which has 10. In the text,
            // %4=4 is the key column compared with the number 4, the row just inserted.
            EXPECT_EQ(stateOf(*conn, QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4=4")
                                         .arg(table, column, QString(c.size + 1, QLatin1Char('1')), keyColumn)),
                      QStringLiteral("22001"));
        }
    }
}

namespace {

// The declared width of a text column: on PostgreSQL its maximum length, on SQLite the
// n of its VARCHAR(n) and of its length check (0 when either is missing or they differ).
int textWidth(stravon::DBConnection& conn, const QString& table, const QString& column) {
    // PostgreSQL folds unquoted names to lower case, so both sides are lowered before they are
    // compared, and the current schema keeps a table of the same name elsewhere out of the answer.
    if (stravon::testing::onPostgres())
        return scalar(conn, QStringLiteral("SELECT character_maximum_length FROM information_schema.columns WHERE "
                                           "table_schema = current_schema() AND lower(table_name) = lower('%1') AND "
                                           "lower(column_name) = lower('%2')")
                                .arg(table, column))
            .toInt32();
    const QString sql = scalar(conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).toText();
    const auto declared = QRegularExpression(QStringLiteral("\\b") + column + QStringLiteral("\\s+VARCHAR\\((\\d+)\\)"),
                                             QRegularExpression::CaseInsensitiveOption)
                              .match(sql);
    // The inverted greediness makes .* stop at the first "<= n)" after the name of the check.
    // Greedy, it would run on to the last one on the line and return the width of another column.
    const auto checked = QRegularExpression(QStringLiteral("CONSTRAINT\\s+corvalt_len_") + column +
                                                QStringLiteral("\\s+CHECK\\s*\\(.*<=\\s*(\\d+)\\)"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::InvertedGreedinessOption)
                             .match(sql);
    // A table that is not found gives an empty text, no match and so 0, a width that no test here
    // expects.
    if (!declared.hasMatch() || !checked.hasMatch() || declared.captured(1) != checked.captured(1)) return 0;
    return declared.captured(1).toInt();
}

// Gives a text column of the database another width, as an earlier step left it: on
// PostgreSQL its type, on SQLite its declaration and its length check.
void asTextWidth(stravon::DBConnection& conn, const QString& table, const QString& column, int size) {
    if (stravon::testing::onPostgres()) {
        fixture::Exec(conn, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)").arg(table, column).arg(size));
        return;
    }
    // The name and the opening bracket are kept as group 1, so the number alone changes and the
    // rest of the declaration, such as a collation, stays as it was.
    const QRegularExpression declared(QStringLiteral("\\b(") + column + QStringLiteral("\\s+VARCHAR\\()\\d+\\)"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression checked(QStringLiteral("(CONSTRAINT\\s+corvalt_len_") + column +
                                         QStringLiteral("\\s+CHECK\\s*\\(\\s*length\\(rtrim\\(") + column +
                                         QStringLiteral(",\\s*' '\\)\\)\\s*<=\\s*)\\d+"),
                                     QRegularExpression::CaseInsensitiveOption);
    const int version = scalar(conn, QStringLiteral("PRAGMA schema_version")).toInt32();
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = ON"));
    QString sql = scalar(conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(table)).toText();
    // For a size of 100 the replacement reads \1100. The patterns have one group each, so Qt takes
    // it as \1 followed by the digits 100; with eleven groups it would be read as group 11.
    sql.replace(declared, QStringLiteral("\\1%1)").arg(size)).replace(checked, QStringLiteral("\\1%1").arg(size));
    fixture::Exec(conn, QStringLiteral("UPDATE sqlite_master SET sql = %1 WHERE name = '%2'").arg(SqlText(sql), table));
    fixture::Exec(conn, QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    fixture::Exec(conn, QStringLiteral("PRAGMA writable_schema = OFF"));
}

}  // namespace

// The remark of a day of the month calendar is one width, 255, on both engines, in a
// new database and in one upgraded from either width an earlier build gave it (100 by
// the daily timesheet's calendar, 255 by the month closing's): a remark of 255
// characters is kept whole, one of 256 refused, and the remarks already written stay.
TEST(LimitsTest, TheMonthCalendarRemarkIsOneWidthInNewAndUpgradedDatabases) {
    const QString remark100(100, QLatin1Char('r')), remark255(255, QLatin1Char('R'));
    // 0 stands for a new database, which is neither reshaped nor upgraded. 255 is the width
    // already wanted: the step must run over it without a notice and leave it alone.
    for (int earlier : {0, 100, 255}) {
        SCOPED_TRACE(earlier == 0 ? std::string("a new database") : "upgraded from " + std::to_string(earlier));
        auto conn = fixture::CreateEmptyDatabase();
        for (const char* table : {"pCaLun", "pArhCaLun"}) {
            const QString t = QLatin1String(table);
            SCOPED_TRACE(table);
            if (earlier != 0) {
                asTextWidth(*conn, t, QStringLiteral("Obs"), earlier);
                // Checks the preparation itself: had the edit of the schema missed, the step would
                // find the right width already there and the test would prove nothing.
                EXPECT_EQ(textWidth(*conn, t, QStringLiteral("Obs")), earlier);
                fixture::Exec(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Ziua, Obs) VALUES "
                                                    "(1, 2024, 5, 1, '%2')")
                                         .arg(t, remark100));
            }
        }
        // Stands outside the loops over the tables, so one run of the step has to bring both of
        // them to the same width.
        if (earlier != 0) {
            fixture::Exec(*conn, QStringLiteral("DELETE FROM SchemaStep WHERE Name = 'time-daily.2'"));
            const UpgradeResult result = Upgrade(*conn);
            EXPECT_EQ(result.applied, QStringList{QStringLiteral("time-daily.2")});
            EXPECT_TRUE(result.notices.isEmpty()) << result.notices.join(QLatin1Char('\n')).toStdString();
        }
        for (const char* table : {"pCaLun", "pArhCaLun"}) {
            const QString t = QLatin1String(table);
            SCOPED_TRACE(table);
            EXPECT_EQ(textWidth(*conn, t, QStringLiteral("Obs")), 255);
            if (earlier != 0) {
                EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Obs FROM %1 WHERE Ziua=1").arg(t)).toText(), remark100);
            }
            EXPECT_EQ(stateOf(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Ziua, Obs) VALUES "
                                                    "(1, 2024, 5, 2, '%2')")
                                         .arg(t, remark255))
                          .toStdString(),
                      "");
            // Reading the length back tells a remark kept whole from one accepted but cut.
            EXPECT_EQ(scalar(*conn, QStringLiteral("SELECT Obs FROM %1 WHERE Ziua=2").arg(t)).toText().size(), 255);
            EXPECT_EQ(stateOf(*conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Ziua, Obs) VALUES "
                                                    "(1, 2024, 5, 3, '%2x')")
                                         .arg(t, remark255))
                          .toStdString(),
                      "22001");
        }
    }
}

}  // namespace corvalt::schema
