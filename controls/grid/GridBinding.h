// The grid's binding to its recordset: the recordset's support taken (and the grid
// made one of its listeners), the structure cleared, and a column built for each
// visible field (its caption, width, alignment, format and editor kind from the
// field).
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <cstdint>
#include <memory>

namespace stravon {
class DBField;
class IRecordsetSupport;
}  // namespace stravon

namespace lattora {

class DBGrid;

class GridBinding {
public:
    explicit GridBinding(DBGrid& grid) : g_(grid) {}
    GridBinding(const GridBinding&) = delete;
    GridBinding& operator=(const GridBinding&) = delete;

    void SetRstSupport(const std::shared_ptr<stravon::IRecordsetSupport>& aRstSupport);
    void ClearStructure();
    void BuildColumns();
    void addFieldColumn(stravon::DBField& field, int16_t& previousAlignment);

private:
    DBGrid& g_;
};

}  // namespace lattora
