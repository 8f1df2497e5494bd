/*
 * Shows, edits and saves the month's ITM declaration of a unit in a modeless window held by
 * modDecITM::frm_DecITM. OpenDeclITM drives it: construction builds the controls, Init opens the
 * record, SetIDMeniu comes next, and FormLoad reopens the record, shows it and locks the fields.
 * Editing covers the tab in view, so the check and the save both choose their work by the current
 * tab index. loaded_ keeps the change handlers quiet while code fills the boxes, and mode_ (0
 * browsing, 2 editing) decides the colours and what may be typed.
 */
#include "declarations/frmC_DecITM.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>


#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/DecITMChecks.h"
#include "declarations/DecITMControls.h"
#include "declarations/DecITMExport.h"
#include "declarations/DecITMFields.h"
#include "declarations/DecITMLoad.h"
#include "declarations/DecITMSave.h"
#include "declarations/DecITMTakeOver.h"
#include "declarations/DecITMValues.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/modDecITM.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

using DecITMControls::Control;
using DecITMControls::Kind;
using DecITMControls::Panel;
using DecITMControls::isLiquidatorField;
using DecITMControls::panelOf;
using DecITMControls::kControls;
using DecITMControls::kPrefixes;
using DecITMControls::kRates;
using DecITMControls::kSuffixes;
using DecITMValues::ComboCode;
using DecITMValues::NumberOf;
using DecITMValues::TextOf;

}  // namespace

frmC_DecITM::frmC_DecITM(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecITM"));
    setWindowTitle(QStringLiteral("Declaratie ITM"));
    buildControls();
}

// The global pointer is cleared only when it still names this window, so deleting a window that
// was already dropped cannot wipe out the pointer to a newer one.
frmC_DecITM::~frmC_DecITM() {
    if (modDecITM::frm_DecITM == this) modDecITM::frm_DecITM = nullptr;
    Host().logDebug(QStringLiteral("frm_DecITM::Form_Terminate"));
}

// Stacks the month label, the tab bar and three panels in one column. pct_Unit stays in sight on
// both tabs, while tabClicked shows either pct_Decl or pct_Lich below it. The connections come
// after BuildPanelControls, because they look their controls up by name.
void frmC_DecITM::buildControls() {
    auto* body = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    body->addWidget(lb_LunAn);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    tabDecl->addTab(QStringLiteral("Date principale"));
    tabDecl->addTab(QStringLiteral("Lichidator"));
    body->addWidget(tabDecl);
    // The panels draw their own background, so that the identification keeps its
    // colour while the liquidator is edited.
    pct_Unit = new QFrame(this);
    pct_Unit->setObjectName(QStringLiteral("pct_Unit"));
    pct_Decl = new QFrame(this);
    pct_Decl->setObjectName(QStringLiteral("pct_Decl"));
    pct_Lich = new QFrame(this);
    pct_Lich->setObjectName(QStringLiteral("pct_Lich"));
    QWidget* panels[] = {pct_Unit, pct_Decl, pct_Lich};
    for (QWidget* p : panels) p->setAutoFillBackground(true);
    QGridLayout* grids[3];
    for (int i = 0; i < 3; ++i) {
        grids[i] = new QGridLayout(panels[i]);
        controls_.insert(panels[i]->objectName(), panels[i]);
        body->addWidget(panels[i]);
    }
    DecITMControls::BuildPanelControls(this, panels, grids, controls_);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    Bt_Liste = new QPushButton(QStringLiteral("Bt_&Liste"), this);
    Bt_Liste->setObjectName(QStringLiteral("Bt_Liste"));
    Bt_Export = new QPushButton(QStringLiteral("Bt_&Export"), this);
    Bt_Export->setObjectName(QStringLiteral("Bt_Export"));
    for (QPushButton* b : {Bt_Liste, Bt_Export}) {
        b->setMaximumHeight(0);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(Bt_Liste, &QPushButton::clicked, this, [this] { Lst_DecITM(); });
    connect(Bt_Export, &QPushButton::clicked, this, [this] { Exp_DecITM(); });
    pct_Lich->hide();
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
    connect(qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim"))), &fernholt::DBCheckBox::Click,
            this, [this] { falimClicked(); });
    connect(qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_TipUnit"))),
            &fernholt::DBComboBox::Change, this, [this] { prefixChanged(); });
    if (auto* sect = qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_SectLich"))))
        if (QWidget* editor = sect->getTextBox()) editor->setProperty("itmSectLich", true);
}

// Prepares the data and returns whether the window may go on to FormLoad. The unit's row must be
// there and the month's record must open before SolveRecXITM runs, with "Arh" when InArh is set
// and an empty text otherwise. FormInit opens the record again, so what the user sees is read
// after SolveRecXITM has finished.
bool frmC_DecITM::Init() {
    try {
        if (!modDeclaratii::GetRstDateUnit()) {
            modDecITM::frm_DecITM = nullptr;
            return false;
        }
        try {
            record_ = modDecITM::OpenRecord();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                            e.numberAndDescription());
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                               e.numberAndDescription(), 16, kTitle, 0);
            modDecITM::frm_DecITM = nullptr;
            return false;
        }
        return modDecITM::SolveRecXITM(InArh ? QStringLiteral("Arh") : QString());
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_DecITM::Init()"), QString(), false, e);
        return false;
    }
}

