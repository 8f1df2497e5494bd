/*
 * Copies the cells of one record, compares them later with the current record and writes them
 * back. A matrix row is the state cell followed by the field columns, so with 3 columns the stride
 * is 4, row 2 starts at cell 8 and its column 0 is cell 9. The comparisons read the record current
 * at that time, whereas restore writes to the row remembered at construction.
 */
#include "data/DBRecordCopy.h"

#include <algorithm>

#include "data/DBCommon.h"
#include "data/DBRecordset.h"

namespace stravon {

DBRecordCopy::DBRecordCopy(const DBRecordset& rs) : row_(rs.recNo_) {
    if (row_ < 0 || row_ >= rs.heldRecCount_) RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    const size_t stride = size_t(rs.columns_) + 1;
    rs.matrix_.copyOut(size_t(row_) * stride, stride, cells_);
}

std::vector<uint8_t> DBRecordCopy::changedColumns(const DBRecordset& rs) const {
    const size_t stride = size_t(rs.columns_) + 1;
    if (rs.recNo_ < 0 || rs.recNo_ >= rs.heldRecCount_)
        RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    std::vector<uint8_t> changed;
    // A recordset laid out anew since has other columns: every one of them changed.
    if (cells_.size() != stride) {
        changed.assign(stride - 1, 1);
        return changed;
    }
    // Both offsets of 1 step over the state cell: a change of state alone flags no column.
    rs.matrix_.changedSince(size_t(rs.recNo_) * stride + 1, stride - 1, cells_, 1, changed);
    return changed;
}

void DBRecordCopy::changedColumns(const DBRecordset& rs, const uint32_t* columns, size_t n, uint8_t* flags,
                                  DBRecordsetCells::Marks marks) const {
    const size_t stride = size_t(rs.columns_) + 1;
    if (rs.recNo_ < 0 || rs.recNo_ >= rs.heldRecCount_)
        RaiseDBError(4004, QStringLiteral("DBRecordset::MatrixValue"));
    if (cells_.size() != stride) {
        std::fill(flags, flags + n, marks.changed);
        return;
    }
    rs.matrix_.changedSince(size_t(rs.recNo_) * stride + 1, stride - 1, columns, n, cells_, 1, flags, marks);
}

corvalt::Value DBRecordCopy::value(uint32_t column) const {
    // The added 1 counts the state cell: with 3 columns there are 4 cells, and column 3 is the
    // first one refused.
    if (size_t(column) + 1 >= cells_.size()) RaiseSubscriptOutOfRange();
    return cells_.value(size_t(column) + 1);
}

bool DBRecordCopy::finiteNumbers(const uint32_t* columns, size_t n) const {
    return cells_.finiteNumbers(1, columns, n);
}

void DBRecordCopy::restore(DBRecordset& rs) const {
    const size_t stride = size_t(rs.columns_) + 1;
    if (rs.bof_ || rs.eof_) RaiseDBError(4004, QStringLiteral("Stravon"));
    if (row_ < 0 || row_ >= rs.heldRecCount_ || cells_.size() != stride)
        RaiseDBError(4004, QStringLiteral("Stravon::SetMatrixValue"));
    rs.matrix_.copyIn(size_t(row_) * stride, cells_);
}

}  // namespace stravon
