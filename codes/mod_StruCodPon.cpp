/*
 * Opens the daily time-code window that fits the configured timekeeping mode and edition.
 * RunCodPont checks the right and hands over to OpenCodPont, which picks a window name; the local
 * open() then shows the existing instance or builds one from the registered factory. The windows'
 * classes are known here only by name, through the registry in modApp, so RegisterWindow must have
 * run for a name before it can be opened.
 */
#include "codes/mod_StruCodPon.h"

#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::host::GlobalLogger;

}  // namespace corvalt::codes

namespace corvalt::codes::mod_StruCodPon {

namespace {

const QString kTrace = QStringLiteral("Show frm_StruCodPon FORM");

// A setting that is not numeric counts as edition 0, so it cannot match the 252 tested in
// OpenCodPont.
int32_t modCReal() {
    return GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
}

void open(const QString& name, const corvalt::Value& aCod, const QString& aId, const QString& aPath,
          int32_t aTipAccess, int32_t aDefaAccess) {
    // An instance already open is only shown again: Init is not repeated and the new menu
    // arguments are not applied to it.
    if (wfForm* window = modApp::WindowInstance(name)) {
        window->ShowModeless(fMain.data());
        return;
    }
    const modApp::WindowFactory factory = modApp::WindowFactoryOf(name);
    if (!factory) {
        modApp::NotAvailable(aId, aPath);
        return;
    }
    wfForm* w = factory();
    if (!w) return;
    // Registration waits until Init has succeeded; otherwise the next call would find the failed
    // window by name and show it.
    if (!w->Init()) {
        w->deleteLater();
        return;
    }
    modApp::RegisterInstance(name, w);
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    wfZorvexInterface::SetItemState(aCod, 1);
    GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId,
                           QString());
    w->ShowModeless(fMain.data());
    wfZorvexInterface::SetTextLCD(QStringLiteral("Macheta Codurilor de pontaj incarcata..."));
}

}  // namespace

void RegisterWindow(const QString& windowName, modApp::WindowFactory factory) {
    modApp::RegisterWindow(windowName, std::move(factory));
}

void RunCodPont(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess) {
    // The read right of the window kind, whatever the command claims.
    if (!wfZorvexInterface::HasAccess(aId, 6)) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu aveti acces la acest meniu..."));
        return;
    }
    OpenCodPont(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

wfForm* Instance(const QString& windowName) {
    return modApp::WindowInstance(windowName);
}

// This does not check the right itself, so a caller other than RunCodPont must have done so first.
void OpenCodPont(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta Codurilor de pontaj ..."));
    OthersUtils::TraceIn(QStringLiteral("Show frm_SruCodPon FORM"));
    // Mode 1 ignores the edition, but mode 2 needs 252: mode 2 with edition 21 ends in the
    // not-configured box.
    if (GCf_CuPontZi == 1) {
        open(QStringLiteral("frmC_StruCodPon"), aCod, aId, aPath, aTipAccess, aDefaAccess);
    } else if (GCf_CuPontZi == 2 && modCReal() == 252) {
        open(QStringLiteral("frmC_StruCodPonBrevik"), aCod, aId, aPath, aTipAccess, aDefaAccess);
    } else {
        wfCommon::MsgBoxEx(QStringLiteral("Nu aveti configurat pontaj zilnic ..."),
                           QStringLiteral("Pontaj zilnic neconfigurat."), 64, QStringLiteral("Corvalt"), 0);
    }
    // An early return inside open() leads back here, so the trace is closed on those paths too.
    OthersUtils::TraceOut(kTrace, QString(), 0);
}

}  // namespace corvalt::codes::mod_StruCodPon
