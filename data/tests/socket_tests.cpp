// The socket path: the socket client on the PostgreSQL engine, DBConnection's socket
// branches and recordsets read through a socket cursor. The rules that need no server
// always run; the rest run when the test run uses PostgreSQL.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QtCore/qtestsupport_core.h>

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/ILogConsumer.h"
#include "data/provider/Engine.h"
#include "data/socket/Db2Dialect.h"
#include "data/socket/SocketAdapters.h"
#include "data/socket/SocketClient.h"
#include "data/socket/SocketKeys.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

// Runs the call and hands the caught error back by value, so a test can check its number, source
// and description. If nothing is thrown the test is marked failed but goes on with error number 0,
// which then fails the caller's own checks too. An exception of another type passes through to the
// test framework.
corvalt::Error raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const corvalt::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return corvalt::Error(0, QString(), QString());
}

// The engine's number of a PostgreSQL SQL state: the state read in base 36, negated.
int pgNumber(const char* state) {
    // Digits count 0 to 9 and capital letters 10 to 35, so the state must be in capitals. "08001"
    // gives 8*36^3 + 1 = 373249 and so -373249; "42P01", with P = 25, gives -6844177. Five base 36
    // digits fit easily in an int.
    int n = 0;
    for (const char* c = state; *c; ++c) n = n * 36 + (*c <= '9' ? *c - '0' : *c - 'A' + 10);
    return -n;
}

// Keeps the messages in the order they arrive, so a test can check the newest line with
// lines.back() or search the whole log through joined(). The other two arguments are left unread.
class RecordingLog : public ILogConsumer {
public:
    void writeToLog(QString& logMsg, int&, QString&) override { lines.push_back(logMsg); }
    QString joined() const { return lines.join(QLatin1Char('\n')); }
    QStringList lines;
};

// ---------------------------------------------------------------------------
// Rules without a server

TEST(SocketRules, OdbcTypeCodesMapToAdoTypes) {
    // The codes are signed, and 0 is the expected answer for a code with no ADO type here, such as
    // -7 or 10. Several codes may share one type: 9 and 91 both give 133.
    const struct {
        int32_t odbc;
        int32_t ado;
    } cases[] = {{0, 0},    {1, 129},   {2, 131}, {3, 14},   {4, 3},    {5, 2},    {6, 4},    {7, 14},
                 {8, 5},    {-5, 20},   {9, 133}, {91, 133}, {92, 134}, {93, 135}, {12, 200}, {-8, 202},
                 {-9, 202}, {-10, 203}, {-7, 0},  {-1, 0},   {10, 0},   {-4, 0}};
    for (const auto& c : cases) EXPECT_EQ(socket::OdbcToAdoType(c.odbc), c.ado) << "code " << c.odbc;
}

