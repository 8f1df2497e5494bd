/*
 * Lets the clerk pick a work place of the current month and passes its code to the export or the
 * import. One window serves both directions: Init keeps the direction in tipOperatie_, FormInit
 * loads the work places, and Actions_OnExecute starts the matching operation on confirmation. The
 * recordset rcsLocM is shared with the combo, and the chosen code is read from its current row. A
 * null rcsLocM means there is nothing to choose.
 */
#include "month/frmC_ImpEx.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "month/modImpEx.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month {

frmC_ImpEx::frmC_ImpEx(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ImpEx"));
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    layout->addWidget(lb_LunAn);
    Label1 = new QLabel(QStringLiteral("Selectati locul de munca pentru care se face operatia :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    DBcb_LocM = new fernholt::DBComboBox(this);
    DBcb_LocM->setObjectName(QStringLiteral("DBcb_LocM"));
    DBcb_LocM->setSpeedSearch(true);
    DBcb_LocM->setMinimumHeight(DBcb_LocM->fontMetrics().height() + 8);
    layout->addWidget(DBcb_LocM);
}

frmC_ImpEx::~frmC_ImpEx() {
    Host().logDebug(QStringLiteral("frm_ImpEx::Form_Terminate"));
}

// The action that opened the window sets the direction: "idImport" gives 1, and whatever else
// gives 0, the export.
bool frmC_ImpEx::Init() {
    return Init(modApp::OpeningAction() == QLatin1String("idImport") ? 1 : 0);
}

bool frmC_ImpEx::Init(int32_t TipOperatie) {
    tipOperatie_ = TipOperatie;
    wfZorvexInterface::SetBusy(true);
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // FormInit looks this action up by name to show or hide it, so it must be appended before
    // FormInit is called.
    Actions()->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Confirm"), false, true, false);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    // Zero is the export and any other value the import, the same split Actions_OnExecute makes;
    // the two must agree, or the title would announce the wrong operation.
    setWindowTitle((tipOperatie_ == 0 ? QStringLiteral("Export") : QStringLiteral("Import")) + QStringLiteral(" - ") +
                   GCf_DenUnit.toText());
    FormInit();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Incarcarea machetei de import-export finalizata..."));
    wfZorvexInterface::SetBusy(false);
    return true;
}

// The work places of the month as the combo's source, the one of code 0 chosen first. A
// month without work places (or a failed read) leaves the combo without a source and F9
// hidden; the window still opens.
void frmC_ImpEx::FormInit() {
    // The combo is detached before the form drops its recordset, so a repeated call starts with
    // neither holding the old list.
    DBcb_LocM->setDBSource(nullptr);
    rcsLocM.reset();
    try {
        // Reads pLocMunca for a live month and pArhLocMunca when InArh is set.
        rcsLocM = DBConn->Execute(QStringLiteral("SELECT Cod_LocM,Den_LocM FROM p") +
                                  (InArh ? QStringLiteral("Arh") : QString()) +
                                  QStringLiteral("LocMunca WHERE Cod_unit=%1 AND Anul=%2 AND Luna=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        // An empty result is turned into null, so that one null test below and in ChosenLocM
        // covers both "no rows" and "no recordset".
        if (rcsLocM && rcsLocM->IsEmpty()) rcsLocM.reset();
        if (rcsLocM) {
            const auto& cod = rcsLocM->Fields()->Item(QStringLiteral("Cod_LocM"));
            cod->setCaption(QStringLiteral("Cod"));
            cod->AddProperty(QStringLiteral("DisplayWidth"), corvalt::Value(int16_t(600)));
            rcsLocM->Fields()->Item(QStringLiteral("Den_LocM"))->setCaption(QStringLiteral("Denumire"));
            // The list shows the name while the ID is the code, which is why setID below is given
            // a number.
            DBcb_LocM->setDBField(QStringLiteral("Den_LocM"));
            DBcb_LocM->setDBIDField(QStringLiteral("Cod_LocM"));
            DBcb_LocM->setDBSource(rcsLocM);
            DBcb_LocM->setID(corvalt::Value(int32_t(0)));
            // Without a work place of code 0, the first one.
            if (DBcb_LocM->ID().isNull()) rcsLocM->MoveFirst();
        }
    } catch (const corvalt::Error& e) {
        // The error is logged without a box. Dropping source and recordset together undoes a
        // half-finished setup and lets the line below hide the confirmation.
        Host().logError(QStringLiteral("frm_ImpEx::FormInit"), e.numberAndDescription());
        DBcb_LocM->setDBSource(nullptr);
        rcsLocM.reset();
    }
    Actions()->Item(QStringLiteral("actConfirm"))->setVisible(rcsLocM != nullptr);
    Actions()->show();
}

// Returns -1 when there is no recordset, no current row or a code that cannot be read. Zero is a
// valid work place code, so a caller has to test for >= 0 and not for > 0.
int32_t frmC_ImpEx::ChosenLocM() const {
    if (!rcsLocM) return -1;
    try {
        // Before the first row or past the last there is no current row to take a value from.
        if (rcsLocM->Bof() || rcsLocM->Eof()) return -1;
        return rcsLocM->Fields()->Item(QStringLiteral("Cod_LocM"))->Value().toInt32();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_ImpEx::ChosenLocM"), e.numberAndDescription());
        return -1;
    }
}

// Confirm, cancel and help are handled completely here and do not reach the base class; other
// actions are passed on to it.
void frmC_ImpEx::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actConfirm")) {
        // The code is read while the window is still open, and the operation runs before close().
        // With -1 neither operation starts, but the window closes all the same.
        const int32_t code = ChosenLocM();
        if (code >= 0) {
            if (tipOperatie_ != 0)
                modImpEx::ImpLocM(code);
            else
                modImpEx::ExpLocM(code);
        }
        close();
    } else if (name == QLatin1String("actCancel")) {
        close();
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
        bxActivateWindow(this);
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

}  // namespace corvalt::month
