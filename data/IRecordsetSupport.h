// The control side of the contract between a recordset and the controls bound
// to it: attaching and detaching listeners, reading and writing cells of any
// record by number, fetch control, and the record-level services the
// recordset's own interface does not offer. DBRecordset implements it; a
// control reaches it through DBRecordset::Support().
//
// Every member does nothing by default (returns 0, False, "" or nothing), so
// that another deliverable can stand in a small fake for it in its own tests.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {

class DBConnection;
class DBField;
class DBProperty;
class IRecordsetListener;

class IRecordsetSupport {
public:
    virtual ~IRecordsetSupport() = default;

    // Attaches a listener: it receives the next cookie (2, 3, 4 ...) through setCookie
    // and every later notification, in attachment order. The recordset does not keep
    // it alive. A listener that is already attached is left as it is (no second
    // holder, no new cookie).
    virtual void AttachListener(const std::shared_ptr<IRecordsetListener>& aListener) {}
    // Detaches the listener (safe to call from the listener's destructor); a listener
    // that is not attached is ignored.
    virtual void RemoveListener(IRecordsetListener* aListener) {}
    // Suspends (False) and resumes (True) notifications; suspensions nest. Reads True
    // while notifications are sent.
    virtual bool EnableListener() const { return false; }
    virtual void setEnableListener(bool v) {}

    // Cell (row, col) of the row matrix; column -1 is the record state.
    virtual corvalt::Value MatrixValue(int32_t row, int32_t col) { return {}; }
    // The cell write of the grid and the controls: converts to the field's type, applies
    // the null rule, writes, then tells every listener CellChange(row, col, ListenerCookie).
    virtual void SetMatrixValue(int32_t row, int32_t col, const corvalt::Value& Value,
                                int32_t ListenerCookie = -1) {}
    // The value of a field (by number or name) in the current record.
    virtual corvalt::Value FieldValue(const corvalt::Value& idxOrName) { return {}; }

    // Rows per fetch; 0 is stored as 1.
    virtual int32_t BulkSize() const { return 0; }
    virtual void setBulkSize(int32_t v) {}
    // True when every row of the query is held.
    virtual bool IsFetchAll() const { return false; }
    // The number of records held so far (never -1).
    virtual int32_t RecCount() const { return 0; }

    // Assigns (or adds, with aAttributes) a property of a field; null when the field
    // does not exist.
    virtual std::shared_ptr<DBProperty> AddFieldProperty(const corvalt::Value& IdxOrFieldName,
                                                         const QString& aNAme, const corvalt::Value& aValue,
                                                         int32_t aAttributes = 0) {
        return nullptr;
    }

    virtual int32_t RecNo() const { return 0; }
    virtual void setRecNo(int32_t v) {}
    virtual bool IsVisibleRecord(int32_t aRecNo) { return false; }
    // Fetches until aNrRecords are held or no row is left; returns min(held, aNrRecords).
    virtual int32_t RecordsRequest(int32_t aNrRecords) { return 0; }

    // Clearing it while told of State OnUpdate refuses the update.
    virtual bool UpdatePending() const { return false; }
    virtual void setUpdatePending(bool v) {}
    // Writes a record state (DBRecordStateConstants) without notification.
    virtual void SetRecordState(int32_t aRecNo, int32_t aRecordState) {}
    // Posts what is pending on aConnection, or remembers it for later one-record posts.
    virtual void PostToConnection(const std::shared_ptr<DBConnection>& aConnection, bool WithTransaction) {}
    // The main-table statements of the last batch: entry 0 empty, then one per statement.
    virtual std::vector<QString> GetLastPostSQLStmt() { return {}; }
    // The first field whose MapTo has every bit of aMapTo (DBFieldMapsConstants).
    virtual std::shared_ptr<DBField> GetMappedField(int32_t aMapTo) { return nullptr; }
    virtual int32_t LastAddNewOffset() { return 0; }
    // Applies only with CacheUpdate True.
    virtual void SetPostSuccesful() {}

    // The SQL literal of a cell's current value.
    virtual QString EscFldValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return {}; }
    // The SQL literal of a cell's original value.
    virtual QString EscFldOrigValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return {}; }
    // The current value's literal when it differs from the original's, else "".
    virtual QString EscFldChanges(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return {}; }
    // Sets CursorType (DBCursorTypeConstants) without looking for a key.
    virtual void SetCursorType(int32_t aCursorType) {}
    virtual void SetPostToConnectionOK() {}

    // Typed reads of a cell of any record; Null gives "", 0, 0 or the zero date.
    virtual QString GetFldAsString(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return {}; }
    virtual int32_t GetFldAsLong(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return 0; }
    virtual double GetFldAsDouble(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return 0; }
    virtual corvalt::Date GetFldAsDate(int32_t aRecNo, const corvalt::Value& IdxOrFieldName) { return {}; }

    // Adds a record at the end with the values in field order (no conversion), then Update.
    virtual void AddNew2(const std::vector<corvalt::Value>& arrValues) {}
    // Adds a record at the end with the values of the fields named in the comma list, then Update.
    virtual void AddNew3(const QString& FldList, const std::vector<corvalt::Value>& arrValues) {}
    // Empties the rows without notification.
    virtual void ZapRecords() {}
    // The SQL literal of aValue with the type rules of the named field.
    virtual QString EscapeValue(const corvalt::Value& IdxOrFieldName, const corvalt::Value& aValue) {
        return {};
    }
};

}  // namespace stravon
