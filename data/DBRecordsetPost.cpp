// DBRecordset: posting. Turns the record states into INSERT, UPDATE and DELETE
// statements for the base table (and the registered related tables), one
// record at a time from Update and Delete, or as a batch from Post and
// PostToConnection.
#include <QStringList>

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

namespace {

// Upper limit that findMainKey enforces on the key columns of the main table: 11 pass, a twelfth
// raises error 9.
constexpr size_t kMaxKeyFields = 11;
// Step by which the statement list grows. InternalPost starts it with 50 + 1 entries because entry
// 0 is never filled, so the 51st statement is the first that needs a resize, to 101.
constexpr size_t kLastPostGrowth = 50;

const char* kPostCurrentContext = "DBRecordset::PostCurrentRecNo";
const char* kInternalPostContext = "DBRecordset::InternalPost";

}  // namespace

// ---------------------------------------------------------------------------
// Statement texts

bool DBRecordset::findMainKey(KeyInfo& key) const {
    // The first key field in field order decides the main table, and key fields of other tables
    // are ignored. With keys T1.A, T2.B, T1.C the result is T1 with A and C. The key holds plain
    // pointers into fields_, so use it only while those fields exist. True means at least one key
    // column, which keyConditions relies on for a WHERE that isn't empty.
    key.mainTable.clear();
    key.keys.clear();
    bool found = false;
    for (const auto& f : *fields_) {
        if (!f->isPk()) continue;
        if (!found) {
            key.mainTable = f->TableName();
            found = true;
        }
        if (f->TableName() == key.mainTable) key.keys.push_back(f.get());
    }
    if (key.keys.size() > kMaxKeyFields) {
        throw corvalt::Error(9, QStringLiteral("Stravon::Post"), QStringLiteral("Subscript out of range"));
    }
    return found;
}

// Decides which columns the INSERT and UPDATE of one table may name. A field without a base name
// or marked as generated has no column to write, and the table names must match exactly, including
// case.
bool DBRecordset::belongsTo(const DBField& field, const QString& table) const {
    return field.TableName() == table && !field.BaseName().isEmpty() && field.Generated() != 1;
}

// Compares with the original value of each key field, so a record whose key was edited still finds
// the row stored under its old key.
QString DBRecordset::keyConditions(const KeyInfo& key) const {
    QString where;
    for (const DBField* k : key.keys) {
        where += QStringLiteral(" AND ") + k->BaseName() + QLatin1Char('=') + k->EscapeOrigValue();
    }
    // Each condition starts with " AND ", and cutting four characters leaves one leading blank: "
    // AND A=1 AND B=2" becomes " A=1 AND B=2".
    return where.mid(4);
}

// Pairs the related key names with the main key columns by position, the shorter list setting the
// end. With "X;Y" and main keys A, B the result is X = original A and Y = original B, so the order
// of the names given to AddRelatedTable has to follow the order of the main key fields.
QString DBRecordset::relatedKeyConditions(const DBRelatedTable& related, const KeyInfo& key) const {
    const QStringList names = related.KeyFields.split(QLatin1Char(';'));
    QString where;
    for (qsizetype n = 0; n < names.size() && size_t(n) < key.keys.size(); ++n) {
        const DBField* f = fields_->find(names[n]);
        if (!f) continue;
        where += QStringLiteral(" AND ") + f->BaseName() + QLatin1Char('=') +
                 key.keys[size_t(n)]->EscapeOrigValue();
    }
    return where.mid(4);
}

QString DBRecordset::buildDelete(const KeyInfo& key) const {
    return QStringLiteral("DELETE FROM ") + key.mainTable + QStringLiteral(" WHERE ") + keyConditions(key);
}