// The number in the new name comes from the column's zero-based position plus one, not from the
// old name: " 12 " at index 4 becomes "Cimp5". Spaces around a number do not save it, while a name
// that merely contains digits, such as "C1" or "Nume 2", is kept.
TEST(SocketRules, EmptyOrNumericColumnNamesBecomeCimp) {
    const struct {
        const char* name;
        int index;
        const char* field;
    } cases[] = {{"", 0, "Cimp1"},      {"3", 2, "Cimp3"}, {" 12 ", 4, "Cimp5"},   {"1.5", 0, "Cimp1"},
                 {"MARCA", 0, "MARCA"}, {"C1", 6, "C1"},   {"Nume 2", 1, "Nume 2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(socket::SocketFieldName(QString::fromUtf8(c.name), c.index), QString::fromUtf8(c.field))
            << c.name;
    }
}

TEST(SocketRules, TimeStampPartsArePaddedAndNanosecondsScaled) {
    // The parts run from year to second, then the fraction. Up to 1 000 000 the fraction is
    // printed as it stands, padded to six digits: 6 gives "000006". 1234567 / 1000 = 1234.567
    // rounds to 1235 and gives "001235". A result of 1000000 is printed with seven digits and is
    // not carried into the seconds. The year gets no padding, so 999 stays "999".
    const struct {
        int32_t parts[7];
        const char* text;
    } cases[] = {
        {{2026, 1, 2, 3, 4, 5, 6}, "2026-01-02 03:04:05.000006"},
        {{2026, 12, 31, 23, 59, 59, 999999}, "2026-12-31 23:59:59.999999"},
        // Above 1 000 000 the fraction counts nanoseconds: divided by 1000 and rounded.
        {{2026, 5, 6, 7, 8, 9, 1234567}, "2026-05-06 07:08:09.001235"},
        {{2026, 5, 6, 7, 8, 9, 999999999}, "2026-05-06 07:08:09.1000000"},
        {{2026, 5, 6, 7, 8, 9, 1000000}, "2026-05-06 07:08:09.1000000"},
        // Half to even.
        {{2026, 5, 6, 7, 8, 9, 1002500}, "2026-05-06 07:08:09.001002"},
        {{2026, 5, 6, 7, 8, 9, 1003500}, "2026-05-06 07:08:09.001004"},
        {{999, 10, 11, 12, 13, 14, 0}, "999-10-11 12:13:14.000000"},
    };
    for (const auto& c : cases) {
        const auto& p = c.parts;
        EXPECT_EQ(socket::FormatSocketTimeStamp(p[0], p[1], p[2], p[3], p[4], p[5], p[6]),
                  QString::fromUtf8(c.text));
    }
}

TEST(SocketRules, Db2RegistersAreTranslatedOutsideLiteralsOnly) {
    // The expected texts take the user and schema expressions from Db2NameExpression, so these
    // cases check where a replacement happens and not how the expression is spelled.
    const QString user = socket::Db2NameExpression(QStringLiteral("CURRENT_USER"));
    const QString schema = socket::Db2NameExpression(QStringLiteral("CURRENT_SCHEMA"));
    // Quoted strings, quoted names, comments and dollar-quoted bodies must come through unchanged.
    // Any white space between the two words of a register is accepted, and a qualified name such
    // as a.user is a column, not the register. Text around a replacement keeps its own case and
    // spacing.
    const struct {
        QString db2;
        QString postgres;
    } cases[] = {
        {QStringLiteral("SELECT CURRENT DATE FROM t"),
         QStringLiteral("SELECT CAST(statement_timestamp() AS DATE) FROM t")},
        {QStringLiteral("select current \t timestamp, 'CURRENT DATE' from t"),
         QStringLiteral("select CAST(statement_timestamp() AS TIMESTAMP), 'CURRENT DATE' from t")},
        {QStringLiteral("SELECT 'it''s USER' FROM t WHERE s=current schema"),
         QStringLiteral("SELECT 'it''s USER' FROM t WHERE s=") + schema},
        {QStringLiteral("SELECT \"CURRENT DATE\", a.user, USER, CURRENT USER FROM t -- CURRENT TIME"),
         QStringLiteral("SELECT \"CURRENT DATE\", a.user, ") + user + QStringLiteral(", ") + user +
             QStringLiteral(" FROM t -- CURRENT TIME")},
        {QStringLiteral("SELECT CURRENT\nEXPLAIN  SNAPSHOT /* USER */ FROM t"),
         QStringLiteral("SELECT 'NO' /* USER */ FROM t")},
        {QStringLiteral("VALUES IDENTITY_VAL_LOCAL ( )"), QStringLiteral("VALUES lastval()")},
        // DEFAULT is a column name in a query and a keyword elsewhere.
        {QStringLiteral("SELECT ColName, Default as DefValue FROM c"),
         QStringLiteral("SELECT ColName, \"default\" as DefValue FROM c")},
        {QStringLiteral("INSERT INTO t (a) VALUES (DEFAULT)"),
         QStringLiteral("INSERT INTO t (a) VALUES (DEFAULT)")},
        {QStringLiteral("UPDATE t SET a=DEFAULT; SELECT Default FROM c"),
         QStringLiteral("UPDATE t SET a=DEFAULT; SELECT \"default\" FROM c")},
        {QStringLiteral("CREATE TABLE t (d TIMESTAMP DEFAULT CURRENT TIMESTAMP)"),
         QStringLiteral("CREATE TABLE t (d TIMESTAMP DEFAULT CAST(statement_timestamp() AS TIMESTAMP))")},
        // Left alone: USER outside row statements, routine bodies, words that only look alike.
        {QStringLiteral("CREATE USER clerk"), QStringLiteral("CREATE USER clerk")},
        {QStringLiteral("CREATE FUNCTION f() RETURNS text AS $b$ SELECT USER $b$ LANGUAGE sql"),
         QStringLiteral("CREATE FUNCTION f() RETURNS text AS $b$ SELECT USER $b$ LANGUAGE sql")},
        {QStringLiteral("SELECT current_date, user_id, CURRENT DATE2, CURRENT ROW FROM t"),
         QStringLiteral("SELECT current_date, user_id, CURRENT DATE2, CURRENT ROW FROM t")},
    };
    for (const auto& c : cases) EXPECT_EQ(socket::TranslateDb2Sql(c.db2), c.postgres) << c.db2.toStdString();
}

// A data source of one space counts as empty. The error repeats the connection string for
// diagnosis, but with the value after "Password=" cut off.
TEST(SocketOpen, EmptyDataSourceRaises4021WithoutThePassword) {
    auto c = DBConnection::create();
    const auto e = raised([&] {
        c->OpenConnection(QStringLiteral("Provider=WXProvider;Data Source= ;User ID=u;Password=s3cret"));
    });
    EXPECT_EQ(e.number(), 4021);
    EXPECT_EQ(e.source(), QStringLiteral("DBConnection::OpenConnection"));
    EXPECT_EQ(e.description(), QStringLiteral("[0] Invalid connection string [datasource].\r\n"
                                              "Provider=WXProvider;Data Source= ;User ID=u;Password="));
    EXPECT_EQ(c->State(), 0);
    // The provider has been recognised by the time the data source is refused, so it stays set
    // although the connection is closed.
    EXPECT_EQ(c->ProviderType(), WXProvider);
}

// ---------------------------------------------------------------------------
// On a PostgreSQL server

struct ServerAccount {
    // A part that the conninfo does not name stays empty, and SetUp then leaves host and port out
    // of the connection string.
    QString database, host, port, user, password;
};

// The parts of the test database's conninfo that a socket connection string names.
ServerAccount accountOf(const QString& providerString) {
    // The conninfo is taken to be everything after this key up to the end of the text, so the data
    // source has to be the last part of the provider string.
    const QString key = QStringLiteral("Data Source=");
    const QByteArray conninfo = providerString.mid(providerString.indexOf(key) + key.size()).toUtf8();
    ServerAccount a;
    char* error = nullptr;
    // On failure libpq returns null and may set an error text, which the caller must release with
    // PQfreemem. On success the array belongs to the caller and goes back through PQconninfoFree.
    PQconninfoOption* options = PQconninfoParse(conninfo.constData(), &error);
    if (!options) {
        ADD_FAILURE() << (error ? error : "bad conninfo");
        PQfreemem(error);
        return a;
    }
    // The array ends with an entry whose keyword is null.
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        // libpq lists all the options it knows, with a null value for those the text does not
        // mention.
        if (!o->val || !*o->val) continue;
        const QString value = QString::fromUtf8(o->val);
        const QByteArray k(o->keyword);
        if (k == "dbname") a.database = value;
        // A host name wins over a host address in whichever order they come: an address is taken
        // while host is still empty, and a later name overwrites it.
        if (k == "host" || (k == "hostaddr" && a.host.isEmpty())) a.host = value;
        if (k == "port") a.port = value;
        if (k == "user") a.user = value;
        if (k == "password") a.password = value;
    }
    PQconninfoFree(options);
    return a;
}

