/*
 * Lists and edits the accounts granted to one work place in the month in context. RezInit reads
 * the grants and builds the window only when that worked. The window then moves between a view
 * state, with the grid active, and an edit state, with the account box shown and the grid
 * disabled; mode_ holds the state and decides whether ValCUser inserts or updates. Changes go to
 * the database first and to the shown recordset afterwards, so a refused statement leaves the list
 * as it was.
 */
#include "codes/frmC_RezAccLM.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

using corvalt::host::bxActivateWindow;
using corvalt::host::GlobalLogger;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

QColor colourOf(int32_t mode) {
    return modGenerals::RowQColor(mode);
}

}  // namespace

frmC_RezAccLM::frmC_RezAccLM(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_RezAccLM"));
    setWindowTitle(QStringLiteral(" Rezumat acces LM"));
}

frmC_RezAccLM::~frmC_RezAccLM() = default;

// The query runs before any widget exists, so a failure has nothing to undo. Call it once per
// window, since buildWindow creates the widgets and the layout anew.
bool frmC_RezAccLM::RezInit(QWidget* aFrmParent, int aCod_LocM) {
    opener_ = aFrmParent;
    codLocM_ = aCod_LocM;
    try {
        rs_ = GetRcsAccLM();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_RezAccLM::Init"), e.numberAndDescription());
        return false;
    }
    buildWindow();
    return true;
}

// Each call runs the query again and returns its own recordset. Whoever stores it in rs_ must also
// run setupFields and bind the grid again, as ValCUser and sortByUser do. codLocM_ must be set
// beforehand.
std::shared_ptr<stravon::DBRecordset> frmC_RezAccLM::GetRcsAccLM() {
    const QString sql =
        QStringLiteral("SELECT LMA.Cod_Unit,LMA.Anul,LMA.Luna,LMA.Cod_LocM,LMA.CUser,LMA.Oper FROM ") +
        DBUtils::MonthTable(QStringLiteral("LMAcces")) +
        QStringLiteral(
            " AS LMA WHERE LMA.Cod_Unit=%1 AND LMA.Anul=%2 AND LMA.Luna=%3 AND "
            "LMA.Cod_LocM=%4 ORDER BY CUser")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(codLocM_);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului AccLM ..."),
                        e.numberAndDescription());
        // Number and description are kept and only the source is replaced, so the callers' logs
        // and boxes still show the database's own message.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezAccLM::GetRcsAccLM()"), e.description());
    }
}

bool frmC_RezAccLM::canWrite() const {
    // The cast gives null for a missing opener and for one that is not a wfForm; both then fall
    // back to idLocMunca, as does an empty id. opener_ is a plain pointer, so the opener must
    // outlive this window.
    const auto* form = qobject_cast<const wfForm*>(opener_);
    const QString id = form && !form->aId().isEmpty() ? form->aId() : QStringLiteral("idLocMunca");
    return wfZorvexInterface::HasAccess(id, 4);
}

std::vector<QStringList> frmC_RezAccLM::hostUsers() const {
    return mxCommon::GetHostUsers();
}

