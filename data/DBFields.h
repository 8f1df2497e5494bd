// The columns of a DBRecordset: a collection of DBField keyed by field name
// without regard to letter case, in collection order. Each new field takes the
// next Index from a running counter that never goes back, so removing or moving
// a field never renumbers the row matrix.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/DBField.h"
#include "platform/value/Value.h"

namespace stravon {

class DBRecordset;

class DBFields {
public:
    using Items = std::vector<std::shared_ptr<DBField>>;

    // A collection whose fields belong to `recordset` (non-owning; may be null).
    static std::shared_ptr<DBFields> create(DBRecordset* recordset = nullptr);
    ~DBFields();
    DBFields(const DBFields&) = delete;
    DBFields& operator=(const DBFields&) = delete;

    // A field of no table (it enters no generated SQL until its TableName is set),
    // BaseName the name, AllowNull True. Size -1 leaves the size 0.
    std::shared_ptr<DBField> Append(const QString& Name, int32_t DataType, int32_t Size = -1,
                                    const QString& Caption = QString());

    // A number (or a text that reads as one) is a 0-based position, anything else a
    // key. Raises 9 for a position outside the collection and 5 for an unknown key.
    const std::shared_ptr<DBField>& Item(const corvalt::Value& IndexOrKey) const;
    const std::shared_ptr<DBField>& Item(const QString& IndexOrKey) const;
    const std::shared_ptr<DBField>& Item(const char* IndexOrKey) const {
        return Item(QString::fromUtf8(IndexOrKey));
    }
    const std::shared_ptr<DBField>& Item(int position) const;
    template <typename K>
    const std::shared_ptr<DBField>& operator[](const K& IndexOrKey) const {
        return Item(IndexOrKey);
    }
    int32_t Count() const { return int32_t(items_.size()); }
    // Same addressing and errors as Item. Later fields keep their Index.
    void Remove(const corvalt::Value& IndexOrKey);
    // Enumeration in collection order.
    const Items& NewEnum() const { return items_; }
    Items::const_iterator begin() const { return items_.begin(); }
    Items::const_iterator end() const { return items_.end(); }
    // Puts the field ItemKey before BeforeKey when that is not empty, else after AfterKey.
    // Raises 5 when a key names no field.
    void Move(const QString& ItemKey, const QString& BeforeKey = QString(),
              const QString& AfterKey = QString());

    // Library-internal.

    // Adds a field; a name already present (without regard to case) becomes Name_1,
    // Name_2 ... Caption defaults to the key.
    std::shared_ptr<DBField> AddField(const QString& Name, const QString& BaseName, const QString& TableName,
                                      const QString& Caption, int32_t DataType, int16_t Size,
                                      int16_t Precision, bool AllowNull, const corvalt::Value& DefaultValue,
                                      bool isPk, bool ReadOnly, bool Visible, int32_t MapTo,
                                      const QString& FormatString, const QString& InputMask,
                                      const QString& UsrMsg, const QString& ValidRule,
                                      const QString& ValidText, int32_t Style, const QString& StyleData,
                                      const QString& Custom);
    // The field of that name, or null; no copy of the name is made.
    DBField* find(const QString& name) const noexcept;
    // The field at a 0-based collection position, or null.
    DBField* at(int position) const noexcept;
    // The position in the collection of a field found by number or name; -1 when none.
    int positionOf(const corvalt::Value& IndexOrKey) const noexcept;
    DBRecordset* recordset() const { return recordset_; }
    // Re-points every field at `recordset` (null when the recordset goes away).
    void setRecordset(DBRecordset* recordset);
    // The next Index a field would take (the number of row-matrix columns in use).
    int32_t nextIndex() const { return counter_; }
    // The field whose Index is `index`, or null.
    DBField* byIndex(int32_t index) const noexcept;
    // Gives a field a chosen Index (a copy of another recordset's field keeps its column).
    void adoptIndex(DBField& field, int32_t index);

private:
    explicit DBFields(DBRecordset* recordset) : recordset_(recordset) {}

    struct CaseInsensitiveHash {
        size_t operator()(const QString& s) const noexcept;
    };
    struct CaseInsensitiveEqual {
        bool operator()(const QString& a, const QString& b) const noexcept {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };

    int positionOfKey(const QString& key) const noexcept;
    const std::shared_ptr<DBField>& byKey(const QString& key) const;

    Items items_;
    // name -> field; nodes are stable, so Item can hand out a reference to the pointer
    std::unordered_map<QString, std::shared_ptr<DBField>, CaseInsensitiveHash, CaseInsensitiveEqual> byName_;
    int32_t counter_ = 0;
    DBRecordset* recordset_ = nullptr;  // non-owning
};

}  // namespace stravon