// Opens a fresh connection through the socket provider for each test, with a log that was attached
// beforehand. On another engine the tests are skipped and the members stay null, so code that runs
// after a skip must not touch conn.
class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, and the test body is then not run.
        if (!stravon::testing::onPostgres()) GTEST_SKIP() << "the socket path runs on PostgreSQL";
        setMessageLocale(0);
        account = accountOf(stravon::testing::testConnectionString());
        // A server that trusts the account ignores the password; it must never show.
        password = stravon::testing::serverPasswordOr(QStringLiteral("never-shown-7"));
        connectionString = QStringLiteral("Provider=WXProvider;Data Source=") + account.database +
                           QStringLiteral(";User ID=") + account.user + QStringLiteral(";Password=") +
                           password;
        // Host and port are added just when the conninfo names them; otherwise the client's own
        // choice applies.
        if (!account.host.isEmpty()) connectionString += QStringLiteral(";ServerAddress=") + account.host;
        if (!account.port.isEmpty()) connectionString += QStringLiteral(";ServerPort=") + account.port;
        log = std::make_shared<RecordingLog>();
        conn = DBConnection::create();
        // Name and log are set before the open, because the open itself writes a log line that
        // starts with the connection's name, and a test looks for it.
        conn->setName(QStringLiteral("cnSocket"));
        conn->setLogConsumer(log);
        conn->OpenConnection(connectionString);
    }

    // For statements that open no cursor: Execute returns null for them. A SELECT, WITH or CALL
    // would return a recordset and fail the check. A server error is thrown through to the test.
    void exec(const QString& sql) { EXPECT_EQ(conn->Execute(sql), nullptr) << sql.toStdString(); }

    // A missing recordset marks the test failed but does not stop it, so callers must check the
    // pointer before they use it.
    std::shared_ptr<DBRecordset> query(const QString& sql) {
        auto rs = conn->Execute(sql);
        EXPECT_NE(rs, nullptr) << sql.toStdString();
        return rs;
    }

    // Fills the table with 1 to rows, so a row's value is also its place in the order. CREATE
    // TABLE fails if the table exists, so call this once in a test, on a database that does not
    // have the table yet.
    void createNumbers(int rows) {
        exec(QStringLiteral("CREATE TABLE pNumbers (N INTEGER PRIMARY KEY)"));
        exec(QStringLiteral("INSERT INTO pNumbers SELECT g FROM generate_series(1, %1) AS g").arg(rows));
    }

    // The parsed account. Its password field is not the one used to connect; that is the separate
    // member below, which the tests also search for in logs and error texts.
    ServerAccount account;
    QString password;
    QString connectionString;
    std::shared_ptr<RecordingLog> log;
    std::shared_ptr<DBConnection> conn;
};

TEST_F(SocketTest, OpenSetsTheSocketPathAndLogsNoPassword) {
    EXPECT_EQ(conn->ProviderType(), WXProvider);
    EXPECT_EQ(conn->State(), 1);
    EXPECT_EQ(conn->SpecialRegisters(),
              QStringLiteral(";IDENTITY_VAL_LOCAL();CURRENT DATE;CURRENT NODE;CURRENT EXPLAIN SNAPSHOT;"
                             "CURRENT PATH;CURRENT SCHEMA;CURRENT SERVER;CURRENT TIME;CURRENT TIMESTAMP;"
                             "CURRENT TIMEZONE;USER;"));
    // The property gives back the full text, password included; the log line checked next must not
    // hold the password.
    EXPECT_EQ(conn->ConnectionString(), connectionString);
    EXPECT_TRUE(log->joined().contains(QStringLiteral("cnSocket]Open succesfulProvider=WXProvider;")));
    EXPECT_FALSE(log->joined().contains(password));

    const std::any handle = conn->GetDBHandle();
    // The pointer form of any_cast gives null on a different type instead of throwing, so this
    // checks that the handle holds exactly a shared_ptr to a SocketDatabase.
    ASSERT_NE(std::any_cast<std::shared_ptr<socket::SocketDatabase>>(&handle), nullptr);

    conn->CloseConnection();
    EXPECT_EQ(conn->State(), 0);
    EXPECT_TRUE(log->lines.back().endsWith(QStringLiteral("]Close succesful.")));
    // A closed connection refuses statements with its own number, before the client is involved.
    EXPECT_EQ(raised([&] { conn->Execute(QStringLiteral("SELECT 1")); }).number(), 4002);
}