void frmC_RezAccLM::buildWindow() {
    GlobalLogger().logDebug(QStringLiteral("Ofrm_RezAccLM::Form_Load"), QString());
    auto* grid = new QGridLayout(this);
    lb_LocM = new QLabel(this);
    lb_LocM->setObjectName(QStringLiteral("lb_LocM"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBgr_Sel = new lattora::DBGrid(this);
    DBgr_Sel->setObjectName(QStringLiteral("DBgr_Sel"));
    DBgr_Sel->setDirectEdit(false);
    DBgr_Sel->setRecordSelector(true);
    DBgr_Sel->setSpeedSearch(true);
    DBgr_Sel->setHighLightCurrentRow(true);
    DBgr_Sel->setMultiSelect(false);
    DBgr_Sel->setHeaderHeight(240);
    // DelCUser asks its own question before a removal, so the grid is given no text for one.
    DBgr_Sel->setConfirmDeleteMsg(QString());
    DBcb_User = new fernholt::DBComboBox(this);
    DBcb_User->setObjectName(QStringLiteral("DBcb_User"));
    DBcb_User->setCaption(QStringLiteral("User :"));
    grid->addWidget(lb_LocM, 0, 0);
    grid->addWidget(lb_LunAn, 0, 1);
    grid->addWidget(DBgr_Sel, 1, 0, 1, 2);
    grid->addWidget(DBcb_User, 2, 0, 1, 2);
    // At least 5000 by 6000 twips.
    setMinimumSize(int(5000 / API::TwipsPerPixelX()), int(6000 / API::TwipsPerPixelY()));

    fillUsers();
    // Must come before the grid is bound further down, so that the grid meets fields with
    // captions, widths and visibility already set.
    setupFields();
    Value code(codLocM_);
    lb_LocM->setText(QString::number(codLocM_) + QStringLiteral(" - ") +
                     OthersUtils::GetLocM_Den(code, CCod_Unit, GCf_A_s, GCf_L_s));
    DBgr_Sel->setDBDataSource(rs_);
    DBcb_User->setVisible(false);
    mode_ = View;
    colours();
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    viewSet();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad();
}

// Fills the box with one text of account-name pairs, such as u1-First Last;u2-First Last, and
// preselects the first account. Users without any data are skipped; one with an account alone
// appears as "u3-".
void frmC_RezAccLM::fillUsers() {
    QStringList items;
    QString first;
    for (const QStringList& user : hostUsers()) {
        if (user.isEmpty()) continue;
        if (first.isEmpty()) first = user.value(0);
        items << user.value(0) + QLatin1Char('-') + user.value(1);
    }
    // A list that cannot be set is logged and no more, because the grants can still be viewed and
    // removed.
    try {
        if (!items.isEmpty()) DBcb_User->setListItems(items.join(QLatin1Char(';')));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_RezAccLM::FillUsers"), e.numberAndDescription());
    }
    // Gets the account alone, not the joined text, because ValCUser writes the box's ID to CUser.
    if (!first.isEmpty()) DBcb_User->setID(Value(first));
}

// Captions, widths and visibility belong to the fields of one recordset, so this has to be
// repeated for each new one.
void frmC_RezAccLM::setupFields() {
    if (!rs_) return;
    auto fields = rs_->Fields();
    // The query fixes these four, so they are equal in every row and tell the user nothing.
    for (const char* n : {"Cod_Unit", "Anul", "Luna", "Cod_LocM"}) fields->Item(n)->setVisible(false);
    fields->Item("CUser")->setCaption(QStringLiteral("Cont user"));
    fields->Item("CUser")->AddProperty(QStringLiteral("Displaywidth"), Value(int16_t(3500)));
    fields->Item("Oper")->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(1725)));
    // The statements of ValCUser and DelCUser do the writing to the table; the recordset's own
    // Edit, Update and Delete are there to keep the shown list in step.
    rs_->setCacheUpdate(true);
}

// Starts from an empty action list, as editSet does, because both states use key 121: here it
// closes the window, there it gives up the edit.
void frmC_RezAccLM::viewSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = canWrite();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actOrdAlfa"), 115, QStringLiteral("OrdAlfa"), false, true, false);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, write, false);
    acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, write, false);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, write, write);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    // Runs while events are still off and hides the actions that need a row when the list is
    // empty.
    rowActions();
    acts->DisableEvents = false;
    acts->show();
}

// Offers nothing but saving and giving up, so no removal or second edit can be started by an
// action while one is open.
void frmC_RezAccLM::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Called after the list is built and after a removal. actAdd is left alone, since the first grant
// has to be added to an empty list.
void frmC_RezAccLM::rowActions() {
    wfActions* acts = Actions();
    // The edit state has no list actions, so there is nothing to adjust.
    if (!acts->Contains(QStringLiteral("actOrdAlfa"))) return;
    const bool rows = rs_ && !rs_->IsEmpty();
    const bool write = canWrite();
    acts->Item(QStringLiteral("actOrdAlfa"))->setVisible(rows);
    acts->Item(QStringLiteral("actDel"))->setVisible(rows && write);
    acts->Item(QStringLiteral("actMod"))->setVisible(rows && write);
}

