// The picker of the specialities code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezSpec : public CodePicker {
public:
    explicit frmC_RezSpec(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("Spec")), parent) {}
};

}  // namespace corvalt::codes
