/*
 * Lets the user go from the kinds of output to a first list and on to its records or phases, and
 * edit them in a panel beside the grid. nivelLista_ holds the level (0, 1 or 2), modEditare_ the
 * mode, which also sets the colour, and inForce_ the action set in use. Actions_OnExecute sends
 * each command to this window's navigation, the picker, the entry part or the save part. A change
 * to a stored action set reaches the toolbar through publish. Closing the window may recalculate
 * the whole month.
 */
#include "output/frmC_Real.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFrame>
#include <QFocusEvent>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "output/OutputBoxes.h"
#include "output/RealChecks.h"
#include "output/RealCoworkers.h"
#include "output/RealEntry.h"
#include "output/RealLists.h"
#include "output/RealPanel.h"
#include "output/RealPickerBox.h"
#include "output/RealSave.h"
#include "output/mod_TimeClc.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "output/RealRecalc.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Subclasser.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthWork.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::output {

namespace {

// The month's recalculation of the output figures, as the month's holder names it.
const QString kRecalcWork = QStringLiteral("Recalculare realizari");
const QString kNoRights = QStringLiteral("Nu aveti drepturi de acces la acest meniu...");
// Init compares the user's role with this text. A foreman cannot open products or rates, and his
// account goes along with the queries for records.
const QString kForeman = QStringLiteral("idMaistru");

// The position is the kind: kind() returns the selected row, which also indexes kFirst and
// kSecond. A change of order here must be made in those tables and the kind constants too.
const char* const kKinds[] = {"Acord la angajati", "Produse", "Regie la angajati", "Tarife",
                              "Acord/Regie la angajati"};
// Edition 254's four kinds, the products called by their technical sheets.
const char* const kQuervanaKinds[] = {"Acord la angajati", "Fise Tehnologice", "Regie la angajati", "Tarife"};
// Its first lists' headings and fixed grid widths (twips).
const char* const kQuervanaHeadings[] = {"Acord la angajati (din faze si bucati)",
                                         "Produse (Fise tehnologice) in urmarire",
                                         "Regie la angajati (din tarife orare)", "Tarife orare de regie (euro)"};
// Indexed by kind, like the headings. Four entries are enough because this edition's list has no
// fifth row to select.
const int kQuervanaFirstWidth[] = {6200, 6600, 6200, 7310};

// The first lists: heading, status before and after, and the visibility flags.
struct FirstList {
    const char* heading;
    const char* before;
    const char* after;
    bool change, select;
};
// The employee lists cannot be changed, only opened to reach the records behind them. The rates
// are the reverse: changed in place, with no second list to open. A null last text leaves the
// status line as it was.
const FirstList kFirst[] = {
    {"Acord la angajati (din faze si bucati)",
     "Asteptati, se afiseaza angajatii pentru realizari din bucati si faze ...",
     "Selectati angajatul pentru intretinerea realizarilor din bucati si faze ...", false, true},
    {"Produse in urmarire", "Asteptati, se afiseaza produsele ...", "Produsele afisate ...", true, true},
    {"Regie la angajati (din tarife orare)",
     "Asteptati, se afiseaza angajatii pentru realizari din tarife orare ...",
     "Angajatii pentru realizari din tarife orare afisati...", false, true},
    {"Tarife orare de regie ", "Asteptati, se afiseaza tarifele ...", nullptr, true, false},
    {"Acord la angajati (din faze si bucati) / Regie la angajati (din tarife orare)",
     "Asteptati, se afiseaza angajatii pentru realizari din tarife orare, bucati si faze",
     "Angajatii pentru realizari din tarife orare, bucati si faze afisati...", false, true},
};

struct SecondList {
    const char* before;
    const char* after;
};
// The rates have no entry because ExecSel returns for them before a second list is shown.
const SecondList kSecond[] = {
    {"Asteptati, se afiseaza realizarile din bucati si faze ...", "Realizarile din bucati si faze afisate..."},
    {"Asteptati, se afiseaza fazele ...", "Fazele afisate..."},
    {"Asteptati, se afiseaza realizarile din tarife orare ...", "Realizari din tarife orare afisate..."},
    {nullptr, nullptr},
    {"Asteptati, se afiseaza realizarile din bucati si faze ...", "Realizarile din bucati si faze afisate..."},
};

// Reads from the current row, so the recordset must not be at its end; callers test Eof first.
QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value().toText();
}

// Looks through the properties one by one, because a field without a display width is normal and
// not an error. The empty result makes bind use its default.
QString displayWidth(stravon::DBField& f) {
    const auto props = f.Properties();
    for (int i = 0; i < props->Count(); ++i) {
        const auto p = props->Item(corvalt::Value(int32_t(i)));
        if (p->Name().compare(QLatin1String("DisplayWidth"), Qt::CaseInsensitive) == 0) return p->Value().toText();
    }
    return QString();
}

}  // namespace

