// The provider path of the data access library: one open session on a database
// engine (SQLite or PostgreSQL), its result cursors and its catalogue. The
// Stravon classes (DBConnection, DBRecordset, ...) sit on this interface only;
// nothing above it knows which engine answers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/provider/RowCell.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace stravon::engine {

// ADO type numbers, as the recordset and its fields test them.
enum AdoType : int {
    adEmpty = 0, adSmallInt = 2, adInteger = 3, adSingle = 4, adDouble = 5, adCurrency = 6,
    adDate = 7, adBSTR = 8, adBoolean = 11, adVariant = 12, adDecimal = 14, adTinyInt = 16,
    adBigInt = 20, adBinary = 128, adChar = 129, adWChar = 130, adNumeric = 131,
    adDBDate = 133, adDBTime = 134, adDBTimeStamp = 135, adVarChar = 200, adLongVarChar = 201,
    adVarWChar = 202, adLongVarWChar = 203, adVarBinary = 204, adLongVarBinary = 205,
};

// A failure reported by the engine: its own number, source, text and SQL state.
// Numbers are negative and stable:
//  - SQLite: -(100000 + extended result code), e.g. -102067 for a unique-key violation
//    (SQLITE_CONSTRAINT_UNIQUE 2067), -101555 for a duplicate primary key (1555).
//  - PostgreSQL: the SQLSTATE read as a base-36 number (digits 0-9, letters A-Z = 10-35),
//    negated: "23505" gives -(2*36^4 + 3*36^3 + 5*36^2 + 0*36 + 5) = -3505685.
//    Error classes start at "03000" (-139968), so the two ranges never meet.
// The SQL state is PostgreSQL's own; SQLite errors get the PostgreSQL state of the same
// condition where one exists ("23505" unique or primary key, "23503" foreign key, "23502"
// not null, "23514" check, "57014" statement timeout, "42601" syntax error, "42P01"
// unknown table, "42703" unknown column, "25001"/"25P01" transaction state, "55P03"
// database busy), else "HY000". Unique violations are recognised on both engines by
// the SQL state "23505".
class EngineError : public corvalt::Error {
public:
    EngineError(int number, QString source, QString description, QString sqlState = {})
        : Error(number, std::move(source), std::move(description)), sqlState_(std::move(sqlState)) {}
    const QString& sqlState() const { return sqlState_; }

private:
    QString sqlState_;
};

// What the engine knows of one result column.
struct ColumnInfo {
    QString name;          // in the spelling the statement or the schema uses
    int adoType = adVariant;
    bool nullable = true;
    int definedSize = 0;   // characters for texts, bytes otherwise
    int precision = 0;     // digits of a numeric column
    int scale = 0;         // decimals of a numeric column
    QString baseTable;     // empty for an expression
    QString baseColumn;    // empty for an expression
    QString defaultText;   // the column default as the catalogue writes it, empty when none
    bool autoIncrement = false;
};

// A BLOB / bytea value, carried in a corvalt::Value as an Object.
class Blob : public corvalt::ValueObject {
public:
    explicit Blob(QByteArray bytes) : bytes_(std::move(bytes)) {}
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// A row in one piece (RowSink::addRow): its cells in column order, the texts and other
// values they name (the sink may move them out) and, in order, the columns of the cells
// that name one. The cells hold Null, Long, Double, Currency, Date, String and
// RowCell::OtherValue values only.
struct RowCells {
    const RowCell* cells = nullptr;
    size_t width = 0;
    const uint32_t* named = nullptr;
    size_t namedCount = 0;
    QString* texts = nullptr;
    corvalt::Value* others = nullptr;
};

// Where a cursor delivers rows: beginRow before the values of each row, then add (or
// one of the calls for a fixed-size value) for each value in column order; or a whole
// row in one addRow.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void beginRow() {}
    // A whole row: by default beginRow, then each value as its own call.
    virtual void addRow(const RowCells& row);
    // Room in the sink's own storage for the cells of the next row, `width` of them, for
    // a cursor that writes them in place and then hands the row over with rowFilled
    // (its cells that room), raising nothing in between; null where the sink has none,
    // and the row goes to addRow.
    virtual RowCell* rowRoom(size_t width) {
        (void)width;
        return nullptr;
    }
    virtual void rowFilled(const RowCells& row) { (void)row; }
    virtual void add(corvalt::Value&& value) = 0;
    // A text value, handed over without a Value around it.
    virtual void addText(QString&& text) { add(corvalt::Value(text)); }
    // Values of a fixed size, handed over without a Value around them: Null, a Long,
    // a Currency by its raw figure, a Date, a Double.
    virtual void addNull() { add(corvalt::Value::null()); }
    virtual void addLong(int32_t v) { add(corvalt::Value(v)); }
    virtual void addCurrencyRaw(int64_t raw) { add(corvalt::Value(corvalt::Currency::fromRaw(raw))); }
    virtual void addDate(corvalt::Date d) { add(corvalt::Value(d)); }
    virtual void addDouble(double v) { add(corvalt::Value(v)); }
};

