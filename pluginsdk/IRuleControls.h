// The rule plug-in controls as their host windows drive them, members in the
// order of the contract: ParticDaSal (salary-data window), ParticPont (monthly
// timesheet), ParticCalcBrut (payroll run) and the month-closing hooks ParticMain.
#pragma once

#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"
#include "platform/widgets/OleColor.h"
#include "pluginsdk/PluginSdk.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::plugins {

using corvalt::widgets::OleColor;

// The members every rule control starts with.
class CORVALT_PLUGIN_API IRuleControl : public IPluginObject {
public:
    ~IRuleControl() override;

    // The record set of the employee's row that the control loaded last.
    virtual std::shared_ptr<stravon::DBRecordset> rcsAx() const = 0;
    virtual void setRcsAx(const std::shared_ptr<stravon::DBRecordset>& rcs) = 0;
    // Stores the services and the month context in the library context and reads
    // what the control needs. Every argument is the host's own variable; the
    // control leaves them unchanged.
    virtual bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::Value& aCCod_Unit, bool& aInArh,
                      int16_t& aGCf_A_s, int16_t& aGCf_L_s, corvalt::host::IHostVars*& pHostVar) = 0;
    // Recomputes the control's amounts and pushes the results into the host window.
    virtual void xReCalc() = 0;
    virtual void setBackColor(OleColor v) = 0;
    virtual OleColor BackColor() const = 0;
    virtual void setEnabled(bool v) = 0;
    virtual bool Enabled() const = 0;
    virtual void setForeColor(OleColor v) = 0;
    virtual OleColor ForeColor() const = 0;
};

class CORVALT_PLUGIN_API IParticDaSal : public IRuleControl {
public:
    ~IParticDaSal() override;
    // Adjusts the control's own layout before the host places it.
    virtual void PrepareControls() = 0;
    // aHow > 0 loads the fields of the employee the host shows; aHow <= 0 clears them.
    virtual void RefreshValues(int16_t& aHow) = 0;
    // Copies the field values into rcsAx.
    virtual void RefreshRcs() = 0;
    // Writes the fields as part of the host's save, inside its transaction; never
    // commits or rolls back. A failure is raised to the host.
    virtual void ValDaSal() = 0;
    // The extension-row columns that ValDaSal writes and the host's own save must leave
    // as the control wrote them (the host writes after it).
    virtual QStringList OwnColumns() const { return {}; }
};

class CORVALT_PLUGIN_API IParticPont : public IRuleControl {
public:
    ~IParticPont() override;
    virtual void RefreshValues(int16_t& aHow) = 0;
    // The host's switch between viewing (False) and editing (True).
    virtual void AccDPontaj(bool& aL_EnDis) = 0;
    virtual void RefreshRcs() = 0;
    // Writes the fields inside the host's save transaction; never commits or rolls back.
    virtual void ValPontaj() = 0;
    virtual void RenPontaj() = 0;
};

class CORVALT_PLUGIN_API IParticCalcBrut : public IRuleControl {
public:
    ~IParticCalcBrut() override;
    virtual void RefreshValues(int16_t& aHow) = 0;
    virtual void RefreshRcs() = 0;
    virtual void ValDaSal() = 0;
    // The columns of the run's record (the month's pExtensii and pCorvalt rows) that
    // xReCalc reads or writes by name: the run reads only the columns the program's
    // own computation names, and these.
    virtual QStringList RecordColumns() const { return {}; }
};

// The month-closing hooks; each answers whether the program may go on.
class CORVALT_PLUGIN_API IParticMain : public IPluginObject {
public:
    ~IParticMain() override;
    QWidget* widget() override { return nullptr; }
    virtual bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::Value& aCCod_Unit, bool& aInArh,
                      int16_t& aGCf_A_s, int16_t& aGCf_L_s, corvalt::host::IHostVars*& pHostVar) = 0;
    virtual bool BeforeArhivate() = 0;
    virtual bool AfterArhivate() = 0;
    virtual bool BeforeInitLuna() = 0;
    virtual bool AfterInitLuna() = 0;
};

}  // namespace corvalt::plugins
