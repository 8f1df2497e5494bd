// The storage of the recordset's row matrix: one 16-byte cell per value, in row-major
// order. Numbers, currency, dates and Booleans live in the cell itself; a text or an
// object lives in a side slot that the cell names, so that a cell costs no heap
// allocation of its own and a text no copy beyond its QString. Cells are addressed by
// their flat position, as the matrix's rows and columns lay them out.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {

class DBRecordsetCells final {
public:
    size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    void clear();

    corvalt::Value operator[](size_t i) const { return get(cells_[i]); }
    bool isNull(size_t i) const { return cells_[i].type == uint8_t(corvalt::Value::Type::Null); }
    // A record-state cell as a number: a Long as it stands, another number through the
    // value, anything else 0.
    int32_t stateAt(size_t i) const {
        const Cell& c = cells_[i];
        if (c.type == uint8_t(corvalt::Value::Type::Long)) return c.u.i32;
        const corvalt::Value v = get(c);
        return v.isNumeric() ? v.toInt32() : 0;
    }
    void set(size_t i, const corvalt::Value& v);
    void push_back(const corvalt::Value& v);
    void pushText(QString&& text);
    // New cells are Empty; dropped cells give their slots back.
    void resize(size_t n);
    // `count` Empty cells before position `at`.
    void insertEmpty(size_t at, size_t count);

private:
    // Value-initialised (Cell{}), a cell is Empty.
    struct Cell {
        union {
            bool b;
            int16_t i16;
            int32_t i32;
            float f;
            double d;
            int64_t raw;
            uint32_t slot;
        } u;
        uint8_t type;
    };
    static_assert(sizeof(Cell) == 16);

    corvalt::Value get(const Cell& c) const {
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
            case Type::String: return corvalt::Value(strings_[c.u.slot]);
            case Type::Boolean: return corvalt::Value(c.u.b);
            case Type::Object: return corvalt::Value(objects_[c.u.slot]);
        }
        return corvalt::Value();
    }
    void store(Cell& c, const corvalt::Value& v);
    void release(Cell& c);

    // Cells in blocks that double in size (64, 64, 128, 256 ... cells): growing copies
    // nothing and never holds the old and the new storage at once, and a small set
    // costs one small block.
    class Blocks {
    public:
        Blocks() = default;
        Blocks(const Blocks& o) { *this = o; }
        Blocks& operator=(const Blocks& o);
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Cell& operator[](size_t i) { return at(i); }
        const Cell& operator[](size_t i) const { return const_cast<Blocks*>(this)->at(i); }
        Cell& emplace_back() {
            if (size_ == capacity_) grow();
            Cell& c = at(size_++);
            c = Cell{};
            return c;
        }
        void resize(size_t n);
        void clear();
        void insertEmpty(size_t at, size_t count);

    private:
        static constexpr unsigned kFirstBits = 6;
        static size_t blockSize(size_t k) { return k == 0 ? size_t(1) << kFirstBits : size_t(1) << (kFirstBits + k - 1); }
        Cell& at(size_t i) {
            if (i < (size_t(1) << kFirstBits)) return blocks_[0][i];
            const unsigned top = 63u - unsigned(__builtin_clzll(uint64_t(i >> kFirstBits)));
            return blocks_[top + 1][i - (size_t(1) << (kFirstBits + top))];
        }
        void grow();

        std::vector<std::unique_ptr<Cell[]>> blocks_;
        size_t size_ = 0;
        size_t capacity_ = 0;
    };

    Blocks cells_;
    std::deque<QString> strings_;
    std::vector<uint32_t> freeStrings_;
    std::vector<std::shared_ptr<corvalt::ValueObject>> objects_;
    std::vector<uint32_t> freeObjects_;
};

}  // namespace stravon
