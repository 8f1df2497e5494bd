// " Foi de boala": the sick-leave certificates of one employee in the month context.
// The employee frame with the number, the name search and the employee's data; the
// grid of the month's certificates; under it, in one place, the panel of the
// certificate being added or opened (laid out by the unit's detail level) or the
// frame of the employee's month totals. The window reads and writes its boxes; the
// rules it applies are values' rules beside it: what F6 computes and what the panel
// shows of a certificate in PanelRules, the checks of a date left and of the save in
// CertificateChecks, the save's statements in CertificateSave.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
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
class QGridLayout;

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
    struct Rand;
    void buildControls();
    void buildTotals();
    void AranjeazaCampuriFB();
    void InitControlsFB();
    void IncarcaTipuriFB(const QString& aLista);
    void SetModeColors();
    void LockFieldsFB();
    void FitFormHeight();
    void ShowFBInPanel();
    void showPanel(const mod_FB::FoaieBoala& fb);
    void TipBoalaChange();
    void TipBoalaValidate();
    void AvizClick();
    void UrgClick();
    void marcaChanged();
    void numeChanged();
    void chooseName();
    void gridFocusIn();
    void gridFocusOut();
    void viewSet();
    void editSet();
    // F2 "DetPont": the external daily timesheet of the employee, modally.
    void ArataPontajDetaliat();
    void setVisibleAction(const char* name, bool on);
    void writeTotals(const mod_FB::TotaluriFB& t);
    mod_FB::PerecheICop storedICop() const;
    bool addAllowed() const;
    int32_t marca() const;
    void validMarca();
    bool loadEmployee(int32_t m);
    bool loadFailed(const corvalt::Error& e);

    fernholt::DBTextBox* tx(const QString& name) const;
    fernholt::DBCheckBox* ck(const QString& name) const;
    QWidget* ctl(const QString& name) const;
    void setText(const QString& name, const QString& text) const;
    QString text(const QString& name) const;
    void enable(const QString& name, bool on) const;
    void showCtl(const QString& name, bool on) const;
    void focusInto(const QString& name) const;
    int16_t tipBoala() const;

    // The certificate as the panel shows it, and its days and amounts written back.
    mod_FB::FoaieBoala panelFB() const;
    void putSume(const mod_FB::FoaieBoala& fb);
    void putLB(const mod_FB::FoaieBoala& fb);
    void putZile(const mod_FB::FoaieBoala& fb);
    void recalcEpisod();
    QDate renormalize(const QString& name);
    void clcSume();
    void setProcent(mod_FB::FoaieBoala& fb) const;
    void onFocusLeave(QWidget* old, QWidget* now);
    void editZile(const QString& name);
    void statusInegalitati();
    void editZilePlatite(bool unitate);
    void editProcMaj();
    void introManClick();
    void acceptClick();
    void neplatitaClick();
    void leaveDataFB(int i);
    void leaveDataAcord(const QString& name);
    void leavePlAsig();
    void continClick();
    void recalcProcClick();
    void zilePlatiteDupaDate(mod_FB::FoaieBoala& fb);
    bool validFB(QString& focus);
    bool salveazaFB();
    bool editing() const { return myActions_ == 1 || myActions_ == 2; }

    QMetaObject::Connection focusWatch_;
    int16_t myActions_ = -1;
    bool viewPublished_ = true;
    bool loading_ = false;
    bool typedName_ = false;
    bool validating_ = false;
    bool inTypeChange_ = false;
    bool inHandler_ = false;
    std::shared_ptr<stravon::DBRecordset> rcsAng_, rcsFB_, rcsBazeCAS_, rcsCaLun_, rcsNume_;
    std::vector<std::pair<corvalt::Value, QString>> tipuriFB_;  // TipuriFB
    std::map<QString, QWidget*> controls_;
    std::vector<QWidget*> panelOrder_;  // the panel's controls of the level, in tab order

    QGroupBox* fr_DaSalAng = nullptr;
    QGroupBox* fr_Boli = nullptr;
    QGroupBox* fr_BoliT = nullptr;
    QGridLayout* boliLayout_ = nullptr;
    QWidget* pct_grid = nullptr;
    lattora::DBGrid* DBgr_FB = nullptr;
    lattora::DBGrid* dbGrid_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_Focus = nullptr;
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_Nume = nullptr;
    fernholt::DBComboBox* DBcb_TipBoala = nullptr;
    fernholt::DBComboBox* DBcb_LocPrescriere = nullptr;
    QLabel* lblCNPCopil = nullptr;
};

}  // namespace corvalt::time::timesick
