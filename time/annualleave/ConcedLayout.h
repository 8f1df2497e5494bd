// The leave window's controls: the employee header, the days by kind, the months'
// planned and taken days, the leave base and, hidden until opened, the panel of the
// bases of the three previous months; and the mode's colours on them.
#pragma once

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace fernholt {
class DBTextBox;
class DBComboBox;
}  // namespace fernholt

namespace corvalt::time::timeleave {

class ConcedLayout {
public:
    // Every control built on `form`, closed but the employee number, in its rows.
    void Build(QWidget& form);
    // The colour of the window's mode on it and its boxes; the panel's in its own mode.
    void Paint(QWidget& form, int16_t mode, int16_t panelMode, bool panelOpen);

    QGroupBox* fr_DaSalAng = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_Nume = nullptr;
    fernholt::DBTextBox* DBtx_Ind = nullptr;
    fernholt::DBTextBox* DBtx_TipAnga = nullptr;
    fernholt::DBTextBox* DBtx_Retea = nullptr;
    fernholt::DBTextBox* DBtx_TipCon = nullptr;
    fernholt::DBTextBox* DBtx_LocM = nullptr;
    fernholt::DBTextBox* DBtx_Func = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lb_Marker = nullptr;
    std::array<fernholt::DBTextBox*, 8> DBtx_Zco{};
    std::array<fernholt::DBTextBox*, 2> DBtx_zCompCO{};
    std::array<fernholt::DBTextBox*, 13> DBtx_CoPl{};
    std::array<fernholt::DBTextBox*, 13> DBtx_CoEf{};
    fernholt::DBComboBox* DBcb_ModKCO = nullptr;
    fernholt::DBTextBox* DBtx_BzConc = nullptr;
    fernholt::DBTextBox* DBtx_MedZCo = nullptr;
    fernholt::DBComboBox* DBcb_NrTbCon = nullptr;
    QWidget* pict_BzConc = nullptr;
    QGroupBox* fr_BzConc = nullptr;
    std::array<QLabel*, 3> lb_BzConc{};
    std::array<fernholt::DBTextBox*, 3> DBtx_BzCo{};
    std::array<fernholt::DBTextBox*, 3> DBtx_Ore{};
    QCheckBox* ck_ForFocus = nullptr;
};

}  // namespace corvalt::time::timeleave
