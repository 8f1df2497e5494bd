// " Configurare liste de structuri": the window in which the clerk chooses one of
// the unit's code tables of the month (work places, functions, debt types, debt
// beneficiaries, trades, specialisations), the order (by code or by name) and the
// list font, and prints it. The lists (modLsStruc) read the choices from this
// window by control name and draw into its hidden grid xSgr_Lst1.
//
// Two action bars: the standard one the window starts with, and the list bar that
// choosing a type puts in force (the default type is chosen while loading, so the
// list bar is the one the clerk sees). The window's one action collection holds
// the bar in force.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "lists/ListFormBase.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace fernholt {
class DBComboBox;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

inline constexpr const char* kStrucWindowName = "frmC_CfgLstStru";

class frmC_CfgLstStru : public ListFormBase {
    Q_OBJECT
public:
    explicit frmC_CfgLstStru(QWidget* parent = nullptr);
    ~frmC_CfgLstStru() override;

    bool Init() override;

    // The list type changed (index 0; the sub-type is never shown).
    void DBcb_TipLista_Change(int index);
    // The page event of the list grid: the signature footer on the pages
    // LsPageRows names (the structure lists name none).
    void xSgr_Lst1_PagePrinting(int firstRow);

    // The list bar is the bar in force.
    bool ListBarInForce() const { return listBarInForce_; }
    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildControls();
    void InitActionsLsStruc();
    void InitLsStruc();
    void putInForce(bool listBar);

    std::vector<ListBarAction> barMain_;
    std::vector<ListBarAction> barStruc_;
    bool listBarInForce_ = false;
    bool loaded_ = false;

    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    QPushButton* Bt_Print = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
};

}  // namespace corvalt::lists
