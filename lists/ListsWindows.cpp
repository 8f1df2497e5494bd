/*
 * Hands the window dispatcher one factory per payroll list window, and gives the miscellaneous
 * lists their bank picker. The factories are registered when RegisterListsWindows is called,
 * whereas the picker is installed by a static initializer while the program loads. Registering
 * builds no window: a factory runs its new only when it is called.
 */
#include "lists/ListsWindows.h"

#include "lists/ListWindow.h"
#include "lists/statements/frmC_CfgLst1.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/particular/frmC_CfgLstPart.h"
#include "lists/personnel/frmC_CfgLstPers.h"
#include "lists/timesheet/frmC_CfgLstPEl.h"
#include "lists/timesheet/frmC_CfgLstPontaj.h"
#include "lists/personnel/frmC_CfgLstStru.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/bank/modLsDive.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/debts/frmC_CfgLstDato.h"
#include "shell/modApp.h"

namespace corvalt::lists {

// The lambdas capture nothing and keep no pointer, so whoever calls one receives a fresh window to
// look after. The first name is the constant that ListWindow::Open looks up, so both sides must go
// on using kListWindowName.
void RegisterListsWindows() {
    modApp::RegisterWindow(QLatin1String(lists::kListWindowName), [] { return new lists::frmC_CfgLst1(); });
    modApp::RegisterWindow(QLatin1String(lists::kStrucWindowName), [] { return new lists::frmC_CfgLstStru(); });
    modApp::RegisterWindow(QLatin1String(lists::kPartWindowName), [] { return new lists::frmC_CfgLstPart(); });
    modApp::RegisterWindow(QLatin1String(lists::kPersWindowName), [] { return new lists::frmC_CfgLstPers(); });
    modApp::RegisterWindow(QLatin1String(lists::kStatisWindowName), [] { return new lists::frmC_CfgLstStatis(); });
    modApp::RegisterWindow(QLatin1String(modLsDive::kDiveWindowName), [] { return new lists::frmC_CfgLstDive(); });
    modApp::RegisterWindow(QLatin1String(lists::kPElWindowName), [] { return new lists::frmC_CfgLstPEl(); });
    modApp::RegisterWindow(QLatin1String(lists::kPontWindowName), [] { return new lists::frmC_CfgLstPon(); });
    modApp::RegisterWindow(QLatin1String(lists::kAdevWindowName), [] { return new lists::frmC_Adev(); });
    modApp::RegisterWindow(QLatin1String(lists::kDatoWindowName), [] { return new lists::frmC_CfgLstDato(); });
}

}  // namespace corvalt::lists

// The bank picker of the lists by bank, shown by the miscellaneous-lists window.
#include "lists/bank/frmRezBanci.h"

namespace corvalt::lists {

namespace {
// The comma expression turns the call into an initializer, and its value is just true. It shares
// this source with RegisterListsWindows, so a program that links that function gets the picker
// too.
const bool bankPickerInstalled = (modLsDive::SetBankPicker(&lists::frmRezBanci::Pick), true);
}

}  // namespace corvalt::lists
