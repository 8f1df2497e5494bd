/*
 * Gives the shared list window its two entries, insured persons first, and passes the print
 * request, with the window itself, on to modDecSom.
 */
#include "declarations/frmC_LsDeclSom.h"

#include "declarations/modDecSomPrint.h"

namespace corvalt::declarations {

frmC_LsDeclSom::frmC_LsDeclSom(QWidget* parent)
    : DeclListWindow(QStringLiteral("frmC_LsDeclSom"), QStringLiteral("Liste declaratii Somaj"), parent) {}

QStringList frmC_LsDeclSom::printouts() const {
    return {QStringLiteral("Anexa CAP1 - asigurati"), QStringLiteral("Anexa CAP2 - angajator")};
}

void frmC_LsDeclSom::print() {
    modDecSom::SelLsDecSom(this);
}

}  // namespace corvalt::declarations
