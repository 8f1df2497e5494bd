// The salary data window " Date de salarizare": for one employee of the open month
// his kind, contract, network, work place, hours, seniority and leave days,
// advance, meal tickets, exemptions, deductions, the salary with the components
// included in the base salary, and the increments, recomputed while the clerk types
// and saved in one transaction. A unit's client rule plug-in adds its own fields
// above the salary frame. The controls are not bound: the window copies its
// record sets into them, and the statement builders read them back by name.
//
// The routines are split by task: building and display here, the employee
// selection and editing in frmC_DaSalSelect.cpp, the live rules in
// frmC_DaSalRules.cpp, saving and removing in frmC_DaSalSave.cpp, the plug-in
// host in frmC_DaSalPlugin.cpp.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"
#include "pluginsdk/IHostWindows.h"
#include "shell/wfForm.h"
#include "staff/SavedRows.h"

namespace corvalt::shell {
class PluginLoader;
}
class QCheckBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace corvalt::plugins {
class IParticDaSal;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

class DaSalHostBox;

class frmC_DaSal : public wfForm, public corvalt::host::IHostVars, public corvalt::plugins::IDaSalHost {
    Q_OBJECT
public:
    enum Mode : int16_t { None = -1, Shown = 0, Editing = 2 };

    explicit frmC_DaSal(QWidget* parent = nullptr);
    ~frmC_DaSal() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Editing || wfForm::HasUnsavedChanges();
    }

    // The opening (InitDaSal, the layout, the plug-in). False when the plug-in could
    // not be added: the window is then dropped.
    bool Init() override;
    // Makes sure the employee has the month's rows; with aMarca <> 0 fixes the window
    // on him. True when the window may show him.
    bool InitStrictDaSal(int32_t aMarca);

    // ---- selection and editing ----
    void DBtx_Marca_Validate();
    void ModDaSal();
    void RenDaSal();

    // ---- display ----
    void RefreshValues(int16_t aHow);
    void EnableDaSal(bool aEnabled);
    void PaintDaSal();
    void FillLocM();
    void FillFunc();
    void FillMese();
    QString GetExtFields() const;

    // ---- live rules (public: the plug-ins call CalcSalBz and CalcSpor) ----
    void CalcSalBz() override;
    void CalcSpor() override;
    void CalcSalBaza_L118();
    void CalcTichMasa(bool aFromScreen);
    void UpdTichMasa();
    void CalcDeduceri();
    void ShowFormPersIn();
    void RezDaSal();

    // ---- saving and removing ----
    // True when the save was committed.
    bool ValDaSal();
    // What the hourly rates lack to divide by (the hours a day, the month's working
    // days or its mean working days), as the clerk is told; empty when nothing.
    static QString missingRateHours(double oreZi);
    // The question of a save over rows stored since the window read them.
    static QString changedSinceRead(int32_t marca, const QString& name);
    void UpdRcsDaSal();
    void DelDaSal();

    // ---- the plug-in's view of the window ----
    corvalt::plugins::IHostBox& DBtx_Marca() override;
    corvalt::plugins::IHostBox& DBtx_Salar() override;
    corvalt::plugins::IHostBox& DBcb_LocM() override;
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    Mode mode() const { return mode_; }
    int32_t strictMarca() const { return strictMarca_; }
    corvalt::plugins::IParticDaSal* plugin() const { return xParticDaSal_; }
    const QString& particProgID() const { return particProgID_; }
    // The frames in their order (the plug-in, when placed, as "xParticDaSal"), and
    // the controls of each in order (the arrangement), only those shown.
    QStringList Frames() const;
    QStringList FrameControls(const QString& frame) const;
    static QColor ModeColor(int mode);
    const std::shared_ptr<stravon::DBRecordset>& rcsCorvalt() const { return rcsCorvalt_; }

