/*
 * Builds and runs one DELETE on pDatorii for the working month, from the boxes ticked in the
 * window. Init has to run once after the constructor, because it stores the chosen code and fills
 * the type list that DeleteSql reads back by position. DeleteSql makes the statement and the
 * wording of the question from the same ticks. DelDatoGr takes both, checks that the month is
 * free, asks twice and executes while it holds the month. Actions_OnExecute starts it from the
 * window's action.
 */
#include "pay/frmC_DatoDel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthWork.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

namespace {
// The group delete, as the month's holder names it.
const QString kWork = QStringLiteral("Stergere datorii in grup");
// Both questions compare their answer with this value, so any other answer, closing the box
// included, counts as giving up.
constexpr int kYes = 6;
}  // namespace

frmC_DatoDel::frmC_DatoDel(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DatoDel"));
    setWindowTitle(QStringLiteral(" Stergere retineri"));
    auto* grid = new QGridLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    grid->addWidget(lb_LunAn, 0, 0, 1, 2);
    // Both main boxes start unticked and can both be unticked again; DelDatoGr refuses to go on in
    // that state.
    ck_DelTot = new QCheckBox(QStringLiteral("Toate retinerile :"), this);
    ck_DelTot->setObjectName(QStringLiteral("ck_DelTot"));
    grid->addWidget(ck_DelTot, 1, 0);
    ck_DelCod = new QCheckBox(QStringLiteral("Numai retinerile :"), this);
    ck_DelCod->setObjectName(QStringLiteral("ck_DelCod"));
    DBtx_TipDato = new QLineEdit(this);
    DBtx_TipDato->setObjectName(QStringLiteral("DBtx_TipDato"));
    DBtx_TipDato->setReadOnly(true);
    grid->addWidget(ck_DelCod, 2, 0);
    grid->addWidget(DBtx_TipDato, 2, 1);
    ck_DelTip = new QCheckBox(QStringLiteral("... de tipul :"), this);
    ck_DelTip->setObjectName(QStringLiteral("ck_DelTip"));
    DBcb_TipRet = new QComboBox(this);
    DBcb_TipRet->setObjectName(QStringLiteral("DBcb_TipRet"));
    grid->addWidget(ck_DelTip, 3, 0);
    grid->addWidget(DBcb_TipRet, 3, 1);
    DBcb_TipRet->hide();
    // At most one of the two main boxes is ticked.
    connect(ck_DelTot, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the other box fires its own toggled signal with `on` false, which does
        // nothing, so the two handlers cannot call each other endlessly.
        if (on && ck_DelCod->isChecked()) ck_DelCod->setChecked(false);
    });
    connect(ck_DelCod, &QCheckBox::toggled, this, [this](bool on) {
        if (on && ck_DelTot->isChecked()) ck_DelTot->setChecked(false);
    });
    // The type combo shows only while its box is ticked. The type narrows either main choice, so
    // this box stays independent of the other two.
    connect(ck_DelTip, &QCheckBox::toggled, DBcb_TipRet, &QWidget::setVisible);
}

frmC_DatoDel::~frmC_DatoDel() {
    Host().logDebug(QStringLiteral("Ofrm_DelDato::Terminate"));
}

// Call it once per window: a second call would append the actions, the unit's name in the title
// and the type entries again.
bool frmC_DatoDel::Init(int code, const QString& codeName, bool hasCode) {
    Host().logDebug(QStringLiteral("Ofrm_DelDato::Form_Load"));
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actDelDatoGr"), 120, QStringLiteral("StergGr"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    code_ = code;
    // Without a chosen code the box cannot be ticked by the user, so the `code` passed in then
    // never reaches the statement.
    ck_DelCod->setEnabled(hasCode);
    if (hasCode) DBtx_TipDato->setText(QString::number(code) + QStringLiteral(" - ") + codeName);
    // The order of the entries matters: DeleteSql stores the position in the list, not the digit
    // in the text, as Tip_Dato. A new type must keep its position equal to its digit.
    DBcb_TipRet->addItems(QStringLiteral("0-Cotizatie simpla;1-Cotizatie la fond;2-Imprumut;3-Dobanda").split(QLatin1Char(';')));
    DBcb_TipRet->setCurrentIndex(0);
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Macheta stergere retineri incarcata ..."));
    return true;
}