// A sink that appends the values to a flat vector.
class VectorSink final : public RowSink {
public:
    explicit VectorSink(std::vector<corvalt::Value>& out) : out_(out) {}
    void add(corvalt::Value&& value) override { out_.push_back(std::move(value)); }

private:
    std::vector<corvalt::Value>& out_;
};

// Forward reading of the rows of one statement. Values come converted to the
// column's type: integers, Currency for NUMERIC/DECIMAL, Double, Date for dates
// and time stamps, String, Boolean, and Null for SQL NULL.
//  - SMALLINT gives Integer, INTEGER Long, BIGINT Long (Double beyond 32 bits), DOUBLE
//    Double, REAL Double on SQLite and Single on PostgreSQL (its float4), BOOLEAN Boolean,
//    BLOB/bytea a Blob object.
//  - NUMERIC/DECIMAL and MONEY give Currency, rounded half to even at the fourth decimal;
//    a column declared with more than four decimals, or a value beyond Currency's range,
//    gives Double instead, so that no digits are cut silently.
//  - DATE, TIME and TIMESTAMP give Date to the second (a TIME is the fraction of day 0);
//    a stored text that is not an ISO date comes back as String.
//  - A SQLite expression without a declared type is typed from the storage class of the
//    value in its first row (adVariant when there is no row).
// Precision and scale: numeric columns carry their digits and decimals (SMALLINT 5,
// INTEGER 10, BIGINT 19, REAL 7, DOUBLE 15, MONEY 19/4, NUMERIC(p,s) p/s); any other
// column repeats its definedSize as precision (0 scale), so that the recordset's size rule
// gives one figure on both engines. Texts without a declared length have size 0; dates,
// times and time stamps have the length of their ISO text (10, 8, 19), booleans 2.
class ResultCursor {
public:
    virtual ~ResultCursor() = default;
    virtual const std::vector<ColumnInfo>& columns() const = 0;
    // True when no row is left to fetch.
    virtual bool atEnd() = 0;
    // Appends up to n rows (all remaining when n < 0) to `out`, each as columns().size()
    // values in column order; returns the number of rows appended.
    virtual int fetch(int n, std::vector<corvalt::Value>& out) = 0;
    // Like fetch, delivering the values to `sink`, so that a row store receives them in
    // place.
    virtual int fetchRows(int n, RowSink& sink);
    // Ends the statement; further fetches return nothing. Safe to call twice.
    virtual void close() = 0;
    // The number of rows of the whole result when the engine knows it before they are
    // read (a forward reading, PreparedStatement::executeForward), else -1.
    virtual long knownRows() const { return -1; }
};

// A cursor may outlive the statement that feeds it: before a session runs another
// statement, a transaction command or closes, the rows its open cursors have not yet
// delivered are read into memory, so other work on the same session never disturbs or
// is blocked by a cursor that is still being read.

// One column of a table as the engine's catalogue describes it.
struct TableColumn {
    QString name;          // schema spelling
    int adoType = adVariant;
    bool nullable = true;
    QString defaultText;
    bool autoIncrement = false;  // identity / serial / INTEGER PRIMARY KEY AUTOINCREMENT
    bool generated = false;      // always computed by the server
    int pkOrdinal = 0;           // 1-based position in the primary key, 0 when not a key column
};

