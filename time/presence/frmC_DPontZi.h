// " Pontaj zilnic detaliat": the detailed daily presence register of daily mode 2.
// The employees of the month (DBgr_Pers) and the presence rows of the one under the
// cursor (DBgr_DPont): a date, a work place, a shift, a team, and hours or a day
// code. The clerk adds, modifies, deletes and re-initialises rows; after every
// change the employee's month totals are recounted into the totals panel and
// written into his pay rows. The lock panel holds values new rows take over and
// cannot change, the filter panel narrows the rows shown (read only while it
// filters), the totals panel shows the month's sums.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace corvalt::shell {
class Spacer;
}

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
namespace zenthor {
class TextDate;
}

namespace corvalt::time::timepresence {

class DPontZiPanels;

class frmC_DPontZi : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    // The three action sets; one at a time is the window's Actions.
    enum class ActionSet { Pers, DP, Edit };

    explicit frmC_DPontZi(QWidget* parent = nullptr);
    ~frmC_DPontZi() override;

    // The workstation's date, through which every date limit of the window is read;
    // the tests set it.
    static inline std::function<QDate()> Clock;
    static QDate Today();

    // Builds the record sets and prepares the window; False (logged) drops it.
    bool Init() override;

    // The statements of the employees and of one employee's rows.
    QString PersSql(const QString& aWhere, const QString& aOrderBy) const;
    std::shared_ptr<stravon::DBRecordset> GetRcsPersForDP(const QString& aWhere, const QString& aOrderBy);
    std::shared_ptr<stravon::DBRecordset> GetRcsDPontZi(int32_t aMarca, const QString& aFilt);

    // Entering rows.
    void AddDPontZi();
    void ModDPontZi();
    bool ValDPontZi();
    void RenDPontZi();
    void DelDPontZi();
    void ReinitPontZi();
    // Writes the employee's month totals (the totals boxes) into pCorvalt and pExtensii.
    bool UpdPontajCumulat(int32_t aMarca);
    void EnableNavig(bool aEdit);
    // The date rule of a row, a lock or a filter date: in the working month or the
    // next one, and not after aDataMax.
    bool CheckDataPontZi(const corvalt::Value& aData, const QDate& aDataMax, bool aCuMsg);
    // Stored rows of the employee on the date.
    int16_t CheckPontZi(int32_t aMarca, const QDate& aData);

    // The panels.
    QString GetFiltDPontZi();
    bool TreatFocus(bool aCuMsg);
    // The focus arriving at one of the two grids (the areas of the window).
    void PersGotFocus();
    void DPontGotFocus();

    int16_t Mode() const { return mode_; }
    ActionSet CurrentSet() const { return set_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsPers() const { return rcsPers_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsDPontZi() const { return rcsDPontZi_; }
    lattora::DBGrid* GridPers() const { return DBgr_Pers; }
    lattora::DBGrid* GridDPont() const { return DBgr_DPont; }
    // The date limits of the lock date and of the filter dates.
    static QDate LockLimit() { return Today().addDays(5); }
    static QDate FilterLimit();

    // IHostVars: the base-salary components and bonus tables, the month's working
    // days and the two exchange rates; nothing else.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    // The write right: mask 4 on idPontZil.
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wirePanels();
    void prepare();
    void setActions(ActionSet set);
    void setModeColors();
    void applyPersLayout();
    void applyRowsLayout();
    void bindRows(int32_t marca);
    void refillTotals();
    void employeeMoved();
    bool filtered() const;
    bool writeAllowed();
    void focusChanged(QWidget* old, QWidget* now);
    void leaveTeamBox(fernholt::DBTextBox* box);
    bool leaveDateBox(zenthor::TextDate* box, const QDate& limit);
    void lockDropDown(bool open, bool& cancel);
    void filtDropDown(bool open, bool& cancel);
    void totDropDown(bool open, bool& cancel);
    void afterDropDown(Spacer* panel);
    void beforeColEdit(int16_t column, bool& cancel);
    void afterColEdit(int16_t column, corvalt::Value& value, bool& cancel);
    void refreshFilter();
    void showDPActions();
    corvalt::Value persField(const char* name) const;
    int32_t currentMarca() const;
    int16_t currentOreZi() const;
    void traceNoHost(const char* text) const;

    int16_t mode_ = -1;
    bool loaded_ = false;
    bool focusing_ = false;  // a focus handler is moving the focus
    ActionSet set_ = ActionSet::Pers;
    QString locMList_;
    QString schList_;
    QString codList_;
    QString filter_;
    std::shared_ptr<stravon::DBRecordset> rcsPers_;
    std::shared_ptr<stravon::DBRecordset> rcsDPontZi_;

    lattora::DBGrid* DBgr_Pers = nullptr;
    lattora::DBGrid* DBgr_DPont = nullptr;
    QLabel* lb_LunAn = nullptr;
    QWidget* pct_Pers = nullptr;
    QWidget* pct_DPont = nullptr;
    QWidget* panels_ = nullptr;
    std::unique_ptr<DPontZiPanels> side_;
    QCheckBox* ck_ForFocus = nullptr;
    QPushButton* bt_Tiparire = nullptr;
};

}  // namespace corvalt::time::timepresence
