// " Pontaj detaliat ext.": what the two external daily timesheet windows share (the
// browser of the month's employees and the window of one employee): the calendar
// of the shown month (an hours box and a minutes box a day, a week a row), the
// totals, the flags "Activ :" and "Pontaj zilnic blocat :", the hire and leaving
// dates, the employee's permits, the move between the working month and the next,
// the checks of the day boxes, the save with the centralisation, and the permits'
// deletion and entry.
//
// The save runs in one unit of work on the program's connection: the follow-up
// entries the code picker queued for this window, the row, and the centralisation
// when the working month is shown. Leaving editing without saving drops the queue.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "shell/SavedRows.h"
#include "shell/wfForm.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/ExtCells.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QFrame;
class QVBoxLayout;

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

// The permits statement of an employee, stored under the working month, with the
// exit and the return as dd/mm/yyyy and hh:mm texts; the browser's column order
// when `browser`. Without an ORDER BY, so that a window may narrow it.
QString PermitsSql(int32_t aMarca, bool browser);
// The permits of the statement; null after logging.
std::shared_ptr<stravon::DBRecordset> ReadPermits(const QString& sql);

class ExtTimesheet : public wfForm, public SickFollowUpOwner, public PermitRowOwner {
    Q_OBJECT
public:
    explicit ExtTimesheet(QWidget* parent = nullptr);
    ~ExtTimesheet() override;

    SickFollowUpQueue& FollowUpQueue() override { return queue_; }
    bool SaveRowWith(const QString& failure, const std::function<void()>& inside) override {
        return WriteRow(failure, nullptr, inside);
    }

