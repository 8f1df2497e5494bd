// The salary data window's live rules, worked in its boxes while the clerk types:
// the base salary with its components and the 2010 salary basis, the increments,
// working time and norm, group, seniority and leave days, the contract type's
// insurance list, the planned advance, meal tickets and deductions. Internal to
// staff/.
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

class DaSalBoxes;
class DaSalLayout;

class DaSalRules {
public:
    // The window, its boxes and arrangement, the employee's pay row as shown, and
    // the window's flag that keeps the boxes' events off while the rules write.
    DaSalRules(QWidget* window, DaSalBoxes& boxes, const DaSalLayout& layout,
               const std::shared_ptr<stravon::DBRecordset>& corvalt, bool& busy)
        : window_(window), b_(boxes), layout_(layout), corvalt_(corvalt), busy_(busy) {}

    // A box left or a combo changed, by the control's name.
    void validate(const QString& name);
    // A box ticked or cleared, by the control's name.
    void clicked(const QString& name);

    void CalcSalBz();
    void CalcSpor();
    void CalcSalBaza_L118();
    void CalcTichMasa(bool aFromScreen);
    void UpdTichMasa();
    void CalcDeduceri();
    void totalZConc();

private:
    void oreZiValidate();
    void oreNormValidate();
    void vecValidate();
    void avaPlanValidate();
    void tipAngValidate();
    void tipContrChanged();
    void nrTbConValidate();
    void cuDeduceriClick();
    void dedDinPInClick();
    void dependantsBoxes();
    void roundInPlace(const QString& name);
    bool leaveProcedureExists() const;

    QWidget* window_;
    DaSalBoxes& b_;
    const DaSalLayout& layout_;
    const std::shared_ptr<stravon::DBRecordset>& corvalt_;
    bool& busy_;
};

}  // namespace corvalt::staff
