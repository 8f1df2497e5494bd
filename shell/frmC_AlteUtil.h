// The window of other utilities (menu action "idAlteUti"): a list of auxiliary
// tools run with F9, the unarchive-script tool on Ctrl+F2, the working month, and
// three configuration values lent through the host-variables interface.
#pragma once

#include "platform/host/IWrkSpace.h"
#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QLabel;
class QListWidget;

namespace corvalt::shell {

// What the utility windows lend through the host-variables interface: GCf_ZiNorm,
// GCf_CursSch and GCf_CursRef; nothing else.
class MonthRateHostVars : public corvalt::host::IHostVars {
public:
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }
};

class frmC_AlteUtil : public wfForm, public MonthRateHostVars {
    Q_OBJECT
public:
    static constexpr const char* kBrutNet = "Calcul operativ de la Brut la Net";
    static constexpr const char* kNetBrut = "Calcul operativ de la Net la Brut";
    static constexpr const char* kAvansConcediu = "Calcul avans concediu";

    explicit frmC_AlteUtil(QWidget* parent = nullptr);
    ~frmC_AlteUtil() override;

    bool Init() override;

    QListWidget* lst_AlteUti = nullptr;
    QLabel* lb_LunAn = nullptr;

protected:
    void OnAction(wfAction* action) override;

private:
    void FormLoad();
    void RunSelected();
    void RunGenScriptDezArh();
    // The tool windows come with their own subsystems; until then the user is told so.
    void NotAvailable(const QString& tool);
};

}  // namespace corvalt::shell
