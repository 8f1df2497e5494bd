/*
 * Drives the monthly timesheet window for one employee at a time: it reads his month row and its
 * extension row, shows them in the boxes of view_, lets the clerk edit and stores the result. The
 * state is mode_: -1 with no employee loaded, 0 with one shown, 2 while editing. A typed number
 * passes through MarcaChanged and LoadMarca, ModPontaj opens the edit, and PontValid or
 * RenuntPontaj ends it. While editing, leaving a box goes through focusLeft and LeaveBox, whose
 * results apply and recount spread to the other boxes. The flags loading_, checking_, noChecks_
 * and closing_ keep handlers from answering changes the window makes itself, so new code that
 * fills boxes must respect them. Init must have succeeded before an employee can be loaded.
 */
#include "time/monthly/frmC_Pontaj.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>
#include <cmath>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "staff/SavedRows.h"
#include "time/daily/frmC_PonDet.h"
#include "time/daily/mod_PontZi.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/mod_Brevik.h"
#include "time/monthly/PontajEntry.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/frmC_PontajCommon.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;
namespace zi = wfZorvexInterface;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

// The window constructed last. The QPointer turns null by itself when the window is destroyed; the
// closed handler clears it earlier, for a window that is closed but not yet deleted.
QPointer<frmC_Pontaj> frm_Pontaj;

using namespace pontaj;

namespace {

// Asked before typed or stored values are given up or overwritten, in RenuntPontaj and PrelPontZi.
// An answer other than kIdYes counts as a refusal there.
constexpr int kQuestionNoDefault = 292;
constexpr int kIdYes = 6;

// Set through SetPluginLoader and shared by the windows of this class; null makes loadPlugin use
// PluginLoader::program(). It is a plain pointer, not owned here, so the loader has to live as
// long as windows may still be opened.
PluginLoader* gLoader = nullptr;

}  // namespace

// ---- construction ----

frmC_Pontaj::frmC_Pontaj(QWidget* parent) : wfForm(parent) {
    // The same text registers the instance below and finds the controls through WindowControls::Of
    // in onExcTichMasa, so a rename has to cover all three.
    setObjectName(QStringLiteral("frmC_Pontaj"));
    setWindowTitle(QStringLiteral(" Pontaj"));
    buildControls();
    frm_Pontaj = this;
    modApp::RegisterInstance(QStringLiteral("frmC_Pontaj"), this);
    connect(this, &wfForm::closed, this, [this] {
        // A newer window may have taken the pointer in the meantime; closing the older one must
        // not clear it.
        if (frm_Pontaj == this) frm_Pontaj = nullptr;
    });
}

frmC_Pontaj::~frmC_Pontaj() {
    // The focus moves while the children go: nothing of the window may answer it.
    disconnect(qApp, nullptr, this, nullptr);
    // LoadMarca, eventFilter and ZBICopChanged return early once this is set, so events still
    // arriving during destruction do not reach recordsets or boxes.
    closing_ = true;
    Host().logDebug(QStringLiteral("Ofrm_Pontaj:Form_Terminate"));
}

void frmC_Pontaj::buildControls() {
    // Has to come first: the connects below use the check boxes of view_, which are null until the
    // layout is built, and look up data boxes by name, which raises for a name not yet there.
    layout_.Build();
    connect(view_.ck_CuTichMasa, &QCheckBox::stateChanged, this, [this] { onCuTichMasa(); });
    connect(view_.ck_ExcTichMasa, &QCheckBox::stateChanged, this, [this] { onExcTichMasa(); });

    // The employee number: "." and "-" dropped, Enter loads; leaving the box loads.
    auto* marca = view_.tx(QStringLiteral("DBtx_Marca"));
    marca->setEnabled(true);
    marca->setSelectOnEntry(true);
    // The slot answers by writing into the key it receives by reference: 0 swallows the key. The
    // connection is direct so that the sender finds the changed value as soon as the signal
    // returns.
    connect(
        marca, &fernholt::DBTextBox::KeyPress, this,
        [this, marca](int16_t& ascii) {
            if (ascii == '.' || ascii == '-') {
                ascii = 0;
            } else if (ascii == 13 || ascii == 9) {
                // Enter (13) and Tab (9) load the employee instead of reaching the box. The number
                // is selected afterwards, so the next digits typed replace it rather than extend
                // it.
                ascii = 0;
                LoadMarca();
                CommonObjPropHnd::SelectAllText(marca);
            }
        },
        Qt::DirectConnection);
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { MarcaChanged(); });
    connect(qApp, &QApplication::focusChanged, this, [this, marca](QWidget* old, QWidget* now) {
        // The signal belongs to the whole application, so it also reports moves in other windows.
        // Only a move that starts inside this window concerns it.
        if (!old || !isAncestorOf(old)) return;
        if (old == marca || marca->isAncestorOf(old)) {
            // The widget holding the focus may be a child of the box, so both ends are compared
            // with the box and its descendants. A move between the two is not a departure.
            if (now && (now == marca || marca->isAncestorOf(now))) return;
            // Loads only a number that has not been loaded yet: LoadMarca sets mode_ to 0 on
            // success, so leaving the box again does not read the same employee a second time. An
            // empty box is left alone and brings no message.
            if (mode_ == -1 && marca->isEnabled() && !marca->Text().trimmed().isEmpty() && !loading_) LoadMarca();
            return;
        }
        focusLeft(old, now);
    });
    connect(view_.tx(QStringLiteral("DBtx_ZBICop")), &fernholt::DBTextBox::Change, this, [this] { ZBICopChanged(); });
}

void frmC_Pontaj::onCuTichMasa() {
    // Without meal tickets the exception has no meaning, so its box is cleared and locked.
    // Clearing a ticked box raises its own stateChanged, which runs onExcTichMasa before the next
    // line.
    if (!view_.ck_CuTichMasa->isChecked()) {
        view_.ck_ExcTichMasa->setChecked(false);
        view_.ck_ExcTichMasa->setEnabled(false);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        // Ticking the box while editing brings the exception back from the month row. A value
        // above 0 counts as ticked; with GCf_RotTicMasa at 4 the box shows the state but stays
        // locked.
        view_.ck_ExcTichMasa->setChecked(Num(J(QStringLiteral("ExcTichMasa"))) > 0);
        view_.ck_ExcTichMasa->setEnabled(GCf_RotTicMasa != 4);
    }
}