TEST_F(SocketTest, OpenFailureRaisesTheClientsErrorAndLeavesTheConnectionClosed) {
    auto other = DBConnection::create();
    QString cs = connectionString;
    // The key is part of the replaced text, so a user name equal to the database name is left
    // alone.
    cs.replace(QStringLiteral("Data Source=") + account.database,
               QStringLiteral("Data Source=no_such_db_x1"));
    const auto e = raised([&] { other->OpenConnection(cs); });
    // "08001" is the SQL state for a connection that could not be established, here -373249.
    EXPECT_EQ(e.number(), pgNumber("08001"));
    EXPECT_EQ(e.source(), QStringLiteral("DBConnection::OpenConnection"));
    EXPECT_TRUE(e.description().contains(QStringLiteral("no_such_db_x1"))) << e.description().toStdString();
    EXPECT_FALSE(e.description().contains(password));
    // The same object is used for another attempt below, so a failed open must leave it fit for a
    // new one.
    EXPECT_EQ(other->State(), 0);

    // A port that is no number fails before any server is asked.
    QString badPort = connectionString + QStringLiteral(";ServerPort=x");
    // Removes the good port so that just the bad one is left: ";ServerPort=5432;ServerPort=x"
    // becomes ";ServerPort=x". Because the pattern ends in a semicolon, the bad port has to be
    // appended first. If the account names no port, nothing matches and the text is unchanged.
    badPort.replace(QStringLiteral(";ServerPort=") + account.port + QLatin1Char(';'), QStringLiteral(";"));
    const auto p = raised([&] { other->OpenConnection(badPort); });
    EXPECT_EQ(p.number(), 13);
    EXPECT_EQ(other->LastError()->Number(), 13);
    EXPECT_EQ(other->State(), 0);
}

TEST_F(SocketTest, QueriesOpenCursorsAndOtherTextsRunDirectly) {
    exec(QStringLiteral("CREATE TABLE pItems (Marca INTEGER PRIMARY KEY, Nume VARCHAR(20))"));
    exec(QStringLiteral(
        "CREATE PROCEDURE pDouble(INOUT x INTEGER) LANGUAGE plpgsql AS $$ BEGIN x := x * 2; END $$"));
    // The order of the cases matters: the query on pItems must run before the INSERT to find the
    // table empty. A first value of -1 stands for an empty recordset, and the value is not read
    // where no recordset is expected. The CALL returns its INOUT parameter as a row, 21 * 2 = 42.
    const struct {
        const char* sql;
        bool recordset;
        int first;  // value of the first column of the first row
    } cases[] = {
        {"SELECT 7 AS a", true, 7},
        {"  \n select 8 AS a", true, 8},
        {"WITH x AS (SELECT 9 AS a) SELECT a FROM x", true, 9},
        {"with x AS (SELECT 10 AS a) SELECT a FROM x", true, 10},
        {"CALL pDouble(21)", true, 42},
        {"SELECT Marca FROM pItems", true, -1},  // no rows: an empty recordset
        {"INSERT INTO pItems VALUES (1, 'a')", false, 0},
        {"UPDATE pItems SET Nume = 'b'", false, 0},
        // Returns a row, but only SELECT, WITH and CALL open a cursor.
        {"VALUES (1)", false, 0},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        auto rs = conn->Execute(sql);
        ASSERT_EQ(rs != nullptr, c.recordset) << c.sql;
        if (!rs) continue;
        // Leading white space and letter case do not matter for choosing the path, but the
        // statement is kept exactly as it was given.
        EXPECT_EQ(rs->SQLStatement(), sql);
        if (c.first < 0) {
            EXPECT_TRUE(rs->IsEmpty()) << c.sql;
            // With no rows the end is reached at once, so the count is known without a MoveLast.
            EXPECT_EQ(rs->RecCount(), 0) << c.sql;
        } else {
            EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), c.first) << c.sql;
        }
    }
}

