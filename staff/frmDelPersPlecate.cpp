/*
 * Lists the employees whose leaving date falls before the month after the one being closed, and
 * deletes the payroll rows of those still ticked when the window closes. Init composes the query,
 * tries it on DBConn and gives the grid a connection of its own. The action and the window's own
 * close button both end in closeEvent, which calls DoDelPers. The deletes run on DBConn, inside
 * the caller's transaction, each under its own savepoint through removeWith. The grid is read
 * during the close, so it must still hold its rows then.
 */
#include "staff/frmDelPersPlecate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/SatelliteGrid.h"

namespace corvalt::staff {

using corvalt::print::TabulorGrid;
using namespace person;

frmDelPersPlecate::frmDelPersPlecate(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmDelPersPlecate"));
    // The month closing owns the window and drops it after the modal showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Persoanele plecate:"));
    auto* body = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("Angajati (plecati) propusi pt. eliminare din date de salarizare:"), this);
    head->setObjectName(QStringLiteral("lbHeader1"));
    body->addWidget(head);
    auto* hint = new QLabel(
        QStringLiteral("Deselectati persoanele care nu se vor sterge din salarizare dupa inchiderea lunii"), this);
    hint->setObjectName(QStringLiteral("lbHeader2"));
    body->addWidget(hint);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    body->addWidget(lb_LunAn);
    xGrid = new TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    xGrid->setMinimumSize(480, 260);
    body->addWidget(xGrid, 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
}

frmDelPersPlecate::~frmDelPersPlecate() {
    // A destructor must not let an exception out, so an error on closing the connection is
    // dropped. The pointer is null when Init stopped before opening one.
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
}

bool frmDelPersPlecate::Init(bool jobList) {
    jobList_ = jobList;
    // The first day of the following month, used as an exclusive upper limit. For December 2024
    // addMonths gives 1 January 2025, so a leaving date of 31 December is listed and one of 1
    // January is not.
    const QDate next = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1);
    // COALESCE on Ind keeps the name whole when Ind is NULL, since in standard SQL joining text
    // with NULL gives NULL. The constant 1 AS Mark makes the rows start ticked. A NULL DataPlec is
    // read as 31 December 9998 and so stays out of the list.
    query_ = QStringLiteral("SELECT pCorvalt.Marca, TRIM(Nume_Pren) || ' ' || COALESCE(Ind, '') AS Nume, DataUnit, "
                            "DataPlec, 1 AS Mark FROM pCorvalt ") +
             QStringLiteral("INNER JOIN (SELECT Cod_Unit, Marca, DataUnit, DataPlec FROM pPerson) pPerson ") +
             QStringLiteral("ON pCorvalt.Cod_Unit = pPerson.Cod_Unit AND pCorvalt.Marca = pPerson.Marca ") +
             QStringLiteral(" WHERE pCorvalt.Cod_Unit = ") + QString::number(CCod_Unit) +
             QStringLiteral(" AND pCorvalt.Anul = ") + QString::number(GCf_A_s) +
             QStringLiteral(" AND pCorvalt.Luna = ") + QString::number(GCf_L_s) + QStringLiteral(" AND COALESCE(DataPlec, ") +
             stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(9998, 12, 31)) + QStringLiteral(") < ") +
             stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(next.year(), next.month(), 1));
    try {
        // The trial run comes before anything is opened or filled: on an empty result or an error
        // the caller gets false and the window stays unloaded.
        auto rs = DBConn->Execute(query_);
        if (!rs || rs->Eof()) return false;
    } catch (const corvalt::Error&) {
        Host().logError(QStringLiteral("frmDelPersplecate::Init[") + query_ + QLatin1Char(']'));
        return false;
    }
    // The list is read through the window's own connection, outside the closing's
    // transaction: the closing has not changed these rows yet.
    conn_ = satellite::OpenOwnConnection(QStringLiteral("frmDelPersPlecate::Form_Load"));
    satellite::PrepareGrid(xGrid, conn_);
    fill();
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actDel"), 120, QStringLiteral("Continua"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
    FinishLoad();
    return true;
}

void frmDelPersPlecate::OnAfterLoad() {
    Actions()->show();
    xGrid->SetFocus();
}

void frmDelPersPlecate::fill() {
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
    xGrid->SetRepaint(false);
    xGrid->Clear(3);
    xGrid->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), QStringLiteral(" ( ") + query_ + QStringLiteral(") t "),
                       QString());
    // Mark is not in this list: its tick is what the user changes, and DoDelPers reads it back.
    for (const char* f : {"Marca", "Nume", "DataUnit", "DataPlec"}) {
        const int c = xGrid->GetColIndex(QLatin1String(f));
        if (c > 0) xGrid->SetLocked(1, 1, c, true);
    }
    xGrid->SetCellValueByName(0, QStringLiteral("DataUnit"), QStringLiteral("Data angajarii"));
    xGrid->SetCellValueByName(0, QStringLiteral("DataPlec"), QStringLiteral("Data Plecarii"));
    xGrid->SetColumnTypeByName(QStringLiteral("DataUnit"), corvalt::print::TypeDate);
    xGrid->SetColumnTypeByName(QStringLiteral("DataPlec"), corvalt::print::TypeDate);
    xGrid->SetColumnTypeByName(QStringLiteral("Mark"), corvalt::print::TypeBoolean);
    const std::pair<const char*, int> widths[] = {{"Marca", 50}, {"Nume", 200}, {"DataUnit", 80}, {"DataPlec", 80}};
    for (const auto& [f, w] : widths)
        if (const int c = xGrid->GetColIndex(QLatin1String(f)); c > 0) xGrid->SetColWidth(c, w);
    xGrid->SetRepaint(true);
}

