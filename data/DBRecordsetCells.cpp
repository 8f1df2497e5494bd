#include "data/DBRecordsetCells.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "data/provider/Engine.h"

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

// The blocks of cells given back by every storage of cells, by their size, for the next
// to take, up to kHeldCells in all: the cells of a 64 MB result.
class CellBlockCache {
public:
    using Cell = engine::RowCell;
    static CellBlockCache& instance() {
        static auto* const cache = new CellBlockCache;  // never destroyed: storages outlive statics
        return *cache;
    }
    // A block of n cells given back before (its cells as they were), or null.
    Cell* take(size_t n) {
        std::lock_guard lock(mutex_);
        const auto it = free_.find(n);
        if (it == free_.end() || it->second.empty()) return nullptr;
        Cell* block = it->second.back();
        it->second.pop_back();
        held_ -= n;
        return block;
    }
    // True when the block of n cells is kept (it is now the cache's).
    bool keep(Cell* block, size_t n) {
        std::lock_guard lock(mutex_);
        if (held_ + n > kHeldCells) return false;
        free_[n].push_back(block);
        held_ += n;
        return true;
    }

private:
    static constexpr size_t kHeldCells = (size_t(64) << 20) / sizeof(Cell);
    std::mutex mutex_;
    std::unordered_map<size_t, std::vector<Cell*>> free_;
    size_t held_ = 0;
};

// The kinds whose equal values are equal bits in a cell, one bit each.
constexpr uint32_t kBitwiseKinds = 1u << int(Type::Empty) | 1u << int(Type::Null) | 1u << int(Type::Integer) |
                                   1u << int(Type::Long) | 1u << int(Type::Currency) | 1u << int(Type::Boolean);

// The kinds a cell holds in a side slot.
constexpr uint32_t kSlotKinds = 1u << int(Type::String) | 1u << int(Type::Object);

}  // namespace

void DBRecordsetCells::clear() {
    cells_.clear();
    strings_.clear();
    freeStrings_.clear();
    objects_.clear();
    freeObjects_.clear();
}

void DBRecordsetCells::layOut(size_t width) {
    clear();
    cells_.layOut(width);
}

DBRecordsetCells::Cell* DBRecordsetCells::Stretch::room(size_t count) {
    if (capacity_ < count) {
        cells_.reset(new Cell[count]);
        capacity_ = count;
    }
    size_ = count;
    return cells_.get();
}

DBRecordsetCells::Stretch& DBRecordsetCells::Stretch::operator=(const Stretch& o) {
    if (this == &o) return *this;
    std::copy(o.cells_.get(), o.cells_.get() + o.size_, room(o.size_));
    texts_ = o.texts_;
    objects_ = o.objects_;
    return *this;
}

Value DBRecordsetCells::Stretch::value(size_t at) const {
    return valueOf(cells_[at], texts_, objects_);
}

bool DBRecordsetCells::Stretch::finiteNumbers(size_t from, const uint32_t* columns, size_t n) const {
    for (size_t k = 0; k < n; ++k) {
        if (from + columns[k] >= size_) return false;
        const Cell& c = cells_[from + columns[k]];
        switch (Type(c.type)) {
            case Type::Integer:
            case Type::Long:
            case Type::Currency: continue;
            case Type::Single:
                if (std::isfinite(c.u.f)) continue;
                return false;
            case Type::Double:
                if (std::isfinite(c.u.d)) continue;
                return false;
            default: return false;
        }
    }
    return true;
}

// The cells come out in one pass, block by block (a row of the layout is one block's),
// each text or object taking its entry beside them.
void DBRecordsetCells::copyOut(size_t first, size_t count, Stretch& into) const {
    Cell* out = into.room(count);
    into.texts_.clear();
    into.objects_.clear();
    for (size_t k = 0; k < count;) {
        size_t n;
        const Cell* run = cells_.run(first + k, n);
        n = std::min(n, count - k);
        for (const Cell* end = run + n; run != end; ++run, ++out) {
            *out = *run;
            if (!((kSlotKinds >> out->type) & 1u)) continue;
            if (out->type == uint8_t(Type::String)) {
                out->u.slot = uint32_t(into.texts_.size());
                into.texts_.push_back(strings_[run->u.slot]);
            } else {
                out->u.slot = uint32_t(into.objects_.size());
                into.objects_.push_back(objects_[run->u.slot]);
            }
        }
        k += n;
    }
}

