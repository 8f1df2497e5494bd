#include "data/DBRecordsetCells.h"

#include <algorithm>
#include <cstring>

namespace stravon {

using corvalt::Value;
using Type = corvalt::Value::Type;

namespace {

// A free slot of `pool`, reused from `freeSlots` when one was given back.
template <typename Pool>
uint32_t takeSlot(Pool& pool, std::vector<uint32_t>& freeSlots) {
    if (freeSlots.empty()) {
        pool.emplace_back();
        return uint32_t(pool.size() - 1);
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

}  // namespace

void DBRecordsetCells::clear() {
    cells_.clear();
    strings_.clear();
    freeStrings_.clear();
    objects_.clear();
    freeObjects_.clear();
}

void DBRecordsetCells::copyOut(size_t first, size_t count, Stretch& into) const {
    into.cells_.resize(count);
    into.texts_.clear();
    into.objects_.clear();
    for (size_t k = 0; k < count;) {
        size_t n;
        const Cell* run = cells_.run(first + k, n);
        n = std::min(n, count - k);
        std::memcpy(static_cast<void*>(&into.cells_[k]), run, n * sizeof(Cell));
        k += n;
    }
    for (Cell& c : into.cells_) {
        if (c.type == uint8_t(Type::String)) {
            into.texts_.push_back(strings_[c.u.slot]);
            c.u.slot = uint32_t(into.texts_.size() - 1);
        } else if (c.type == uint8_t(Type::Object)) {
            into.objects_.push_back(objects_[c.u.slot]);
            c.u.slot = uint32_t(into.objects_.size() - 1);
        }
    }
}

void DBRecordsetCells::copyIn(size_t first, const Stretch& from) {
    for (size_t k = 0; k < from.cells_.size(); ++k) {
        const Cell& c = from.cells_[k];
        if (c.type == uint8_t(Type::String))
            set(first + k, Value(from.texts_[c.u.slot]));
        else if (c.type == uint8_t(Type::Object))
            set(first + k, Value(from.objects_[c.u.slot]));
        else {
            Cell& d = cells_[first + k];
            release(d);
            d = c;
        }
    }
}

void DBRecordsetCells::changedSince(size_t first, size_t count, const Stretch& from, size_t fromFirst,
                                    std::vector<uint8_t>& changed) const {
    changed.assign(count, 1);
    for (size_t k = 0; k < count;) {
        size_t n;
        const Cell* run = cells_.run(first + k, n);
        n = std::min(n, count - k);
        for (size_t r = 0; r < n; ++r) {
            const Cell& a = run[r];
            const Cell& b = from.cells_[fromFirst + k + r];
            const bool same = a.type == uint8_t(Type::Object) && b.type == a.type
                                  ? objects_[a.u.slot].get() == from.objects_[b.u.slot].get()
                                  : sameValue(a, strings_, b, from.texts_);
            changed[k + r] = same ? 0 : 1;
        }
        k += n;
    }
}

void DBRecordsetCells::release(Cell& c) {
    if (c.type == uint8_t(Type::String)) {
        strings_[c.u.slot] = QString();
        freeStrings_.push_back(c.u.slot);
    } else if (c.type == uint8_t(Type::Object)) {
        objects_[c.u.slot].reset();
        freeObjects_.push_back(c.u.slot);
    }
    c.type = uint8_t(Type::Empty);
}

void DBRecordsetCells::store(Cell& c, const Value& v) {
    const Type t = v.type();
    if (t == Type::String) {
        if (c.type != uint8_t(Type::String)) {
            release(c);
            c.u.slot = takeSlot(strings_, freeStrings_);
        }
        strings_[c.u.slot] = v.toString();
        c.type = uint8_t(t);
        return;
    }
    if (t == Type::Object) {
        if (c.type != uint8_t(Type::Object)) {
            release(c);
            c.u.slot = takeSlot(objects_, freeObjects_);
        }
        objects_[c.u.slot] = v.toObject();
        c.type = uint8_t(t);
        return;
    }
    // Only a text or an object has a slot to give back.
    if (c.type == uint8_t(Type::String) || c.type == uint8_t(Type::Object)) release(c);
    switch (t) {
    case Type::Integer: c.u.i16 = v.toInt16(); break;
    case Type::Long: c.u.i32 = v.toInt32(); break;
    case Type::Single: c.u.f = v.toSingle(); break;
    case Type::Double: c.u.d = v.toDouble(); break;
    case Type::Currency: c.u.raw = v.toCurrency().raw(); break;
    case Type::Date: c.u.d = v.toDate().serial(); break;
    case Type::Boolean: c.u.b = v.toBool(); break;
    default: c.u.raw = 0; break;
    }
    c.type = uint8_t(t);
}

void DBRecordsetCells::set(size_t i, const Value& v) {
    store(cells_[i], v);
}

void DBRecordsetCells::push_back(const Value& v) {
    Cell& c = cells_.emplace_back();
    const Type t = v.type();
    switch (t) {
    case Type::Empty:
    case Type::Null: break;
    case Type::Long: c.u.i32 = v.toInt32(); break;
    case Type::Currency: c.u.raw = v.toCurrency().raw(); break;
    case Type::Date: c.u.d = v.toDate().serial(); break;
    case Type::String:
        c.u.slot = takeSlot(strings_, freeStrings_);
        strings_[c.u.slot] = v.toString();
        break;
    default: store(c, v); return;
    }
    c.type = uint8_t(t);
}

void DBRecordsetCells::pushText(QString&& text) {
    Cell& c = cells_.emplace_back();
    c.u.slot = takeSlot(strings_, freeStrings_);
    strings_[c.u.slot] = std::move(text);
    c.type = uint8_t(Type::String);
}

void DBRecordsetCells::resize(size_t n) {
    for (size_t i = n; i < cells_.size(); ++i) release(cells_[i]);
    cells_.resize(n);
}

void DBRecordsetCells::insertEmpty(size_t at, size_t count) {
    cells_.insertEmpty(at, count);
}

template <class T>
void DBRecordsetCells::Blocks<T>::grow() {
    const size_t n = blockSize(blocks_.size());
    blocks_.emplace_back(new T[n]);
    capacity_ += n;
}

template <class T>
void DBRecordsetCells::Blocks<T>::resize(size_t n) {
    while (capacity_ < n) grow();
    for (size_t i = size_; i < n; ++i) at(i) = T();
    size_ = n;
}

template <class T>
void DBRecordsetCells::Blocks<T>::clear() {
    blocks_.clear();
    size_ = capacity_ = 0;
}

template <class T>
void DBRecordsetCells::Blocks<T>::insertEmpty(size_t pos, size_t count) {
    const size_t old = size_;
    resize(old + count);
    for (size_t i = old; i-- > pos;) at(i + count) = at(i);
    for (size_t i = pos; i < pos + count; ++i) at(i) = T();
}

template <class T>
DBRecordsetCells::Blocks<T>& DBRecordsetCells::Blocks<T>::operator=(const Blocks& o) {
    if (this == &o) return *this;
    clear();
    while (capacity_ < o.size_) grow();
    for (size_t i = 0; i < o.size_; ++i) at(i) = o[i];
    size_ = o.size_;
    return *this;
}

template class DBRecordsetCells::Blocks<DBRecordsetCells::Cell>;
template class DBRecordsetCells::Blocks<QString>;

}  // namespace stravon
