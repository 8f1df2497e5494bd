// How wide a list window makes its inputs: the controls of its table (ListFormBase)
// and those of its filter frame (FilterFrame) alike.
#pragma once

namespace corvalt::lists {

// The minimum widths of a window's inputs, in digits of its font.
struct ListLook {
    int comboDigits = 22;
    int textDigits = 16;
    int codeDigits = 12;
};

}  // namespace corvalt::lists