frmC_Real::frmC_Real(QWidget* parent) : frmC_Real(Edition::Standard, parent) {}

// Members are built in the order the class declares them, whatever the order here. checks_ must
// exist before entry_, and both before save_, since each is handed to the next by reference.
frmC_Real::frmC_Real(Edition edition, QWidget* parent)
    : wfForm(parent),
      edition_(edition),
      checks_(std::make_unique<RealChecks>(*this)),
      entry_(std::make_unique<RealEntry>(*this, *checks_)),
      save_(std::make_unique<RealSave>(*this, *entry_, *checks_)) {
    setObjectName(quervana() ? QStringLiteral("frmC_RealQuervana") : QStringLiteral("frmC_Real"));
    setWindowTitle(quervana() ? QStringLiteral("Intretinere realizari Quervana") : QStringLiteral("Intretinere realizari"));
    setAutoFillBackground(true);
    auto* main = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    ls_SeleReal = new QListWidget(this);
    ls_SeleReal->setObjectName(QStringLiteral("ls_SeleReal"));
    if (quervana())
        for (const char* k : kQuervanaKinds) ls_SeleReal->addItem(QLatin1String(k));
    else
        for (const char* k : kKinds) ls_SeleReal->addItem(QLatin1String(k));
    ls_SeleReal->setFixedSize(int(3465 / API::TwipsPerPixelX()), int(1860 / API::TwipsPerPixelY()));
    // The first label heads the list, the second names the employee or product whose records are
    // shown. Both stay hidden until their level is reached.
    for (int i = 0; i < 2; ++i) {
        lb_Level[i] = new QLabel(this);
        lb_Level[i]->setObjectName(QStringLiteral("lb_Level(%1)").arg(i));
        lb_Level[i]->hide();
    }
    DBgr_Datas0 = new lattora::DBGrid(this);
    DBgr_Datas0->setObjectName(QStringLiteral("DBgr_Datas(0)"));
    DBgr_Datas0->setHighLightCurrentRow(true);
    // No typing into the grid itself; records are changed through the entry panel.
    DBgr_Datas0->setDirectEdit(false);
    DBgr_Datas0->setMinimumSize(int(6000 / API::TwipsPerPixelX()), int(4000 / API::TwipsPerPixelY()));
    DBgr_Datas0->hide();
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // The entry panel to the right of the grid, its lock row on the month caption's line.
    pnl_ = new RealPanel(this, quervana());
    auto* top = new QHBoxLayout;
    top->addWidget(lb_LunAn);
    top->addStretch(1);
    top->addWidget(pnl_->lockRow());
    main->addLayout(top);
    main->addWidget(ls_SeleReal);
    main->addWidget(lb_Level[0]);
    main->addWidget(lb_Level[1]);
    auto* body = new QHBoxLayout;
    body->addWidget(DBgr_Datas0, 1);
    body->addSpacing(int(100 / API::TwipsPerPixelX()));
    body->addWidget(pnl_, 0, Qt::AlignTop);
    main->addLayout(body, 1);
    // The picker box over the window's upper right corner, placed when it opens.
    picker_ = std::make_unique<RealPickerBox>(*this, *this);
    connect(ls_SeleReal, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { kindsClicked(); });
    // A double click comes after a first single click, so kindsClicked has already set whether
    // actSel may be seen. Testing it here gives the double click the same right as the button.
    connect(ls_SeleReal, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (visibleIn(actListe_, "actSel")) ExecSel();
    });
    connect(DBgr_Datas0, &lattora::DBGrid::DblClick, this, [this] { gridDoubleClicked(); });
    setPickerPanel(pnl_);
    // These callbacks reach into entry_, which is why the destructor takes them away before
    // anything is freed.
    pnl_->onLeave = [this](QWidget* box) { entry_->boxLeft(box); };
    pnl_->onRefreshPhase = [this] { entry_->CalcEchivalente(1); };
    connect(pnl_->btn_AlteMarci2, &QPushButton::clicked, this, [this] { entry_->AlteMarciLeft(); });
    // Choosing a type moves on to the next box.
    connect(pnl_->cb_TipReal, &QComboBox::activated, this, [this](int) { focusNextPrevChild(true); });
    // Covers the line edits at any depth inside the panel. Their events arrive in eventFilter,
    // which offers them to entry_ first.
    for (QLineEdit* e : pnl_->findChildren<QLineEdit*>()) e->installEventFilter(this);
    pnl_->ck_LockLC->installEventFilter(this);
    pnl_->cb_TipReal->installEventFilter(this);
}