// How a bound value is written into a statement, as the program's text builders
// write literals: NULL for Null and Empty, -1 and 0 for Booleans, integers and
// numbers in invariant form with "." ("12.5", "-3", "1E+20"), dates as
// "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss", texts as they are. `text` carries no
// apostrophes; an Integer is a number without decimals or exponent. A value that
// no statement can carry (an object, a number that is not finite) raises 13.
struct BoundValue {
    enum class Kind { Null, Integer, Number, Text };
    Kind kind = Kind::Null;
    QString text;
};
BoundValue describeBound(const corvalt::Value& value);
// Raises what describeBound raises for a value no statement can carry, without
// writing any text; returns for every other value.
void checkBindable(const corvalt::Value& value);

// A statement prepared once on a session and run many times with bound values. Its
// text marks each value with "?" (outside quoted texts, quoted names and comments),
// numbered from the left. The statement lives no longer than its session: once the
// session is closed, running it raises "08003".
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;
    virtual int parameterCount() const = 0;
    // Runs with one value per parameter, as Engine::execute runs a text.
    virtual std::unique_ptr<ResultCursor> execute(const std::vector<corvalt::Value>& values,
                                                  long* rowsAffected = nullptr) = 0;
    // Runs a statement that returns no rows without waiting for its answer where the
    // engine can. PostgreSQL, inside a transaction, sends it in a pipeline (under its
    // savepoint, as execute runs it) and reads its answer at the session's next wait:
    // the next command that needs an answer, a savepoint's release or rollback, the
    // commit; a failure raises there, the statement undone alone and what was sent
    // after it not run. Elsewhere it runs at once, as execute. `beforeAnswer` (may be
    // empty) is called once: before the statement runs where it runs at once, when its
    // answer comes in a pipeline; not for a statement that never ran.
    virtual void send(const std::vector<corvalt::Value>& values, const std::function<void()>& beforeAnswer);
    // Runs a statement that returns rows for a reader that goes forward only, `chunkRows`
    // rows at a time: the statement runs to its end at once and its rows are held in this
    // process while they fit in the memory of a forward reading (seam::ForwardMemoryLimit);
    // a larger result the engine keeps on its side (SQLite a temporary table of the
    // session, PostgreSQL a cursor of the session that outlives commits) and each fetch
    // reads the next rows of it, so that this process holds only what it has not yet
    // delivered of one chunk. Either way other work may run on the session between
    // fetches without disturbing the result, which stays as it was when the statement
    // ran. The cursor knows its row count (knownRows). Rows, columns and values are those
    // execute gives. A transaction rolled back after the statement ran inside it may take the
    // result with it: the next fetch then raises the engine's error. A statement that
    // returns no rows runs as execute runs it.
    virtual std::unique_ptr<ResultCursor> executeForward(const std::vector<corvalt::Value>& values, int chunkRows);
};

// The positions of the "?" value markers of an SQL text, skipping quoted texts,
// quoted names, comments and PostgreSQL's dollar-quoted texts.
std::vector<qsizetype> placeholderPositions(QStringView sql);

// The writes of a stretch of a session, as they ran (Engine::beginJournal), to be run
// again in the same order after a rollback that undid them.
class EngineJournal {
public:
    virtual ~EngineJournal() = default;
    // True when the stretch wrote nothing.
    virtual bool empty() const { return false; }
};

// One open session on a database engine.
class Engine {
public:
    virtual ~Engine() = default;

    // Whether the month's door let the open transaction write (stravon/WriteDoor.h):
    // asked once a transaction, cleared as each one begins and ends.
    bool doorPassed() const { return doorPassed_; }
    void setDoorPassed(bool passed) { doorPassed_ = passed; }

