// " Declaratia CAS - Asigurati" of technical unemployment: the month's insured rows
// p[Arh]XA11ST in a grid, taken over from the technical-unemployment days of the pay
// data, added, changed and deleted in place (each posted as it is validated). The
// employer window of the declaration opens on its key (fx 22). A new window at every call of its
// menu entry (modDecCAS::RunCasSoTeh).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DecCas1ST : public wfForm {
    Q_OBJECT
public:
    // The employer window of technical unemployment, shown modally, owned by this
    // window, on its key; empty until that window is registered.
    static std::function<void(QWidget* owner)> ShowEmployerST;

    explicit frmC_DecCas1ST(QWidget* parent = nullptr);
    ~frmC_DecCas1ST() override;

    bool Init() override;
    // False when the rows could not be read (told); the window then goes.
    bool FormLoad();
    // The month's rows; raises after logging a failure.
    std::shared_ptr<stravon::DBRecordset> GetRcsCas1ST();
    void PrelSoTeh();
    void AddRow();
    void ModRow();
    void ValRow();
    void RenRow();
    void DelRow();
    // The employer window, while no row is edited.
    void ShowEmployer();

    int mode() const { return mode_; }
    const std::shared_ptr<stravon::DBRecordset>& rows() const { return rows_; }
    lattora::DBGrid* grid() const { return DBgr_Ajat; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void browseSet();
    void editSet();
    void setMode(int m);
    bool loadRows();
    bool hasRows() const;

    std::shared_ptr<stravon::DBRecordset> rows_;
    lattora::DBGrid* DBgr_Ajat = nullptr;
    QLabel* lb_Caption = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_Rectif = nullptr;
    fernholt::DBTextBox* DBtx_TT = nullptr;
    fernholt::DBTextBox* DBtx_TV = nullptr;
    int mode_ = 0;
};

}  // namespace corvalt::declarations