frmC_Real::~frmC_Real() {
    // No box events while the children go.
    if (pnl_) {
        // entry_ is freed with this class's members, before the QWidget base deletes the panel. A
        // box losing the focus in between would otherwise call an object that is gone.
        pnl_->onLeave = nullptr;
        pnl_->onRefreshPhase = nullptr;
    }
    Host().logDebug(QStringLiteral("frm_Real::Terminate"), QString());
}

// Reads who the user is before anything else, because later rules depend on foreman_. The window
// then starts at level 0, with the list of kinds and no grid.
bool frmC_Real::Init() {
    wfZorvexInterface::SetBusy(true);
    try {
        const UserRecord user = wfZorvexInterface::GetUserName();
        foreman_ = user.Role == kForeman;
        account_ = user.Account;
    } catch (const corvalt::Error&) {
        // If the user cannot be read the window still opens, without the foreman's limits.
        foreman_ = false;
    }
    buildActions();
    if (quervana()) corvalt::host::bxActivateWindow(this);
    // The mode is -1 at the list of kinds, 0 while browsing a list, and 1 or 2 while a record is
    // being edited. applyColors takes the background from the same number.
    modEditare_ = -1;
    applyColors();
    // Kept out of sight: it takes the focus for a moment only.
    ck_ForFocus->move(0, NoHost ? 0 : -ck_ForFocus->sizeHint().height());
    if (quervana()) loadUnits();
    lb_LunAn->setText(QStringLiteral("Luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral("(A)") : QString()));
    setWindowTitle(QStringLiteral("Intretinere realizari - ") + GCf_DenUnit.toText());
    nivelLista_ = 0;
    wfZorvexInterface::SetBusy(false);
    FinishLoad();
    sizeToReference();
    return true;
}

// Prepares three sets: for the list of kinds, for the grid and for editing. They serve as stores,
// with their events left off; the commands come from the window's own set, which publish fills.
// Actions that depend on a selection or a right start out hidden.
void frmC_Real::buildActions() {
    actListe_ = new wfActions(this);
    actListe_->DisableEvents = true;
    actListe_->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    actListe_->Append(QStringLiteral("actSel"), 120, QStringLiteral("Selectez"), false, true, false);
    actListe_->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    actGrila_ = new wfActions(this);
    actGrila_->DisableEvents = true;
    actGrila_->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    actGrila_->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, true, false);
    actGrila_->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, false);
    actGrila_->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, true);
    actGrila_->Append(QStringLiteral("actSel"), 120, QStringLiteral("Selectez"), false, true, false);
    actGrila_->Append(QStringLiteral("actTerm"), 121, QStringLiteral("Termin"), false, true, true);
    actEditare_ = new wfActions(this);
    actEditare_->DisableEvents = true;
    actEditare_->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    actEditare_->Append(QStringLiteral("actRezSel"), 118, QStringLiteral("RezSel"), false, true, false);
    actEditare_->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    actEditare_->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    inForce_ = actListe_;
    publish();
}

// The set in force is what the host's toolbar and the keys see.
void frmC_Real::publish() {
    // The shown set is emptied and rebuilt from copies, with events off meanwhile. A later change
    // to a stored action is therefore not seen until this runs again.
    wfActions* shown = Actions();
    shown->DisableEvents = true;
    shown->Clear();
    for (const auto& a : inForce_->NewEnum())
        shown->Append(a->Name(), a->KeyCode(), a->Caption(), a->ctrl(), a->Enabled(), a->Visible());
    shown->DisableEvents = false;
    shown->show();
}

// Changes the stored set alone; the caller has to publish.
void frmC_Real::setVisible(wfActions* set, const char* name, bool visible) {
    set->Item(QLatin1String(name))->setVisible(visible);
}

// A name missing from the set counts as not visible, so the question can be put to any of the
// three sets.
bool frmC_Real::visibleIn(wfActions* set, const char* name) const {
    return set->Contains(QLatin1String(name)) && set->Item(QLatin1String(name))->Visible();
}

void frmC_Real::applyColors() {
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(modEditare_));
    setPalette(p);
}

void frmC_Real::sizeToReference() {
    if (isMinimized()) return;
    adjustSize();
}

void frmC_Real::focusNext() {
    focusNextPrevChild(true);
}

// Gives -1 while nothing is selected, which ExecSel catches in its default branch. Code that
// indexes the tables by kind relies on that check having been made.
int frmC_Real::kind() const {
    return ls_SeleReal->currentRow();
}

QString frmC_Real::kindText() const {
    const QListWidgetItem* item = ls_SeleReal->currentItem();
    return item ? item->text() : QString();
}

