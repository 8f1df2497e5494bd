// The window of the unit's management functions of the month: the code-table design with the
// code and the name alone.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NFCon : public CodeTableForm {
public:
    explicit frmC_NFCon(QWidget* parent = nullptr)
        : CodeTableForm(CodeTableOf(QStringLiteral("FCon")), parent) {}
};

}  // namespace corvalt::codes