// The UPDATE of the changed columns of `table` in the current record; "" when none changed.
QString DBRecordset::buildUpdate(const QString& table, const QString& where) const {
    QString assignments;
    // A record takes columns_ + 1 cells, the first holding its state, hence the + 1 when a field
    // is read. With 3 columns, field 1 of record 2 is cell 2 * 4 + 1 + 1 = 10.
    const size_t base = size_t(recNo_) * (size_t(columns_) + 1);
    for (const auto& f : *fields_) {
        if (!belongsTo(*f, table)) continue;
        const int32_t col = f->index32();
        if (col < 0 || col >= columns_) continue;
        const Value& now = matrix_[base + size_t(col) + 1];
        const Value* saved = findOriginal(recNo_, col);
        // A field with no saved original hasn't been changed in this record, so it is compared
        // with itself and adds no assignment.
        const Value& old = saved ? *saved : now;
        // Null is settled before the comparison: Null to Null writes nothing, a value to Null
        // writes NULL, and Null to a value is always a change without relying on how != treats
        // Null.
        if (now.isNull()) {
            if (!old.isNull()) assignments += QStringLiteral(", ") + f->BaseName() + QStringLiteral("=NULL");
        } else if (old.isNull() || now != old) {
            assignments += QStringLiteral(", ") + f->BaseName() + QLatin1Char('=') + f->ValueLiteral(now);
        }
    }
    // An empty text tells the caller to run nothing, as a SET without columns isn't valid SQL.
    // Below, mid(1) drops the leading comma: ", A=1, B=2" becomes " A=1, B=2".
    if (assignments.isEmpty()) return QString();
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.mid(1) +
           QStringLiteral(" WHERE ") + where;
}

// The INSERT of the current record into `table`; "" when no column qualifies.
QString DBRecordset::buildInsert(const QString& table, bool withNull, bool withAutoincrement) const {
    QString columns;
    QString values;
    const size_t base = size_t(recNo_) * (size_t(columns_) + 1);
    for (const auto& f : *fields_) {
        if (!belongsTo(*f, table)) continue;
        // Callers choose whether autoincrement columns are named: PostCurrentRecNo leaves them out
        // for related tables only, InternalPost names them for all tables.
        if (!withAutoincrement && f->Autoincrement()) continue;
        const int32_t col = f->index32();
        if (col < 0 || col >= columns_) continue;
        const Value& v = matrix_[base + size_t(col) + 1];
        // An Empty cell is left out in either mode, while a Null one is written as NULL only when
        // withNull is set. For A=1, B=Null, C=Empty the columns are A and B with it, and A alone
        // without it.
        if (v.isEmpty() || (!withNull && v.isNull())) continue;
        // A column that the engine fills with its default expression is left to it.
        if (v.isNull() && std::find(engineDefaultColumns_.begin(), engineDefaultColumns_.end(), col) !=
                              engineDefaultColumns_.end())
            continue;
        if (!columns.isEmpty()) {
            columns += QLatin1Char(',');
            values += QLatin1Char(',');
        }
        columns += f->BaseName();
        values += f->ValueLiteral(v);
    }
    if (columns.isEmpty()) return QString();
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns +
           QStringLiteral(") VALUES(") + values + QLatin1Char(')');
}

void DBRecordset::log(const std::shared_ptr<DBConnection>& connection, const QString& text, int level,
                      const char* context) const {
    // Logging is optional: without a connection or a consumer the line is dropped and posting goes
    // on.
    if (!connection) return;
    const auto consumer = connection->LogConsumer();
    if (consumer) WriteLogLine(consumer, name_, text, level, QString::fromLatin1(context));
}

// The affected row count stays here, so callers learn of a failure only through an exception.
void DBRecordset::executeStatement(const std::shared_ptr<DBConnection>& connection, const QString& sql) {
    int32_t affected = 0;
    connection->Execute(sql, affected, 0);
}