    // ---- state ----
    int16_t ModEdit() const { return modEdit_; }
    bool NextMonthShown() const { return next_; }
    int16_t ShownYear() const;
    int16_t ShownMonth() const;
    int32_t Marca() const { return marca_; }
    const QString& Label() const { return label_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsPontZi() const { return rcsPontZi_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsExcPon() const { return rcsExcPon_; }
    fernholt::DBTextBox* HoursBox(int day) const { return DBtx_Zo[day - 1]; }
    fernholt::DBTextBox* MinutesBox(int day) const { return DBtx_Zm[day - 1]; }
    // Lays the calendar out for the month; the boxes after its last day hidden.
    void PlaceDays(int16_t year, int16_t month);
    // Row (0 the first week) and weekday column (0 Monday) of a day in the calendar.
    std::pair<int, int> DayPosition(int day) const;

    // ---- the day boxes ----
    // The code's row in the unit's external code table (empty when it has none);
    // null after the error box. The code comes back padded to two characters.
    std::shared_ptr<stravon::DBRecordset> GetLineCodPont(QString& code);
    // The check of a box being left; false when the focus stays in it.
    bool DBtx_Zo_Validate(int day);
    bool DBtx_Zm_Validate(int day);
    // Key filters: the key that reaches the box (0 when refused).
    virtual int16_t FilterHoursKey(int day, int16_t ascii) const;
    virtual int16_t FilterMinutesKey(int day, int16_t ascii) const;
    int32_t GetTotMinute() const;
    void CalcTotal();

    // ---- actions ----
    virtual void ModPontZi();
    // "Validez": the checks, then the save; false keeps the window editing.
    bool ValPontZi();
    void RenPontZi();
    void ToggleMonth();
    virtual void ShowCodPon(int16_t aContext, int16_t aZiua);
    void ShowInOut();

    // ---- permits ----
    // The permits of the employee stored under the working month; the single-employee
    // window keeps those of the shown month. Null after logging.
    virtual std::shared_ptr<stravon::DBRecordset> GetRcsExcPon(int16_t aAnul, int16_t aLuna, int32_t aMarca) = 0;
    // The day of the shown month the current permit belongs to, -1 when none.
    int GetZiPermis() const;
    void DelExc();
    void AddExcep();
    // Writes the boxes as the row of the shown month with the centralisation, through
    // the month's door over the row as the window showed it: a row changed since is
    // asked about, and saving anyway writes only the days this clerk changed (a day
    // whose boxes show what they showed goes back as stored) and shows the row again
    // as saved. `typed`: the boxes as the clerk left them before the checks tidied
    // them (none: as they are); `inside` runs in the save's transaction ahead of the
    // row (a permit's own statement). False after the error box (`failure` names it),
    // or declined.
    bool WriteRow(const QString& failure, const cells::Month* typed = nullptr,
                  const std::function<void()>& inside = {});

protected:
    virtual cells::Window kind() const = 0;
    // The modify right (mask 4 on idPontZil).
    virtual bool canWrite() const;
    virtual void mainSet() = 0;
    virtual void editSet() = 0;
    // The state of the main set's actions after the employee or the month changed.
    virtual void AccActPontZi();
    // The follow-up user of the browser: no check of an hours box, the picker instead.
    virtual bool followUpBoxes() const { return false; }
    // The picker's day for "CodifPon".
    virtual int16_t codifPonDay() const { return 0; }
    virtual void enableGrids(bool enabled);
    virtual void hoursBoxEntered(int day);
    virtual void hoursBoxLeft() {}

    // Builds the common controls into `body`; the permits grid sits in a frame named `permitFrame`.
    void buildCommon(QVBoxLayout* body, const QString& permitFrame);
    // Reads the employee's row and permits of the shown month; false when either fails.
    bool ReadEmployee();
    // Dates, flags, boxes and totals from the row.
    void ShowRow();
    // The row read again as it is stored now and shown, as an editing begins.
    void ShowStoredRow();
    void PrepGridExcept();
    void SetCuloriMod();
    void EnableEditZile(bool enabled);
    void setAction(const char* name, bool visible, bool enabled = true);
    void leaveEdit();
    bool hasRow() const;
    cells::Month readBoxes() const;
    void writeBoxes(const cells::Month& month);
    void setShownMonthLabel();
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

    int16_t anul_ = 0;  // the working month
    int16_t luna_ = 0;
    bool next_ = false;
    int16_t modEdit_ = 0;
    bool saving_ = false;
    bool built_ = false;
    int32_t marca_ = 0;
    QString label_;
    std::shared_ptr<stravon::DBRecordset> rcsPontZi_;
    std::shared_ptr<stravon::DBRecordset> rcsExcPon_;
    std::shared_ptr<stravon::DBRecordset> rcsDateAng_;
    std::shared_ptr<stravon::DBRecordset> rcsDateSal_;
    SickFollowUpQueue queue_;

    QCheckBox* ck_ForFocus = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* TxDt_DataUnit = nullptr;
    fernholt::DBTextBox* txDt_DataPlec = nullptr;
    QCheckBox* ck_Activ = nullptr;
    QCheckBox* ck_Lkd = nullptr;
    QWidget* fr_zSapt = nullptr;
    QGridLayout* days_ = nullptr;
    QLabel* lb_Zs[7] = {};
    QWidget* dayCell_[31] = {};
    fernholt::DBTextBox* DBtx_Zo[31] = {};
    fernholt::DBTextBox* DBtx_Zm[31] = {};
    fernholt::DBTextBox* DBtx_Total[3] = {};
    QLabel* lb_Except = nullptr;
    QFrame* pct_Except = nullptr;
    lattora::DBGrid* DBgr_Except = nullptr;

private:
    // The row as the window shows it (rcsPontZi_) watched, and the boxes it shows.
    void watchShownRow();
    // The permit `id` deleted, a permit already gone raising (nothing saved).
    static void deletePermit(int32_t id);

    shell::WatchedRow watched_;
    cells::Month shown_{};
    QMetaObject::Connection focusWatch_;
    void dayFocusChanged(QWidget* old, QWidget* now);
    int dayOf(QWidget* w, bool& hours) const;
    void showOutcome(const cells::Outcome& out, int day);
};

}  // namespace corvalt::time::time252
