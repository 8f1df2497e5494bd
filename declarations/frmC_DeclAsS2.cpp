/*
 * Shows the co-insured people of one insured person in a grid and lets the user add, change or
 * delete them in place. Form_Load sets up the window, then LoadCoAsig queries the rows, prepares
 * their fields and binds the recordset rcs_ to the grid, so grid and routines work on the same
 * current row. mode_ decides what may run: AddPers, ModPers and DelPers start from Browsing, while
 * ValPers and RenPers end an addition or a change and return to Browsing. The person comes from
 * insured_, which is shared with the opener and read afresh each time, so moving its current row
 * changes what the next load or addition refers to.
 */
#include "declarations/frmC_DeclAsS2.h"

#include "declarations/GridEditKeys.h"
#include "declarations/DeclarationFieldLists.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/modDeclAsS.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

// Packs the colour with red in the lowest byte, then green, then blue. rgb(0, 255, 255) gives
// 65280 + 16711680 = 16776960.
constexpr corvalt::widgets::OleColor rgb(int r, int g, int b) {
    return corvalt::widgets::OleColor(r | (g << 8) | (b << 16));
}

}  // namespace

frmC_DeclAsS2::frmC_DeclAsS2(std::shared_ptr<stravon::DBRecordset> insured, QWidget* parent)
    : AsSRowWindow(parent), insured_(std::move(insured)) {
    setObjectName(QStringLiteral("frmC_DeclAsS2"));
    setWindowTitle(QStringLiteral("Declaratii AsS"));
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lb_CoAsLa = new QLabel(QStringLiteral(" "), this);
    lb_CoAsLa->setObjectName(QStringLiteral("lb_CoAsLa"));
    lb_LunAn = new QLabel(QStringLiteral(" "), this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    head->addWidget(lb_CoAsLa);
    head->addStretch(1);
    head->addWidget(lb_LunAn);
    outer->addLayout(head);
    DBgr_CoAsig = new lattora::DBGrid(this);
    DBgr_CoAsig->setObjectName(QStringLiteral("DBgr_CoAsig"));
    DBgr_CoAsig->setConfirmDeleteMsg(QString());
    EditOnKeys(DBgr_CoAsig, this);
    outer->addWidget(DBgr_CoAsig, 1);
}

frmC_DeclAsS2::~frmC_DeclAsS2() {
    // The grid is a child widget, destroyed by the QWidget base after this class's own members,
    // rcs_ among them, are gone. Unbinding here means it holds no data source during that
    // interval.
    if (DBgr_CoAsig) DBgr_CoAsig->setDBDataSource(nullptr);
}

bool frmC_DeclAsS2::Init() {
    return true;
}

QString frmC_DeclAsS2::insuredText(const char* field) const {
    return CurrentText(insured_, field);
}

bool frmC_DeclAsS2::hasRows() const {
    // Also false when no recordset was obtained, so callers need no null check of their own before
    // asking.
    return rcs_ && !rcs_->IsEmpty();
}

// ---- Loading

bool frmC_DeclAsS2::Form_Load() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor AsS coasigurati..."));
    // Loading shuts out the action routines, since none of them accepts this mode. LoadCoAsig ends
    // it by setting Browsing.
    mode_ = Loading;
    const bool ok = FormLoad();
    // A failed query inside LoadCoAsig does not change ok: the window still opens, with an unbound
    // grid. Only a failed set-up makes the result false.
    if (ok) LoadCoAsig();
    wfZorvexInterface::SetTextLCD(ok ? QStringLiteral("Incarcarea machetei declaratiilor AsS coasigurati finalizata...")
                                     : QStringLiteral("Eroare la incarcarea machetei declaratiilor AsS coasigurati..."));
    wfZorvexInterface::SetBusy(false);
    if (ok) FinishLoad();
    return ok;
}

bool frmC_DeclAsS2::FormLoad() {
    Host().logDebug(QStringLiteral("frm_AsS3b::FormLoad"));
    try {
        // On the first load rcs_ is still null here, so the actions start out as for an empty
        // list. LoadCoAsig corrects them with showRowActions once the rows are known.
        browseSet(hasRows());
        lb_LunAn->setText(MonthLabel());
        setWindowTitle(UnitCaption());
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_AsS3b::FormLoad"), e.numberAndDescription());
        return false;
    }
}

// Reads the rows of the working month for the current insured person. A database error is logged,
// shown to the user and turned into a null result, which LoadCoAsig has to handle.
std::shared_ptr<stravon::DBRecordset> frmC_DeclAsS2::GetRcsCoAsig() {
    Host().logDebug(QStringLiteral("frm_DeclAsS2::GetRcsCoAsig()"));
    // With no recordset, or with its position before the first or after the last row, the
    // condition becomes Marca=0, which keeps the statement complete.
    const QString marca = insured_ && !insured_->Eof() && !insured_->Bof()
                              ? insured_->Fields()->Item(QStringLiteral("Marca"))->Value().toInvariantString()
                              : QStringLiteral("0");
    try {
        return DBConn->Execute(QStringLiteral("SELECT ") +
                               declarations::HealthGridSelectList(corvalt::schema::kHealthCoInsured, QString()) +
                               QStringLiteral(" FROM p%1XAs3b").arg(modDeclAsS::Infix()) +
                               modDeclAsS::MonthCondition() + QStringLiteral(" AND Marca=") + marca);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - frm_Ax3b::GetRcsCoAsig"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea coasiguratilor ..."), e.numberAndDescription(), 0,
                           QString(), 0);
        return nullptr;
    }
}

