#include "codes/frmC_NBenD.h"

namespace corvalt::codes {

frmC_NBenD::frmC_NBenD(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("BenD")), parent) {
    addBox(QStringLiteral("DBtx_DenB"), QStringLiteral("Denumire la beneficiar :"),
           QStringLiteral("Den_DatB"), 30);
    addBox(QStringLiteral("DBtx_Banca"), QStringLiteral("Banca :"), QStringLiteral("Banca"), 16);
    addBox(QStringLiteral("DBtx_Filiala"), QStringLiteral("Filiala :"), QStringLiteral("Filiala"), 16);
    addBox(QStringLiteral("DBtx_Cont"), QStringLiteral("Contul :"), QStringLiteral("Cont"), 35, true);
}

}  // namespace corvalt::codes