// Reads mode_, so it must follow each change of it. Window, account box and grid take their colour
// from the same mode number.
void frmC_RezAccLM::colours() {
    const QColor c = colourOf(mode_);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(DBcb_User)}) {
        if (!w) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        // Qt does not paint a child widget's background from the palette unless this is set, so
        // the account box could keep its old look.
        w->setAutoFillBackground(true);
    }
    if (DBgr_Sel) DBgr_Sel->setBackColor(corvalt::widgets::OleColor(modGenerals::RowColor(mode_)));
    update();
}

void frmC_RezAccLM::OnAfterLoad() {
    TellHostActive();
    bxActivateWindow(this);
    Actions()->show();
    if (DBgr_Sel) DBgr_Sel->setFocus();
}

void frmC_RezAccLM::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        // A refused close leaves the window in use, so events must come back on. After an accepted
        // one the early return skips the activation at the end.
        if (!close()) Actions()->DisableEvents = false;
        return;
    }
    const bool write = name == QLatin1String("actAdd") || name == QLatin1String("actMod") ||
                       name == QLatin1String("actDel") || name == QLatin1String("actValid");
    // actValid is put in the list without a test of the right, so it is asked here, for saving as
    // for starting an edit. actRenunt is not among the tested names, so an edit can be given up
    // without the right.
    if (write && !canWrite()) return;
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actOrdAlfa")) {
        sortByUser();
    } else if (name == QLatin1String("actDel")) {
        DelCUser();
    } else if (name == QLatin1String("actMod")) {
        // A change needs a current row, because ValCUser reads the old account from it.
        if (rs_ && !rs_->IsEmpty() && !rs_->Eof() && !rs_->Bof()) startEdit(Modifying);
    } else if (name == QLatin1String("actAdd")) {
        startEdit(Adding);
    } else if (name == QLatin1String("actValid")) {
        ValCUser();
    } else if (name == QLatin1String("actRenunt")) {
        leaveEdit();
    }
    Actions()->show();
    bxActivateWindow(this);
}

void frmC_RezAccLM::startEdit(Mode mode) {
    mode_ = mode;
    colours();
    DBcb_User->setVisible(true);
    DBcb_User->setFocus();
    // With the grid disabled the user cannot move to another row, which matters because ValCUser
    // looks for the old account in the current one. The account box has the focus by now, so
    // disabling does not take it from the grid.
    DBgr_Sel->setEnabled(false);
    editSet();
}

void frmC_RezAccLM::leaveEdit() {
    // Enabled before it takes the focus, because a disabled widget cannot have it. Both a
    // successful save and giving up come through here.
    DBgr_Sel->setEnabled(true);
    DBgr_Sel->setFocus();
    DBcb_User->setVisible(false);
    mode_ = View;
    colours();
    viewSet();
}

