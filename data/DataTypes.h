// The kinds of the ADO data types a field or a column has.
#pragma once

#include <cstdint>

namespace stravon {

// True for the numeric ADO types (2 to 6, 14, 16 to 21, 131, 139).
bool IsNumericDataType(int32_t dataType);
// True for the text ADO types (8, 129, 130, 200 to 203).
bool IsTextDataType(int32_t dataType);

}  // namespace stravon
