// The employee's month row as the element functions see it in record mode: columns
// read and written, without regard to case, on the current record of a recordset.
// Each column is a FieldName made once (a number of its own), and a record resolves
// it to the recordset's field on first use, so that the payroll run, which calls the
// functions for every employee of the same recordset, reads a field by position
// rather than by a search of its name. The run's columns are typed (Column<T>, named
// in pay/Fields.h) and read and written through their cell, rec[column]; get / set /
// number / money by a plain FieldName stay for the windows and tests that name a
// column of their own. Make one record per recordset and keep it while the recordset
// moves from employee to employee.
// A cell reads and writes the current record's cell by the column's position in the
// recordset's row matrix, as the field itself does: an amount or a double without
// making a value, every other write through the field's own conversion
// (DBField::setValue), the rule of which writes need none being the field's
// (DBField::TakesAmountAsIs, TakesDoubleAsIs, StoresAsIs).
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DBField.h"
#include "data/DBRecordset.h"
#include "pay/ModSF.h"
#include "platform/value/Value.h"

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

// The names of every typed column made so far, each once (without regard to case), in
// the order they were made: those of pay/Fields.h, made as the libraries load, come
// first. The payroll run selects its month's columns from them.
QStringList TypedColumnNames();
void NoteTypedColumn(const QString& name);

// A column whose values the stages read and write as one type: an amount
// (corvalt::Currency), a number of hours, days, a rate or a percentage (double), a
// switch, a code or a whole count (int16_t), a key such as the employee's number
// (int32_t), or a text (QString). Declared in the
// catalogue of the run's columns (pay/Fields.h); the record gives its cell.
template <class T>
class Column : public FieldName {
public:
    explicit Column(const QString& name) : FieldName(name) { NoteTypedColumn(this->name()); }
    explicit Column(const char* name) : Column(QString::fromLatin1(name)) {}
};
using MoneyColumn = Column<corvalt::Currency>;
using NumberColumn = Column<double>;
using CodeColumn = Column<int16_t>;
using KeyColumn = Column<int32_t>;
using TextColumn = Column<QString>;

// A column of the current record, resolved to the recordset's field: its value typed.
//  - get(): the value as the column's type, an empty or Null value reading as 0 (or
//    an empty text); a value of another type is converted (a text that is no number
//    raises 13).
//  - number() / money() / int16() / int32() / text(): the value as stored, as a
//    double, an amount, a whole number or a text, for the arithmetic of the
//    element functions; Null raises 94 (the strict read, where a missing value is a
//    fault of the month's data, not a 0).
//  - value(): the value as stored, for the functions that tell Null from 0.
//  - set(): writes a value of the column's type (no other type converts silently).
//  - put(): writes a value as given (a value copied from another column, an element
//    function's own Value result, or Null).
// A column as a record resolved it on its recordset: the field, and the field's place in
// the row matrix (which never changes), kept beside it so that a read by the column
// does not touch the field.
struct ResolvedColumn {
    stravon::DBField* field = nullptr;
    int32_t col = -1;
};

// A value written as given into the current record's cell of `field`, at `col` of the
// row matrix: into the cell where the field keeps such a value as it is, else through
// the field's own conversion (which also refuses a write with no current record).
inline void PutCellValue(stravon::DBRecordset& recordset, stravon::DBField& field, int32_t col,
                         const corvalt::Value& v) {
    if (stravon::DBField::StoresAsIs(field.DataType(), v) && recordset.putCurrentValue(col, v)) return;
    field.setValue(v);
}

