/*
 * Shows a month's insured persons of the CAS declaration for technical unemployment in an editable
 * grid, and lets the clerk add, change, delete or take over rows. OpenCasSoTeh builds the window,
 * runs Init and then FormLoad, and shows it only when both succeed. FormLoad reads the rows
 * through loadRows; after that, mode_ (0 browsing, 1 adding, 2 modifying) decides which actions
 * are offered and whether the window may close. An edit starts in AddRow or ModRow and ends in
 * ValRow or RenRow, which return to mode 0 and rebuild the browsing actions. The unit, year and
 * month come from shared globals, and InArh switches between the current and the archive tables.
 */
#include "declarations/frmC_DecCas1ST.h"

#include "declarations/GridEditKeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASST.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;


// Hook for opening the employer's declaration, kept as a function so that this source needs no
// include of that window. While it is unset, ShowEmployer does nothing.
std::function<void(QWidget*)> frmC_DecCas1ST::ShowEmployerST;

namespace {

const QString kName = QStringLiteral("frmC_DecCas1ST");
// The provider's duplicate-key error.
constexpr int kDuplicateKey = -2147217873;

}  // namespace

// Builds the widgets only and reads no data: the grid has no recordset until FormLoad runs. The
// widgets are parented to the window, so Qt deletes them with it.
frmC_DecCas1ST::frmC_DecCas1ST(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral(" Declaratia CAS - Asigurati"));
    // Once shown, the window frees itself on closing. Code that opened it must not delete it after
    // that or keep a raw pointer to it.
    setAttribute(Qt::WA_DeleteOnClose, true);
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lb_Caption = new QLabel(QStringLiteral("DECLARATIA LUNARA CAS PT. SOMAJ TEHNIC"), this);
    lb_Caption->setObjectName(QStringLiteral("lb_Caption"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    head->addWidget(lb_Caption);
    head->addWidget(lb_LunAn);
    head->addStretch(1);
    head->addWidget(new QLabel(QStringLiteral("Rectificativa :"), this));
    ck_Rectif = new QCheckBox(this);
    ck_Rectif->setObjectName(QStringLiteral("ck_Rectif"));
    head->addWidget(ck_Rectif);
    outer->addLayout(head);
    DBgr_Ajat = new lattora::DBGrid(this);
    DBgr_Ajat->setObjectName(QStringLiteral("DBgr_Ajat"));
    DBgr_Ajat->setConfirmDeleteMsg(QString());
    // An editing grid: the names and personal codes are typed in its cells.
    DBgr_Ajat->setHandleEvents(true);
    EditOnKeys(DBgr_Ajat, this);
    outer->addWidget(DBgr_Ajat, 1);
    auto* lower = new QHBoxLayout();
    lower->addStretch(1);
    lower->addWidget(new QLabel(QStringLiteral("&Zile somaj tehnic ="), this));
    DBtx_TT = new fernholt::DBTextBox(this);
    DBtx_TT->setObjectName(QStringLiteral("DBtx_TT"));
    lower->addWidget(DBtx_TT);
    lower->addWidget(new QLabel(QStringLiteral("&Venit de calcul ="), this));
    DBtx_TV = new fernholt::DBTextBox(this);
    DBtx_TV->setObjectName(QStringLiteral("DBtx_TV"));
    lower->addWidget(DBtx_TV);
    for (auto* b : {DBtx_TT, DBtx_TV}) {
        b->setText(QStringLiteral("0"));
        b->setLocked(true);
        b->setEnabled(false);
    }
    outer->addLayout(lower);
}

frmC_DecCas1ST::~frmC_DecCas1ST() {
    Host().logDebug(QStringLiteral("Ofrm_DecCas1ST::Form_Terminate"));
}

// Prepares the data before anything is shown. The unit's data go into a global of modDeclaratii,
// and false comes back when there are none, when SolveRecXA12ST fails, or after an error that has
// been put in a message box. The opener then discards the window.
bool frmC_DecCas1ST::Init() {
    try {
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        if (!modDeclaratii::RstDateUnit) return false;
        return modDecCAS::SolveRecXA12ST(InArh ? QStringLiteral("Arh") : QString());
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_DecCas1ST::Init()"), QString(), false, e);
        return false;
    }
}

// Reads the rows of one unit, year and month, and sets up the fields for editing in the grid. The
// number is padded by position: 123 gives '00000123', read from position 4 for five characters,
// hence '00123'; 12345 is read from position 6 and stays whole.
std::shared_ptr<stravon::DBRecordset> frmC_DecCas1ST::GetRcsCas1ST() {
    // The employee number as five digits with leading zeros, the same text on both engines.
    const QString sql =
        QStringLiteral(
            "SELECT Id,Cod_Unit,AN,LN,Marca,Nume,SUBSTR('00000'||CAST(Marca AS VARCHAR(5)),"
            "LENGTH(CAST(Marca AS VARCHAR(5)))+1,5) AS CMarca,CNP,CM,TT,NN,TV,TVN,CASAT,"
            "NumeAnt,CNPAnt FROM p%1XA11ST WHERE Cod_Unit=%2 AND AN=%3 AND LN=%4 ORDER BY Nume")
            .arg(InArh ? QStringLiteral("Arh") : QString())
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    Host().logDebug(sql);
    try {
        auto rs = DBConn->Execute(sql);
        auto f = [&rs](const char* n) { return rs->Fields()->Item(QLatin1String(n)); };
        for (const char* n : {"Id", "Cod_Unit", "AN", "LN", "Marca"}) f(n)->setVisible(false);
        f("Id")->setisPk(true);
        f("Id")->setAutoincrement(true);
        f("Id")->setGenerated(1);
        // CMarca is computed by the query and is not a column of the table, so it takes Marca's
        // caption in the grid and is kept read-only, while the real Marca stays hidden.
        f("CMarca")->setCaption(QStringLiteral("Marca"));
        f("CMarca")->setReadOnly(true);
        f("CMarca")->setGenerated(1);
        f("CMarca")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(700)));
        f("CNP")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1500)));
        for (const char* n : {"CM", "TT", "NN", "TV", "TVN", "CASAT"}) f(n)->setReadOnly(true);
        // These three defaults repeat the query's WHERE values. A row added without them would not
        // belong to the month shown and would be absent from the next load.
        f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
        f("AN")->setDefaultValue(Value(int32_t(GCf_A_s)));
        f("LN")->setDefaultValue(Value(int32_t(GCf_L_s)));
        // A row added by hand gets number 0, which the query shows as 00000 once the rows are read
        // again.
        f("Marca")->setDefaultValue(Value(int32_t(0)));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Asigurati ..."),
                        e.numberAndDescription());
        Host().logError(QStringLiteral("sqlstmt[") + sql + QStringLiteral("]"));
        // Rethrown with the same number and description and this function as its source, so a
        // caller can still decide by the error number.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_DecCas1ST::GetRcsCas1ST()"), e.description());
    }
}

