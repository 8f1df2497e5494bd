// " Configurare liste de personal": the window in which the clerk chooses one of
// the twelve personnel lists and its sub-type, narrows the unit's persons by
// status, birth, hiring and leaving dates, employee and contract type, function
// and work places, chooses the order, the page and the font, and prints the list
// through the personnel-list dispatcher (modLsPers). Every list reads the choices
// from this window by control name and draws into its hidden grid xSgr_Lst1; the
// window has no spacing combo, so the list helpers count rows at spacing 1.0.
#pragma once

#include <QString>

#include "lists/ListFormBase.h"
#include "lists/personnel/modLsPers.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace zenthor {
class TextDate;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

class FilterFrame;

class frmC_CfgLstPers : public ListFormBase {
    Q_OBJECT
public:
    explicit frmC_CfgLstPers(QWidget* parent = nullptr);
    ~frmC_CfgLstPers() override;

    bool Init() override;

    // The list type changed: the sub-types, the status filter, the orders and the
    // page option the type offers. The sub-type's change does nothing.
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
    void SetActionsLsPers();
    void InitLsPers();
    void fillFunctions();

    bool loaded_ = false;
    FilterFrame* filters_ = nullptr;
    QString designCaption_;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
};

}  // namespace corvalt::lists
