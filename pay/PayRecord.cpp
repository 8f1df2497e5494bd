/*
 * Numbers the column names and turns each into a field and a position once per collection of
 * fields. The number indexes a record's table of resolved columns; a read or write takes the entry
 * found there, and resolve() fills it on first use or after the recordset was opened again. The
 * register of typed names is apart from this, shared by all records and guarded by a mutex.
 */
#include "pay/PayRecord.h"

#include <QSet>

#include <mutex>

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

// A function's static is built at the first call, so columns made during static initialisation in
// another source find it ready.
TypedColumns& typedColumns() {
    static TypedColumns columns;
    return columns;
}

}  // namespace

void NoteTypedColumn(const QString& name) {
    TypedColumns& c = typedColumns();
    const std::lock_guard lock(c.mutex);
    const qsizetype before = c.folded.size();
    // The set grows only for a name new in lower case, so the first spelling is the one listed.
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

const ResolvedColumn& PayRecord::resolve(const FieldName& name) const {
    // A recordset opened again has a new collection of fields: resolve anew.
    const std::shared_ptr<stravon::DBFields>& current = recordset_->Fields();
    // Holding the old collection in resolvedIn_ keeps its address from being reused, so unequal
    // pointers reliably mean a new collection.
    if (current != resolvedIn_) {
        columns_.assign(columns_.size(), ResolvedColumn());
        held_.clear();
        resolvedIn_ = current;
    }
    const size_t id = size_t(name.id());
    // Growing the table can move its entries, so a returned reference must be used before another
    // column is resolved; a Cell copies what it needs.
    if (id >= columns_.size()) columns_.resize(id + 1);
    ResolvedColumn& c = columns_[id];
    if (!c.field) {
        std::shared_ptr<stravon::DBField> f = current->Item(name.name());
        c.col = f->index32();
        c.field = f.get();
        held_.push_back(std::move(f));
    }
    return c;
}

corvalt::Value PayRecord::get(const FieldName& name) const {
    return recordset_->currentCell(field(name).col);
}

void PayRecord::set(const FieldName& name, const corvalt::Value& v) const {
    const ResolvedColumn& c = field(name);
    PutCellValue(*recordset_, *c.field, c.col, v);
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

template <class T>
T Cell<T>::converted() const {
    const corvalt::Value v = value();
    return v.isNull() || v.isEmpty() ? T() : as<T>(v);
}

// The body of converted() is visible only here, so a further column type needs its own as() and a
// line in this list.
template class Cell<corvalt::Currency>;
template class Cell<double>;
template class Cell<int16_t>;
template class Cell<int32_t>;
template class Cell<QString>;

}  // namespace myModSF

}  // namespace corvalt::pay
