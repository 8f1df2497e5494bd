// The subtotals of a list kept on its record set: each field carries one running
// sum per level as its free properties "Level1", "Level2", ... (levels as the
// statements use them: 1 the work place, 2 the payment commission, 3 the general
// total). A level writer reads the sum of level L by that name or as property
// number L - 1 of the field.
#pragma once

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {

// Adds to every field, level by level (1 to `levels`) and field by field, the
// property "Level<n>" with the value 0.
void InitLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t levels);

// Adds the current row's value of every field to its sum of `level`: only a number
// or a text that reads as one, never a Null or a date (nor a text that reads as a
// date), and never the fields Cod_Unit, Marca and Retea. A level that was not
// created raises the data library's error for a missing property.
void AddLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level);

// Sets the sum of `level` of every field but Cod_Unit back to 0, whatever the row holds.
void ResetLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level);

}  // namespace corvalt::lists::modLsStPl
