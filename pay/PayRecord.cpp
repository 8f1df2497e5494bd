#include "pay/PayRecord.h"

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

SlotNames::SlotNames(const char* stem) {
    for (size_t i = 0; i < names_.size(); ++i)
        names_[i] = std::make_unique<FieldName>(QLatin1String(stem) + QString::number(i));
}

PayRecord::PayRecord(std::shared_ptr<stravon::DBRecordset> recordset) : recordset_(std::move(recordset)) {}

stravon::DBField& PayRecord::field(const FieldName& name) const {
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

template <>
corvalt::Currency Cell<corvalt::Currency>::get() const {
    const corvalt::Value v = field_->Value();
    return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
}

template <>
double Cell<double>::get() const {
    const corvalt::Value v = field_->Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

template <class T>
void Cell<T>::set(const T& v) const {
    field_->setValue(corvalt::Value(v));
}

template class Cell<corvalt::Currency>;
template class Cell<double>;

}  // namespace myModSF

}  // namespace corvalt::pay
