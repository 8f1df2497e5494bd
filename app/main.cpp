// The program's entry: `corvalt <module code>` starts the workspace and the module.
// The subsystems linked into the program register their windows first.
#include "app/ProgramWindows.h"

int corvaltMain(int argc, char** argv);

int main(int argc, char** argv) {
    RegisterProgramWindows();
    return corvaltMain(argc, argv);
}
