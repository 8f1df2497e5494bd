// The picker of the SSec code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezSSec : public CodePicker {
public:
    explicit frmC_RezSSec(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("SSec")), parent) {}
};

}  // namespace corvalt::codes