// Writes a log entry and changes nothing: the messages all go on to wfForm. The other edition
// skips the log.
int32_t frmC_Real::WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                              std::intptr_t lParam) {
    if (quervana()) return wfForm::WindowProc(hWnd, iMsg, wParam, lParam);
    Host().logDebug(QStringLiteral("frmStart::iMsg::") + QString::number(iMsg) + QStringLiteral("wParam:: ") +
                       QString::number(qlonglong(wParam)) + QStringLiteral("lParam:::") +
                       QString::number(qlonglong(lParam)),
                   QString());
    if (iMsg == corvalt::host::WM_ACTIVATE) Host().logError(QStringLiteral("WM_ACTIVATE"), QString());
    return wfForm::WindowProc(hWnd, iMsg, wParam, lParam);
}

// Finds the work by the action's name, since the sets share names such as actHelp and actSel.
// Which set is in force decides what can arrive here.
void frmC_Real::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        // Returns at once, so the window is not brought to the front again while it is being left.
        return;
    }
    if (name == QLatin1String("actHelp")) {
        wfForm::Actions_OnExecute(action);
    } else if (name == QLatin1String("actSel")) {
        ExecSel();
    } else if (name == QLatin1String("actTerm")) {
        ExecTerm();
    } else if (name == QLatin1String("actValid") && action->Caption() != QLatin1String("Validez")) {
        // The same button selects while its caption is not "Validez", as set through
        // setValidCaption. This branch has to stand before the plain actValid one, and the caption
        // is part of the logic, not just a text to show.
        ExecSel();
    } else if (name == QLatin1String("actRezSel")) {
        ExecRezSel();
    } else if (name == QLatin1String("actValid")) {
        RealValid();
    } else if (name == QLatin1String("actRenunt")) {
        ExecRenunt();
    } else if (name == QLatin1String("actAdd")) {
        entry_->ExecAdd();
    } else if (name == QLatin1String("actMod")) {
        entry_->ExecMod();
    } else if (name == QLatin1String("actDel")) {
        save_->ExecDel();
    }
    corvalt::host::bxActivateWindow(this);
}

bool frmC_Real::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ls_SeleReal && event->type() == QEvent::FocusIn) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Selectati tipul dorit ..."));
        Host().logDebug(QStringLiteral("Ls_SeleReal"), QString());
    }
    // An event the entry panel has used stops here and does not reach the box itself.
    if (entry_->panelKey(watched, event)) return true;
    return wfForm::eventFilter(watched, event);
}

// Offers the selection only to users with the right to it. The stored flag is set in any case, but
// the toolbar is rebuilt only if this set is the one shown.
void frmC_Real::kindsClicked() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Selectati tipul dorit..."));
    setVisible(actListe_, "actSel", wfZorvexInterface::HasAccess(aId(), 4));
    if (inForce_ == actListe_) publish();
}

void frmC_Real::gridDoubleClicked() {
    // Without effect during editing, when another set is in force, and in the other edition.
    // Otherwise a double click opens the row at level 1 and edits it at level 2, under the same
    // visibility as the buttons.
    if (inForce_ != actGrila_ || quervana()) return;
    if (nivelLista_ == 1 && visibleIn(actGrila_, "actSel")) ExecSel();
    else if (nivelLista_ == 2 && visibleIn(actGrila_, "actMod")) entry_->ExecMod();
}

// True means refused, the reverse of HasAccess, and the reason is already in the status line. With
// notForForeman set, a foreman is refused even if he has the right.
bool frmC_Real::refused(const char* id, int mask, bool notForForeman) {
    if (wfZorvexInterface::HasAccess(QLatin1String(id), mask) && !(notForForeman && foreman_)) return false;
    wfZorvexInterface::SetTextLCD(kNoRights);
    return true;
}

// The second list opens for employees whose CuReal is neither null nor zero. Others get a message
// with their number and name; no current row gives false without one.
bool frmC_Real::employeeHasOutput() {
    if (!rcsAngajati_ || rcsAngajati_->Eof()) return false;
    const corvalt::Value cuReal = rcsAngajati_->Fields()->Item(QStringLiteral("CuReal"))->Value();
    if (!cuReal.isNull() && cuReal.toInt32() != 0) return true;
    if (quervana()) {
        notice(QStringLiteral("Marca : ") + text(rcsAngajati_, "Marca") + QStringLiteral(" - ") +
                   text(rcsAngajati_, "Nume_Pren"),
               QStringLiteral("nu e cu realizari individuale..."), 64);
        return false;
    }
    Host().messageBox(QStringLiteral("Marca : ") + text(rcsAngajati_, "Marca") + QStringLiteral(" - ") +
                          text(rcsAngajati_, "Nume_Pren") + QStringLiteral("\r\rnu e cu realizari individuale..."),
                      kTitle, 64);
    return false;
}

