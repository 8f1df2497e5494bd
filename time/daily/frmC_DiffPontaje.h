// "Atentie!!!!": the employees whose daily timesheet disagrees with the monthly
// (cumulative) one, as the database's Corvalt_DifPontajZilnicCumulat lists them
// for the unit: employee, name, the timesheet column, its daily and its stored
// value. A read-only warning shown before a recalculation; the list fills the
// grid-and-print engine over a connection of the window's own, and Ctrl+S in the
// list saves it as a spreadsheet.
#pragma once

#include <memory>

#include "shell/wfForm.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace stravon {
class DBConnection;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::time::timedaily {

class frmC_DiffPontaje : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DiffPontaje(QWidget* parent = nullptr);
    ~frmC_DiffPontaje() override;

    // True when the unit's function returns at least one row; a failing call is
    // logged and answers False. The argument is kept and not used.
    bool Init(int16_t aTip);

    // The call text: " Corvalt_DifPontajZilnicCumulat(<unit>)".
    const QString& callText() const { return call_; }
    corvalt::print::TabulorGrid* grid() const { return xGrid; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool QueryUnload() override;

private:
    void FormLoad();
    void FillGrid();

    int16_t tip_ = 0;
    QString call_;
    std::shared_ptr<stravon::DBConnection> conn_;
    QFrame* shAntet = nullptr;
    QFrame* pctAntet = nullptr;
    QLabel* lbAntet1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLineEdit* txtEscapeSkinBug = nullptr;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

// The recalculation's check of the daily against the cumulative timesheet: in
// daily mode 2 the differences window is asked (Init(0)) and, when it has rows,
// shown modally over `owner`; True in mode 2, False in the other modes.
bool CheckDiffPontaje(QWidget* owner);

}  // namespace corvalt::time::timedaily
