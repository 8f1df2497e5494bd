/*
 * Queries the sick follow-up entries of one employee and month and lists them in a grid, under
 * header texts copied from the opening window. Init must come first: it runs the query and, once
 * that has given a recordset, lets FormLoad build the controls and bind it. A failed query leaves
 * a window with no controls at all, so the caller has to check the result before showing it.
 * Nothing here writes to the database.
 */
#include "time/edition252/frmBolnavi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

frmBolnavi::frmBolnavi(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmBolnavi"));
    // Closing only hides the window, so its recordset stays readable until the object itself is
    // destroyed.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmBolnavi::~frmBolnavi() {
    Host().logDebug(QStringLiteral("frmBolnavi::Form_Terminate"));
}

bool frmBolnavi::Init(QWidget* aForm, int16_t aAnul, int16_t aLuna, int32_t aMarca) {
    try {
        owner_ = aForm;
        anul_ = aAnul;
        luna_ = aLuna;
        // The CASE has no ELSE: a letter other than T, N, V or S gives a NULL Evidenta, while the
        // day is still listed. FormLoad looks the three columns up by these names.
        const QString sql =
            QStringLiteral("SELECT Luna, Ziua, case TipEvidenta when 'T' then 'Telefonat' when 'N' then 'Nevazut' "
                           "when 'V' then 'Vazut' when 'S' then 'Spitalizat' end Evidenta from pEvidentaBolnavi "
                           "WHERE Cod_Unit =%1 and Anul = %2 and Luna = %3 and Marca = %4 ORDER BY Ziua")
                .arg(CCod_Unit)
                .arg(aAnul)
                .arg(aLuna)
                .arg(aMarca);
        // Caught separately from the outer handler so that the statement itself gets into the log;
        // no control has been created yet at this point.
        try {
            rs_ = DBConn->Execute(sql);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("sqlStmt[") + sql + QLatin1Char(']'));
            Host().logError(QStringLiteral("Err.Description[") + e.description() + QLatin1Char(']'));
            return false;
        }
        // FormLoad uses rs_ without a check, so a null recordset has to stop here. An empty one
        // goes on and gives an empty grid.
        if (!rs_) return false;
        FormLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea frmBolnavi::Init"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        return false;
    }
}

// Works once per window object, because a widget takes a single top-level layout; rs_, owner_ and
// the month must be set before.
void frmBolnavi::FormLoad() {
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->DisableEvents = false;

    auto* body = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    DBtx_Marca = new QLabel(this);
    DBtx_Marca->setObjectName(QStringLiteral("DBtx_Marca"));
    lb_info = new QLabel(this);
    lb_info->setObjectName(QStringLiteral("lb_info"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(DBtx_Marca);
    top->addWidget(lb_info, 1);
    top->addWidget(lb_LunAn);
    body->addLayout(top);
    DBGrid = new lattora::DBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setDirectEdit(false);
    body->addWidget(DBGrid, 1);

    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
    // The header texts are found by control name in the opener; without an opener, or without a
    // control of that name, the label stays empty.
    if (owner_) {
        const WindowControls opener(owner_);
        if (opener.Has(QStringLiteral("DBtx_Marca"))) DBtx_Marca->setText(opener.Text(QStringLiteral("DBtx_Marca")));
        if (opener.Has(QStringLiteral("lb_info"))) lb_info->setText(opener.Text(QStringLiteral("lb_info")));
    }
    setWindowTitle(QStringLiteral(" - ") + GCf_DenUnit.toText());
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(luna_, anul_, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    // Set before the grid is bound below; the status column gets twice the value of the other two.
    for (auto [name, width] : {std::pair{"Luna", 500}, std::pair{"Ziua", 500}, std::pair{"Evidenta", 1000}})
        rs_->Fields()->Item(QLatin1String(name))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(width)));
    rs_->setCacheUpdate(true);
    DBGrid->setDBDataSource(rs_);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Statusul bolnavului [Vazut / Nevazut / Spitalizat / Telefonat]."));
    resize(420, 360);
    CommonObjPropHnd::CenterForm(this);
    FinishLoad();
}

// Needs the grid that FormLoad creates, so it cannot run ahead of it.
void frmBolnavi::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBGrid->setFocus();
}

void frmBolnavi::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // The names are those appended in FormLoad; another name falls through with no effect.
    if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
        corvalt::host::bxActivateWindow(this);
    }
}

}  // namespace corvalt::time::time252
