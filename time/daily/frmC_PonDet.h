// " Pontaj detaliat": the daily timesheet row of one employee of the working month
// in daily mode 1, opened modally by the monthly timesheet and the personal-data
// window for their employee (their boxes DBtx_Marca and DBtx_Nume). A box a day in
// a weekly layout holds whole hours (at most 24) or a time code of the month; the
// clerk may empty the month, fill it from the calendar, pick codes for a day or a
// range of days, and save.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timedaily {

class frmC_PonDet : public wfForm {
    Q_OBJECT
public:
    explicit frmC_PonDet(QWidget* parent = nullptr);
    ~frmC_PonDet() override;

    // Reads the opener's employee's row of the month; false (after the information
    // box) when he has none, false after logging on failure. Callable
    // by name: the windows of the employee records open it through the registry.
    Q_INVOKABLE bool Init(QWidget* aForm, int aAnul, int aLuna);

    void ModPontZi();
    void RenuntPonDet();
    bool ValidPonDet();
    void GolPontZi();
    void IniPontZil();
    // The check of a day box when it is left: above 24 hours, or a code missing,
    // not listed or inactive (then the picker for that day). False when the box
    // keeps the focus.
    bool DBtx_Zo_Validate(int day);
    // Every day box before the save; the first bad day stops it (with its message
    // when asked).
    bool CheckPonDet(bool showMessages);
    // CodPon, Activ, InList, Den of the (padded) code in the month; null after the
    // error box. The caller's code receives its padded form.
    std::shared_ptr<stravon::DBRecordset> GetLineCodPont(QString& code);
    // One statement writes the boxes into the employee's row, through the month's
    // door over the row as the editing read it (a row changed since is asked about;
    // saving anyway writes only this clerk's days, and the window shows the row as
    // saved); false after the error box, or declined.
    bool UpdPontZiDet(int32_t aMarca);
    void ShowPonDet();
    void ShowTotal();
    int32_t GetTotMinute() const;

    int16_t ModEdit() const { return modEdit_; }
    QGridLayout* DaysLayout() const { return days_; }

protected:
    // The picker of a day (aContext 0) or of a range (1, day 0).
    virtual void ShowCodPon(int16_t aContext, int16_t aZiua);
    // The Modific right (mask 4 on idPontZil).
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildControls();
    void PrepPonDet();
    void browseSet();
    void editSet();
    void EnableZile(bool flag);
    void SetModeColors();
    void PutPonDetInRcs();
    void setCodifPonVisible(bool visible);
    int daysOfMonth() const;
    QString employeeText() const;

    QWidget* caller_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    int32_t marca_ = 0;
    QString nume_;
    int16_t modEdit_ = 0;
    bool built_ = false;
    std::shared_ptr<stravon::DBRecordset> rcsPontZi_;
    // The row as read when the editing began, or as last saved.
    shell::WatchedRow watched_;
    bool shownSaved_ = false;  // the last save showed the row as saved
    std::shared_ptr<stravon::DBRecordset> rcsDateAng_;

    QWidget* fr_zSapt = nullptr;
    QGridLayout* days_ = nullptr;
    fernholt::DBTextBox* DBtx_Zo[31] = {};
    QLabel* lb_Zs[7] = {};
    fernholt::DBTextBox* DBtx_Total = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* TxDt_DataUnit = nullptr;
    fernholt::DBTextBox* txDt_DataPlec = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
};

}  // namespace corvalt::time::timedaily