// The working table always: the debts window offers no removal in an archived month.
QString frmC_DatoDel::DeleteSql(QString* question) const {
    const QString month = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    // The unit, year and month conditions are always there, so even the widest choice stays inside
    // one month of one unit.
    QString sql = QStringLiteral("DELETE FROM pDatorii") + month;
    QString q = QStringLiteral("Stergeti toate retinerile");
    if (ck_DelCod->isChecked()) {
        sql += QStringLiteral(" AND Cod_Dato=%1").arg(code_);
        q = QStringLiteral("Stergeti retinerile cu codul : %1").arg(code_);
    }
    // The type condition is added to whatever came before. With code 35 and the third entry
    // chosen, the statement gets AND Cod_Dato=35 AND Tip_Dato=2, and the question ends with "35 de
    // tip : 2-Imprumut".
    if (ck_DelTip->isChecked()) {
        sql += QStringLiteral(" AND Tip_Dato=%1").arg(DBcb_TipRet->currentIndex());
        q += QStringLiteral(" de tip : ") + DBcb_TipRet->currentText();
    }
    // The employees the user may not see keep their lines.
    EmployeeAccess::Options only;
    only.vacant = false;
    const QString hidden = EmployeeAccess::Restriction(QStringLiteral("Ps"), only);
    // An empty restriction adds no condition on Marca. Otherwise only employees with a pCorvalt
    // row in the same unit and month that passes the restriction lose lines. The text is appended
    // straight after the Ps.Luna condition, so it has to bring its own leading AND.
    if (!hidden.isEmpty())
        sql += QStringLiteral(" AND Marca IN (SELECT Ps.Marca FROM pCorvalt Ps WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND "
                              "Ps.Luna=%3")
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s) +
               hidden + QLatin1Char(')');
    if (question) *question = q;
    return sql;
}

bool frmC_DatoDel::DelDatoGr() {
    if (!ck_DelTot->isChecked() && !ck_DelCod->isChecked()) {
        Host().messageBox(QStringLiteral("Selectie incompleta ...") + kCr + kCr +
                              QStringLiteral("Se sterg toate retinerile sau numai codul curent?"),
                          kTitle, 32);
        return false;
    }
    QString question;
    QString sql;
    try {
        // The statement is fixed before the questions, so the one executed later is the one the
        // user was asked about. It is inside the try so that an Error raised while building it is
        // reported as well.
        sql = DeleteSql(&question);
        // A month another work holds (or closed meanwhile) is said before the questions:
        // the clerk answers none for a delete that would be refused.
        if (const QString refusal = shell::MonthWorkRefusal(); !refusal.isEmpty()) {
            Host().logWarn(kWork + QStringLiteral(" refuzat - ") + refusal, QStringLiteral("frmC_DatoDel::DelDatoGr"));
            Host().messageBox(refusal, kTitle, 48);
            return false;
        }
        const QString description = kCr + kCr + QStringLiteral("Atentie, datele nu vor mai putea fi recuperate ...");
        // The second question reuses the first with a small initial: "Stergeti toate retinerile"
        // becomes "Sigur stergeti toate retinerile ?". The || stops at the first refusal, so the
        // second box opens only after a yes.
        if (Host().messageBox(question + QStringLiteral(" ?") + description, kTitle, 4 + 256 + 32) != kYes ||
            Host().messageBox(QStringLiteral("Sigur ") + question.left(1).toLower() + question.mid(1) +
                                  QStringLiteral(" ?") + description,
                              kTitle, 4 + 256 + 32) != kYes) {
            Host().messageBox(QStringLiteral("Ati renuntat la stergerea datoriilor selectate ..."), kTitle, 64);
            return false;
        }
        // Debts of many employees of the month: the month held while they are deleted
        // (refused while another work holds it), let go of however the delete ends.
        const std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kWork);
        // The earlier check does not reserve the month, and another work may take it while the
        // questions are open. Nothing is executed without the hold.
        if (!held) return false;
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        // `held` belongs to the try block, so the month is already released when this handler
        // shows its box. The same is true of the success message below.
        Host().logError(QStringLiteral("Eroare Ofrm_DelDato::DelDatoGr"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare stergere datorii in grup ...") + kCr + kCr + e.description() +
                              QStringLiteral(" - ") + QString::number(e.number()),
                          kTitle, 16);
        return false;
    }
    Host().messageBox(QStringLiteral("Retinerile selectate au fost sterse ..."), kTitle, 64);
    return true;
}

void frmC_DatoDel::Actions_OnExecute(wfAction* action) {
    // Only the group delete is handled here; help and exit go on to wfForm. The result is not
    // used, and the window is not closed here after a delete, so another selection can follow.
    if (action->Name() == QLatin1String("actDelDatoGr")) {
        DelDatoGr();
        bxActivateWindow(this);
        return;
    }
    wfForm::Actions_OnExecute(action);
}

}  // namespace corvalt::pay
