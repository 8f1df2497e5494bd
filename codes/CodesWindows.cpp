/*
 * Hands the dispatcher one opener function per code-table window, keyed by the host action that
 * asks for it.
 */
#include "codes/CodesWindows.h"

#include "codes/CodeTables.h"
#include "codes/mod_Stru.h"
#include "shell/modApp.h"

namespace corvalt::codes {

void RegisterCodesWindows() {
    // Each id must be spelled exactly like the actionId given to the same table in CodeTables.cpp.
    // The two lists are kept separately, so a new table needs an entry in both.
    const std::pair<const char*, modApp::ActionOpener> openers[] = {
        {"idLocMunca", mod_Stru::RunLocMunca},
        {"idFunctii", mod_Stru::RunFunctii},
        {"idBenDat", mod_Stru::RunBenDat},
        {"idCodDat", mod_Stru::RunCodDat},
        {"idComisiiPlata", mod_Stru::RunComisiiPlata},
        {"idFuncCond", mod_Stru::RunFuncCond},
        {"idLocFunc", mod_Stru::RunLocFunc},
        {"idActivit", mod_Stru::RunActivit},
        {"idCaseAsS", mod_Stru::RunCaseAsS},
        {"idSpecialitati", mod_Stru::RunSpecialitati},
        {"idMeserii", mod_Stru::RunMeserii},
        {"idSubSectii", mod_Stru::RunSubSectii},
    };
    for (const auto& [id, opener] : openers) modApp::RegisterOpener(QLatin1String(id), opener);
}

}  // namespace corvalt::codes
