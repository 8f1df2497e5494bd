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
class DBRecordsetEditor;
class DBRecordsetPostWriter;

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
    int32_t RecCount() const;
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
    friend class DBRecordsetPostWriter;
    friend class DBRecordsetEditor;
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

    // Resumes notifications on every way out of a scope that suspended them.
    class ListenerSuspension {
    public:
        explicit ListenerSuspension(int16_t& counter) : counter_(counter) { ++counter_; }
        ~ListenerSuspension() { resume(); }
        void resume() {
            if (active_) {
                --counter_;
                active_ = false;
            }
        }

    private:
        int16_t& counter_;
        bool active_ = true;
    };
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

    // Editing, by the editor (data/DBRecordsetEditor.h).
    void resetOriginalValues();
    void takeUpPostedValues(int32_t aRecNo);
    void markPosted(int32_t aRecNo);

    // The post's private entry, for Delete and Update.
    std::shared_ptr<DBError> PostCurrentRecNo();
    bool watched_ = false;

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
    mutable long knownRows_ = -1;  // the rows of the result, as the engine's cursor tells them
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
    // Turns the record states into statements and runs them (data/DBRecordsetPostWriter.h).
    std::unique_ptr<DBRecordsetPostWriter> writer_;
    // Adds, edits, deletes and cancels records and keeps their original values
    // (data/DBRecordsetEditor.h).
    std::unique_ptr<DBRecordsetEditor> editor_;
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
