// " Pontaj zilnic": the daily timesheet of daily mode 1. The grid lists the
// employees of the working month (those the user may see); the day boxes of the
// current employee are laid out as a month calendar (a row a week, a column a
// weekday), with the month's totals under them. The clerk edits one employee's
// cells through the floating code list, fills a code over a range of days, saves,
// or has the server initialise one employee or every employee.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/host/IWrkSpace.h"
#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
class DBComboBox;
}  // namespace fernholt
namespace lattora {
class DBGrid;
}

namespace corvalt::time::timedaily {

class frmC_PontZi : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_PontZi(QWidget* parent = nullptr);
    ~frmC_PontZi() override;

    // Builds the window and loads the grid; false after the error box.
    bool Init() override;

    // The actions.
    void ModPontZi();
    bool ValidPontZi();
    void RenuntPontZi();
    void ExecInterval();
    void InitOm();
    void InitTot();

    // Day box i from the record (a cell 0 as one blank) with flag 1, all blanks with 0.
    void ShowPontZi(int flag);
    // The day boxes into the record (an empty box as 0).
    void PutPontZiInRcs();
    void EnableEdit(bool enabled);
    // The totals of the day boxes.
    void ShowTotals();

    // IHostVars of the pickers and plug-ins: the base-salary components and bonus
    // tables, the month's working days and the two exchange rates; nothing else.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    int16_t ModEdit() const { return modEdit_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsPontZi() const { return rcsPontZi_; }
    // The calendar of the day boxes: row 0 the weekday labels, then a row a week.
    QGridLayout* DaysLayout() const { return days_; }

protected:
    // The Modific, InitOm and InitToti right (mask 4 on idPontZil).
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    void PrepRcsPontZi();
    void layoutDays();
    void browseSet();
    void SetModeColors();
    void dayEntered(int index);
    void comboLeft();
    int daysOfMonth() const;
    int32_t currentMarca() const;
    void showRow(const std::shared_ptr<stravon::DBRecordset>& row);
    // The cells of a row read into the record and the boxes.
    void showImage(const shell::RowImage& row);
    bool confirmInit(const QString& who);
    bool runInit(int32_t marca);

    int16_t modEdit_ = -1;
    int comboDay_ = -1;  // the day box under the floating list, -1 when none
    bool built_ = false;
    bool placing_ = false;  // the list is being put over a box
    std::shared_ptr<stravon::DBRecordset> rcsPontZi_;
    // The current employee's row as read when his editing began, or as last saved.
    shell::WatchedRow watched_;

    lattora::DBGrid* DBgr_PontZi = nullptr;
    QWidget* daysFrame_ = nullptr;
    QGridLayout* days_ = nullptr;
    fernholt::DBTextBox* DBtx_Z[31] = {};
    QLabel* lb_Zs[7] = {};
    fernholt::DBComboBox* DBcb_Pon = nullptr;
    fernholt::DBTextBox* DBtx_OreZi = nullptr;
    fernholt::DBTextBox* DBtx_TPont[2] = {};
    fernholt::DBTextBox* DBtx_TEfLuc[2] = {};
    fernholt::DBTextBox* DBtx_TCode[10] = {};
    fernholt::DBTextBox* DBtx_Data[2] = {};
    QCheckBox* ck_SiInZL = nullptr;
    fernholt::DBComboBox* DBcb_Pontaj = nullptr;
    QPushButton* Bt_Exec = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
};

// The totals of a month's cells: the hours of the cells between "0" and "8" in
// character order (their leading number, the running sum rounded to whole hours,
// halves to even), and the count of each code, compared exactly.
struct PontZiTotals {
    double hours = 0;
    int codes[10] = {};  // CM, CO, N, Iv, EF, OC, FS, St, CC, NA
};
PontZiTotals CountPontZi(const QStringList& cells);

}  // namespace corvalt::time::timedaily