// Sets the field properties on rcs_, which must not be null. LoadCoAsig calls it before binding
// the grid, so the grid receives fields that are already described.
void frmC_DeclAsS2::PrepareRcsCoAsig() {
    auto fields = rcs_->Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    declarations::ApplyHealthGrid(*fields, corvalt::schema::kHealthCoInsured);
    // The key is produced by the database, not typed. ValPers fetches it after an insert and puts
    // it into the row.
    f("IdCoAs")->setisPk(true);
    f("IdCoAs")->setAutoincrement(true);
    f("IdCoAs")->setGenerated(1);
    // The column holds a code and the grid offers the matching text, so a stored 1 reads as
    // Sot/Sotie. AddPers starts new rows at 0, the "?" choice.
    f("TipCoAs")->setStyle(stravon::DBFieldStyleChoice);
    f("TipCoAs")->setStyleData(QStringLiteral("0-?;1-Sot/Sotie;2-Parinte"));
}

void frmC_DeclAsS2::LoadCoAsig() {
    rcs_ = GetRcsCoAsig();
    // After a failed query the window stays usable but has no list. AddPers then reports error 91,
    // and ModPers and DelPers return at once because hasRows() is false.
    if (!rcs_) {
        DBgr_CoAsig->setDBDataSource(nullptr);
    } else {
        rcs_->setCursorType(1);
        // A row another clerk changed or deleted since it was shown is not written over.
        rcs_->setWatched(true);
        PrepareRcsCoAsig();
        DBgr_CoAsig->setDBDataSource(rcs_);
        showRowActions(hasRows());
    }
    // The heading is taken from the insured person's row at this moment and is not refreshed if
    // that row changes later.
    lb_CoAsLa->setText(QStringLiteral("Coasigurati la marca: ") + insuredText("Marca") + QStringLiteral(" - ") +
                       insuredText("Nume") + QLatin1Char(' ') + insuredText("Prenume"));
    setMode(Browsing);
    CommonObjPropHnd::CenterForm(this);
}

// ---- States and actions

void frmC_DeclAsS2::setMode(Mode m) {
    mode_ = m;
    // Loading is -1 and has no colour of its own, so it is passed as 0, the same as Browsing.
    // Adding passes 1 and Editing 2.
    modDeclaratii::SetBkColor(this, m < 0 ? 0 : m);
}

void frmC_DeclAsS2::AddPers() {
    if (mode_ != Browsing) return;
    try {
        if (!rcs_) throw corvalt::Error(91, QStringLiteral("frm_DeclAsS2"), QStringLiteral("Lista coasiguratilor lipseste"));
        DBgr_CoAsig->setBackColorSel(corvalt::widgets::ole::Highlight);
        DBgr_CoAsig->setForeColorSel(corvalt::widgets::ole::White);
        const auto f = [&](const char* n) { return rcs_->Fields()->Item(QLatin1String(n)); };
        // The defaults must be in place before AddNew, so that the new row starts with the unit,
        // year, month and person it belongs to.
        f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
        f("An")->setDefaultValue(Value(int32_t(GCf_A_s)));
        f("Ln")->setDefaultValue(Value(int32_t(GCf_L_s)));
        f("Marca")->setDefaultValue(insured_->Fields()->Item(QStringLiteral("Marca"))->Value());
        // A dependant starts with the insured person's surname, while the first name gets a
        // placeholder to be typed over.
        f("NumeC")->setDefaultValue(insured_->Fields()->Item(QStringLiteral("Nume"))->Value());
        f("PrenumeC")->setDefaultValue(Value(QStringLiteral("PRENUME")));
        f("TipCoAs")->setDefaultValue(Value(int32_t(0)));
        rcs_->AddNew();
        DBgr_CoAsig->Refresh();
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare persoana frm_DeclAsS2::AddPers"), e.numberAndDescription(), 0,
                           QString(), 0);
        return;
    }
    // Reached only when AddNew succeeded. After an error the routine has already returned, and the
    // window is still in Browsing.
    setMode(Adding);
    editSet();
}

void frmC_DeclAsS2::ModPers() {
    // An empty list or a position past the last row leaves nothing to edit, so the request is
    // ignored without a message.
    if (mode_ != Browsing || !hasRows() || rcs_->Eof()) return;
    try {
        DBgr_CoAsig->setBackColorSel(corvalt::widgets::ole::Highlight);
        DBgr_CoAsig->setForeColorSel(corvalt::widgets::ole::White);
        rcs_->Edit();
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare persoana frm_DeclAsS2::ModPers"), e.numberAndDescription(), 0,
                           QString(), 0);
        return;
    }
    setMode(Editing);
    editSet();
}

