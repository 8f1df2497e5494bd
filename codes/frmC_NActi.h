// The window of the unit's activities of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NActi : public CodeTableForm {
public:
    explicit frmC_NActi(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("Acti")), parent) {}
};

}  // namespace corvalt::codes
