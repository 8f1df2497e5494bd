// "Liste pontaj zilnic": the small dialog of the detailed presence register in
// which the clerk picks one of the five daily presence lists, its period or date,
// the employee and work-place filters, the font, the line spacing and the page
// orientation, and asks for the list (host key 21). The builders (mod_DPontZi)
// read every choice by control name and draw into the hidden grid xSgr_Lst1,
// measuring text on img.
#pragma once

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace zenthor {
class TextDate;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::time::timepresence {

class frmC_LsPontZi : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_LsPontZi(QWidget* parent = nullptr);
    ~frmC_LsPontZi() override;

    // Nothing to prepare.
    bool Init() override { return true; }

    // IHostVars
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    QListWidget* list() const { return Lst; }
    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }
    bool loaded() const { return loaded_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool QueryUnload() override;

private:
    void buildControls();
    void FormLoad();
    void Lst_Click();
    void filterTicked(QCheckBox* tick, fernholt::DBTextBox* box);
    void print();
    void setColors();

    QGroupBox* fr_Sele = nullptr;
    QListWidget* Lst = nullptr;
    QLabel* lb_LunAn = nullptr;
    QGroupBox* fr_Filt = nullptr;
    QLabel* lb_FiltPer[2] = {nullptr, nullptr};
    zenthor::TextDate* TxDt_FiltPer[2] = {nullptr, nullptr};
    QLabel* lb_FiltMarca = nullptr;
    QCheckBox* ck_FiltMarca = nullptr;
    fernholt::DBTextBox* DBtx_FiltMarca = nullptr;
    QLabel* lb_FiltLocM = nullptr;
    QCheckBox* ck_FiltLocM = nullptr;
    fernholt::DBTextBox* DBtx_FiltLocM = nullptr;
    QGroupBox* fr_Font = nullptr;
    QLabel* lb_Pag = nullptr;
    QRadioButton* opt_Pag[2] = {nullptr, nullptr};
    fernholt::DBComboBox* DBcb_Font = nullptr;
    fernholt::DBComboBox* DBcb_DimFont = nullptr;
    fernholt::DBComboBox* DBcb_Spat = nullptr;
    QPushButton* bt_Tiparire = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
    QLabel* img = nullptr;
    QLabel* lb_xSG = nullptr;
    bool loaded_ = false;
    int colorIndex_ = -1;
    bool validating_ = false;
};

}  // namespace corvalt::time::timepresence
