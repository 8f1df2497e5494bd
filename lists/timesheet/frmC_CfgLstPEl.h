// " Configurare liste pontaj electronic": the window in which the clerk chooses
// one of the lists of the electronic timekeeping of the month (the access cards,
// the card-reader movements, the processed electronic timesheet), narrows it to an
// employee, a work place, a function or the followed cards, chooses the order, the
// font and a new page per person, and prints it. It is opened only by the
// electronic-timesheet window, modally over it; the lists (modLsPEl) receive the
// window itself and read every choice from its controls by name. Each list is
// shown in the list output window, modally over this one.
#pragma once

#include <QString>

#include "lists/ListFormBase.h"

class QLabel;

namespace fernholt {
class DBComboBox;
}

namespace corvalt::lists {

inline constexpr const char* kPElWindowName = "frmC_CfgLstPEl";

class FilterFrame;

class frmC_CfgLstPEl : public ListFormBase {
    Q_OBJECT
public:
    explicit frmC_CfgLstPEl(QWidget* parent = nullptr);
    ~frmC_CfgLstPEl() override;

    bool Init() override;

    // The type (index 0) or the sub-type (index 1) was chosen.
    void DBcb_TipLista_Change(int index);
    // What the chosen list offers of the filters and the order captions.
    void SetFiltLsPEl();
    // The picker of the input that has the focus (by the caption of actRezSel).
    void RezSel();
    // Tabs on (the pending check of the focused input runs), then prints.
    void Print();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SetActionsLsPEl();
    void InitLsPEl();

    bool loaded_ = false;
    QString designCaption_;
    FilterFrame* filters_ = nullptr;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::lists
