// The sort of a data grid by the column whose header was double-clicked: the grid's
// statement is read again with an ORDER BY on that column's field (a second double
// click on the same column sorts the other way) and the new recordset, made from the
// old one's definition, becomes the grid's data source.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace lattora {

class DBGrid;

// Beeps and changes nothing while the grid's recordset is not Ready (an edit, an
// addition or a post pending). Keeps the grid's first visible column and current
// column, and always gives the grid its drawing back, also when the new statement
// fails (the failure then passes to the caller).
void SortGridByColumn(DBGrid* grid, int16_t idxColumn);

// The statement without its own ordering: cut before its last ORDER BY that stands
// at the outer level (outside literals, quoted names, brackets and parentheses).
// A statement without one comes back unchanged.
QString StatementWithoutOrder(const QString& sql);

// The field name as a quoted identifier for the engine of `postgres` (PostgreSQL
// keeps an unquoted plain name in lower case, so a plain name is quoted that way).
QString QuotedFieldName(const QString& field, bool postgres);

// Makes the sorted recordset: the old recordset's definition (its fields, captions,
// widths and user properties) with the new statement, opened on its connection.
// The program installs the maker of its recordset definitions; without one the grid
// copies the field settings itself.
using SortedRecordsetMaker = std::function<std::shared_ptr<stravon::DBRecordset>(
    const std::shared_ptr<stravon::DBRecordset>& old, const QString& sql)>;
// Returns the previous maker.
SortedRecordsetMaker setSortedRecordsetMaker(SortedRecordsetMaker maker);

}  // namespace lattora
