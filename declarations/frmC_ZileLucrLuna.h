// "Actualizare zile lucratoare in luna": the unit's working days of every month,
// pZileLuna, in one grid edited in place through its recordset. After a row is saved
// it offers to recompute the employer annex of the month in use when that exists.
// Opened modally from the pension declaration's insured annex.
#pragma once

#include <memory>

#include "shell/wfForm.h"

class QLabel;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_ZileLucrLuna : public wfForm {
    Q_OBJECT
public:
    explicit frmC_ZileLucrLuna(QWidget* parent = nullptr);
    ~frmC_ZileLucrLuna() override;

    // The recordset from the stored definition bound to the grid; false (told) when the
    // dialog may not be shown.
    bool Init() override;
    void FormLoad();

    void MainF5();
    void MainF6();
    void MainF8();
    void GridF9();
    void GridF10();

    const std::shared_ptr<stravon::DBRecordset>& rstZile() const { return rstZile_; }
    lattora::DBGrid* grid() const { return DBGrid_; }
    bool gridSetCurrent() const { return gridSet_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCaption();
    void publishSet(bool grid);
    void stateChanged();
    // After a row of (year, month) is saved.
    void afterUpdate(int32_t year, int32_t month);

    std::shared_ptr<stravon::DBRecordset> rstZile_;
    lattora::DBGrid* DBGrid_ = nullptr;
    QLabel* lbCaption = nullptr;
    bool gridSet_ = false;
};

}  // namespace corvalt::declarations