// Runs after Init and SetIDMeniu. It has no result: when FormInit finds no row, record_ is null
// and frm_DecITM is cleared, and OpenDeclITM tests the latter.
void frmC_DecITM::FormLoad() {
    loading_ = true;
    setActionSet(false);
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    setWindowTitle(QStringLiteral("Declaratie ITM - ") + TextOf(GCf_DenUnit));
    // The December 2005 fields only up to January 2006.
    const bool dec2005 = int32_t(GCf_A_s) * 12 + GCf_L_s <= 24073;
    // Months are counted as year * 12 + month. January 2006 gives 2006 * 12 + 1 = 24073 and still
    // shows these controls; February 2006 gives 24074 and hides them.
    for (const char* n : {"DBtx_ComDatIni", "DBtx_ComAchIni", "Lb_Dec2005", "lb_ComDatIni", "lb_ComAchIni"})
        if (QWidget* w = control(QLatin1String(n))) w->setVisible(dec2005);
    FormInit();
    // Without the month's row the window is not shown (its opener drops it).
    if (!record_) return;
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    mode_ = 0;
    lockFields();
    applyColours();
    CommonObjPropHnd::CenterForm(this);
    loading_ = false;
    // Set last, because falimClicked and prefixChanged return at once while it is false; filling
    // the lists and the first display could otherwise pass for the user's own changes.
    loaded_ = true;
    FinishLoad(QStringLiteral("Incarcarea machetei parametrilor lunari finalizata..."));
}

// Opens the month's record afresh and puts it on the screen. Without a unit row or a record, with
// an empty record or after an error, it leaves both record_ and frm_DecITM null; FormLoad tests
// the first and OpenDeclITM the second, so the two have to be cleared together.
void frmC_DecITM::FormInit() {
    try {
        auto unit = modDeclaratii::GetRstDateUnit();
        record_ = unit ? modDecITM::OpenRecord() : nullptr;
        if (!unit || !record_ || record_->IsEmpty()) {
            record_.reset();
            modDecITM::frm_DecITM = nullptr;
            return;
        }
        record_->setCacheUpdate(true);
        // The 13-digit codes are held as doubles in memory: a field of a whole-number
        // type takes only 32-bit values.
        for (const char* code : {"CF", "CNPA", "CFL"})
            record_->Fields()->Item(Value(QLatin1String(code)))->setDataType(stravon::adDouble);
        record_->MoveFirst();
        const QString counties = OthersUtils::GetStrJudete();
        const std::pair<const char*, QString> lists[] = {{"DBcb_TipUnit", kPrefixes},
                                                         {"DBcb_SufUnit", kSuffixes},
                                                         {"DBcb_JudUnit", counties},
                                                         {"DBcb_PrITM", kRates},
                                                         {"DBcb_JudLich", counties}};
        // The lists come before showRecord, so that the record's codes have entries to match. Each
        // name has to be a combo among the controls, as the cast is used without a test.
        for (const auto& [name, items] : lists) {
            auto* c = qobject_cast<fernholt::DBComboBox*>(control(QLatin1String(name)));
            c->setListItems(items);
            c->setListIndex(0);
        }
        qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_PrITM")))->setAlignment(1);
        showRecord();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                           e.numberAndDescription(), 16, kTitle, 0);
        record_.reset();
        modDecITM::frm_DecITM = nullptr;
    }
}