// Counts first and stores afterwards, so the first statement lands in entry 1 and lastPostCount_
// is always the index of the latest one.
void DBRecordset::appendLastPost(const QString& sql) {
    ++lastPostCount_;
    if (size_t(lastPostCount_) >= lastPost_.size()) lastPost_.resize(lastPost_.size() + kLastPostGrowth);
    lastPost_[size_t(lastPostCount_)] = sql;
}

// Returns a copy, empty until a batch has got as far as resetting the list. Statements start at
// index 1. After a successful batch the list ends with the last statement, while after a failed
// one blank entries can follow it.
std::vector<QString> DBRecordset::LastPostStatements() const {
    return lastPostSet_ ? lastPost_ : std::vector<QString>();
}

// ---------------------------------------------------------------------------
// One record

std::shared_ptr<DBError> DBRecordset::offerPostError(const std::shared_ptr<DBError>& error, int32_t recNo,
                                                     int16_t actionType) {
    // One listener that clears raise is enough here: the number becomes -1, which Update reads as
    // silenced, and later listeners aren't asked. The variables are set anew in each round, so
    // every listener asked starts from the original error.
    for (const auto& l : liveListeners()) {
        int32_t r = recNo;
        int16_t action = actionType;
        QString fieldName;
        int32_t number = error->Number();
        QString description = error->Description();
        bool raise = true;
        l->PostError(r, action, fieldName, number, description, raise);
        if (!raise) {
            error->setNumber(-1);
            return error;
        }
    }
    return error;
}

// Posts the current record according to its state. Null means posted or nothing to post; otherwise
// the error is returned, not thrown, with number -1 when listeners silenced it. A connection kept
// by PostToConnection takes precedence over the active one.
std::shared_ptr<DBError> DBRecordset::PostCurrentRecNo() {
    const std::shared_ptr<DBConnection> connection = postConnection_ ? postConnection_ : activeConnection_;
    // A recordset built by hand without a connection lives in memory only: there is
    // nothing to post to, and its records keep their states.
    if (!connection) return nullptr;

    KeyInfo key;
    if (!findMainKey(key)) {
        // No key is an error: it reaches Update unless every listener silences it.
        auto error = DBError::create(4022, QStringLiteral("Stravon::Update"),
                                     MessageLocale() == 0 ? QStringLiteral("Nu exista PK definit")
                                                          : QStringLiteral("NO PK definition avaible"));
        const auto listeners = liveListeners();
        if (listeners.empty()) return error;
        for (const auto& l : listeners) {
            int32_t r = recNo_;
            int16_t action = -1;
            QString fieldName;
            int32_t number = error->Number();
            QString description = error->Description();
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            if (raise) return error;
        }
        error->setNumber(-1);
        return error;
    }

    const int32_t state = RecordState();
    enum { None, Insert, Change, Remove } action = None;
    // The order of the tests matters when several bits are set: a record both New and Edited needs
    // an INSERT, because an UPDATE would find no row for it.
    if (state & dbRecordStateNew) {
        action = Insert;
    } else if (state & dbRecordStateEdited) {
        action = Change;
    } else if (state & dbRecordStateDeleted) {
        action = Remove;
    }
    if (action == None) return nullptr;

    try {
        if (action == Insert) {
            // All statements are built before the first one runs. The related ones are overwritten
            // for every record, even with an empty text, so none left from an earlier record can
            // run again.
            const QString main = buildInsert(key.mainTable, false, true);
            for (auto& related : relatedTables_)
                related.Statement = buildInsert(related.TableName, true, false);
            // Related rows follow a main row: when the main INSERT has no columns, the related
            // INSERTs are skipped too.
            if (main.isEmpty()) {
                log(connection, QStringLiteral("]UPDATE=>--nothing to insert--"), 1, kPostCurrentContext);
            } else {
                log(connection, QStringLiteral("]UPDATE=>") + main, 0, kPostCurrentContext);
                executeStatement(connection, main);
                for (const auto& related : relatedTables_) {
                    if (related.Statement.isEmpty()) continue;
                    log(connection, QStringLiteral("]UPDATE RELATED=>") + related.Statement, 1,
                        kPostCurrentContext);
                    executeStatement(connection, related.Statement);
                }
            }
        } else if (action == Change) {
            const QString main = buildUpdate(key.mainTable, keyConditions(key));
            for (auto& related : relatedTables_) {
                related.Statement = buildUpdate(related.TableName, relatedKeyConditions(related, key));
            }
            // An empty main UPDATE doesn't stop the related ones, since the change may lie only in
            // columns of a related table.
            if (!main.isEmpty()) {
                log(connection, QStringLiteral("]UPDATE=>") + main, 0, kPostCurrentContext);
                executeStatement(connection, main);
            }
            for (const auto& related : relatedTables_) {
                if (related.Statement.isEmpty()) continue;
                log(connection, QStringLiteral("]UPDATE RELATED=>") + related.Statement, 0,
                    kPostCurrentContext);
                executeStatement(connection, related.Statement);
            }
        } else {
            const QString main = buildDelete(key);
            log(connection, QStringLiteral("]UPDATE=>") + main, 0, kPostCurrentContext);
            executeStatement(connection, main);
        }
    } catch (const corvalt::Error& e) {
        const QString source = action == Insert   ? QStringLiteral("Stravon::Post.AddNew")
                               : action == Change ? QStringLiteral("Stravon::Post.Update")
                                                  : QStringLiteral("Stravon::Post.Delete");
        // Action codes for the listeners, the same as in InternalPost: 0 delete, 1 insert, 2
        // update. The missing key above is reported as -1.
        const int16_t actionType = action == Insert ? 1 : action == Change ? 2 : 0;
        return offerPostError(DBError::create(e.number(), source, e.description()), recNo_, actionType);
    }

    // Reached only when no statement failed. After an error the record keeps its state, so a later
    // attempt builds the same kind of statement again.
    SetCurrentRecordState(action == Remove ? dbRecordStateGarbage : dbRecordStateUnmodified);
    return nullptr;
}

