// The manufacturing client's rule of the payroll run: before and after the
// program's own gross computation of each employee it rewrites the run's current
// record (currency salary, negotiated salary, realised values, night hours,
// realised amount) and writes four of its values into the employee's extension row.
#pragma once

#include "plugins/rules/common/RuleFrame.h"

namespace tervald {

class ParticCalcBrut : public corvalt::rules::RuleControl<corvalt::plugins::IParticCalcBrut> {
    Q_OBJECT
public:
    ParticCalcBrut(QWidget* parent, std::shared_ptr<corvalt::rules::ParticContext> context);

    // A failure is logged ("Eroare xParticCalcBrut:") and raised to the run, which
    // lists it; what was rewritten before it stays in the record.
    void xReCalc() override;
    void RefreshValues(int16_t& aHow) override;
    void RefreshRcs() override {}
    void ValDaSal() override;

protected:
    void initControl() override;

private:
    void recompute();
};

}  // namespace tervald
