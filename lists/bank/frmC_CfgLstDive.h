// "Configurare liste diverse": the window in which the clerk prepares the bank
// payment lists and their transfer files, the summary per bank, the lists of those
// paid without a card and the meal-voucher and gift-voucher lists: the list type
// and the amount kind (or the meal-voucher kind), the filters (F7 opens the code
// pickers), the detail levels, the order, the page breaks, the font, the spacing
// and the page, and for the BRD CSV file the account the unit pays from. Print
// hands the window to SelLsDive (modLsDive), whose builders read every choice by
// control name (modLsDive::ctl) and draw into the list output window.
//
// The window owns the save dialog through which the transfer-file writers ask for
// the file: a Qt dialog in save mode that each writer sets anew.
#pragma once

#include <QString>

#include "lists/ListFormBase.h"
#include "shell/frmC_AlteUtil.h"

class QFileDialog;
class QLabel;
class QPushButton;

namespace fernholt {
class DBComboBox;
}

namespace corvalt::lists {

class FilterFrame;

class frmC_CfgLstDive : public ListFormBase, public MonthRateHostVars {
    Q_OBJECT
public:
    explicit frmC_CfgLstDive(QWidget* parent = nullptr);
    ~frmC_CfgLstDive() override;

    bool Init() override;

    // The list type (0) or the amount kind (1) changed.
    void DBcb_TipLista_Change(int index);
    // Print: the list output window, the bank picker for the lists of the banks chosen
    // (diveList::ExcelByBanks, BrdPaymentOrders), the dispatcher.
    void Print();

    // The save dialog of the transfer-file writers.
    QFileDialog* ComDlgExp() const { return ComDlgExp_; }

    // The list types as the window offers them (257 only in a development run).
    static QString ListTypeItems();
    // The meal-voucher kinds offered under list type 0 while the unit keeps meal tickets.
    static QString MealVoucherItems();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void InitActionsDive();
    void InitCfgLstDive();
    void fillPayerAccounts();
    void fillSubSections();

    bool loaded_ = false;
    QString designCaption_;
    // The filters; F7 opens the picker the action names, on the code box it fills.
    FilterFrame* filters_ = nullptr;
    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    fernholt::DBComboBox* banca_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QPushButton* Bt_Print = nullptr;
    QFileDialog* ComDlgExp_ = nullptr;
};

}  // namespace corvalt::lists
