// A statement prepared once on an open connection and run many times with bound
// values. Its text marks each value with "?" (a "?" inside a quoted text, a quoted
// name or a comment is not a marker); values are bound by position, from 0. The
// owner keeps the statement for its loop and lets it go with it; the engine's
// prepared statement goes with it.
//
// Values: integers, Currency, doubles, texts, dates (with or without a time),
// Booleans (-1 and 0) and Null; Empty binds as Null. A bound value is stored as
// the literal a text statement would carry (SqlLiteral), so a bound statement
// stores exactly what the same statement composed as text stores. Text() gives
// that composed text, for the execution trace and the test-mode dumps.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {

class DBConnection;
class DBRecordset;

class AsideReader;

namespace engine {
class Engine;
class PreparedStatement;
class ResultCursor;
}  // namespace engine

// A value written as the program's text builders write it into SQL: NULL, numbers
// with "." ("12.5", "-3"), Booleans -1 and 0, 'yyyy-mm-dd' or 'yyyy-mm-dd hh:mm:ss',
// texts between apostrophes with each apostrophe doubled. An object, or a number
// that is not finite, raises 13.
QString SqlLiteral(const corvalt::Value& value);
// The same text written at the end of `out` (a list of many values made at once).
void AppendSqlLiteral(QString& out, const corvalt::Value& value);

// A statement's text with its values written in, composed only when it is called
// (DBStatement::Text's text). It holds what it needs as its own: the statement's
// text and marker positions, which never change, shared; the values copied. So it
// may be called on another thread, and later: after the statement was bound again
// or went, it still gives the text of the moment it was taken.
class StatementText {
public:
    QString operator()() const;
    // The same text written at the end of `out` (a text used again for many); it raises
    // as the call does, before anything is written.
    void AppendTo(QString& out) const;

private:
    friend class DBStatement;
    // The statement's text and its markers' positions, shared by the statement and its
    // texts. Its own block, apart from the count of its holders (not made with
    // make_shared): a text composed on another thread reads it while the statement's
    // thread counts the texts it takes, and the two would otherwise share a cache line.
    struct Shape {
        QString sql;
        std::vector<qsizetype> markers;
    };
    std::shared_ptr<const Shape> shape_;
    std::vector<corvalt::Value> values_;
    std::vector<bool> bound_;  // empty: every value bound
    std::function<std::vector<corvalt::Value>()> valuesLater_;  // set: the values, made when composed
};

class DBStatement {
public:
    // Prepares `sql` on the open connection. Raises 4002 on a closed connection, 4100
    // on the socket path and the engine's error for a statement it refuses.
    DBStatement(const std::shared_ptr<DBConnection>& conn, const QString& sql);
    ~DBStatement();
    DBStatement(const DBStatement&) = delete;
    DBStatement& operator=(const DBStatement&) = delete;

    const QString& SQL() const { return sql_; }
    int ParameterCount() const { return int(values_.size()); }

    // Raises 9 for a position out of range and 13 for a value no statement can carry.
    void Bind(int position, const corvalt::Value& value);
    // Binds every value in order; raises 5 unless there is one per marker.
    void BindAll(const std::vector<corvalt::Value>& values);
    // Every value unbound again.
    void ClearBindings();

