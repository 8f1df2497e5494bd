// The window of the unit's specialities of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NSpec : public CodeTableForm {
public:
    explicit frmC_NSpec(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("Spec")), parent) {}
};

}  // namespace corvalt::codes