// A batch is five rows. The total stays -1 until the end of the cursor has been reached, while
// HeldRecCount tells how many rows have arrived so far.
TEST_F(SocketTest, RowsAreFetchedInBatchesOfTheBulkSize) {
    createNumbers(12);
    auto rs = query(QStringLiteral("SELECT N FROM pNumbers ORDER BY N"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecCount(), -1);
    EXPECT_EQ(rs->HeldRecCount(), 5);
    // Five moves lead from row 1 to row 6, the first row of the second batch, so 5 + 5 = 10 rows
    // are then held.
    for (int i = 0; i < 5; ++i) rs->MoveNext();
    EXPECT_EQ(rs->HeldRecCount(), 10);
    EXPECT_EQ(rs->Fields()->Item("N")->Value().toInt32(), 6);
    // MoveLast fetches the rest, here two rows more, and with that the total becomes known.
    rs->MoveLast();
    EXPECT_EQ(rs->RecCount(), 12);
    // Fields are found without regard to letter case.
    EXPECT_EQ(rs->Fields()->Item("n")->Value().toInt32(), 12);
}

TEST_F(SocketTest, ColumnDescriptionGivesTypesSizesAndNames) {
    exec(QStringLiteral(
        "CREATE TABLE pTypes (S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(18,4), R REAL, D DOUBLE PRECISION, "
        "C CHAR(3), V VARCHAR(20) NOT NULL, DT DATE, TM TIME, TS TIMESTAMP, F BOOLEAN)"));
    exec(
        QStringLiteral("INSERT INTO pTypes VALUES (1, 2, 3, 12.5, 1.5, 2.25, 'ab', 'text', '2026-03-04', "
                       "'05:06:07', '2026-03-04 05:06:07', TRUE)"));
    auto rs = query(QStringLiteral(
        "SELECT S, I, B, N, R, D, C, V, DT, TM, TS, F, I + 1, V AS \"7\", V AS \"Mixed\" FROM pTypes"));
    ASSERT_TRUE(rs);
    // For numbers the size is the count of digits and the precision the count of decimals:
    // NUMERIC(18,4) gives 18 and 4. PostgreSQL returns unquoted names in small letters and they
    // are expected here in capitals, while a quoted "Mixed" keeps its case. The unnamed expression
    // is column 13 and becomes Cimp13; the alias "7" is numeric and becomes Cimp14.
    const struct {
        const char* name;
        int32_t dataType;
        int16_t size;
        int16_t precision;
        bool allowNull;
    } cases[] = {
        {"S", 2, 5, 0, true},       {"I", 3, 10, 0, true},         {"B", 20, 19, 0, true},
        {"N", 14, 18, 4, true},     {"R", 14, 7, 0, true},         {"D", 5, 15, 0, true},
        {"C", 129, 3, 0, true},     {"V", 200, 20, 0, false},      {"DT", 133, 10, 0, true},
        {"TM", 134, 8, 0, true},    {"TS", 135, 19, 0, true},      {"F", 0, 2, 0, true},
        {"Cimp13", 3, 10, 0, true}, {"Cimp14", 200, 20, 0, false}, {"Mixed", 200, 20, 0, false},
    };
    ASSERT_EQ(rs->Fields()->Count(), int32_t(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto& f = rs->Fields()->Item(int(i));
        EXPECT_EQ(f->Name(), QString::fromUtf8(c.name)) << i;
        EXPECT_EQ(f->BaseName(), QString::fromUtf8(c.name)) << i;
        // The table name is still empty after the query; the key rule fills it in later, as the
        // SocketKeyTest cases show.
        EXPECT_EQ(f->TableName(), QString()) << c.name;
        EXPECT_EQ(f->DataType(), c.dataType) << c.name;
        EXPECT_EQ(f->Size(), c.size) << c.name;
        EXPECT_EQ(f->Precision(), c.precision) << c.name;
        EXPECT_EQ(f->AllowNull(), c.allowNull) << c.name;
    }
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("s")), 1);
    // A Currency is held as an integer count of ten-thousandths, so 12.5 is 125000.
    EXPECT_EQ(rs->GetFldAsCurrency(QStringLiteral("N")), corvalt::Currency::fromRaw(125000));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("V")), QStringLiteral("text"));
    EXPECT_EQ(rs->GetFldAsDate(QStringLiteral("TS")).toIsoDateTime(), QStringLiteral("2026-03-04 05:06:07"));
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Cimp13")), 3);
}

TEST_F(SocketTest, SpecialRegistersRunOnTheServer) {
    exec(QStringLiteral("CREATE TABLE pIds (Id INTEGER GENERATED ALWAYS AS IDENTITY, Nume VARCHAR(10))"));
    // Two rows are inserted in this same session, so the last identity value read below is 2.
    // lastval() answers for its own session alone.
    exec(QStringLiteral("INSERT INTO pIds (Nume) VALUES ('a'), ('b')"));
    auto rs = query(QStringLiteral(
        "SELECT CURRENT DATE AS d, CURRENT TIME AS t, CURRENT TIMESTAMP AS ts, CURRENT TIMEZONE AS tz, "
        "CURRENT SCHEMA AS s, CURRENT SERVER AS srv, CURRENT PATH AS p, CURRENT NODE AS n, "
        "CURRENT EXPLAIN SNAPSHOT AS e, USER AS u, IDENTITY_VAL_LOCAL() AS id"));
    ASSERT_TRUE(rs);
    // The casts in the translated text give the registers the plain date, time and timestamp
    // types.
    EXPECT_EQ(rs->Fields()->Item("D")->DataType(), 133);
    EXPECT_EQ(rs->Fields()->Item("T")->DataType(), 134);
    EXPECT_EQ(rs->Fields()->Item("TS")->DataType(), 135);
    // DB2 keeps ordinary names in capitals, so schema, server and user come back in capitals
    // although PostgreSQL stores them in small letters.
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("S")), QStringLiteral("PUBLIC"));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("SRV")), account.database.toUpper());
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("U")), account.user.toUpper());
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("E")), QStringLiteral("NO"));
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("N")), 0);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("ID")), 2);
}

