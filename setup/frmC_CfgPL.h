// The monthly parameters window " Parametrii lunii - Configurare parametri generali de calcul":
// the working days, contribution rates and ceilings, minimum and average wage,
// personal-deduction values, meal vouchers and, from January 2023, the
// supplementary deduction and the deductible benefits of the working month.
// It shows the program-wide values GCf_ and, after a save, refreshes them from
// what it stored. It also offers the one-time conversion to the new leu.
#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <vector>

#include "setup/CfgPLData.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::setup {

class frmC_CfgPL : public wfForm {
    Q_OBJECT
public:
    enum Mode { Viewing = 0, Editing = 2 };

    explicit frmC_CfgPL(QWidget* parent = nullptr);
    ~frmC_CfgPL() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Editing || wfForm::HasUnsavedChanges();
    }

    Mode mode() const { return mode_; }
    // The save of F9; false leaves the window in editing with what was typed.
    bool ValCfgPl();
    // The conversion of Ctrl+F3 after its three questions; true when converted.
    bool TrecRON();

    // What ends the program after a successful conversion (tests replace it).
    static std::function<void()>& EndProgram();
    // What "ZileLuc" opens: the month calendar over this window. Unset, the status
    // line tells that it is not available.
    static std::function<void(frmC_CfgPL*)>& MonthCalendar();

    // True when group 2 (the 2023 parameters and the benefit table) is shown.
    bool showsGroup2() const { return group2_; }

protected:
    // The write right on the menu item (mask 4) in a month that is not archived.
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void viewSet();
    void editSet();
    void colours();
    // The boxes from the month's row as stored now (read_), and what they then hold
    // (shown_): a save watches the row from there.
    void fill();
    void AccDPl(bool enable);
    void enterEdit();
    void leaveEdit();
    void reformat(QWidget* w);
    // Parses the controls; false with the number and description of the first failure.
    bool entered(cfgpl::Entered* values, int* errNumber, QString* errDescription) const;

    Mode mode_ = Viewing;
    bool group2_ = false;
    bool loading_ = false;
    shell::RowImage read_;
    cfgpl::Entered shown_;
    int period_ = 0;                    // year * 12 + month
    QMap<QString, QWidget*> controls_;  // by column
    QMap<QWidget*, const cfgpl::Param*> params_;
    QMap<QString, QLabel*> labels_;  // by column
    std::vector<QWidget*> group2Widgets_;
    std::vector<fernholt::DBTextBox*> orderBoxes_;  // order positions 1 to 9
    std::vector<fernholt::DBCheckBox*> brut_;       // flag positions 1 to 10
    std::vector<fernholt::DBCheckBox*> avans_;
    QLabel* lb_LunAn = nullptr;
    fernholt::DBCheckBox* DBck_RON = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
};

}  // namespace corvalt::setup
