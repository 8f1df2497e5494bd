/*
 * Builds the beneficiary window from the BenD code table plus four text boxes, and makes each save
 * depend on the answer AccountSaved gives for the account box.
 */
#include "codes/frmC_NBenD.h"

#include "shell/AccountBox.h"

namespace corvalt::codes {

frmC_NBenD::frmC_NBenD(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("BenD")), parent) {
    addBox(QStringLiteral("DBtx_DenB"), QStringLiteral("Denumire la beneficiar :"),
           QStringLiteral("Den_DatB"), 30);
    addBox(QStringLiteral("DBtx_Banca"), QStringLiteral("Banca :"), QStringLiteral("Banca"), 16);
    addBox(QStringLiteral("DBtx_Filiala"), QStringLiteral("Filiala :"), QStringLiteral("Filiala"), 16);
    // Kept in a member because readyToSave passes this same box on at save time.
    account_ = addBox(QStringLiteral("DBtx_Cont"), QStringLiteral("Contul :"), QStringLiteral("Cont"), 35, true);
}

bool frmC_NBenD::readyToSave() {
    return corvalt::shell::AccountSaved(account_, QStringLiteral("Contul"));
}

}  // namespace corvalt::codes