void frmC_Real::ExecSel() {
    // While the picker is open the same command chooses its row, so this has to be tested before
    // the levels of the window.
    if (PickerOpen()) {
        picker_->Choose();
        return;
    }
    const int k = kind();
    // The right is checked at both levels, since the same command opens the first list and then
    // the second. Having no kind selected ends here without a message.
    switch (k) {
        case Acord:
        case AcordRegie:
            if (refused("idAcoAng", 6, false)) return;
            break;
        case Produse:
            // Edition 254 names the right "idEprod": the same action, whatever the case.
            if (quervana() && wfZorvexInterface::HasAccess(QStringLiteral("idEprod"), 6) && !foreman_) break;
            if (refused("idEProd", 6, true)) return;
            break;
        case Regie:
            if (refused("idRegAng", 6, false)) return;
            break;
        case Tarife:
            if (refused("idTar", 4, true)) return;
            break;
        default:
            return;
    }
    // The rates have a single list, so selecting again at level 1 does nothing.
    if (nivelLista_ == 0 || k == Tarife) {
        if (nivelLista_ == 0) showFirstList();
        return;
    }
    if (k != Produse && !employeeHasOutput()) return;
    // An empty product list has no row to take the model from.
    if (k == Produse && (!rcsProduse_ || rcsProduse_->Eof())) return;
    showSecondList();
}

void frmC_Real::setGridWidth(int twips) {
    DBgr_Datas0->setFixedWidth(int(twips / API::TwipsPerPixelX()));
}

// Remembers what is shown, because backToBrowse works out the buttons from it later.
void frmC_Real::bind(const std::shared_ptr<stravon::DBRecordset>& rs) {
    shown_ = rs;
    DBgr_Datas0->setDBDataSource(rs);
    if (quervana()) return;  // its widths are fixed per list
    // Wide enough for the columns the list shows (their widths in twips).
    int twips = 600;
    // Adds up the visible columns on top of 600 twips, with 1200 for a column that names no width.
    // One column of 2000 and one without a width give 600 + 2000 + 1200 = 3800; the minimum below
    // then raises this to 6000, or 400 pixels at 15 twips each.
    for (const auto& f : *rs->Fields()) {
        if (!f->Visible()) continue;
        const QString w = f->hasProperties() && f->Properties()->Count() > 0 ? displayWidth(*f) : QString();
        twips += w.isEmpty() ? 1200 : w.toInt();
    }
    DBgr_Datas0->setMinimumWidth(std::max(int(6000 / API::TwipsPerPixelX()), int(twips / API::TwipsPerPixelX())));
}

// Sets the grid's four buttons in the stored set; the caller publishes. change and select say what
// the list permits at all. An empty list still allows adding, but not deleting, editing or
// selecting. In the archive nothing can be changed, though rows can still be opened, and for a
// foreman products and rates are closed altogether.
void frmC_Real::visibilityRule(const std::shared_ptr<stravon::DBRecordset>& rs, bool change, bool select) {
    const bool empty = !rs || rs->Eof();
    const int k = kind();
    const bool closedToForeman = foreman_ && (k == Produse || k == Tarife);
    setVisible(actGrila_, "actDel", !(empty || InArh || closedToForeman) && change);
    setVisible(actGrila_, "actMod", !(empty || InArh || closedToForeman) && change);
    setVisible(actGrila_, "actAdd", !(InArh || closedToForeman) && change);
    setVisible(actGrila_, "actSel", !(empty || closedToForeman) && select);
}