void frmC_DeclAsS2::ValPers() {
    if (mode_ != Adding && mode_ != Editing) return;
    // Text still in the cell editor must reach the recordset before the save. If the grid refuses
    // it, the row stays open and nothing is written.
    if (!DBgr_CoAsig->FlushEditor()) return;
    DBgr_CoAsig->setBackColorSel(rgb(0, 255, 255));
    DBgr_CoAsig->setForeColorSel(corvalt::widgets::ole::Black);
    const bool inserted = mode_ == Adding;
    try {
        // A false result leaves the mode unchanged, so the user can correct the row and validate
        // again, or abandon it.
        if (!shell::SaveWatchedRecord(*rcs_,
                                      shell::DeclarationRowOf(*rcs_, QStringLiteral("coasiguratului"),
                                                              QStringLiteral("NumeC"), QStringLiteral("declaratia CASS")),
                                      kTitle))
            return;
        // A save that returns normally but leaves the record pending is turned into an error, so
        // the window does not go back to Browsing over an unsaved row.
        if (rcs_->State() != stravon::dbRecStateReady)
            throw corvalt::Error(5, QStringLiteral("frm_DeclAsS2"), QStringLiteral("Randul nu s-a salvat"));
        if (inserted) {
            // The key of this row's own insert.
            const auto key = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            // Placing the new key in the row held in memory gives it its identity without querying
            // the list again, which a later change or deletion of that row needs.
            if (key && !key->Eof())
                rcs_->SetMatrixValueRaw(rcs_->RecNo(), rcs_->Fields()->Item(QStringLiteral("IdCoAs"))->index32(),
                                        key->Fields()->Item(0)->Value());
        }
    } catch (const corvalt::Error& e) {
        // A refusal recognised here has already been told to the user, so the general message is
        // skipped. The row stays open in either case.
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare persoana frm_DeclAsS2::AddPers"), e.numberAndDescription(),
                           0, QString(), 0);
        return;
    }
    setMode(Browsing);
    DBgr_CoAsig->Refresh();
    browseSet(hasRows());
}

void frmC_DeclAsS2::RenPers() {
    if (mode_ != Adding && mode_ != Editing) return;
    DBgr_CoAsig->setBackColorSel(rgb(0, 255, 255));
    DBgr_CoAsig->setForeColorSel(corvalt::widgets::ole::Black);
    // The result is ignored on purpose: whatever the editor hands over is dropped by the Cancel
    // that follows.
    DBgr_CoAsig->FlushEditor();
    rcs_->Cancel();
    setMode(Browsing);
    DBgr_CoAsig->Refresh();
    browseSet(hasRows());
}

void frmC_DeclAsS2::DelPers() {
    if (mode_ != Browsing || !hasRows() || rcs_->Eof()) return;
    const QString who = rcs_->GetFldAsString(QStringLiteral("NumeC")).trimmed() + QLatin1Char(' ') +
                        rcs_->GetFldAsString(QStringLiteral("PrenumeC")).trimmed();
    if (wfCommon::MsgBoxEx(QStringLiteral("Stergeti coasiguratul : ") + who + QStringLiteral(" ?"), QString(),
                           4 + 32 + 256, kTitle, 0) == corvalt::host::IDYES) {
        // The grid's event handling is off while the row disappears beneath it. Both the success
        // path and the error path must switch it on again, or the grid would stay deaf.
        DBgr_CoAsig->setHandleEvents(false);
        try {
            rcs_->Delete();
        } catch (const corvalt::Error& e) {
            DBgr_CoAsig->setHandleEvents(true);
            wfCommon::MsgBoxEx(QStringLiteral("Eroare stergere persoana frm_DeclAsS2::AddPers"), e.numberAndDescription(),
                               0, QString(), 0);
            showRowActions(hasRows());
            return;
        }
        DBgr_CoAsig->setHandleEvents(true);
        DBgr_CoAsig->Refresh();
    } else {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la stergerea asiguratului ..."), QString(), 48, kTitle, 0);
    }
    // Also reached after a refused confirmation. When the last row was deleted, hasRows() is now
    // false and the row actions follow.
    showRowActions(hasRows());
}

// ---- Leaving

bool frmC_DeclAsS2::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_AsS3b::QueryUnload"));
    // A row still being added or changed is dropped without a question.
    if (rcs_ && (mode_ == Adding || mode_ == Editing)) {
        try {
            rcs_->Cancel();
        } catch (const corvalt::Error& e) {
            // A failing Cancel is only logged. The mode is reset and the window closes all the
            // same.
            Host().logError(QStringLiteral("frm_AsS3b::QueryUnload"), e.numberAndDescription());
        }
        setMode(Browsing);
    }
    return true;
}

void frmC_DeclAsS2::closeEvent(QCloseEvent* event) {
    // The base class decides first whether the close is accepted. If it is refused, the window
    // lives on and the unload entries are not logged.
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    Host().logDebug(QStringLiteral("frm_AsS3b::Unload"));
    Host().logDebug(QStringLiteral("frm_AsS3b:Form_Terminate"));
}

}  // namespace corvalt::declarations
