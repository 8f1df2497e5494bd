/*
 * Keeps the page orientation and the declaration kind in step with the chosen entry, so that
 * print() only has to pass on the kind that is current.
 */
#include "declarations/frmC_LsDeclCAS.h"

#include <QListWidget>
#include <QRadioButton>

#include "declarations/modDecCASPrint.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

frmC_LsDeclCAS::frmC_LsDeclCAS(QWidget* parent)
    : DeclListWindow(QStringLiteral("frmC_LsDeclCAS"), QStringLiteral("Liste declaratii CAS"), parent) {}

bool frmC_LsDeclCAS::Init(int16_t aTipCas) {
    try {
        received_ = kind_ = aTipCas;
        if (!DeclListWindow::Init()) return false;
        // Connected after the base set-up and then called once by hand, since a row selected
        // before the connection sends no signal here.
        connect(list(), &QListWidget::currentRowChanged, this, [this] { entryChosen(); });
        entryChosen();
        return true;
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei Listare declaratii CAS..."),
                           e.numberAndDescription(), 16, QStringLiteral("Corvalt"), 0);
        return false;
    }
}

QStringList frmC_LsDeclCAS::printouts() const {
    return {QStringLiteral("Anexa A11 - asigurati"), QStringLiteral("Anexa A12 - angajator"),
            QString::fromLatin1(modDecCAS::kA11Professional),
            QString::fromLatin1(modDecCAS::kA12Professional)};
}

// A11 entries print upright, A12 entries across; the OUG 58/2010 entries are kind 2.
void frmC_LsDeclCAS::entryChosen() {
    const int row = list()->currentRow();
    if (row < 0) return;
    const bool a11 = row == 0 || row == 2;
    auto* upright = findChild<QRadioButton*>(QStringLiteral("opt_Pag(0)"));
    auto* across = findChild<QRadioButton*>(QStringLiteral("opt_Pag(1)"));
    if (upright && across) (a11 ? upright : across)->setChecked(true);
    // received_ stays untouched, so the kind can come back: with 1 received, row 3 gives 2 and a
    // return to row 0 gives 1 again.
    kind_ = row >= 2 ? int16_t(2) : received_;
}

void frmC_LsDeclCAS::print() {
    modDecCAS::SelLsDecCAS(this, kind_);
}

}  // namespace corvalt::declarations
