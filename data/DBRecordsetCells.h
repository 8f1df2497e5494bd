// The storage of the recordset's row matrix: one 16-byte cell per value, in row-major
// order. Numbers, currency, dates and Booleans live in the cell itself; a text or an
// object lives in a side slot that the cell names, so that a cell costs no heap
// allocation of its own and a text no copy beyond its QString. Cells are addressed by
// their flat position, as the matrix's rows and columns lay them out, or by row and
// column; laid out in rows of the matrix's width (layOut), a row's cells lie one after
// the other in one block, so that a record is read, copied and compared in one piece.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "data/provider/RowCell.h"
#include "platform/value/Value.h"

namespace stravon {

namespace engine {
struct RowCells;
}

class DBRecordsetCells final {
public:
    size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    // No cells; the layout stays.
    void clear();
    // No cells, and rows of `width` cells from now on (1, a plain list of cells, until
    // laid out otherwise): each row then lies in one block, its cells one after the other.
    void layOut(size_t width);
    size_t width() const { return cells_.width(); }

    corvalt::Value operator[](size_t i) const { return get(cells_[i]); }
    bool isNull(size_t i) const { return isNull(cells_[i]); }
    // The figure of cell i when it holds an amount (its raw units), or a Double; false
    // for any other kind.
    bool currencyAt(size_t i, int64_t& raw) const { return currencyOf(cells_[i], raw); }
    bool doubleAt(size_t i, double& d) const { return doubleOf(cells_[i], d); }
    // A record-state cell as a number: a Long as it stands, another number through the
    // value, anything else 0.
    int32_t stateAt(size_t i) const { return stateOf(cells_[i]); }
    void set(size_t i, const corvalt::Value& v);
    // Cell i takes an amount (its raw units) or a Double, as set stores them.
    void setCurrencyRaw(size_t i, int64_t raw) { storeCurrencyRaw(cells_[i], raw); }
    void setDouble(size_t i, double d) { storeDouble(cells_[i], d); }

    // The same reads and writes of the cell at column `col` of row `row` of the layout
    // (col below the width), found from the row's first cell.
    corvalt::Value at(size_t row, size_t col) const { return get(cells_.row(row)[col]); }
    bool isNull(size_t row, size_t col) const { return isNull(cells_.row(row)[col]); }
    bool currencyAt(size_t row, size_t col, int64_t& raw) const { return currencyOf(cells_.row(row)[col], raw); }
    bool doubleAt(size_t row, size_t col, double& d) const { return doubleOf(cells_.row(row)[col], d); }
    int32_t stateAt(size_t row, size_t col) const { return stateOf(cells_.row(row)[col]); }
    void set(size_t row, size_t col, const corvalt::Value& v) { store(cells_.row(row)[col], v); }
    void setCurrencyRaw(size_t row, size_t col, int64_t raw) { storeCurrencyRaw(cells_.row(row)[col], raw); }
    void setDouble(size_t row, size_t col, double d) { storeDouble(cells_.row(row)[col], d); }

