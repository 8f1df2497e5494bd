// The employee found by his name on the sick-leave window: the names that hold what
// the clerk types listed under the name box (Down goes into the list), one of them
// chosen by a double click or Enter, and the picker of all the month's names by Enter
// in an empty name box. A name chosen from the list writes his number into the number
// box and then runs `chosen` (the window loads him); the picker's writes the number
// and leaves the focus in the number box.
#pragma once

#include <functional>

class QWidget;

namespace corvalt::time::timesick {

class EmployeeFrame;

class NameSearch {
public:
    // `loading` says that the window writes the boxes itself (no typing to follow).
    NameSearch(QWidget* window, EmployeeFrame& employee, std::function<bool()> loading,
               std::function<void()> chosen);

    // What the clerk typed is forgotten: the name box shows the employee loaded.
    void forget() { typed_ = false; }
    // Enter on `w`: in the list its name is chosen, in an empty name box the picker
    // opens. True when the key was taken.
    bool enterKey(QWidget* w);
    // The picker of the month's employees by name (frmLookUp).
    void lookUp();

private:
    void typed();
    void choose();

    QWidget* window_;
    EmployeeFrame& employee_;
    std::function<bool()> loading_;
    std::function<void()> chosen_;
    bool typed_ = false;
};

}  // namespace corvalt::time::timesick