// Ends an AddNew or Edit and does nothing in other states. With cacheUpdate_ the record is only
// marked for a later batch; without it the record is posted at once.
void DBRecordset::Update() {
    if (state_ != dbRecStateAddNew && state_ != dbRecStateEdit) return;
    // A handler that returns true cancels here, before the record state or the editing state has
    // changed.
    if (raiseEvent(events_.OnUpdate)) return;
    // Nothing is posted below in cached mode, so the Edited mark is what lets InternalPost find
    // this record later.
    if (cacheUpdate_ && state_ == dbRecStateEdit && RecordState() == dbRecordStateUnmodified) {
        SetCurrentRecordState(dbRecordStateEdited);
    }
    // Has to be set before SetState, because a listener refuses the update by clearing it during
    // that call. It stays true afterwards and makes PostToConnection post instead of only keeping
    // the connection.
    updatePending_ = true;
    SetState(dbRecStateOnUpdate);
    if (!updatePending_) {
        // A listener refused the update.
        state_ = dbRecStateEdit;
        updatePending_ = true;
        return;
    }
    if (!cacheUpdate_) {
        if (auto error = PostCurrentRecNo()) {
            // Returns to editing so the values can be corrected. A silenced error (-1) ends
            // quietly but without AfterUpdate, any other is thrown.
            SetState(dbRecStateEdit);
            if (error->Number() == -1) return;
            throw corvalt::Error(error->Number(), error->Source(), error->Description());
        }
    }
    SetState(dbRecStateReady);
    raiseEvent(events_.AfterUpdate);
}

// ---------------------------------------------------------------------------
// Batch

