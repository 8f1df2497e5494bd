// The grid's keyboard and mouse: the keys it answers (moves, marking, copying to
// the clipboard, the direct edit, a check box toggled), the entry of a cell into its
// editor, the clicks and the scrolling.
// A part of DBGrid, internal to the grid: it works on the grid's own state, which it
// reaches as the grid's friend; the grid holds one and calls it.
#pragma once

#include <cstdint>

namespace lattora {

class DBGrid;

class GridInput {
public:
    explicit GridInput(DBGrid& grid) : g_(grid) {}
    GridInput(const GridInput&) = delete;
    GridInput& operator=(const GridInput&) = delete;

    void hFX_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void hFX_KeyPress(int16_t& KeyAscii);
    void hFX_LeaveCell();
    void cellEntry();
    void copyToClipboard(int kind);
    void previousColumn();
    void nextColumn();
    void toggleBoolean();
    void BeginDirectEdit();
    void postFlexKey(int16_t keyCode);
    void hFX_Click();
    void hFX_DblClick();
    void hFX_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void hFX_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void hFX_Scroll();

private:
    DBGrid& g_;
};

}  // namespace lattora
