// Codes that may start with 0 (post codes, telephone and fax numbers) kept in number
// columns lose that 0. CodesAsText makes such columns of a table and of its archive
// twin text columns, each in the step of the table's owning area: on PostgreSQL by
// ALTER COLUMN ... TYPE, on SQLite by rewriting the table's definition (which has no
// ALTER COLUMN TYPE); the numbers stored become their digits ("10101": the 0 an
// integer dropped cannot be told back, and is not guessed), a 0, which stood for no
// code, becomes NULL, and the column's number default goes. On SQLite the text
// columns then get their length checks.
#pragma once

#include <vector>

#include "schema/Schema.h"

namespace corvalt::schema {

void CodesAsText(StepContext& step, const Table& table, const std::vector<Column>& columns);

}  // namespace corvalt::schema
