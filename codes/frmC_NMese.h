// The window of the unit's trades of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NMese : public CodeTableForm {
public:
    explicit frmC_NMese(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("Mese")), parent) {}
};

}  // namespace corvalt::codes
