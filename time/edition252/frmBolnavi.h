// The sick follow-up register of one employee and month (pEvidentaBolnavi): the
// days and the status the follow-up staff noted ("Telefonat", "Nevazut", "Vazut",
// "Spitalizat"), shown modally from the external timesheet browser.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QLabel;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::time::time252 {

class frmBolnavi : public wfForm {
    Q_OBJECT
public:
    explicit frmBolnavi(QWidget* parent = nullptr);
    ~frmBolnavi() override;

    // Reads the register of the month; false (after logging) when it cannot.
    bool Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aMarca);

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void FormLoad();

    QWidget* owner_ = nullptr;
    int16_t anul_ = 0;
    int16_t luna_ = 0;
    std::shared_ptr<stravon::DBRecordset> rs_;
    lattora::DBGrid* DBGrid = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* DBtx_Marca = nullptr;
};

}  // namespace corvalt::time::time252