    virtual QString engineName() const = 0;  // "SQLite" or "PostgreSQL"
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Runs one statement. A statement that returns columns gives a cursor positioned
    // before its first row (the cursor may read lazily); one that returns none gives a
    // cursor with no columns, and `rowsAffected` (when given) receives its count (-1 for a
    // row-returning statement). A text of several statements runs them in order and
    // answers for the last one.
    virtual std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected = nullptr) = 0;
    // Runs one statement that returns no rows as PreparedStatement::send does: without
    // waiting for its answer where the engine can (a text of several statements, or one
    // that controls the transaction, runs at once).
    virtual void send(const QString& sql, const std::function<void()>& beforeAnswer);
    // Reads the answers of the statements sent and not yet answered; raises the first
    // failure among them, as the next command that waits would.
    virtual void waitForSent() {}

    // Nested transactions are refused (SQL state "25001"); commit and rollback without a
    // transaction are refused ("25P01"). A commit that the engine turns into a rollback
    // raises "25P02" after rolling back.
    //
    // Inside a transaction a statement that fails undoes itself alone and the transaction
    // goes on, on both engines (of a text of several statements, the failed one alone).
    // PostgreSQL runs each statement (and each run of a prepared one) under a savepoint
    // of its own, sent with it in one round trip and rolled back to only on a failure.
    // Transaction and savepoint commands and COPY run bare; when one of them fails, or
    // a text of several statements holds a syntax error, the server holds the whole
    // transaction as failed and its commit is a rollback.
    virtual void beginTransaction() = 0;
    // A transaction that only reads, every statement of it seeing the database as of
    // one moment, and that keeps no other session from writing meanwhile: on SQLite a
    // deferred one (in WAL its first read takes the snapshot, and no write lock is
    // taken), on the server repeatable read and read only. Ended as any transaction.
    virtual void beginReadTransaction() { beginTransaction(); }
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Savepoints inside the open transaction ("25P01" without one). Rolling back to a
    // savepoint undoes what ran after it and ends it; on PostgreSQL it also clears the
    // failed state that an error inside the savepoint left on the transaction.
    // PostgreSQL sends a new savepoint with the next command that waits for an answer
    // (in a transaction that no failure holds); should the server refuse it, that
    // command raises the refusal.
    virtual void savepoint(const QString& name) = 0;
    virtual void releaseSavepoint(const QString& name) = 0;
    virtual void rollbackToSavepoint(const QString& name) = 0;
    // Releases the savepoint as releaseSavepoint does, without waiting for the answers
    // of what was sent since the last command that waited, where the engine can: they
    // are read before the next command of the session other than a new savepoint. Should
    // one of them have failed, the session goes back to this savepoint there (the unit
    // undone whole, the savepoints begun after it begun again) and `onFailure` hears
    // the failure, not that command; a statement sent after it is sent once it is
    // answered, and so runs after the undo. A rollback of the transaction, or the
    // session's end, drops it unheard. Where the engine answers at once (SQLite) the release raises
    // as releaseSavepoint does. `onFailure` must not raise.
    virtual void releaseSavepointDeferred(const QString& name, std::function<void(const EngineError&)> onFailure) {
        (void)onFailure;
        releaseSavepoint(name);
    }

    // The guards of the statements that follow, on (as the session begins) or off. Off,
    // a statement inside a transaction runs bare: on PostgreSQL without a savepoint of
    // its own, so that its failure leaves the whole transaction failed until it is
    // rolled back to a savepoint begun before that statement. For a unit whose failure
    // its caller undoes whole anyway. A text of several statements keeps its guards.
    // SQLite undoes a failed statement alone either way: it has nothing to switch.
    virtual void setStatementGuards(bool on) { (void)on; }
    // True when statements run bare here (guards off on PostgreSQL).
    virtual bool statementsBare() const { return false; }
    // True when a statement that ran bare has failed since the guards went off.
    virtual bool bareStatementFailed() const { return false; }
    // A mark for the statements sent from here on (0 as the session begins), so that a
    // caller that sends for several pieces of its work before it reads their answers
    // can tell whose statement failed: failedSendMark gives the mark of the first bare
    // statement that failed since the guards went off, 0 when none did.
    virtual void setSendMark(int64_t mark) { (void)mark; }
    virtual int64_t failedSendMark() const { return 0; }
    // What was sent without waiting for its answer and is still held in the session's
    // buffer goes to the server now, so that the server runs it while the caller works
    // on, not once the caller waits; nothing is read, nothing waits.
    virtual void pushSent() {}

    // The journal of what the session writes from here: every statement that changed
    // rows (or the schema) and every savepoint command, with its values, as it ran. False
    // where the engine keeps none (SQLite, whose statements cost too little for a caller
    // to want them run again). endJournal ends it and gives it back; null when something
    // ran that a journal cannot hold (a statement sent without waiting for its answer).
    virtual bool beginJournal() { return false; }
    virtual std::shared_ptr<const EngineJournal> endJournal() { return nullptr; }
    // Runs the journal's commands again, in order, waiting for each; raises the first failure.
    virtual void replayJournal(const EngineJournal& journal) { (void)journal; }

    // Prepares a statement with "?" value markers (see PreparedStatement).
    virtual std::unique_ptr<PreparedStatement> prepare(const QString& sql) = 0;

    // Seconds a statement may run (0: no limit).
    virtual void setCommandTimeout(int seconds) = 0;

    // A lock of the session named by two numbers (`space` 1 or more), held until the
    // session lets go of it or ends, whatever becomes of its transactions; taken again
    // by the same session, it is held once more (and let go of as many times). False
    // when another session holds it. PostgreSQL: an advisory lock of the session, which
    // the server drops with the session; SQLite: a lock of the system on a byte of the
    // file "<database>-lock" beside the database, which the system drops with the
    // program. The engines without either hold every lock at once.
    virtual bool tryHoldLock(int32_t space, int32_t key) {
        (void)space;
        (void)key;
        return true;
    }
    virtual void letGoLock(int32_t space, int32_t key) {
        (void)space;
        (void)key;
    }
    // Before a writer that has just committed begins its next transaction (the payroll
    // run between two groups): on SQLite, the programs waiting for the write lock get it
    // first, each in turn (for a few seconds at most), so that a long run of
    // transactions one after the other lets another program's write in between them.
    virtual void yieldToWaitingWriters() {}

    // Catalogue: the columns of a table or view in their order (empty when the object is
    // unknown); names match without regard to case.
    virtual std::vector<TableColumn> tableColumns(const QString& table) = 0;
    // True when a table, view or routine of that name exists.
    virtual bool objectExists(const QString& name) = 0;

