// "Calcul avans concediu": the leave advance an employee would get for leave in the
// working month, the next month or the month after, from the average daily base of
// the three months before each. Nothing is saved.
#pragma once

#include <QString>

#include <array>

#include "shell/frmC_AlteUtil.h"
#include "shell/wfForm.h"

class QLabel;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timeleave {

// Lends GCf_ZiNorm, GCf_CursSch and GCf_CursRef to plug-ins and pickers.
class frmC_CalcAvaCon : public wfForm, public MonthRateHostVars {
    Q_OBJECT
public:
    explicit frmC_CalcAvaCon(QWidget* parent = nullptr);
    ~frmC_CalcAvaCon() override;

    bool Init() override;
    void LoadMarca();
    // Daily base of advance row j (0 the month after next, 2 the working month).
    void CalcBzZil(int j);
    void CalcAvCon(int j);
    // F7: the stored employee selection; a chosen row's number is loaded.
    void RezPontaj();
    int16_t WindowMode() const { return mode_; }

    // (a0 + a1 + a2) / (d0 + d1 + d2) rounded half up to 4 decimals; 0 when the days sum to 0.
    static double DailyBase(const std::array<double, 3>& amounts, const std::array<double, 3>& days);
    // days x base x percent / 100, rounded half up to a whole number.
    static double Advance(double days, double base, double percent);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildControls();
    void clear();
    void setColors();

    int16_t mode_ = -1;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_Nume = nullptr;
    fernholt::DBTextBox* DBtx_TipAnga = nullptr;
    fernholt::DBTextBox* DBtx_TipCon = nullptr;
    fernholt::DBTextBox* DBtx_ProgZil = nullptr;
    QLabel* lb_LunAn = nullptr;
    std::array<fernholt::DBTextBox*, 5> DBtx_BazaConc{}, DBtx_ZileLuc{};
    std::array<QLabel*, 3> lb_luna{};
    std::array<fernholt::DBTextBox*, 3> DBtx_BzZil{}, DBtx_ZileCO{}, DBtx_prClc{}, DBtx_AvCon{};
};

}  // namespace corvalt::time::timeleave