TEST_F(SocketTest, FailuresCarryTheClientsNumberAndMessage) {
    // The first and third statements fail while opening a cursor, the second while running
    // directly. Both ways must report the same source, and LastError must repeat the number and
    // text that were thrown.
    const struct {
        const char* sql;
        const char* state;
    } cases[] = {
        {"SELECT * FROM pMissing", "42P01"},
        {"UPDATE pMissing SET A = 1", "42P01"},
        {"SELECT FROM WHERE", "42601"},
    };
    for (const auto& c : cases) {
        const auto e = raised([&] { conn->Execute(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(e.number(), pgNumber(c.state)) << c.sql;
        EXPECT_EQ(e.source(), QStringLiteral("DBConnection::Execute")) << c.sql;
        EXPECT_FALSE(e.description().isEmpty()) << c.sql;
        EXPECT_EQ(conn->LastError()->Number(), e.number()) << c.sql;
        EXPECT_EQ(conn->LastError()->Source(), QStringLiteral("DBConnection::Execute")) << c.sql;
        EXPECT_EQ(conn->LastError()->Description(), e.description()) << c.sql;
    }
}

TEST_F(SocketTest, TransactionsCommitRollBackAndReportAFailedCommit) {
    exec(QStringLiteral("CREATE TABLE pTx (A INTEGER)"));
    conn->BeginTrans();
    exec(QStringLiteral("INSERT INTO pTx VALUES (1)"));
    conn->RollbackTrans();
    conn->BeginTrans();
    exec(QStringLiteral("INSERT INTO pTx VALUES (2)"));
    conn->CommitTrans();
    auto rs = query(QStringLiteral("SELECT A FROM pTx"));
    ASSERT_TRUE(rs);
    // RecCount is reliable after the end has been reached, hence the MoveLast before the counts in
    // this test.
    rs->MoveLast();
    EXPECT_EQ(rs->RecCount(), 1);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("A")), 2);

    // A statement that fails inside the transaction undoes itself alone.
    conn->BeginTrans();
    exec(QStringLiteral("INSERT INTO pTx VALUES (3)"));
    // PostgreSQL by itself would fail the whole transaction after an error. Here row 3 must
    // survive the commit, so the failed statement has to be undone separately.
    raised([&] { conn->Execute(QStringLiteral("INSERT INTO pMissing VALUES (1)")); });
    conn->CommitTrans();
    auto kept = query(QStringLiteral("SELECT A FROM pTx ORDER BY A"));
    ASSERT_TRUE(kept);
    kept->MoveLast();
    EXPECT_EQ(kept->RecCount(), 2);
    // Takes row 3 out again, so that the last part starts from row 2 alone.
    exec(QStringLiteral("DELETE FROM pTx WHERE A = 3"));

    // A failed savepoint command leaves the transaction failed: the commit is a rollback.
    conn->BeginTrans();
    exec(QStringLiteral("INSERT INTO pTx VALUES (3)"));
    raised([&] { conn->Execute(QStringLiteral("RELEASE SAVEPOINT no_such_savepoint")); });
    // PostgreSQL answers COMMIT in a failed transaction with a rollback and no error. CommitTrans
    // must turn that into an error, or the caller would believe that row 3 was stored.
    const auto e = raised([&] { conn->CommitTrans(); });
    EXPECT_EQ(e.number(), pgNumber("25P02"));
    EXPECT_EQ(e.source(), QStringLiteral("DBConnection::CommitTrans"));
    // The connection must be usable again after the failed commit, and the table must hold just
    // row 2.
    auto after = query(QStringLiteral("SELECT A FROM pTx"));
    ASSERT_TRUE(after);
    after->MoveLast();
    EXPECT_EQ(after->RecCount(), 1);
}

TEST_F(SocketTest, AFailedFetchRaisesBulkFetchWithTheClientsMessage) {
    createNumbers(12);
    auto rs = query(QStringLiteral("SELECT N FROM pNumbers"));
    ASSERT_TRUE(rs);
    // Five of the twelve rows are already held, so MoveLast still needs the server and meets the
    // closed database.
    conn->CloseConnection();
    const auto e = raised([&] { rs->MoveLast(); });
    EXPECT_EQ(e.number(), socket::ClientNotOpen);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::FetchMore"));
    // The description joins the prefix, a code and the client's text with no space between the
    // last two.
    EXPECT_EQ(e.description(), QStringLiteral("rst->BulkFetch -1Database not open."));
}

TEST_F(SocketTest, CurrentTimeStampHasSixFractionDigits) {
    const QString stamp = conn->GetCurrentTimeStamp();
    static const QRegularExpression form(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}$)"));
    EXPECT_TRUE(form.match(stamp).hasMatch()) << stamp.toStdString();
    auto rs = query(QStringLiteral("SELECT CURRENT DATE AS d"));
    ASSERT_TRUE(rs);
    // Taken a moment apart; the same day unless midnight falls between.
    const QString today = rs->GetFldAsDate(QStringLiteral("D")).toIso();
    // The stamp was taken first, so across midnight it can only be the earlier day. ISO texts sort
    // as their dates do, which makes the plain text comparison valid.
    EXPECT_TRUE(stamp.startsWith(today) || stamp < today) << stamp.toStdString();

    conn->CloseConnection();
    const auto e = raised([&] { conn->GetCurrentTimeStamp(); });
    // After a close this call reports the client's own error, unlike Execute, which raises 4002.
    EXPECT_EQ(e.number(), socket::ClientNotOpen);
    EXPECT_EQ(e.source(), QStringLiteral("DBConnection::GetCurrentTimeStamp"));
}

