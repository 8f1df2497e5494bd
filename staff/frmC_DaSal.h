// The salary data window " Date de salarizare": for one employee of the open month
// his kind, contract, network, work place, hours, seniority and leave days,
// advance, meal tickets, exemptions, deductions, the salary with the components
// included in the base salary, and the increments, recomputed while the clerk types
// and saved in one transaction. A unit's client rule plug-in adds its own fields
// above the salary frame. The controls are not bound: the window copies its
// record sets into them, and the statement builders read them back by name.
//
// The window is made of plain parts, each in its own file pair: the controls and
// their arrangement (DaSalLayout), the controls by name (DaSalBoxes), the live
// rules (DaSalRules), the load of the chosen employee (DaSalLoad), the save and
// removal (DaSalSave) and the hand-over to the plug-in (DaSalPluginHost); the
// display, the enabling and colouring by mode, the selection and the actions are
// here.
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
#include "staff/DaSalBoxes.h"
#include "staff/DaSalLayout.h"
#include "staff/DaSalLoad.h"
#include "staff/DaSalPluginHost.h"
#include "staff/DaSalRules.h"
#include "staff/DaSalSave.h"
#include "staff/SavedRows.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::shell {
class PluginLoader;
}

namespace corvalt::plugins {
class IParticDaSal;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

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
    corvalt::plugins::IParticDaSal* plugin() const { return plugin_.plugin(); }
    const QString& particProgID() const { return plugin_.progID(); }
    // The frames in their order (the plug-in, when placed, as "xParticDaSal"), and
    // the controls of each in order (the arrangement), only those shown.
    QStringList Frames() const;
    QStringList FrameControls(const QString& frame) const;
    static QColor ModeColor(int mode);
    const std::shared_ptr<stravon::DBRecordset>& rcsCorvalt() const { return records_.rcsCorvalt; }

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
    void browseSet();
    void editSet();
    void marcaChanged();
    void validate(const QString& name);
    void clicked(const QString& name);
    corvalt::plugins::IHostBox& hostBox(const QString& name);

    Mode mode_ = None;
    int32_t strictMarca_ = 0;
    int16_t ord1024_ = 0;
    bool opened_ = false;
    bool busy_ = false;
    DaSalRecords records_;
    // The full lists of the nomenclatures, kept for the later editing sessions.
    std::shared_ptr<stravon::DBRecordset> rcsLocM_, rcsFunc_, rcsMese_;
    DaSalPluginHost plugin_;
    DaSalLayout layout_;
    DaSalBoxes boxes_;
    DaSalRules rules_;
    DaSalLoad load_;
    DaSalSave save_;
};

}  // namespace corvalt::staff