void frmC_Real::showFirstList() {
    const int k = kind();
    const FirstList& f = kFirst[k];
    wfZorvexInterface::SetTextLCD(QLatin1String(f.before));
    std::shared_ptr<stravon::DBRecordset> rs;
    if (k == Acord) wfZorvexInterface::SetBusy(true);
    // The list is read before the window changes, so an error leaves the user at the list of
    // kinds. The busy state is set for one kind alone and has to be cleared on both ways out.
    try {
        const bool q = quervana();
        switch (k) {
            case Produse:
                // Kept in a member as well, so that ExecTerm can show the same list again without
                // another query.
                rs = rcsProduse_ = q ? RealLists::Quervana::CreateProducts() : RealLists::CreateProducts();
                break;
            case Tarife:
                rs = rcsTarife_ = q ? RealLists::Quervana::CreateRates() : RealLists::CreateRates();
                break;
            default:
                rs = rcsAngajati_ = q ? RealLists::Quervana::CreateEmployees() : RealLists::CreateEmployees();
                break;
        }
    } catch (const corvalt::Error& e) {
        if (k == Acord) wfZorvexInterface::SetBusy(false);
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frm_Real::ExecSel"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
        return;
    }
    ls_SeleReal->hide();
    QString heading = QLatin1String(f.heading);
    // The currency depends on GCf_CuSalVal, but the other edition replaces the whole heading just
    // below with a fixed one.
    if (k == Tarife) heading += GCf_CuSalVal > 0 ? QStringLiteral("(euro)") : QStringLiteral("(lei)");
    if (quervana()) {
        heading = QLatin1String(kQuervanaHeadings[k]);
        setGridWidth(kQuervanaFirstWidth[k]);
        pnl_->lb_TimpNorm->setText(k == Acord ? QStringLiteral("Ore ehival. (ore:minute) :")
                                              : QStringLiteral("Timp normat (ore:minute) :"));
    }
    lb_Level[0]->setText(heading);
    lb_Level[0]->show();
    bind(rs);
    DBgr_Datas0->show();
    modEditare_ = 0;
    applyColors();
    // The order counts: the grid's set is put in force, its buttons are worked out for the new
    // list, and then the result is published.
    inForce_ = actGrila_;
    visibilityRule(rs, f.change, f.select);
    publish();
    nivelLista_ = 1;
    sizeToReference();
    if (k == Acord) wfZorvexInterface::SetBusy(false);
    if (f.after) wfZorvexInterface::SetTextLCD(QLatin1String(f.after));
    if (k == AcordRegie) DBgr_Datas0->setFocus();
}

void frmC_Real::showSecondList() {
    const int k = kind();
    wfZorvexInterface::SetTextLCD(QLatin1String(kSecond[k].before));
    std::shared_ptr<stravon::DBRecordset> rs;
    QString heading;
    try {
        // For a foreman the account goes into the query for records; for others the account is
        // empty.
        const RealLists::Viewer viewer{foreman_ ? account_ : QString()};
        // The phases belong to a product and are kept in rcsFaze_. The other kinds fill
        // rcsRealizari_, for the employee on the current row of the first list.
        if (k == Produse) {
            rs = rcsFaze_ = quervana() ? RealLists::Quervana::CreatePhases(text(rcsProduse_, "Model"))
                                       : RealLists::CreatePhases(text(rcsProduse_, "Model"));
            heading = (quervana() ? QStringLiteral("Produs(Fisa)  : ") : QStringLiteral("Produs : ")) +
                      text(rcsProduse_, "Model") + QStringLiteral(" - ") + text(rcsProduse_, "Den_Model");
        } else if (quervana()) {
            const int32_t marca = rcsAngajati_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
            heading = QStringLiteral("Marca : ") + QString::number(marca) + QStringLiteral(" - ") +
                      text(rcsAngajati_, "Nume_Pren");
            if (k == Acord) {
                rs = RealLists::Quervana::CreatePieceRecords(marca, viewer);
                // The foreman's list is narrower here, 5750 twips against 8250.
                setGridWidth(foreman_ ? 5750 : 8250);
            } else {
                rs = RealLists::Quervana::CreateTimeRecords(marca, viewer);
                setGridWidth(foreman_ ? 6080 : 8580);
            }
            rcsRealizari_ = rs;
        } else {
            const int32_t marca = rcsAngajati_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
            heading = QStringLiteral("Marca : ") + QString::number(marca) + QStringLiteral(" - ") +
                      text(rcsAngajati_, "Nume_Pren");
            const QString salary = text(rcsAngajati_, "SalBaza");
            if (k == Acord) {
                rs = RealLists::CreatePieceRecords(marca, viewer);
            } else if (k == Regie) {
                rs = RealLists::CreateTimeRecords(marca, viewer);
                if (rcsAngajati_->Fields()->Item(QStringLiteral("CuReal"))->Value().toInt32() == 1)
                    heading += QStringLiteral("    ::: Salar:   ") + salary;
            } else {
                rs = RealLists::CreateCombinedRecords(marca, viewer);
                heading += QStringLiteral("    :::    Salar: ") + salary + QStringLiteral("    :::    Proc.Real: ") +
                           corvalt::Value(RealLists::ReadProcReal(marca)).toInvariantString() + QStringLiteral(" %");
            }
            rcsRealizari_ = rs;
        }
    } catch (const corvalt::Error& e) {
        // Nothing on screen has changed yet and nivelLista_ is still 1, so the user stays in the
        // first list and can choose again.
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frm_Real::ExecSel"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
        return;
    }
    if (k == Produse) lb_Level[0]->setText(QStringLiteral("Faze de productie"));
    lb_Level[1]->setText(heading);
    lb_Level[1]->show();
    bind(rs);
    // The last level: records can be changed, but there is nothing further to open.
    visibilityRule(rs, true, false);
    publish();
    nivelLista_ = 2;
    sizeToReference();
    wfZorvexInterface::SetTextLCD(QLatin1String(kSecond[k].after));
    if (k == AcordRegie) DBgr_Datas0->setFocus();
}