TEST_F(SocketTest, AnAttachedDatabaseIsSharedAndNotClosedByTheBorrower) {
    const std::any handle = conn->GetDBHandle();
    {
        auto borrower = DBConnection::create();
        borrower->setLogConsumer(log);
        // One borrower attaches through the connection object and the other through the raw
        // handle; the log line names which kind it was given.
        borrower->AttachDBHandle(conn);
        EXPECT_EQ(borrower->ProviderType(), WXProvider);
        EXPECT_TRUE(borrower->IsAttchDBHandle());
        EXPECT_TRUE(log->lines.back().endsWith(QStringLiteral("]ok. Type=DBConnection[WXProvider]")));
        ASSERT_TRUE(borrower->Execute(QStringLiteral("SELECT 1 AS a")));

        auto direct = DBConnection::create();
        direct->setLogConsumer(log);
        direct->AttachDBHandle(handle);
        EXPECT_TRUE(log->lines.back().endsWith(QStringLiteral("]ok. Type=SocketDatabase")));
        EXPECT_EQ(direct->State(), 1);
    }
    // The handle owns a share of the database object, so the object lives on in any case. The
    // check is that neither borrower closed it when it was destroyed.
    EXPECT_TRUE(std::any_cast<std::shared_ptr<socket::SocketDatabase>>(handle)->isOpen());
    EXPECT_TRUE(conn->Execute(QStringLiteral("SELECT 1 AS a")));
}

TEST_F(SocketTest, IsolationLevelsMapToTheServersLevels) {
    // The names differ by one step: DB2's repeatable read also keeps out phantom rows, which
    // PostgreSQL calls serializable, and DB2's read stability corresponds to PostgreSQL's
    // repeatable read.
    const struct {
        int32_t level;
        const char* server;
    } cases[] = {{dbRepeatable_read, "serializable"},
                 {dbRead_stability, "repeatable read"},
                 {dbCursor_stability, "read committed"},
                 {dbUncommitted_read, "read uncommitted"}};
    for (const auto& c : cases) {
        conn->setIsolationLevel(c.level);
        auto rs = query(QStringLiteral("SELECT current_setting('transaction_isolation') AS iso"));
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->GetFldAsString(QStringLiteral("ISO")), QString::fromUtf8(c.server)) << c.level;
    }
    // The setter accepts an unknown level without complaint; the error comes with the next
    // statement.
    conn->setIsolationLevel(7);
    EXPECT_EQ(raised([&] { conn->Execute(QStringLiteral("SELECT 1 AS a")); }).number(),
              socket::ClientBadIsolation);
}

TEST_F(SocketTest, DestroyingAnOpenConnectionEndsItsSession) {
    // Counts the sessions on this database, the asking one included, so nothing else may be
    // connected to it during the test. A failed query gives -1, which matches neither expected
    // count.
    auto sessions = [&] {
        auto rs = query(
            QStringLiteral("SELECT count(*) AS n FROM pg_stat_activity WHERE datname = current_database()"));
        return rs ? rs->GetFldAsLong(QStringLiteral("N")) : -1;
    };
    auto other = DBConnection::create();
    other->OpenConnection(connectionString);
    EXPECT_EQ(sessions(), 2);
    // No CloseConnection is called, so the destructor alone has to end the session.
    other.reset();
    // The server notices the end of a session a moment later: it is asked again
    // until it has, for far longer than it takes even on a loaded machine.
    int32_t left = 0;
    // The last count is kept in left so that a timeout can report it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (left = sessions()) == 1; }, 30000)) << left << " sessions";
}

class SocketKeyTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the lines
        // below would use a null conn.
        if (IsSkipped()) return;
        exec(QStringLiteral(
            "CREATE TABLE pKey (Marca INTEGER NOT NULL, Luna INTEGER NOT NULL, "
            "Nr INTEGER GENERATED ALWAYS AS IDENTITY, Nume VARCHAR(30) DEFAULT 'x', Activ SMALLINT, "
            "PRIMARY KEY (Marca, Luna))"));
        exec(QStringLiteral("CREATE TABLE pNoKey (Marca INTEGER, Nume VARCHAR(30))"));
        // Nr is left out because the server refuses an explicit value for a column that is
        // GENERATED ALWAYS.
        exec(QStringLiteral("INSERT INTO pKey (Marca, Luna, Nume, Activ) VALUES (1, 5, 'Ion', 0)"));
    }
};