void frmC_Pontaj::onExcTichMasa() {
    // Unticked, the number of tickets is computed and its box locked. Ticked during an edit, the
    // box opens with the number held in the month row.
    if (!view_.ck_ExcTichMasa->isChecked()) {
        if (GCf_RotTicMasa == 4 || !view_.rcsPontaj_ || view_.rcsPontaj_->Eof()) return;
        myModSF::PayRecord rec(view_.rcsPontaj_), recExt(view_.rcsExtPontaj_);
        const WindowControls w = WindowControls::Of(QStringLiteral("frmC_Pontaj"));
        // kTichMasa works on the entries taken from the controls, not on the controls themselves.
        // The structure therefore has to be filled before the call and written back by
        // ShowMealTickets after it.
        myModSF::MealTicketEntry typed = MealTicketEntryOf(w);
        myModSF::kTichMasa(MonthParams::Current(), rec, recExt, typed);
        ShowMealTickets(w, typed);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        enable(QStringLiteral("DBtx_NrTichMasa"), true);
        setNum(QStringLiteral("DBtx_NrTichMasa"), J(QStringLiteral("NrTichMasa")));
    }
}

void frmC_Pontaj::SetPluginLoader(PluginLoader* loader) {
    gLoader = loader;
}

bool frmC_Pontaj::canModify() const {
    // Right 4 on the window's own id, or on idPontaj when the window has none. It governs the
    // edit, the take-over of the daily totals and the reduction of hours; whether the month is
    // archived is a separate test on InArh where an action needs it.
    return zi::HasAccess(aId().isEmpty() ? QStringLiteral("idPontaj") : aId(), 4);
}

// ---- the boxes and the month row ----

// ---- opening ----

bool frmC_Pontaj::Init() {
    // Opens the window with no employee. False comes back only when the plug-in named in the
    // settings could not be created; in that case the boxes are not refreshed and the main window
    // has been told to close.
    Host().logDebug(QStringLiteral("Ofrm_Pontaj::Form_Load"));
    zi::SetTextLCD(QStringLiteral("Se incarca macheta de pontaj..."));
    // Set before the number box is cleared below: MarcaChanged returns at once in this mode, so
    // the clearing does not start a reset of a window that is only half prepared.
    mode_ = -1;
    // FormLoad
    Host().execLog(QStringLiteral("frm_Pontaj::FormLoad"));
    viewSet();
    // PregPontaj
    tx(QStringLiteral("DBtx_Marca"))->setText(QString());
    // The header shows the working month and year, with (A) added when the archived tables are
    // being read.
    view_.lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    bool failed = false;
    FormInit();
    loadPlugin(failed);
    if (failed) return false;
    RefreshValues(0);
    CulDPontaj();
    FinishLoad(QStringLiteral("Incarcarea machetei de pontaj finalizata..."));
    return true;
}

bool frmC_Pontaj::Init(QWidget*, int32_t aMarca) {
    try {
        // Opens the window empty and then loads aMarca as if it had been typed. True means that
        // the window opened, not that the employee was found: LoadMarca returns nothing and tells
        // the clerk itself about a refused or unknown number.
        if (!Init()) return false;
        tx(QStringLiteral("DBtx_Marca"))->setText(QString::number(aMarca));
        LoadMarca();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_Pontaj::Init()"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea machetei de pontaj ...\r\r") + e.numberAndDescription(),
                          kTitle, kStop);
        return false;
    }
}

bool frmC_Pontaj::InitPontaj(int32_t aMarca) {
    // 0 opens the window empty.
    if (aMarca == 0) return Init();
    return Init(nullptr, aMarca);
}

bool frmC_Pontaj::probeReduOreLucrate() {
    const QString probe = QStringLiteral(
        "select count(*) as nCount from dbo.sysobjects where id = object_id(N'[dbo].[Corvalt_ReduOreLucrate]')  ");
    // The query text only goes to the execution log. The answer comes from the catalogue snapshot,
    // which is refreshed first so that a procedure created after the snapshot was taken is found
    // too.
    modApp::WriteExecLog(probe);
    auto snapshot = stravon::CatalogueSnapshot::Of(*DBConn);
    snapshot->Refresh();
    return snapshot->ObjectExists(QStringLiteral("Corvalt_ReduOreLucrate"));
}

void frmC_Pontaj::viewSet() {
    wfActions* a = Actions();
    // The action list is rebuilt from nothing, on opening and after each edit that ends, with
    // events held back until it is complete. The last two arguments are the enabled and visible
    // states, so actModPontaj starts hidden until showActionsByOutcome shows it for a loaded
    // employee.
    a->DisableEvents = true;
    a->Clear();
    const bool right4 = canModify();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // The two daily actions exclude each other and can therefore share key 113. With GCf_CuPontZi
    // at 1 the detail window is offered; at 2 it is offered only when modCReal() is 252, otherwise
    // the totals panel is. Another value gives neither, so code that fetches these actions by name
    // has to test the same conditions or ask Contains.
    if (GCf_CuPontZi == 1 || (GCf_CuPontZi == 2 && modCReal() == 252))
        a->Append(QStringLiteral("actPonDet"), 113, QStringLiteral("Detalii"), false, !InArh, false);
    if (GCf_CuPontZi == 2 && modCReal() != 252)
        a->Append(QStringLiteral("actVizPontZi"), 113, QStringLiteral("VizPontZi"), false, !InArh, false);
    a->Append(QStringLiteral("actConcedii"), 114, QStringLiteral("Concedii"), false, true, false);
    a->Append(QStringLiteral("actBoli"), 115, QStringLiteral("FoiBoala"), false, true, false);
    a->Append(QStringLiteral("actAlteSum"), 116, QStringLiteral("AlteSume"), false, true, false);
    a->Append(QStringLiteral("actModPontaj"), 117, QStringLiteral("Modific"), false, !InArh && right4, false);
    a->Append(QStringLiteral("actRezPontaj"), 118, QStringLiteral("Rezumat"), false, true, true);
    a->Append(QStringLiteral("actAvans"), 119, QStringLiteral("Avansuri"), false, true, false);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    // The procedure is probed once, when the window opens.
    if (!reduProbed_) {
        reduPresent_ = probeReduOreLucrate();
        reduProbed_ = true;
    }
    a->Append(QStringLiteral("actReduOreLucrate"), 124, QStringLiteral("Redu ore lucrate"), false, right4, reduPresent_);
    a->DisableEvents = false;
}

void frmC_Pontaj::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    tx(QStringLiteral("DBtx_Marca"))->setFocus();
}

bool frmC_Pontaj::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !closing_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter can be called before the controls exist, and tx raises for an unknown name,
        // so the map is asked first.
        auto* marca = view_.controls_.count(QStringLiteral("DBtx_Marca")) ? tx(QStringLiteral("DBtx_Marca")) : nullptr;
        QWidget* focus = QApplication::focusWidget();
        // Only the event addressed to the focused widget counts, so the same key seen by another
        // watched object does not load twice. Returning true consumes the key, which keeps it from
        // the KeyPress handler of the box as well and from moving the focus.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) && marca && focus &&
            (focus == marca || marca->isAncestorOf(focus)) && watched == focus) {
            LoadMarca();
            CommonObjPropHnd::SelectAllText(marca);
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_Pontaj::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
}

