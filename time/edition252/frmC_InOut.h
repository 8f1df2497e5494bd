// " Intrari - Iesiri": the entries and exits the electronic timekeeping recorded for
// the employee of an external timesheet window in one month, as pairs of moments in
// time order (pV_DetaliuPontajIO). Read-only.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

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

class frmC_InOut : public wfForm {
    Q_OBJECT
public:
    explicit frmC_InOut(QWidget* parent = nullptr);
    ~frmC_InOut() override;

    // True when the pairs were read (also none); false after the message.
    bool Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aMarca);
    // The statement of the month's pairs of one employee.
    static QString InOutSql(int16_t aAnul, int16_t aLuna, int32_t aMarca);
    std::shared_ptr<stravon::DBRecordset> GetRcsInOut(int32_t aMarca);

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void FormInit();

    QWidget* owner_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    std::shared_ptr<stravon::DBRecordset> rs_;
    lattora::DBGrid* DBgr_InOut = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
};

}  // namespace corvalt::time::time252