void DBRecordsetCells::copyIn(size_t first, const Stretch& from) {
    const size_t count = from.size_;
    const Cell* in = from.cells_.get();
    for (size_t k = 0; k < count;) {
        size_t n;
        Cell* run = cells_.run(first + k, n);
        n = std::min(n, count - k);
        for (Cell* end = run + n; run != end; ++run, ++in) {
            if (in->type == uint8_t(Type::String))
                store(*run, Value(from.texts_[in->u.slot]));
            else if (in->type == uint8_t(Type::Object))
                store(*run, Value(from.objects_[in->u.slot]));
            else {
                release(*run);
                *run = *in;
            }
        }
        k += n;
    }
}

// Mostly a cell left as read, told by its kind and its eight bytes: of a kind whose equal
// values are equal bits, or a Double that is a number (equal bits, an equal figure).
// Anything else (0 and -0, Not-a-Number, a Single, a date, a text, an equal value over
// other unused bits) goes the long way.
namespace {

template <class Cell>
bool sameBits(const Cell& a, const Cell& b) {
    return a.type == b.type && a.u.raw == b.u.raw &&
           (((kBitwiseKinds >> a.type) & 1u) || (a.type == uint8_t(Type::Double) && a.u.d == a.u.d));
}

}  // namespace

uint8_t DBRecordsetCells::markOf(const Cell& a, const Stretch& from, const Cell& b, Marks marks) const {
    const bool same = sameBits(a, b) || (a.type == uint8_t(Type::Object) && b.type == a.type
                                             ? objects_[a.u.slot].get() == from.objects_[b.u.slot].get()
                                             : sameValue(a, strings_, b, from.texts_));
    return !same ? marks.changed : a.type == uint8_t(Type::Null) ? marks.nullLeft : marks.same;
}

void DBRecordsetCells::changedSince(size_t first, size_t count, const Stretch& from, size_t fromFirst,
                                    std::vector<uint8_t>& changed, uint8_t nullLeft) const {
    changed.resize(count);
    uint8_t* flag = changed.data();
    const Marks marks{0, 1, nullLeft};
    const Cell* b = from.cells_.get() + fromFirst;
    for (size_t k = 0; k < count;) {
        size_t n;
        const Cell* run = cells_.run(first + k, n);
        n = std::min(n, count - k);
        for (const Cell* end = run + n; run != end; ++run, ++b, ++flag) {
            const Cell& a = *run;
            *flag = sameBits(a, *b) && a.type != uint8_t(Type::Null) ? 0 : markOf(a, from, *b, marks);
        }
        k += n;
    }
}