// Replaces the recordset and binds the grid to it. Failure is reported by an exception, not by the
// result; when the query itself fails, the assignment does not happen and rows_ keeps what it held
// before.
bool frmC_DecCas1ST::loadRows() {
    rows_ = GetRcsCas1ST();
    rows_->setCursorType(1);
    // A row another clerk changed or deleted since it was shown is not written over.
    rows_->setWatched(true);
    DBgr_Ajat->setDBDataSource(rows_);
    if (!rows_->IsEmpty()) DBgr_Ajat->Refresh();
    return true;
}

// Also false before the first load, when rows_ is still null, so callers need no null test of
// their own.
bool frmC_DecCas1ST::hasRows() const {
    return rows_ && !rows_->IsEmpty();
}

// Second step of opening, after Init. The rows must be loaded before browseSet, which asks hasRows
// whether deleting and modifying can be offered. A failed load is logged and returns false,
// without a message from here.
bool frmC_DecCas1ST::FormLoad() {
    Host().logDebug(QStringLiteral("Ofrm_XA11ST::Form_Load"));
    const Value unit = GCf_DenUnit;
    setWindowTitle(QStringLiteral(" Declaratia CAS - Asigurati - ") +
                   (unit.isNull() || unit.isEmpty() ? QString() : unit.toText().trimmed()));
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    try {
        loadRows();
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::Form_Load"), e.numberAndDescription());
        return false;
    }
    setMode(0);
    browseSet();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Macheta incarcata declaratii CAS somaj tehnic incarcata"));
    return true;
}

