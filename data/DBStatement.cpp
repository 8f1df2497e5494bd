/*
 * Runs one SQL text many times with changing values, and can also write those values back into the
 * text. The constructor prepares the statement, values go in by marker position, and Execute, Send
 * and the Query family check that each marker is bound before running. When the text writes a
 * door's table, the run goes through DBConnection::ThroughDoor. In literal mode the composed text
 * goes to the connection in place of the prepared statement. Texts taken for later share the
 * unchanging Shape and own their values, and the kept statements live in one cache for the whole
 * process.
 */
#include "data/DBStatement.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <QHash>

#include "data/DBAsideRead.h"
#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/ExecutionSeam.h"
#include "data/WriteDoor.h"
#include "data/provider/Engine.h"

namespace stravon {

// Works by appending, so what out already holds stays. Common kinds are written without building a
// BoundValue; the others go through describeBound, and both ways have to produce the same
// characters for the same value.
void AppendSqlLiteral(QString& out, const corvalt::Value& value) {
    using Type = corvalt::Value::Type;
    // The common kinds written at once, as describeBound writes them.
    switch (value.type()) {
        case Type::Empty:
        case Type::Null: out += QLatin1String("NULL"); return;
        case Type::Boolean: out += value.toBool() ? QLatin1String("-1") : QLatin1String("0"); return;
        case Type::Integer:
        case Type::Long:
        case Type::Currency: value.appendInvariantNumber(out); return;
        case Type::Single:
        case Type::Double:
            if (std::isfinite(value.toDouble())) {
                value.appendInvariantNumber(out);
                return;
            }
            break;  // refused below
        default: break;
    }
    const engine::BoundValue b = engine::describeBound(value);
    switch (b.kind) {
        case engine::BoundValue::Kind::Null:
            out += QLatin1String("NULL");
            return;
        case engine::BoundValue::Kind::Text: {
            // Written in place, each apostrophe doubled.
            const QChar apostrophe(QLatin1Char('\''));
            // A view over b.text, which outlives the loop. For d'or the first pass writes d' and
            // one more apostrophe, leaving "or", so the result is 'd''or'. A text without
            // apostrophes skips the loop and is copied whole.
            QStringView rest(b.text);
            out.reserve(out.size() + rest.size() + 2);
            out += apostrophe;
            for (qsizetype at = rest.indexOf(apostrophe); at >= 0; at = rest.indexOf(apostrophe)) {
                out += rest.first(at + 1);
                out += apostrophe;
                rest = rest.sliced(at + 1);
            }
            out += rest;
            out += apostrophe;
            return;
        }
        default:
            out += b.text;
    }
}

QString SqlLiteral(const corvalt::Value& value) {
    QString out;
    AppendSqlLiteral(out, value);
    return out;
}

DBStatement::DBStatement(const std::shared_ptr<DBConnection>& conn, const QString& sql) : conn_(conn), sql_(sql) {
    static const QString source = QStringLiteral("DBStatement::DBStatement");
    if (!conn_) RaiseDBError(4002, source);
    // Tested before the engine, so that the socket path gets its own error 4100 and not the 4002
    // of a closed connection.
    if (conn_->ProviderType() == WXProvider) RaiseDBError(4100, source);
    if (!conn_->engine()) RaiseDBError(4002, source);
    const std::any handle = conn_->GetDBHandle();
    // The pointer form of any_cast gives null for a handle of another type instead of throwing;
    // session_ then stays empty and the next line raises. Holding the engine here keeps it alive
    // for prepared_, which is declared after session_ and so is destroyed before it.
    if (const auto* e = std::any_cast<std::shared_ptr<engine::Engine>>(&handle)) session_ = *e;
    if (!session_) RaiseDBError(4002, source);
    try {
        seam::CountPrepare();
        prepared_ = session_->prepare(sql_);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
    // Worked out once from the text; each run looks only at whether this is empty to decide about
    // the door.
    written_ = door::WrittenTable(sql_);
    shape_ = std::shared_ptr<const StatementText::Shape>(
        new StatementText::Shape{sql_, engine::placeholderPositions(sql_)});
    // One value and one flag per marker. ParameterCount reads the size of values_, so the two
    // vectors must keep the size of shape_->markers.
    values_.assign(shape_->markers.size(), corvalt::Value::null());
    bound_.assign(shape_->markers.size(), false);
}

// Defined here because the header only forward-declares PreparedStatement, and unique_ptr needs
// the complete type to delete it.
DBStatement::~DBStatement() = default;

namespace {

// Only an object and a number that is not finite can be refused; the value's text
// is written when something reads it (Text, the engine's binding).
void checkValue(const corvalt::Value& value) {
    using Type = corvalt::Value::Type;
    const Type t = value.type();
    if (t == Type::Object || t == Type::Single || t == Type::Double) try {
            engine::checkBindable(value);
        } catch (const corvalt::Error& e) {
            // Number and description are kept and only the source is replaced. The texts taken for
            // later check their values here too, so their refusals also name Bind.
            throw corvalt::Error(e.number(), QStringLiteral("DBStatement::Bind"), e.description());
        }
}

}  // namespace

// Both checks come before the store, so a refused value leaves the earlier binding as it was. With
// 3 markers the positions are 0 to 2.
void DBStatement::Bind(int position, const corvalt::Value& value) {
    if (position < 0 || position >= ParameterCount()) RaiseSubscriptOutOfRange();
    checkValue(value);
    values_[size_t(position)] = value;
    bound_[size_t(position)] = true;
}

// A wrong count is refused before anything is bound. A value refused midway is different: if the
// third one raises, positions 0 and 1 already hold their new values.
void DBStatement::BindAll(const std::vector<corvalt::Value>& values) {
    if (int(values.size()) != ParameterCount())
        RaiseDBError(5, QStringLiteral("DBStatement::BindAll"),
                     QStringLiteral("The statement takes %1 values, %2 were given.")
                         .arg(ParameterCount())
                         .arg(values.size()));
    for (int i = 0; i < ParameterCount(); ++i) Bind(i, values[size_t(i)]);
}

// The flags are what make a marker unbound; a Null given to Bind is a bound value and runs, while
// the Null set here does not.
void DBStatement::ClearBindings() {
    values_.assign(shape_->markers.size(), corvalt::Value::null());
    bound_.assign(shape_->markers.size(), false);
}

// Hands out the statement's own vector, not a copy, once no flag is false. The position in the
// message counts from 0, and a statement without markers passes at once.
const std::vector<corvalt::Value>& DBStatement::boundValues(const char* source) const {
    for (size_t i = 0; i < bound_.size(); ++i)
        if (!bound_[i])
            RaiseDBError(4002, QString::fromLatin1(source),
                         QStringLiteral("Value %1 of the statement is not bound.").arg(i));
    return values_;
}

int32_t DBStatement::Execute() {
    if (written_.isEmpty()) return executeNow();
    int32_t rows = -1;
    // The lambda carries the row count out through rows, captured by reference.
    conn_->ThroughDoor(written_, [&] { rows = executeNow(); });
    return rows;
}

int32_t DBStatement::executeNow() {
    static const char* source = "DBStatement::Execute";
    const auto& values = boundValues(source);
    // Checked at each run because the connection may have been closed since the statement was
    // prepared; session_ alone would not show that, as it keeps the engine object alive.
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    if (seam::Literal()) {
        int32_t rows = -1;
        conn_->Execute(Text(), rows, 1);
        return rows;
    }
    try {
        seam::CountExecution();
        long rows = -1;
        auto cursor = prepared_->execute(values, &rows);
        // Rows a statement might give back are dropped here; only the count is kept.
        if (cursor) cursor->close();
        return int32_t(rows);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

void DBStatement::Send(const std::function<void()>& beforeAnswer) {
    if (written_.isEmpty()) return sendNow(beforeAnswer);
    conn_->ThroughDoor(written_, [&] { sendNow(beforeAnswer); });
}

void DBStatement::sendNow(const std::function<void()>& beforeAnswer) {
    static const char* source = "DBStatement::Send";
    const auto& values = boundValues(source);
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    if (seam::Literal()) {
        // The literal path runs the statement at once, so the callback comes first, as Send
        // promises for that case. In the other path the engine's send receives the callback and is
        // left to call it.
        if (beforeAnswer) beforeAnswer();
        int32_t rows = -1;
        conn_->Execute(Text(), rows, 1);
        return;
    }
    try {
        seam::CountExecution();
        prepared_->send(values, beforeAnswer);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

// The values stay bound after the run, so a later Execute() without arguments uses them again.
int32_t DBStatement::Execute(const std::vector<corvalt::Value>& values) {
    BindAll(values);
    return Execute();
}

std::shared_ptr<DBRecordset> DBStatement::Query() {
    if (written_.isEmpty()) return queryNow();
    std::shared_ptr<DBRecordset> rs;
    conn_->ThroughDoor(written_, [&] { rs = queryNow(); });
    return rs;
}

std::shared_ptr<DBRecordset> DBStatement::queryNow() {
    static const char* source = "DBStatement::Query";
    const auto& values = boundValues(source);
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    if (seam::Literal()) return conn_->Execute(Text());
    try {
        seam::CountExecution();
        // The recordset's statement is written out only when something reads it.
        auto rs = conn_->OpenRecordset(prepared_->execute(values, nullptr), QString());
        // The composer takes a copy of the present values, so binding the statement again in a
        // loop does not change the text this recordset reports.
        if (rs) rs->setSQLStatementComposer(TextLater());
        return rs;
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

std::shared_ptr<DBRecordset> DBStatement::Query(const std::vector<corvalt::Value>& values) {
    BindAll(values);
    return Query();
}

std::shared_ptr<DBRecordset> DBStatement::QueryForward(int chunkRows) {
    static const char* source = "DBStatement::QueryForward";
    // A statement that writes and gives rows back (RETURNING) is read whole.
    if (!written_.isEmpty()) return Query();
    const auto& values = boundValues(source);
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    if (seam::Literal()) {
        auto rs = conn_->Execute(Text());
        if (rs) rs->FetchMore(true);
        return rs;
    }
    try {
        seam::CountExecution();
        return forwardRecordset(prepared_->executeForward(values, chunkRows), chunkRows);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

// Takes over the cursor. A result without columns has no rows to read, so it is closed and the
// answer is null, which callers must expect.
std::shared_ptr<DBRecordset> DBStatement::forwardRecordset(std::unique_ptr<engine::ResultCursor> cursor,
                                                           int chunkRows) {
    if (!cursor || cursor->columns().empty()) {
        if (cursor) cursor->close();
        return nullptr;
    }
    auto rs = DBRecordset::create();
    // Keeps the recordset's chunk within 1 to 32767: 0 becomes 1 and 100000 becomes 32767.
    rs->setBulkSize(std::clamp(chunkRows, 1, 32767));
    rs->setActiveConnection(conn_);
    rs->PrepareOpen();
    rs->setForwardReading(true);
    rs->LoadFromCursor(std::move(cursor));
    rs->setSQLStatementComposer(TextLater());
    return rs;
}

std::shared_ptr<DBRecordset> DBStatement::QueryForwardAside(int chunkRows, AsideReader& reader,
                                                            const QString& countSql) {
    static const char* source = "DBStatement::QueryForwardAside";
    if (!written_.isEmpty()) return Query();
    const auto& values = boundValues(source);
    engine::Engine* const session = conn_->engine();
    if (!session) RaiseDBError(4002, QString::fromLatin1(source));
    // Each return to QueryForward from here on leaves the counting of the execution to that
    // method.
    if (seam::Literal() || session->inTransaction()) return QueryForward(chunkRows);
    // The reader gets the SQL text rather than prepared_, which belongs to this connection's own
    // session.
    std::unique_ptr<engine::ResultCursor> cursor = reader.read(sql_, countSql, values, chunkRows);
    if (!cursor) return QueryForward(chunkRows);
    // Counted only once the reader has given a cursor; counting earlier would count the run twice
    // when it falls back.
    seam::CountExecution();
    try {
        return forwardRecordset(std::move(cursor), chunkRows);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

QString DBStatement::composed(const QString& sql, const std::vector<qsizetype>& markers,
                              const std::vector<corvalt::Value>& values, const std::vector<bool>& bound) {
    QString out;
    composeInto(out, sql, markers, values, bound);
    return out;
}

// Copies the text between markers and puts a literal in place of each "?". For "a=? AND b=?" the
// markers are 2 and 10; with 5 bound to the first alone, it writes "a=", 5, " AND b=" and "?". The
// positions refer to sql, not to out, so the length of a literal shifts nothing; they must be in
// ascending order.
void DBStatement::composeInto(QString& out, const QString& sql, const std::vector<qsizetype>& markers,
                              const std::vector<corvalt::Value>& values, const std::vector<bool>& bound) {
    seam::CountComposedText();
    out.reserve(out.size() + sql.size() + qsizetype(markers.size()) * 8);
    qsizetype from = 0;
    for (size_t i = 0; i < markers.size(); ++i) {
        out += QStringView(sql).mid(from, markers[i] - from);
        // An empty flag vector means that every value is bound, so it must be tested before
        // bound[i] is read.
        if (bound.empty() || bound[i])
            AppendSqlLiteral(out, values[i]);
        else
            out += QLatin1Char('?');
        from = markers[i] + 1;
    }
    out += QStringView(sql).mid(from);
}

QString DBStatement::Text() const {
    return composed(sql_, shape_->markers, values_, bound_);
}

StatementText DBStatement::TextLater() const {
    StatementText t;
    t.shape_ = shape_;
    t.values_ = values_;
    // Mostly every value is bound, and the text needs no flags.
    if (std::find(bound_.begin(), bound_.end(), false) != bound_.end()) t.bound_ = bound_;
    return t;
}

namespace {

// Values for a statement of `markers` markers: one each, none refused (else 5 or 13).
void checkValues(const std::vector<corvalt::Value>& values, size_t markers) {
    if (values.size() != markers)
        RaiseDBError(5, QStringLiteral("DBStatement::TextLater"),
                     QStringLiteral("The statement takes %1 values, %2 were given.").arg(markers).arg(values.size()));
    for (const corvalt::Value& v : values) checkValue(v);
}

}  // namespace

// The check is made now, so a bad list raises in the caller and not later, where the text is
// composed. bound_ stays empty because each marker has its value.
StatementText DBStatement::TextLater(std::vector<corvalt::Value> values) const {
    checkValues(values, shape_->markers.size());
    StatementText t;
    t.shape_ = shape_;
    t.values_ = std::move(values);
    return t;
}

// Nothing can be checked yet; AppendTo checks the values after calling the function.
StatementText DBStatement::TextLater(std::function<std::vector<corvalt::Value>()> values) const {
    StatementText t;
    t.shape_ = shape_;
    t.valuesLater_ = std::move(values);
    return t;
}

QString StatementText::operator()() const {
    if (!shape_) return QString();
    QString out;
    AppendTo(out);
    return out;
}

void StatementText::AppendTo(QString& out) const {
    if (!shape_) return;
    // The function is called anew for each composition. Its values are checked before composeInto
    // touches out, so a refusal leaves out unchanged.
    if (valuesLater_) {
        const std::vector<corvalt::Value> values = valuesLater_();
        checkValues(values, shape_->markers.size());
        DBStatement::composeInto(out, shape_->sql, shape_->markers, values, {});
        return;
    }
    DBStatement::composeInto(out, shape_->sql, shape_->markers, values_, bound_);
}

// ---- kept statements

namespace {

// One depth counts the open scopes of all connections, while conn is the connection of the
// outermost one. The pointer to it is weak, but each kept statement holds its connection strongly,
// so emptying the table is what releases it.
struct KeptCache {
    int depth = 0;
    std::weak_ptr<DBConnection> conn;
    QHash<QString, std::shared_ptr<DBStatement>> statements;
};

KeptCache& keptCache() {
    static KeptCache cache;
    return cache;
}

}  // namespace

KeptStatements::KeptStatements(const std::shared_ptr<DBConnection>& conn) {
    KeptCache& c = keptCache();
    // Only the outermost scope chooses the connection. An inner scope on another connection raises
    // the depth but leaves conn alone, so Kept gives new statements there.
    if (c.depth++ == 0) {
        outermost_ = true;
        c.conn = conn;
        c.statements.clear();
    }
}

// Scopes are expected to end in the reverse order of their opening: the statements go with the
// outermost one, whatever the depth is then. Callers still holding a statement keep it through
// their own shared pointer.
KeptStatements::~KeptStatements() {
    KeptCache& c = keptCache();
    --c.depth;
    if (outermost_) {
        c.statements.clear();
        c.conn.reset();
    }
}

std::shared_ptr<DBStatement> Kept(const std::shared_ptr<DBConnection>& conn, const QString& sql) {
    KeptCache& c = keptCache();
    if (c.depth == 0 || seam::Literal() || !conn || c.conn.lock() != conn)
        return std::make_shared<DBStatement>(conn, sql);
    // The key is the exact text, so a difference in case or spacing is another statement. One
    // found here comes with the bindings of its last use still in place.
    auto it = c.statements.constFind(sql);
    if (it != c.statements.cend()) return *it;
    // Prepared before it is inserted, so a text the engine refuses raises and leaves no entry
    // behind.
    auto st = std::make_shared<DBStatement>(conn, sql);
    c.statements.insert(sql, st);
    return st;
}

}  // namespace stravon
