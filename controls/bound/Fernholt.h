// The bound editing controls of Fernholt, and their registration in the
// control factory under "Fernholt.DBTextBox", "Fernholt.DBComboBox",
// "Fernholt.DBCheckBox", "Fernholt.DBLabel" and "Fernholt.ZorvexButton".
#pragma once

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBLabel.h"
#include "controls/bound/DBTextBox.h"
#include "controls/bound/RstUtils.h"
#include "controls/bound/ZorvexButton.h"

namespace fernholt {

// Registers the five controls with the control factory (done once when the
// library is loaded; calling it again changes nothing).
void registerControls();

}  // namespace fernholt
