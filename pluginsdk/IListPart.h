// The list plug-in control ListPart, as the client-list window drives it.
#pragma once

#include <cstdint>

#include "platform/host/IWrkSpace.h"
#include "platform/value/Value.h"
#include "platform/widgets/OleColor.h"
#include "pluginsdk/PluginSdk.h"

namespace corvalt::shell {
class wfAction;
}

namespace corvalt::host {
class ZorvexWorkSpace;
}

namespace corvalt::plugins {

using corvalt::widgets::OleColor;

class CORVALT_PLUGIN_API IListPart : public IPluginObject {
public:
    ~IListPart() override;

    // Keeps the services and the month context for the library's lists. Every
    // argument is the host's own variable; the control leaves them unchanged.
    virtual bool Init(corvalt::host::IWrkSpace*& pWrkSpace,
                      corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace, corvalt::Value& aCCod_Unit,
                      bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
                      corvalt::host::IHostVars*& pHostVar) = 0;
    // Builds and previews the list chosen on the control.
    virtual void SelLsPart() = 0;
    // An action of the host whose name begins with "__"; a plug-in without a
    // handler of its own does nothing.
    virtual void Actions_OnExecute(shell::wfAction*& action) {}

    // The shared public members of every edition.
    virtual OleColor BackColor() const = 0;
    virtual void setBackColor(OleColor v) = 0;
    virtual OleColor ForeColor() const = 0;
    virtual void setForeColor(OleColor v) = 0;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool v) = 0;
    virtual void SetActionsStPl() = 0;
};

}  // namespace corvalt::plugins
