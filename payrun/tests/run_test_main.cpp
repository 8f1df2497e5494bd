// The payroll run suites open their windows offscreen, inside the program's application object.
// The pay sheet's recalculation is set as the program sets it at start-up.
#include "payrun/PayRunWindows.h"
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    corvalt::payrun::RegisterFisaSalRecalculation();
    return corvalt::shell::runProgramTests(argc, argv);
}
