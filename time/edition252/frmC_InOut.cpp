/*
 * Shows one employee's recorded entry and exit moments for a month in a grid with direct editing
 * switched off. Init stores the owner window and the month, reads the rows through GetRcsInOut,
 * and only when a recordset comes back lets FormInit build the actions, the head row and the grid
 * around it. OnAfterLoad then activates the window, shows the actions and puts the focus in the
 * grid. Actions_OnExecute deals with leaving and help itself and hands every other action to
 * wfForm.
 */
#include "time/edition252/frmC_InOut.h"

#include "time/edition252/Edition252.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

frmC_InOut::frmC_InOut(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_InOut"));
    // close() leaves the object alive, so whoever created the window decides when it is destroyed
    // and can still read recordset() after it was closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_InOut::~frmC_InOut() {
    Host().logDebug(QStringLiteral("frm_InOut::Form_Terminate"));
}

QString frmC_InOut::InOutSql(int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    const QString first = QStringLiteral("%1-%2-01").arg(aAnul).arg(aLuna, 2, 10, QLatin1Char('0'));
    // December rolls over into January of the next year: for 2024 and 12, first is 2024-12-01 and
    // next is 2025-01-01. The month is padded to two digits, so May is written 05.
    const int ny = aLuna == 12 ? aAnul + 1 : aAnul;
    const int nm = aLuna == 12 ? 1 : aLuna + 1;
    const QString next = QStringLiteral("%1-%2-01").arg(ny).arg(nm, 2, 10, QLatin1Char('0'));
    // A pair without an entry moment is sorted by its exit, because the ordering takes Iesire when
    // Intrare is null.
    return QStringLiteral("SELECT Marca,Ast,Intrare,Iesire,CodDiagrama,AnI,LunaI") + QStringLiteral(" FROM pV_DetaliuPontajIO") +
           QStringLiteral(" WHERE CodDiagrama=") + QString::number(CCod_Unit) + QStringLiteral(" AND AnI=") +
           QString::number(aAnul) + QStringLiteral(" AND LunaI=") + QString::number(aLuna) + QStringLiteral(" AND Marca=") +
           QString::number(aMarca) + QStringLiteral(" AND (Intrare>='") + first + QStringLiteral(" 00:00") +
           QStringLiteral("'") + QStringLiteral(" OR Iesire<='") + next + QStringLiteral(" 00:00") + QStringLiteral("')") +
           QStringLiteral(" ORDER BY COALESCE(Intrare,Iesire)");
}

std::shared_ptr<stravon::DBRecordset> frmC_InOut::GetRcsInOut(int32_t aMarca) {
    try {
        return DBConn->Execute(InOutSql(anul_, luna_, aMarca));
    } catch (const corvalt::Error& e) {
        const QString failure = QStringLiteral("Eroare la obtinerea recordset-ului intrari-iesiri::GetRcsInOut");
        Host().logError(failure, e.numberAndDescription());
        wfCommon::MsgBoxEx(failure, e.numberAndDescription(), 16, QStringLiteral("Corvalt"));
        // Null means the failure has already been logged and shown, so Init only passes it on as
        // false.
        return nullptr;
    }
}

bool frmC_InOut::Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    try {
        owner_ = aForm;
        anul_ = aAnul;
        luna_ = aLuna;
        // rs_ must be filled before FormInit, which uses it without testing for null.
        rs_ = GetRcsInOut(aMarca);
        if (!rs_) return false;
        FormInit();
        return true;
    } catch (const corvalt::Error& e) {
        // An error raised by FormInit ends here and is only logged; the message box belongs to a
        // failed read in GetRcsInOut.
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_OnOut::Init"), e.numberAndDescription());
        return false;
    }
}

// Meant to run once per window: it installs a layout on this widget, and a Qt widget accepts only
// one.
void frmC_InOut::FormInit() {
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->DisableEvents = false;

    auto* body = new QVBoxLayout(this);
    const HeadRow head = BuildHeadRow(this, body);
    DBtx_Marca = head.marca;
    DBgr_InOut = new lattora::DBGrid(this);
    DBgr_InOut->setObjectName(QStringLiteral("DBgr_InOut"));
    DBgr_InOut->setDirectEdit(false);
    body->addWidget(DBgr_InOut, 1);

    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(0));
    setPalette(p);
    setAutoFillBackground(true);
    FillHeadRow(head, owner_, luna_, anul_);
    setWindowTitle(QStringLiteral(" Intrari - Iesiri - ") + GCf_DenUnit.toText());

    const auto& fields = rs_->Fields();
    // The lookups go by the column names selected in InOutSql, so a column renamed or dropped
    // there has to be changed here as well.
    for (const char* hidden : {"Marca", "CodDiagrama", "AnI", "LunaI"}) fields->Item(QLatin1String(hidden))->setVisible(false);
    fields->Item(QStringLiteral("Ast"))->setCaption(QString());
    fields->Item(QStringLiteral("Ast"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(300)));
    for (const char* moment : {"Intrare", "Iesire"}) {
        const auto& f = fields->Item(QLatin1String(moment));
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(2000)));
        f->setFormatString(QStringLiteral("dd/mm/yyyy hh:mm"));
    }
    DBgr_InOut->setDBDataSource(rs_);
    resize(520, 380);
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Macheta de intrari-iesiri incarcata."));
}

void frmC_InOut::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    DBgr_InOut->setFocus();
}

void frmC_InOut::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
        corvalt::host::bxActivateWindow(this);
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

}  // namespace corvalt::time::time252
