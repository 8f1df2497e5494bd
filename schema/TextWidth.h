// A text column that one step declared narrower than another, or than the values it
// must hold, is made wider: WidenText gives each column of a table and of its archive
// twin the width of the column given, where it is narrower, the values kept: on
// PostgreSQL by ALTER COLUMN ... TYPE, on SQLite in the table's definition (the
// declared VARCHAR(n) and its length check). A column already as wide or wider, or
// missing, is left as it is.
#pragma once

#include <vector>

#include "schema/Schema.h"

namespace corvalt::schema {

void WidenText(StepContext& step, const Table& table, const std::vector<Column>& columns);

}  // namespace corvalt::schema
