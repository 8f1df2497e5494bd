// The picker of the Mese code table (see RezBase.h for the opener's protocol).
#pragma once

#include "codes/CodeTables.h"
#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezMese : public CodePicker {
public:
    explicit frmC_RezMese(QWidget* parent = nullptr)
        : CodePicker(CodeTableOf(QStringLiteral("Mese")), parent) {}
};

}  // namespace corvalt::codes