DecITMFields frmC_DecITM::fields() const {
    return DecITMFields(controls_, record_);
}

QString frmC_DecITM::text(const QString& box) const {
    return fields().text(box);
}

void frmC_DecITM::setText(const QString& box, const QString& t) {
    fields().setText(box, t);
}

// Serves the first load, the cancel of an edit and the take-over's callback. loaded_ returns to
// what it was rather than to true, because during FormInit it is still false and has to stay so
// until FormLoad ends. With no row the boxes keep their contents.
void frmC_DecITM::showRecord() {
    if (!record_ || record_->IsEmpty()) return;
    const bool loadedBefore = loaded_;
    loaded_ = false;  // the change handlers wait for the record to be shown
    DecITMLoad::ShowRecord(fields());
    loaded_ = loadedBefore;
}

// Replaces the whole action list. The numbers 120 and 121 belong to Preluare and Iesire while
// browsing but to Validez and Renunt while editing, so the old set is cleared first, and events
// stay disabled until the new one is complete.
void frmC_DecITM::setActionSet(bool edit) {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        a->Append(QStringLiteral("actValidez"), 120, QStringLiteral("Validez"), false, true, true);
        a->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        a->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, true);
        a->Append(QStringLiteral("actPreluare"), 120, QStringLiteral("Preluare"), false, true, true);
        a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        a->Append(QStringLiteral("actList"), 124, QStringLiteral("&Listare"), false, true, true);
        a->Append(QStringLiteral("actExport"), 125, QStringLiteral("Export"), false, true, true);
    }
    a->DisableEvents = false;
    a->show();
}

// Names not handled here, such as actHelp and actCancel, go to wfForm and return without raising.
// After the others the window is brought back to the front if it is still visible.
void frmC_DecITM::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actModific")) {
        setEditMode(true);
    } else if (name == QLatin1String("actPreluare")) {
        PrelITM();
    } else if (name == QLatin1String("actList")) {
        Lst_DecITM();
    } else if (name == QLatin1String("actExport")) {
        Exp_DecITM();
    } else if (name == QLatin1String("actValidez")) {
        ValDeclITM();
    } else if (name == QLatin1String("actRenunt")) {
        showRecord();
        leaveEdit();
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void frmC_DecITM::lockFields() {
    for (const Control& c : kControls)
        if (c.kind != Kind::Label) control(QLatin1String(c.name))->setEnabled(false);
    tabDecl->setEnabled(true);
}

// Only the way into editing; with false it does nothing, and leaveEdit is the way back. The fields
// of the tab not in view are turned off as well.
void frmC_DecITM::setEditMode(bool edit) {
    if (!edit) return;
    mode_ = 2;
    applyColours();
    const bool first = tabDecl->currentIndex() == 0;
    for (const Control& c : kControls) {
        if (c.kind == Kind::Label) continue;
        const QString name = QLatin1String(c.name);
        bool on = false;
        // Main tab: everything outside the liquidator panel opens except DBtx_ComDatIni and
        // DBtx_ComAchIni, and the suffix list opens only for prefix code 1. Liquidator tab: the
        // bankruptcy tick opens, and the liquidator's fields follow only when it is already
        // ticked.
        if (first)
            on = panelOf(c) != Panel::Lich && name != QLatin1String("DBtx_ComDatIni") &&
                 name != QLatin1String("DBtx_ComAchIni") &&
                 (name != QLatin1String("DBcb_SufUnit") || ComboCode(control(QStringLiteral("DBcb_TipUnit"))) == 1);
        else if (name == QLatin1String("DBck_Falim"))
            on = true;
        else if (isLiquidatorField(c))
            on = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")))->Value() == 1;
        control(name)->setEnabled(on);
    }
    // ValITM and ValDeclITM choose the check and the save by the tab index, so the tab must not
    // change between the first keystroke and the save.
    tabDecl->setEnabled(false);
    setActionSet(true);
}

// The focus moves to ck_ForFocus first, so the box being edited loses it while still enabled and
// lockFields does not have to disable the focused widget. mode_ is set before applyColours, which
// reads it.
void frmC_DecITM::leaveEdit() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    lockFields();
    mode_ = 0;
    applyColours();
    setActionSet(false);
    ck_ForFocus->setEnabled(false);
}

