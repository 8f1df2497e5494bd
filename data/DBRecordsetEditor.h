// The editor of a record set (DBRecordset, which owns one): adding, editing,
// deleting and cancelling records, the values of each record before its first change
// (the original-values store and the edit buffer), the typed access by field name and
// the cell writes of the controls.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/DBRecordset.h"
#include "platform/value/Value.h"

namespace stravon {

class DBRecordsetEditor {
public:
    explicit DBRecordsetEditor(DBRecordset& rs) : rs_(rs) {}
    DBRecordsetEditor(const DBRecordsetEditor&) = delete;
    DBRecordsetEditor& operator=(const DBRecordsetEditor&) = delete;

    // The record set's members of the same names (DBRecordset.h tells what each does).
    void AddNew(int32_t offset);
    void Edit();
    void Delete();
    void Cancel();
    void setCacheUpdate(bool v);
    corvalt::Value GetFldOrigValue(int32_t aRecNo, int32_t aIdxField);
    bool FldIsNull(const QString& aFieldName);
    QString GetFldAsString(const QString& aFieldName);
    int32_t GetFldAsLong(const QString& aFieldName);
    double GetFldAsDouble(const QString& aFieldName);
    corvalt::Currency GetFldAsCurrency(const QString& aFieldName);
    corvalt::Date GetFldAsDate(const QString& aFieldName);
    corvalt::Value GetFldAsDecimal(const QString& aFieldName);
    void SetFldAsString(const QString& aFieldName, const QString& aValue);
    void SetFldAsLong(const QString& aFieldName, int32_t aValue);
    void SetFldAsDouble(const QString& aFieldName, double aValue);
    void SetFldAsCurrency(const QString& aFieldName, corvalt::Currency aValue);
    void SetFldAsDate(const QString& aFieldName, corvalt::Date aValue);
    void SetFldAsDecimal(const QString& aFieldName, const corvalt::Value& aValue);
    void SetFieldValue(int32_t fieldIndex, const corvalt::Value& value);
    void SetMatrixValue(int32_t row, int32_t col, const corvalt::Value& value, int32_t ListenerCookie);
    void SetRecordState(int32_t aRecNo, int32_t aRecordState);
    void AddNew2(const std::vector<corvalt::Value>& arrValues);
    void AddNew3(const QString& FldList, const std::vector<corvalt::Value>& arrValues);
    void ZapRecords();
    // Tells the listeners that the current record's cell of `fieldIndex` changed.
    void currentCellChanged(int32_t fieldIndex);
    // After a successful post the values posted are the record's originals: the next
    // save writes what differs from them and finds the row by the key it was posted with.
    void takeUpPostedValues(int32_t aRecNo);
    // A posted record: an added or edited one becomes unmodified with its values taken
    // up, a deleted one garbage.
    void markPosted(int32_t aRecNo);

private:
    void makeUpdatable(const char* source);
    void SaveOriginalValues();
    void SaveEditBuffer();
    void RestoreEditBuffer();
    void removeAddedRecord();
    // Writes a new record (state New, then each field's default, Null for an empty one)
    // at record position `at`, which must already have room.
    void writeNewRecord(size_t at);
    // The cell of original_ holding field aIdxField of record aRecNo before its first
    // change; 0 when the record has none (raises 9 for a field out of range).
    size_t findOriginal(int32_t aRecNo, int32_t aIdxField) const;

    DBRecordset& rs_;
};

}  // namespace stravon
