// "Declaratii AsS": the insured persons of the month's health-insurance declaration
// (annex a), one grid row per person, edited in place and posted through the grid's
// recordset; the health-fund picker of a row, the general take-over from the pay
// tables, and the windows of a person's certificates and co-insured dependants. Every
// way of leaving recomputes the employer totals first; the employer window opens on
// its own key (fx 22), after the same recomputation.
// Opened modeless, once, by modDeclAsS::RunDeclAss.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QLabel;
class QWidget;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclAsS1 : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    enum Mode : int16_t { Browsing = 0, Adding = 1, Editing = 2 };

    // The windows opened from here that their own work builds: the certificates (F2)
    // and the co-insured persons (F3) of the current row, and the employer window (fx 22,
    // "&Angajator"). Each is opened modally, owned by this window.
    static std::function<void(frmC_DeclAsS1* owner)> OpenCertificates;
    static std::function<void(frmC_DeclAsS1* owner)> OpenCoInsured;
    static std::function<void(frmC_DeclAsS1* owner)> OpenEmployer;

    explicit frmC_DeclAsS1(QWidget* parent = nullptr);
    ~frmC_DeclAsS1() override;

    bool Init() override { return true; }
    // The employer records made when missing, the grid loaded; false after a failure
    // that has been told (the window then goes).
    bool FormLoad();

    // The month's insured persons, with the fund's code; null after a failure (told).
    std::shared_ptr<stravon::DBRecordset> GetRcsAsigAsS();
    void AddPers();
    void ModPers();
    void ValidPers();
    void RenuntPers();
    void DelPers();
    void ShowRezCAsS();
    // The question (when rows are shown), then the take-over.
    void PrelGen();
    void PrelGenAsS();
    // The employer totals recomputed, then the employer window; nothing while a row is
    // edited, nor when the recomputation fails (told).
    void ShowEmployer();

    Mode mode() const { return mode_; }
    bool pickerOpen() const;
    lattora::DBGrid* grid() const { return DBgr_Asig; }
    lattora::DBGrid* fundGrid() const { return DBgr_Rez; }
    const std::shared_ptr<stravon::DBRecordset>& persons() const { return persons_; }

    // IHostVars.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool loadGrid();
    void setFieldProperties();
    void applyGridLook();
    void browseSet();
    void editSet();
    void setMode(Mode m);
    void headerDoubleClicked(int16_t idxColumn);
    void cellEditStarting(int16_t idxColumn);
    bool rowsShown() const;
    void closePicker();

    Mode mode_ = Browsing;
    std::shared_ptr<stravon::DBRecordset> persons_;
    std::shared_ptr<stravon::DBRecordset> funds_;
    QLabel* lb_Decl = nullptr;
    QLabel* lb_LunAn = nullptr;
    lattora::DBGrid* DBgr_Asig = nullptr;
    QWidget* pct_Rez = nullptr;
    QLabel* lb_Rez = nullptr;
    lattora::DBGrid* DBgr_Rez = nullptr;
    bool codifEdit_ = false;
    bool leaving_ = false;
};

}  // namespace corvalt::declarations
