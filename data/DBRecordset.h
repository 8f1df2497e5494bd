// The client-side recordset of the data access library. It holds the rows of
// one query in memory, fetched from the engine in batches of BulkSize, with a
// record state per record and one edit state for the whole set. Callers move
// by 0-based record number, read and write field values, add, edit and delete
// records, and post the changes as INSERT, UPDATE and DELETE statements that
// the recordset writes itself for its base table and primary key.
//
// Row matrix: one flat vector of values. Record r occupies the F+1 elements from
// r*(F+1) (F = number of row-matrix columns): the record state first (column -1),
// then the values of fields 0 .. F-1 in Index order. The matrix is laid out in rows of
// F+1 cells (DBRecordsetCells::layOut), so that a record's cells lie in one block.
//
// Events: the recordset's events are std::function members of Events(); the
// cancellable ones receive a Cancel flag by reference (False on entry, True
// cancels). An unset function is not called.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/DBCommon.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordsetCells.h"
#include "data/IRecordsetListener.h"
#include "data/IRecordsetSupport.h"
#include "platform/value/Value.h"

namespace stravon {

namespace engine {
class Engine;
class PreparedStatement;
class ResultCursor;
}

class DBConnection;
class DBError;
class DBProperties;
class DBProperty;

// The state of one record (a flag enum for VisibleRecords; a record holds one value).
enum DBRecordStateConstants : int32_t {
    dbRecordStateGarbage = 0,
    dbRecordStateUnmodified = 1,
    dbRecordStateEdited = 2,
    dbRecordStateNew = 4,
    dbRecordStateDeleted = 8,
};

// The edit state of the whole recordset.
enum DBRecStateConstnts : int32_t {
    dbRecStateReady = 0,
    dbRecStateAddNew = 1,
    dbRecStateEdit = 2,
    dbRecStateOnUpdate = 3,
    dbRecStateOnCancel = 4,
    dbRecStateOnPost = 5,
    dbRecStateOnReset = 6,
    dbRecStateClosed = 7,
};

enum DBSearchStringCompareConstants : int32_t {
    dbStrCompareExactMatch = 0,
    dbStrCompareStartWith = 1,
    dbStrCompareContains = 2,
};

// The recordset's events. AfterPost, BeforeReset and AfterReset are never raised.
struct DBRecordsetEvents {
    std::function<void(bool& Cancel)> BeforeAddNew;
    std::function<void(bool& Cancel)> BeforeEdit;
    std::function<void(bool& Cancel)> OnUpdate;
    std::function<void()> AfterUpdate;
    std::function<void(bool& Cancel)> BeforeDelete;
    std::function<void()> AfterDelete;
    std::function<void(bool& Cancel)> BeforeMove;
    std::function<void()> Move;
    std::function<void(bool& Cancel)> BeforePost;
    std::function<void()> AfterPost;
    std::function<void(bool& Cancel)> BeforeReset;
    std::function<void()> AfterReset;
};

// One table posted together with the main table.
struct DBRelatedTable {
    QString TableName;
    QString KeyFields;   // the related table's key field names, separated by ";"
    QString WithDelete;  // "1" or ""
    QString Statement;   // the statement built for the record being posted
};

// The definition array: one row per entry, columns key, value and an empty third.
using DBDefinitionArray = std::vector<std::array<QString, 3>>;

class DBRecordset : public std::enable_shared_from_this<DBRecordset> {
public:
    static std::shared_ptr<DBRecordset> create();
    ~DBRecordset();
    DBRecordset(const DBRecordset&) = delete;
    DBRecordset& operator=(const DBRecordset&) = delete;

    // Typed access by field name on the current record. The getters turn Null into
    // "", 0 or the zero date; the setters assign through DBField::setValue.
    bool FldIsNull(const QString& aFieldName);
    void SetFldAsString(const QString& aFieldName, const QString& aValue);
    QString GetFldAsString(const QString& aFieldName);
    void SetFldAsLong(const QString& aFieldName, int32_t aValue);
    int32_t GetFldAsLong(const QString& aFieldName);
    void SetFldAsDouble(const QString& aFieldName, double aValue);
    double GetFldAsDouble(const QString& aFieldName);
    void SetFldAsDate(const QString& aFieldName, corvalt::Date aValue);
    corvalt::Date GetFldAsDate(const QString& aFieldName);
    void SetFldAsCurrency(const QString& aFieldName, corvalt::Currency aValue);
    corvalt::Currency GetFldAsCurrency(const QString& aFieldName);
    void SetFldAsDecimal(const QString& aFieldName, const corvalt::Value& aValue);
    corvalt::Value GetFldAsDecimal(const QString& aFieldName);