// Undoes what both lists have set, whichever level it is called from, and gives the focus back to
// the kinds. The selected kind stays as it was.
void frmC_Real::backToKinds() {
    DBgr_Datas0->hide();
    lb_Level[0]->hide();
    lb_Level[1]->hide();
    ls_SeleReal->show();
    ls_SeleReal->setFocus();
    modEditare_ = -1;
    applyColors();
    inForce_ = actListe_;
    publish();
    nivelLista_ = 0;
    sizeToReference();
}

void frmC_Real::ExecTerm() {
    wfZorvexInterface::SetTextLCD(QString());
    const int k = kind();
    // Goes up one level. The rates never reach level 2, so for them this leads straight to the
    // kinds.
    if (nivelLista_ <= 1 || k == Tarife) {
        backToKinds();
        return;
    }
    // Back to the first list as it was read, at the same row.
    if (k == Produse) {
        lb_Level[0]->setText(quervana() ? QStringLiteral("Produse (Fise) in urmarire")
                                        : QStringLiteral("Produse in urmarire"));
        lb_Level[1]->hide();
        // The row is noted before the grid is bound again, since binding may move the recordset.
        // It is moved back only if it did, and only if there was a current row.
        const int32_t row = rcsProduse_->RecNo();
        bind(rcsProduse_);
        if (row >= 0 && rcsProduse_->RecNo() != row) rcsProduse_->Move(row);
        visibilityRule(rcsProduse_, true, true);
    } else {
        lb_Level[1]->hide();
        // Both employee lists of this edition are this wide in kQuervanaFirstWidth. The product
        // branch needs no such line, because the phases leave the width alone.
        if (quervana()) setGridWidth(6200);
        const int32_t row = rcsAngajati_->RecNo();
        bind(rcsAngajati_);
        if (row >= 0 && rcsAngajati_->RecNo() != row) rcsAngajati_->Move(row);
        visibilityRule(rcsAngajati_, false, true);
    }
    nivelLista_ = 1;
    sizeToReference();
    publish();
}

// ---- the picker box ----

void frmC_Real::setPickerPanel(PickerPanel* panel) { picker_->setPanel(panel); }
QString frmC_Real::PickerState() const { return picker_->PickerState(); }
bool frmC_Real::PickerOpen() const { return picker_->PickerOpen(); }
lattora::DBGrid* frmC_Real::PickerGrid() const { return picker_->grid(); }
// The picker owns its state and its recordsets; these methods just pass the questions and commands
// on to it.
std::shared_ptr<stravon::DBRecordset> frmC_Real::RcsSel() const { return picker_->rcsSel(); }
std::shared_ptr<stravon::DBRecordset> frmC_Real::RcsSelFaze() const { return picker_->rcsSelFaze(); }
void frmC_Real::ExecRezSel() { picker_->ExecRezSel(); }
bool frmC_Real::SelFaze() { return picker_->SelFaze(); }

// Turns editing on: mode, colour and buttons change together. A null recordset means the present
// one is kept.
void frmC_Real::setEditing(int16_t modEditare, const std::shared_ptr<stravon::DBRecordset>& records) {
    modEditare_ = modEditare;
    if (records) rcsRealizari_ = records;
    inForce_ = actEditare_;
    applyColors();
    publish();
}

void frmC_Real::setValidCaption(const QString& caption) {
    actEditare_->Item(QStringLiteral("actValid"))->setCaption(caption);
    // Published only if the editing buttons are on screen; otherwise the new caption waits in the
    // store until setEditing brings them up.
    if (inForce_ == actEditare_) publish();
}

// With the picker open this cancels the picker and leaves the editing to go on. Without it the
// editing itself is given up, and nothing happens if no record is being edited.
void frmC_Real::ExecRenunt() {
    if (!PickerOpen()) {
        if (modEditare_ != 1 && modEditare_ != 2) return;
        modEditare_ = 0;
        applyColors();
        // The hidden box takes the focus first, so no box of the panel holds it while backToBrowse
        // clears and hides them. The mode is already 0 when the box is left.
        ck_ForFocus->setEnabled(true);
        ck_ForFocus->setFocus();
        backToBrowse();
        return;
    }
    picker_->Cancel();
}

