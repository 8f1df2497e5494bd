// The program's registry: every area's windows, routines and openers, registered
// with the action dispatcher by explicit calls (a library nothing calls into is
// never loaded, so that a registration of its own at load time would not run).
// For the program's entry and for the tests and benchmarks that link every area as
// the program does; no library includes it.
#pragma once

#include "codes/CodesWindows.h"
#include "codes/PickerWindows.h"
#include "declarations/DeclarationWindows.h"
#include "lists/ListsWindows.h"
#include "month/MonthWindows.h"
#include "output/OutputWindows.h"
#include "pay/PayWindows.h"
#include "payrun/PayRunWindows.h"
#include "paysums/PaySumsWindows.h"
#include "setup/SetupWindows.h"
#include "shell/ShellWindows.h"
#include "slips/SlipsWindows.h"
#include "staff/StaffWindows.h"
#include "time/TimeWindows.h"

namespace corvalt::app {

inline void RegisterProgramWindows() {
    RegisterShellWindows();
    corvalt::setup::RegisterSetupWindows();
    corvalt::codes::RegisterCodesWindows();
    corvalt::codes::RegisterPickerWindows();
    corvalt::time::RegisterTimeWindows();
    corvalt::staff::RegisterStaffWindows();
    corvalt::slips::RegisterSlipsWindows();
    lists::RegisterListsWindows();
    corvalt::output::RegisterOutputWindows();
    corvalt::pay::RegisterPayWindows();
    corvalt::paysums::RegisterPaySumsWindows();
    corvalt::payrun::RegisterPayRunWindows();
    corvalt::month::RegisterMonthWindows();
    corvalt::declarations::RegisterDeclarationWindows();
}

}  // namespace corvalt::app