void frmC_DecITM::applyColours() {
    // The identification keeps its colour while the liquidator is edited.
    if (loading_ || tabDecl->currentIndex() == 0) {
        modDeclaratii::SetBkColor(this, mode_);
    } else {
        modDeclaratii::SetBkColor(pct_Lich, mode_);
        modDeclaratii::SetBkColor(pct_Decl, mode_);
        QPalette p = palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(mode_));
        setPalette(p);
    }
}

void frmC_DecITM::tabClicked(int index) {
    Host().logDebug(QStringLiteral("Ofrm_DecITM::tabDecl_Click(%1)").arg(index));
    pct_Decl->setVisible(index == 0);
    pct_Lich->setVisible(index == 1);
}

// Answers a click on the bankruptcy tick. loaded_ is off around FillLiquidator so that the boxes
// it fills do not set off the change handlers. The liquidator's fields open only if the box is
// ticked, the window is in mode 2 and the tick itself is enabled.
void frmC_DecITM::falimClicked() {
    if (!loaded_) return;
    auto* falim = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")));
    const bool ticked = falim->Value() == 1;
    const bool wasLoaded = loaded_;
    loaded_ = false;
    DecITMLoad::FillLiquidator(fields(), ticked);
    loaded_ = wasLoaded;
    const bool editable = ticked && mode_ == 2 && falim->isEnabled();
    for (const Control& c : kControls)
        if (isLiquidatorField(c)) control(QLatin1String(c.name))->setEnabled(editable);
}

// Ties the suffix list to the prefix: code 1 enables it and chooses "1", any other code disables
// it and chooses "0". A change made while the prefix is locked is ignored, so the stored suffix
// stays.
void frmC_DecITM::prefixChanged() {
    if (!loaded_) return;
    auto* prefix = control(QStringLiteral("DBcb_TipUnit"));
    if (!prefix->isEnabled()) return;
    auto* suffix = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_SufUnit")));
    const bool sc = ComboCode(prefix) == 1;
    suffix->setEnabled(sc);
    suffix->setID(Value(sc ? QStringLiteral("1") : QStringLiteral("0")));
}

// Keys are looked at only when they belong to this window or one of its children; an object that
// is no widget casts to null, for which isAncestorOf is false. The focus branches pass their event
// on to wfForm.
bool frmC_DecITM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == this || isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            // Esc closes the window; edits not saved are lost.
            close();
            return true;
        }
        // Enter goes to the next field, except in the date box, whose parts take it themselves.
        QWidget* date = control(QStringLiteral("TxFm_DataInLich"));
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && date &&
            (watched == date || date->isAncestorOf(qobject_cast<QWidget*>(watched))))
            return false;
    }
    // A sector that reads as a number is cut to its whole part, so 3.7 becomes 3; text that gives
    // NaN is put back as typed.
    if (event->type() == QEvent::FocusOut && watched->property("itmSectLich").toBool()) {
        const double n = NumberOf(text(QStringLiteral("DBtx_SectLich")));
        setText(QStringLiteral("DBtx_SectLich"), std::isnan(n) ? text(QStringLiteral("DBtx_SectLich"))
                                                                : QString::number(qint64(n)));
    }
    if (auto* check = qobject_cast<fernholt::DBCheckBox*>(watched)) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette p = check->palette();
            p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                           : palette().color(QPalette::Window));
            check->setPalette(p);
        }
    }
    return wfForm::eventFilter(watched, event);
}

