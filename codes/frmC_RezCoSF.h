// The picker of the CoSF code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezCoSF : public CodePicker {
public:
    explicit frmC_RezCoSF(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("CoSF")), parent) {}
};

}  // namespace corvalt::codes
