#include "month/MonthWindows.h"

#include "month/frmC_GenScrDezArh.h"
#include "month/frmC_ImpEx.h"
#include "month/frmC_InitLuna.h"
#include "month/frmC_SelLuna.h"
#include "month/modArhivare.h"
#include "setup/frmC_CfgPL.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::month {

void RegisterMonthWindows() {
    modApp::RegisterWindow(QStringLiteral("frmC_SelLuna"), [] { return new frmC_SelLuna(); });
    modApp::RegisterWindow(QStringLiteral("frmC_ImpEx"), [] { return new frmC_ImpEx(); });
    // Opened from the other utilities, never by a menu action.
    modApp::RegisterWindow(QStringLiteral("frmC_GenScrDezArh"), [] { return new frmC_GenScrDezArh(); });
    modApp::RegisterOpener(QStringLiteral("idArhLuna"),
                           [](const corvalt::Value&, const QString&, const QString&, int32_t, int32_t) {
                               modArhivare::ArhivareLuna();
                           });
    modApp::RegisterOpener(QStringLiteral("idInitLuna"),
                           [](const corvalt::Value&, const QString&, const QString&, int32_t, int32_t) {
                               int16_t an = GCf_A_s, ln = GCf_L_s;
                               modResetLuna::ResetareLuna(an, ln);
                           });
    // The month parameters' working days open the month's calendar.
    setup::frmC_CfgPL::MonthCalendar() = [](setup::frmC_CfgPL* w) { frmC_InitLuna::OpenFromMonthParameters(w); };
}

}  // namespace corvalt::month
