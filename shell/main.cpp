// The program's entry: `corvalt <module code>` starts the workspace and the module.
// The subsystems linked into the program register their windows first.
#include "codes/CodesWindows.h"
#include "codes/PickerWindows.h"
#include "output/OutputWindows.h"
#include "pay/PaySumsWindows.h"
#include "pay/run/PayRunWindows.h"
#include "setup/SetupWindows.h"
#include "slips/SlipsWindows.h"
#include "staff/StaffWindows.h"
#include "time/TimeWindows.h"

int corvaltMain(int argc, char** argv);

int main(int argc, char** argv) {
    RegisterSetupWindows();
    RegisterCodesWindows();
    RegisterPickerWindows();
    RegisterTimeWindows();
    RegisterStaffWindows();
    RegisterSlipsWindows();
    RegisterOutputWindows();
    RegisterPaySumsWindows();
    RegisterPayRunWindows();
    return corvaltMain(argc, argv);
}
