// " Coduri pontaj ext.": the modal picker that puts an external time code into one
// day box or a range of day boxes (DBtx_Zo(d - 1) hours or code, DBtx_Zm(d - 1)
// minutes) of an external timesheet window, and, for a sick follow-up user,
// queues the follow-up entry of each chosen day in the opener's queue.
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

namespace corvalt::time::time252 {

class frmC_CodPontBrevik : public wfForm {
    Q_OBJECT
public:
    explicit frmC_CodPontBrevik(QWidget* parent = nullptr);
    ~frmC_CodPontBrevik() override;

    // aContext 1 a range (or an empty day box), 0 one day box whose code was not
    // found; aZiua the day, 0 for none. False after the error box.
    bool Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext, int16_t aZiua);

    // The codes the user may put into a day cell; raises after logging.
    std::shared_ptr<stravon::DBRecordset> GetRcsCodPon();
    // The employee's hours per working day in the working month; raises (with the
    // source "myModSF::GetOreZi()") after logging.
    int16_t GetOreZi(int32_t aMarca);
    // The day range of the two boxes; false after the message.
    bool ValDataPon();
    // Fills the opener's boxes with the current code; false when the picker stays open.
    bool SelCodPon();

    const std::shared_ptr<stravon::DBRecordset>& rcsCodPon() const { return rcsCodPon_; }
    int32_t NrRecStart() const { return nrRecStart_; }
    // Moves the list to the code (for the tests and the keyboard); false when absent.
    bool MoveToCode(const QString& code);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void PrepForm();
    void layoutByContext();
    void positionOnFollowUp();
    void SetCuloriMod();
    int32_t openerMarca() const;
    void writeDay(int day, const QString& text);
    void queueDay(int day);
    QWidget* openerDayBox() const;
    QString currentField(const char* name) const;

    QWidget* owner_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    int16_t context_ = 1;
    int16_t ziua_ = 0;
    int32_t nrRecStart_ = 0;
    std::shared_ptr<stravon::DBRecordset> rcsCodPon_;

    lattora::DBGrid* DBgr_CodPont = nullptr;
    fernholt::DBTextBox* DBtx_DataPon[2] = {nullptr, nullptr};
    QCheckBox* ck_SiInZL = nullptr;
    QCheckBox* ck_NumaiInZL = nullptr;
    QCheckBox* ck_InZileLBP = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::time::time252
