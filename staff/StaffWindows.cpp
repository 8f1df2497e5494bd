/*
 * Makes the employee windows reachable by name: three names get a factory that builds a new window
 * when it is called, two action names get the static Open of their own window class, and no window
 * is built at registration.
 */
#include "staff/StaffWindows.h"

#include "shell/modApp.h"
#include "staff/frmC_DaPers.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmC_FisaSal.h"
#include "staff/frmContracteSusp.h"
#include "staff/frmRuteTransport.h"

namespace corvalt::staff {

void RegisterStaffWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_DaPers"), [] { return new staff::frmC_DaPers(); });
    modApp::RegisterWindow(QStringLiteral("frmC_DaSal"), [] { return new staff::frmC_DaSal(); });
    modApp::RegisterWindow(QStringLiteral("frmC_FisaSal"), [] { return new staff::frmC_FisaSal(); });
    modApp::RegisterOpener(QStringLiteral("idRute"), staff::frmRuteTransport::Open);
    modApp::RegisterOpener(QStringLiteral("idContrSuspendate"), staff::frmContracteSusp::Open);
}

}  // namespace corvalt::staff
