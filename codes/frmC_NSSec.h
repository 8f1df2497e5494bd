// The window of the unit's sub-sections of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NSSec : public CodeTableForm {
public:
    explicit frmC_NSSec(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("SSec")), parent) {}
};

}  // namespace corvalt::codes