void DBRecordset::Post() {
    // A read-only record set is first switched to updatable, and error 4005 is raised only if the
    // switch had no effect. The batch then runs on the active connection in its own transaction.
    if (cursorType_ == dbCursorTypeReadOnly) {
        setCursorType(dbCursorTypeUpdatable);
        if (cursorType_ == dbCursorTypeReadOnly) RaiseDBError(4005, QStringLiteral("DBRecordset::Post"));
    }
    InternalPost(activeConnection_, true);
}

void DBRecordset::PostToConnection(const std::shared_ptr<DBConnection>& aConnection, bool WithTransaction) {
    // With changes pending the batch runs now and the connection isn't kept. Otherwise it is only
    // stored, and PostCurrentRecNo uses it for later single records; WithTransaction has no effect
    // then.
    if (updatePending_) {
        InternalPost(aConnection, WithTransaction);
    } else {
        postConnection_ = aConnection;
    }
}

void DBRecordset::InternalPost(const std::shared_ptr<DBConnection>& connection, bool WithTransaction) {
    if (!connection) {
        RaiseDBError(4002, QStringLiteral("Stravon::Post"),
                     QStringLiteral("A. Conexiune la baza de date invalida."));
    }
    if (connection->State() != 1) {
        RaiseDBError(4002, QStringLiteral("Stravon::Post"),
                     QStringLiteral("B. Conexiune la baza de date invalida."));
    }

    // Completes an open edit first so its values are part of the batch. If that update is refused
    // or its error silenced, the state isn't Ready and the batch ends quietly before any statement
    // is built.
    if (state_ == dbRecStateAddNew || state_ == dbRecStateEdit) Update();
    if (raiseEvent(events_.BeforePost) || state_ != dbRecStateReady) return;

    // Done after the possible cancellation above, so a cancelled batch leaves the statements of
    // the previous one readable.
    lastPost_.assign(kLastPostGrowth + 1, QString());
    lastPostCount_ = 0;
    lastPostSet_ = true;

    KeyInfo key;
    if (!findMainKey(key)) {
        int32_t number = 4022;
        QString description = MessageLocale() == 0 ? QStringLiteral("Nu exista PK definit")
                                                   : QStringLiteral("No PK definition found");
        const auto listeners = liveListeners();
        // Without a listener to decide, no key is an error, not a quiet return.
        if (listeners.empty()) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        // Every listener has to clear raise for a quiet return; the first that doesn't causes the
        // exception. No transaction has been started yet, so none needs undoing.
        for (const auto& l : listeners) {
            int32_t r = 0;
            int16_t action = -1;
            QString fieldName;
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            if (raise) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        }
        return;
    }

    // Stands outside the try block: if the transaction can't be started, the exception goes
    // straight to the caller, with no rollback and no PostError.
    if (WithTransaction) connection->BeginTrans();
    {
        QString begin = QStringLiteral("]Begin. ");
        if (WithTransaction) begin += QStringLiteral("internal transaction.");
        if (relatedTables_.empty()) {
            begin += QStringLiteral(".No related table");
        } else {
            QStringList names;
            for (const auto& r : relatedTables_) names << r.TableName;
            begin += QStringLiteral("Related table:") + names.join(QLatin1Char(','));
        }
        log(connection, begin, 0, kInternalPostContext);
    }
    // The statement builders read the record at recNo_, so each pass below moves it to the record
    // in hand. The old position is put back once the batch succeeds.
    const int32_t savedRecNo = recNo_;
    const size_t stride = size_t(columns_) + 1;

    // Declared outside the try block so the handler can tell listeners which pass failed.
    int16_t actionType = 0;
    auto runRelated = [&] {
        for (const auto& related : relatedTables_) {
            if (related.Statement.isEmpty()) continue;
            log(connection, QStringLiteral("]POST RELATED=>") + related.Statement, 0, kInternalPostContext);
            executeStatement(connection, related.Statement);
        }
    };

    try {
        // Deletes run first, then updates, then inserts, so keys are freed before they are needed:
        // with record 5 deleted and a new record 5 added, the INSERT finds the key vacant.
        actionType = 0;
        for (int32_t r = 0; r < heldRecCount_; ++r) {
            if (!(stateAt(r) & dbRecordStateDeleted)) continue;
            recNo_ = r;
            const QString sql = buildDelete(key);
            log(connection, QStringLiteral("]POST=>") + sql, 0, kInternalPostContext);
            // Recorded before it runs, so after a failure the last entry is the statement that
            // failed. Statements for related tables are not recorded.
            appendLastPost(sql);
            executeStatement(connection, sql);
        }
        actionType = 2;
        for (int32_t r = 0; r < heldRecCount_; ++r) {
            if (!(stateAt(r) & dbRecordStateEdited)) continue;
            recNo_ = r;
            const QString sql = buildUpdate(key.mainTable, keyConditions(key));
            for (auto& related : relatedTables_) {
                related.Statement = buildUpdate(related.TableName, relatedKeyConditions(related, key));
            }
            if (!sql.isEmpty()) {
                appendLastPost(sql);
                log(connection, QStringLiteral("]POST=>") + sql, 0, kInternalPostContext);
                executeStatement(connection, sql);
            }
            // Runs even when the main UPDATE is empty, for records changed only in related
            // columns.
            runRelated();
        }
        actionType = 1;
        for (int32_t r = 0; r < heldRecCount_; ++r) {
            if (!(stateAt(r) & dbRecordStateNew)) continue;
            recNo_ = r;
            // Unlike PostCurrentRecNo, the batch writes Null explicitly in the main table and
            // names autoincrement columns in related tables.
            const QString sql = buildInsert(key.mainTable, true, true);
            for (auto& related : relatedTables_)
                related.Statement = buildInsert(related.TableName, true, true);
            // An empty text is recorded too, so a new record with nothing to insert leaves a blank
            // entry, whereas an unchanged edited record leaves none.
            appendLastPost(sql);
            if (sql.isEmpty()) {
                log(connection, QStringLiteral("]POST=> -- no insert --"), 1, kInternalPostContext);
            } else {
                log(connection, QStringLiteral("]POST=>") + sql, 0, kInternalPostContext);
                executeStatement(connection, sql);
            }
            runRelated();
        }
    } catch (const corvalt::Error& e) {
        int32_t number = e.number();
        QString description = e.description();
        if (WithTransaction) {
            // A failing rollback is swallowed so that the error of the statement itself is the one
            // reported.
            try {
                connection->RollbackTrans();
            } catch (...) {
            }
        }
        // The record whose DELETE failed goes back to Unmodified, so the next batch won't try to
        // delete it again. Failed inserts and updates keep their state and are tried again.
        if (actionType == 0 && recNo_ >= 0 && recNo_ < heldRecCount_) {
            matrix_[size_t(recNo_) * stride] = Value(int32_t(dbRecordStateUnmodified));
        }
        const auto listeners = liveListeners();
        // Without a listener to decide, a failed statement is raised.
        if (listeners.empty()) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        // As with a missing key, all listeners must clear raise to avoid the exception.
        // updatePending_ isn't cleared on this path, so PostToConnection can run the batch again.
        for (const auto& l : listeners) {
            int32_t r = recNo_;
            int16_t action = actionType;
            QString fieldName;
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            if (raise) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        }
        return;
    }

    // Cuts the unused tail: three statements leave four entries, the first one blank.
    lastPost_.resize(size_t(lastPostCount_) + 1);
    // Record states change only after the commit, since a rollback would leave records marked as
    // saved that aren't. Without a transaction of its own the batch leaves the states alone, and
    // SetPostToConnectionOK settles them.
    if (WithTransaction) {
        try {
            connection->CommitTrans();
        } catch (...) {
            try {
                connection->RollbackTrans();
            } catch (...) {
            }
            throw;
        }
        for (int32_t r = 0; r < heldRecCount_; ++r) {
            const int32_t s = stateAt(r);
            if (s & (dbRecordStateNew | dbRecordStateEdited)) {
                SetRecordState(r, dbRecordStateUnmodified);
            } else if (s & dbRecordStateDeleted) {
                SetRecordState(r, dbRecordStateGarbage);
            }
        }
    }
    updatePending_ = false;
    recNo_ = savedRecNo;
}

