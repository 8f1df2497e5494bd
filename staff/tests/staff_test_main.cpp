// The statement builders' suites read their test windows offscreen, inside the
// program's application object; a clerk's screens of 1600 x 1000 and 1366 x 768 stand
// beside the first for the windows tried at those sizes.
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    return corvalt::shell::runProgramTests(argc, argv, QString(), {QSize(1600, 1000), QSize(1366, 768)});
}
