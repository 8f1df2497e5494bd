// The employee's month row as the element functions see it in record mode: fields
// read and written by name, without regard to case, on the current record of a
// recordset. Each field name is a FieldName made once (a number of its own), and a
// record resolves it to the recordset's field on first use, so that the payroll run,
// which calls the functions for every employee of the same recordset, reads a field
// by position rather than by a search of its name. Make one record per recordset and
// keep it while the recordset moves from employee to employee.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "pay/ModSF.h"
#include "platform/value/Value.h"

namespace stravon {
class DBField;
class DBFields;
class DBRecordset;
}  // namespace stravon

namespace corvalt::pay {

namespace myModSF {

class FieldName {
public:
    explicit FieldName(const QString& name);
    explicit FieldName(const char* name) : FieldName(QString::fromLatin1(name)) {}
    const QString& name() const { return name_; }
    int id() const { return id_; }

private:
    QString name_;
    int id_;
};

// A column whose values the stages read and write as one type: an amount
// (corvalt::Currency) or a number of days, hours or a rate (double). Declared in the
// catalogue of the run's columns (pay/Fields.h); the record gives its cell.
template <class T>
class Column : public FieldName {
public:
    using FieldName::FieldName;
};
using MoneyColumn = Column<corvalt::Currency>;
using NumberColumn = Column<double>;

// A column of the current record, resolved to the recordset's field: its value typed.
// An empty or Null value reads as 0; a value of another type is converted (a text that
// is no number raises 13).
template <class T>
class Cell {
public:
    explicit Cell(stravon::DBField& field) : field_(&field) {}
    // The value as stored.
    corvalt::Value value() const;
    T get() const;
    void set(const T& v) const;

private:
    stravon::DBField* field_;
};

// The 30 names "<stem>0" .. "<stem>29" of a per-slot column.
class SlotNames {
public:
    explicit SlotNames(const char* stem);
    const FieldName& operator[](int i) const { return *names_.at(size_t(i)); }

private:
    std::array<std::unique_ptr<FieldName>, 30> names_;
};

class PayRecord {
public:
    explicit PayRecord(std::shared_ptr<stravon::DBRecordset> recordset);

    // The field's value on the current record; a field the recordset lacks raises
    // the data library's error.
    corvalt::Value get(const FieldName& field) const;
    // Writes the current record in memory; the caller stores the row.
    void set(const FieldName& field, const corvalt::Value& v) const;

    // The typed cell of a column on the current record: rec[fields::kBrut].set(x).
    template <class T>
    Cell<T> operator[](const Column<T>& column) const {
        return Cell<T>(field(column));
    }

    // The value as a double (Null raises 94, a text that is no number 13).
    double number(const FieldName& field) const { return get(field).toDouble(); }
    corvalt::Currency money(const FieldName& field) const { return get(field).toCurrency(); }

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return recordset_; }

private:
    stravon::DBField& field(const FieldName& name) const;

    std::shared_ptr<stravon::DBRecordset> recordset_;
    mutable std::vector<stravon::DBField*> fields_;
    // The collection the handles belong to, held so that they stay valid.
    mutable std::shared_ptr<stravon::DBFields> resolvedIn_;
};

}  // namespace myModSF

}  // namespace corvalt::pay
