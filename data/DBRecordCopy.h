// A recordset's current record as it stood when copied, its state among its cells:
// what a computation changed since is told column by column, without making the
// values, and the record can be put back as it was, for a computation done again.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DBRecordsetCells.h"

namespace stravon {

class DBRecordset;

class DBRecordCopy {
public:
    // The current record's cells; without a current record, 4004.
    explicit DBRecordCopy(const DBRecordset& rs);

    // One flag per field column, 1 where the recordset's current record no longer holds
    // what the column held when copied: a value of another kind (even of the same
    // figure), or another value of the kind (DBRecordsetCells::changedSince). Without a
    // current record, 4004.
    std::vector<uint8_t> changedColumns(const DBRecordset& rs) const;
    // The same told for the field columns `columns` (`n` of them, in any order), one flag
    // each into `flags` as `marks` gives them (a column left as read that holds Null
    // apart when asked); a column past the record's is changed.
    void changedColumns(const DBRecordset& rs, const uint32_t* columns, size_t n, uint8_t* flags,
                        DBRecordsetCells::Marks marks) const;
    // What field column `column` held when copied; a column past the record's, 9.
    corvalt::Value value(uint32_t column) const;
    // Whether each of the field columns `columns` (`n` of them) held a finite number when
    // copied (DBRecordsetCells::Stretch::finiteNumbers); a column past the record's held none.
    bool finiteNumbers(const uint32_t* columns, size_t n) const;
    // The copied record takes its cells back, its state among them; no listener is told.
    // At BOF or EOF, or with the record no longer held, 4004.
    void restore(DBRecordset& rs) const;

private:
    int32_t row_;  // in the recordset's held rows, when copied
    DBRecordsetCells::Stretch cells_;  // the state, then the field columns in order
};

}  // namespace stravon
