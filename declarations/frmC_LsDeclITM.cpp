/*
 * Gives the shared list window its single entry and passes the print request, with the window
 * itself, on to modDecITM.
 */
#include "declarations/frmC_LsDeclITM.h"

#include "declarations/modDecITM.h"

namespace corvalt::declarations {

frmC_LsDeclITM::frmC_LsDeclITM(QWidget* parent)
    : DeclListWindow(QStringLiteral("frmC_LsDeclITM"), QStringLiteral("Liste declaratii ITM"), parent) {}

QStringList frmC_LsDeclITM::printouts() const {
    return {QStringLiteral("Declaratie fiscala lunara")};
}

void frmC_LsDeclITM::print() {
    modDecITM::SelLsDecITM(this);
}

}  // namespace corvalt::declarations
