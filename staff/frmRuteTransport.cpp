/*
 * Keeps the unit's transport routes in an editable grid, one route being added or renamed at a
 * time. The code finds a route by its name, not by a number: sameRoute builds that condition for
 * pRuteTransport and pPerson alike, and the duplicate check, the rename, the in-use check and the
 * delete rest on it. Actions_OnExecute steers by mode_: startAdd and startEdit open one cell, and
 * LoadSave or LoadCancelSave ends the edit. The grid is given conn_, while the writes go through
 * DBConn.
 */
#include "staff/frmRuteTransport.h"

#include <QLabel>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfMainForm.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/SatelliteGrid.h"

namespace corvalt::staff {

using corvalt::print::TabulorGrid;
using namespace person;
using satellite::Rgb;

namespace {

const QString kWindow = QStringLiteral("frmRuteTransport");
const QString kRoute = QStringLiteral("Den_Ruta");

}  // namespace

frmRuteTransport::frmRuteTransport(QWidget* parent) : wfForm(parent) {
    setObjectName(kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rute de transport"));
    auto* body = new QVBoxLayout(this);
    lbHeader_ = new QLabel(QStringLiteral("Nomenclator pt. actualizarea rutelor de transport"), this);
    lbHeader_->setObjectName(QStringLiteral("lbHeader"));
    body->addWidget(lbHeader_);
    xGrid = new TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    xGrid->setMinimumSize(360, 300);
    body->addWidget(xGrid, 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
    // The grid's own commands wait while a route is being typed.
    connect(xGrid, &TabulorGrid::beforeUserCommand, this, [this](int& allow, int) {
        if (mode_ != View) allow = 0;
    });
}

frmRuteTransport::~frmRuteTransport() {
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
}

void frmRuteTransport::Open(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                            int32_t aDefaAccess) {
    satellite::OpenOnce<frmRuteTransport>(kWindow, aCod, aId, aPath, aTipAccess, aDefaAccess, true);
}

bool frmRuteTransport::Init(bool jobList) {
    jobList_ = jobList;
    query_ = QStringLiteral("SELECT * FROM pRuteTransport WHERE pRuteTransport.Cod_Unit = ") +
             QString::number(CCod_Unit);
    try {
        // Only a trial: the result is dropped, and a query that fails ends the opening before a
        // second connection is made.
        DBConn->Execute(query_);
    } catch (const corvalt::Error&) {
        Host().logError(QStringLiteral("frmNRuteTransport::Init[") + query_ + QLatin1Char(']'));
        return false;
    }
    conn_ = satellite::OpenOwnConnection(QStringLiteral("frmRuteTransport::Form_Load"));
    satellite::PrepareGrid(xGrid, conn_);
    fill();
    mainActions();
    FinishLoad();
    return true;
}

void frmRuteTransport::OnAfterLoad() {
    Actions()->show();
    xGrid->SetFocus();
}

// ---- the actions ----

void frmRuteTransport::mainActions() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Stergere"), false, true, true);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaugare"), false, true, true);
    acts->Append(QStringLiteral("actEdit"), 117, QStringLiteral("Modifica"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmRuteTransport::editActions() {
    satellite::PublishEditActions(Actions());
}

void frmRuteTransport::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    try {
        if (name == QLatin1String("actCancel")) {
            if (mode_ != View) {
                LoadCancelSave();
            } else {
                // After an accepted close the window is due for deletion (WA_DeleteOnClose), so
                // the handler returns without the activation at its end. Events are switched on
                // again only when the close was refused.
                Actions()->DisableEvents = true;
                if (!close()) Actions()->DisableEvents = false;
                return;
            }
        } else if (name == QLatin1String("actSave")) {
            if (mode_ != View && LoadSave()) {
                mode_ = View;
                viewLook();
                mainActions();
            }
        } else if (name == QLatin1String("actDel")) {
            if (mode_ == View) DoDelRute();
        } else if (name == QLatin1String("actAdd")) {
            if (mode_ == View) startAdd();
        } else if (name == QLatin1String("actEdit")) {
            if (mode_ == View) startEdit();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmRuteTransport::Actions_OnExecute::[") + name + QStringLiteral("]::") +
                        e.description());
    }
    if (isVisible()) corvalt::host::bxActivateWindow(this);
}

bool frmRuteTransport::eventFilter(QObject* watched, QEvent* event) {
    if (const auto handled = satellite::GridEnter(this, Actions(), watched, event)) return *handled;
    return wfForm::eventFilter(watched, event);
}

// ---- the list ----

int frmRuteTransport::routeColumn() const {
    return xGrid->GetColIndex(kRoute);
}

void frmRuteTransport::fill() {
    xGrid->SetRepaint(false);
    xGrid->Clear(3);
    // The condition 0 = 0 is true for each row and filters nothing; it only carries the ORDER BY.
    xGrid->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), QStringLiteral(" ( ") + query_ + QStringLiteral(") t "),
                       QStringLiteral(" 0 = 0 ORDER BY Den_Ruta "));
    const int cols = xGrid->GetColCount();
    xGrid->SetLocked(3, 1, cols, true);
    xGrid->SetLocked(3, 0, 0, true);
    // Hidden by position, so this depends on the table's column order, because the query is SELECT
    // *. The route column is found by name instead.
    xGrid->HideCols(1, 1, true);
    const int c = routeColumn();
    if (c > 0) {
        xGrid->SetCellValueByName(0, kRoute, QStringLiteral("Ruta"));
        xGrid->SetColWidth(c, 300);
    }
    xGrid->SetRepaint(true);
    // Reloading ends any edit: a caller that still needs the edited row's number must take it
    // before calling fill.
    mode_ = View;
    editRow_ = -1;
    viewLook();
}

