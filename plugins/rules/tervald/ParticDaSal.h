// The panel "Particularitati" of the salary-data window: commission, shift, team,
// delegated flag, the cost centre with its SAP codes looked up, the SAP employee
// number, the account association and, where the unit pays salaries in foreign
// currency, the salary in currency that becomes the host's salary at the reference
// rate.
#pragma once

#include "plugins/rules/common/RuleFrame.h"

class QGroupBox;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::plugins::tervald {

using corvalt::widgets::OleColor;

class ParticDaSal : public corvalt::plugins::rules::RuleControl<corvalt::plugins::IParticDaSal> {
    Q_OBJECT
public:
    ParticDaSal(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context);
    ~ParticDaSal() override;

    void xReCalc() override;
    void PrepareControls() override;
    void RefreshValues(int16_t& aHow) override;
    void RefreshRcs() override;
    void ValDaSal() override;

protected:
    void initControl() override;
    void enabledChanged(bool v) override;

private:
    void clearFields();
    void wholeNumber(fernholt::DBTextBox* box);
    void lookUpCostCentre();
    void salValLeft();
    void difCursLeft();
    void controlLeft(QWidget* old, QWidget* now);
    double negotiated(double salVal) const;
    bool inRON() const;

    QGroupBox* fr_ParticDaSal = nullptr;
    fernholt::DBTextBox* DBtx_Comisia = nullptr;
    fernholt::DBTextBox* DBtx_Sch = nullptr;
    fernholt::DBTextBox* DBtx_Ech = nullptr;
    fernholt::DBCheckBox* DBck_Deleg = nullptr;
    fernholt::DBTextBox* DBtx_CCost = nullptr;
    fernholt::DBTextBox* DBtx_CCostSAP = nullptr;
    fernholt::DBTextBox* DBtx_MarcaSAP = nullptr;
    fernholt::DBTextBox* DBtx_Ledger = nullptr;
    fernholt::DBTextBox* DBtx_AsocCont = nullptr;
    fernholt::DBTextBox* DBtx_SalVal = nullptr;
    fernholt::DBTextBox* DBtx_SalNeg = nullptr;
    fernholt::DBTextBox* DBtx_DifCurs = nullptr;
};

}  // namespace corvalt::plugins::tervald
