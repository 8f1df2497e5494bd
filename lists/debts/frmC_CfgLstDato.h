// " Configurare liste datorii/retineri": the window in which the clerk chooses one
// of the nine lists of the month's debts and deductions, narrows it by commission,
// work place, employee, contract type, activity, sub-section, debt type and
// beneficiary, chooses the order of persons, the detail levels, the page breaks
// with signatures, the font and the page, and prints it. The lists (modLsDato) read
// the choices from this window by control name and draw into its hidden grid
// xSgr_Lst1.
#pragma once

#include <QString>

#include "lists/ListFormBase.h"

class QLabel;

namespace fernholt {
class DBComboBox;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

inline constexpr const char* kDatoWindowName = "frmC_CfgLstDato";

class FilterFrame;

class frmC_CfgLstDato : public ListFormBase {
    Q_OBJECT
public:
    explicit frmC_CfgLstDato(QWidget* parent = nullptr);
    ~frmC_CfgLstDato() override;

    bool Init() override;

    // The list type changed (index 0; the sub-type's change does nothing).
    void DBcb_TipLista_Change(int index);
    // The page event of the list grid: the signature footer on the pages LsPageRows
    // names.
    void xSgr_Lst1_PagePrinting(int firstRow);

    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitActions();
    void FormInit();
    void fillCodeCombos();

    bool loaded_ = false;
    // The filters; F7 opens the picker of the code box that has, or last had, the focus.
    FilterFrame* filters_ = nullptr;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
};

}  // namespace corvalt::lists
