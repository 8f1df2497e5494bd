// The socket database client: a database object and its statement (cursor) objects,
// speaking the DB2 dialect its callers write and running on the PostgreSQL engine.
//
// Every operation first clears the object's error status and records its failure
// there (flag, number, message) instead of throwing; callers ask errorStatus() after
// the call. Engine failures keep the engine's own number and text; the client's own
// failures use the ClientError numbers. GetCurrentTimeStamp is the one operation
// that throws.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon::engine {
class Engine;
class ResultCursor;
}  // namespace stravon::engine

namespace stravon::socket {

enum ClientError : int32_t {
    ClientNotOpen = -30001,        // "Database not open."
    ClientNoCursor = -30002,       // "No open cursor."
    ClientBadIsolation = -30003,   // "Invalid isolation level."
    ClientNotDescribing = -30004,  // "Column description needs option 1."
};

struct ErrorStatus {
    bool flag = false;
    int32_t number = 0;
    QString message;
};

// One row of a column description.
struct ColumnDescription {
    QString name;           // as DB2 gives it: unquoted names upper-cased, an unnamed
                            // expression by its 1-based position ("3")
    int32_t type = 0;       // ODBC SQL data type code
    int32_t size = 0;       // characters of a text, digits of a number, length of a date text
    int16_t precision = 0;  // decimals of a number
    bool nullable = true;
};

// Rows of a fetch, row by row, each with one value per column.
using Rows = std::vector<std::vector<corvalt::Value>>;

class SocketStatement;

class SocketDatabase : public std::enable_shared_from_this<SocketDatabase> {
public:
    static std::shared_ptr<SocketDatabase> create();
    ~SocketDatabase();
    SocketDatabase(const SocketDatabase&) = delete;
    SocketDatabase& operator=(const SocketDatabase&) = delete;

    // The class name a connection reports for an attached database object.
    static QString ClassName() { return QStringLiteral("SocketDatabase"); }

    // Server to reach; an empty address or port 0 leaves the default. Checked by the open.
    void setServerAddressAndPort(const QString& address, int32_t port);
    // Opens database `dataSource` on the server. The password is handed to the server
    // and not kept. Creates the SYSCAT views when missing.
    void open(const QString& dataSource, const QString& account, const QString& password);
    bool isOpen() const;
    void close();

    // Runs a statement that returns no rows (any rows are dropped).
    void execute(const QString& sql, int32_t isolation);

    // One transaction at a time: begin inside a transaction, and commit or rollback
    // outside one, do nothing.
    void begin();
    void commit();
    void rollback();

    ErrorStatus errorStatus() const { return status_; }

    // The server's time stamp at the start of the statement; fraction in microseconds.
    // Throws corvalt::Error (the engine's error, or ClientNotOpen).
    void GetCurrentTimeStamp(int32_t& year, int32_t& month, int32_t& day, int32_t& hour, int32_t& minute,
                             int32_t& second, int32_t& fraction);

    // A new statement object on this database.
    std::shared_ptr<SocketStatement> createStatement();

    // Library-internal: the open engine session, or null.
    engine::Engine* engine() const;

private:
    friend class SocketStatement;
    SocketDatabase() = default;

    // Both throw corvalt::Error, which the public operations record in the error status.
    void requireOpen() const;
    // Applies a DB2 isolation level (0 UR, 1 RR, 2 RS, 3 CS) to the statements that
    // follow; inside a transaction the transaction keeps the level it began with.
    void applyIsolation(int32_t isolation);

    QString address_;
    int32_t port_ = 0;
    std::unique_ptr<engine::Engine> engine_;
    int32_t sessionIsolation_ = -1;  // not yet set on this session
    ErrorStatus status_;
};

class SocketStatement {
public:
    explicit SocketStatement(std::shared_ptr<SocketDatabase> database);
    ~SocketStatement();
    SocketStatement(const SocketStatement&) = delete;
    SocketStatement& operator=(const SocketStatement&) = delete;

    // Runs a query and keeps its rows to fetch. `cursorKind` and `options` are
    // accepted for the callers' sake; every cursor reads forward only.
    void openCursor(int32_t cursorKind, int32_t isolation, int32_t options, const QString& sql);
    // Option 1 opens the column description, 0 closes it.
    void setOption(int32_t option);
    // One row per result column; needs option 1.
    std::vector<ColumnDescription> describeColumns();
    // 1 when no row is left (or no cursor is open), else 0.
    int32_t endOfData() const;
    // Up to n rows (all remaining when n < 0) into `rows`, which is emptied first.
    int fetch(int n, Rows& rows);
    void close();

    ErrorStatus errorStatus() const { return status_; }

private:
    std::shared_ptr<SocketDatabase> database_;
    std::unique_ptr<engine::ResultCursor> cursor_;
    QString sql_;  // as the caller wrote it, for the names of the columns
    int32_t option_ = 0;
    ErrorStatus status_;
};

}  // namespace stravon::socket