TEST_F(SocketKeyTest, KeyRuleMarksTheTwoColumnKeyAndTheIdentity) {
    auto rs = query(QStringLiteral("SELECT Marca, Luna, Nr, Nume, Activ, Luna + 1 FROM pKey"));
    ASSERT_TRUE(rs);
    // The discovery writes its findings into the recordset's fields, which are checked below.
    ASSERT_TRUE(socket::DiscoverKeysSocket(*rs, DBRecordset::BaseTableOf(rs->SQLStatement())));
    // The identity column is generated but not part of the key. The computed column belongs to no
    // table and keeps an empty table name. The default is expected as the bare literal 'x',
    // without the type cast that PostgreSQL adds when it shows a default.
    const struct {
        const char* name;
        bool isPk;
        const char* table;
        int16_t generated;
        bool autoincrement;
        QString defaultValue;
    } cases[] = {
        {"MARCA", true, "PKEY", 0, false, QString()},
        {"LUNA", true, "PKEY", 0, false, QString()},
        {"NR", false, "PKEY", 1, true, QString()},
        {"NUME", false, "PKEY", 0, false, QStringLiteral("'x'")},
        {"ACTIV", false, "PKEY", 0, false, QString()},
        {"Cimp6", false, "", 0, false, QString()},
    };
    for (const auto& c : cases) {
        DBField* f = rs->Fields()->find(QString::fromUtf8(c.name));
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->isPk(), c.isPk) << c.name;
        EXPECT_EQ(f->TableName(), QString::fromUtf8(c.table)) << c.name;
        EXPECT_EQ(f->Generated(), c.generated) << c.name;
        EXPECT_EQ(f->Autoincrement(), c.autoincrement) << c.name;
        EXPECT_EQ(f->DefaultValue().toText(), c.defaultValue) << c.name;
    }
}

// An update finds its record by the key columns, so with part of the key, Luna alone, it could hit
// several rows. The rule therefore reports failure unless the whole key was selected.
TEST_F(SocketKeyTest, KeyRuleFailsWithoutTheWholeKey) {
    const char* statements[] = {
        "SELECT Luna, Nume FROM pKey",     // Marca missing
        "SELECT Marca, Nume FROM pNoKey",  // no primary key
        "SELECT 1 AS a",                   // no base table
    };
    for (const char* sql : statements) {
        auto rs = query(QString::fromUtf8(sql));
        ASSERT_TRUE(rs) << sql;
        EXPECT_FALSE(socket::DiscoverKeysSocket(*rs, DBRecordset::BaseTableOf(rs->SQLStatement()))) << sql;
    }
}

TEST_F(SocketKeyTest, AnEditedRecordPostsAnUpdateWithNumericBooleans) {
    auto rs = query(QStringLiteral("SELECT Marca, Luna, Nume, Activ FROM pKey"));
    ASSERT_TRUE(rs);
    rs->setName(QStringLiteral("rsKey"));
    // A flag the caller treats as Boolean is written 1 or 0 on this path.
    rs->Fields()->Item("Activ")->setDataType(engine::adBoolean);
    // Edit makes the recordset updatable if its key is found, so the type change is made before
    // it.
    rs->Edit();
    ASSERT_EQ(rs->CursorType(), dbCursorTypeUpdatable);
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("O'Neil")));
    rs->Fields()->Item("Activ")->setValue(Value(true));
    rs->Update();
    // Just the changed fields are in the SET part, and the key values pick the row. The quote in
    // O'Neil is doubled for the SQL literal. Activ is a SMALLINT on the server, and PostgreSQL
    // does not accept TRUE for it, hence the 1.
    EXPECT_EQ(
        log->lines.back(),
        QStringLiteral("rsKey]UPDATE=>UPDATE PKEY SET  NUME='O''Neil', ACTIV=1 WHERE  MARCA=1 AND LUNA=5"));

    // A new query reads the row back from the server, so the checks do not rest on values held by
    // the edited recordset.
    auto again = query(QStringLiteral("SELECT Marca, Luna, Nume, Activ FROM pKey"));
    ASSERT_TRUE(again);
    again->setName(QStringLiteral("rsKey"));
    EXPECT_EQ(again->GetFldAsString(QStringLiteral("Nume")), QStringLiteral("O'Neil"));
    EXPECT_EQ(again->GetFldAsLong(QStringLiteral("Activ")), 1);
    // The type was set on the first recordset's field; the new recordset describes its columns
    // afresh, so it is set again.
    again->Fields()->Item("Activ")->setDataType(engine::adBoolean);
    again->Edit();
    // The stored flag is 1 by now, so false is a real change. Nume is not touched and must be
    // absent from the statement.
    again->Fields()->Item("Activ")->setValue(Value(false));
    again->Update();
    EXPECT_EQ(log->lines.back(),
              QStringLiteral("rsKey]UPDATE=>UPDATE PKEY SET  ACTIV=0 WHERE  MARCA=1 AND LUNA=5"));

    auto check = query(QStringLiteral("SELECT Activ FROM pKey"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetFldAsLong(QStringLiteral("Activ")), 0);
}

// Selecting without the full key is allowed; the refusal comes at Edit, with 4005, and the
// recordset remains readable as before.
TEST_F(SocketKeyTest, ARecordsetWithoutTheKeyStaysReadOnly) {
    auto rs = query(QStringLiteral("SELECT Luna, Nume FROM pKey"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(raised([&] { rs->Edit(); }).number(), 4005);
    EXPECT_EQ(rs->CursorType(), dbCursorTypeReadOnly);
}

}  // namespace

}  // namespace stravon