void frmC_Pontaj::loadPlugin(bool& failed) {
    // Having no plug-in configured is a normal case and leaves failed at false. Only a plug-in
    // that is configured but cannot be created sets it, and Init then gives up.
    failed = false;
    particId_.clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticPont'"));
        if (rs && !rs->Eof()) {
            const Value v = rs->Fields()->Item(0)->Value();
            particId_ = v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la citirea resParam - frm_Pontaj::FormInit"), e.numberAndDescription());
        // A setting that cannot be read is treated like a missing one: the error is logged and the
        // window opens without the plug-in.
        particId_.clear();
    }
    if (particId_.isEmpty()) return;
    try {
        PluginLoader& loader = gLoader ? *gLoader : PluginLoader::program();
        xParticPont_ = loader.createParticPont(particId_, this, QStringLiteral("xParticPont"));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la incarcarea ParticPont.OCX - frm_Pontaj::FormInit");
        Host().logError(text, e.numberAndDescription());
        // The number and description say which file is missing and where it was looked for.
        Host().messageBox(text + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kStop);
        xParticPont_ = nullptr;
        particId_.clear();
        // The close waits for the event loop, so that this method and the Init calling it can
        // return first. fMain is tested again inside the timer because the main window may be gone
        // by then.
        if (fMain) QTimer::singleShot(0, fMain.data(), [] {
            if (fMain) fMain->close();
        });
        failed = true;
        return;
    }
    corvalt::host::IWrkSpace* ws = fMain ? static_cast<corvalt::host::IWrkSpace*>(fMain.data()) : nullptr;
    Value unit(CCod_Unit);
    bool inArh = InArh;
    int16_t year = GCf_A_s, month = GCf_L_s;
    corvalt::host::IHostVars* vars = this;
    // A plug-in that was created but reports a failed start brings only a message: failed stays
    // false, the object is kept and its widget is still placed below.
    if (!xParticPont_->Init(ws, unit, inArh, year, month, vars))
        Host().messageBox(QStringLiteral("Eroare la incarcarea xParticPont ..."), kTitle, kStop);
    // Beside the worked-time pay, at the right edge of the header.
    QWidget* w = xParticPont_->widget();
    if (w) {
        auto* row = view_.controls_.at(QStringLiteral("DBtx_SalEfLuc"))->parentWidget();
        if (auto* h = qobject_cast<QHBoxLayout*>(row->layout())) h->addWidget(w);
        // Tab reaches the plug-in after the last pay box in use: DBtx_LeiRegie when GCf_CuAcoReg
        // is on, otherwise DBtx_SalEfLuc.
        setTabOrder(view_.controls_.at(on(GCf_CuAcoReg) ? QStringLiteral("DBtx_LeiRegie") : QStringLiteral("DBtx_SalEfLuc")), w);
        w->show();
        w->raise();
    }
}

