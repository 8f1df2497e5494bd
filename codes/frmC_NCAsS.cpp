#include "codes/frmC_NCAsS.h"

namespace corvalt::codes {

frmC_NCAsS::frmC_NCAsS(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("CAsS")), parent) {
    // The coding is written as typed.
    addBox(QStringLiteral("DBtx_Codif"),
           QStringLiteral("Codificare CAsS (auto pt. jud. AB-VN sau _A , _B , _T) :"),
           QStringLiteral("Codif"), 2, true, true, false, false);
}

}  // namespace corvalt::codes