// The single place where the mode changes, so that the background colour always follows it. The
// action set does not: callers switch it with editSet or browseSet.
void frmC_DecCas1ST::setMode(int m) {
    mode_ = m;
    modDeclaratii::SetBkColor(this, m);
}

// Rebuilds the actions for mode 0. Deleting and modifying are shown only when there are rows, so
// it has to be called again after each operation that may change the row count.
void frmC_DecCas1ST::browseSet() {
    wfActions* acts = Actions();
    // Events stay off while the set is cleared and refilled, and come back before it is shown.
    acts->DisableEvents = true;
    acts->Clear();
    const bool rows = hasRows();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, rows, rows);
    acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, rows, rows);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, true);
    acts->Append(QStringLiteral("actPrelGen"), 120, QStringLiteral("Preluare"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDeclAtor"), 125, QStringLiteral("&DeclCASAngajator"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Actions while a row is being edited: only help, saving and giving up. Numbers 120 and 121, used
// for the take-over and the exit when browsing, here belong to saving and giving up, which is why
// the old set is cleared first.
void frmC_DecCas1ST::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actVal"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRen"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Dispatches by action name; a name appended in browseSet or editSet needs its branch here or it
// does nothing. Handlers may clear and rebuild the action set, so work from the copied name and
// leave the action pointer alone after the call.
void frmC_DecCas1ST::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (!action->Enabled() || !action->Visible()) return;
    if (name == QLatin1String("actHelp"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else if (name == QLatin1String("actCancel")) {
        close();
        // Leaves at once, since the window deletes itself on closing and must not be activated
        // again below.
        return;
    } else if (name == QLatin1String("actPrelGen"))
        PrelSoTeh();
    else if (name == QLatin1String("actAdd"))
        AddRow();
    else if (name == QLatin1String("actMod"))
        ModRow();
    else if (name == QLatin1String("actVal"))
        ValRow();
    else if (name == QLatin1String("actRen"))
        RenRow();
    else if (name == QLatin1String("actDel"))
        DelRow();
    else if (name == QLatin1String("actDeclAtor"))
        ShowEmployer();
    if (isVisible()) activateWindow();
}

// Takes over the month's insured persons. With rows already present the clerk must answer yes to
// two questions, and any other answer stops before anything is changed; an empty grid is filled
// without asking.
void frmC_DecCas1ST::PrelSoTeh() {
    if (hasRows()) {
        const QString warning = QStringLiteral("\r\n\r\nAtentie, datele actuale vor fi inlocuite ...");
        for (const QString& q :
             {QStringLiteral("Repreluati asiguratii ?"), QStringLiteral("Sigur repreluati asiguratii ?")})
            if (wfCommon::MsgBoxEx(q + warning, QString(), 4 + 32 + 256, kTitle, 0) != corvalt::host::IDYES) {
                wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la repreluarea asiguratilor."), QString(), 64,
                                   kTitle, 0);
                return;
            }
    }
    // The take-over works on the tables, not on rows_, so the rows are read again and the actions
    // rebuilt whatever it returned.
    const bool done = modDecCAS::PrelSoTehRows();
    try {
        loadRows();
    } catch (const corvalt::Error& e) {
        if (done)
            wfCommon::MsgBoxEx(
                QStringLiteral("Eroare la preluarea asiguratilor ...\r\n\r\n") + e.numberAndDescription(),
                QString(), 16, kTitle, 0);
    }
    browseSet();
    // A take-over that found nobody says so, instead of leaving an empty grid unexplained.
    if (done && !hasRows())
        wfCommon::MsgBoxEx(QStringLiteral("Nu s-a gasit niciun asigurat in somaj tehnic in luna ") +
                               modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                               QStringLiteral("."),
                           QString(), 64, kTitle, 0);
}

// Starts a new row, from browsing only. editSet comes last, so if AddNew or the refresh throws,
// the browsing actions are still in place and setting mode 0 is enough to go back.
void frmC_DecCas1ST::AddRow() {
    if (!rows_ || mode_ != 0) return;
    try {
        setMode(1);
        rows_->AddNew(-1);
        DBgr_Ajat->Refresh();
        editSet();
    } catch (const corvalt::Error& e) {
        setMode(0);
        wfCommon::MsgBoxEx(e.numberAndDescription(), QString(), 16, kTitle, 0);
    }
}

// Opens the current row for editing, with the same order of steps and the same way back as AddRow.
// Requires mode 0 and at least one row.
void frmC_DecCas1ST::ModRow() {
    if (!hasRows() || mode_ != 0) return;
    try {
        setMode(2);
        rows_->Edit();
        DBgr_Ajat->Refresh();
        editSet();
    } catch (const corvalt::Error& e) {
        setMode(0);
        wfCommon::MsgBoxEx(e.numberAndDescription(), QString(), 16, kTitle, 0);
    }
}

// Saves the row being added or modified. When the save is declined or fails, the method returns
// with the mode and the editing actions untouched, so the clerk can correct the row and save
// again, or give up.
void frmC_DecCas1ST::ValRow() {
    if (!rows_ || mode_ == 0) return;
    // Remembered now because the mode is back to 0 by the end, and only an added row has a new key
    // to fetch.
    const bool adding = mode_ == 1;
    try {
        // Must precede the save, so that text still in the open cell editor goes into the row.
        DBgr_Ajat->FlushEditor();
        if (!shell::SaveWatchedRecord(
                *rows_, shell::DeclarationRowOf(*rows_, QStringLiteral("asiguratului"), QStringLiteral("Nume"),
                                                QStringLiteral("declaratia CAS pentru somaj tehnic")),
                kTitle))
            return;
    } catch (const corvalt::Error& e) {
        // True means the clerk has already been told the reason, so no second message follows.
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        wfCommon::MsgBoxEx(
            QString::number(e.number()) + QStringLiteral(" - ") +
                (e.number() == kDuplicateKey ? QStringLiteral("Acest cod exista deja ...") : e.description()),
            QString(), 16, kTitle, 0);
        return;
    }
    if (adding) {
        // The key of this row's own insert.
        try {
            modDecCAS::KeepOwnInsertKey(rows_, QStringLiteral("Id"));
        } catch (const corvalt::Error& e) {
            // Only logged: the row is already saved at this point, so the window goes back to
            // browsing as after any other save.
            Host().logError(kName + QStringLiteral("::actVal"), e.numberAndDescription());
        }
    }
    setMode(0);
    DBgr_Ajat->Refresh();
    browseSet();
}

// Drops the pending edit. Even if Cancel throws, the mode returns to 0, because any other mode
// would keep the window from closing.
void frmC_DecCas1ST::RenRow() {
    if (!rows_) return;
    try {
        rows_->Cancel();
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::actRen"), e.numberAndDescription());
    }
    setMode(0);
    DBgr_Ajat->Refresh();
    browseSet();
}

// Deletes the current row after a confirmation, from browsing only; the Eof test covers a
// recordset that has rows but no current one.
void frmC_DecCas1ST::DelRow() {
    if (!hasRows() || rows_->Eof() || mode_ != 0) return;
    if (wfCommon::MsgBoxEx(QStringLiteral("Confirmati stergerea asiguratului ?"), QString(), 4 + 32 + 256,
                           QStringLiteral("Confirmare"), 0) != corvalt::host::IDYES)
        return;
    // The window has asked: the grid does not ask again.
    DBgr_Ajat->setHandleEvents(false);
    try {
        rows_->Delete();
        DBgr_Ajat->setHandleEvents(true);
        DBgr_Ajat->Refresh();
    } catch (const corvalt::Error& e) {
        // The grid's event handling is restored on the error path too, otherwise the grid would
        // stay without it after a failed deletion.
        DBgr_Ajat->setHandleEvents(true);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare stergere asigurat ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
    }
    browseSet();
}

// Refuses unloading during an edit, by the same rule as closeEvent. Keep the two conditions alike.
bool frmC_DecCas1ST::QueryUnload() {
    return mode_ == 0;
}

// Available only while browsing, so the employer's window is not opened over an unsaved row.
// Errors from the hook are logged and do not leave this method.
void frmC_DecCas1ST::ShowEmployer() {
    if (mode_ != 0 || !ShowEmployerST) return;
    try {
        ShowEmployerST(this);
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::ShowEmployer"), e.numberAndDescription());
    }
}

// An edit has to be saved or given up before the window closes. The hot keys are hidden only after
// that test, so a refused close leaves them in place.
void frmC_DecCas1ST::closeEvent(QCloseEvent* event) {
    if (mode_ != 0) {
        event->ignore();
        return;
    }
    wfZorvexInterface::HideHotKeys();
    wfForm::closeEvent(event);
}

namespace modDecCAS {

namespace {

// Before March 2009 the declaration does not exist: told, whatever the right.
bool periodRefused() {
    // Year and month become one running month number, so comparisons hold across the turn of the
    // year: 12.2008 gives 24108 and 01.2009 gives 24109.
    if (int32_t(GCf_A_s) * 12 + GCf_L_s < kSoTehFrom) {
        wfCommon::MsgBoxEx(
            QStringLiteral("Declaratia CAS pentru somaj tehnic s-a introdus numai din 03.2009 ...\r\n\r\nNu "
                           "aveti inca acces la aceasta declaratie."),
            QString(), 64, QStringLiteral("Corvalt"), 0);
        return true;
    }
    return false;
}

}  // namespace

// Entry that checks the user's right. The period is tested first, so a month that is too early
// gets its own message and not one about access.
void RunCasSoTeh(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    if (periodRefused()) return;
    if (!wfZorvexInterface::HasAccessOrSay(aId, 6)) return;
    OpenCasSoTeh(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

// Opens the window without checking rights, which is left to the caller. The period is tested
// again because this function can be called directly.
void OpenCasSoTeh(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                  int32_t aDefaAccess) {
    if (periodRefused()) return;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor individuale CAS-ST ..."));
    modDeclaratii::ShowWaitMsg(
        QStringLiteral("Se incarca macheta declaratii CAS - somaj tehnic asigurati ..."));
    Host().logDebug(QStringLiteral("Show frm_XA11ST FORM"));
    auto* w = new declarations::frmC_DecCas1ST();
    if (!w->Init()) {
        // Deleted by hand because the window was never shown or closed, so its delete-on-close
        // does not apply. The wait message must be hidden on each way out.
        delete w;
        modDeclaratii::HideWaitMsg();
        return;
    }
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    wfZorvexInterface::SetItemState(aCod, 1);
    Host().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId);
    if (!w->FormLoad()) {
        delete w;
        modDeclaratii::HideWaitMsg();
        return;
    }
    // From here the window lives on its own and is freed when it is closed; w is not used again.
    w->ShowModeless(fMain.data());
    modDeclaratii::HideWaitMsg();
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
