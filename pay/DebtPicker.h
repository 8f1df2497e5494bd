// The debts window's embedded picker (F7 in the entry): the list of the employees or
// of the beneficiaries, under the entry, to choose the number or the code typed from.
// Each list is read on its first use and kept; each record is its key, then the three
// columns shown.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QGroupBox;
class QTableWidget;

namespace corvalt::pay {

class DebtPicker {
public:
    // Over the window's frame and its table (fr_Sel, DBgr_Rez).
    DebtPicker(QGroupBox* frame, QTableWidget* table) : frame_(frame), table_(table) {}

    QGroupBox* frame() const { return frame_; }     // fr_Sel
    QTableWidget* table() const { return table_; }  // DBgr_Rez
    bool shown() const;

    // The list of the employees (or of the beneficiaries) in the table, the record
    // whose key is `typed` current (else the first). False, logged and told, when the
    // list cannot be read: nothing changes then.
    bool fill(bool employees, const QString& typed);
    // The record of the table's current row; null with none.
    const QStringList* chosen(bool employees) const;

private:
    QGroupBox* frame_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::vector<QStringList> employees_;
    std::vector<QStringList> beneficiaries_;
    bool employeesRead_ = false;
    bool beneficiariesRead_ = false;
};

}  // namespace corvalt::pay