// False leaves the edit state as it is, so the user can choose again and save; only success goes
// through leaveEdit.
bool frmC_RezAccLM::ValCUser() {
    if (mode_ == View || !rs_) return false;
    const Value chosen = DBcb_User->ID();
    // Without a chosen account there is nothing to grant.
    if (chosen.isNull() || chosen.toText().trimmed().isEmpty()) return false;
    const QString account = chosen.toText();
    // Stored in Oper beside the grant, so the row shows which account last saved it.
    const QString oper = CurrentUser.Account;
    const QString table = DBUtils::MonthTable(QStringLiteral("LMAcces"));
    // Covers all grants of the work place; the UPDATE adds the old account to narrow it to one of
    // them.
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_LocM=%4")
                              .arg(CCod_Unit)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s)
                              .arg(codLocM_);
    try {
        if (mode_ == Adding) {
            DBConn->Execute(QStringLiteral("INSERT INTO ") + table +
                            QStringLiteral(" (Cod_Unit,Anul,Luna,Cod_LocM,CUser,Oper) VALUES (%1,%2,%3,%4,'")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(codLocM_) +
                            DBUtils::QuoteSql(account) + QStringLiteral("','") + DBUtils::QuoteSql(oper) +
                            QStringLiteral("')"));
            // Reading again puts the new grant in its place by account. The search then makes it
            // the current row.
            rs_ = GetRcsAccLM();
            setupFields();
            DBgr_Sel->setDBDataSource(rs_);
            const int32_t at = rs_->IsEmpty() ? -1 : rs_->Search(QStringLiteral("CUser"), Value(account), 0);
            if (at >= 0) rs_->Move(at);
        } else {
            // Read before the recordset is edited, since the WHERE must name the row as stored.
            // Changing u1 to u2 sends SET CUser='u2' with AND CUser='u1'.
            const QString previous = rs_->GetFldAsString(QStringLiteral("CUser"));
            DBConn->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET CUser='") +
                            DBUtils::QuoteSql(account) + QStringLiteral("',Oper='") +
                            DBUtils::QuoteSql(oper) + QStringLiteral("'") + where +
                            QStringLiteral(" AND CUser='") + DBUtils::QuoteSql(previous) +
                            QStringLiteral("'"));
            // Reached only when the UPDATE went through. No new query is run, so the list is not
            // ordered anew until the next insert or sortByUser.
            rs_->Edit();
            rs_->SetFldAsString(QStringLiteral("CUser"), account);
            rs_->SetFldAsString(QStringLiteral("Oper"), oper);
            rs_->Update();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la actualizare - Ofrm_RezAccLM::ValCUser"),
                        e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la actualizare ...\r\r") + e.numberAndDescription(), kTitle,
                          16);
        return false;
    }
    leaveEdit();
    return true;
}

// Any answer but Yes leaves the grant in place and gives false.
bool frmC_RezAccLM::DelCUser() {
    if (!rs_ || rs_->IsEmpty() || rs_->Eof() || rs_->Bof()) return false;
    const QString user = rs_->GetFldAsString(QStringLiteral("CUser"));
    bool deleted = false;
    if (Host().messageBox(
            QStringLiteral("Stergeti accesul userului ") + user + QStringLiteral(" la acest loc de munca ?"),
            kTitle, 292) == corvalt::host::IDYES) {
        try {
            DBConn->Execute(
                QStringLiteral("DELETE FROM ") + DBUtils::MonthTable(QStringLiteral("LMAcces")) +
                QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_LocM=%4 AND CUser='")
                    .arg(CCod_Unit)
                    .arg(GCf_A_s)
                    .arg(GCf_L_s)
                    .arg(codLocM_) +
                DBUtils::QuoteSql(user) + QStringLiteral("'"));
            // The row leaves the list after the DELETE has gone through. If the statement raises,
            // the row stays and deleted remains false.
            rs_->Delete();
            deleted = true;
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la stergere - Ofrm_RezAccLM::DelCUser"),
                            e.numberAndDescription());
            Host().messageBox(QStringLiteral("Eroare la stergere ...\r\r") + e.numberAndDescription(), kTitle,
                              16);
        }
        // Removing the last grant hides the sort, change and removal actions.
        rowActions();
    }
    DBgr_Sel->Refresh();
    return deleted;
}

// Does no sorting itself: the query orders by CUser, so reading again restores that order and also
// brings in grants saved elsewhere in the meantime.
void frmC_RezAccLM::sortByUser() {
    try {
        // Kept in a local first, so a failing query leaves rs_ and the grid with the old list.
        auto rs = GetRcsAccLM();
        rs_ = rs;
        setupFields();
        DBgr_Sel->setDBDataSource(rs_);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QString());
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
    }
}

}  // namespace corvalt::codes
