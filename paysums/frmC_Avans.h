// The advances and bonuses of one employee of the month ("Avansuri"): planned and
// taken advances, other sums in advance, the gross bonuses with their parts paid
// in advance, the leave and holiday bonuses, incentives, the annual bonus, special
// and gift bonuses, benefits and, in one edition, eight extra bonus amounts; each
// part paid in advance with its paid-by-card flag. The statement builder reads
// its controls by name.
#pragma once

#include <vector>

#include "paysums/SumsCommon.h"
#include "shell/wfForm.h"
#include "staff/SavedRows.h"

class QGroupBox;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::paysums {

class frmC_Avans : public wfForm {
    Q_OBJECT
public:
    explicit frmC_Avans(QWidget* parent = nullptr);
    ~frmC_Avans() override;

    bool Init() override;
    int Mode() const { return mode_; }

    void ArrangeFields();
    void LoadEmployee();
    void ShowValues(int fill);
    void StartEdit();
    void SetEditable(bool edit);
    bool AvansValid();
    void CancelEdit();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void BrowseActions();
    void StoreValues();
    void PickEmployee();
    void OfferModify();
    void marcaChanged();
    fernholt::DBTextBox* box(const QString& name) const;
    fernholt::DBCheckBox* check(const QString& name) const;
    bool hasBank() const;

    int mode_ = -1;
    bool loading_ = false;
    sums::LeaveTracker leave_;
    sums::Held pers_;
    sums::Held ext_;
    // The extension row as the employee was shown, or as the window last saved it.
    std::vector<staff::WatchedRow> watched_;
    QGroupBox* fr_Ava = nullptr;
    QGroupBox* fr_Prem = nullptr;
    QGroupBox* fr_BonusBrevik = nullptr;
    QLabel* lb_LunAn = nullptr;
    fernholt::DBCheckBox* ck_ForFocus = nullptr;
};

}  // namespace corvalt::paysums
