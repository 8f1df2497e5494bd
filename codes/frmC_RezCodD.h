// The picker of the CodD code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezCodD : public CodePicker {
public:
    explicit frmC_RezCodD(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("CodD")), parent) {}
};

}  // namespace corvalt::codes
