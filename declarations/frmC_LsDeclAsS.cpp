/*
 * Builds the list of printouts that suits the fund and the period, and passes a print request to
 * modDeclAsS together with the window and its fund. The opener creates one window, shows it
 * modally only if its set-up succeeds, and destroys it afterwards.
 */
#include "declarations/frmC_LsDeclAsS.h"

#include <QPointer>

#include "declarations/LsDeclAsSPrint.h"
#include "declarations/modDeclAsS.h"
#include "platform/print/TabulorGrid.h"

namespace corvalt::declarations {

namespace {
// October 2007 as a month count: 2007 * 12 + 10 = 24094.
constexpr int k2007L10 = 24094;
}

frmC_LsDeclAsS::frmC_LsDeclAsS(int16_t aCod_CAsS, QWidget* parent)
    : DeclListWindow(QStringLiteral("frmC_LsDeclAsS"), QStringLiteral("Liste declaratii AsS"), parent),
      fund_(aCod_CAsS) {
    xSgr_Lst2 = new corvalt::print::TabulorGrid(this);
    xSgr_Lst2->setObjectName(QStringLiteral("xSgr_Lst2"));
    xSgr_Lst2->setVisible(false);
}

QStringList frmC_LsDeclAsS::Printouts(int16_t aCod_CAsS) {
    const bool all = aCod_CAsS == 255;
    QStringList out{QStringLiteral("Anexa a - asigurati"), QStringLiteral("Anexa b - coasigurati"),
                    QStringLiteral("Anexa c - angajator (detaliat)"),
                    all ? QStringLiteral("Anexa c - angajator (total)") : QStringLiteral("Anexa c - angajator (detaliu)"),
                    QStringLiteral("Anexa d/i - intrari"), QStringLiteral("Anexa d/e - iesiri")};
    if (all)
        out << QStringLiteral("Anexa CMA1 - angajator") << QStringLiteral("Anexa CMA2 - angajati")
            << QStringLiteral("Cerere restituire ");
    // The contract annexes come last, so the rows above them keep their numbers before and after
    // October 2007.
    if (modDeclAsS::Period() >= k2007L10)
        out << QStringLiteral("Anexa 1 la contract") << QStringLiteral("Anexa 2 la contract");
    return out;
}

void frmC_LsDeclAsS::print() {
    modDeclAsS::SelLsDeclAsS(this, fund_);
}

void OpenLsDeclAsS(int16_t aCod_CAsS, QWidget* owner) {
    // The guarded pointer turns null if the window is destroyed during the modal run, and the
    // delete then does nothing.
    QPointer<frmC_LsDeclAsS> window = new frmC_LsDeclAsS(aCod_CAsS);
    if (window->Init()) window->ShowModal(owner);
    delete window.data();
}

}  // namespace corvalt::declarations
