// The picker of the Acti code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezActi : public CodePicker {
public:
    explicit frmC_RezActi(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("Acti")), parent) {}
};

}  // namespace corvalt::codes
