// " Configurare liste particulare": the window that hosts the unit's client list
// plug-in. It has no list of its own. At load it reads from resParam
// ('Corvalt.ParticList') which plug-in this database uses, has the program's
// plug-in loader create it inside itself under the name xParticList, initialises
// it with the program's services and the month context, places it at (90, 90)
// twips and grows to hold it with a 90-twip margin; from then on it forwards
// print requests, and the actions whose names begin with "__", to it. Without a
// configured plug-in the window says so.
//
// The identifier read from resParam is only a key for the loader, which opens
// nothing but the plug-ins installed in the plug-in folder (shell/PluginLoader.h).
//
// The window is also the plug-in's source of host values (IHostVars): the names
// it answers are compared exactly; tables are handed out as copies.
#pragma once

#include <QString>

#include "platform/host/IWrkSpace.h"
#include "lists/ListFormBase.h"

class QLabel;
class QPushButton;
namespace corvalt::shell {
class PluginLoader;
}

namespace corvalt::plugins {
class IListPart;
}

namespace corvalt::lists {

inline constexpr const char* kPartWindowName = "frmC_CfgLstPart";

class frmC_CfgLstPart : public ListFormBase, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_CfgLstPart(QWidget* parent = nullptr);
    ~frmC_CfgLstPart() override;

    // The load; false when the plug-in named in resParam could not be created (the
    // clerk has been told and the program asked to end). An error of the resParam
    // query reaches the opener.
    bool Init() override;

    // The loader the window creates its plug-in with (the program's when null);
    // tests hand their own.
    static void SetPluginLoader(shell::PluginLoader* loader);

    // The window's action collection, where a plug-in may find its "__" actions.
    shell::wfActions* GetActions() const { return Actions(); }

    // Printing: the plug-in's list, when a plug-in is shown.
    void Bt_Print_Click();

    // The plug-in control, null when none was created.
    corvalt::plugins::IListPart* ParticList() const { return xParticList_; }
    // A plug-in was created and its Init answered True.
    bool PluginReady() const { return xParticList_ && initialised_; }
    const QString& PluginIdentifier() const { return identifier_; }

    // IHostVars
    corvalt::Value GetValue(const QString& VarName) override;
    bool ExistHostVar(const QString&) override { return false; }
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    void SetValue(const QString&, const corvalt::Value&) override {}
    void Remove(const QString&) override {}
    void Reset() override {}

protected:
    void Actions_OnExecute(shell::wfAction* action) override;
    void OnAfterLoad() override;

private:
    void SetActionsLsPart();
    // False after a creation failure.
    bool FormInit();
    void placePlugin();

    QString designCaption_;
    QString identifier_;
    corvalt::plugins::IListPart* xParticList_ = nullptr;
    bool initialised_ = false;
    bool loaded_ = false;

    QPushButton* Bt_Print = nullptr;
    QLabel* lb_NoListPart = nullptr;
};

}  // namespace corvalt::lists
