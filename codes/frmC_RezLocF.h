// The picker of the LocF code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezLocF : public CodePicker {
public:
    explicit frmC_RezLocF(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("LocF")), parent) {}
};

}  // namespace corvalt::codes
