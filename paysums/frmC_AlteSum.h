// The other sums of one employee of the month ("Alte sume"): additions,
// reductions and penalties, the percentage bonus, other entitlements and funds,
// vouchers, aids, professional expenses, the benefits granted from January 2023,
// the per diems of business travel with their deductible parts and ceiling, and
// the corrections of gross pay, contributions, tax and rest to pay. Opened by the
// host action or modally from the pay sheet (InitAlteSume). The statement
// builders read its boxes by name.
#pragma once

#include <QString>

#include <vector>

#include "paysums/SumsCommon.h"
#include "shell/wfForm.h"
#include "staff/SavedRows.h"

class QGridLayout;
class QGroupBox;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBTextBox;
}  // namespace fernholt

namespace corvalt::paysums {

class frmC_AlteSum : public wfForm {
    Q_OBJECT
public:
    explicit frmC_AlteSum(QWidget* parent = nullptr);
    ~frmC_AlteSum() override;

    bool Init() override;
    // From the pay sheet: loads `aMarca` before the window is shown (0 does nothing).
    Q_INVOKABLE bool InitAlteSume(int aMarca);

    int Mode() const { return mode_; }

    // The arrangement and the enabled boxes for the current configuration.
    void LayoutAlteSum();
    void EnableAlteSum(bool enable);
    void PaintMode();

    // The employee load of the number in DBtx_Marca.
    void DBtx_Marca_Validate();
    // Fills the boxes from the rows held (1) or clears them (0).
    void ShowAlteSum(int fill);
    // The rule of a box, as when the focus leaves it.
    void ValidateBox(const QString& name);
    // The per-diem step of the save.
    void PerDiemSaveStep();
    bool AlteSumValid();
    void ModAlteSum();
    void RenuntAlteSum();

    // The extension columns read for the employee: every column the save writes.
    static QStringList GetExtColumns();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void FormLoad();
    void BrowseActions();
    void EditActions();
    // actModAlteSum for a real person and a user with the right to change.
    void OfferModify();
    void RezAlteSum();
    void KeepAlteSum();
    void marcaChanged();
    void keyPressed(const QString& name, int16_t& ascii);

    fernholt::DBTextBox* box(const QString& name) const;
    double value(const QString& name) const;
    void write(const QString& name, double v) const;
    void ceilingStep();
    void sumStep();
    bool ReadRows(int32_t marca, QString& error);

    int mode_ = -1;
    int32_t remembered_ = 0;
    bool loading_ = false;
    sums::LeaveTracker leave_;
    sums::Held pers_;
    sums::Held ext_;
    bool haveRows_ = false;
    // The month rows as the employee was shown, or as the window last saved them.
    std::vector<staff::WatchedRow> watched_;
    QGroupBox* fr_AlteSum = nullptr;
    QGroupBox* fr_Dif = nullptr;
    QGroupBox* fr_DifCM = nullptr;
    QWidget* benefits_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    fernholt::DBCheckBox* ck_ForFocus = nullptr;
};

}  // namespace corvalt::paysums