    // Cell i takes the value of cell j of `from`; the same by row and column on either side.
    void copyCell(size_t i, const DBRecordsetCells& from, size_t j) { copy(cells_[i], from, from.cells_[j]); }
    void copyCell(size_t i, const DBRecordsetCells& from, size_t row, size_t col) {
        copy(cells_[i], from, from.cells_.row(row)[col]);
    }
    void copyCell(size_t row, size_t col, const DBRecordsetCells& from, size_t j) {
        copy(cells_.row(row)[col], from, from.cells_[j]);
    }
    // True when cell i and cell j of `other` hold the same value of one kind: the same
    // figure (Empty, Null, a number, an amount, a date or a Boolean, equal as two values
    // of that kind compare) or the same text, letter for letter; false for anything else,
    // objects among them, which the caller compares as values.
    bool sameCell(size_t i, const DBRecordsetCells& other, size_t j) const {
        return sameValue(cells_[i], strings_, other.cells_[j], other.strings_);
    }
    bool sameCell(size_t row, size_t col, const DBRecordsetCells& other, size_t j) const {
        return sameValue(cells_.row(row)[col], strings_, other.cells_[j], other.strings_);
    }
    // A stretch of cells copied out in one piece (a record as it was read), its texts
    // and objects held beside it; what became of those cells since is told against it.
    class Stretch;
    // The `count` cells from position `first`, copied into `into`.
    void copyOut(size_t first, size_t count, Stretch& into) const;
    // The cells of `from` back in place, from position `first` on.
    void copyIn(size_t first, const Stretch& from);
    // One flag for each of the `count` cells from position `first`: 1 where it no longer
    // holds what cell `fromFirst` + k of `from` holds, a value of the same kind that
    // is equal as two values of one kind compare (Value::operator==: a Double to a
    // Double, a text letter for letter, an object by identity); another kind, even of
    // the same figure, is a change. A cell left as read that holds Null is flagged
    // `nullLeft` (0, unchanged, unless asked otherwise).
    void changedSince(size_t first, size_t count, const Stretch& from, size_t fromFirst,
                      std::vector<uint8_t>& changed, uint8_t nullLeft = 0) const;
    // The same told for some cells of the `width` from position `first` on: for each of
    // the `n` columns `columns` (in any order, repeated or not), against the cell of that
    // column from `fromFirst` on in `from`, into `flags` as `marks` gives them; a column
    // past the width is changed.
    struct Marks {
        uint8_t same, changed, nullLeft;
    };
    void changedSince(size_t first, size_t width, const uint32_t* columns, size_t n, const Stretch& from,
                      size_t fromFirst, uint8_t* flags, Marks marks) const;
    void push_back(const corvalt::Value& v);
    void pushText(QString&& text);
    // A cell of a fixed-size kind, written without a Value.
    void pushNull() { cells_.emplace_back().type = uint8_t(corvalt::Value::Type::Null); }
    void pushLong(int32_t v) {
        Cell& c = cells_.emplace_back();
        c.u.i32 = v;
        c.type = uint8_t(corvalt::Value::Type::Long);
    }
    void pushCurrencyRaw(int64_t raw) {
        Cell& c = cells_.emplace_back();
        c.u.raw = raw;
        c.type = uint8_t(corvalt::Value::Type::Currency);
    }
    void pushDate(double serial) {
        Cell& c = cells_.emplace_back();
        c.u.d = serial;
        c.type = uint8_t(corvalt::Value::Type::Date);
    }
    void pushDouble(double v) {
        Cell& c = cells_.emplace_back();
        c.u.d = v;
        c.type = uint8_t(corvalt::Value::Type::Double);
    }
    // `n` cells appended in one block, for a cursor to write a row in place (their
    // content is left as it was until then); null, and nothing appended, when the
    // block of the next cell holds fewer than n (rows laid out narrower than that).
    engine::RowCell* pushRoom(size_t n) { return cells_.appendRun(n); }
    // The row written in place in the room pushRoom gave: its cells that name a text
    // or another value take it (moved out of `row`). Until then nothing may raise;
    // should this fail halfway, every cell holds a value of its own.
    void takeNamed(const engine::RowCells& row);
    // New cells are Empty; dropped cells give their slots back.
    void resize(size_t n);
    // `count` Empty cells before position `at`.
    void insertEmpty(size_t at, size_t count);

private:
    // Value-initialised (Cell{}), a cell is Empty. A cursor's row cell, so that a cursor
    // writes a row in place as it comes.
    using Cell = engine::RowCell;

