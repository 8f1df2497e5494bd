// " Pontaj": the monthly timesheet of one employee of the working month: worked
// hours, absences by kind and the time-based pay items beside them. The unit's
// configuration decides which groups are shown; they are laid out in two columns
// below the header, the worked time and the totals. Typing an employee number
// loads the employee; "Modific" opens the boxes that the mode and the switches
// allow. The window hosts the unit's rule plug-in and offers it the members it
// reaches by name.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/wfForm.h"
#include "time/monthly/HostBox.h"
#include "time/monthly/PontajAccess.h"
#include "time/monthly/PontajChecks.h"
#include "time/monthly/PontajFill.h"
#include "time/monthly/PontajItems.h"
#include "time/monthly/PontajLayout.h"
#include "time/monthly/PontajSave.h"
#include "time/monthly/PontajView.h"

namespace corvalt::shell {
class PluginLoader;
}

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
class DBCheckBox;
}  // namespace fernholt
namespace zenthor {
class TextNrFormat;
}

namespace corvalt::time::timemonthly {

class frmC_Pontaj : public wfForm,
                    public corvalt::host::IHostVars,
                    public corvalt::plugins::IPontajHost {
    Q_OBJECT
public:
    explicit frmC_Pontaj(QWidget* parent = nullptr);
    ~frmC_Pontaj() override;
    // What the question of a save over rows another clerk saved since the window read
    // them names (staff::ChangedSinceRead).
    static const QString kWhat;

    // Opening: FormLoad, PregPontaj (FormInit and the cleared boxes). False when the
    // rule plug-in could not be added: the module ends and the window is dropped.
    bool Init() override;
    // Opened over another window on one employee (no menu context).
    bool Init(QWidget* aForm, int32_t aMarca);
    Q_INVOKABLE bool InitPontaj(int aMarca);

    void FormInit() { layout_.Prepare(); }
    // The employee's rows in the boxes (a > 0), or every box cleared.
    void RefreshValues(int a) { a <= 0 ? fill_.ClearAll() : fill_.RefreshValues(); }
    void RefreshRcs() { fill_.RefreshRcs(); }
    QString GetCmpExtPontaj() const;
    void AccDPontaj(bool open) { access_.Open(open, PluginLoaded() ? xParticPont_ : nullptr); }
    void CulDPontaj() { access_.Paint(mode_, PluginLoaded() ? xParticPont_ : nullptr); }
    void ModPontaj();
    void RenuntPontaj();
    void RezPontaj();
    void ShowFormPonDet();
    void VizTotPontZi();
    void RevinTotPontZi();
    // "Preia": the register's sums into the timesheet, recomputed and saved.
    void PrelPontZi();
    void ReduOreLucrate();

    // F9 "Validez": the derived values, the absence check, the plug-in's recompute
    // and the save; back to view mode only after a commit.
    void PontValid();
    bool ValidZileLipsa();
    // The month's rows, the plug-in's own columns and the leave-days string in one
    // transaction; false after a rollback (its message shown).
    bool PutValuesInDB() { return save_.PutValuesInDB(); }
    // The employee's month rows read as the load reads them.
    QString joinedSql(int32_t n) const;
    QString extSql(int32_t n) const;
    // The rows as saved shown in the boxes.
    void reshowSaved();

    // The stores of a load: the hourly tariffs (recomputed before the records open,
    // stored with the items) and the item procedures, in one transaction outside an
    // archived month. A failing statement rolls them all back and is raised.
    using Tariffs = PontajItems::Tariffs;
    Tariffs CalcTarifeOrare(int32_t marca) { return items_.CalcTarifeOrare(marca); }
    void StoreLoad(int32_t marca, const Tariffs& tariffs) { items_.StoreLoad(marca, tariffs); }

    // The amounts shown while typing (PontajItems).
    void CalcSalEfLuc() { items_.CalcSalEfLuc(); }
    void CalcLeiReal() { items_.CalcLeiReal(); }
    Value OutputOfPay(double pay) const { return items_.OutputOfPay(pay); }
    void CalcLeiCon() { items_.CalcLeiCon(); }
    void CalcLeiEvFam() { items_.CalcLeiEvFam(); }
    void CalcLeiOblig() { items_.CalcLeiOblig(); }
    void CalcLeiIntre() { items_.CalcLeiIntre(); }
    void CalcLeiStudii() { items_.CalcLeiStudii(); }
    // The box's text replaced by the number it starts with ("7,5" gives 7, "" 0).
    double CleanBox(const QString& box) { return items_.CleanBox(box); }

    // The leaving check of a box (an array element by "Name(i)"): cleaning or
    // formatting, the amounts and recounts that depend on it, and its warning. It
    // never keeps the focus. Boxes without a check are ignored.
    void LeaveBox(const QString& box);
    // The change of DBtx_ZBICop in edit mode: cleaned, totals and suspension days.
    void ZBICopChanged();

    // The recounts.
    void CalcOrePont() { fill_.CalcOrePont(); }
    void CalcZConTot() { fill_.CalcZConTot(); }
    void CalcZSuspClc() { fill_.CalcZSuspClc(); }
    void CalcTichMasa() { fill_.CalcTichMasa(); }
    void CalcSpPon() { fill_.CalcSpPon(); }

    // The employee load (DBtx_Marca's Validate) and the change of the number.
    void LoadMarca();
    void MarcaChanged();

    int16_t Mode() const { return mode_; }
    bool PluginLoaded() const { return !particId_.isEmpty() && xParticPont_; }
    corvalt::plugins::IParticPont* ParticPont() const { return xParticPont_; }

    // Where FormInit put a control of the two-column flow (PontajCell).
    using Cell = PontajCell;
    Cell CellOf(const QString& control) const { return layout_.CellOf(control); }
    // The shown controls of the flow in tab order.
    QStringList FlowOrder() const { return layout_.FlowOrder(); }

    // The loader the window adds its rule plug-in with (the program's unless set).
    static void SetPluginLoader(PluginLoader* loader);

    // IHostVars
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    // IPontajHost
    std::shared_ptr<stravon::DBRecordset> rcsPontaj() override { return view_.rcsPontaj_; }
    std::shared_ptr<stravon::DBRecordset> rcsExtPontaj() override { return view_.rcsExtPontaj_; }
    corvalt::plugins::IHostBox& DBtx_Marca() override;
    corvalt::plugins::IHostBox& DBtx_OreAcord() override;
    corvalt::plugins::IHostBox& DBtx_OreRegie() override;
    corvalt::plugins::IHostBox& DBtx_RealBN() override;
    corvalt::plugins::IHostBox& lb_BN() override;
    corvalt::plugins::IHostBox& DBtx_OreNoapte() override;
    corvalt::plugins::IHostBox& TxFm_ProcReal() override;
    corvalt::plugins::IHostBox& DBtx_Realiz() override;
    corvalt::plugins::IHostBox& DBtx_LeiReal() override;
    corvalt::plugins::IHostBox& DBtx_SalEfLuc() override;
    corvalt::plugins::IHostBox& DBtx_OreEfLuc() override;
    corvalt::plugins::IHostBox& DBtx_LeiAcord() override;
    corvalt::plugins::IHostBox& DBtx_LeiRegie() override;
    corvalt::plugins::IHostBox& DBtx_OreZLib() override;
    corvalt::plugins::IHostBox& DBtx_OreCuOra() override;
    int DBtx_OreSpCount() const override;
    corvalt::plugins::IHostBox& DBtx_OreSp(int index) override;
    corvalt::plugins::IHostBox& DBtx_OreGarda(int index) override;
    corvalt::plugins::IHostBox& DBtx_OreSup(int index) override;
    // Cleans DBtx_OreNoapte and shows its amount (also called by the plug-in).
    void CalcOreNoapte() override { items_.CalcOreNoapte(); }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter in the employee number loads the employee instead of moving on.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Mask 4 on the menu context's identifier, or on "idPontaj" without one.
    virtual bool canModify() const;

private:
    void buildControls();
    // The leaving checks: the control that `old` lies in when focus moves to `now`.
    void focusLeft(QWidget* old, QWidget* now);
    void viewSet();
    void loadPlugin(bool& failed);
    bool probeReduOreLucrate();
    void notFound(const QString& t);
    void invalidNumber();
    void showActionsByOutcome(int32_t n);
    void fillBases();
    void onCuTichMasa();
    void onExcTichMasa();
    int32_t marcaNumber() const { return view_.marcaNumber(); }
    // The employee's hours per day, from his month row (0 without one).
    int16_t oreZi() const;
    QString monthWhere(int32_t n, const QString& prefix = QString()) const { return view_.monthWhere(n, prefix); }
    corvalt::Value J(const QString& field) const { return view_.J(field); }
    corvalt::Value X(const QString& field) const { return view_.X(field); }
    void setJ(const QString& field, const corvalt::Value& v) { view_.setJ(field, v); }
    void setX(const QString& field, const corvalt::Value& v) { view_.setX(field, v); }
    fernholt::DBTextBox* tx(const QString& name) const { return view_.tx(name); }
    HostBox& hostBox(const QString& name);
    void setText(const QString& box, const QString& text) { view_.setText(box, text); }
    void setNum(const QString& box, const corvalt::Value& v) { view_.setNum(box, v); }
    QString text(const QString& box) const { return view_.text(box); }
    double val(const QString& box) const { return view_.val(box); }
    void enable(const QString& box, bool on) { view_.enable(box, on); }
    bool shown(const QString& box) const { return view_.shown(box); }
    bool hasBox(const QString& box) const { return view_.hasBox(box); }
    // What a leaving check gives back, applied: the boxes, the month row's fields,
    // then the recounts; the texts of the boxes a check reads.
    void apply(const CheckChanges& changes);
    void recount(Recount r);
    BoxTexts textsOf(const std::vector<QString>& boxes) const;

    int16_t mode_ = -1;
    bool loading_ = false;
    bool closing_ = false;
    bool reduProbed_ = false;
    bool reduPresent_ = false;
    bool noChecks_ = false;    // focus moves that give the changes up
    bool checking_ = false;    // a leaving check runs: the boxes it writes raise none of their own
    QString particId_;
    corvalt::plugins::IParticPont* xParticPont_ = nullptr;

    std::map<QString, std::unique_ptr<HostBox>> hostBoxes_;

    // The boxes and the month rows, and the parts of the window that work on them.
    PontajView view_;
    PontajLayout layout_{*this, view_, [this] { focusNextChild(); }};
    PontajAccess access_{*this, view_};
    PontajItems items_{view_, [this] {
        if (PluginLoaded()) xParticPont_->xReCalc();
    }};
    PontajFill fill_{view_, items_};
    // The employee's month rows as the window shows them, for its save to tell whether
    // another clerk or the payroll run stored them meanwhile.
    PontajSave save_{*this, view_, kWhat, [this] { return PluginLoaded() ? xParticPont_ : nullptr; }};
};

// The program-wide instance of the monthly timesheet (the one the dispatcher's
// "idPontaj" opens, or the one another window opened on an employee).
extern QPointer<frmC_Pontaj> frm_Pontaj;

}  // namespace corvalt::time::timemonthly
