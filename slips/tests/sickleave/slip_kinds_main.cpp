// The sick-leave slips' suite runs the payroll run inside the program's application
// object, its pay sheet's recalculation set as the program sets it at start-up.
#include "payrun/PayRunWindows.h"
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    corvalt::payrun::RegisterFisaSalRecalculation();
    return corvalt::shell::runProgramTests(argc, argv);
}