    corvalt::Value get(const Cell& c) const { return valueOf(c, strings_, objects_); }
    // The value of cell c, its text or object in `texts` or `objects` (a recordset's
    // slots, or a stretch's entries).
    template <class Texts, class Objects>
    static corvalt::Value valueOf(const Cell& c, const Texts& texts, const Objects& objects) {
        using Type = corvalt::Value::Type;
        switch (Type(c.type)) {
            case Type::Empty: return corvalt::Value();
            case Type::Null: return corvalt::Value::null();
            case Type::Integer: return corvalt::Value(c.u.i16);
            case Type::Long: return corvalt::Value(c.u.i32);
            case Type::Single: return corvalt::Value(c.u.f);
            case Type::Double: return corvalt::Value(c.u.d);
            case Type::Currency: return corvalt::Value(corvalt::Currency::fromRaw(c.u.raw));
            case Type::Date: return corvalt::Value(corvalt::Date(c.u.d));
            case Type::String: return corvalt::Value(texts[c.u.slot]);
            case Type::Boolean: return corvalt::Value(c.u.b);
            case Type::Object: return corvalt::Value(objects[c.u.slot]);
        }
        return corvalt::Value();
    }
    static bool isNull(const Cell& c) { return c.type == uint8_t(corvalt::Value::Type::Null); }
    static bool currencyOf(const Cell& c, int64_t& raw) {
        if (c.type != uint8_t(corvalt::Value::Type::Currency)) return false;
        raw = c.u.raw;
        return true;
    }
    static bool doubleOf(const Cell& c, double& d) {
        if (c.type != uint8_t(corvalt::Value::Type::Double)) return false;
        d = c.u.d;
        return true;
    }
    int32_t stateOf(const Cell& c) const {
        if (c.type == uint8_t(corvalt::Value::Type::Long)) return c.u.i32;
        const corvalt::Value v = get(c);
        return v.isNumeric() ? v.toInt32() : 0;
    }
    void store(Cell& c, const corvalt::Value& v);
    void release(Cell& c);
    // Cell a told against cell b of `from` (changedSince).
    uint8_t markOf(const Cell& a, const Stretch& from, const Cell& b, Marks marks) const;
    // Cell d takes the value of cell c of `from`.
    void copy(Cell& d, const DBRecordsetCells& from, const Cell& c) {
        using Type = corvalt::Value::Type;
        if (c.type == uint8_t(Type::String) || c.type == uint8_t(Type::Object)) return store(d, from.get(c));
        release(d);
        d = c;
    }
    // Cell c ready for a value kept in the cell itself: a text's or an object's slot given back.
    Cell& fixedSize(Cell& c) {
        if (c.type == uint8_t(corvalt::Value::Type::String) || c.type == uint8_t(corvalt::Value::Type::Object))
            release(c);
        return c;
    }
    void storeCurrencyRaw(Cell& c, int64_t raw) {
        fixedSize(c).u.raw = raw;
        c.type = uint8_t(corvalt::Value::Type::Currency);
    }
    void storeDouble(Cell& c, double d) {
        fixedSize(c).u.d = d;
        c.type = uint8_t(corvalt::Value::Type::Double);
    }
    // Two cells holding the same value of one kind (sameCell), each with the texts its
    // slots name; an object is not told here (false).
    template <class TextsA, class TextsB>
    static bool sameValue(const Cell& a, const TextsA& textsA, const Cell& b, const TextsB& textsB) {
        using Type = corvalt::Value::Type;
        if (a.type != b.type) return false;
        switch (Type(a.type)) {
            case Type::Empty:
            case Type::Null: return true;
            case Type::Integer: return a.u.i16 == b.u.i16;
            case Type::Long: return a.u.i32 == b.u.i32;
            case Type::Single: return a.u.f == b.u.f;
            case Type::Double: return a.u.d == b.u.d;
            case Type::Currency: return a.u.raw == b.u.raw;
            case Type::Date: return corvalt::Date(a.u.d) == corvalt::Date(b.u.d);
            case Type::Boolean: return a.u.b == b.u.b;
            case Type::String: {
                // A saved value mostly shares its text with the cell it was saved from.
                const QString& x = textsA[a.u.slot];
                const QString& y = textsB[b.u.slot];
                return (x.size() == y.size() && x.constData() == y.constData()) || x == y;
            }
            default: return false;
        }
    }

    // Entries (cells, or the texts' slots) in blocks of whole rows of the layout's width,
    // whose number of rows doubles (for rows of one entry: 64, 64, 128, 256 ... entries)
    // up to about 2048 entries (32 KB of cells, 48 KB of texts), then blocks of that size:
    // growing copies nothing and never holds the old and the new storage at once, a row is
    // found by a shift and a mask and never straddles two blocks, a small set costs one
    // small block, and a large one never asks the C library for a chunk so large that
    // giving it back makes it sort its free lists or return memory to the system, which
    // the next large set would fault in again. A row wider than 2048 entries has a block
    // of its own. The entries number at most 2^32 - 1 (64 GB of cells). The blocks of
    // cells given back are kept for the next sets, up to 64 MB in all (CellBlockCache),
    // so that a large result's blocks are neither given back to the C library one by
    // one, which has it merge its free lists at each, nor asked for again and their
    // pages faulted in by the next large result.
    template <class T>
    class Blocks {
    public:
        Blocks() { setWidth(1); }
        Blocks(const Blocks& o) { *this = o; }
        ~Blocks() { clear(); }
        Blocks& operator=(const Blocks& o);
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        size_t width() const { return width_; }
        // Empty, in rows of `width` entries from now on.
        void layOut(size_t width) {
            clear();
            setWidth(width);
        }
        T& operator[](size_t i) { return at(i); }
        const T& operator[](size_t i) const { return const_cast<Blocks*>(this)->at(i); }
        // The first entry of row r; the row's entries follow it.
        T* row(size_t r) {
            size_t k, offset;
            locate(r, k, offset);
            return &blocks_[k][offset * width_];
        }
        const T* row(size_t r) const { return const_cast<Blocks*>(this)->row(r); }
        T& emplace_back() {
            if (tailLeft_ == 0) refillTail();
            T& c = *tail_++;
            --tailLeft_;
            ++size_;
            c = T();
            return c;
        }
        // `n` entries appended at once, as emplace_back appends them, but left as they
        // were (for the caller to write); null, and nothing appended, when the block
        // of the next entry has fewer than n left.
        T* appendRun(size_t n) {
            if (tailLeft_ == 0) refillTail();
            if (tailLeft_ < n) return nullptr;
            T* at = tail_;
            tail_ += n;
            tailLeft_ -= n;
            size_ += n;
            return at;
        }
        void resize(size_t n);
        void clear();
        void insertEmpty(size_t at, size_t count);
        // Entry i and how many entries its block holds from it on (itself included).
        const T* run(size_t i, size_t& n) const {
            const size_t r = rowOf(i);
            const size_t col = i - r * width_;
            size_t k, offset;
            locate(r, k, offset);
            n = blockRows(k) * width_ - (offset * width_ + col);
            return &blocks_[k][offset * width_ + col];
        }
        T* run(size_t i, size_t& n) { return const_cast<T*>(std::as_const(*this).run(i, n)); }

