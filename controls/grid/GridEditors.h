// The grid's in-cell editors: one per column by its editor kind (a shared text box,
// a combo, a date, a number, a nomenclature from the host's factory), made when the
// grid is shown bound and dropped with it; the columns fitted to their texts.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <QString>

#include <cstdint>

namespace stravon {
class DBField;
}  // namespace stravon

namespace lattora {

class CellEditor;
class DBGrid;

class GridEditors {
public:
    explicit GridEditors(DBGrid& grid) : g_(grid) {}
    GridEditors(const GridEditors&) = delete;
    GridEditors& operator=(const GridEditors&) = delete;

    void LoadEditors();
    void UnloadEditors();
    void SetAutofitWidthColumn(int16_t idxColumn = -1);
    void EnsureFactory();
    int16_t FindHelperField(const stravon::DBField& aField) const;
    CellEditor* addEditor(const QString& identifier, int16_t index);
    CellEditor* sharedTextBox(CellEditor*& shared, int16_t index);
    void hideEditors();

private:
    DBGrid& g_;
};

}  // namespace lattora