void frmRuteTransport::viewLook() {
    xGrid->SetLocked(3, 1, xGrid->GetColCount(), true);
    for (int r = 1; r <= xGrid->GetRowCount(); ++r) xGrid->SetBackColor(2, r, 0, Rgb(255, 255, 204));
}

int frmRuteTransport::editRow() const {
    // While adding, the row is the last of the grid, asked afresh each time; otherwise it is the
    // row startEdit stored, or -1 when nothing is being edited.
    return mode_ == Add ? xGrid->GetRowCount() : editRow_;
}

void frmRuteTransport::startAdd() {
    // Rows count from 1, so with five routes the new one is row 6. The unit's code is put in its
    // cell because LoadSave reads it back for the INSERT.
    const int row = xGrid->GetRowCount() + 1;
    xGrid->InsertRows(row, 1);
    xGrid->SetCellValueByName(row, QStringLiteral("Cod_Unit"), QString::number(CCod_Unit));
    mode_ = Add;
    editRow_ = row;
    // The whole grid is locked first and the one cell opened after; the other order would lock the
    // new cell too.
    xGrid->SetLocked(3, 1, xGrid->GetColCount(), true);
    xGrid->SetBackColor(2, row, 0, Rgb(255, 245, 245));
    xGrid->SetLocked(2, row, routeColumn(), false);
    xGrid->SetCurrentCell(row, routeColumn());
    editActions();
}

void frmRuteTransport::startEdit() {
    const int row = xGrid->GetCurrentRow();
    // Without a route under the cursor there is nothing to rename.
    if (row < 1 || row > xGrid->GetRowCount()) return;
    // Taken before the cell is opened: once typing starts this is the window's only record of the
    // stored name, and LoadSave needs it to find the rows to change.
    oldName_ = xGrid->xbGetCellValue(row, kRoute);
    mode_ = Modify;
    editRow_ = row;
    xGrid->SetBackColor(2, row, 0, Rgb(255, 220, 220));
    xGrid->SetLocked(2, row, routeColumn(), false);
    xGrid->SetCurrentCell(row, routeColumn());
    editActions();
}