    const QString& SQLStatement() const {
        if (sqlComposer_) {
            sqlStatement_ = sqlComposer_();
            sqlComposer_ = nullptr;
        }
        return sqlStatement_;
    }
    const QString& Name() const { return name_; }
    void setName(const QString& v) { name_ = v; }
    const std::shared_ptr<DBConnection>& ActiveConnection() const { return activeConnection_; }
    void setActiveConnection(std::shared_ptr<DBConnection> v) { activeConnection_ = std::move(v); }
    const std::shared_ptr<DBFields>& Fields() const { return fields_; }
    int32_t CursorType() const { return cursorType_; }
    // Updatable runs the key discovery once; when no key is found nothing changes.
    void setCursorType(int32_t v);
    int32_t State() const { return state_; }
    int32_t VisibleRecords() const { return visibleRecords_; }
    // Stores the flags, then MoveFirst.
    void setVisibleRecords(int32_t v);
    // The state of the current record (4004 when there is none).
    int32_t RecordState();
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    // -1 until every row has been fetched. In a forward reading, the rows of the whole
    // result when the engine knows them, else -1 until every row has been fetched.
    int32_t RecCount() const {
        if (forwardReading_) return knownRows_ >= 0 ? int32_t(knownRows_) : fetchComplete_ ? passedRecords_ + heldRecCount_ : -1;
        return fetchComplete_ ? heldRecCount_ : -1;
    }
    bool IsEmpty() const { return bof_ && eof_; }
    bool UpdatePending() const { return updatePending_; }
    bool CacheUpdate() const { return cacheUpdate_; }
    void setCacheUpdate(bool v);  // 4002 while UpdatePending

    std::shared_ptr<DBRecordset> Clone();

    void MoveFirst();
    void MoveLast();
    void Move(int32_t aRecNo);
    void MovePrevious();
    void MoveNext();

    void OpenRecordset();
    void CloseRecordset();

    // Adds a record at the end (-1) or inserts one at `offset`. When a BeforeAddNew
    // handler cancels, RecNo is left at `offset` and no Move is sent.
    void AddNew(int32_t offset = -1);
    void Edit();
    // With CacheUpdate False the DELETE is posted at once.
    void Delete();
    // Completes the pending add or edit; with CacheUpdate False the record is posted at
    // once (a recordset without any connection keeps its changes in memory only). A
    // post that finds no key raises 4022 unless every listener silences it.
    void Update();
    void Cancel();
    // Posts every pending record in one transaction: deletions, then updates, then
    // additions. A failure rolls back and is raised unless every listener silences it.
    void Post();

    // A watched record set: the post of an edited record (Update) writes the columns the
    // clerk changed from the row as shown (NULL, '' and a text of blanks one empty value),
    // inside one transaction that first reads the row as its table now holds it (locked
    // on the server) and, after the write, reads it back into the record. The post raises
    // to its caller, never to the listeners (a grid's box), kRowGone when the row is no
    // more in its table or the write met no row, kRowChanged when another program
    // changed the row since it was shown (unless AcceptShownRowChange allowed it), and a
    // refusal of the month's door; nothing is written then and the record stays in its edit.
    static constexpr int kRowGone = 4030;
    static constexpr int kRowChanged = 4031;
    void setWatched(bool on) { watched_ = on; }
    bool Watched() const { return watched_; }
    // The current record's row as its table holds it now, against the row as shown.
    enum class ShownRow { AsShown, Changed, Gone };
    ShownRow CheckShownRow();
    // The current record's next post writes over the row as CheckShownRow last found it:
    // what the clerk changed goes in, the other columns stay as they are now.
    void AcceptShownRowChange();
    // The main table of the current record's post ("" without a key).
    QString PostTable() const;
    void Reset() {}

