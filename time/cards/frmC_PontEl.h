// "Pontaj electronic": the electronic timesheet of the card-reader edition. The
// summary grid lists the month's employees with their card, one value and one
// gate time a day and the month's totals; a second grid shows the movements of a
// day, those of the current card, or the employees still missing from the
// summary. The clerk imports the gates' daily files, removes repeated movements,
// processes the movements into day times, transforms them into whole hours,
// corrects the day values, gives, replaces and withdraws cards and takes the new
// employees over. In an archived month only the views are offered.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"
#include "time/cards/PontElCore.h"

class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace zenthor {
class TextDate;
}

namespace corvalt::time::timecards {

class frmC_PontEl : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_PontEl(QWidget* parent = nullptr);
    ~frmC_PontEl() override;

    bool Init() override;

    // The actions.
    bool PrelFisPontEl();
    void PrelPontEl();
    void ProcesPontEl();
    void DelDupli();
    void TransfoPont();
    void ModPontEl();
    void ModCard();
    void DetachCard();
    void ValidPontEl();
    void RenuntPontEl();
    void ShowZiPontEl();
    void ShowDataSel();
    void ShowOmPontEl();
    void ShowNoiAng();
    void PrelNoiAng();
    void RevinPontEl();
    void Liste();
    bool ShowPontEl();
    void CalcTotLucr();
    // The after-column-edit check of the summary grid (visible column index).
    void CellEdited(int16_t column, corvalt::Value& value, bool& cancel);
    // Sorts the second grid by the remembered column, ascending or descending.
    void SortGrid(bool ascending);

    // The question of a save over the summary's row changed since the grid showed it.
    static QString ChangedSinceShownText(int32_t marca, const QString& name);

    static QStringList PontElStrToMatrix(const QString& aString) { return timecards::PontElStrToMatrix(aString); }

    // IHostVars: the day norm and the two exchange rates.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    const std::shared_ptr<stravon::DBRecordset>& summary() const { return rcsCent_; }
    const std::shared_ptr<stravon::DBRecordset>& second() const { return rcsSecond_; }
    lattora::DBGrid* summaryGrid() const { return DBgr_PontElCent; }
    lattora::DBGrid* secondGrid() const { return DBgr_PontEl; }
    bool ModCardActiv() const { return modCardActiv_; }
    void setSortColumn(int16_t c) { sortColumn_ = c; }
    const QDateTime& firstMovement() const { return first_; }
    const QDateTime& lastMovement() const { return last_; }

protected:
    // The changing actions' right (mask 4 on idPontEl).
    virtual bool canWrite() const;
    // The program's message box; tests answer it.
    virtual int16_t box(const QString& msg, const QString& detail, int32_t flags, const QString& title);
    // The open-file dialog: false when cancelled; path and title of the file.
    virtual bool chooseFile(QString& path, QString& title);
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildControls();
    void mainSet();
    void editSet();
    void confirmSet(const QString& caption, bool confirmVisible);
    void setMonthLabel();
    void formatSummary();
    void secondGridAt(int widthTwips, int32_t backColor);
    void leaveSecond();
    int32_t currentMarca() const;
    QString currentText(const QString& field) const;
    std::vector<int32_t> summaryMarcas() const;
    bool reposition(int32_t marca);
    void saveCard();
    void runTransform();
    void saveEdit();
    QString daySql(const QString& order = QString()) const;
    QString cardSql(const QString& order = QString()) const;
    void paintStates();
    void batchError(const QString& what, const corvalt::Error& e);

    bool modCardActiv_ = false;
    bool editing_ = false;  // the current row is being edited
    bool built_ = false;
    enum class Second { None, Day, Card, NewEmployees } second_ = Second::None;
    int16_t sortColumn_ = -1;
    QDateTime first_, last_;
    std::shared_ptr<stravon::DBRecordset> rcsCent_;
    std::shared_ptr<stravon::DBRecordset> rcsSecond_;

    lattora::DBGrid* DBgr_PontElCent = nullptr;
    lattora::DBGrid* DBgr_PontEl = nullptr;
    QLabel* lb_Legend = nullptr;
    QLabel* lb_Ziua = nullptr;
    zenthor::TextDate* TxDt_Ziua = nullptr;
    QLabel* lb_DataSel = nullptr;
    QLabel* lb_LunAn = nullptr;
    QWidget* pct_ModCard = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    QLabel* lb_NuPre = nullptr;
    fernholt::DBTextBox* DBtx_Card[2] = {};
    QWidget* pct_Transform = nullptr;
    fernholt::DBTextBox* DBtx_Surplus[2] = {};
    int surplusTyping_ = -1;
    QPushButton* bt_Liste = nullptr;
    QMenu* popGridSort = nullptr;
};

}  // namespace corvalt::time::timecards
