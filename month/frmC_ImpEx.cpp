#include "month/frmC_ImpEx.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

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
    DBcb_LocM = new QComboBox(this);
    DBcb_LocM->setObjectName(QStringLiteral("DBcb_LocM"));
    layout->addWidget(DBcb_LocM);
}

frmC_ImpEx::~frmC_ImpEx() {
    Host().logInfo(QStringLiteral("frm_ImpEx::Form_Terminate"));
}

bool frmC_ImpEx::Init() {
    return Init(modApp::OpeningAction() == QLatin1String("idImport") ? 1 : 0);
}

bool frmC_ImpEx::Init(int32_t TipOperatie) {
    tipOperatie_ = TipOperatie;
    wfZorvexInterface::SetBusy(true);
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Confirm"), false, true, false);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    setWindowTitle((tipOperatie_ == 0 ? QStringLiteral("Export") : QStringLiteral("Import")) + QStringLiteral(" - ") +
                   GCf_DenUnit.toText());
    FormInit();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Incarcarea machetei de import-export finalizata..."));
    wfZorvexInterface::SetBusy(false);
    return true;
}

// The work places of the month, the one of code 0 chosen first.
void frmC_ImpEx::FormInit() {
    DBcb_LocM->clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_LocM,Den_LocM FROM p") +
                                  (InArh ? QStringLiteral("Arh") : QString()) +
                                  QStringLiteral("LocMunca WHERE Cod_unit=%1 AND Anul=%2 AND Luna=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        for (; rs && !rs->Eof(); rs->MoveNext())
            DBcb_LocM->addItem(rs->Fields()->Item(QStringLiteral("Den_LocM"))->Value().toText(),
                               rs->Fields()->Item(QStringLiteral("Cod_LocM"))->Value().toInt32());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_ImpEx::FormInit"), e.numberAndDescription());
    }
    const int zero = DBcb_LocM->findData(0);
    DBcb_LocM->setCurrentIndex(zero >= 0 ? zero : (DBcb_LocM->count() > 0 ? 0 : -1));
    Actions()->Item(QStringLiteral("actConfirm"))->setVisible(DBcb_LocM->count() > 0);
    Actions()->show();
}

int32_t frmC_ImpEx::ChosenLocM() const {
    return DBcb_LocM->currentIndex() < 0 ? -1 : DBcb_LocM->currentData().toInt();
}

void frmC_ImpEx::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actConfirm")) {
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

namespace {
const bool registered = (modApp::RegisterWindow(QStringLiteral("frmC_ImpEx"),
                                                [] { return static_cast<wfForm*>(new frmC_ImpEx()); }),
                         true);
}  // namespace
