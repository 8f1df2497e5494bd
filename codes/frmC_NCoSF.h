// The window of the unit's payment commissions of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NCoSF : public CodeTableForm {
public:
    explicit frmC_NCoSF(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("CoSF")), parent) {}
};

}  // namespace corvalt::codes
