// The grid's speed search: the letters typed on a searchable column go into a small
// box over the column and the first record whose value begins with them is made
// current; F3 finds the next, Esc and Backspace go back.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "controls/grid/Column.h"

namespace lattora {

class DBGrid;

class GridSearch {
public:
    explicit GridSearch(DBGrid& grid) : g_(grid) {}
    GridSearch(const GridSearch&) = delete;
    GridSearch& operator=(const GridSearch&) = delete;

    void speedSearchKey(int16_t& KeyAscii);
    void searchText(const QString& text, int16_t& KeyAscii);
    void findNext(int16_t& KeyCode, int16_t& Shift);
    void showMatch(int32_t r, const QString& text, bool afterFindNext);
    void placeSearchBox();
    int32_t SearchFieldPrefix(const QString& fieldName, const QString& text, int32_t first);
    int32_t firstVisibleFrom(int32_t recNo);
    int32_t searchFrom(const std::shared_ptr<Column>& column, const QString& text, int32_t first);
    void HideSpeedSearch();
    bool searchShown() const;
    int32_t borderAllowance() const;

private:
    DBGrid& g_;
};

}  // namespace lattora
