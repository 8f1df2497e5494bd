// The window of the unit's places per function of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NLocF : public CodeTableForm {
public:
    explicit frmC_NLocF(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("LocF")), parent) {}
};

}  // namespace corvalt::codes
