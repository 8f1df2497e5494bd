// The grid's rows: the records written into the flex grid a screen at a time (or
// all), their texts and pictures drawn from the recordset when a cell is painted or
// read, the row numbers, the new record's row, a row's colours.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Value.h"
#include "platform/widgets/OleColor.h"

namespace lattora {

class DBGrid;

class GridRows {
public:
    explicit GridRows(DBGrid& grid) : g_(grid) {}
    GridRows(const GridRows&) = delete;
    GridRows& operator=(const GridRows&) = delete;

    void LoadRows(int32_t count, bool all);
    void FetchFromRst();
    void writeRecords(int32_t first, int32_t last);
    corvalt::flexgrid::FlexGrid::SourcedPart sourceCell(
        int32_t r, int32_t c, corvalt::flexgrid::FlexGrid::SourcedContent* content) const;
    void RenumberRows(int32_t startRow);
    void RemoveNewRow();
    void setRowsKeepingCount(int32_t rows);
    void clearRowFlags(int32_t row);
    QString cellText(const corvalt::Value& v, const QString& format) const;
    void setBooleanPicture(const corvalt::Value& v);
    int32_t screenRows() const;
    bool recordShownAt(int32_t row) const;
    void paintRow(int32_t fromCol, corvalt::widgets::OleColor back, corvalt::widgets::OleColor fore);

private:
    DBGrid& g_;
};

}  // namespace lattora
