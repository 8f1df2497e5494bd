// Compensation and indexation: raises the base salary of every employee of the
// unit in the working month at once, by a fixed sum or by a percentage, rounded by
// a chosen mode to a chosen step, in one transaction.
#pragma once

#include <QPointer>

#include <vector>

#include "shell/wfForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTableWidget;

namespace corvalt::pay {

class frmC_CompIndx : public wfForm {
    Q_OBJECT
public:
    explicit frmC_CompIndx(QWidget* parent = nullptr);
    ~frmC_CompIndx() override;

    bool Init() override;

    // The new salary: fixed sum (percent false) or percentage `value`, rounded by
    // modGenerals::Rot with `mode` (0 nearest, 1 and 3 up, 2 down) and `step`.
    static double CalcIndx(double salar, bool percent, double value, int mode, double step);

    // The kind chosen shows its entry; back to the choice.
    void SelIndx();
    void RenIndx();
    // Asks twice, then writes every row's new salary, raised from what the month holds
    // then, with the month held. True when the work has ended (written, declined, no
    // rows, failed): the window then closes. Refused (another clerk's work holds the
    // month, or its door shut the write): the clerk told once, nothing written, false,
    // and the window stays with his choice and values for another try.
    bool RunIndx();

protected:
    void Actions_OnExecute(wfAction* action) override;

private:
    void build();
    void GetRcsSalar();
    // The value, step and mode shown again after a refused run, as the clerk left them.
    void showEntry();
    bool percentChosen() const;
    // The value, step and mode boxes with their labels.
    std::vector<QWidget*> entry() const;

    QListWidget* ls_CompIndx = nullptr;
    QLabel* lb_ceva = nullptr;
    QLineEdit* DBtx_Ceva = nullptr;
    QLabel* lb_Rot = nullptr;
    QComboBox* cb_Rot = nullptr;
    QLabel* lb_ModRot = nullptr;
    QComboBox* cb_ModRot = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lb_text[2] = {nullptr, nullptr};
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lb_LunAn = nullptr;
    bool opened_ = false;  // the salaries were read
};

}  // namespace corvalt::pay