void DBRecordsetCells::changedSince(size_t first, size_t width, const uint32_t* columns, size_t n,
                                    const Stretch& from, size_t fromFirst, uint8_t* flags, Marks marks) const {
    const Cell* const b = from.cells_.get() + fromFirst;
    // Held apart from what the flags' writes might reach.
    const uint8_t same = marks.same;
    const uint8_t changed = marks.changed;
    size_t inBlock = 0;
    const Cell* const row = width ? cells_.run(first, inBlock) : nullptr;
    if (inBlock >= width) {
        // A row of the layout, in one block.
        for (size_t k = 0; k < n; ++k) {
            const uint32_t col = columns[k];
            uint8_t flag = changed;
            if (col < width) {
                const Cell& a = row[col];
                flag = sameBits(a, b[col]) && a.type != uint8_t(Type::Null) ? same : markOf(a, from, b[col], marks);
            }
            flags[k] = flag;
        }
        return;
    }
    for (size_t k = 0; k < n; ++k) {
        const uint32_t col = columns[k];
        flags[k] = col < width ? markOf(cells_[first + col], from, b[col], marks) : changed;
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

void DBRecordsetCells::takeNamed(const engine::RowCells& row) {
    Cell* const out = const_cast<Cell*>(row.cells);
    // The cells that name a text or another value hold no slot of this storage yet:
    // first each becomes a value that has none to give back (a text Null, another
    // value Empty), keeping its place in the row, then takes its own.
    for (size_t k = 0; k < row.namedCount; ++k) {
        Cell& c = out[row.named[k]];
        c.type = uint8_t(c.type == uint8_t(Type::String) ? Type::Null : Type::Empty);
    }
    for (size_t k = 0; k < row.namedCount; ++k) {
        Cell& c = out[row.named[k]];
        const uint32_t at = c.u.slot;
        if (c.type == uint8_t(Type::Null)) {
            c.u.slot = takeSlot(strings_, freeStrings_);
            strings_[c.u.slot] = std::move(row.texts[at]);
            c.type = uint8_t(Type::String);
        } else {
            store(c, row.others[at]);
        }
    }
}

void DBRecordsetCells::resize(size_t n) {
    for (size_t i = n; i < cells_.size();) {
        size_t left;
        Cell* run = cells_.run(i, left);
        left = std::min(left, cells_.size() - i);
        for (size_t k = 0; k < left; ++k) release(run[k]);
        i += left;
    }
    cells_.resize(n);
}

void DBRecordsetCells::insertEmpty(size_t at, size_t count) {
    cells_.insertEmpty(at, count);
}

template <class T>
void DBRecordsetCells::Blocks<T>::setWidth(size_t width) {
    width_ = std::max<size_t>(width, 1);
    if (width_ >= (size_t(1) << 32)) throw std::length_error("DBRecordsetCells: a row too wide");
    reciprocal_ = width_ > 1 ? UINT64_MAX / width_ + 1 : 0;
    // Whole rows of at most 2048 entries (one row when it is wider), a power of two of
    // them; the first block an eighth of a full one's 2048 entries or less.
    const size_t rows = std::max<size_t>(2048 / width_, 1);
    lastBits_ = 63u - unsigned(__builtin_clzll(uint64_t(rows)));
    firstBits_ = lastBits_ > 5 ? lastBits_ - 5 : 0;
    doubling_ = lastBits_ - firstBits_ + 1;
    firstRows_ = size_t(1) << firstBits_;
    fullFrom_ = size_t(1) << lastBits_;
}

template <class T>
void DBRecordsetCells::Blocks<T>::grow() {
    const size_t n = blockRows(blocks_.size()) * width_;
    if (capacity_ + n > UINT32_MAX) throw std::length_error("DBRecordsetCells: too many cells");
    blocks_.emplace_back();
    T* block = nullptr;
    if constexpr (std::is_same_v<T, Cell>) block = CellBlockCache::instance().take(n);
    blocks_.back().reset(block ? block : new T[n]);
    capacity_ += n;
}

template <class T>
void DBRecordsetCells::Blocks<T>::refillTail() {
    if (size_ == capacity_) grow();
    tail_ = run(size_, tailLeft_);
}

template <class T>
void DBRecordsetCells::Blocks<T>::resize(size_t n) {
    tailLeft_ = 0;
    while (capacity_ < n) grow();
    for (size_t i = size_; i < n;) {
        size_t left;
        T* entries = run(i, left);
        left = std::min(left, n - i);
        std::fill(entries, entries + left, T());
        i += left;
    }
    size_ = n;
}

template <class T>
void DBRecordsetCells::Blocks<T>::clear() {
    if constexpr (std::is_same_v<T, Cell>) {
        for (size_t k = 0; k < blocks_.size(); ++k)
            if (CellBlockCache::instance().keep(blocks_[k].get(), blockRows(k) * width_)) (void)blocks_[k].release();
    }
    blocks_.clear();
    size_ = capacity_ = 0;
    tail_ = nullptr;
    tailLeft_ = 0;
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
    width_ = o.width_;
    reciprocal_ = o.reciprocal_;
    firstBits_ = o.firstBits_;
    lastBits_ = o.lastBits_;
    doubling_ = o.doubling_;
    firstRows_ = o.firstRows_;
    fullFrom_ = o.fullFrom_;
    while (capacity_ < o.size_) grow();
    for (size_t k = 0, i = 0; i < o.size_; ++k) {
        const size_t n = std::min(blockRows(k) * width_, o.size_ - i);
        std::copy(o.blocks_[k].get(), o.blocks_[k].get() + n, blocks_[k].get());
        i += n;
    }
    size_ = o.size_;
    return *this;
}

template class DBRecordsetCells::Blocks<DBRecordsetCells::Cell>;
template class DBRecordsetCells::Blocks<QString>;

}  // namespace stravon