// wfForm decides first; a refused close must leave the window registered. Once accepted, the
// pointer and the registration are cleared, so the next OpenDeclITM builds a new window.
// objectName() is the same "frmC_DecITM" under which the opener registered it.
void frmC_DecITM::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    wfZorvexInterface::HideHotKeys();
    wfZorvexInterface::SetItemState(aCod(), 2);
    if (modDecITM::frm_DecITM == this) modDecITM::frm_DecITM = nullptr;
    modApp::RegisterInstance(objectName(), nullptr);
}


void frmC_DecITM::PrelITM() {
    DecITMTakeOver::TakeOver(fields(), [this] { showRecord(); });
}

bool frmC_DecITM::ValITM() {
    return tabDecl->currentIndex() == 0 ? DecITMChecks::MainTab(fields()) : DecITMChecks::LiquidatorTab(fields());
}

bool frmC_DecITM::UpdDeclITM() {
    return DecITMSave::MainTab(fields());
}

bool frmC_DecITM::UpdLichITM() {
    return DecITMSave::LiquidatorTab(fields());
}

// Checks the current tab, saves it and leaves edit mode only when both succeed; otherwise the
// fields stay open with what was typed. The progress display is taken down on each way out,
// including the early return.
void frmC_DecITM::ValDeclITM() {
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se valideaza datele."));
    try {
        if (ValITM()) {
            const bool saved = tabDecl->currentIndex() == 0 ? UpdDeclITM() : UpdLichITM();
            if (saved) leaveEdit();
        }
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) {
            wfZorvexInterface::Wrk().HideProgress();
            return;
        }
        Host().logError(QStringLiteral("Eroare la validarea declaratiei ITM - Ofrm_DecITM::ValDeclITM [") +
                            QString::number(e.number()) + QStringLiteral("] - ") + e.description(),
                        QString());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea declaratiei ITM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
    }
    wfZorvexInterface::Wrk().HideProgress();
}


void frmC_DecITM::Exp_DecITM() {
    DecITMExport::Export(control(QStringLiteral("DBtx_CF")));
}

void frmC_DecITM::Lst_DecITM() {
    DecITMExport::List(this);
}

// ---- The opener

namespace modDecITM {

// Opens the window or, when frm_DecITM is set, just raises the one there is. created tells the two
// cases apart, since a new window still needs its menu identity, its loading and its registration.
void OpenDeclITM(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor ITM ..."));
    OthersUtils::TraceIn(QStringLiteral("Show frm_DecITM FORM"));
    bool created = false;
    if (!frm_DecITM) {
        frm_DecITM = new declarations::frmC_DecITM();
        created = true;
        if (!frm_DecITM->Init()) {
            delete frm_DecITM;
            frm_DecITM = nullptr;
            created = false;
        }
    }
    if (created && frm_DecITM) {
        // FormLoad may clear frm_DecITM, so w keeps the address for deleteLater. Registration
        // waits for that test, which keeps a window without a record out of the register.
        declarations::frmC_DecITM* w = frm_DecITM;
        w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
        w->FormLoad();
        if (frm_DecITM) {
            modApp::RegisterInstance(QStringLiteral("frmC_DecITM"), w);
            corvalt::host::GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() +
                                                  QStringLiteral("] ") + aId);
            w->ShowModeless(fMain.data());
        } else {
            w->deleteLater();
        }
    } else if (frm_DecITM) {
        // Already open: brought to the front, nothing more.
        frm_DecITM->raise();
        frm_DecITM->activateWindow();
    }
    modDeclaratii::HideWaitMsg();
    OthersUtils::TraceOut(QStringLiteral("Show frm_DecITM FORM"), QString(), 0);
}

}  // namespace modDecITM

}  // namespace corvalt::declarations