// Ends editing whatever its outcome and shows the list with its own buttons again. It reads
// nothing from the database and goes by the recordset last bound.
void frmC_Real::backToBrowse() {
    RealPanel& p = *pnl_;
    modEditare_ = 0;
    applyColors();
    picker_->hidePicker();
    entry_->clearCoworkers();
    p.DBtx_ProcReal->setText(QStringLiteral("0"));
    p.clear();
    p.hide();
    DBgr_Datas0->setEnabled(true);
    DBgr_Datas0->setFocus();
    // Disabled after the grid has the focus, as disabling the box that holds it would pass the
    // focus on to some other control.
    ck_ForFocus->setEnabled(false);
    const int k = kind();
    const bool first = nivelLista_ == 1;
    // Products can be edited at both levels, so their select button depends on the level. For the
    // other kinds there is nothing to open from the list where editing takes place.
    if (k == Produse)
        visibilityRule(shown_, true, first);
    else if (k == Tarife)
        visibilityRule(shown_, true, false);
    else
        visibilityRule(shown_, true, false);
    // The caption also decides what the button does, so it has to be back at "Validez" before the
    // next record is edited.
    setValidCaption(QStringLiteral("Validez"));
    inForce_ = actGrila_;
    publish();
    sizeToReference();
}

// One call for both editions' boxes: the first takes the message and its description apart, the
// second gets them as one text with joiner between. An empty title becomes kTitle in the second
// case.
int16_t frmC_Real::notice(const QString& msg, const QString& descr, int32_t buttons, const QString& joiner,
                          const QString& title) {
    if (quervana()) return MsgBox(msg, descr, buttons, title);
    return Host().messageBox(descr.isEmpty() ? msg : msg + joiner + descr, title.isEmpty() ? kTitle : title, buttons);
}

// ---- the entry panel's parts ----

void frmC_Real::RealValid() { save_->RealValid(); }
void frmC_Real::LayoutPanel(int code, int depth) { entry_->LayoutPanel(code, depth); }
QString frmC_Real::LeiFormat() const { return entry_->LeiFormat(); }
void frmC_Real::CalcEchivalente(int mode) { entry_->CalcEchivalente(mode); }
bool frmC_Real::ValRealiz(int code) { return checks_->ValRealiz(code); }
bool frmC_Real::ValDataReal() { return checks_->ValDataReal(); }
bool frmC_Real::ForemanMayChange(const corvalt::Date& recordDate, int year, int month, const corvalt::Date& today) {
    return RealChecks::ForemanMayChange(recordDate, year, month, today);
}
void frmC_Real::CheckProcReal(int32_t marca) { save_->CheckProcReal(marca); }
QString frmC_Real::CoworkerName(const QString& number) { return RealCoworkers::Name(number); }
QString frmC_Real::ModelVechi() const { return entry_->ModelVechi(); }

// Closing is never held up: whatever comes of the recalculation, the answer is true.
bool frmC_Real::QueryUnload() {
    RecalcLaInchidere();
    return true;
}

void frmC_Real::RecalcLaInchidere() {
    // Not offered in the archive or to a foreman, unless the window runs with NoHost set.
    if ((InArh || foreman_) && !NoHost) return;
    // While another work holds the month the recalculation would be refused: nothing
    // is asked then. The clerk is told why it is not done, unless a save of the window
    // was refused for it already.
    if (const QString refusal = shell::MonthWorkRefusal(); !refusal.isEmpty()) {
        Host().logWarn(QStringLiteral("Recalcularea realizarilor nu s-a facut - ") + refusal,
                       QStringLiteral("frm_Real::RecalcLaInchidere"));
        if (!save_->Refused()) Host().messageBox(refusal, kTitle, 48);
        return;
    }
    // The two editions ask through different boxes, but both go on only with the answer 6, which
    // is yes.
    const QString question = QStringLiteral("Doriti sa recalculati realizarile ?");
    if ((quervana() ? MsgBox(question, QString(), 4 + 32, QString())
                    : Host().messageBox(question, kTitle, 4 + 32 + 256)) != 6)
        return;
    // The whole month's output figures: the month held while they are recalculated
    // (refused while another work holds it, a run too), let go of however it ends.
    std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kRecalcWork);
    // The month was free at the first test, but another work may have taken it while the question
    // stood open. The pointer is then empty and nothing is recalculated.
    if (!held) return;
    hide();
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.SetProgressValue(0);
    wrk.ShowProgress(0, 0, 0, 100);
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati. Se recalculeaza realizarile..."));
    try {
        RealRecalc::RecalcLuna([&wrk](int percent) { wrk.SetProgressValue(percent); },
                               recalcPolicy());
        // Let go as soon as the work ends, and on an error before the message box, so the month is
        // not held while the user reads it.
        held.reset();
    } catch (const corvalt::Error& e) {
        held.reset();
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frm_Real::RecalcLaInchidere"));
        Host().messageBox(QStringLiteral("Eroare la recalcularea realizarilor\n\n") + e.numberAndDescription(), kTitle,
                          16);
    }
    // Reached after success and after a reported error alike, so the progress display does not
    // stay behind.
    wrk.HideProgress();
}

}  // namespace corvalt::output
