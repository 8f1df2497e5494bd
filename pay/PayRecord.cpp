#include "pay/PayRecord.h"

#include <QSet>

#include <mutex>
#include <type_traits>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"

namespace corvalt::pay {

namespace myModSF {

namespace {

int nextId() {
    static int count = 0;
    return count++;
}

}  // namespace

FieldName::FieldName(const QString& name) : name_(name), id_(nextId()) {}

namespace {

struct TypedColumns {
    std::mutex mutex;
    QStringList names;
    QSet<QString> folded;
};

TypedColumns& typedColumns() {
    static TypedColumns columns;
    return columns;
}

}  // namespace

void NoteTypedColumn(const QString& name) {
    TypedColumns& c = typedColumns();
    const std::lock_guard lock(c.mutex);
    const qsizetype before = c.folded.size();
    c.folded.insert(name.toLower());
    if (c.folded.size() > before) c.names << name;
}

QStringList TypedColumnNames() {
    TypedColumns& c = typedColumns();
    const std::lock_guard lock(c.mutex);
    return c.names;
}

PayRecord::PayRecord(std::shared_ptr<stravon::DBRecordset> recordset) : recordset_(std::move(recordset)) {
    if (recordset_) current_ = &recordset_->Fields();
}

stravon::DBField& PayRecord::resolve(const FieldName& name) const {
    // A recordset opened again has a new collection of fields: resolve anew.
    const std::shared_ptr<stravon::DBFields>& current = recordset_->Fields();
    if (current != resolvedIn_) {
        fields_.assign(fields_.size(), nullptr);
        resolvedIn_ = current;
    }
    const size_t id = size_t(name.id());
    if (id >= fields_.size()) fields_.resize(id + 1, nullptr);
    stravon::DBField*& f = fields_[id];
    if (!f) f = recordset_->Fields()->Item(name.name()).get();
    return *f;
}

corvalt::Value PayRecord::get(const FieldName& name) const {
    return field(name).Value();
}

void PayRecord::set(const FieldName& name, const corvalt::Value& v) const {
    field(name).setValue(v);
}

template <class T>
corvalt::Value Cell<T>::value() const {
    return field_->Value();
}

template <class T>
void Cell<T>::put(const corvalt::Value& v) const {
    field_->setValue(v);
}

// An amount or a double goes into the cell without making its value, as put stores it.
template <class T>
void Cell<T>::write(const T& v) const {
    if constexpr (std::is_same_v<T, corvalt::Currency>)
        field_->setCurrency(v);
    else if constexpr (std::is_same_v<T, double>)
        field_->setDouble(v);
    else
        field_->setValue(corvalt::Value(v));
}

namespace {

template <class T>
T as(const corvalt::Value& v);
template <>
corvalt::Currency as(const corvalt::Value& v) {
    return v.toCurrency();
}
template <>
double as(const corvalt::Value& v) {
    return v.toDouble();
}
template <>
int16_t as(const corvalt::Value& v) {
    return v.toInt16();
}
template <>
int32_t as(const corvalt::Value& v) {
    return v.toInt32();
}
template <>
QString as(const corvalt::Value& v) {
    return v.toText();
}

}  // namespace

// An amount or a double, the figures the run reads most, is read from the cell without
// making its value; any other kind goes through the value, as it is converted there.
template <class T>
T Cell<T>::get() const {
    if constexpr (std::is_same_v<T, corvalt::Currency>) {
        corvalt::Currency c;
        if (field_->CurrencyValue(c)) return c;
    } else if constexpr (std::is_same_v<T, double>) {
        double d;
        if (field_->DoubleValue(d)) return d;
    }
    const corvalt::Value v = field_->Value();
    return v.isNull() || v.isEmpty() ? T() : as<T>(v);
}

template <class T>
corvalt::Currency Cell<T>::money() const {
    corvalt::Currency c;
    if (field_->CurrencyValue(c)) return c;
    return value().toCurrency();
}

template <class T>
double Cell<T>::number() const {
    double d;
    corvalt::Currency c;
    if constexpr (std::is_same_v<T, double>) {
        if (field_->DoubleValue(d)) return d;
        if (field_->CurrencyValue(c)) return c.toDouble();
    } else {
        if (field_->CurrencyValue(c)) return c.toDouble();
        if (field_->DoubleValue(d)) return d;
    }
    return value().toDouble();
}

template class Cell<corvalt::Currency>;
template class Cell<double>;
template class Cell<int16_t>;
template class Cell<int32_t>;
template class Cell<QString>;

}  // namespace myModSF

}  // namespace corvalt::pay
