// " Configurare liste de salarizare": the window in which the clerk chooses a
// payroll list (type and sub-type), narrows it with filters (F7 opens the code
// pickers), chooses the order, the detail levels, the page breaks, the page and
// the font, and prints it through the list dispatcher, or launches the month's pay
// slips. Every list reads the clerk's choices from this window by control name
// (lists/ListWindow.h); each type shows only the options its list reads.
//
// Two action bars: the statements bar for every type but the pay slips, the
// pay-slip bar for them. The window's one action collection holds the bar in force.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

class FilterFrame;

class frmC_CfgLst1 : public wfForm {
    Q_OBJECT
public:
    explicit frmC_CfgLst1(QWidget* parent = nullptr);
    ~frmC_CfgLst1() override;

    // The start: the action bars, the controls' items and values, the list
    // catalogue, the grids. An error raised here reaches the opener.
    bool Init() override;

    // The list type (0) or the sub-type (1) changed: the sub-types, the options
    // shown, their captions and the bar in force follow.
    void DBcb_TipLista_Change(int index);
    // The grid pay slips of a model (11, 252, 253) for the window's filters.
    void MakeFlut(int16_t model);
    void FlutF1();
    void FlutF10();
    // The page event of the list grid: the signatures in the footer of the pages
    // that close a group, when "Semnaturile in Footer" is ticked.
    void xSgr_Lst1_PagePrinting(int firstRow);

    // The bar in force is the pay-slip bar.
    bool PaySlipBarInForce() const { return flutInForce_; }
    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }

    // The actions of a bar, kept so that the bar in force can be published again.
    struct BarAction {
        QString name;
        int32_t key;
        QString caption;
        bool enabled;
        bool visible;
    };

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void CreateActionBars();
    void putInForce(bool paySlips);
    void InitListWindow();
    void LayoutListWindow();
    void fillRecordSets();
    void resetOptions();
    void typeChanged();
    void subTypeChanged();
    void setRezumat(const QString& caption, bool visible);

    // The pay slips of the model chosen in the list (the grid models on their own window).
    void printSlips();
    // The button "Fluturas".
    void Bt_Flut_Click();
    // The preview of the slips of `model`, or of the model chosen when it is empty.
    void showSlipPreview(const QString& model);
    void print();

    template <class T>
    T* child(const char* name) const;
    template <class T>
    T* child(const char* array, int index) const;
    void showOption(const char* name, bool show, bool checked = false);
    void choose(const char* array, int index);
    void setEnabledOf(const char* array, int index, bool on);

    std::vector<BarAction> barStPl_;
    std::vector<BarAction> barFlut_;
    bool flutInForce_ = false;
    // The last answer of the probe for the persons-per-day count (item 304).
    bool offer304_ = false;
    bool loaded_ = false;
    QString designCaption_;
    // The filters; F7 opens the picker whose name the action shows, on the box it fills.
    FilterFrame* filters_ = nullptr;

    fernholt::DBComboBox* tipLista_[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    QPushButton* Bt_Print = nullptr;
    QPushButton* Bt_Flut = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst2 = nullptr;
    QLabel* img = nullptr;
};

}  // namespace corvalt::lists