Value frmC_Pontaj::GetValue(const QString& VarName) {
    // The settings a plug-in may ask the window for. Names are compared exactly, case included,
    // and an unknown name gives an empty Value instead of an error.
    if (VarName == QLatin1String("GCfgSBzMat")) return MatrixValue(GCf_SBz);
    if (VarName == QLatin1String("GCfgSpMat")) return MatrixValue(GCf_Sp);
    if (VarName == QLatin1String("GCf_ZiNorm")) return Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_NMZL")) return Value(GCf_NMZL);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

// ---- the plug-in's view of the window ----

HostBox& frmC_Pontaj::hostBox(const QString& name) {
    // Each box gets one wrapper, made when first asked for and kept, so repeated calls give the
    // same object. The wrapper lives on the heap, so a reference handed out stays valid when the
    // map takes in more names. An unknown name throws and leaves an empty slot, which makes the
    // next call look the control up again.
    auto& slot = hostBoxes_[name];
    if (!slot) {
        auto it = view_.controls_.find(name);
        if (it == view_.controls_.end()) throw corvalt::plugins::noSuchElement(name, 0);
        slot = std::make_unique<HostBox>(it->second);
    }
    return *slot;
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_Marca() { return hostBox(QStringLiteral("DBtx_Marca")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreAcord() { return hostBox(QStringLiteral("DBtx_OreAcord")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreRegie() { return hostBox(QStringLiteral("DBtx_OreRegie")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_RealBN() { return hostBox(QStringLiteral("DBtx_RealBN")); }
corvalt::plugins::IHostBox& frmC_Pontaj::lb_BN() { return hostBox(QStringLiteral("lb_BN")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreNoapte() { return hostBox(QStringLiteral("DBtx_OreNoapte")); }
corvalt::plugins::IHostBox& frmC_Pontaj::TxFm_ProcReal() { return hostBox(QStringLiteral("TxFm_ProcReal")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_Realiz() { return hostBox(QStringLiteral("DBtx_Realiz")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiReal() { return hostBox(QStringLiteral("DBtx_LeiReal")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_SalEfLuc() { return hostBox(QStringLiteral("DBtx_SalEfLuc")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreEfLuc() { return hostBox(QStringLiteral("DBtx_OreEfLuc")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiAcord() { return hostBox(QStringLiteral("DBtx_LeiAcord")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiRegie() { return hostBox(QStringLiteral("DBtx_LeiRegie")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreZLib() { return hostBox(QStringLiteral("DBtx_OreZLib")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreCuOra() { return hostBox(QStringLiteral("DBtx_OreCuOra")); }
int frmC_Pontaj::DBtx_OreSpCount() const { return int(view_.slotsOre_.size()); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreSp(int i) {
    // The index is the place among the boxes raised, not the slot number stored in slotsOre_. With
    // slots 2 and 5 in use the valid indexes are 0 and 1, in line with DBtx_OreSpCount.
    if (i < 0 || i >= int(view_.slotsOre_.size())) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreSp"), i);
    return hostBox(el("DBtx_OreSp", i));
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreGarda(int i) {
    // The limits here and in DBtx_OreSup are fixed, whatever the layout raised. An index within
    // them whose box does not exist still throws, from hostBox.
    if (i < 0 || i > 3) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreGarda"), i);
    return hostBox(el("DBtx_OreGarda", i));
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreSup(int i) {
    if (i < 0 || i > 2) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreSup"), i);
    return hostBox(el("DBtx_OreSup", i));
}

// ---- actions ----

void frmC_Pontaj::Actions_OnExecute(wfAction* action) {
    // Actions are told apart by name, but two of them also carry state in their caption, set by
    // VizTotPontZi and RevinTotPontZi. Changing a caption text there without changing the
    // comparison here would run the wrong branch.
    const QString n = action->Name();
    if (n == QLatin1String("actHelp")) {
        zi::ShowHelp(HelpTopic());
    } else if (n == QLatin1String("actVizPontZi")) {
        if (action->Caption() == QLatin1String("VizPontZi"))
            VizTotPontZi();
        else if (canModify())
            PrelPontZi();  // "Preia": only with the modify right
    } else if (n == QLatin1String("actPonDet")) {
        ShowFormPonDet();
    } else if (n == QLatin1String("actModPontaj")) {
        ModPontaj();
    } else if (n == QLatin1String("actRezPontaj")) {
        RezPontaj();
    } else if (n == QLatin1String("actReduOreLucrate")) {
        ReduOreLucrate();
    } else if (n == QLatin1String("actRenunt")) {
        RenuntPontaj();
    } else if (n == QLatin1String("actValid")) {
        PontValid();
    } else if (n == QLatin1String("actCancel")) {
        if (action->Caption() != QLatin1String("Revin")) {
            // Action events stay off while the window closes and come back only if the close was
            // refused. The return skips the activation at the end, which is meant for a window
            // that remains open.
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
        RevinTotPontZi();
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_Pontaj::ModPontaj() {
    try {
        zi::SetTextLCD(QStringLiteral("Asteptati... Se intra in mod de editare a pontajului"));
        Actions()->SetEditActions(QStringLiteral("actValid"));
        // Comes before the boxes are opened: onCuTichMasa, onExcTichMasa and ZBICopChanged treat a
        // change as the clerk's only in this mode.
        mode_ = 2;
        CulDPontaj();
        AccDPontaj(true);
        Actions()->show();
        // A failure to place the focus is logged on its own, so it does not break off an edit that
        // has already begun.
        try {
            if (tx(QStringLiteral("DBtx_OreEfLuc"))->isEnabled()) tx(QStringLiteral("DBtx_OreEfLuc"))->setFocus();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                            QStringLiteral("frm_Pontaj::ModPontaj !"));
        }
        zi::SetTextLCD(QStringLiteral("..."));
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere angajati."), e.description());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_Pontaj::ModPontaj"));
    }
}

void frmC_Pontaj::RenuntPontaj() {
    if (Host().messageBox(QStringLiteral("Doriti sa renuntati la modificari ?"), kTitle, kQuestionNoDefault) != kIdYes)
        return;
    {
        // The changes are given up: the box left now is not checked.
        noChecks_ = true;
        // Used as a scope guard: its deleter puts the flag back when the block ends, also if an
        // error is thrown inside, so later edits are checked again.
        const std::unique_ptr<bool, void (*)(bool*)> reset(&noChecks_, [](bool* f) { *f = false; });
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) view_.ck_ForFocus->setFocus();
        AccDPontaj(false);
    }
    // Edit mode ends before RefreshValues refills the boxes; otherwise the refill of DBtx_ZBICop
    // would pass the mode test in ZBICopChanged and count as typing.
    mode_ = 0;
    RefreshValues(1);
    CulDPontaj();
    viewSet();
    showActionsByOutcome(marcaNumber());
    Actions()->show();
}

void frmC_Pontaj::RezPontaj() {
    codes::frmC_RezAng picker;
    if (picker.RezInit(this, QStringLiteral("Marca"), Value(tx(QStringLiteral("DBtx_Marca"))->Text())))
        picker.ShowModal(this);
    // A picker that was not shown or was left without a choice returns no code, and the present
    // employee stays as he is.
    if (!picker.RetCod.isNull() && !picker.RetCod.isEmpty()) {
        tx(QStringLiteral("DBtx_Marca"))->setText(picker.RetCod.toText());
        LoadMarca();
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_Pontaj::ShowFormPonDet() {
    zi::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
    if (GCf_CuPontZi == 1) {
        auto* det = new timedaily::frmC_PonDet();
        if (det->Init(this, GCf_A_s, GCf_L_s)) det->ShowModal(this);
        det->deleteLater();
    } else if (GCf_CuPontZi == 2) {
        auto* det = new time252::frmC_PonDetX();
        if (det->Init(this, GCf_A_s, GCf_L_s)) det->ShowModal(this);
        det->deleteLater();
    }
    // The employee is read again once the daily window is done, so that the boxes and the
    // recordsets show the month row as it stands after it.
    LoadMarca();
    zi::SetTextLCD(QString());
}

int16_t frmC_Pontaj::oreZi() const {
    // Without a current month row the result is 0, which makes the hours PrelPontZi derives from
    // days 0 as well. A fractional Ore_Zi is rounded to the nearest whole number: 7.5 gives 8.
    if (!view_.rcsPontaj_ || view_.rcsPontaj_->Eof() || view_.rcsPontaj_->Bof()) return 0;
    const Value v = view_.rcsPontaj_->Fields()->Item(QStringLiteral("Ore_Zi"))->Value();
    return int16_t(std::lround(Num(v)));
}

void frmC_Pontaj::VizTotPontZi() {
    // The totals of the previous showing are cleared before those of the current employee are put
    // in.
    mod_DPontZi::ResetsPontZi(this);
    mod_DPontZi::PutSumDPontZi(this, marcaNumber(), oreZi());
    Host().logDebug(QStringLiteral("Spacer_TotPon 5"));
    view_.Spacer_TotPon->setProperty("DropDown", true);
    // From here the same action takes the totals over instead of showing them, and actCancel folds
    // the panel instead of closing the window. Editing, searching and reducing hours are locked
    // meanwhile, until RevinTotPontZi, PrelPontZi or MarcaChanged unlocks them.
    Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("Preia"));
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Revin"));
    Actions()->show();
}

void frmC_Pontaj::RevinTotPontZi() {
    Host().logDebug(QStringLiteral("Spacer_TotPon 7"));
    view_.Spacer_TotPon->setProperty("DropDown", false);
    const bool right4 = canModify();
    if (Actions()->Contains(QStringLiteral("actVizPontZi")))
        Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
    // The states are worked out again from the right and the archive flag, with the same
    // conditions as in viewSet, rather than simply switched on: a clerk without the right must not
    // gain the action by opening and folding the panel.
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(right4 && !InArh);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(right4);
    Actions()->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Iesire"));
    Actions()->show();
}

void frmC_Pontaj::PrelPontZi() {
    if (Host().messageBox(QStringLiteral("Doriti preluarea datelor rezultate din pontajul detaliat ?") +
                              QStringLiteral("\r\n") + QStringLiteral("ATENTIE - datele existente vor fi suprascrise!!!"),
                          kTitle, kQuestionNoDefault) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la preluarea datelor rezultate din pontajul detaliat"), kTitle, 48);
    } else {
        try {
            const auto text = [this](const char* n) { return tx(QLatin1String(n))->Text(); };
            const auto copy = [&](const char* from, const char* to) { tx(QLatin1String(to))->setText(text(from)); };
            const auto number = [&](const char* n) { return Num(Value(text(n))); };
            const auto plain = mod_DPontZi::PlainNumber;
            // The copies go into the ordinary timesheet boxes, and each recount that depends on
            // one follows it, because it has to work with the new content and not with the old.
            copy("DBtx_DpOreEfLuc", "DBtx_OreEfLuc");
            CalcSalEfLuc();
            copy("DBtx_DpZConc", "DBtx_ZCon");
            CalcLeiCon();
            CalcZConTot();
            copy("DBtx_DpZile75", "DBtx_Zile75");
            copy("DBtx_DpZileTM", "DBtx_ZileTM");
            copy("DBtx_DpZileST", "DBtx_ZSoTeh");
            copy("DBtx_DpZileIB", "DBtx_ZileIB");
            copy("DBtx_DpZStud", "DBtx_ZStudii");
            // The study days go into DBtx_ZStudii in any case. The second box and its amount are
            // filled only when the unit has GCf_CuStudPl switched on, and the switches below work
            // the same way.
            if (Num(GCf_CuStudPl) > 0) {
                copy("DBtx_DpZStud", "DBtx_ZStud");
                CalcLeiStudii();
            }
            if (Num(GCf_CuEvFam) > 0) {
                copy("DBtx_DpZEvFam", "DBtx_ZEvFam");
                CalcLeiEvFam();
            }
            if (Num(GCf_CuOblig) > 0) {
                copy("DBtx_DpZOblig", "DBtx_ZOblig");
                CalcLeiOblig();
            }
            if (Num(GCf_CuIntre) > 0) CalcLeiIntre();
            if (Num(GCf_CuAcoReg) > 0) {
                copy("DBtx_DpOAcord", "DBtx_OreAcord");
                // Two daily totals make up this one box: 16 in DBtx_OreRegieAc and 24 in
                // DBtx_DpORegie give 40.
                tx(QStringLiteral("DBtx_OreRegie"))->setText(plain(number("DBtx_OreRegieAc") + number("DBtx_DpORegie")));
            }
            // The daily totals count these absences in days while the month row keeps hours, so
            // they are multiplied by the hours of a working day: 2 days at 8 hours become 16.
            const double ore = oreZi();
            tx(QStringLiteral("DBtx_OreInvo"))->setText(plain(ore * number("DBtx_DpZInvo")));
            tx(QStringLiteral("DBtx_OreNemot"))->setText(plain(ore * number("DBtx_DpZNemot")));
            copy("DBtx_DpZCFS", "DBtx_ZCFS_FV");
            copy("DBtx_DpZNeang", "DBtx_ZLipsa");
            copy("DBtx_DpZCrestCop", "DBtx_ZBICop");
            // The recounts that draw on several boxes come after all the copies. This one precedes
            // ValidZileLipsa, which adds DBtx_ZSuspClc into the suspension total.
            CalcZSuspClc();
            ValidZileLipsa();  // its warning may show; the take-over goes on
            CalcOrePont();
            CalcLeiReal();
            PutValuesInDB();
            RefreshRcs();
        } catch (const corvalt::Error& e) {
            // After an error the panel stays open with the caption Preia, so the take-over can be
            // started again. Boxes copied before the error keep their new content.
            Host().logError(QStringLiteral("Eroare la preluarea datelor rezultate din pontajul detaliat - "
                                           "Ofrm_Pontaj::PrelPontZi"),
                            QString::number(e.number()) + QStringLiteral(" - ") + e.description());
            Host().messageBox(QStringLiteral("Eroare la preluarea datelor din pontajul detaliat"), kTitle, 16);
            return;
        }
    }
    Host().logDebug(QStringLiteral("Spacer_TotPon 6"));
    view_.Spacer_TotPon->setProperty("DropDown", false);
    const bool right4 = canModify();
    Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(right4 && !InArh);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(right4);
    Actions()->show();
}

void frmC_Pontaj::ReduOreLucrate() {
    // Works on the whole unit for the working month, not on the employee shown. This text is only
    // logged; the call itself goes through CallProcedure with the same four values in the same
    // order, so both have to be changed together.
    const QString sql = QStringLiteral("execute Corvalt_ReduOreLucrate ") + QString::number(CCod_Unit) +
                        QStringLiteral(" , ") + QString::number(GCf_A_s) + QStringLiteral(" , ") +
                        QString::number(GCf_L_s) + QStringLiteral(" , 0 ");
    modApp::WriteExecLog(sql);
    stravon::RoutineArgs args{Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s), Value(int16_t(0))};
    stravon::CallProcedure(DBConn, QStringLiteral("Corvalt_ReduOreLucrate"), args);
    // Reached only when the call returned; an error thrown by it leaves the method before this
    // message.
    wfCommon::MsgBoxEx(QStringLiteral("Atentie: Procedura de reducere ore lucrate s-a terminat cu succes!"));
}

// ---- leaving a box ----

void frmC_Pontaj::focusLeft(QWidget* old, QWidget* now) {
    // A check runs when the focus moves on inside the window, not while a message
    // box of the window holds it.
    if (checking_ || noChecks_ || loading_ || !now || !isAncestorOf(now)) return;
    // Finds the box that held the focus, which may have been on a child of it. A move within that
    // box is not a departure, and the search ends at the first match, so at most one check runs
    // for a move.
    for (const auto& [name, w] : view_.controls_) {
        if (w != old && !w->isAncestorOf(old)) continue;
        if (now == w || w->isAncestorOf(now)) return;
        LeaveBox(name);
        return;
    }
}

void frmC_Pontaj::LeaveBox(const QString& box) {
    if (!view_.rcsPontaj_ || view_.rcsPontaj_->Eof() || !hasBox(box)) return;
    const std::optional<PontajLeave> leave = PontajLeave::Of(box);
    // A box for which no rule is defined can be left without a check.
    if (!leave) return;
    // The writes below raise Change on other boxes, and a warning takes the focus away. The flag
    // keeps focusLeft and ZBICopChanged out during that time and is restored on each way out,
    // errors included.
    const QScopedValueRollback<bool> busy(checking_, true);
    if (leave->isIncrement()) {
        // Increment boxes have a rule of their own. The index of the box refers to the slot list
        // of its kind, so hours and the other kind must each be paired with their own list.
        const bool hours = leave->incrementOfHours();
        apply(IncrementLeft(hours, leave->index(), hours ? view_.slotsOre_ : view_.slotsPr_, val(box), view_.rcsPontaj_));
        return;
    }
    if (box == QLatin1String("DBtx_ZSoTeh")) Host().logDebug(QStringLiteral("DBtx_ZSoTeh_Validate"));
    const PontajLeave::Text t = leave->TextOf(text(leave->textBox()));
    apply({t.boxes, {}, {}});
    // The corrected text has been written by now. Where the rule wants the value as shown, the box
    // is read again, so the amount agrees with what the clerk sees; otherwise the value worked out
    // from the typed text is used.
    const double v = t.valueAsShown ? PontajLeave::ValueOf(text(box)) : t.value;
    apply(leave->BeforeAmount(v));
    // The texts are collected only here because BeforeAmount may just have changed some of them.
    // Collecting them earlier would compute the amount from old content.
    apply(leave->Amount(view_.rcsPontaj_, view_.rcsExtPontaj_, textsOf(leave->AmountReads())));
    const QString warning = leave->Warning(v, Num(J(QStringLiteral("Ore_Zi"))), textsOf(leave->WarningReads()));
    if (!warning.isEmpty()) Host().messageBox(warning, QStringLiteral("Corvalt"), 48);
    // A warning only informs: the recounts run after it whether or not one was shown, so the
    // dependent boxes follow the value that stays in the box.
    for (Recount r : leave->After()) recount(r);
}

void frmC_Pontaj::ZBICopChanged() {
    // The fills of the box change it too; only the clerk's typing counts.
    if (closing_ || mode_ != 2 || loading_ || !view_.rcsPontaj_ || view_.rcsPontaj_->Eof() || checking_) return;
    const QScopedValueRollback<bool> busy(checking_, true);
    // The qualified name calls the free function that decides the changes. Unqualified, the name
    // would find this method itself.
    apply(timemonthly::ZBICopChanged(text(QStringLiteral("DBtx_ZBICop"))));
}

void frmC_Pontaj::apply(const CheckChanges& changes) {
    // The order matters. Boxes are written one after another, so a copyOf can pick up a box
    // written just before it; then the month row's fields are set, and only then do the recounts
    // run, since they may read both. For a single write copyOf comes first, then the number
    // format, then plain text.
    for (const BoxWrite& w : changes.boxes) {
        if (!w.copyOf.isEmpty())
            setText(w.box, text(w.copyOf));
        else if (w.number)
            setNum(w.box, w.value);
        else
            setText(w.box, w.value.toText());
    }
    for (const auto& [field, value] : changes.fields) setJ(field, value);
    for (Recount r : changes.recounts) recount(r);
}

void frmC_Pontaj::recount(Recount r) {
    // There is no default branch: a new Recount value does nothing until it gets its case here.
    switch (r) {
        case Recount::SalEfLuc: CalcSalEfLuc(); break;
        case Recount::LeiReal: CalcLeiReal(); break;
        case Recount::LeiCon: CalcLeiCon(); break;
        case Recount::LeiEvFam: CalcLeiEvFam(); break;
        case Recount::LeiOblig: CalcLeiOblig(); break;
        case Recount::LeiIntre: CalcLeiIntre(); break;
        case Recount::LeiStudii: CalcLeiStudii(); break;
        case Recount::OreNoapte: CalcOreNoapte(); break;
        case Recount::OrePont: CalcOrePont(); break;
        case Recount::ZConTot: CalcZConTot(); break;
        case Recount::ZSuspClc: CalcZSuspClc(); break;
        case Recount::TichMasa: CalcTichMasa(); break;
        case Recount::SpPon: CalcSpPon(); break;
    }
}

BoxTexts frmC_Pontaj::textsOf(const std::vector<QString>& boxes) const {
    BoxTexts t;
    // A box that this layout did not raise is left out instead of raising an error, so the rules
    // that receive the texts must cope with a name that is missing.
    for (const QString& b : boxes)
        if (hasBox(b)) t[b] = text(b);
    return t;
}

namespace {

const QString kLoadContext = QStringLiteral("frmC::Pontaj.DBtx Marca Validate");

}  // namespace

// ---- the employee ----

void frmC_Pontaj::MarcaChanged() {
    // The first change after a load clears the window, and further keystrokes return here because
    // mode_ is already -1. Changes made by LoadMarca itself are ignored through loading_.
    if (mode_ == -1 || loading_) return;
    zi::SetTextLCD(QStringLiteral("..."));
    mode_ = -1;
    if (modCReal() == 99) view_.controls_.at(QStringLiteral("DBtx_ZileEfLuc"))->hide();
    RefreshValues(0);
    if (PluginLoaded()) {
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    wfActions* a = Actions();
    if (GCf_CuPontZi == 1 || (GCf_CuPontZi == 2 && modCReal() == 252)) {
        if (a->Contains(QStringLiteral("actPonDet"))) a->Item(QStringLiteral("actPonDet"))->setVisible(false);
    } else if (GCf_CuPontZi == 2) {
        Host().logDebug(QStringLiteral("Spacer_TotPon 2"));
        // If the daily totals were open for the former employee, the panel is folded and the
        // actions locked by VizTotPontZi are released, since Revin is no longer offered for it.
        if (view_.Spacer_TotPon->property("DropDown").toBool()) {
            Host().logDebug(QStringLiteral("Spacer_TotPon 3"));
            view_.Spacer_TotPon->setProperty("DropDown", false);
            a->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
            a->Item(QStringLiteral("actModPontaj"))->setEnabled(canModify() && !InArh);
            a->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(canModify());
        }
        a->Item(QStringLiteral("actVizPontZi"))->setVisible(false);
        a->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
        a->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Iesire"));
    }
    CulDPontaj();
    // Actions that need a loaded employee are hidden until the next load succeeds. The list
    // differs with the state of the window, so each name is looked for before it is used.
    for (const char* n : {"actConcedii", "actBoli", "actAlteSum", "actModPontaj", "actAvans"})
        if (a->Contains(QLatin1String(n))) a->Item(QLatin1String(n))->setVisible(false);
    a->show();
}

void frmC_Pontaj::invalidNumber() {
    mode_ = -1;
    CulDPontaj();
    RefreshValues(-1);
    if (PluginLoaded()) {
        // The plug-in gets 0 when no employee is shown and 1 after his rows have been read, as in
        // LoadMarca and reshowSaved.
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    zi::SetTextLCD(QStringLiteral("Marca invalida"));
    wfCommon::MsgBoxEx(QStringLiteral("Marca trebuie sa fie pozitiva ..."),
                       QStringLiteral("Marcile trebuie sa fie pozitive si unice, fiind criteriul principal de "
                                      "identificare."),
                       kInformation);
    tx(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("0"));
    tx(QStringLiteral("DBtx_Marca"))->setFocus();
}

void frmC_Pontaj::notFound(const QString& t) {
    mode_ = -1;
    CulDPontaj();
    RefreshValues(-1);
    // With the recordset gone, LeaveBox, ZBICopChanged and oreZi act as for a window without an
    // employee. save_ drops its watched rows along with it, so they cannot be compared with the
    // rows of the next employee.
    view_.rcsPontaj_.reset();
    save_.Forget();
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    // A month closed meanwhile by another clerk is said as such.
    wfCommon::MsgBoxEx(shell::NotInMonthText(QStringLiteral("Marca : ") + t + QStringLiteral(" nu este in salarizare ...")));
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    RefreshValues(0);
}

void frmC_Pontaj::showActionsByOutcome(int32_t n) {
    wfActions* a = Actions();
    if (!a->Contains(QStringLiteral("actModPontaj"))) return;
    if (GCf_CuPontZi == 1 && a->Contains(QStringLiteral("actPonDet")))
        a->Item(QStringLiteral("actPonDet"))->setVisible(true);
    if (GCf_CuPontZi == 2) {
        const QString act = modCReal() == 252 ? QStringLiteral("actPonDet") : QStringLiteral("actVizPontZi");
        if (a->Contains(act)) a->Item(act)->setVisible(true);
    }
    // Editing is offered only up to the number in GCf_Vacant. If that is 9000, employee 9001 is
    // loaded and shown, but the action stays hidden even for a clerk with the modify right.
    a->Item(QStringLiteral("actModPontaj"))->setVisible(n <= int32_t(Num(GCf_Vacant)) && canModify());
    a->show();
}

QString frmC_Pontaj::joinedSql(int32_t n) const {
    // Archived months live in tables with Arh after the p, so pExtensii becomes pArhExtensii. Both
    // sides of the join switch together.
    const QString x = InArh ? QStringLiteral("Arh") : QString();
    // LoadMarca turns this statement into a left join by replacing the text " inner join ", so
    // that wording, its spaces and its case have to stay as they are.
    return QStringLiteral("SELECT * FROM p") + x + QStringLiteral("Corvalt p inner join p") + x +
           QStringLiteral("Extensii pe on p.cod_unit=pe.cod_unit and p.marca=pe.marca and "
                          "p.anul=pe.anul and p.luna=pe.luna ") +
           QStringLiteral(" where p.Cod_Unit=%1 AND p.Anul=%2 AND p.Luna=%3 AND p.Marca=%4")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s)
               .arg(n);
}

QString frmC_Pontaj::extSql(int32_t n) const {
    const QString x = InArh ? QStringLiteral("Arh") : QString();
    // The parts are joined without separators: the column list has to bring its own leading comma
    // and monthWhere its leading space.
    return QStringLiteral("SELECT Marca") + GetCmpExtPontaj() + QStringLiteral(" FROM p") + x + QStringLiteral("Extensii") +
           monthWhere(n);
}

void frmC_Pontaj::reshowSaved() {
    const int32_t n = marcaNumber();
    auto joined = DBConn->Execute(joinedSql(n));
    // When the row is no longer found, the window keeps the records and values it already has.
    if (!joined || joined->Eof()) return;
    view_.rcsPontaj_ = joined;
    view_.rcsExtPontaj_ = DBConn->Execute(extSql(n));
    RefreshValues(1);
    if (PluginLoaded()) {
        int16_t how = 1;
        xParticPont_->RefreshValues(how);
    }
}

void frmC_Pontaj::LoadMarca() {
    // Setting the box text, moving the focus and showing messages can all raise events that would
    // start another load inside this one.
    if (loading_ || closing_) return;
    loading_ = true;
    // Clears the flag on each return and on an error; left set, it would block further loads and
    // the checks on leaving a box.
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{loading_};
    zi::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    auto* marca = tx(QStringLiteral("DBtx_Marca"));
    const QString t = marca->Text();
    const int32_t n = marcaNumber();
    // The rights come first: nothing of the employee is read before them.
    if (n > 0 && GCf_AccLimVIP > 0 && !AccesVIP && OthersUtils::GetVIP(n) > 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("..."),
                           QStringLiteral("Marca ") + t + QStringLiteral(" este VIP."), kExclamation, kTitle);
        marca->setText(QString());
        return;
    }
    if (n > 0 && GCf_AccLimLM > 0 && !AccesLM && !OthersUtils::GetAccLMMarca(n)) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("...\r\rMarca ") + t +
                              QStringLiteral(" este la un LM la care nu aveti drepturi."),
                          kTitle, kInformation);
        marca->setText(QString());
        return;
    }
    // Covers an empty box, text that is no number and negative numbers, as marcaNumber gives 0
    // when there is no number. The two access tests above skip these cases with n > 0.
    if (n <= 0) {
        invalidNumber();
        return;
    }
    const QString nt = QString::number(n);
    // The box is rewritten from the parsed number, so that it shows exactly the number used in the
    // queries.
    marca->setText(nt);
    const QString x = InArh ? QStringLiteral("Arh") : QString();
    const QString joined = joinedSql(n);
    const QString ext = extSql(n);
    bool extCreated = false;
    Tariffs tariffs;
    try {
        // The tariffs are kept aside here, because the recordsets they belong in are only read
        // afterwards. They are set into the month row further down, before StoreLoad and the
        // display.
        tariffs = CalcTarifeOrare(n);
        view_.rcsPontaj_ = DBConn->Execute(joined);
        view_.rcsExtPontaj_ = DBConn->Execute(ext);
        // A month row without its extension row would not join: the extension row
        // is created first, then both are read again. While another work holds the
        // month none is made: the month row is read with the extension row as it
        // would be made.
        if ((!view_.rcsExtPontaj_ || view_.rcsExtPontaj_->Eof()) &&
            DBConn->Execute(QStringLiteral("SELECT Marca FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n))->Eof() ==
                false) {
            if (staff::MakeMissingKeyRows(n, {QStringLiteral("Extensii")})) {
                extCreated = true;
                view_.rcsPontaj_ = DBConn->Execute(joined);
                view_.rcsExtPontaj_ = DBConn->Execute(ext);
            } else {
                view_.rcsPontaj_ = DBConn->Execute(QString(joined).replace(QStringLiteral(" inner join "),
                                                                     QStringLiteral(" left join ")));
                staff::ShowMissingJoined(view_.rcsPontaj_, QStringLiteral("p") + x + QStringLiteral("Extensii"));
                view_.rcsExtPontaj_ = staff::ReadRowOrDefaults(ext, n);
            }
        }
    } catch (const corvalt::Error& e) {
        // A failed read leaves the window as one without an employee: no editing, cleared boxes
        // and the focus back on the number for another try.
        mode_ = -1;
        CulDPontaj();
        RefreshValues(-1);
        zi::SetTextLCD(QStringLiteral("Eroare la obtinere date personale"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date personale"), e.description());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
        marca->setFocus();
        return;
    }
    try {
        if (!view_.rcsPontaj_ || view_.rcsPontaj_->Eof()) {
            notFound(nt);
        } else {
            const QString cu = QStringLiteral("CU=") + QString::number(CCod_Unit);
            if (extCreated)
                Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in Extensii si a fost adaugata ..."), cu);
            // His other rows of the month, and the daily timesheet's where the unit
            // keeps one: made through the month's door, none while another work holds it.
            QStringList rows = {QStringLiteral("BazeCAS"), QStringLiteral("ConcStat")}, made;
            // Rows of the daily timesheet are needed only where GCf_CuPontZi is 1. If one is made,
            // the loop below does not log it, unlike the rows of the other tables.
            if (GCf_CuPontZi == 1) rows << QStringLiteral("PontZi");
            staff::MakeMissingKeyRows(n, rows, &made);
            for (const QString& t : made)
                if (t != QLatin1String("PontZi"))
                    Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in ") + t +
                                        QStringLiteral(" si a fost adaugata ..."),
                                    cu);
            if (modCReal() == 252 && GCf_CuPontZi == 2) {
                if (!mod_Brevik::PutInActLCrt(n)) return;
                auto dates = OthersUtils::GetRcsDateAngPlec(n);
                Value hire, leave;
                // If no dates are found, both stay empty and are passed on like that.
                if (dates && !dates->Eof()) {
                    hire = dates->Fields()->Item(QStringLiteral("DataUnit"))->Value();
                    leave = dates->Fields()->Item(QStringLiteral("DataPlec"))->Value();
                }
                auto act = DBConn->Execute(QStringLiteral("SELECT InAct FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n));
                // The month row in memory was read before PutInActLCrt ran, so InAct is fetched
                // from the table and put into it; the display and the next save would otherwise
                // work with the earlier value.
                if (act && !act->Eof()) setJ(QStringLiteral("InAct"), act->Fields()->Item(0)->Value());
                mod_PontZi::PutPontZiMarca(GCf_A_s, GCf_L_s, n, hire, leave);
            }
            mode_ = 0;
            CulDPontaj();
            // The recomputed tariffs reach the records before the items that use them.
            for (const auto& [field, value] : tariffs.values) setJ(field, value);
            try {
                StoreLoad(n, tariffs);
            } catch (const corvalt::Error& e) {
                // Nothing of the load was stored: the window shows nothing of it either.
                mode_ = -1;
                CulDPontaj();
                RefreshValues(-1);
                Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
                marca->setFocus();
                return;
            }
            // What the load stored is part of what the window read.
            save_.WatchRows(n);
            // Comes after the tariffs are set and the load is stored, so the boxes show the
            // recomputed values and not those first read.
            RefreshValues(1);
            if (PluginLoaded()) {
                int16_t how = 1;
                xParticPont_->RefreshValues(how);
            }
            showActionsByOutcome(n);
        }
        if (marca->isEnabled() && marca->isVisible()) marca->setFocus();
        zi::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
    }
}

QString frmC_Pontaj::GetCmpExtPontaj() const {
    return ExtColumnList();
}

// ---- validation and save ----

void frmC_Pontaj::PontValid() {
    try {
        // The pending check of the focused box runs as the focus leaves it.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f) && f != view_.ck_ForFocus) {
            // A disabled widget cannot take the focus, so the check box is enabled just for this
            // step. processEvents lets whatever the move has queued finish before the values are
            // gathered, and the box is then locked again.
            view_.ck_ForFocus->setEnabled(true);
            view_.ck_ForFocus->setFocus();
            QApplication::processEvents();
            view_.ck_ForFocus->setEnabled(false);
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 1"));
        // The box is found by its place j, but the field carries the slot number. With slots 3 and
        // 7, the second box, index 1, is stored in neac_sp7.
        for (size_t j = 0; j < view_.slotsNeac_.size(); ++j)
            setX(QStringLiteral("neac_sp%1").arg(view_.slotsNeac_[j]),
                 Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(view_.controls_.at(el("DBck_NeacSp", int(j))))->Value())));
        modApp::WriteExecLog(QStringLiteral("ValidPont 2"));
        // Has to run before ValidZileLipsa, which reads DBtx_ZSuspClc.
        CalcZSuspClc();
        modApp::WriteExecLog(QStringLiteral("ValidPont 3"));
        CalcSpPon();
        modApp::WriteExecLog(QStringLiteral("ValidPont 4"));
        // Too many missing days end the save here, before the database is touched. The window
        // stays in edit mode with what was typed.
        if (!ValidZileLipsa()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 5"));
        // The plug-in recalculates after the window's own recounts and before the save, so that it
        // sees the final values and the save comes after its work.
        if (PluginLoaded()) {
            Host().logDebug(QStringLiteral("xParticPont.object.xReCalc"), QStringLiteral("ValidPont"));
            xParticPont_->xReCalc();
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 6"));
        // A rolled-back save keeps edit mode and the typed values: nothing unsaved is
        // shown as saved.
        if (!PutValuesInDB()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 7"));
        AccDPontaj(false);
        // Saved over another clerk's save (his values kept where this clerk changed
        // nothing): the window shows the rows as they now are, so that its next save
        // starts from them.
        if (save_.SavedOverOthers()) reshowSaved();
        modApp::WriteExecLog(QStringLiteral("ValidPont 9"));
        RefreshRcs();
        // The edit ends only now, after the save succeeded. viewSet then rebuilds the normal
        // actions, so showActionsByOutcome has to follow it to show those of the loaded employee
        // again.
        mode_ = 0;
        viewSet();
        showActionsByOutcome(marcaNumber());
        CulDPontaj();
        Actions()->show();
        if (tx(QStringLiteral("DBtx_Marca"))->isEnabled()) tx(QStringLiteral("DBtx_Marca"))->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frmC::Pontaj.PontValid"));
        Host().messageBox(QStringLiteral("Eroare actualizare...  Verificati datele introduse."), kTitle, kExclamation);
    }
}

bool frmC_Pontaj::ValidZileLipsa() {
    // Adds computed and manual suspension days into the total box, then tests the total together
    // with the missing days against GCf_ZiNorm. With 3 and 2 suspended the total shows 5; with 17
    // missing that makes 22, which is refused in a month of 21, while 16 missing gives exactly 21
    // and passes. The total is written even when the test fails.
    const double susp = val(QStringLiteral("DBtx_ZSuspClc")) + val(QStringLiteral("DBtx_ZSuspMan"));
    setText(QStringLiteral("DBtx_ZSuspTot"), numText(susp));
    if (susp + val(QStringLiteral("DBtx_ZLipsa")) > GCf_ZiNorm) {
        Host().messageBox(QStringLiteral("Atentie!!! Nr. zile lipsa/suspendare peste nr. de zile din luna (") +
                              QString::number(GCf_ZiNorm) + QLatin1Char(')'),
                          kTitle, kExclamation);
        return false;
    }
    return true;
}

const QString frmC_Pontaj::kWhat = QStringLiteral("Datele de pontaj ale");

}  // namespace corvalt::time::timemonthly
