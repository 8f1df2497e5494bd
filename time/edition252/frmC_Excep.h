// " Permise": one permit of the employee of an external timesheet window (its
// opener): the exit ("Iesit") and the return ("Revenit"), the reason among the
// unit's external codes 'PN', an explanation and two flags. A new permit is stored
// and lowers the worked time of its timesheet day in one unit of work; then the
// opener's boxes of that day and its permits list follow. A change (action 2)
// rewrites the permit alone.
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
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace zenthor {
class TextDate;
class TextTime;
}  // namespace zenthor

namespace corvalt::time::time252 {

class frmC_Excep : public wfForm {
    Q_OBJECT
public:
    explicit frmC_Excep(QWidget* parent = nullptr);
    ~frmC_Excep() override;

    // aTipActiune 1 a new permit, 2 a change of the opener's current permit. False
    // (after the message) without reasons or without the employee's pay row.
    bool Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aTipActiune);

    std::shared_ptr<stravon::DBRecordset> GetRcsCauze();
    // The checks of the dates, the times and the reason; false after the message.
    bool VerifExcep();
    // The timesheet day of the permit, -1 when it belongs to the month before.
    int GetZiPontaj() const;
    // Stores the permit; true when the window may close.
    bool ValExcep();

    bool Saved() const { return saved_; }
    zenthor::TextDate* ExitDate() const { return TxDt_Exc[0]; }
    zenthor::TextTime* ExitTime() const { return TxTm_Exc[0]; }
    zenthor::TextDate* ReturnDate() const { return TxDt_Exc[1]; }
    zenthor::TextTime* ReturnTime() const { return TxTm_Exc[1]; }
    fernholt::DBComboBox* Reason() const { return DBcb_Cauza; }
    fernholt::DBTextBox* Explanation() const { return DBtx_Expl; }
    QCheckBox* TipOp() const { return ck_TipOp; }
    QCheckBox* Verif() const { return ck_Verif; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void FormInit();
    void FillValues();
    void PutValuesInRcs(const corvalt::Value& id);
    QString reasonField(const char* name) const;
    QString stamp(int i) const;
    std::shared_ptr<stravon::DBRecordset> openerPermits() const;
    void message(const QString& text, int flags);

    QWidget* owner_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    int32_t tip_ = 1;
    bool saved_ = false;
    std::shared_ptr<stravon::DBRecordset> rcsCauze_;

    fernholt::DBTextBox* DBtx_Marca = nullptr;
    zenthor::TextDate* TxDt_Exc[2] = {};
    zenthor::TextTime* TxTm_Exc[2] = {};
    fernholt::DBComboBox* DBcb_Cauza = nullptr;
    fernholt::DBTextBox* DBtx_Expl = nullptr;
    QCheckBox* ck_TipOp = nullptr;
    QCheckBox* ck_Verif = nullptr;
};

}  // namespace corvalt::time::time252