    // The loader the window takes its plug-in from (tests hand in their own).
    static void SetPluginLoader(PluginLoader* loader);
    // Where the companion windows open (tests replace them); each answers after its
    // modal showing. The picker gives the chosen number, or Null.
    static std::function<void(frmC_DaSal*, int32_t)>& OpenPersIn();
    static std::function<corvalt::Value(frmC_DaSal*, const QString&)>& OpenPicker();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DaSalHostBox;
    struct Row;

    // building (frmC_DaSal.cpp)
    void buildControls();
    QWidget* make(const QString& name, int kind, QWidget* parent);
    void addRow(const QString& frame, const QString& key, const QStringList& names);
    void buildComponentRows();
    void buildIncrementRows();
    void FormInit();
    void browseSet();
    void editSet();
    void showControl(const QString& name, bool on);
    void closeUpRows();

    // controls by name
    QWidget* ctl(const QString& name) const;
    bool has(const QString& name) const { return controls_.contains(name); }
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& value);
    double num(const QString& name) const;
    void setNum(const QString& name, double value);
    int32_t code(const QString& name) const;
    bool codeChosen(const QString& name) const;
    void setCode(const QString& name, const corvalt::Value& id);
    bool ticked(const QString& name) const;
    void tick(const QString& name, bool on);
    // A box the window works out: never typed in, shown without a frame.
    void workedOut(const QString& name);
    void enable(const QString& name, bool on);
    bool isShown(const QString& name) const;
    corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) const;
    void focusTo(const QString& name);
    int32_t marcaNumber() const;
    bool vacant() const;

    // selection (frmC_DaSalSelect.cpp)
    void marcaChanged();
    bool openRecordsets(int32_t marca);
    void rememberRows(int32_t marca);
    // Save (frmC_DaSalSave.cpp): the employee's month rows the save watches, not read
    // yet; the rows locked in a new transaction, or false, with nothing open, when the
    // employee left the month or the clerk keeps off rows changed since he read them.
    static std::vector<WatchedRow> watchedRowsOf(int32_t marca);
    bool beginSave(int32_t marca, SaveStart& start);
    void tipContrChanged();
    void nrTbConValidate();

    // rules (frmC_DaSalRules.cpp)
    void validate(const QString& name);
    void clicked(const QString& name);
    void oreZiValidate();
    void oreNormValidate();
    void vecValidate();
    void totalZConc();
    void avaPlanValidate();
    void tipAngValidate();
    void cuDeduceriClick();
    void dedDinPInClick();
    void dependantsBoxes();
    void roundInPlace(const QString& name);
    bool leaveProcedureExists() const;
    void recountDependants();

    // plug-in (frmC_DaSalPlugin.cpp)
    bool loadPlugin();
    void pluginRefresh(int16_t aHow);
    DaSalHostBox& hostBox(const QString& name);

    Mode mode_ = None;
    int32_t strictMarca_ = 0;
    int16_t ord1024_ = 0;
    bool opened_ = false;
    bool busy_ = false;
    QString particProgID_;
    corvalt::plugins::IParticDaSal* xParticDaSal_ = nullptr;
    std::map<QString, std::shared_ptr<DaSalHostBox>> hostBoxes_;

    std::shared_ptr<stravon::DBRecordset> rcsCorvalt_, rcsExtensii_, rcsConcStat_, rcsPerson_;
    // The month rows as the employee was shown, or as the window last saved them.
    // (pCorvalt, then pExtensii).
    std::vector<WatchedRow> watched_;
    std::shared_ptr<stravon::DBRecordset> rcsLocM_, rcsFunc_, rcsMese_;

    QMap<QString, QGroupBox*> frames_;
    QMap<QString, QWidget*> controls_;
    QMap<QString, QLabel*> captions_;
    QMap<QString, QWidget*> rowOf_;
    QMap<QString, QStringList> frameRows_;  // frame -> row keys in order
    QMap<QString, QStringList> rowControls_;
    QMap<QString, QWidget*> rows_;
    QVBoxLayout* right_ = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QLabel* lb_LunAn = nullptr;
    int components_ = 0;  // active component slots
    int increments_ = 0;  // active increment slots
};

}  // namespace corvalt::staff
