/*
 * Ties the timekeeping windows to the names the rest of the program opens them by. One call first
 * hands the shell the link to the daily timesheet, then records a factory under each window name.
 * Nothing is constructed by the factories' own text until one is run, and what it returns is a new
 * window without a parent, for its caller to own.
 */
#include "time/TimeWindows.h"

#include "codes/mod_StruCodPon.h"
#include "shell/modApp.h"
#include "shell/DailyTimesheetLink.h"
#include "time/daily/frmC_PontZi.h"
#include "time/daily/frmC_StruCodPon.h"
#include "time/daily/mod_PontZi.h"
#include "time/annualleave/frmC_CalcAvaCon.h"
#include "time/cards/frmC_PontEl.h"
#include "time/annualleave/frmC_Conced.h"
#include "time/daily/frmC_PonDet.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/frmC_PonDetXR.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/presence/frmC_DPontZi.h"
#include "time/sickleave/frmC_FB.h"

namespace corvalt::time {

// The names are plain strings, so a misspelt one still compiles; keep each equal to the name its
// openers use.
void RegisterTimeWindows() {
    // The shell gets the daily timesheet as a link object rather than as a window name, which
    // spares it an include of this area.
    corvalt::SetDailyTimesheet(mod_PontZi::MakeLink());
    modApp::RegisterWindow(QStringLiteral("frmC_PontZi"), [] { return new timedaily::frmC_PontZi(); });
    modApp::RegisterWindow(QStringLiteral("frmC_DPontZi"), [] { return new timepresence::frmC_DPontZi(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Pontaj"), [] { return new timemonthly::frmC_Pontaj(); });
    modApp::RegisterWindow(QStringLiteral("frmC_Conced"), [] { return new timeleave::frmC_Conced(); });
    modApp::RegisterWindow(QStringLiteral("frmC_CalcAvaCon"), [] { return new timeleave::frmC_CalcAvaCon(); });
    modApp::RegisterWindow(QStringLiteral("frmC_PonDetXR"), [] { return new time252::frmC_PonDetXR(); });
    // The detailed timesheets of one employee, opened over the windows of other
    // areas on their employee (Init by name).
    modApp::RegisterWindow(QStringLiteral("frmC_PonDet"), [] { return new timedaily::frmC_PonDet(); });
    modApp::RegisterWindow(QStringLiteral("frmC_PonDetX"), [] { return new time252::frmC_PonDetX(); });
    modApp::RegisterWindow(QStringLiteral("frmC_FB"), [] { return new timesick::frmC_FB(); });
    modApp::RegisterWindow(QStringLiteral("frmC_PontEl"), [] { return new timecards::frmC_PontEl(); });
    // Both code windows register through mod_StruCodPon instead of modApp, under separate names,
    // so the two variants can stand side by side.
    codes::mod_StruCodPon::RegisterWindow(QStringLiteral("frmC_StruCodPon"), [] { return new timedaily::frmC_StruCodPon(); });
    codes::mod_StruCodPon::RegisterWindow(QStringLiteral("frmC_StruCodPonBrevik"),
                                   [] { return new time252::frmC_StruCodPonBrevik(); });
}

}  // namespace corvalt::time
