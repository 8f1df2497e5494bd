// The manufacturing client's fields of the monthly timesheet: the foreman, the
// values realised by piece-work and by time-work, the night hours of each kind and
// the equivalent piece-work hours, with the recomputation of the realised values,
// the night hours and the realised amount in the window's own fields.
#pragma once

#include "plugins/rules/common/RuleFrame.h"

class QLabel;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::plugins::tervald {

using corvalt::widgets::OleColor;

class ParticPont : public corvalt::plugins::rules::RuleControl<corvalt::plugins::IParticPont> {
    Q_OBJECT
public:
    ParticPont(QWidget* parent, std::shared_ptr<corvalt::plugins::rules::ParticContext> context);

    void xReCalc() override;
    void RefreshValues(int16_t& aHow) override;
    void AccDPontaj(bool&) override {}
    void RefreshRcs() override {}
    void ValPontaj() override;
    void RenPontaj() override {}
    void setBackColor(OleColor v) override;
    void setForeColor(OleColor v) override;

protected:
    void initControl() override;
    void enabledChanged(bool v) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void debug(const QString& line) const;
    int cuReal() const;
    void arrangeHost();

    fernholt::DBTextBox* Dbtx_Maistru = nullptr;
    fernholt::DBTextBox* DBtx_RealAco = nullptr;
    fernholt::DBTextBox* DBtx_RealReg = nullptr;
    fernholt::DBTextBox* DBtx_OreNoapAR[2] = {nullptr, nullptr};
    fernholt::DBTextBox* DBtx_OreEchiv = nullptr;
    QLabel* lb_Real4 = nullptr;
};

}  // namespace corvalt::plugins::tervald
