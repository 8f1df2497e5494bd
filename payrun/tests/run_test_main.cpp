// The payroll run suites open their windows offscreen, inside the program's application object.
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    return runProgramTests(argc, argv);
}