// The unit's rows whose trimmed `column` is `name` trimmed, without regard to case.
QString frmRuteTransport::sameRoute(const QString& column, const QString& name) const {
    // LikeLiteral and LikeEscape make the name a literal pattern. Without them the _ in Nord_1
    // would match any character, and NORDA1 would count as the same route. As it stands, Nord_1
    // finds NORD_1 and nord_1 in this unit, with or without spaces around them. The text holds an
    // AND at its top level, so it must be put in brackets after a NOT, as LoadSave does.
    return QStringLiteral("Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND ") +
           stravon::Dialect::LikeNoCase(*DBConn, QStringLiteral("TRIM(") + column + QLatin1Char(')'),
                                        QLatin1Char('\'') + DBUtils::LikeLiteral(name.trimmed()) + QLatin1Char('\'')) +
           DBUtils::LikeEscape();
}

bool frmRuteTransport::LoadSave() {
    const int row = editRow();
    if (row < 1) return false;
    const QString typed = xGrid->xbGetCellValue(row, kRoute);
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        Host().messageBox(QStringLiteral("Introduceti o valoare."), kTitle, 48);
        xGrid->SetCurrentCell(row, routeColumn());
        return false;
    }
    QString sql;
    try {
        // The route being renamed does not count against its own new name.
        QString dupl = QStringLiteral("SELECT COUNT(*) AS NrDupl FROM pRuteTransport WHERE ") +
                       sameRoute(kRoute, name);
        // Renaming Nord to NORD matches its own row, which this leaves out, so the count is 0 and
        // the save goes on. Renaming it to Sud while Sud exists counts 1 and is refused.
        if (mode_ == Modify) dupl += QStringLiteral(" AND NOT (") + sameRoute(kRoute, oldName_) + QLatin1Char(')');
        Host().logDebug(QStringLiteral("sqlCmd::[") + dupl + QLatin1Char(']'));
        auto rs = DBConn->Execute(dupl);
        if (rs && !rs->Eof() && asInt(rs->Fields()->Item(0)->Value()) >= 1) {
            Host().messageBox(QStringLiteral("Exista inregistrata ruta ") + typed + QLatin1Char('.'), kTitle, 64);
            xGrid->SetCurrentCell(row, routeColumn());
            return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmRuteTransport::LoadSave::[") + e.description() + QLatin1Char(']'));
        Host().messageBox(QStringLiteral("Eroare la salvarea inregistrarii."), kTitle, 48);
        return false;
    }
    bool inTransaction = false;
    try {
        if (mode_ == Add) {
            const QString unit = xGrid->xbGetCellValue(row, QStringLiteral("Cod_Unit")).trimmed();
            bool ok = false;
            // The code in the row's cell is used when it parses as a number; otherwise the current
            // unit stands in.
            const qlonglong code = unit.toLongLong(&ok);
            sql = QStringLiteral("INSERT INTO pRuteTransport (Cod_Unit, Den_Ruta) VALUES (") +
                  QString::number(ok ? code : CCod_Unit) + QStringLiteral(", '") +
                  DBUtils::QuoteSql(typed.toUpper(), QStringLiteral("Ruta")) + QStringLiteral("')");
            DBConn->Execute(sql);
        } else {
            // The route and the employees that carry its old name change together.
            const QString newName = QLatin1Char('\'') + DBUtils::QuoteSql(name.toUpper(), QStringLiteral("Ruta")) +
                                    QLatin1Char('\'');
            // inTransaction is set only after BeginTrans has succeeded and cleared only after
            // CommitTrans has. An error in between, or in the commit itself, therefore leads to a
            // rollback, while a failed BeginTrans does not.
            DBConn->BeginTrans();
            inTransaction = true;
            sql = QStringLiteral("UPDATE pRuteTransport SET Den_Ruta = ") + newName + QStringLiteral(" WHERE ") +
                  sameRoute(kRoute, oldName_);
            DBConn->Execute(sql);
            // pPerson refers to the route by its name, so without this second UPDATE the unit's
            // employees would keep a name no longer in the list. Renaming Nord to Nord Est sets
            // NORD EST in both tables.
            sql = QStringLiteral("UPDATE pPerson SET Den_Ruta = ") + newName + QStringLiteral(" WHERE ") +
                  sameRoute(kRoute, oldName_);
            DBConn->Execute(sql);
            DBConn->CommitTrans();
            inTransaction = false;
        }
    } catch (const corvalt::Error& e) {
        // The rollback comes before any message, so the transaction is not left open while the
        // clerk reads it. An error of the rollback is dropped in order to report the first one.
        if (inTransaction) {
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        // Another program's work holds the month: its words alone, the route still being typed.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("frmRuteTransport::LoadSave::sqlCmd[") + sql + QLatin1Char(']'));
        Host().logError(QStringLiteral("frmRuteTransport::LoadSave::[") + e.description() + QLatin1Char(']'));
        Host().messageBox(QStringLiteral("Eroare la salvarea inregistrarii."), kTitle, 48);
        return false;
    }
    return true;
}

void frmRuteTransport::LoadCancelSave() {
    if (Host().messageBox(QStringLiteral("Renuntati la modificarile facute?"), kTitle, 260) != corvalt::host::IDYES)
        return;
    Host().logDebug(QStringLiteral("frmRuteTransport::LoadCancelSave"));
    if (mode_ == Add) {
        // Nothing was stored for a row being added, so taking it off the grid is enough. editRow()
        // has to be asked before the edit state is cleared.
        xGrid->DeleteRow(editRow());
        mode_ = View;
        editRow_ = -1;
        viewLook();
    } else {
        // Kept in a local because fill sets editRow_ to -1. The reload is what brings the stored
        // name back in place of the typed one.
        const int row = editRow_;
        xGrid->SetLocked(2, row, 0, true);
        fill();
        if (row >= 1 && row <= xGrid->GetRowCount()) xGrid->SetCurrentCell(row, routeColumn());
    }
    mainActions();
}

void frmRuteTransport::DoDelRute() {
    const int row = xGrid->GetCurrentRow();
    if (row < 1 || row > xGrid->GetRowCount()) return;
    if (Host().messageBox(QStringLiteral("Confirmati stergerea inregistrarii."), kTitle, 292) != corvalt::host::IDYES)
        return;
    const QString name = xGrid->xbGetCellValue(row, kRoute);
    QString sql;
    try {
        // Only employees whose DataPlec is NULL block the delete. Someone with a leaving date,
        // even one still to come, does not, and keeps the route's name in pPerson.
        sql = QStringLiteral("SELECT COUNT(*) AS NrRute FROM pPerson WHERE ") + sameRoute(kRoute, name) +
              QStringLiteral(" AND DataPlec IS NULL");
        auto rs = DBConn->Execute(sql);
        if (rs && !rs->Eof() && asInt(rs->Fields()->Item(0)->Value()) >= 1) {
            Host().messageBox(QStringLiteral("Exista persoane care au aceasta ruta. Nu se poate sterge."), kTitle, 64);
            return;
        }
        sql = QStringLiteral("DELETE FROM pRuteTransport WHERE ") + sameRoute(kRoute, name);
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmRuteTransport::DoDelRute::[") + e.description() + QLatin1Char(']'));
        Host().logError(sql);
        Host().messageBox(QStringLiteral("Eroare la stergerea inregistrarii."), kTitle, 16);
        xGrid->SetCurrentCell(row, routeColumn());
    }
    // Reached after an error as well, so the grid is read again from the table. A route still in
    // use returns earlier and leaves the grid as it was.
    fill();
}

}  // namespace corvalt::staff
