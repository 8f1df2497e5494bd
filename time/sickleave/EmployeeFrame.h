// The sick-leave window's employee: the frame of his number, his name and his data
// ("Angajat", with the month it shows), the list of the names that hold what the clerk
// types, and the month's rows the window reads of him (his personal row, his
// certificates, his bases). A plain class: the window makes it in its own body, the
// frame and the list its children, and decides when each part runs.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::time::timesick {

class EmployeeFrame {
public:
    // The frame and the name list (hidden) made in `window`.
    explicit EmployeeFrame(QWidget* window);

    QGroupBox* frame() const { return frame_; }             // fr_DaSalAng
    fernholt::DBTextBox* number() const { return number_; }  // DBtx_Marca
    fernholt::DBTextBox* name() const { return name_; }      // DBtx_Nume
    QLabel* month() const { return month_; }                 // lb_LunAn
    lattora::DBGrid* nameList() const { return list_; }      // dbGrid

    // The name and the data emptied, or shown from the employee's personal row; the
    // name written without telling that it changed.
    void clear() const;
    void fill(const std::shared_ptr<stravon::DBRecordset>& employee) const;

    // The list of the month's employees whose name holds the text typed, under the name
    // box of `window` (the work places the user may see only); hidden for no text.
    void searchTyped(QWidget* window);
    // The list's current name and number, the list hidden; false with no row.
    bool choose(QString& name, int32_t& marca);
    // The list, while shown, kept under the name box as `window` changes its size.
    void placeList(QWidget* window) const;
    // The picker's definition of the month's employees by name (frmLookUp).
    static QString LookupDefinition();

    // The rows of employee `m` in the month: his personal row (none when he is not in
    // the month), his certificates formatted for the grid by the types of `typeList`,
    // his bases (an empty row of them written first when he has none). Throws the
    // statements' errors.
    struct MonthRows {
        std::shared_ptr<stravon::DBRecordset> employee, certificates, bases;
    };
    static MonthRows ReadMonth(int32_t m, const QString& typeList);
    // His daily timesheet made ready: the row of the daily timesheet (mode 1), or in
    // edition 252 his state of the month read into `employee` and his days written.
    // False when edition 252 refused him (it has told the clerk). Throws.
    static bool PrepareTimesheet(int32_t m, const std::shared_ptr<stravon::DBRecordset>& employee);

private:
    fernholt::DBTextBox* box(const char* name) const;

    QGroupBox* frame_ = nullptr;
    fernholt::DBTextBox* number_ = nullptr;
    fernholt::DBTextBox* name_ = nullptr;
    QLabel* month_ = nullptr;
    lattora::DBGrid* list_ = nullptr;
    std::shared_ptr<stravon::DBRecordset> rcsNume_;
};

}  // namespace corvalt::time::timesick
