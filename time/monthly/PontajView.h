// What the monthly timesheet shows: its controls by name, the two-column flow they
// are placed in, the increment slots by kind, and the employee's month rows behind
// the boxes. The window and the parts it is made of (its layout, its boxes' access,
// its amounts) work on one of these.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timemonthly {

class PontajView {
public:
    // A data box by name; a name the window has not raises kNoControl.
    fernholt::DBTextBox* tx(const QString& name) const;
    void setText(const QString& box, const QString& text);
    // The number as the boxes show it; Null or empty shows 0.
    void setNum(const QString& box, const corvalt::Value& v);
    QString text(const QString& box) const;
    double val(const QString& box) const;
    void enable(const QString& box, bool on);
    bool shown(const QString& box) const;
    bool hasBox(const QString& box) const;

    // The fields of the employee's month row and of its extension (Null without one).
    corvalt::Value J(const QString& field) const;
    corvalt::Value X(const QString& field) const;
    void setJ(const QString& field, const corvalt::Value& v);
    void setX(const QString& field, const corvalt::Value& v);

    // The employee number typed, 0 when it is none.
    int32_t marcaNumber() const;
    // The month rows' WHERE of the unit, the working month and the employee.
    static QString monthWhere(int32_t n, const QString& prefix = QString());

    std::shared_ptr<stravon::DBRecordset> rcsPontaj_, rcsExtPontaj_;

    std::map<QString, QWidget*> controls_;
    std::map<QString, QWidget*> groups_;  // group name -> its cell
    std::vector<QString> groupOrder_;
    std::vector<int> slotsOre_, slotsPr_, slotsNeac_;

    QGroupBox* fr_DaSalAng = nullptr;
    QGroupBox* Spacer_TotPon = nullptr;
    QGridLayout* flow_ = nullptr;
    QWidget* bottomJuly_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lbLocMunca = nullptr;
    QLabel* lbImportat = nullptr;
    QLabel* lb_extens = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QCheckBox* ck_CuTichMasa = nullptr;
    QCheckBox* ck_ExcTichMasa = nullptr;
    QWidget* ticketRow_ = nullptr;
};

}  // namespace corvalt::time::timemonthly