    // This recordset itself; the argument is ignored.
    std::shared_ptr<DBRecordset> GetDataMember(const QString& DataMember = QString());
    void AddRelatedTable(const QString& aRelatedTableName, const QString& aRelatedPKFldsName,
                         const QString& aRelatedFldsName, bool WithDelete = true);

    bool EnableListener() const { return listenerDisable_ <= 0; }
    void setEnableListener(bool v);

    int32_t RecNo() const { return recNo_; }
    // Sets RecNo without checks or notification; fetches one batch when it points past
    // the held records and rows remain.
    void setRecNo(int32_t v);

    // A forward reading (DBStatement::QueryForward): moving on past the last record held
    // lets go of the held records before the next batch comes, unless changes wait for
    // their post, so that the recordset holds one batch at a time. Record numbers count
    // from the first record held; MoveFirst goes to it and MoveLast reads every row left.
    bool ForwardReading() const { return forwardReading_; }
    void setForwardReading(bool v) { forwardReading_ = v; }

    // The value of field aIdxField of record aRecNo before its first change.
    corvalt::Value GetFldOrigValue(int32_t aRecNo, int32_t aIdxField);
    // The first visible record from RecNoStart (or the current record when -1) whose
    // field matches Value; -1 when none. The position is left as it was. A text compared
    // by its start or a part of it matches without regard to case or to the Romanian
    // diacritics (Dialect::WithoutDiacritics), as a search typed by a clerk.
    int32_t Search(const corvalt::Value& IdxOrFieldName, const corvalt::Value& Value, int32_t RecNoStart = -1,
                   int32_t StringCompare = dbStrCompareExactMatch);
    DBDefinitionArray GetDefinitionAsArray();
    void Requery();
    // Created on first read.
    std::shared_ptr<DBProperties> Properties();
    std::shared_ptr<DBProperty> AddProperty(const QString& aNAme, const corvalt::Value& aValue);
    void SetSQLStatement(const QString& aSQLStatement) { setSQLStatementInternal(aSQLStatement); }

    DBRecordsetEvents& Events() { return events_; }

    // The support interface of this recordset (shares ownership of the recordset).
    std::shared_ptr<IRecordsetSupport> Support();

    const std::shared_ptr<DBConnection>& PostConnection() const { return postConnection_; }
    int32_t BulkSize() const { return bulkSize_; }
    // 0 is stored as 1; above 32767 raises overflow (6).
    void setBulkSize(int32_t v);
    const std::vector<DBRelatedTable>& RelatedTables() const { return relatedTables_; }
    // The main-table statements of the last batch (entry 0 empty).
    std::vector<QString> LastPostStatements() const;

