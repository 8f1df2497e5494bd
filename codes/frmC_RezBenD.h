// The picker of the BenD code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezBenD : public CodePicker {
public:
    explicit frmC_RezBenD(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("BenD")), parent) {}
};

}  // namespace corvalt::codes
