// " Foi de boala": the sick-leave certificates of one employee in the month context.
// The employee frame with the number, the name and the employee's data
// (EmployeeFrame), the employee found by his name (NameSearch); the grid of the
// month's certificates; under it, in one place, the panel of the certificate being
// added or opened (CertificatePanel, laid out by the unit's detail level in PanelGrid)
// or the frame of the employee's month totals; the mode's colours (ModeColors). The
// window holds the modes, the actions and the order of things; what follows in the
// panel when a field is left is PanelBases'; the rules it applies are values' rules
// beside it: what F6 computes and what the panel shows of a certificate in PanelRules,
// the checks of a date left and of the save in CertificateChecks, the save's statements
// in CertificateSave.
#pragma once

#include "shell/SavedRows.h"

#include <map>

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shell/wfForm.h"
#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/TotaluriFB.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace corvalt {
class Error;
}
namespace fernholt {
class DBTextBox;
class DBComboBox;
class DBCheckBox;
}  // namespace fernholt
namespace lattora {
class DBGrid;
}

namespace corvalt::time::timesick {

class CertificatePanel;
class EmployeeFrame;
class NameSearch;
class PanelBases;

class frmC_FB : public wfForm {
    Q_OBJECT
public:
    explicit frmC_FB(QWidget* parent = nullptr);
    ~frmC_FB() override;

    bool Init() override;
    // The pay sheet's opening: a number other than 0 is loaded as if typed.
    Q_INVOKABLE bool InitFrmFM(int aMarca);

    // -1 no employee, 0 view, 1 add, 2 modify (also a certificate opened read-only).
    int16_t MyActions() const { return myActions_; }

    // The employee of DBtx_Marca (the number box's validation).
    void ValidMarca();
    void AddFB();
    void ModFB();
    void RenuntFB();
    void DelFB();
    void CautaNumeFB();
    // F6 of the panel: the dates checked, then the employer's, the fund's and the
    // unpaid days from the database's day functions.
    void CalcZilePlatite();
    // F9 of the panel: every check and question, then the certificate, the
    // employee's month totals and, in edition 252, the timesheet codes saved together.
    void ValidFB();
    // F4: the employee's bases, recomputed first by the database when it can.
    void ShowFormBazaCAS();
    // The totals frame from the certificates of the record set.
    void ClcTotaluriFB();
    // 0 clears the employee and the totals; 1 shows the employee of RcsAng.
    void RefreshValues(int aHow);
    void FormBars(int16_t aMyActions);

    const std::shared_ptr<stravon::DBRecordset>& RcsFB() const { return rcsFB_; }
    const std::shared_ptr<stravon::DBRecordset>& RcsBazeCAS() const { return rcsBazeCAS_; }
    // The list of the name search, while it is shown.
    lattora::DBGrid* NameList() const { return dbGrid_; }

protected:
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void InitControlsFB();
    void SetModeColors();
    void FitFormHeight();
    void ShowFBInPanel();
    void showPanel(const mod_FB::FoaieBoala& fb);
    void TipBoalaChange();
    void AvizClick();
    void UrgClick();
    void marcaChanged();
    void gridFocusIn();
    void gridFocusOut();
    void viewSet();
    void editSet();
    // F2 "DetPont": the external daily timesheet of the employee, modally.
    void ArataPontajDetaliat();
    void setVisibleAction(const char* name, bool on);
    mod_FB::PerecheICop storedICop() const;
    bool addAllowed() const;
    int32_t marca() const;
    void validMarca();
    bool loadEmployee(int32_t m);
    bool loadFailed(const corvalt::Error& e);

    // The certificate as the panel holds it, of the employee typed and, when it is
    // changed, with its key.
    mod_FB::FoaieBoala panelFB() const;
    void onFocusLeave(QWidget* old, QWidget* now);
    void introManClick();
    void acceptClick();
    void neplatitaClick();
    void continClick();
    void recalcProcClick();
    bool validFB(QString& focus);
    bool salveazaFB();
    bool editing() const { return myActions_ == 1 || myActions_ == 2; }

    QMetaObject::Connection focusWatch_;
    int16_t myActions_ = -1;
    bool viewPublished_ = true;
    bool loading_ = false;
    bool validating_ = false;
    bool inTypeChange_ = false;
    bool inHandler_ = false;
    std::shared_ptr<stravon::DBRecordset> rcsAng_, rcsFB_, rcsBazeCAS_, rcsCaLun_;
    // The employee's certificates as stored when the window read them (or last saved
    // them), by Id_FB: a modification watches its row from there.
    std::map<int32_t, shell::RowImage> shownFB_;
    void readShownFB(int32_t marca);
    std::unique_ptr<EmployeeFrame> employee_;
    std::unique_ptr<NameSearch> names_;
    std::unique_ptr<CertificatePanel> panel_;
    std::unique_ptr<PanelBases> bases_;

    QGroupBox* fr_DaSalAng = nullptr;
    QGroupBox* fr_Boli = nullptr;
    QGroupBox* fr_BoliT = nullptr;
    QWidget* pct_grid = nullptr;
    lattora::DBGrid* DBgr_FB = nullptr;
    lattora::DBGrid* dbGrid_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_Focus = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_Nume = nullptr;
    fernholt::DBComboBox* DBcb_TipBoala = nullptr;
    fernholt::DBComboBox* DBcb_LocPrescriere = nullptr;
};

}  // namespace corvalt::time::timesick
