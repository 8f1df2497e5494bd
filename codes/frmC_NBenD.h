// The window of the unit's debt beneficiaries of the month: the name under which
// the beneficiary knows the debt, its bank, branch and account.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NBenD : public CodeTableForm {
public:
    explicit frmC_NBenD(QWidget* parent = nullptr);
};

}  // namespace corvalt::codes
