// The double-contract flag ("Dubla partida") of the employee shown in the monthly
// timesheet, read-only, and the rule that keeps such an employee's hour boxes
// disabled when the clerk starts editing.
#pragma once

#include <memory>

#include "plugins/rules/common/RuleFrame.h"
#include "pluginsdk/IRuleControls.h"

class QLabel;

namespace fernholt {
class DBCheckBox;
}

namespace corvalt::plugins::medrune {

class ParticPont : public corvalt::plugins::rules::RuleControl<corvalt::plugins::IParticPont> {
    Q_OBJECT
public:
    ParticPont(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context);

    void xReCalc() override {}
    void AccDPontaj(bool&) override {}
    void RefreshValues(int16_t& aHow) override;
    void RefreshRcs() override {}
    void ValPontaj() override;
    void RenPontaj() override {}
    // The panel and its box stay disabled; the host's switch between viewing and
    // editing applies the double-contract rule to the host's boxes.
    void setEnabled(bool v) override;

    QLabel* lb_CuReal = nullptr;
    fernholt::DBCheckBox* DBck_CuReal = nullptr;

protected:
    void initControl() override;
};

}  // namespace corvalt::plugins::medrune
