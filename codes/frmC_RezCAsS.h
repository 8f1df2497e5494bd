// The picker of the CAsS code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezCAsS : public CodePicker {
public:
    explicit frmC_RezCAsS(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("CAsS")), parent) {}
};

}  // namespace corvalt::codes
