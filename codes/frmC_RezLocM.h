// The picker of the LocM code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezLocM : public CodePicker {
public:
    explicit frmC_RezLocM(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("LocM")), parent) {}
};

}  // namespace corvalt::codes