void frmDelPersPlecate::Actions_OnExecute(wfAction* action) {
    if (action->Name() != QLatin1String("actDel")) return;
    // close() runs closeEvent, and with it the removal, before it returns. Events stay off
    // meanwhile so that the action does not start a second close, and come back on only if the
    // close was refused.
    Actions()->DisableEvents = true;
    if (!close()) Actions()->DisableEvents = false;
}

bool frmDelPersPlecate::eventFilter(QObject* watched, QEvent* event) {
    if (const auto handled = satellite::GridEnter(this, Actions(), watched, event)) return *handled;
    return wfForm::eventFilter(watched, event);
}

void frmDelPersPlecate::closeEvent(QCloseEvent* event) {
    // The base class decides first, because a refused close must delete nothing. removed_ covers a
    // second close event on the same window, which would otherwise repeat the question and the
    // deletes.
    wfForm::closeEvent(event);
    if (event->isAccepted() && !removed_) DoDelPers();
}

// One delete kept apart from the others: a failure undoes that statement alone
// and the closing's transaction goes on.
bool frmDelPersPlecate::removeWith(const QString& sql) {
    try {
        // The outer try covers the savepoint itself: a failure to set, release or roll it back
        // also ends as false instead of leaving as an exception.
        stravon::DBSavepoint unit(*DBConn);
        try {
            DBConn->Execute(sql);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmDelPersPlecate::DoDelPers:[") + sql + QLatin1Char(']'));
            Host().logError(QStringLiteral("frmDelPersPlecate::DoDelPers::[") + e.description() + QLatin1Char(']'));
            unit.Rollback();
            return false;
        }
        unit.Release();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmDelPersPlecate::DoDelPers:[") + sql + QLatin1Char(']'));
        Host().logError(QStringLiteral("frmDelPersPlecate::DoDelPers::[") + e.description() + QLatin1Char(']'));
        return false;
    }
}

void frmDelPersPlecate::DoDelPers() {
    // Set first, so that a close event arriving while the question below is on screen finds the
    // removal already begun.
    removed_ = true;
    failed_.clear();
    // Whether the dependants go too: the database's function when it has one, else the user.
    int flag = 0;
    try {
        // Zero, whether from the function, from its absence or from an error, leads to the
        // question below. Only the value 1 removes dependants; a 2, for instance, would skip both
        // the question and that delete.
        if (stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_StergeSiPersIn")))
            flag = asInt(stravon::CallFunction(DBConn, QStringLiteral("Corvalt_StergeSiPersIn")));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmDelPersPlecate::DoDelPers::[") + e.description() + QLatin1Char(']'));
        flag = 0;
    }
    if (flag == 0 &&
        Host().messageBox(QStringLiteral("Doriti stergerea persoanelor aflate in intretinere pentru persoanele "
                                         "selectate a fi sterse? "),
                          QStringLiteral(" Atentie - STERGERE PERS AFLATE IN INTRETINERE"), 292) == corvalt::host::IDYES)
        flag = 1;
    const int rows = xGrid->GetRowCount();
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.ShowProgress(1, 1, 0, rows);
    for (int r = 1; r <= rows; ++r) {
        if (xGrid->xbGetCellValue(r, QStringLiteral("Mark")).trimmed() != QLatin1String("1")) continue;
        const QString marca = xGrid->xbGetCellValue(r, QStringLiteral("Marca")).trimmed();
        const QString name = xGrid->xbGetCellValue(r, QStringLiteral("Nume")).trimmed();
        bool ok = false;
        const qlonglong number = marca.toLongLong(&ok);
        // A number that does not parse gets into no DELETE; it is reported at the end with the
        // failures.
        if (!ok) {
            failed_ << marca;
            continue;
        }
        // Unit and employee number only, with no year or month: the delete takes the employee's
        // rows of pCorvalt whatever their month. For unit 3 and number 1042 it reads WHERE
        // Cod_Unit = 3 AND Marca = 1042.
        const QString where = QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                              QStringLiteral(" AND Marca = ") + QString::number(number);
        bool done = removeWith(QStringLiteral("DELETE FROM pCorvalt") + where);
        // removeWith stands to the left of && so that the dependants are tried even when the first
        // delete failed; with the operands swapped, a false done would skip the call. One failure
        // of the two is enough to list the employee.
        if (flag == 1) done = removeWith(QStringLiteral("DELETE FROM pPersIn") + where) && done;
        if (!done) failed_ << marca;
        wrk.SetProgressText(QStringLiteral("Se sterge persoana: ") + name + QStringLiteral(" [") + marca +
                            QLatin1Char(']'));
        wrk.SetProgressValue(r);
    }
    wrk.HideProgress();
    if (!failed_.isEmpty())
        Host().messageBox(QStringLiteral("Nu s-au putut elimina din salarizare marcile: ") +
                              failed_.join(QStringLiteral(", ")) + QStringLiteral(".") + kBreak +
                              QStringLiteral("Inchiderea lunii continua; verificati jurnalul de erori."),
                          kTitle, 16);
}

}  // namespace corvalt::staff
