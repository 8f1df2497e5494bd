// One value of a row in the form the recordset's matrix keeps it, so that a cursor can
// hand a row over, or write it in place, as the cells the matrix copies or keeps.
#pragma once

#include <cstdint>

namespace stravon::engine {

// A value of a fixed size sits in the cell itself, `type` its corvalt::Value::Type
// (Empty when the cell is value-initialised): Null, Integer (i16), Long (i32), Single
// (f), Double (d), Currency by its raw figure (raw), Date by its serial (d), Boolean (b).
// A String cell names its text by a slot: its place among the row's texts as a cursor
// hands a row over (RowCells), in the matrix's side storage once there; an Object cell
// names its object the same way in the matrix. A cursor's OtherValue cell names a value
// of any other kind or form among the row's other values.
struct RowCell {
    static constexpr uint8_t OtherValue = 0xFF;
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
static_assert(sizeof(RowCell) == 16);

}  // namespace stravon::engine
