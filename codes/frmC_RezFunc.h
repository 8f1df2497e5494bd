// The picker of the Func code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezFunc : public CodePicker {
public:
    explicit frmC_RezFunc(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("Func")), parent) {}
};

}  // namespace corvalt::codes
