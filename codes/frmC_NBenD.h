// The window of the unit's debt beneficiaries of the month: the name under which
// the beneficiary knows the debt, its bank, branch and account (kept as the IBAN
// check reads it, asked about before it is saved when its check digits are wrong).
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NBenD : public CodeTableForm {
public:
    explicit frmC_NBenD(QWidget* parent = nullptr);

protected:
    bool readyToSave() override;

private:
    fernholt::DBTextBox* account_ = nullptr;
};

}  // namespace corvalt::codes
