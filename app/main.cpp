// The program's entry: `corvalt <module code>` starts the workspace and the module.
// The subsystems linked into the program register their windows first.
#include "app/ProgramWindows.h"

namespace corvalt::app {

int corvaltMain(int argc, char** argv);

}  // namespace corvalt::app

int main(int argc, char** argv) {
    corvalt::app::RegisterProgramWindows();
    return corvalt::app::corvaltMain(argc, argv);
}
