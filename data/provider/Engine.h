// The provider path of the data access library: one open session on a database
// engine (SQLite or PostgreSQL), its result cursors and its catalogue. The
// Stravon classes (DBConnection, DBRecordset, ...) sit on this interface only;
// nothing above it knows which engine answers.
#pragma once

#include <QString>

#include <memory>
#include <vector>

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

// Forward reading of the rows of one statement. Values come converted to the
// column's type: integers, Currency for NUMERIC/DECIMAL, Double, Date for dates
// and time stamps, String, Boolean, and Null for SQL NULL.
class ResultCursor {
public:
    virtual ~ResultCursor() = default;
    virtual const std::vector<ColumnInfo>& columns() const = 0;
    // True when no row is left to fetch.
    virtual bool atEnd() = 0;
    // Appends up to n rows (all remaining when n < 0) to `out`, each as columns().size()
    // values in column order; returns the number of rows appended.
    virtual int fetch(int n, std::vector<corvalt::Value>& out) = 0;
    // Ends the statement; further fetches return nothing. Safe to call twice.
    virtual void close() = 0;
};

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

// One open session on a database engine.
class Engine {
public:
    virtual ~Engine() = default;

    virtual QString engineName() const = 0;  // "SQLite" or "PostgreSQL"
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Runs one statement. A statement that returns columns gives a cursor positioned
    // before its first row (the cursor may read lazily); one that returns none gives a
    // cursor with no columns, and `rowsAffected` (when given) receives its count.
    virtual std::unique_ptr<ResultCursor> execute(const QString& sql, long* rowsAffected = nullptr) = 0;

    virtual void beginTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Seconds a statement may run (0: no limit).
    virtual void setCommandTimeout(int seconds) = 0;

    // Catalogue: the columns of a table or view in their order (empty when the object is
    // unknown); names match without regard to case.
    virtual std::vector<TableColumn> tableColumns(const QString& table) = 0;
    // True when a table, view or routine of that name exists.
    virtual bool objectExists(const QString& name) = 0;
};

// Opens an engine session. `provider` is the value of the connection string's
// "Provider" key ("SQLite" or "PostgreSQL", any letter case); `dataSource` is the
// database file for SQLite or a libpq conninfo for PostgreSQL. Throws EngineError.
std::unique_ptr<Engine> openEngine(const QString& provider, const QString& dataSource,
                                   const QString& user, const QString& password,
                                   int connectTimeoutSeconds);

}  // namespace stravon::engine
