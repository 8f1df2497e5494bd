// The windows need the program's application object; the tests run offscreen.
#include "shell/tests/ProgramTestMain.h"

int main(int argc, char** argv) {
    return corvalt::shell::runProgramTests(argc, argv);
}