    // Runs the statement with its bound values and returns the rows it changed.
    // Raises 4002 naming the first value that is not bound.
    int32_t Execute();
    int32_t Execute(const std::vector<corvalt::Value>& values);
    // Runs a statement that returns no rows, as Execute, without waiting for its answer
    // where the engine can: on PostgreSQL inside a transaction it goes with the next
    // command that waits, at the latest the release or rollback of the unit
    // (DBSavepoint) it runs in, and its failure raises there, the statement undone
    // alone and what was sent after it not run. The rows it changed are not told.
    // `beforeAnswer` (may be empty) is called once, before the statement runs where it
    // runs at once, else when its answer comes; never for a statement that did not run.
    void Send(const std::function<void()>& beforeAnswer = {});
    // Runs a statement that returns rows: a recordset over them, its statement
    // being Text().
    std::shared_ptr<DBRecordset> Query();
    std::shared_ptr<DBRecordset> Query(const std::vector<corvalt::Value>& values);
    // The same rows for a caller that reads them once, from the first to the last: the
    // engine keeps the result and the recordset holds `chunkRows` of them at a time
    // (DBRecordset's forward reading), its RecCount the number of rows from the start.
    // In the literal mode of the tests the recordset holds every row, as Query's does
    // once they are all fetched.
    std::shared_ptr<DBRecordset> QueryForward(int chunkRows);
    // QueryForward's rows read beside the connection's own work: on the reader's session
    // (AsideReader, opened by the connection's SiblingOpener), in its thread, so that the
    // caller works through the first ones while the others are read; `countSql`, whose
    // markers take this one's values, counts them, for RecCount. The rows are the
    // database as committed when the reading began: it is done so only outside a
    // transaction (whose own work the other session would not see); else, in the
    // literal mode, or should that session not begin, it is QueryForward.
    std::shared_ptr<DBRecordset> QueryForwardAside(int chunkRows, AsideReader& reader, const QString& countSql);

    // The statement with its bound values written in as literals; a value not bound
    // stays "?".
    QString Text() const;
    // Text() as the statement is bound now, to be composed later.
    StatementText TextLater() const;
    // The text of the statement bound to `values` (one per marker, else raises 5; a
    // value Bind refuses raises as there), to be composed later; the statement's own
    // bindings stay as they are.
    StatementText TextLater(std::vector<corvalt::Value> values) const;
    // The same with the values `values` gives, called when the text is composed (maybe on
    // another thread: what it reads is its own); the text raises as TextLater(values) would.
    StatementText TextLater(std::function<std::vector<corvalt::Value>()> values) const;

private:
    friend class StatementText;
    const std::vector<corvalt::Value>& boundValues(const char* source) const;
    // The runs past the month's door (data/WriteDoor.h), which a statement of a door's
    // table passes first.
    int32_t executeNow();
    void sendNow(const std::function<void()>& beforeAnswer);
    std::shared_ptr<DBRecordset> queryNow();
    std::shared_ptr<DBRecordset> forwardRecordset(std::unique_ptr<engine::ResultCursor> cursor, int chunkRows);
    static QString composed(const QString& sql, const std::vector<qsizetype>& markers,
                            const std::vector<corvalt::Value>& values, const std::vector<bool>& bound);
    static void composeInto(QString& out, const QString& sql, const std::vector<qsizetype>& markers,
                            const std::vector<corvalt::Value>& values, const std::vector<bool>& bound);

    std::shared_ptr<DBConnection> conn_;
    std::shared_ptr<engine::Engine> session_;  // kept alive as long as the statement
    std::unique_ptr<engine::PreparedStatement> prepared_;
    QString sql_;
    std::shared_ptr<const StatementText::Shape> shape_;  // the text and its markers, shared with the texts taken
    std::vector<corvalt::Value> values_;
    std::vector<bool> bound_;
    QString written_;  // the door's table the statement writes, empty when none
};

// The statements a loop keeps. While a scope is open on a connection, Kept() gives
// for a text the statement prepared at its first use, and the same one at every
// later use on that connection; with no scope open, on another connection, or in
// the literal mode of the tests (data/ExecutionSeam.h), a new one each time. Scopes
// nest: an inner scope keeps what the outer one keeps. The statements go when the
// outermost scope goes.
class KeptStatements {
public:
    explicit KeptStatements(const std::shared_ptr<DBConnection>& conn);
    ~KeptStatements();
    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;

private:
    bool outermost_ = false;
};

std::shared_ptr<DBStatement> Kept(const std::shared_ptr<DBConnection>& conn, const QString& sql);

}  // namespace stravon
