// The pay-sums suites read and write their test windows offscreen, inside the program's application object.
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    return corvalt::shell::runProgramTests(argc, argv);
}
