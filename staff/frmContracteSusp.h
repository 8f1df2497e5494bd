// The register of suspended employment contracts "Evidenta contractelor
// suspendate": one suspension a row of the editing grid, with its type, dates,
// request and, for a secondment, the details the monthly declaration needs. Kept
// unit-wide (pCSTot) where the database has that table, else by month
// (pContracteSuspendate). Opened by the dispatcher for "idContrSuspendate".
#pragma once

#include <QString>

#include <memory>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"
#include "shell/wfForm.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QWidget;

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBConnection;
}

namespace corvalt::staff {

class frmContracteSusp : public wfForm {
    Q_OBJECT
public:
    enum Mode : int { Browse = 0, Modify = 1, Add = 2 };

    explicit frmContracteSusp(QWidget* parent = nullptr);
    ~frmContracteSusp() override;

    bool Init(bool jobList);
    bool Init() override { return Init(false); }

    // The dispatcher's opener of "idContrSuspendate".
    static void Open(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                     int32_t aDefaAccess);

    // True when the row was written.
    bool LoadSave();
    void LoadCancelSave();
    void LoadStergere();
    // The register's rows as the grid shows them, for the filters of the window.
    QString RegisterQuery() const;

    Mode mode() const { return mode_; }
    bool unitWide() const { return unitWide_; }
    corvalt::print::TabulorGrid* grid() const { return xGrid; }
    QCheckBox* expiring() const { return chkExpirate; }
    QCheckBox* all() const { return chkSiDinArhiva; }
    QDateEdit* date() const { return dtpData; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mainActions();
    void editActions();
    void fill();
    void layout();
    void look();
    void startAdd();
    void startEdit();
    void timesheet();
    void chooseEmployee(int row, bool lookup);
    void employeeChosen(int row);
    QString cell(int row, const char* column) const;
    void current(int row, const char* column);
    bool refuse(int row, const char* column, const QString& text, int flags);
    // " WHERE ..." of the stored row of the grid's `row` with that type and those dates.
    QString keyWhere(int row, const QString& type, const QString& start, const QString& end) const;

    bool unitWide_ = true;
    bool jobList_ = false;
    Mode mode_ = Browse;
    int editRow_ = -1;
    QString storedStart_, storedEnd_, storedReturn_, storedType_;
    // The modified row as stored when the modify began.
    shell::RowImage shown_;
    bool savedAnyway_ = false;
    std::shared_ptr<stravon::DBConnection> conn_;
    QLabel* lbAntet2 = nullptr;
    QCheckBox* chkExpirate = nullptr;
    QCheckBox* chkSiDinArhiva = nullptr;
    QWidget* pctDtpData = nullptr;
    QDateEdit* dtpData = nullptr;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

}  // namespace corvalt::staff
