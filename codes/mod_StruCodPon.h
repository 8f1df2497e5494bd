// The opener of the time-code action "idCodPont": the daily timesheet's time-code
// window (frmC_StruCodPon, daily mode 1) or the client edition's external time-code
// window (frmC_StruCodPonBrevik, mode 2 in edition 252), one instance each.
#pragma once

#include <QString>

#include <cstdint>

#include "platform/value/Value.h"
#include "shell/modApp.h"

namespace corvalt::shell {
class wfForm;
}

namespace corvalt::codes::mod_StruCodPon {

void RunCodPont(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);

// RunCodPont once the read right has been granted: the window of the daily
// timekeeping mode and edition, or the not-configured box.
void OpenCodPont(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);

// The open instance of a time-code window, or null.
wfForm* Instance(const QString& windowName);

// The time-code windows' classes, registered by the daily timekeeping under their
// window names ("frmC_StruCodPon", "frmC_StruCodPonBrevik") in the dispatcher's
// registry. Until a window has registered, the action answers in the status line
// that it is not available.
void RegisterWindow(const QString& windowName, modApp::WindowFactory factory);

}  // namespace corvalt::codes::mod_StruCodPon