template <class T>
class Cell {
public:
    Cell(stravon::DBRecordset& recordset, const ResolvedColumn& column)
        : recordset_(&recordset), field_(column.field), col_(column.col) {}
    corvalt::Value value() const { return recordset_->currentCell(col_); }
    T get() const {
        if constexpr (std::is_same_v<T, corvalt::Currency>) {
            corvalt::Currency c;
            if (recordset_->currentCurrency(col_, c)) return c;
        } else if constexpr (std::is_same_v<T, double>) {
            double d;
            if (recordset_->currentDouble(col_, d)) return d;
        }
        return converted();
    }
    double number() const {
        double d;
        corvalt::Currency c;
        if constexpr (std::is_same_v<T, double>) {
            if (recordset_->currentDouble(col_, d)) return d;
            if (recordset_->currentCurrency(col_, c)) return c.toDouble();
        } else {
            if (recordset_->currentCurrency(col_, c)) return c.toDouble();
            if (recordset_->currentDouble(col_, d)) return d;
        }
        return value().toDouble();
    }
    corvalt::Currency money() const {
        corvalt::Currency c;
        if (recordset_->currentCurrency(col_, c)) return c;
        return value().toCurrency();
    }
    // The same strict reads as a 16-bit or 32-bit whole number (a switch, a code, a
    // count, the employee's number), or as a text.
    // True when the cell holds an amount of 0 as an amount, read without making its value.
    bool holdsZeroAmount() const {
        corvalt::Currency c;
        return recordset_->currentCurrency(col_, c) && c == corvalt::Currency();
    }
    int16_t int16() const { return value().toInt16(); }
    int32_t int32() const { return value().toInt32(); }
    QString text() const { return value().toText(); }
    template <class U>
    requires std::same_as<std::remove_cvref_t<U>, T>
    void set(U&& v) const { write(v); }
    void put(const corvalt::Value& v) const { PutCellValue(*recordset_, *field_, col_, v); }

private:
    // An amount or a double goes into the cell without making its value where the
    // column keeps it as it is; anything else, or a write with no current record (which
    // the field refuses), goes through the field.
    void write(const T& v) const {
        if constexpr (std::is_same_v<T, corvalt::Currency>) {
            if (stravon::DBField::TakesAmountAsIs(field_->DataType()) && recordset_->putCurrentCurrency(col_, v))
                return;
            field_->setCurrency(v);
        } else if constexpr (std::is_same_v<T, double>) {
            if (stravon::DBField::TakesDoubleAsIs(field_->DataType()) && recordset_->putCurrentDouble(col_, v))
                return;
            field_->setDouble(v);
        } else {
            put(corvalt::Value(v));
        }
    }
    // get() of a value of another kind, or of Null (0).
    T converted() const;

    stravon::DBRecordset* recordset_;
    stravon::DBField* field_;  // the column's type and rules, and the writes they convert
    int32_t col_;              // in the row matrix
};

// The 30 column names "<stem>0" .. "<stem>29" of a per-slot value, for the lists of
// columns a store writes; the stages use the typed SlotColumns below.
class SlotNames {
public:
    SlotNames() = default;
    SlotNames(const SlotNames&) = delete;
    SlotNames& operator=(const SlotNames&) = delete;
    const FieldName& operator[](int i) const { return *names_.at(size_t(i)); }

protected:
    std::array<const FieldName*, 30> names_{};
};

// The 30 columns of a per-slot value, of one type.
template <class T>
class SlotColumns : public SlotNames {
public:
    explicit SlotColumns(const char* stem) {
        for (size_t i = 0; i < columns_.size(); ++i) {
            columns_[i] = std::make_unique<Column<T>>(QLatin1String(stem) + QString::number(i));
            names_[i] = columns_[i].get();
        }
    }
    const Column<T>& operator[](int i) const { return *columns_.at(size_t(i)); }

private:
    std::array<std::unique_ptr<Column<T>>, 30> columns_;
};
using MoneySlots = SlotColumns<corvalt::Currency>;
using NumberSlots = SlotColumns<double>;
using CodeSlots = SlotColumns<int16_t>;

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
        return Cell<T>(*recordset_, field(column));
    }

    // The value as a double (Null raises 94, a text that is no number 13).
    double number(const FieldName& field) const { return get(field).toDouble(); }
    corvalt::Currency money(const FieldName& field) const { return get(field).toCurrency(); }

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return recordset_; }

private:
    // A column resolved before, on the collection of fields the recordset still has, by
    // its number; else resolved now.
    const ResolvedColumn& field(const FieldName& name) const {
        const size_t id = size_t(name.id());
        if (id < columns_.size() && columns_[id].field && current_->get() == resolvedIn_.get()) return columns_[id];
        return resolve(name);
    }
    const ResolvedColumn& resolve(const FieldName& name) const;

    std::shared_ptr<stravon::DBRecordset> recordset_;
    // The recordset's own handle of its fields (DBRecordset::Fields), which it replaces
    // when it is opened again.
    const std::shared_ptr<stravon::DBFields>* current_ = nullptr;
    // By the columns' numbers; and the fields resolved, each held so that it stays while
    // the record may name it.
    mutable std::vector<ResolvedColumn> columns_;
    mutable std::vector<std::shared_ptr<stravon::DBField>> held_;
    // The collection the handles belong to, held so that they stay valid.
    mutable std::shared_ptr<stravon::DBFields> resolvedIn_;
};

}  // namespace myModSF

}  // namespace corvalt::pay
