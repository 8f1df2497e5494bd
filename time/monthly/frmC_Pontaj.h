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
#include "staff/SavedRows.h"
#include "time/monthly/PontajChecks.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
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

class HostBox;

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

    void FormInit();
    void RefreshValues(int a);
    void RefreshRcs();
    QString GetCmpExtPontaj() const;
    void AccDPontaj(bool open);
    void CulDPontaj();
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
    bool PutValuesInDB();

    // The stores of a load: the hourly tariffs (recomputed before the records open,
    // stored with the items) and the item procedures, in one transaction outside an
    // archived month. A failing statement rolls them all back and is raised.
    struct Tariffs {
        bool found = false;
        std::vector<std::pair<QString, corvalt::Value>> values;
    };
    Tariffs CalcTarifeOrare(int32_t marca);
    void StoreLoad(int32_t marca, const Tariffs& tariffs);
    void CalcUpd_zCon_Etot();
    void CalcUpd_zEfLuc(int16_t zile);
    void CalcUpd_SalEfLuc();
    void CalcUpd_TichMasa();
    void CalcUpd_LeiZLib();
    void CalcUpd_LeiOra();
    void CalcUpd_LeiGarda();
    void CalcUpd_LeiNoapte();
    void CalcUpd_LeiSupli();
    void CalcUpd_LZStudii();
    void CalcUpd_LZEvFam();
    void CalcUpd_LZ75();
    void CalcUpd_LZ75Plus();
    void CalcUpd_ZileTM();
    void CalcUpd_ZileIB();
    void CalcUpd_LZOblig();
    void CalcUpd_LeiIntre();
    void CalcUpd_LeiSoTeh();

    // The amounts shown while typing: worked-time pay, output amounts, and the
    // amounts of leave, family events, obligations, interruptions and training.
    void CalcSalEfLuc();
    void CalcLeiReal();
    // The output of the worked-time pay without piece-work: the pay, or its percentage
    // to a whole leu (half up) under the percentage option.
    Value OutputOfPay(double pay) const;
    void CalcLeiCon();
    void CalcLeiEvFam();
    void CalcLeiOblig();
    void CalcLeiIntre();
    void CalcLeiStudii();
    // The box's text replaced by the number it starts with ("7,5" gives 7, "" 0).
    double CleanBox(const QString& box);

    // The leaving check of a box (an array element by "Name(i)"): cleaning or
    // formatting, the amounts and recounts that depend on it, and its warning. It
    // never keeps the focus. Boxes without a check are ignored.
    void LeaveBox(const QString& box);
    // The change of DBtx_ZBICop in edit mode: cleaned, totals and suspension days.
    void ZBICopChanged();

    // The recounts.
    void CalcOrePont();
    void CalcZConTot();
    void CalcZSuspClc();
    void CalcTichMasa();
    void CalcSpPon();

    // The employee load (DBtx_Marca's Validate) and the change of the number.
    void LoadMarca();
    void MarcaChanged();

    int16_t Mode() const { return mode_; }
    bool PluginLoaded() const { return !particId_.isEmpty() && xParticPont_; }
    corvalt::plugins::IParticPont* ParticPont() const { return xParticPont_; }

    // Where FormInit put a control of the two-column flow: row, column (0 left, 1
    // right; the leave row spans both) and the group's name; row -1 outside the flow.
    struct Cell {
        int row = -1;
        int col = -1;
        QString group;
    };
    Cell CellOf(const QString& control) const;
    // The shown controls of the flow in tab order.
    QStringList FlowOrder() const;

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
    std::shared_ptr<stravon::DBRecordset> rcsPontaj() override { return rcsPontaj_; }
    std::shared_ptr<stravon::DBRecordset> rcsExtPontaj() override { return rcsExtPontaj_; }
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
    void CalcOreNoapte() override;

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
    void keyFilters();
    // The typed characters a box cancels; Enter moves on to the next control.
    void filterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels);
    // The leaving checks: the control that `old` lies in when focus moves to `now`.
    void focusLeft(QWidget* old, QWidget* now);
    void viewSet();
    void loadPlugin(bool& failed);
    bool probeReduOreLucrate();
    void placeFlow();
    void notFound(const QString& t);
    // The employee's month rows as the window shows them, for its save to tell whether
    // another clerk or the payroll run stored them meanwhile (frmC_PontajSave.cpp).
    void watchRows(int32_t n);
    std::vector<staff::WatchedRow> rowsOf(int32_t n) const;
    void invalidNumber();
    void showActionsByOutcome(int32_t n);
    void fillBases();
    void fillItems();
    void clearAll();
    void onCuTichMasa();
    void onExcTichMasa();
    int32_t marcaNumber() const;
    // The employee's hours per day, from his month row (0 without one).
    int16_t oreZi() const;
    QString monthWhere(int32_t n, const QString& prefix = QString()) const;
    corvalt::Value J(const QString& field) const;
    corvalt::Value X(const QString& field) const;
    void setJ(const QString& field, const corvalt::Value& v);
    void setX(const QString& field, const corvalt::Value& v);
    fernholt::DBTextBox* tx(const QString& name) const;
    HostBox& hostBox(const QString& name);
    void setText(const QString& box, const QString& text);
    void setNum(const QString& box, const corvalt::Value& v);
    QString text(const QString& box) const;
    double val(const QString& box) const;
    void enable(const QString& box, bool on);
    bool shown(const QString& box) const;
    bool hasBox(const QString& box) const;
    // What a leaving check gives back, applied: the boxes, the month row's fields,
    // then the recounts; the texts of the boxes a check reads.
    void apply(const CheckChanges& changes);
    void recount(Recount r);
    BoxTexts textsOf(const std::vector<QString>& boxes) const;

    // One UPDATE of the employee's month row, numbers only; none in an archived month.
    void storeRow(const QString& table, const std::vector<std::pair<QString, corvalt::Value>>& columns);
    double base(const corvalt::Value& v) const;
    void amountItem(const char* lei, const std::function<corvalt::Value()>& leiFn);
    void baseItem(bool joined, const char* days, const char* bz, const char* lei,
                  const std::function<corvalt::Value()>& baseFn, const std::function<corvalt::Value()>& leiFn,
                  const char* trace = nullptr);

    int16_t mode_ = -1;
    bool loading_ = false;
    bool closing_ = false;
    bool reduProbed_ = false;
    bool reduPresent_ = false;
    bool noChecks_ = false;    // focus moves that give the changes up
    std::shared_ptr<stravon::DBRecordset> rcsPontaj_, rcsExtPontaj_;
    // The month rows as the employee was shown, or as the window last saved them.
    std::vector<staff::WatchedRow> watched_;
    bool checking_ = false;    // a leaving check runs: the boxes it writes raise none of their own
    QString particId_;
    corvalt::plugins::IParticPont* xParticPont_ = nullptr;

    std::map<QString, QWidget*> controls_;
    std::map<QString, QWidget*> groups_;  // group name -> its cell
    std::vector<QString> groupOrder_;
    std::map<QString, std::unique_ptr<HostBox>> hostBoxes_;
    std::vector<int> slotsOre_, slotsPr_, slotsNeac_;

    QGroupBox* fr_DaSalAng = nullptr;
    QGroupBox* Spacer_TotPon = nullptr;
    QGridLayout* flow_ = nullptr;
    QWidget* bottomJuly_ = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lbLocMunca = nullptr;
    QLabel* lbImportat = nullptr;
    QLabel* lb_extens = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QCheckBox* ck_CuTichMasa = nullptr;
    QCheckBox* ck_ExcTichMasa = nullptr;
    QWidget* ticketRow_ = nullptr;
};

// The program-wide instance of the monthly timesheet (the one the dispatcher's
// "idPontaj" opens, or the one another window opened on an employee).
extern QPointer<frmC_Pontaj> frm_Pontaj;

}  // namespace corvalt::time::timemonthly
