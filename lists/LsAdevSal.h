// The salary certificate of type 0 (every edition but 252).
#pragma once

#include <QString>

#include "lists/mod_LsAdev.h"

namespace mod_LsAdev {

// Draws, previews and clears one certificate on the window's Tabulor1 for the
// employee of the grid's current row.
void LsAdevSal(lists::frmC_Adev& window, const BuilderCall& call);
// Registers it with the dispatcher (done at load; again after a test's stand-in).
void RegisterLsAdevSal();
// The text a box of the window shows.
QString WindowText(lists::frmC_Adev& window, const QString& name);

}  // namespace mod_LsAdev
