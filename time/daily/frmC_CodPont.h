// " Coduri pontaj": the modal picker of the detailed daily timesheet that puts a
// time code of the month (active and listed) into the day box being left (one-day
// mode) or into the day boxes DBtx_Zo(d - 1) of a range of days: its working days,
// its free days only, or all of them.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::time::timedaily {

class frmC_CodPont : public wfForm {
    Q_OBJECT
public:
    explicit frmC_CodPont(QWidget* parent = nullptr);
    ~frmC_CodPont() override;

    // aContext 0 one day (aZiua), otherwise a range (aZiua 0). False, and the picker
    // is not shown, when the month has no usable code or after the error box.
    bool Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext, int16_t aZiua);
    // The month's codes with Activ and InList above 0, ordered by CodPon; raises.
    std::shared_ptr<stravon::DBRecordset> GetRcsCodPon(int16_t anul, int16_t luna);
    // The range of the two boxes; false after the message.
    bool ValidInterval();
    // Writes the current code into the opener; false while the picker stays open.
    bool SelCodPon();

    // Moves the list to the code; false when absent.
    bool MoveToCode(const QString& code);
    const std::shared_ptr<stravon::DBRecordset>& rcsCodPon() const { return rcsCodPon_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepCodPont();
    void SetModeColors();
    int daysOfMonth() const;

    QWidget* owner_ = nullptr;
    QWidget* ownerBox_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    int16_t context_ = 1;
    int16_t ziua_ = 0;
    std::shared_ptr<stravon::DBRecordset> rcsCodPon_;

    lattora::DBGrid* DBgr_CodPont = nullptr;
    fernholt::DBTextBox* DBtx_DataPon[2] = {nullptr, nullptr};
    QCheckBox* ck_SiInZL = nullptr;
    QCheckBox* ck_NumaiInZL = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::time::timedaily
