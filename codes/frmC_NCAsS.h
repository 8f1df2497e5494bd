// The window of the unit's health-insurance houses of the month, with the
// house's two-character coding.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NCAsS : public CodeTableForm {
public:
    explicit frmC_NCAsS(QWidget* parent = nullptr);
};

}  // namespace corvalt::codes