    // Members of the support interface, also offered here.
    void AttachListener(const std::shared_ptr<IRecordsetListener>& aListener);
    void RemoveListener(IRecordsetListener* aListener);
    // Unchecked against the record count; a cell outside the matrix raises 9.
    corvalt::Value MatrixValue(int32_t row, int32_t col) const;
    void SetMatrixValue(int32_t row, int32_t col, const corvalt::Value& Value, int32_t ListenerCookie = -1);
    corvalt::Value FieldValue(const corvalt::Value& idxOrName);
    bool IsFetchAll() const { return fetchComplete_; }
    // The records held so far (the support interface's RecCount).
    int32_t HeldRecCount() const { return heldRecCount_; }
    std::shared_ptr<DBProperty> AddFieldProperty(const corvalt::Value& IdxOrFieldName, const QString& aNAme,
                                                 const corvalt::Value& aValue, int32_t aAttributes = 0);
    bool IsVisibleRecord(int32_t aRecNo);
    int32_t RecordsRequest(int32_t aNrRecords);
    void setUpdatePending(bool v) { updatePending_ = v; }
    void SetRecordState(int32_t aRecNo, int32_t aRecordState);
    void PostToConnection(const std::shared_ptr<DBConnection>& aConnection, bool WithTransaction);
    std::vector<QString> GetLastPostSQLStmt() const { return LastPostStatements(); }
    std::shared_ptr<DBField> GetMappedField(int32_t aMapTo) const;
    int32_t LastAddNewOffset() const { return lastAddNewOffset_; }
    void SetPostSuccesful();
    QString EscFldValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    QString EscFldOrigValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    QString EscFldChanges(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    void SetCursorType(int32_t aCursorType);
    void SetPostToConnectionOK();
    QString GetFldAsString(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    int32_t GetFldAsLong(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    double GetFldAsDouble(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    corvalt::Date GetFldAsDate(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    void AddNew2(const std::vector<corvalt::Value>& arrValues);
    void AddNew3(const QString& FldList, const std::vector<corvalt::Value>& arrValues);
    void ZapRecords();
    QString EscapeValue(const corvalt::Value& IdxOrFieldName, const corvalt::Value& aValue);

    // Library-internal members (DBConnection::Execute, DBField and the other classes of
    // the library use them; callers do not).

    // State Ready, rows emptied, held RecCount 0.
    void PrepareOpen();
    // Builds the fields from the cursor's columns and fetches the first batch.
    void LoadFromCursor(std::unique_ptr<engine::ResultCursor> cursor);
    void setSQLStatementInternal(const QString& v) {
        sqlStatement_ = v;
        sqlComposer_ = nullptr;
    }
    // The statement, written out at its first reading.
    void setSQLStatementComposer(std::function<QString()> compose) { sqlComposer_ = std::move(compose); }
    // One batch, or every remaining row when `all`.
    void FetchMore(bool all);
    // Finds the base table's key and identity columns; True when the recordset may change.
    bool DiscoverKeys();
    // The base table of a statement by the FROM rule (upper-cased), or "" when none.
    static QString BaseTableOf(const QString& sql);
    // MatrixValue with the record-range check (4004, "DBRecordset::MatrixValue").
    corvalt::Value CheckedMatrixValue(int32_t row, int32_t col) const;
    // The unchecked cell write (no conversion, no notification); 4004 at BOF/EOF.
    void SetMatrixValueRaw(int32_t row, int32_t col, const corvalt::Value& value);
    void SetCurrentRecordState(int32_t state) { SetMatrixValueRaw(recNo_, -1, corvalt::Value(state)); }
    // The cell of the current record by field number or name, read and written.
    corvalt::Value GetFieldValue(const corvalt::Value& IdxOrName);
    void SetFieldValue(int32_t fieldIndex, const corvalt::Value& value);
    // A cell read without copying: the current record's value of field column `col`.
    // The record's cells lie in one block, each found from its first by the column.
    corvalt::Value currentCell(int32_t col) const {
        checkCurrentCell(col);
        return matrix_.at(size_t(recNo_), size_t(col) + 1);
    }
    // True when that cell is Null, read without making its value.
    bool currentCellIsNull(int32_t col) const {
        checkCurrentCell(col);
        return matrix_.isNull(size_t(recNo_), size_t(col) + 1);
    }
    // That cell's figure when it holds an amount (a Double), read without making its
    // value: true and `out` set; false for any other kind.
    bool currentCurrency(int32_t col, corvalt::Currency& out) const {
        checkCurrentCell(col);
        int64_t raw;
        if (!matrix_.currencyAt(size_t(recNo_), size_t(col) + 1, raw)) return false;
        out = corvalt::Currency::fromRaw(raw);
        return true;
    }
    bool currentDouble(int32_t col, double& out) const {
        checkCurrentCell(col);
        return matrix_.doubleAt(size_t(recNo_), size_t(col) + 1, out);
    }
    // The write of SetFieldValue where there is a current record to write (the listeners
    // told as it tells them), of a value or, without making the value, of an amount or a
    // Double; false, and nothing written, where there is none, for the caller to raise
    // its own error.
    bool putCurrentCurrency(int32_t col, corvalt::Currency value) {
        if (!currentWritable(col)) return false;
        matrix_.setCurrencyRaw(size_t(recNo_), size_t(col) + 1, value.raw());
        if (!listeners_.empty()) currentCellChanged(col);
        return true;
    }
    bool putCurrentDouble(int32_t col, double value) {
        if (!currentWritable(col)) return false;
        matrix_.setDouble(size_t(recNo_), size_t(col) + 1, value);
        if (!listeners_.empty()) currentCellChanged(col);
        return true;
    }
    bool putCurrentValue(int32_t col, const corvalt::Value& value) {
        if (!currentWritable(col)) return false;
        matrix_.set(size_t(recNo_), size_t(col) + 1, value);
        if (!listeners_.empty()) currentCellChanged(col);
        return true;
    }
    // Stores State and tells the listeners when it changed.
    void SetState(int32_t newState);
    int32_t keyDiscoveryResult() const { return keyDiscovery_; }
    // The number of row-matrix columns (F).
    int32_t matrixColumns() const { return columns_; }
    const DBRecordsetCells& matrix() const { return matrix_; }

private:
    friend class DBRecordCopy;
    DBRecordset();
    // The failure of currentCell: no current record (4004), else a column out of range.
    [[noreturn]] void raiseCurrentCell() const;
    // The position of the cell SetMatrixValueRaw writes; 4004 at BOF/EOF or out of range.
    size_t writableCell(int32_t row, int32_t col) const;
    // Tells the listeners that the current record's cell of `fieldIndex` changed.
    void currentCellChanged(int32_t fieldIndex);
    void checkCurrentCell(int32_t col) const {
        if (recNo_ < 0 || recNo_ >= heldRecCount_ || col < 0 || col >= columns_) raiseCurrentCell();
    }
    // True where writableCell finds the current record's cell of field column `col`.
    bool currentWritable(int32_t col) const {
        return !bof_ && !eof_ && recNo_ >= 0 && col >= 0 && col < columns_ &&
               size_t(recNo_) * (size_t(columns_) + 1) + size_t(col) + 1 < matrix_.size();
    }
    // The row matrix laid out anew, empty, for F = `columns`: a record's cells in one block.
    void layOut(int32_t columns) {
        columns_ = columns;
        matrix_.layOut(size_t(columns) + 1);
    }

    struct ListenerHolder {
        std::weak_ptr<IRecordsetListener> listener;
        IRecordsetListener* raw = nullptr;  // identity only, never called through
        int32_t cookie = 0;
    };
    class SupportImpl;

    // Navigation.
    bool chkMove();
    void NextVisible();
    void PreviousVisible();
    void NotifyMove();
    bool isVisibleAt(int32_t row) const;
    int32_t stateAt(int32_t row) const;

    // Listeners: calls f on each live listener in attachment order; expired holders
    // are dropped. With `trap`, a listener's failure is ignored.
    template <typename F>
    void forEachListener(F&& f, bool trap);
    std::vector<std::shared_ptr<IRecordsetListener>> liveListeners();
    bool raiseEvent(const std::function<void(bool&)>& event);
    void raiseEvent(const std::function<void()>& event);

    // Editing.
    void makeUpdatable(const char* source);
    void SaveOriginalValues();
    void SaveEditBuffer();
    void RestoreEditBuffer();
    void removeAddedRecord();
    void resetOriginalValues();
    void writeNewRecord(size_t at);
    // The cell of original_ holding field aIdxField of record aRecNo before its first
    // change; 0 when the record has none (raises 9 for a field out of range).
    size_t findOriginal(int32_t aRecNo, int32_t aIdxField) const;
    // After a successful post the values posted are the record's originals: the next
    // save writes what differs from them and finds the row by the key it was posted with.
    void takeUpPostedValues(int32_t aRecNo);
    // A posted record: an added or edited one becomes unmodified with its values taken
    // up, a deleted one garbage.
    void markPosted(int32_t aRecNo);

    // Posting.
    struct KeyInfo {
        QString mainTable;
        std::vector<DBField*> keys;
        // What comes before each key's value in the conditions: " Id=", " AND Luna=".
        std::vector<QString> conditions;
    };
    bool findMainKey(KeyInfo& key) const;
    std::shared_ptr<DBError> PostCurrentRecNo();
    // The watch of a watched record set's post (setWatched).
    struct StoredRow {
        bool found = false;
        std::vector<std::pair<int32_t, corvalt::Value>> cells;  // field column, value
    };
    StoredRow readStoredRow(const std::shared_ptr<DBConnection>& connection, const KeyInfo& key, bool lock) const;
    // Whether `now` differs from the row as shown (or as accepted) in any column.
    bool changedSinceShown(const StoredRow& now) const;
    void takeUpStoredRow(const StoredRow& now);
    void postWatchedChange(const std::shared_ptr<DBConnection>& connection, const KeyInfo& key);
    bool watched_ = false;
    StoredRow lastFound_;  // the row as CheckShownRow last found it
    int32_t lastFoundRec_ = -1;
    StoredRow accepted_;  // the row the next post may write over
    int32_t acceptedRec_ = -1;
    void InternalPost(const std::shared_ptr<DBConnection>& connection, bool WithTransaction);
    // A statement of the post as it runs: its shape, the statement with "?" in the place
    // of each value it binds (one prepared form per shape, reused from row to row), where
    // each of those "?" stands (`marks`) and the values bound there. The text the log and
    // the statement list receive is composed from them only when read: each value written
    // back as the literal it stands for (composeText).
    struct PostStatement {
        QString shape;
        std::vector<qsizetype> marks;
        std::vector<corvalt::Value> values;
        bool isEmpty() const { return shape.isEmpty(); }
        template <class Text>
        void append(const Text& part) {
            if (shape.isEmpty()) {
                // reserve reallocates when asked for no more than the capacity there is.
                if (shape.capacity() < 128) shape.reserve(128);
                if (values.capacity() == 0) values.reserve(8);
                if (marks.capacity() == 0) marks.reserve(8);
            }
            shape += part;
        }
        // `value` as `field` writes it (DBField::ValueLiteral).
        void appendValue(const DBField& field, corvalt::Value value);
        void appendConditions(const PostStatement& conditions);
        QString text() const { return composeText(shape, marks.data(), marks.size(), values.data()); }
        // Empty again, keeping the storage of the shape and the values.
        void clear() {
            shape.resize(0);
            marks.clear();
            values.clear();
        }
    };
    // The text of a statement: `shape` with the literal of values[i] at marks[i].
    static QString composeText(const QString& shape, const qsizetype* marks, size_t count,
                               const corvalt::Value* values);
    // The main-table statements of a batch, kept to be composed when LastPostStatements
    // reads them: a run of statements of one shape (or of empty ones) in a row shares one
    // entry, their values one after the other from firstValue on.
    struct ListedShape {
        QString shape;
        std::vector<qsizetype> marks;
    };
    struct ListedRun {
        std::shared_ptr<const ListedShape> shape;  // none for empty statements
        size_t firstValue = 0;                     // in lastPostValues_
        size_t count = 0;
    };
    void appendKeyConditions(PostStatement& s, const KeyInfo& key) const;
    void appendRelatedKeyConditions(PostStatement& s, const DBRelatedTable& related, const KeyInfo& key) const;
    PostStatement buildDelete(const KeyInfo& key) const;
    // The columns an UPDATE of one table may assign, with what comes before the value of
    // each, as the first assignment and as a later one ("  Suma=", ", Suma=").
    struct UpdateColumns {
        QString head;  // "UPDATE T SET"
        struct Column {
            const DBField* field;
            int32_t col;
            QString first, next;
        };
        std::vector<Column> columns;
    };
    UpdateColumns updateColumns(const QString& table) const;
    PostStatement buildUpdate(const QString& table, const std::function<void(PostStatement&)>& where) const;
    void buildUpdate(PostStatement& s, const UpdateColumns& table, const std::function<void(PostStatement&)>& where) const;
    PostStatement buildInsert(const QString& table, bool withNull, bool withAutoincrement) const;
    bool belongsTo(const DBField& field, const QString& table) const;
    // Runs one statement of the post; the rows it met (-1 where the engine does not say).
    long executeStatement(const std::shared_ptr<DBConnection>& connection, const PostStatement& statement);
    // Builds the statement of each related table for the record being posted.
    void buildRelated(const std::function<PostStatement(const DBRelatedTable&)>& build);
    // The prepared forms of the post's statement shapes, on one engine session (kept
    // alive with them).
    QHash<QString, std::shared_ptr<engine::PreparedStatement>> postStatements_;
    std::shared_ptr<engine::Engine> postSession_;
    QString lastPostShape_;
    QString lastPostWritten_;  // the month door's table lastPostShape_ writes (data/WriteDoor.h)
    std::shared_ptr<engine::PreparedStatement> lastPostStatement_;
    std::vector<PostStatement> relatedPosts_;  // beside relatedTables_, for the record being posted
    void log(const std::shared_ptr<DBConnection>& connection, const QString& text, int level,
             const char* context) const;
    // Logs `prefix` + the statement's text at debug level.
    void logStatement(const std::shared_ptr<DBConnection>& connection, const char* prefix,
                      const PostStatement& statement, const char* context) const;
    std::shared_ptr<DBError> offerPostError(const std::shared_ptr<DBError>& error, int32_t recNo,
                                            int16_t actionType);
    void appendLastPost(const PostStatement& statement);

    // Key discovery rules.
    bool serverKeyRule(const QString& table);
    bool catalogKeyRule(const QString& table);

    DBField* fieldByIndexOrName(const corvalt::Value& IdxOrName) const;
    int32_t fieldColumn(const corvalt::Value& IdxOrName) const;

    QString name_;
    std::shared_ptr<DBFields> fields_;
    int32_t state_ = dbRecStateClosed;
    std::shared_ptr<DBConnection> postConnection_;
    int32_t heldRecCount_ = -1;
    int32_t recNo_ = 0;
    DBRecordsetCells matrix_;
    int32_t columns_ = 0;  // F, fixed when the rows are laid out
    // Original-values store: block 0 the edit buffer, then one block per record saved
    // before its first change; each block is F+1 values (record number, then F values).
    DBRecordsetCells original_;
    // Record -> 1 + the offset of its first block, 0 for a record without one (a record
    // number beyond the end has none either).
    std::vector<size_t> originalAt_;
    bool updatePending_ = false;
    bool cacheUpdate_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool fetchComplete_ = false;
    bool forwardReading_ = false;
    int32_t passedRecords_ = 0;  // let go of by a forward reading
    long knownRows_ = -1;        // the rows of the result, as the engine's cursor tells them
    int32_t visibleRecords_ = dbRecordStateUnmodified | dbRecordStateEdited | dbRecordStateNew;
    int32_t cursorType_ = dbCursorTypeReadOnly;
    int16_t keyDiscovery_ = 0;  // 0 not tried, 1 keys found, 2 not updatable
    // Columns whose catalogue default is an expression: an INSERT leaves them out while
    // they hold Null, so that the engine computes the default.
    std::vector<int32_t> engineDefaultColumns_;
    std::shared_ptr<engine::ResultCursor> cursor_;
    std::vector<ListenerHolder> listeners_;
    int32_t cookieCounter_ = 1;
    int16_t listenerDisable_ = 0;
    // The last batch's statement list: its entries after the empty first one, the values
    // they bind, and the length of the list (it grows by a stretch at a time and is cut
    // to its entries when the batch passes).
    std::vector<ListedRun> lastPost_;
    DBRecordsetCells lastPostValues_;
    size_t lastPostSize_ = 0;
    mutable std::vector<QString> lastPostTexts_;  // composed at the first reading
    mutable bool lastPostComposed_ = false;
    int32_t lastPostCount_ = 0;
    bool lastPostSet_ = false;
    bool eventCancel_ = false;
    int16_t bulkSize_ = 0;
    int32_t lastAddNewOffset_ = 0;
    mutable QString sqlStatement_;
    mutable std::function<QString()> sqlComposer_;
    std::vector<DBRelatedTable> relatedTables_;
    std::shared_ptr<DBProperties> properties_;
    std::shared_ptr<DBConnection> activeConnection_;
    DBRecordsetEvents events_;
    std::unique_ptr<SupportImpl> support_;
};

template <typename F>
inline void DBRecordset::forEachListener(F&& f, bool trap) {
    if (listeners_.empty()) return;
    for (const auto& l : liveListeners()) {
        if (trap) {
            try {
                f(*l);
            } catch (...) {
            }
        } else {
            f(*l);
        }
    }
}

}  // namespace stravon
