// What the leave window and the leave advance calculator share: the keys of their
// boxes and the VIP and work-place rules applied before an employee is read.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timeleave {

// Enter moves on; "." is kept only while `dot` answers true (null: never), "-" only
// with `minus`.
void FieldKeys(QWidget* window, fernholt::DBTextBox* box, bool minus, std::function<bool()> dot = nullptr);
// The employee number: "." and "-" ignored; Enter runs `load` and selects the text.
void EmployeeNumberKeys(QWidget* window, fernholt::DBTextBox* box, std::function<void()> load);
// Enter or Tab in the employee number runs `load` and selects the number, as the
// other employee windows load theirs; taken ahead of the window's key preview.
void EmployeeNumberLoads(fernholt::DBTextBox* box, std::function<void()> load);
// False, after its box, for a VIP or an employee of a work place the user may not
// see (when the unit limits them and the user lacks the access).
bool EmployeeAllowed(int32_t marca);

}  // namespace corvalt::time::timeleave