private:
    bool doorPassed_ = false;
};

// Statement and schema spellings of names, for PostgreSQL, which folds unquoted names to
// lower case. A name registered here (case-insensitively, the last registration wins) is
// the spelling a result column, base table/column or catalogue column takes when the
// statement itself does not spell it.
void registerSpelling(const QString& name);
// The registered spelling of `name`, or an empty string.
QString registeredSpelling(const QString& name);
// A number that changes whenever a registration changes a spelling: what was spelt
// with the registered spellings before is spelt the same while it stays.
uint64_t spellingsGeneration();

// Told on the thread that waits, when a statement of an SQLite session has waited
// kLongWaitMs for the write lock another program holds (`waitedMs`), and with 0 once
// that wait is over. One for the program; empty, nothing is told.
inline constexpr int kLongWaitMs = 3000;
void setLongWaitNotice(std::function<void(int waitedMs)> notice);
// Asked on the thread that waits, now and then while a statement of an SQLite session
// waits for the write lock another program holds (`waitedMs` so far): true ends the
// wait at once, the statement failing busy as at the end of the busy timeout. Set by
// the caller around the statement it may give up (and cleared after it), one for the
// thread; empty, the wait runs to the busy timeout.
inline constexpr int kGiveUpAskedEveryMs = 250;
void setWaitGiveUp(std::function<bool(int waitedMs)> giveUp);
// True while the thread has one set.
bool hasWaitGiveUp();

// Opens an engine session. `provider` is the value of the connection string's
// "Provider" key ("SQLite" or "PostgreSQL", any letter case); `dataSource` is the
// database file for SQLite or a libpq conninfo for PostgreSQL. Throws EngineError.
//  - SQLite: the file is created when missing; WAL journal, foreign keys on, the connect
//    timeout is the busy timeout (0: 5 s); transactions begin IMMEDIATE. Text columns
//    declared COLLATE NOCASE and upper()/lower() compare and convert all letters, not
//    only ASCII (Qt's case folding). A table's identity key is its INTEGER PRIMARY KEY
//    declared AUTOINCREMENT; a plain INTEGER PRIMARY KEY is an ordinary, writable key.
//  - PostgreSQL: user and password, when given, take the place of the conninfo's; the
//    connect timeout becomes connect_timeout (0: the conninfo's, else 30 s); the session
//    runs with UTF8, ISO dates and standard-conforming strings. A query's result is read
//    whole by the server call and converted as it is fetched. Identity and serial
//    columns are auto-increment; defaults lose the cast PostgreSQL adds to a literal.
// The password is never logged, kept in an error text or stored by the engine.
std::unique_ptr<Engine> openEngine(const QString& provider, const QString& dataSource,
                                   const QString& user, const QString& password,
                                   int connectTimeoutSeconds);

}  // namespace stravon::engine
