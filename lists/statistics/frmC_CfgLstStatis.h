// "Configurare liste statistice": the window in which the clerk chooses one of the
// statistical, personnel or period lists of the month (type and sub-type), narrows
// it with filters (F7 opens the commission, work-place and employee pickers),
// chooses the order, the detail levels, the page breaks, the font, the spacing,
// the orientation and the margins, and prints it. Printing makes a new list output
// window (frmC_Tabulor), hands this window to modLsStatis::SelLsStatis, whose
// builders read the choices by control name, and unloads the output window again.
//
// Each list type shows the controls its list reads; a filter row that a type hides
// is cleared, so that no list carries a condition the clerk cannot see.
#pragma once

#include <QString>

#include "lists/ListFormBase.h"
#include "shell/frmC_AlteUtil.h"

class QLabel;

namespace fernholt {
class DBComboBox;
}

namespace corvalt::lists {

inline constexpr const char* kStatisWindowName = "frmC_CfgLstStatis";

class FilterFrame;

class frmC_CfgLstStatis : public ListFormBase, public MonthRateHostVars {
    Q_OBJECT
public:
    explicit frmC_CfgLstStatis(QWidget* parent = nullptr);
    ~frmC_CfgLstStatis() override;

    bool Init() override;

    // The list type (0) or the sub-type (1) changed.
    void DBcb_TipLista_Change(int index);
    // Validates the focused control, makes the list output window, runs the list
    // and unloads the output window.
    void Print();

    // The type list offered on loading.
    const QString& TypeList() const { return typeList_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FormLoad();
    void InitControls();
    void fillFromMonth(const char* combo, const char* table, const char* code, const char* name);
    void applyType(int type);
    void clearHiddenFilters();
    void showControl(const char* name, bool on);
    void showRow(const char* const* names, bool on);

    bool loaded_ = false;
    QString typeList_;
    // The filters; F7 opens the picker the action names, on the field that offered it.
    FilterFrame* filters_ = nullptr;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::lists
