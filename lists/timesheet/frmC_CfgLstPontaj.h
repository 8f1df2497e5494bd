// " Configurare liste de pontaj": the window in which the clerk chooses one of
// the lists of the month's time (the monthly timesheet as a table or in linear
// form, the leave, sick-leave, overtime and other-time lists), narrows it by
// activity, sub-section, payment commission, work place, employee and contract
// type and the state of the timesheet, chooses the order, the detail levels, the
// page breaks with signatures, the font, the spacing and the orientation, and
// prints it. The lists (modLsPont) find the window through its one instance and
// read every choice by control name; they draw into its hidden grid xSgr_Lst1,
// whose page event writes the signature footer on the pages LsPageRows names.
//
// Two action sets: the standard one the window starts with and the list set that
// choosing a type puts in force; the window's one action collection holds the set
// in force.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "lists/ListFormBase.h"

class QLabel;

namespace fernholt {
class DBComboBox;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

inline constexpr const char* kPontWindowName = "frmC_CfgLstPon";

class FilterFrame;

class frmC_CfgLstPon : public ListFormBase {
    Q_OBJECT
public:
    explicit frmC_CfgLstPon(QWidget* parent = nullptr);
    ~frmC_CfgLstPon() override;

    bool Init() override;

    // The list set, put in force.
    void SetActionsPont();
    // The type (index 0) or sub-type (index 1) was chosen.
    void DBcb_TipLista_Change(int index);
    // The rows of the filter frame: without activities the activity row goes.
    void ArrangeFiltLsPont();
    // One of the timesheet-state boxes was clicked.
    void PontajIncomplet_Click(int k);
    void xSgr_Lst1_PagePrinting(int firstRow);

    bool ListSetInForce() const { return listSet_; }
    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitActionsLsPont();
    void InitLsPont();
    void putInForce(bool listSet);

    std::vector<ListBarAction> main_;
    std::vector<ListBarAction> pont_;
    bool listSet_ = false;
    bool loaded_ = false;
    QString designCaption_;
    // The filters; F7 opens the picker of the code box that has the focus.
    FilterFrame* filters_ = nullptr;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
};

}  // namespace corvalt::lists