// Completes a PostToConnection without transaction, to be called once the statements are known to
// be kept. It sends nothing to the database: it applies the same state changes as a committed
// batch and clears the pending flag.
void DBRecordset::SetPostToConnectionOK() {
    for (int32_t r = 0; r < heldRecCount_; ++r) {
        const int32_t s = stateAt(r);
        if (s & (dbRecordStateNew | dbRecordStateEdited)) {
            SetRecordState(r, dbRecordStateUnmodified);
        } else if (s & dbRecordStateDeleted) {
            SetRecordState(r, dbRecordStateGarbage);
        }
    }
    updatePending_ = false;
}

void DBRecordset::SetPostSuccesful() {
    updatePending_ = false;
    for (int32_t r = 0; r < heldRecCount_; ++r) {
        const int32_t s = stateAt(r);
        // Compares the whole state, not single bits, so only records exactly Edited or New are
        // settled. Deleted ones keep their state, unlike in SetPostToConnectionOK.
        if (s == dbRecordStateEdited || s == dbRecordStateNew) SetRecordState(r, dbRecordStateUnmodified);
    }
}

// ---------------------------------------------------------------------------
// Literals and related tables

QString DBRecordset::EscFldValue(int32_t aRecNo, const Value& IdxOrFieldName) {
    const DBField* f = fieldByIndexOrName(IdxOrFieldName);
    return f->ValueLiteral(CheckedMatrixValue(aRecNo, f->index32()));
}

