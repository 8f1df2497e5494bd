// The print dispatcher of the health declarations' lists window: what the window's
// print action runs, over the printouts of the annexes (mod_LsDeclAsS.h) and of the
// sick-leave declaration (mod_LsDeclAsSCM.h).
#pragma once

#include <cstdint>

namespace corvalt::declarations {

namespace modDeclAsS {

class AsSListWindow;

// Runs the printout of the entry selected in the window's list; an entry whose
// printout this program does not have answers "Neimplementat ...".
void SelLsDeclAsS(AsSListWindow* window, int16_t aCod_CAsS);

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
