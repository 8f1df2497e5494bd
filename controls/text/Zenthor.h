// The formatted text boxes of Zenthor, and their registration in the control
// factory under "Zenthor.TextDate", "Zenthor.TextTime" and "Zenthor.TextNrFormat".
#pragma once

#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "controls/text/TextTime.h"

namespace zenthor {

// Registers the three controls with the control factory (done once when the
// library is loaded; calling it again changes nothing).
void registerControls();

}  // namespace zenthor