    private:
        void setWidth(size_t width);
        // The rows of block k: 2^firstBits_, then doubling up to 2^lastBits_.
        size_t blockRows(size_t k) const {
            if (k == 0) return size_t(1) << firstBits_;
            return size_t(1) << (k < doubling_ ? firstBits_ + k - 1 : lastBits_);
        }
        // The block of row r and the row's place in it.
        void locate(size_t r, size_t& k, size_t& offset) const {
            if (r >= fullFrom_) {
                k = doubling_ - 1 + (r >> lastBits_);
                offset = r & (fullFrom_ - 1);
            } else if (r < firstRows_) {
                k = 0;
                offset = r;
            } else {
                const unsigned top = 63u - unsigned(__builtin_clzll(uint64_t(r >> firstBits_)));
                k = top + 1;
                offset = r - (size_t(1) << (firstBits_ + top));
            }
        }
        // The row of entry i: i / width_, by a multiplication with width_'s reciprocal
        // (exact for a 32-bit i and a width below 2^32).
        size_t rowOf(size_t i) const {
            if (width_ == 1) return i;
            __extension__ typedef unsigned __int128 Wide;
            return size_t((Wide(reciprocal_) * uint32_t(i)) >> 64);
        }
        T& at(size_t i) {
            const size_t r = rowOf(i);
            return row(r)[i - r * width_];
        }
        void grow();
        // The next entry to append, and how many follow it in its block.
        void refillTail();

        std::vector<std::unique_ptr<T[]>> blocks_;
        size_t size_ = 0;
        size_t capacity_ = 0;
        size_t width_ = 1;
        uint64_t reciprocal_ = 0;  // 2^64 / width_, rounded up (for a width above 1)
        unsigned firstBits_ = 0;
        unsigned lastBits_ = 0;
        unsigned doubling_ = 0;  // the blocks whose rows double, the first included
        size_t firstRows_ = 1;   // 2^firstBits_, the rows of the first block
        size_t fullFrom_ = 1;    // 2^lastBits_, the first row of the full blocks
        // Where emplace_back writes: entry size_, and the entries its block has from it on
        // (0: to be found again, after anything but an append).
        T* tail_ = nullptr;
        size_t tailLeft_ = 0;
    };

    Blocks<Cell> cells_;
    Blocks<QString> strings_;  // the texts' side slots
    std::vector<uint32_t> freeStrings_;
    std::vector<std::shared_ptr<corvalt::ValueObject>> objects_;
    std::vector<uint32_t> freeObjects_;
};

class DBRecordsetCells::Stretch {
public:
    Stretch() = default;
    Stretch(const Stretch& o) { *this = o; }
    Stretch& operator=(const Stretch& o);
    // Moved from, a stretch is empty.
    Stretch(Stretch&& o) noexcept { *this = std::move(o); }
    Stretch& operator=(Stretch&& o) noexcept {
        cells_ = std::move(o.cells_);
        size_ = std::exchange(o.size_, 0);
        capacity_ = std::exchange(o.capacity_, 0);
        texts_ = std::move(o.texts_);
        objects_ = std::move(o.objects_);
        return *this;
    }
    size_t size() const { return size_; }
    // The value of cell `at` (below size()).
    corvalt::Value value(size_t at) const;
    // Whether each of the `n` cells `from` + columns[k] holds a finite number (Integer,
    // Long, Single, Double, Currency): what a statement binds as it is. A cell past the
    // stretch holds none.
    bool finiteNumbers(size_t from, const uint32_t* columns, size_t n) const;

private:
    friend class DBRecordsetCells;
    // Room for `count` cells, what they held left as it was (they are copied over).
    Cell* room(size_t count);

    // A text's or an object's cell names its entry below. The cells are not zeroed
    // first: a record is copied once per employee, and zeroing costs as much again.
    std::unique_ptr<Cell[]> cells_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    std::vector<QString> texts_;
    std::vector<std::shared_ptr<corvalt::ValueObject>> objects_;
};

}  // namespace stravon