// Goes through the same ValueLiteral as EscFldValue, which lets EscFldChanges compare the two as
// text.
QString DBRecordset::EscFldOrigValue(int32_t aRecNo, const Value& IdxOrFieldName) {
    const DBField* f = fieldByIndexOrName(IdxOrFieldName);
    return f->ValueLiteral(GetFldOrigValue(aRecNo, f->index32()));
}

// Returns the current literal only when it differs from the original one; an empty result means
// unchanged. Values that differ but give the same literal count as equal.
QString DBRecordset::EscFldChanges(int32_t aRecNo, const Value& IdxOrFieldName) {
    const QString now = EscFldValue(aRecNo, IdxOrFieldName);
    return now != EscFldOrigValue(aRecNo, IdxOrFieldName) ? now : QString();
}

QString DBRecordset::EscapeValue(const Value& IdxOrFieldName, const Value& aValue) {
    return fieldByIndexOrName(IdxOrFieldName)->ValueLiteral(aValue);
}

void DBRecordset::AddRelatedTable(const QString& aRelatedTableName, const QString& aRelatedPKFldsName,
                                  const QString& aRelatedFldsName, bool WithDelete) {
    relatedTables_.push_back(DBRelatedTable{aRelatedTableName, aRelatedPKFldsName,
                                            WithDelete ? QStringLiteral("1") : QString(), QString()});
    // Moves the listed fields to the related table, so belongsTo puts them in its statements and
    // no longer in those of the main table. findMainKey groups by table name as well, so the lists
    // should hold the related table's own fields. Fields are looked up now and unknown names
    // skipped, so they must exist before this call.
    auto assign = [&](const QString& list) {
        for (const QString& name : list.split(QLatin1Char(';'))) {
            if (DBField* f = fields_->find(name)) f->setTableName(aRelatedTableName);
        }
    };
    assign(aRelatedPKFldsName);
    // Splitting an empty list would still give one empty name to look up, hence the test.
    if (!aRelatedFldsName.isEmpty()) assign(aRelatedFldsName);
}

}  // namespace stravon
