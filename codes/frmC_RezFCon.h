// The picker of the FCon code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezFCon : public CodePicker {
public:
    explicit frmC_RezFCon(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("FCon")), parent) {}
};

}  // namespace corvalt::codes
